#include "stats/draw_video.h"

#include "platform/http.h"

namespace lumora::stats {

std::optional<QUrl> draw_video_address(const QString& host, const QString& type_name) {
    constexpr std::pair<const char*, int> pages[] = {
        {"重庆时时彩", 4}, {"江西时时彩", 5}, {"黑龙江时时彩", 21}, {"天津时时彩", 27}, {"新疆时时彩", 17}};
    if (host.isEmpty()) return std::nullopt;
    for (const auto& [name, page] : pages) {
        if (type_name == name) return trusted_address(host, "/Assist/BonusVideo.aspx?lt=" + QString::number(page));
    }
    return std::nullopt;
}

}  // namespace lumora::stats
