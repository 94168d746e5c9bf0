#include "killfix/scheme_set.h"

#include "platform/error.h"
#include "platform/files.h"
#include "platform/text.h"

namespace lumora::killfix {

SchemeSet::SchemeSet(int capacity, QStringList formulas, QString path, QStringList header)
    : capacity_(capacity), formulas_(std::move(formulas)), path_(std::move(path)), header_(std::move(header)) {
    formulas_.resize(scheme_count * capacity);
}

void SchemeSet::replace(int scheme, const QStringList& formulas, int first_slot) {
    int place = scheme * capacity_ + first_slot;
    for (QString formula : formulas.mid(0, capacity_ - first_slot)) {
        // A pasted line end would shift every later formula of the file.
        formulas_[place++] = formula.remove('\r').remove('\n');
    }
}

void SchemeSet::save() const {
    if (path_.isEmpty()) throw Error("方案文件尚未载入，无法保存。");
    write_lines(path_, header_ + formulas_);
}

SelfKillFile::SelfKillFile(const QString& path, const IndicatorEntry& indicator, ValueRange range,
                           const QStringList& formulas)
    : subject{scheme_kind::selfsh, range, indicator},
      schemes(indicator_scheme_capacity, formulas, path,
              {indicator.code, indicator.caption, QString::number(range.min), QString::number(range.max)}) {}

SelfKillFile SelfKillFile::read(const QString& path) {
    constexpr int header_size = 4;
    constexpr int block_size = header_size + scheme_count * indicator_scheme_capacity;
    QStringList lines = read_lines(path);
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty()) lines.removeLast();
    lines = lines.mid((lines.size() - 1) / block_size * block_size);

    const auto min = try_int(lines.value(2));
    const auto max = try_int(lines.value(3));
    if (!min || !max) throw Error("自定义杀号文件有误：第3行和第4行应是指标的最小值和最大值。");
    return {path, {lines[0], lines[1]}, {*min, *max}, lines.mid(header_size)};
}

}  // namespace lumora::killfix
