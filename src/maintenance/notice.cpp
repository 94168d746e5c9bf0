#include "maintenance/notice.h"

#include "platform/code_page.h"
#include "platform/error.h"
#include "platform/http.h"

namespace lumora::maintenance {
namespace {

constexpr std::size_t max_items = 50;

/// The text between "name:" and ":name".
QString section(const QString& text, const QString& name) {
    const qsizetype opening = text.indexOf(name + ':');
    const qsizetype start = opening + name.size() + 1;
    const qsizetype end = text.indexOf(':' + name);
    return opening < 0 || end < start ? QString() : text.mid(start, end - start);
}

/// Reads the items "{{{text|||address}}}".
tnoticeinfo items_of(const QString& text) {
    tnoticeinfo items;
    for (qsizetype start = text.indexOf("{{{"); start >= 0 && items.size() < max_items;) {
        const qsizetype end = text.indexOf("}}}", start);
        const QString item = text.mid(start + 3, end < 0 ? -1 : end - start - 3);
        items.push_back({item.section("|||", 0, 0), end < 0 ? QString() : item.section("|||", 1)});
        start = end < 0 ? -1 : text.indexOf("{{{", end);
    }
    return items;
}

}  // namespace

Notice parse_notice(const QString& text) {
    // One notice can serve several programs; 21 is this program's number.
    return {.update_list = section(text, "download"),
            .download_address = section(text, "dlfrom").trimmed(),
            .info1_notices = items_of(section(text, "21info1")),
            .info2_notices = items_of(section(text, "21info2"))};
}

std::optional<Notice> fetch_online_info(const QString& host, int timeout_ms) {
    if (host.isEmpty()) return std::nullopt;
    try {
        return parse_notice(decode_936(http_get({.url = trusted_address(host, "/cpdata/11x5.txt"),
                                                 .read_timeout_ms = timeout_ms,
                                                 .total_timeout_ms = timeout_ms,
                                                 .max_size = 1 << 20})));
    } catch (const Error&) {
        return std::nullopt;
    }
}

}  // namespace lumora::maintenance
