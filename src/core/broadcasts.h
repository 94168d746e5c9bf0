#pragma once

#include <QObject>

namespace lumora {

/// What the big windows tell each other.
enum Broadcast {
    WM_DRAWS_CHANGED = 1034,            ///< the draws of the working set changed
    WM_PLAYWAY_CHANGED = 1035,          ///< the play-way or the number order changed
    WM_COLLECTIONS_RELOADED = 1036,     ///< the indicator collections were loaded anew
    WM_USER_INDICATORS_CHANGED = 1037,  ///< the user's indicator groups were edited
    WM_ONLINE_UPDATE = 1038,            ///< the data check found a newer draw; for the main window alone
};

/// Anyone may emit these. The main window hands a message to the big windows at once and in their fixed order.
class Broadcasts : public QObject {
    Q_OBJECT

signals:
    void broadcast_message(lumora::Broadcast message);
    /// Reaches only the analysis, statistics and extended-charts windows: sent after the prediction row was edited.
    void broadcast_to_charts(lumora::Broadcast message);
    /// `datainfo.chart_set_info` changed; the charts that follow it listen themselves.
    void apply_chart_settings();
};

}  // namespace lumora
