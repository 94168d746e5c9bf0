#include "plans/ui/recommend/recommendation_pages.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QToolTip>

#include "plans/recommend/recommendation_texts.h"
#include "plans/ui/end_in_view.h"
#include "plans/ui/recommend/lucky_dialogs.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/ui/boxes.h"
#include "widgets/colours.h"
#include "widgets/command_button.h"
#include "widgets/draw_dialogs.h"
#include "widgets/wait_window.h"

namespace lumora::plans {
namespace {

constexpr const char* no_result_message = "没有推荐结果。";
constexpr QColor draw_number_colour(204, 102, 219);

QStringList scheme_names() {
    QStringList names;
    for (int number = 1; number <= recommendation_scheme_count; ++number) names << QString("方案%1").arg(number);
    return names;
}

FileRequest scheme_file_request(const Core& core, const QString& noun, const QString& extension) {
    return {QString("保存%1推荐方案配置文件").arg(noun), QString("%1推荐方案配置文件(*%2)|*%2").arg(noun, extension),
            core.path("save"), extension};
}

/// The last row stands out. The first `text_colours` colour a column each, and the last of them all further ones.
void fill_result_grid(TableView& grid, const QStringList& headings, QList<QStringList> rows,
                      const QList<QColor>& text_colours) {
    const int last_row = int(rows.size()) - 1;
    grid.set_heading_colours(band_colors[0], colours::black);
    grid.set_contents(headings, last_row + 1, [=, rows = std::move(rows)](int row, int column) -> Cell {
        if (row == last_row) return {rows[row][column], QColor(255, 162, 255), colours::black};
        return {rows[row][column], colours::white, text_colours.value(column, text_colours.last())};
    });
    grid.fit_columns();
    grid.go_to_row(last_row);
}

class HistoryCheckDialog : public Dialog {
public:
    HistoryCheckDialog(HistoryCheck check, QWidget* parent) : Dialog("f_history_check", "历史验证", parent) {
        auto* sg_history = new TableView("sg_history");
        keep_end_in_view(*sg_history);
        set_content(grow(sg_history));
        b_cancel->hide();
        fill_result_grid(*sg_history, check.headings, std::move(check.rows),
                         {draw_number_colour, colours::red, colours::black});
        prefer_size(900, 480);
    }
};

}  // namespace

RecommendationPage::RecommendationPage(const Wording& wording, RecommendationDesk& desk,
                                       RecommendationSchemeSet& schemes, QDialog& window)
    : desk_(desk),
      wording_(wording),
      schemes_(schemes),
      window_(window),
      cb_fa(combo_box("cb_" + wording.key + "fa", scheme_names())) {
    on(cb_fa, &QComboBox::activated, this, &RecommendationPage::compute);
}

void RecommendationPage::lay_out(const LayoutItem& settings, const LayoutItem& view, const LayoutItem& buttons) {
    const auto command = [this](const char* name, const char* caption, auto handler) {
        return command_button("b_" + wording_.key + name, caption, this, handler);
    };
    const Column commands{
        command("js", "计算结果", &RecommendationPage::compute),
        buttons,
        command("yh", "优化", &RecommendationPage::optimise),
        Space{12},
        command("lucky", "幸运数字", [this] { set_lucky_number(ask_lucky_number(this, scheme().lucky_number)); }),
        command("qqq", "幸运敲敲敲", [this] { set_lucky_number(Tf_qqq(this).ask_value()); }),
        command("save", "保存方案", &RecommendationPage::save_schemes),
        command("load", "载入方案", &RecommendationPage::load_schemes),
        Stretch{},
        command("dzzh", "导至vude", &RecommendationPage::close_for_export),
        command("cancel", "返回", [this] { window_.reject(); })};
    set_layout(this, Column{Row{"方案", cb_fa, Space{12}, settings, Stretch{}}, grow(Row{grow(view), commands})});
}

void RecommendationPage::optimise() {
    Tf_dztj_yh& f_dztj_yh = desk_.f_dztj_yh.get(desk_.combine.core, desk_.random, &window_);
    const auto seed = f_dztj_yh.ask_seed(recommender(), scheme().lucky_number, kind());
    if (!seed) return;
    scheme().seed_row = *seed;
    compute();
}

void RecommendationPage::save_schemes() {
    const auto path =
        choose_file_to_save(this, scheme_file_request(desk_.combine.core, wording_.noun, wording_.extension));
    if (path) write_recommendation_schemes(*path, schemes_);
}

void RecommendationPage::load_schemes() {
    const auto path =
        choose_file_to_open(this, scheme_file_request(desk_.combine.core, wording_.noun, wording_.extension));
    if (!path) return;
    schemes_ = read_recommendation_schemes(*path);
    compute();
}

void RecommendationPage::set_lucky_number(std::optional<int> number) {
    if (!number) return;
    scheme().lucky_number = *number;
    compute();
}

void RecommendationPage::close_for_export() {
    compute();
    window_.accept();
}

SingleBetsPage::SingleBetsPage(RecommendationDesk& desk, QDialog& window)
    : RecommendationPage({"", "单注", ".dz"}, desk, desk.schemes.single, window),
      e_tjzs(capped_spin_box("e_tjzs", max_recommended_bets, 100, "推荐注数取值范围是1~1000注")) {
    lay_out(Row{"预测期", cb_ycqh, Space{12}, "推荐注数", e_tjzs}, m_dztj,
            Column{command_button("b_reward", "对奖", this, &SingleBetsPage::check_prizes),
                   command_button("b_history", "历史验证", this, &SingleBetsPage::check_history),
                   command_button("b_save_result", "保存结果", this, &SingleBetsPage::save_result)});
    m_dztj->setUniformItemSizes(true);
    m_dztj->setMouseTracking(true);
    m_dztj->viewport()->installEventFilter(this);
    on(cb_ycqh, &QComboBox::activated, this, &SingleBetsPage::compute);
}

void SingleBetsPage::open() {
    fill_draw_numbers(cb_ycqh, recommender().draws());
    cb_ycqh->addItem("未开奖期");
    cb_ycqh->setCurrentIndex(recommender().next_draw());
    compute();
}

void SingleBetsPage::compute() {
    bets_ = recommender().recommend(scheme(), kind(), cb_ycqh->currentIndex());
    m_dztj->clear();
    m_dztj->addItems(bet_texts());
}

QStringList SingleBetsPage::bet_texts() const {
    QStringList texts;
    for (const RecommendedBet& bet : bets_) texts << recommended_bet_text(bet, recommender().game());
    return texts;
}

bool SingleBetsPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        const auto& move = static_cast<QMouseEvent&>(*event);
        const int row = m_dztj->indexAt(move.position().toPoint()).row();
        const QString hint = row < 0 ? QString() : QString("当前行:%1 总行数:%2").arg(row + 1).arg(m_dztj->count());
        QToolTip::showText(move.globalPosition().toPoint(), hint, m_dztj);
    }
    return RecommendationPage::eventFilter(watched, event);
}

