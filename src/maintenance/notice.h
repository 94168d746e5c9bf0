#pragma once

#include <QString>
#include <optional>
#include <vector>

// The online notice: a text with tagged sections that announces program updates and feeds the two tickers.
namespace lumora::maintenance {

/// One line of a ticker, and the web address that a click on it opens.
struct tnoticeinfodata {
    QString text;
    QString address;

    bool operator==(const tnoticeinfodata&) const = default;
};

/// The lines of one ticker; at most 50.
using tnoticeinfo = std::vector<tnoticeinfodata>;

struct Notice {
    QString update_list;
    QString download_address;  ///< the names of the update list are appended to it
    tnoticeinfo info1_notices;
    tnoticeinfo info2_notices;
};

Notice parse_notice(const QString& text);

/// Asks the notice server. Nothing when there is no host or on any failure.
std::optional<Notice> fetch_online_info(const QString& host, int timeout_ms);

}  // namespace lumora::maintenance
