#pragma once

#include <QTimer>

#include "combine/combine.h"
#include "stats/alarms/alarms.h"
#include "widgets/check_list.h"
#include "widgets/controls.h"

namespace lumora::stats {

/// The pop-up in the corner of the screen that lists the alarms of one evaluation.
class tf_alarm : public QWidget {
public:
    /// `main_window` owns the pop-up and the dialogs that it opens.
    tf_alarm(const talarm_calc& history, Combine& combine, QWidget* main_window);

    /// Slides in from the bottom of the work area, listing the newest evaluation.
    void initData();
    void show_slot(int slot);
    void dismiss();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void lay_out();
    void connect_controls();
    void slide_to(int shown_height);
    void give_way_to_dialogs();
    void make_condition_group();

    const talarm_calc& history_;
    Combine& combine_;
    int shown_slot = 0;
    bool is_due_ = false;  ///< shown, or waiting for a modal dialog to close
    QTimer slide_timer_;

    QWidget* content_ = nullptr;  ///< keeps its full size while the window grows
    QLabel* title = label("title");
    QPushButton* b_close = button("b_close", "×");
    CheckList* clb_alarm = new CheckList("clb_alarm");
    QPushButton* b_top = button("b_top", "<<");
    QPushButton* b_prior = button("b_prior", "<");
    QPushButton* b_next = button("b_next", ">");
    QPushButton* b_bottom = button("b_bottom", ">>");
    QPushButton* b_cond = button("b_cond", "形成条件组消除警报    ");
    QPushButton* b_gl = hidden(button("b_gl", "暂不用"));
    QMenu* pm_gl = named("pm_gl", new QMenu(this));
};

}  // namespace lumora::stats
