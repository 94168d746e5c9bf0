#include "plans/ui/follow/plan_bets_panel.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>

#include "plans/follow/plan_bets.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/ui/boxes.h"
#include "platform/ui/opener.h"
#include "widgets/menu_button.h"
#include "widgets/wait_window.h"

namespace lumora::plans {
namespace {

constexpr const char* bets_filter = "组号结果文件(*.txt)|*.txt";

}  // namespace

PlanBetsPanel::PlanBetsPanel(Core& core) : core_(core) {
    setObjectName("p_zh_result");
    QFont digits = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    digits.setPixelSize(13);
    m_zh_result->setFont(digits);
    m_zh_result->setLineWrapMode(QPlainTextEdit::NoWrap);
    setFixedWidth(QFontMetrics(digits).horizontalAdvance("000 000 000 000 000") + 34);
    set_layout(this, Column{l_zh_count, grow(m_zh_result), b_zh_menu}, 0);
    build_menu();
    show_count(0);
    on(m_zh_result, &QPlainTextEdit::textChanged, this, [this] { show_count(bets().size()); });
}

void PlanBetsPanel::build_menu() {
    QMenu* pm_result = button_menu("pm_result", b_zh_menu);
    const auto add = [&](const char* name, const char* caption, auto handler) {
        QAction* item = add_action(pm_result, name, caption);
        on_click(item, this, handler);
        return item;
    };
    add("n_dtoz", "直转组", [this] { convert(grouped_plan_bets); });
    add("n_ztod", "组转直", [this] { convert(ordered_plan_bets); });
    QAction* n_ssjh_seperate = hidden(add_action(pm_result, "n_ssjh_seperate", "按类型分开显示"));
    on(pm_result, &QMenu::aboutToShow, this,
       [=, this] { n_ssjh_seperate->setEnabled(core_.game.playway_main_count == 3); });
    add("n_copyzh", "复制组号", [this] { QGuiApplication::clipboard()->setText(lines().join("\r\n")); });
    add("n_savezh", "保存组号", &PlanBetsPanel::save);
    add("n_loadzh", "载入组号", &PlanBetsPanel::load);
    add("n_printzh", "打印组号", &PlanBetsPanel::print);
    hidden(add("n_zh_gs", "组号格式", &PlanBetsPanel::choose_format));
    pm_result->addSeparator();
    add("n_zq_lczh", "滤除组号", &PlanBetsPanel::remove_listed);
    add("n_zq_clearzh", "清空组号", [this] { show_bet_lines({}); });
    pm_result->addSeparator();
    add("n_jqys", "交集运算", &PlanBetsPanel::combine_files);
}

void PlanBetsPanel::show_bet_lines(const QStringList& bets) {
    const QSignalBlocker counted_here(m_zh_result);
    m_zh_result->setPlainText(plan_bet_lines(bets, core_.game, core_.datainfo.i_zhgl_zh_count_per_row).join('\n'));
    show_count(bets.size());
}

QStringList PlanBetsPanel::lines() const {
    return split_lines(m_zh_result->toPlainText());
}

QStringList PlanBetsPanel::bets() const {
    return parse_bet_lines(lines(), core_.game);
}

void PlanBetsPanel::show_count(qsizetype count) {
    l_zh_count->setText(QString("计划组号：%1注").arg(count));
}

void PlanBetsPanel::convert(QStringList (*conversion)(const QStringList&, const Game&)) {
    const showwait busy(this, "正在转换中，请稍候...");
    show_bet_lines(conversion(bets(), core_.game));
}

void PlanBetsPanel::save() {
    if (const auto path = choose_file_to_save(this, {"保存组号结果", bets_filter, {}, ".txt"}))
        write_lines(*path, lines());
}

void PlanBetsPanel::load() {
    const auto path = choose_file_to_open(this, {" 打开组号结果存储文件", bets_filter});
    if (path) show_bet_lines(parse_bet_lines(read_text_lines(*path).lines, core_.game));
}

void PlanBetsPanel::print() {
    show_as_text_file(core_.path("temppadnote.txt"), lines());
}

void PlanBetsPanel::choose_format() {
    if (ask_bets_per_row(this, core_.datainfo.i_zhgl_zh_count_per_row)) show_bet_lines(bets());
}

void PlanBetsPanel::remove_listed() {
    Tf_zq_lczh& dialog = f_zq_lczh.get(this);
    if (!dialog.ask_for_width(core_.game.playway_main_count)) return;
    show_bet_lines(plan_bets_without(bets(), dialog.lines(), core_.game));
}

void PlanBetsPanel::combine_files() {
    Tf_jqys& dialog = f_jqys.get(core_.game, this);
    if (!dialog.ask()) return;
    QStringList result = dialog.result_lines();
    result.removeAll(QString());
    show_bet_lines(result);
}

}  // namespace lumora::plans