void SingleBetsPage::check_prizes() {
    if (bets_.empty()) throw Error(no_result_message);
    t_s_dm draws;
    draws.assign(recommender().draws());
    Tf_qh f_qh(draws, this);
    if (cb_ycqh->currentIndex() < recommender().next_draw()) f_qh.cb_qh->setCurrentIndex(cb_ycqh->currentIndex());
    const auto record = f_qh.ask_record();
    if (!record) return;
    const Game& game = recommender().game();
    HitTally tally;
    for (int row = 0; const RecommendedBet& bet : bets_) {
        const ZoneHits hits = recommender().hits(bet, kind(), *record - 1);
        ++tally[hits];
        m_dztj->item(row++)->setText(recommended_bet_text(bet, game) + "\t中" + zone_hits_text(hits, game) + "个");
    }
    const draw_record& draw = draws.at(*record);
    show_message(this,
                 QString("%1期开奖号：%2\n%3")
                     .arg(draw.id())
                     .arg(drawn_numbers_text(draw, game), hit_tally_text(tally, game, "注")),
                 "对奖");
}

void SingleBetsPage::check_history() {
    const auto range = Tf_history_check_fw(this).ask_range(recommender().draws());
    if (!range) return;
    const auto check = [&] {
        const showwait busy(this, "正在验证中，请稍候...");
        return check_recommendation_history(recommender(), scheme(), kind(), range->first, range->second);
    };
    HistoryCheckDialog(check(), this).exec();
}

