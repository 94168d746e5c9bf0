#include "skin/container.h"

#include <QtEndian>
#include <algorithm>

#include "platform/code_page.h"
#include "platform/error.h"
#include "skin/lzh.h"

namespace lumora::skin {
namespace {

constexpr qsizetype header_size = 16;
constexpr qsizetype most_entries = 1001;
constexpr qsizetype largest_container = 16 << 20;

/// Cuts `count` bytes off the front of `rest`.
QByteArrayView take(QByteArrayView& rest, qsizetype count) {
    if (count < 0 || count > rest.size()) throw_damaged_skin();
    const QByteArrayView front = rest.first(count);
    rest = rest.sliced(count);
    return front;
}

qint32 take_integer(QByteArrayView& rest) {
    return qFromLittleEndian<qint32>(take(rest, 4).data());
}

QByteArray Unpack(QByteArrayView file) {
    const qint32 length = take_integer(file);
    if (length < 0 || length > largest_container) throw_damaged_skin();
    return TLZH::Decode(length, file);
}

QStringList split_names(QByteArrayView bytes) {
    QString text = decode_936(bytes).toLower().replace("\r\n", "\n").replace('\r', '\n');
    if (text.isEmpty()) return {};
    if (text.endsWith('\n')) text.chop(1);
    if (text.count('\n') >= most_entries) throw_damaged_skin();
    return text.split('\n');
}

}  // namespace

std::optional<int> extra_header_size(int version) {
    switch (version) {
        case 20000: return 0;
        case 30000: return 256;
        case 40000: return 80;
        case 50000: return 48;
        case 60000: return 117;
        case 70000: return 69;
        default: return std::nullopt;
    }
}

TSkinReader TSkinReader::Load(QByteArrayView file) {
    const QByteArray container = Unpack(file);
    QByteArrayView rest = container;
    const auto extra = rest.size() < header_size ? std::nullopt : extra_header_size(take_integer(rest));
    if (!extra) throw Error("This is Older Skin File\rPlease update to new version !");

    const qint32 names_length = take_integer(rest);
    take(rest, 8 + *extra);
    const QStringList names = split_names(take(rest, names_length));
    QByteArrayView sizes = take(rest, 4 * names.size());

    TSkinReader reader;
    for (const QString& name : names) reader.entries_.push_back({name, take(rest, take_integer(sizes)).toByteArray()});
    return reader;
}

QByteArray TSkinReader::ExtractEntry(const QString& name) const {
    const auto entry = std::ranges::find(entries_, name.toLower(), &SkinEntry::name);
    return entry == entries_.end() ? QByteArray() : entry->bytes;
}

QByteArray TSkinReader::ExtractEntryContaining(const QString& part) const {
    const auto entry = std::ranges::find_if(entries_, [&](const SkinEntry& each) { return each.name.contains(part); });
    return entry == entries_.end() ? QByteArray() : entry->bytes;
}

}  // namespace lumora::skin
