#include "indicators/ui/indicator_chooser.h"

#include "indicators/ui/formula_input.h"
#include "platform/ui/boxes.h"
#include "widgets/check_list.h"

namespace lumora {
namespace {

/// Ticks the groups whose indicators are to be loaded.
class Tf_loadsyszb : public Dialog {
public:
    Tf_loadsyszb(const QStringList& captions, QWidget* parent) : Dialog("f_loadsyszb", "追加系统指标", parent) {
        clb_groups->set_columns(3);
        clb_groups->set_items(captions);
        set_content(clb_groups);
        prefer_size(600, 360);
    }

    CheckList* const clb_groups = new CheckList("clb_groups");
};

}  // namespace

Tf_zbchoose::Tf_zbchoose(Indicators& indicators, QWidget* parent)
    : Dialog("f_zbchoose", "指标选择", parent), indicators_(indicators) {
    set_content(Column{Form{{"指标代码", Row{grow(e_zbcode), b_fzsr}}, {"指标名称", e_zbname}}, grow(tv_zbzs)});
    prefer_size(460, 560);
    on(tv_zbzs, &IndicatorTree::chosen, this, &Tf_zbchoose::set_indicator);
    on_click(b_fzsr, this, [this] {
        if (const auto formula = ask_formula(indicators_, this)) set_indicator({*formula, *formula});
    });
}

void Tf_zbchoose::set_indicator(const IndicatorEntry& indicator) {
    e_zbcode->setText(indicator.code);
    e_zbname->setText(indicator.caption);
}

void Tf_zbchoose::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) tv_zbzs->fill(indicators_.indicator_collection.groups(area_mode));
    Dialog::showEvent(event);
}

bool Tf_zbchoose::confirm() {
    e_zbcode->setText(typed_formula(e_zbcode->text()));
    if (e_zbcode->text().isEmpty()) {
        show_message(this, "你尚未选择指标!");
        return false;
    }
    e_zbname->setText(e_zbname->text().remove(' '));
    return true;
}

std::optional<IndicatorEntry> choose_indicator(Indicators& indicators, QWidget* parent, IndicatorArea area,
                                               const IndicatorEntry& current, const QString& caption) {
    Tf_zbchoose f_zbchoose(indicators, parent);
    f_zbchoose.setWindowTitle(caption);
    f_zbchoose.area_mode = area;
    f_zbchoose.e_zbcode->setText(current.code);
    f_zbchoose.e_zbname->setText(current.caption);
    return f_zbchoose.ask() ? std::optional(f_zbchoose.indicator()) : std::nullopt;
}

QStringList choose_indicator_lines(const Indicators& indicators, QWidget* parent) {
    const auto groups = indicators.indicator_collection.groups();
    Tf_loadsyszb f_loadsyszb(group_captions(groups), parent);
    QStringList lines;
    if (f_loadsyszb.ask()) {
        for (const int index : f_loadsyszb.clb_groups->checked_values()) lines << groups[index].lines();
    }
    return lines;
}

}  // namespace lumora
