#include "combine/ui/special/special_filter_page.h"

#include <QScrollArea>
#include <QSplitter>

#include "combine/special/special_condition_file.h"
#include "combine/special/special_filter.h"
#include "combine/ui/formula_condition_page.h"
#include "combine/ui/pool_panel.h"
#include "combine/ui/special/standard_conditions_panel.h"
#include "combine/ui/tolerance_range.h"
#include "platform/ui/boxes.h"

namespace lumora {
namespace {

/// The names that tell the controls and the files of the two pages apart.
struct ZoneNames {
    const char* page;  ///< lhgl: the blue number's filter; fqgl: the second zone's
    const char* tolerance_switch;
    const char* tolerance_lists;
    const char* save_button;
    const char* load_button;
    const char* start_button;
    const char* extension;
};

ZoneNames names_of(SpecialZone zone) {
    if (zone == SpecialZone::blue)
        return {"lhgl",         "cb_bluercnum", "combo_bluercnum", "b_lhgl_savecond", "b_lhgl_loadcond",
                "b_bluefilter", ".lzh"};
    return {"fqgl", "cb_fqgl_rcnum", "combo_fqgl_rcnum", "b_savefq", "b_fqgl_loadcond", "b_fqgl_start", ".fzh"};
}

FileRequest file_request(const Core& core, SpecialZone zone, const QString& verb, const QString& noun) {
    const QString& label = core.type().extra_label;
    const QString extension = names_of(zone).extension;
    return {verb + label + noun, label + QString("过滤条件格式文件(*%1)|*%1").arg(extension), core.path("save"),
            extension};
}

/// The custom conditions of a page. Their lines show captions, so the hint tells the formula.
class SpecialCustomPage : public FormulaConditionPage {
public:
    SpecialCustomPage(Indicators& indicators, SpecialZone zone, const QString& name)
        : FormulaConditionPage(indicators, custom_conditions_of(indicators, zone), IndicatorArea::special,
                               {"lb_" + name, "b_" + name + "_add", "b_" + name + "_delete", "b_" + name + "_modify"}) {
    }

protected:
    QString hint_of(int row) const override { return "该指标代码是：" + conditions_.at(row).formula; }
};

}  // namespace

SpecialFilterPage::SpecialFilterPage(Combine& combine, SpecialZone zone)
    : combine_(combine),
      core_(combine.core),
      conditions_(zone),
      standard_(new StandardConditionsPanel(combine.indicators, conditions_)),
      tolerance_(new ToleranceRange(conditions_.tolerance, names_of(zone).tolerance_switch,
                                    names_of(zone).tolerance_lists, max_special_tolerance)) {}

void SpecialFilterPage::lay_out(const LayoutItem& results) {
    Column choices;
    if (conditions_.zone == SpecialZone::second) choices.add(new PoolPanel(combine_, IndicatorArea::special));
    choices.add(grow(make_condition_pages())).add(Row{tolerance_, Stretch{}}).add(make_buttons());
    QSplitter* panes = splitter(Qt::Horizontal, choices, results, 560);
    panes->setHandleWidth(10);
    panes->setStretchFactor(0, 1);
    panes->setSizes({550, 440});
    set_layout(this, panes, 6);
}

QWidget* SpecialFilterPage::make_condition_pages() {
    const QString page = names_of(conditions_.zone).page;
    QTabWidget* pages = tabs("pc_" + page);
    add_page(pages, "ts_" + page + "_standard", "常规条件", scrolling(standard_));
    add_page(pages, "ts_" + page + "_selfzb", "自定义指标",
             new SpecialCustomPage(combine_.indicators, conditions_.zone, page + "_selfzb"));
    return pages;
}

LayoutItem SpecialFilterPage::make_buttons() {
    const ZoneNames names = names_of(conditions_.zone);
    const bool is_blue = conditions_.zone == SpecialZone::blue;
    QPushButton* save = button(names.save_button, is_blue ? "保存条件" : "保存条件  ");
    QPushButton* load = button(names.load_button, is_blue ? "载入条件" : "  载入条件  ");
    QPushButton* reset = button(QString("b_%1_reset").arg(names.page), "重置");
    QPushButton* run = button(names.start_button, "开始过滤 ");
    on_click(save, this, &SpecialFilterPage::save_conditions);
    on_click(load, this, &SpecialFilterPage::load_conditions);
    on_click(reset, this, [this] {
        reset_conditions();
        conditions_replaced();
    });
    on_click(run, this, &SpecialFilterPage::start);
    return Row{save, load, reset, Stretch{}, run};
}

void SpecialFilterPage::show_conditions() {
    standard_->refresh();
    tolerance_->refresh();
}

void SpecialFilterPage::reset_conditions() {
    reset_special_conditions(combine_, conditions_);
    show_conditions();
}

void SpecialFilterPage::save_conditions() {
    const auto path = choose_file_to_save(this, file_request(core_, conditions_.zone, "保存", "过滤条件"));
    if (path) save_special_conditions(combine_, conditions_, *path);
}

void SpecialFilterPage::load_conditions() {
    const auto path = choose_file_to_open(this, file_request(core_, conditions_.zone, "打开", "过滤条件存储文件"));
    if (!path) return;
    load_special_conditions(combine_, conditions_, *path);
    show_conditions();
    conditions_replaced();
}

void SpecialFilterPage::start() {
    const SpecialFilter filter(combine_, conditions_);
    refuse_prediction_row();
    const QString notice = replace_extra_bets(combine_, filter.run());
    run_finished();
    if (!notice.isEmpty()) show_message(this, notice);
}

}  // namespace lumora
