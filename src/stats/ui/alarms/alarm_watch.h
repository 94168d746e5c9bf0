#pragma once

#include <QSet>
#include <QTimer>

#include "combine/combine.h"
#include "stats/alarms/alarms.h"
#include "widgets/controls.h"
#include "widgets/dialog.h"

namespace lumora::stats {

class tf_alarm;

/// Evaluates the alarms, and shows those that fired a little later.
class AlarmWatch : public QObject {
public:
    AlarmWatch(Alarms& alarms, Combine& combine, QWidget* main_window);

    /// After a change of the draws. An alarm that fails is named through the program folder, once in a run.
    void compute_alarms();
    /// The same at the user's wish, which names every failing alarm again.
    void refresh();
    /// Shows the pop-up on the newest evaluation.
    void show_history();

    /// Null until it is first shown.
    const QWidget* popup() const;

private:
    void name_failures(const AlarmList& faulty);
    void show_pending();
    tf_alarm& made_popup();

    Alarms& alarms_;
    Combine& combine_;
    QWidget* main_window_;
    Lazy<tf_alarm> f_alarm;
    QTimer Timer_alarm;
    bool pending = false;  ///< the latest evaluation fired
    QSet<QString> named_formulas_;
};

}  // namespace lumora::stats
