#include "formula/pattern_names.h"

#include <array>

namespace lumora {
namespace {

/// One character for each class.
constexpr std::array<const char*, pattern_attribute_count> class_characters{
    "奇偶", "质合", "大小", "大中小", "012", "复隔中", "邻孤传", "阴阳", "升降", "升平降", "冷温热", "上下平"};

QStringList ordered_names(const QString& classes, int positions) {
    if (positions == 0) return {QString()};
    QStringList names;
    for (const QString& start : ordered_names(classes, positions - 1)) {
        for (const QChar last : classes) names << start + last;
    }
    return names;
}

/// Those with the most of the first class come first.
QStringList unordered_names(const QStringList& classes, int positions) {
    if (positions == 0) return {QString()};
    if (classes.isEmpty()) return {};
    QStringList names;
    for (int count = positions; count >= 0; --count) {
        const QString start = count > 0 ? QString("一两三").at(count - 1) + classes.first() : QString();
        for (const QString& rest : unordered_names(classes.mid(1), positions - count)) names << start + rest;
    }
    return names;
}

}  // namespace

QStringList pattern_class_names(PatternAttribute attribute) {
    const QString characters = class_characters[int(attribute)];
    QStringList names;
    for (const QChar name : characters) names << name + QString(attribute == PatternAttribute::mod3 ? "路" : "");
    return names;
}

QStringList pattern_names(PatternAttribute attribute, PatternForm form) {
    const int positions = form == PatternForm::seq2 || form == PatternForm::mix2 ? 2 : 3;
    if (form == PatternForm::seq2 || form == PatternForm::seq3) {
        return ordered_names(class_characters[int(attribute)], positions);
    }
    return unordered_names(pattern_class_names(attribute), positions);
}

}  // namespace lumora
