#pragma once

#include <QUrl>
#include <optional>

namespace lumora::stats {

/// Where `host` shows the draws of a lottery type; nothing without a host, and for a type that has no video.
std::optional<QUrl> draw_video_address(const QString& host, const QString& type_name);

}  // namespace lumora::stats
