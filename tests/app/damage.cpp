#include "app/damage.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QRegularExpression>
#include <QtEndian>
#include <algorithm>

namespace lumora::app {
namespace {

constexpr qint32 extremes[] = {0, -1, 2147483647};
constexpr char telling_bytes[] = "0123456789-,.=:|\\\"<>[](){} \n\x7f\x81\xff";  // and the 0 that ends them

}  // namespace

QByteArrayList Damage::copies_of(const QByteArray& good, int count) {
    QByteArrayList copies{{}, good.left(1), good.chopped(1)};
    for (int i = 0; i < count; ++i) copies << good.left(below(good.size())) << mutated(good);
    for (const Place place : number_places(good, count / 2)) {
        for (const qint32 value : extremes) copies << with_number(good, place, value);
    }
    return copies;
}

QByteArrayList Damage::extreme_copies_of(const QByteArray& good,
                                         const std::function<bool(const QByteArray&)>& is_accepted) {
    QByteArrayList copies;
    for (const qint32 value : extremes) {
        QByteArray& copy = copies.emplace_back(good);
        for (const Place place : number_places(good, 50)) {
            if (const QByteArray worse = with_number(copy, place, value); is_accepted(worse)) copy = worse;
        }
    }
    return copies;
}

QByteArrayList Damage::attribute_copies_of(const QByteArray& good) {
    static const QRegularExpression attribute(R"((?<=\s)([A-Za-z_][A-Za-z0-9_]*)\s*=\s*("[^"]*"|'[^']*'))");
    QByteArrayList copies;
    for (const QRegularExpressionMatch& match : attribute.globalMatch(QString::fromLatin1(good))) {
        const qsizetype start = match.capturedStart();
        if (good.lastIndexOf("<?", start) > good.lastIndexOf('>', start)) continue;  // the declaration
        QByteArray misspelt = good;
        const qsizetype last = match.capturedEnd(1) - 1;
        misspelt[last] = misspelt[last] == 'x' ? 'y' : 'x';
        copies << misspelt << QByteArray(good).remove(start, match.capturedLength());
    }
    return copies;
}

std::vector<Damage::Place> Damage::number_places(const QByteArray& bytes, int count) {
    std::vector<Place> places;
    if (bytes.contains('\0')) {
        // Records are mostly padding, and their fields are not always aligned.
        for (qsizetype start = 0; start + 4 <= bytes.size(); ++start) {
            if (bytes[start] != 0 && (start == 0 || bytes[start - 1] == 0)) places.push_back({start, 4, false});
        }
    } else {
        static const QRegularExpression number("(?<![A-Za-z0-9])[0-9]+");
        for (const QRegularExpressionMatch& match : number.globalMatch(QString::fromLatin1(bytes))) {
            places.push_back({match.capturedStart(), match.capturedLength(), true});
        }
    }
    std::ranges::shuffle(places, random_);
    places.resize(std::min<std::size_t>(places.size(), count));
    std::ranges::sort(places, std::greater(), &Place::start);
    return places;
}

QByteArray Damage::with_number(QByteArray bytes, Place place, qint32 value) {
    if (place.is_text) return bytes.replace(place.start, place.size, QByteArray::number(value));
    qToLittleEndian(value, bytes.data() + place.start);
    return bytes;
}

QByteArray Damage::mutated(QByteArray bytes) {
    for (qsizetype changes = 1 + below(3); changes > 0 && !bytes.isEmpty(); --changes) {
        const qsizetype at = below(bytes.size());
        const qsizetype length = 1 + below(std::min<qsizetype>(bytes.size(), 40));
        switch (below(4)) {
            case 0: bytes[at] = char(random_()); break;
            case 1: bytes[at] = telling_bytes[below(sizeof telling_bytes)]; break;
            case 2: bytes.remove(at, length); break;
            default: bytes.insert(at, bytes.mid(below(bytes.size()), length));
        }
    }
    return bytes;
}

void browse(QWidget& window) {
    for (QListWidget* list : window.findChildren<QListWidget*>()) {
        for (int row = 0; row < std::min(list->count(), 3) && list->isVisible(); ++row) list->setCurrentRow(row);
    }
    window.grab();
}

void expect_meant_for_users(const QStringList& messages) {
    static const QRegularExpression foreign(R"(\A\z|std::|::_M_|\A内存不足)");
    for (const QString& message : messages) EXPECT_FALSE(message.contains(foreign)) << qPrintable(message);
}

}  // namespace lumora::app
