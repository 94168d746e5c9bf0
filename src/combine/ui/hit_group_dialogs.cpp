#include "combine/ui/hit_group_dialogs.h"

#include <QGroupBox>

#include "indicators/ui/dissection/dissect.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/ui/boxes.h"
#include "widgets/command_button.h"
#include "widgets/input_dialogs.h"

namespace lumora {
namespace {

constexpr const char* notepad_filter = "记事本格式(*.txt)|*.txt| 本软件专用格式(*.chs)|*.chs";

}  // namespace

HitGroupDialog::HitGroupDialog(Indicators& indicators, HitGroupKind kind, const tselfcondnode& start, QWidget* parent)
    : Dialog(kind == HitGroupKind::tails ? "f_wsset" : "f_selfcond",
             kind == HitGroupKind::tails ? "尾号设置" : "出号设置", parent),
      indicators_(indicators),
      is_tails_(kind == HitGroupKind::tails),
      members_(new CheckList(is_tails_ ? "clb_tails" : "clb_selfcond")),
      cb_tolerant(check_box(is_tails_ ? "cb_selfcond_ws_rc" : "cb_selfcondrc", "容错")) {
    QPushButton* b_filterzs = button("b_filterzs", "过滤助手");
    QPushButton* b_reset = button("b_reset", "重置");
    const Column commands{members_->all_button("b_selall"),
                          members_->none_button("b_allnot"),
                          members_->invert_button("b_reverse"),
                          b_filterzs,
                          b_reset,
                          Stretch{}};
    set_content(Column{grow(lumora::group("1、选择号码", Row{grow(members_), commands})),
                       named("label_choosegs", lumora::group("2、命中个数", clb_gs))},
                Row{cb_tolerant, cb_onlyone});
    b_reset->setVisible(!is_tails_);
    cb_onlyone->setVisible(is_tails_);
    members_->set_columns(is_tails_ ? 2 : 6);
    clb_gs->set_columns(8);
    clb_gs->setFixedHeight(4 * fontMetrics().height());
    prefer_size(520, is_tails_ ? 380 : 450);
    on_click(b_filterzs, this, &HitGroupDialog::show_history);
    on_click(b_reset, this, &HitGroupDialog::reset);

    reset();
    members_->set_checked_values(start.numbers);
    clb_gs->set_checked_values(start.allowed_hits);
    cb_tolerant->setChecked(start.tolerant);
    cb_onlyone->setChecked(start.no_accumulate);
}

void HitGroupDialog::reset() {
    const Game& game = indicators_.core.game;
    if (is_tails_) {
        members_->set_range(0, 9);
    } else {
        members_->set_range(game.number_min, game.number_max, inttostr2);
    }
    clb_gs->set_range(0, game.playway_main_count);
    cb_tolerant->setChecked(false);
}

tselfcondnode HitGroupDialog::group() const {
    return {members_->checked_values(), cb_tolerant->isChecked(), cb_onlyone->isChecked(), clb_gs->checked_values()};
}

bool HitGroupDialog::confirm() {
    const tselfcondnode ticked = group();
    if (ticked.numbers.empty()) throw Error(is_tails_ ? "未选择号码!" : "未选择号码");
    if (ticked.allowed_hits.empty()) throw Error("未设置命中个数!");
    ticked.check_limits();
    return true;
}

void HitGroupDialog::show_history() {
    const Core& core = indicators_.core;
    tselfcondnode ticked = group();
    ticked.no_accumulate &= is_tails_;
    std::vector<std::int32_t> hits;
    for (const draw_record& draw : core.working_set.records()) {
        const auto numbers = core.game.main_numbers(draw);
        hits.push_back(is_tails_ ? ticked.tail_hits(numbers) : ticked.number_hits(numbers));
    }
    const QString subject = is_tails_ ? values_text(ticked.numbers, ",") + " 的出现个数走势图（过滤助手）"
                                      : two_digit_text(ticked.numbers, ",") + " 的出现奖号个数走势图（过滤助手）";
    dissect_series(indicators_, this, "号码组：" + subject + (ticked.no_accumulate ? "(相同号仅计算一次)" : ""),
                   std::move(hits), std::pair(0, core.game.playway_main_count));
}

std::optional<tselfcondnode> ask_hit_group(Combine& combine, QWidget* parent, HitGroupKind kind,
                                           const std::optional<tselfcondnode>& group) {
    const bool is_tails = kind == HitGroupKind::tails;
    HitGroupDialog dialog(combine.indicators, kind,
                          group.value_or(is_tails ? combine.last_tail_choice : tselfcondnode()), parent);
    const bool confirmed = dialog.ask();
    const tselfcondnode ticked = dialog.group();
    if (is_tails) combine.last_tail_choice = {.tolerant = ticked.tolerant, .no_accumulate = ticked.no_accumulate};
    return confirmed ? std::optional(ticked) : std::nullopt;
}

Tf_chset_jsb::Tf_chset_jsb(Combine& combine, QWidget* parent)
    : Dialog("f_chset_jsb", "出号设置(记事版)", parent), combine_(combine) {
    setWindowFlag(Qt::WindowStaysOnTopHint);
    Column commands;
    const auto add_button = [&](const QString& name, const QString& caption, auto handler) {
        QPushButton* added = command_button(name, caption, this, handler);
        commands.add(added);
        return added;
    };
    add_button("b_save", "保存记事本  ", &Tf_chset_jsb::save);
    add_button("b_load", "载入记事本  ", &Tf_chset_jsb::load);
    add_button("b_swap", "前后倒置", &Tf_chset_jsb::swap)->setToolTip("将号码与出现个数前后换位");
    add_button("b_all_strict", "全部不容错  ", [this] { mark(false); });
    add_button("b_all_tolerant", "全部容错", [this] { mark(true); });
    add_button("b_unify", "统一出号个数", &Tf_chset_jsb::unify_hit_counts);
    set_content(Row{grow(m_chset), commands.add(Stretch{})});
    b_ok->setText("写回");
    b_ok->setToolTip("将左边列表的内容替换vude中的出号设置列表中的内容");
    m_chset->setLineWrapMode(QPlainTextEdit::NoWrap);
    prefer_size(600, 440);
}

void Tf_chset_jsb::open_list() {
    set_lines(hit_group_lines(combine_.indicators.selfcond_list.nodes(), HitGroupKind::numbers));
    show();
    raise();
}

bool Tf_chset_jsb::confirm() {
    ParsedHitGroups parsed = parse_hit_groups(drop_blank_lines(), HitGroupKind::numbers, max_number_groups);
    if (!parsed.problem.isEmpty()) throw Error(parsed.problem);
    combine_.snapshots.take();
    combine_.indicators.selfcond_list.assign(std::move(parsed.groups));
    return true;
}

void Tf_chset_jsb::set_lines(const QStringList& lines) {
    m_chset->setPlainText(lines.join('\n'));
}

QStringList Tf_chset_jsb::drop_blank_lines() {
    QStringList lines = split_lines(m_chset->toPlainText());
    if (lines.removeIf([](const QString& line) { return line.trimmed().isEmpty(); }) > 0) set_lines(lines);
    return lines;
}

void Tf_chset_jsb::save() {
    const QStringList lines = drop_blank_lines();
    const auto path =
        choose_file_to_save(this, {.title = "保存出号设置", .filter = notepad_filter, .extension = ".txt"});
    if (path) write_lines(*path, lines);
}

void Tf_chset_jsb::load() {
    const auto path = choose_file_to_open(this, {.title = "载入出号设置", .filter = notepad_filter});
    if (path) set_lines(chosen_text_lines(this, *path));
}

void Tf_chset_jsb::swap() {
    QStringList lines = drop_blank_lines();
    const QString problem = swap_sides(lines);
    set_lines(lines);
    if (!problem.isEmpty()) throw Error(problem);
}

void Tf_chset_jsb::mark(bool tolerant) {
    QStringList lines = split_lines(m_chset->toPlainText());
    mark_tolerant(lines, tolerant);
    set_lines(lines);
}

void Tf_chset_jsb::unify_hit_counts() {
    QStringList lines = drop_blank_lines();
    const std::optional<QString> hit_counts = ask_text(this, "统一设置出号个数", "出号个数");
    if (!hit_counts) return;
    set_hit_counts(lines, hit_counts->trimmed());
    set_lines(lines);
}

}  // namespace lumora
