#pragma once

#include <QScrollBar>
#include <span>

#include "core/draw_table.h"
#include "widgets/controls.h"

namespace lumora::stats {

/// Chooses the draws that the statistics (fxtj) cover: the latest ones, or those between two draws.
class StatisticsRange : public QWidget {
    Q_OBJECT

public:
    explicit StatisticsRange(const t_s_dm& working_set);

    /// Offers the draws as they now are.
    void refill();
    /// Empty for a reversed range.
    std::span<const draw_record> draws() const;

signals:
    void changed();

private:
    void take_count();
    void show_choice();

    const t_s_dm& working_set_;

    QRadioButton* rb_fxtj_nearqs = radio("rb_fxtj_nearqs", "近", true);
    QComboBox* combo_fxtj_nearqs =
        combo_box("combo_fxtj_nearqs", {"5", "10", "15", "20", "25", "30", "40", "50", "60", "70", "80", "90", "100",
                                        "150", "200", "250", "300", "所有"});
    QScrollBar* sb_fxtj = named("sb_fxtj", new QScrollBar(Qt::Horizontal));
    QRadioButton* rb_fxtj_self = radio("rb_fxtj_self", "自定义");
    QComboBox* cb_fxtj_from = combo_box("cb_fxtj_from");
    QComboBox* cb_fxtj_to = combo_box("cb_fxtj_to");
    QLabel* l_tjq = label("l_tjq");
};

}  // namespace lumora::stats
