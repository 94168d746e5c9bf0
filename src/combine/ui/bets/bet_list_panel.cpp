#include "combine/ui/bets/bet_list_panel.h"

#include <QApplication>
#include <QClipboard>

#include "combine/bets/bet_tools.h"
#include "combine/ui/bets/bet_grid.h"
#include "combine/ui/hand_over.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/ui/opener.h"
#include "platform/ui/sound.h"
#include "widgets/draw_dialogs.h"
#include "widgets/wait_window.h"

namespace lumora {
namespace {

constexpr int bets_per_page = 10'000;

}  // namespace

BetListPanel::BetListPanel(Combine& combine, QWidget* parent)
    : QWidget(parent), combine_(combine), core_(combine.core), bets_(combine.core.bet_list) {
    for (QPushButton* pager : {b_zh_firstpage, b_zh_priorpage, b_zh_nextpage, b_zh_lastpage}) pager->setFixedWidth(48);
    set_layout(this,
               Column{Row{l_zh_pageinfo, Stretch{}, b_zh_firstpage, b_zh_priorpage, b_zh_nextpage, b_zh_lastpage},
                      grow(sg_zqresult), Row{l_zhgl_tzresult, Stretch{}, b_result}},
               0);
    build_menu();
    b_result->setMenu(pm_result);
    on_click(b_zh_firstpage, this, [this] { go_to_page(1); });
    on_click(b_zh_priorpage, this, [this] { go_to_page(current_bet_page - 1); });
    on_click(b_zh_nextpage, this, [this] { go_to_page(current_bet_page + 1); });
    on_click(b_zh_lastpage, this, [this] { go_to_page(bet_page_count()); });
    on(&combine.news, &CombineNews::bets_replaced, this, [this] { go_to_page(1); });
}

void BetListPanel::build_menu() {
    const auto item = [this](const char* name, const char* caption, auto work) {
        QAction* action = add_action(pm_result, name, caption);
        on_click(action, this, work);
        return action;
    };
    item("n_dtoz", "直转组", [this] { convert(group_bets); });
    item("n_ztod", "组转直", [this] { convert(order_bets); });
    item("n_zq_copy", "复制组号", &BetListPanel::copy_bets);
    item("n_zq_save", "保存组号", &BetListPanel::save_bets);
    item("n_zq_load", "载入组号", &BetListPanel::load_bets);
    item("n_zq_print", "打印组号", &BetListPanel::print_bets);
    hidden(item("n_zq_format", "组号格式", [this] { ask_bets_per_row(this, core_.datainfo.i_zh_count_per_row); }));
    pm_result->addSeparator();
    item("n_zq_to_prediction", "加到预测区", &BetListPanel::put_in_prediction_row);
    item("n_zq_clear_prediction", "清除预测区", [this] { combine_.clear_prediction_row(); });
    pm_result->addSeparator();
    item("n_zq_add", "添加组号", &BetListPanel::add_bet);
    item("n_zq_delete", "删除组号", &BetListPanel::delete_bet);
    item("n_zq_modify", "修改组号", &BetListPanel::modify_bet);
    item("n_zq_lczh", "滤除组号", &BetListPanel::remove_listed);
    item("n_zq_clearzh", "清空组号", [this] { combine_.clear_bets(); });
    pm_result->addSeparator();
    item("n_jqys", "交集运算", &BetListPanel::combine_files);
    pm_result->addSeparator();
    item("n_zq_restore", "恢复到原始投注结果", &BetListPanel::restore_numbers);
    item("n_zqreward", "对奖", &BetListPanel::check_against_draw);
    hidden(item("N_lcfslh", "滤除复式邻号", &BetListPanel::remove_adjacent));
}

int BetListPanel::bet_page_count() const {
    return (bets_.bet_count() + bets_per_page - 1) / bets_per_page;
}

void BetListPanel::go_to_page(int page) {
    current_bet_page = std::max(1, std::min(page, bet_page_count()));
    show_bet_page();
}

void BetListPanel::show_bet_page() {
    const int first = std::min((current_bet_page - 1) * bets_per_page, bets_.bet_count());
    const int count = std::min(bets_per_page, bets_.bet_count() - first);
    const int width = bets_.width;
    QStringList headings{"序号"};
    for (int i = 1; i <= width; ++i) headings << "号" + QString::number(i);
    if (combine_.prize_column_shown) headings << "中奖情况";

    std::vector<bet_row> page(bets_.rows.begin() + first, bets_.rows.begin() + first + count);
    show_bet_rows(*sg_zqresult, headings, first + 1, count, [page = std::move(page), width](int row, int column) {
        return column < width ? inttostr2(page[row].numbers[column]) : QString::number(page[row].prize);
    });
    l_zh_pageinfo->setText(QString("第%1页/ %2页").arg(current_bet_page).arg(bet_page_count()));
    l_zhgl_tzresult->setText(bet_count_text(bets_.bet_count()));
}

int BetListPanel::selected_bet(const QString& purpose) const {
    return (current_bet_page - 1) * bets_per_page + selected_bet_row(*sg_zqresult, purpose);
}

void BetListPanel::show_change() {
    const int row = sg_zqresult->current_row();
    show_bet_page();
    sg_zqresult->go_to_row(row);
    play_sound(core_.path("sound/chimes.wav"));
}

void BetListPanel::rewrite(const std::function<void(BetList&)>& tool) {
    tool(bets_);
    combine_.prize_column_shown = false;
    show_change();
}

void BetListPanel::refuse_rx_playway() const {
    if (combine_.is_rx_playway()) throw Error("任选玩法中，此功能不能用！");
}

void BetListPanel::convert(void (*tool)(BetList&)) {
    refuse_rx_playway();
    const showwait busy(this, "正在转换中，请稍候...");
    rewrite(tool);
}

void BetListPanel::take_bets(ParsedBets parsed) {
    // A file with nothing usable in it is the wrong file, and no reason to lose the list.
    if (parsed.bets.rows.empty() && !parsed.bad_lines.empty()) throw Error(parsed.problems());
    deliver_bets(combine_, std::move(parsed.bets));
    if (!parsed.problems().isEmpty()) show_message(this, parsed.problems());
}

void BetListPanel::copy_bets() {
    QApplication::clipboard()->setText(
        bet_clipboard_text(bets_, core_.game.is_lotto, core_.datainfo.i_zh_count_per_row));
}

void BetListPanel::save_bets() {
    const auto path =
        choose_file_to_save(this, {.title = "保存组号结果", .filter = bet_file_filter, .extension = ".txt"});
    if (path) write_lines(*path, bet_lines(bets_, core_.game.is_lotto, core_.datainfo.i_zh_count_per_row));
}

void BetListPanel::load_bets() {
    if (const auto path = choose_file_to_open(this, {" 打开组号结果存储文件", bet_file_filter}))
        take_bets(parse_bets(read_text_lines(*path), core_.game));
}

void BetListPanel::print_bets() {
    Tf_printzh& layout = f_printzh.get(this);
    if (core_.game.is_lotto && !layout.ask()) return;
    show_as_text_file(
        core_.path("temppadnote.txt"),
        bet_lines(bets_, core_.game.is_lotto, core_.datainfo.i_zh_count_per_row, layout.number_separator()));
}

void BetListPanel::put_in_prediction_row() {
    const bet_row& bet = bets_.rows.at(selected_bet(""));
    const int main_count = core_.game.playway_main_count;
    draw_record row = draw_record::of(PREDICTION_DRAW_ID);
    std::copy_n(bet.numbers.begin(), main_count, row.fields.begin() + 1);
    row.fields[main_count + 1] = 1;
    row.fields[main_count + 2] = 2;
    core_.working_set.put(row);
    emit core_.broadcasts.broadcast_to_charts(WM_DRAWS_CHANGED);
}

std::optional<bet_row> BetListPanel::ask_bet(const QString& caption, std::span<const std::uint8_t> numbers) {
    Tf_xgzh f_xgzh(this);
    f_xgzh.setWindowTitle(caption);
    f_xgzh.show_fields(false, true, false);
    f_xgzh.e_zh->set_count(bets_.width);
    f_xgzh.e_zh->set_numbers(std::vector<std::int32_t>(numbers.begin(), numbers.end()));
    f_xgzh.check = [&] {
        if (std::ssize(f_xgzh.e_zh->numbers()) != bets_.width) throw Error(QString("请输入%1个号码").arg(bets_.width));
    };
    return f_xgzh.ask() ? std::optional(bet_row::of(f_xgzh.e_zh->numbers())) : std::nullopt;
}

void BetListPanel::add_bet() {
    if (bets_.rows.empty()) bets_.width = combine_.bet_size();
    const auto bet = ask_bet("添加组号", {});
    if (!bet) return;
    bets_.add(*bet);
    show_change();
}

void BetListPanel::delete_bet() {
    bets_.rows.erase(bets_.rows.begin() + selected_bet("需要删除的"));
    show_change();
}

void BetListPanel::modify_bet() {
    const int index = selected_bet("需要修改的");
    const auto bet = ask_bet("修改组号", bets_.numbers(index));
    if (!bet) return;
    bets_.rows[index].numbers = bet->numbers;
    show_change();
}

void BetListPanel::remove_listed() {
    refuse_rx_playway();
    Tf_zq_lczh& dialog = f_zq_lczh.get(this);
    if (dialog.ask_for_width(bets_.width)) rewrite([&](BetList& bets) { remove_listed_bets(bets, dialog.lines()); });
}

void BetListPanel::remove_adjacent() {
    Tf_lcfslh& dialog = f_lcfslh.get(this);
    if (dialog.ask()) rewrite([&](BetList& bets) { remove_adjacent_bets(bets, dialog.lines()); });
}

void BetListPanel::combine_files() {
    Tf_jqys& dialog = f_jqys.get(core_.game, this);
    if (!dialog.ask()) return;
    ParsedBets parsed = parse_bets(dialog.result_lines(), core_.game);
    // Lines of two-zone files go on with their special numbers.
    if (!combine_.is_rx_playway()) cut_bets(parsed.bets, core_.game.playway_main_count);
    take_bets(std::move(parsed));
}

void BetListPanel::restore_numbers() {
    const t_s_dm& rankings = core_.transform_table;
    if (core_.transform_mode == 0) return show_message(this, "现在已是原始数据，无需恢复！");
    // The bets are ranks after the last draw that the run could see.
    const int seen = combine_.filter_draw ? int(combine_.cut_working_set().size()) : 0;
    // A prediction row that was transformed and then cleared has left its ranking behind.
    const int last = std::min(rankings.recordcount(), core_.working_set.recordcount());
    restore_original_numbers(bets_, rankings.at(seen > 0 ? seen : last), core_.game);
    show_change();
}

void BetListPanel::check_against_draw() {
    const auto record = Tf_qh(core_.working_set, this).ask_record();
    if (!record) return;
    const showwait busy(this, "正在对奖中，请稍候...");
    check_prizes(bets_, core_.game.main_numbers(core_.working_set.at(*record)));
    combine_.prize_column_shown = true;
    show_bet_page();
}

}  // namespace lumora
