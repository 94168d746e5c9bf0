#include "maintenance/ui/draw_data_window.h"

#include <QEvent>

#include "maintenance/draw_entry.h"
#include "maintenance/ui/graphic_entry_dialog.h"
#include "maintenance/ui/new_draws.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/ui/boxes.h"
#include "widgets/colours.h"
#include "widgets/draw_dialogs.h"
#include "widgets/wait_window.h"

namespace lumora::maintenance {
namespace {

QStringList grid_headings(const tcpstyle& type) {
    QStringList headings{"序号", "期数"};
    for (int i = 1; i <= type.main_count; ++i) headings << QString("第%1位").arg(i);
    for (int i = 1; i <= type.extra_count; ++i) {
        headings << type.extra_label + (type.extra_count > 1 ? QString::number(i) : QString());
    }
    return headings << "开奖日期";
}

}  // namespace

Tf_gxsjq::Tf_gxsjq(Core& core, QWidget* parent)
    : Dialog("f_gxsjq", "更新数据库（本数据仅供参考，请以福彩、体彩官方网站的开奖数据为准）", parent), core_(core) {
    lay_out();
    connect_controls();
    prefer_size(920, 660);
}

void Tf_gxsjq::lay_out() {
    const tcpstyle& type = core_.type();
    e_zh->set_count(type.main_count, type.is_lotto || type.main_max > 9 ? 2 : 1);
    e_spec->set_count(type.extra_count);
    l_spec->setText(type.extra_label);
    e_date->setDisplayFormat("yyyy年MM月dd日");
    e_date->setCalendarPopup(true);
    e_time->setDisplayFormat("HH:mm");
    b_picadd->setEnabled(type.is_lotto);

    gb_entry = named("gb_entry", group("数据添加", Row{"期数", e_qs, type.main_label, grow(e_zh), l_spec, e_spec,
                                                       e_date, e_time, b_add, b_picadd}));
    const Row limits{cb_gxsjq_limit, e_over_qs, "期，只保留", e_retain_qs, "期", Space{24}, cb_gxsjq_overjq, Stretch{}};
    set_layout(this,
               Column{grow(sg_sjk), Row{b_modify, b_delete, b_clear, Space{16}, b_adddr, b_overlapdr, b_dc, Stretch{}},
                      gb_entry, group("更新设置", limits), Row{b_server1, b_online, e_timelimit, Stretch{}, b_return}});
    e_qs->setMaximumWidth(120);
    e_spec->setMaximumWidth(e_spec->minimumWidth());
    l_spec->setVisible(type.extra_count > 0);
    e_spec->setVisible(type.extra_count > 0);
    gb_entry->installEventFilter(this);
}

void Tf_gxsjq::connect_controls() {
    on_click(b_add, this, &Tf_gxsjq::add_typed_draw);
    on_click(b_picadd, this, &Tf_gxsjq::add_picked_draw);
    on_click(b_modify, this, &Tf_gxsjq::modify_draw);
    on_click(b_delete, this, &Tf_gxsjq::delete_draw);
    on_click(b_clear, this, &Tf_gxsjq::empty_store);
    on_click(b_adddr, this, [this] { import_draws(false); });
    on_click(b_overlapdr, this, [this] { import_draws(true); });
    on_click(b_dc, this, &Tf_gxsjq::export_draws);
    on_click(b_server1, this, &Tf_gxsjq::fill_grid);
    on_click(b_online, this, &Tf_gxsjq::update_online);
    on_click(b_return, this, &QDialog::accept);
    on_click(cb_gxsjq_limit, this, &Tf_gxsjq::store_limits);
    on_click(cb_gxsjq_overjq, this, &Tf_gxsjq::store_limits);
}

void Tf_gxsjq::showEvent(QShowEvent* event) {
    Dialog::showEvent(event);
    if (event->spontaneous()) return;
    show_limits();
    fill_grid();
}

void Tf_gxsjq::done(int result) {
    store_limits();
    guarded([this] { core_.rebuild_working_set(); });
    Dialog::done(result);
}

bool Tf_gxsjq::eventFilter(QObject* watched, QEvent* event) {
    if (watched == gb_entry && event->type() == QEvent::MouseButtonDblClick) b_picadd->show();
    return Dialog::eventFilter(watched, event);
}

void Tf_gxsjq::show_limits() {
    const auto& limits = core_.type_settings().gxsjq;
    cb_gxsjq_limit->setChecked(limits.b_gxsjq_limit == 1);
    e_over_qs->setValue(limits.i_gxsjq_over_qs);
    e_retain_qs->setValue(limits.i_gxsjq_retain_qs);
    cb_gxsjq_overjq->setChecked(limits.b_gxsjq_overjq == 1);
    store_limits();
}

void Tf_gxsjq::store_limits() {
    const bool limited = cb_gxsjq_limit->isChecked();
    e_over_qs->setEnabled(limited);
    e_retain_qs->setEnabled(limited);
    core_.type_settings().gxsjq = {.b_gxsjq_limit = limited,
                                   .i_gxsjq_over_qs = e_over_qs->value(),
                                   .i_gxsjq_retain_qs = e_retain_qs->value(),
                                   .b_gxsjq_overjq = cb_gxsjq_overjq->isChecked()};
}

void Tf_gxsjq::fill_grid() {
    const t_s_dm& store = core_.draw_store;
    const QStringList headings = grid_headings(core_.type());
    const int date_column = int(headings.size()) - 1;
    sg_sjk->set_contents(headings, store.recordcount(), [&store, date_column](int row, int column) -> Cell {
        if (row >= store.recordcount()) return {};
        if (column == 0) return {QString::number(row + 1), colours::fixed_column, colours::blue};
        const draw_record& draw = store.at(row + 1);
        if (column == 1) return {draw_caption(draw.id()), colours::body, colours::black};
        return {column == date_column ? draw.text() : inttostr2(draw.fields[column - 1]), colours::body,
                colours::black};
    });
    sg_sjk->fit_column(0, "000000");
    sg_sjk->fit_column(1, QString::number(last_real_draw_id));
    for (int column = 2; column < date_column; ++column) sg_sjk->fit_column(column, " 红号一 ");
    sg_sjk->fit_column(date_column, " 2010年11月16日 14:10 ");
    sg_sjk->go_to_row(store.recordcount() - 1);
}

void Tf_gxsjq::show_record(int number) {
    fill_grid();
    sg_sjk->go_to_row(number - 1);
}

void Tf_gxsjq::add_typed_draw() {
    draw_record draw = checked_draw({e_qs->draw_number(), e_zh->numbers(), e_spec->numbers()}, core_.type());
    draw.set_text(e_date->text() + ' ' + e_time->text());
    add_new_draws(this, core_.draw_store, [&](t_s_dm& store) { add_draw(store, draw); });
    show_record(core_.draw_store.recno());
    e_qs->clear();
    e_zh->set_numbers({});
    e_spec->set_numbers({});
    e_qs->setFocus();
}

void Tf_gxsjq::add_picked_draw() {
    if (Tf_addsj(core_.type(), core_.draw_store, this).ask()) show_record(core_.draw_store.recno());
}

void Tf_gxsjq::modify_draw() {
    const int number = sg_sjk->current_row() + 1;
    if (number == 0) return show_message(this, "请先在上边的列表中选择一期需要修改的号码");
    const tcpstyle& type = core_.type();
    const draw_record draw = core_.draw_store.at(number);

    Tf_xgzh f_xgzh(this);
    f_xgzh.setWindowTitle("修改开奖号");
    f_xgzh.show_fields(true, true, type.extra_count > 0);
    f_xgzh.e_qs->setText(QString::number(draw.id()));
    f_xgzh.e_zh->set_count(type.main_count);
    f_xgzh.e_zh->set_numbers(draw.numbers(type.main_count));
    f_xgzh.l_spec->setText(type.extra_label);
    f_xgzh.e_spec->set_count(type.extra_count);
    f_xgzh.e_spec->set_numbers(draw.numbers(type.extra_count, type.main_count));
    f_xgzh.check = [&] {
        const TypedDraw typed{f_xgzh.e_qs->draw_number(), f_xgzh.e_zh->numbers(), f_xgzh.e_spec->numbers()};
        if (typed.id && type.extra_count > 0 && typed.extra.empty()) throw Error("请输入" + type.extra_label);
        change_draw(core_.draw_store, number, checked_draw(typed, type));
    };
    if (f_xgzh.ask()) show_record(core_.draw_store.recno());
}

void Tf_gxsjq::delete_draw() {
    const int number = sg_sjk->current_row() + 1;
    if (number == 0) return show_message(this, "请先在上边的列表中选择一期需要删除的号码");
    if (!ask_yes_no(this, "是否删除当前记录？", "删除")) return;
    core_.draw_store.remove(number);
    show_record(number);
}

void Tf_gxsjq::empty_store() {
    if (!ask_yes_no(this, "清空数据库后，数据库里的数据都将被删除，是否继续?", "确认", Answer::no)) return;
    core_.draw_store.clear();
    fill_grid();
}

void Tf_gxsjq::import_draws(bool overwrite) {
    const auto path = choose_file_to_open(this, {.title = overwrite ? " 覆盖方式导入文件" : " 追加方式导入文件",
                                                 .filter = " 所要导入的文件(*.txt)|*.txt"});
    if (!path) return;
    const std::vector<draw_record> draws = parse_draw_lines(read_text_lines(*path), core_.type());
    if (overwrite) core_.draw_store.clear();
    // A file without draws adds nothing before the samples, so there is nothing to ask.
    if (!draws.empty()) add_new_draws(this, core_.draw_store, [&](t_s_dm& store) { merge_draws(store, draws); });
    fill_grid();
}

void Tf_gxsjq::export_draws() {
    const auto path =
        choose_file_to_save(this, {.title = "导出到文本文件", .filter = "文本文件(*.txt)|*.txt", .extension = ".txt"});
    if (!path) return;
    const bool with_extra = ask_yes_no(this, "是否有" + core_.type().extra_label + "？", "选择");
    write_lines(*path, draw_lines(core_.draw_store.records(), core_.type(), with_extra));
}

void Tf_gxsjq::update_online() {
    const int seconds = to_int(e_timelimit->text(), 0, std::numeric_limits<int>::max() / 1000);
    const showwait busy(this, "在线更新中，请稍候...");
    emit notice_wanted(seconds * 1000);
    fill_grid();
}

}  // namespace lumora::maintenance
