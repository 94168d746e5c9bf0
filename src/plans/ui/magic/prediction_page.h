#pragma once

#include <QProgressBar>

#include "combine/combine.h"
#include "plans/magic/verdicts.h"
#include "widgets/controls.h"
#include "widgets/layout.h"
#include "widgets/page.h"
#include "widgets/table.h"

namespace lumora::plans {

inline constexpr QColor prediction_heading_colour(251, 183, 166);
/// The backgrounds that tell neighbouring items or schemes apart.
inline constexpr std::array<QColor, 3> prediction_stripes{QColor(245, 254, 173), QColor(198, 249, 198),
                                                          QColor(208, 208, 255)};

/// The columns that one item or scheme has in a result grid, after a narrow separator.
struct ResultColumns {
    QStringList headings;
    QStringList samples;    ///< the widest text of each
    int status_column = 0;  ///< the one that holds the statistics
    Verdicts verdicts;
    /// For the judged draws, and one row more for the next draw.
    TableModel::CellSource cell;
};

/// What the three tabs of the predictions window share: a start draw, a grid with a row for each draw from there on
/// and for the next one, and the commands that make conditions of it.
class PredictionPage : public Page {
public:
    /// Offers the new draws as start draws, and analyses anew.
    void draws_changed();

protected:
    /// `key` stands in the names of the controls: sg_<key>, cb_<key>_qsq, b_<key>_start ...
    PredictionPage(const QString& key, Combine& combine, QProgressBar* progress);

    /// Runs from record `first` on and ends with `show_results`.
    virtual void analyse(int first) = 0;
    virtual QString numbers_text(const draw_record& draw) const = 0;
    virtual void show_tolerance_history() = 0;
    virtual void make_condition_group() = 0;
    /// 当前…形成条件, on the right-clicked column.
    virtual void make_single_condition() = 0;

    void refill() final;
    void hideEvent(QHideEvent* event) override;
    /// A change of the combo box runs the analysis.
    QComboBox* analysing(QComboBox* combo);
    void show_results(int first, std::vector<ResultColumns> results);
    /// Adds a command to the grid's menu; like the buttons, it works only while there are results.
    QAction* add_command(const QString& name, const QString& caption);

    /// Which item or scheme was right-clicked; the columns of the draw count as the first.
    int clicked_group() const;
    /// The right-clicked one of its `headings`; negative for any other column.
    int clicked_column_in_group() const;
    bool clicked_on_draw() const;

    /// How many of the first `group_count` items or schemes were wrong, draw by draw.
    void history_tolerance_view(const QString& caption, int group_count);
    void dissect(const QString& caption, std::vector<std::int32_t> values);
    /// `remarks` end the lines of the members.
    void send_condition_group(const std::vector<tselfzbnode>& members, const QStringList& remarks = {});

    Combine& combine_;
    Core& core_;
    TableView* const grid;
    QComboBox* const cb_qsq;  ///< the start draw
    QPushButton* const b_start;
    QPushButton* const b_history;
    QPushButton* const b_tjz;  ///< makes a condition group
    QPushButton* const b_dtj;  ///< tells how to make a single condition

private:
    struct Results;

    void fill_grid(Results results);
    void enable_commands(bool enabled);

    QProgressBar* const pb_predict;
    QMenu* const grid_menu_;
    std::shared_ptr<const Results> results_;
    bool start_draws_stale_ = true;
    int clicked_col = 0;
};

}  // namespace lumora::plans
