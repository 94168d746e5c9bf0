#pragma once

#include <set>

#include "core/core.h"
#include "widgets/balls.h"
#include "widgets/controls.h"
#include "widgets/dialog.h"
#include "widgets/table.h"

namespace lumora::maintenance {

/// A window that covers its parent and shows the working set as a number table. In the last row the user picks
/// numbers for the prediction row.
class NumberTableDialog : public Dialog {
protected:
    /// The two windows stripe their columns, and fill the prediction row, a little differently.
    struct Variant {
        QColor first_zone;
        QColor second_zone;
        bool zones_count_from_one;  ///< otherwise from the game's lowest number
        std::vector<std::int32_t> predicted_specials;
    };

    NumberTableDialog(const QString& name, const QString& caption, Core& core, Variant variant, QWidget* parent);

    /// Lays out the table above the window's own controls and the shared ones.
    void set_controls(Flow controls);

    /// Runs whenever the window is shown, after the picks were cleared.
    virtual void start() = 0;
    void fill_grid();
    void clear_prediction();
    /// Asks where to export to.
    std::optional<QString> choose_export_file();

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    Core& core_;
    std::set<int> picks;
    QPushButton* const b_dc = button("b_dc", "导出");

private:
    void cover(const QWidget& panel);
    std::vector<QColor> zone_colours() const;
    void fit_columns();
    /// False outside the numbers of the picking row.
    bool press(const QMouseEvent& event);
    void write_prediction();

    Variant variant_;
    BallSprites balls_;
    TableView* const sg_bhdb = new TableView("sg_bhdb");
    QComboBox* const cb_fq = number_combo("cb_fq", 2, 15, 3);
    QRadioButton* const rb_show_zh = radio("rb_show_zh", "红号", true);
    QRadioButton* const rb_show_zhspec = radio("rb_show_zhspec", "红号和蓝号");
    QMenu* const pm2 = named("pm2", new QMenu(this));
};

}  // namespace lumora::maintenance