void SingleBetsPage::save_result() {
    if (bets_.empty()) throw Error(no_result_message);
    const auto path = choose_file_to_save(
        this, {.title = "保存组号结果", .filter = "组号结果文件(*.txt)|*.txt", .extension = ".txt"});
    if (path) write_lines(*path, bet_texts());
}

void SingleBetsPage::export_result(QWidget* parent) const {
    if (bets_.empty()) throw Error(no_result_message);
    BetList list{.width = recommender().game().playway_main_count};
    for (const RecommendedBet& bet : bets_) list.add(bet_row::of(bet.main));
    desk_.combine.replace_bets(std::move(list));
    show_message(parent, "推荐结果已导出到vude的投注结果列表中。");
}

MultipleBetPage::MultipleBetPage(RecommendationDesk& desk, QDialog& window)
    : RecommendationPage({"fstj_", "复式", ".fs"}, desk, desk.schemes.multiple, window) {
    sg_fstj->horizontalHeader()->setStretchLastSection(true);
    keep_end_in_view(*sg_fstj);
    m_fstj->setReadOnly(true);
    m_fstj->setFixedHeight(fontMetrics().height() * 5);
    pb_fstj->setTextVisible(false);
    pb_fstj->setFixedHeight(6);
    lay_out(Row{"起始期", cb_fstj_qsq, Space{12}, "推荐号码个数", e_fstj_zh, e_fstj_fh},
            Column{grow(sg_fstj), m_fstj, pb_fstj}, Space{0});
    on(cb_fstj_qsq, &QComboBox::activated, this, &MultipleBetPage::compute);
}

void MultipleBetPage::open() {
    constexpr int usual_draws = 50;
    fill_draw_numbers(cb_fstj_qsq, recommender().draws());
    cb_fstj_qsq->setCurrentIndex(std::max(cb_fstj_qsq->count() - usual_draws, 0));
    compute();
}

void MultipleBetPage::compute() {
    const Game& game = recommender().game();
    const auto bet_for = [this](int target) { return recommender().recommend(scheme(), kind(), target).front(); };
    QList<QStringList> rows;
    HitTally tally;
    for (int target = std::max(cb_fstj_qsq->currentIndex(), 0); target < recommender().next_draw(); ++target) {
        const draw_record& draw = recommender().draws()[target];
        const RecommendedBet bet = bet_for(target);
        const ZoneHits hits = recommender().hits(bet, kind(), target);
        ++tally[hits];
        rows.append({QString::number(rows.size() + 1), QString::number(draw.id()), drawn_numbers_text(draw, game),
                     recommended_bet_text(bet, game), zone_hits_text(hits, game)});
    }
    next_bet_ = bet_for(recommender().next_draw());
    const QString next_text = recommended_bet_text(next_bet_, game);
    m_fstj->setPlainText("预测期推荐号码：" + next_text);
    if (!rows.isEmpty())
        m_fstj->appendPlainText(QString("共%1期，").arg(rows.size()) + hit_tally_text(tally, game, "期"));
    rows.append({"", "预测期", "", next_text, ""});
    pb_fstj->setRange(0, int(rows.size()));
    pb_fstj->setValue(int(rows.size()));
    fill_result_grid(*sg_fstj, {"序号", "期号", "开奖号", "推荐号码", "命中个数"}, std::move(rows),
                     {colours::blue, draw_number_colour, colours::red, QColor(194, 75, 24)});
}

void MultipleBetPage::optimise() {
    show_message(this, "复式推荐的优化只适合从小到大排列的开奖数据，否则优化可能不成功！");
    RecommendationPage::optimise();
}

void MultipleBetPage::export_result(QWidget* parent) const {
    tselfcondnode group{.numbers = next_bet_.main, .allowed_hits = {recommender().game().playway_main_count}};
    if (std::ssize(group.numbers) > max_group_numbers) group.numbers.resize(max_group_numbers);
    const QString line =
        "号码组: " + values_text(group.numbers, "  ") + ";出现个数: " + values_text(group.allowed_hits, "  ");
    desk_.combine.indicators.selfcond_list.append(group, line);
    show_message(parent, "预测期推荐复式已导出到vude的出号设置中");
}

}  // namespace lumora::plans
