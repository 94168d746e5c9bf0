#pragma once

#include <QButtonGroup>

#include "indicators/indicators.h"
#include "stats/alarms/alarm_recipe.h"
#include "widgets/controls.h"
#include "widgets/dialog.h"

namespace lumora::stats {

/// The alarm builder: turns a few choices into alarm conditions. It keeps its entries from one use to the next.
class Tf_alarm_set : public Dialog {
public:
    Tf_alarm_set(Indicators& indicators, QWidget* parent);

    /// Selects the recipe's kind and fills that kind's controls.
    void show_recipe(const AlarmRecipe& recipe);
    /// What the last 确定 made.
    const AlarmList& alarms() const { return alarms_; }

    void done(int result) override;

protected:
    bool confirm() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// The controls of one way to make an alarm; null for what it does not ask.
    struct Section {
        AlarmKind kind;
        QSpinBox* draws = nullptr;
        QComboBox* comparison = nullptr;
        QSpinBox* count = nullptr;
        QComboBox* type = nullptr;  ///< chooses the measure
        QComboBox* item = nullptr;
        QLineEdit* members = nullptr;
        QRadioButton* sub_kind = nullptr;  ///< stands for `measure`
        AlarmMeasure measure = AlarmMeasure::omission;
    };

    /// A section with a comparison and a count, whose controls have `stem` in their names.
    static Section counting_section(AlarmKind kind, const QString& stem);

    void add_kind(AlarmKind kind, QRadioButton* choice, const LayoutItem& controls);
    LayoutItem typed_row(Section section, const QString& stem, const LayoutItem& subject, QWidget* option = nullptr);
    void add_number_kinds();
    void add_tail_shape_kind();
    void add_indicator_kind();
    void add_base_list_kind();

    AlarmRecipe entered_recipe() const;
    IndicatorEntry entered_indicator() const;
    QStringList entered_bets() const;

    void pick_group();
    void pick_indicator();
    void pick_values(QLineEdit* edit);
    void load_base_list();
    void save_base_list();

    Indicators& indicators_;
    const Game& game_;
    AlarmList alarms_;
    std::vector<Section> sections_;
    QButtonGroup kinds_;  ///< the ids are `AlarmKind`s
    Grid kind_rows_;

    QComboBox* combo_dm_hm = combo_box("combo_dm_hm", alarm_number_items(game_.number_max));
    QCheckBox* cb_dm_onlyone = check_box("cb_dm_onlyone", "重复号码不累加");
    QLineEdit* e_fs_hm = line_edit("e_fs_hm", "01,02,03");
    QComboBox* combo_xt_xt = combo_box("combo_xt_xt", alarm_shape_items());
    QLineEdit* e_zb_sel = line_edit("e_zb_sel");
    QLineEdit* e_zb_yl_z = line_edit("e_zb_yl_z", "1,2");
    QLineEdit* e_zb_cs_z = line_edit("e_zb_cs_z", "1,2");
    QRadioButton* rb_dd = hidden(radio("rb_dd", "大底报警"));
    QPlainTextEdit* m_dd_content = memo("m_dd_content");
};

}  // namespace lumora::stats
