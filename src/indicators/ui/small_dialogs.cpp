#include "indicators/ui/small_dialogs.h"

#include "formula/zones.h"
#include "platform/error.h"
#include "widgets/component_lists.h"

namespace lumora {
namespace {

class Tf_hint : public Dialog {
public:
    Tf_hint(const QStringList& lines, const QString& caption, QWidget* parent) : Dialog("f_hint", caption, parent) {
        m_hint->setReadOnly(true);
        m_hint->setPlainText(lines.join('\n'));
        set_layout(this, Column{grow(m_hint)}, 4);
        prefer_size(640, 420);
    }

private:
    QPlainTextEdit* const m_hint = memo("m_hint");
};

void check_order(int low, int high) {
    if (low > high) throw Error("取值最小值不能大于最大值");
}

QStringList zone_lines(int zones, int from, int to) {
    const auto bounds = split_range_into_zones(zones, from, to);
    QString line;
    for (int zone = 1; zone <= zones; ++zone) {
        line += QString("第%1分区<%2..%3>;  ").arg(zone).arg(std::int64_t(bounds[zone - 1]) + 1).arg(bounds[zone]);
    }
    return {QString("(%1分区的分区设定)").arg(zones), line, ""};
}

}  // namespace

void show_hint(QWidget* parent, const QStringList& lines, const QString& caption) {
    Tf_hint(lines, caption, parent).exec();
}

Tf_condchoice::Tf_condchoice(QWidget* parent) : Dialog("f_condchoice", "选择", parent) {
    set_content(Row{rb_1, rb_2, rb_3});
    b_cancel->hide();
}

Tf_condchoice::Shown Tf_condchoice::choice() const {
    if (rb_1->isChecked()) return Shown::all;
    return rb_2->isChecked() ? Shown::right : Shown::wrong;
}

Tf_selfsh_set::Tf_selfsh_set(QWidget* parent) : Dialog("f_selfsh_set", "取值范围", parent) {
    set_content(Row{grow(cb_qzfrom), "<=指标取值范围<=", grow(cb_qzto)});
}

std::optional<std::pair<int, int>> Tf_selfsh_set::ask_range(int low, int high) {
    cb_qzfrom->setEditText(QString::number(low));
    cb_qzto->setEditText(QString::number(high));
    return ask() ? std::optional(std::pair(int_of(cb_qzfrom), int_of(cb_qzto))) : std::nullopt;
}

bool Tf_selfsh_set::confirm() {
    check_order(int_of(cb_qzfrom), int_of(cb_qzto));
    return true;
}

Tf_coldhotset::Tf_coldhotset(QWidget* parent) : Dialog("f_coldhotset", "冷热号设置", parent) {
    for (QLineEdit* field : {e_qsfield, e_cold, e_hot}) field->setMaximumWidth(64);
    set_content(Column{Grid{{"设定期数范围 :   最近", e_qsfield, "期以内"},
                            {"冷号的定义:   在规定期数内出现次数", e_cold, "次以下"},
                            {"热号的定义:   在规定期数内出现次数", e_hot, "次以上"}},
                       "温号介于冷号与热号之间"});
}

std::optional<Tf_coldhotset::Limits> Tf_coldhotset::ask_limits(const QString& caption, const Limits& limits) {
    setWindowTitle(caption);
    e_qsfield->setText(QString::number(limits.window));
    e_cold->setText(QString::number(limits.cold_max));
    e_hot->setText(QString::number(limits.hot_min));
    return ask() ? std::optional(entered()) : std::nullopt;
}

Tf_coldhotset::Limits Tf_coldhotset::entered() const {
    return {int_of(e_qsfield), int_of(e_cold), int_of(e_hot)};
}

bool Tf_coldhotset::confirm() {
    entered();  // a text that is no number keeps the dialog open
    return true;
}

Tf_fqfw::Tf_fqfw(QWidget* parent) : Dialog("f_fqfw", "取值范围及分区", parent) {
    for (QLineEdit* bound : {me_zbqzfrom, me_zbqzto}) bound->setMaximumWidth(100);
    m_zones->setReadOnly(true);
    set_layout(this,
               Column{Row{me_zbqzfrom, "<=指标取值范围<=", me_zbqzto, b_apply, Stretch{}},
                      Row{rb_regu_fq, rb_zd_fq, cb_zd_fq, Stretch{}}, grow(m_zones), Row{Stretch{}, b_close}},
               12);
    prefer_size(680, 500);
    b_apply->setDefault(true);
    on_click(b_apply, this, &Tf_fqfw::apply);
    on_click(rb_regu_fq, this, &Tf_fqfw::apply);
    on_click(rb_zd_fq, this, &Tf_fqfw::apply);
    on(cb_zd_fq, &QComboBox::activated, this, &Tf_fqfw::apply);
    on_click(b_close, this, &Tf_fqfw::accept);
}

std::pair<int, int> Tf_fqfw::ask_range(int low, int high) {
    range_from = low;
    range_to = high;
    me_zbqzfrom->setText(QString::number(low));
    me_zbqzto->setText(QString::number(high));
    rb_regu_fq->setChecked(true);
    guarded([this] { apply(); });
    exec();
    return {range_from, range_to};
}

void Tf_fqfw::apply() {
    m_zones->clear();
    const int from = int_of(me_zbqzfrom);
    const int to = int_of(me_zbqzto);
    check_order(from, to);
    QStringList lines;
    if (rb_zd_fq->isChecked()) {
        lines = zone_lines(int_of(cb_zd_fq), from, to);
    } else {
        for (int zones = 2; zones <= 15; ++zones) lines << zone_lines(zones, from, to);
    }
    range_from = from;
    range_to = to;
    m_zones->setPlainText(lines.join('\n'));
    m_zones->setFocus();
}

Tf_zj1::Tf_zj1(Indicators& indicators, QWidget* parent) : Dialog("f_zj1", "组件", parent), indicators_(indicators) {
    set_layout(this, Column{grow(component_lists(lb_using, lb_usable)), Row{Stretch{}, b_close}}, 12);
    prefer_size(440, 440);
    on_click(b_close, this, &Tf_zj1::accept);
}

void Tf_zj1::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        QStringList usable = component_names();
        lb_using->clear();
        for (const tzj_list_items& component : indicators_.component_table) {
            lb_using->addItem(component.name);
            usable.removeOne(component.name);
        }
        lb_usable->clear();
        lb_usable->addItems(usable);
        lb_using->setCurrentRow(0);
        lb_usable->setCurrentRow(0);
    }
    Dialog::showEvent(event);
}

void Tf_zj1::done(int) {
    indicators_.component_table = make_component_table(lines_of(lb_using));
    Dialog::done(Accepted);
}

}  // namespace lumora
