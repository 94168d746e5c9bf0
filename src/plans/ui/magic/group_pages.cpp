#include "plans/ui/magic/group_pages.h"

#include <QPainter>
#include <numeric>

#include "combine/ui/hand_over.h"
#include "platform/error.h"
#include "platform/text.h"
#include "platform/ui/boxes.h"
#include "widgets/colours.h"

namespace lumora::plans {
namespace {

constexpr int max_distance = 20;

QString scheme_name(int scheme) {
    return QString("方案%1").arg(scheme);
}

/// The numbers that the draw holds are red. They are painted one by one, so the cell's own text stays unseen.
Cell banker_cell(const NumberGroup& group, const NumberGroup& drawn, const QColor& background, const QFont& font) {
    const auto paint = [=](QPainter& painter, const QRect& rect) {
        painter.setFont(font);
        const int pitch = painter.fontMetrics().horizontalAdvance("01 ");
        QRect place(rect.center().x() - pitch * int(group.size()) / 2, rect.top(), pitch, rect.height());
        for (const std::int32_t number : group) {
            painter.setPen(std::ranges::count(drawn, number) > 0 ? colours::red : colours::black);
            painter.drawText(place, Qt::AlignCenter, inttostr2(number));
            place.translate(pitch, 0);
        }
    };
    return {.text = join(group, " ", inttostr2),
            .background = background,
            .foreground = Qt::transparent,
            .decoration = paint};
}

ResultColumns broken_columns(int scheme, const BrokenRun& run, const QStringList& drawn_digits) {
    const auto cell = [=](int row, int column) -> Cell {
        const bool succeeded = row < drawn_digits.size() && run.verdicts.right[row];
        if (column == 0) return {succeeded ? "断组成功" : "", colours::white, colours::blue};
        const QString& group = run.groups[row][column - 1];
        const bool hit =
            std::ranges::any_of(group, [&](QChar digit) { return drawn_digits.value(row).contains(digit); });
        return {group, hit ? QColor(242, 78, 60) : colours::white, colours::black};
    };
    return {.headings = {scheme_name(scheme), "断组1", "断组2", "断组3"},
            .samples = {"断组成功", "0123", "0123", "0123"},
            .verdicts = run.verdicts,
            .cell = cell};
}

}  // namespace

DistancePage::DistancePage(const QString& key, const QString& range_name, int last_scheme, Combine& combine,
                           QProgressBar* progress)
    : PredictionPage(key, combine, progress),
      cb_faz_from(analysing(number_combo(range_name + "_from", 1, max_distance, 1))),
      cb_faz_to(analysing(number_combo(range_name + "_to", 1, max_distance, last_scheme))) {
    on_click(add_command("n_" + key + "_tj", "当前方案形成条件"), this, &DistancePage::make_single_condition);
    on_click(b_dtj, this, [this] {
        show_message(this,
                     "在图表上右击鼠标弹出菜单，点击“当前方案形成条件”可将当前鼠标所在位置的单个方案形成过滤条件。");
    });
}

void DistancePage::lay_out(const LayoutItem& options) {
    set_layout(this,
               Column{grow(grid), Row{"起始期", cb_qsq, "方案组", cb_faz_from, "至", cb_faz_to, options, Space{12},
                                      b_start, b_history, b_tjz, b_dtj, Stretch{}}},
               4);
}

std::vector<int> DistancePage::schemes() const {
    std::vector<int> distances(std::abs(int_of(cb_faz_to) - int_of(cb_faz_from)) + 1);
    std::iota(distances.begin(), distances.end(), int_of(cb_faz_from));
    return distances;
}

int DistancePage::enclosed_scheme_count() const {
    return std::max(int_of(cb_faz_to) - int_of(cb_faz_from) + 1, 0);
}

QString DistancePage::tolerance_caption() const {
    return QString("(方案%1至方案%2)历史容错情况(即错误个数)")
        .arg(cb_faz_from->currentText(), cb_faz_to->currentText());
}

BankerGroupPage::BankerGroupPage(Combine& combine, QProgressBar* progress)
    : DistancePage("mldz", "cb_mldz_faz", 6, combine, progress) {
    lay_out(Row{"胆组个数", cb_mldz_dzgs, cb_mldz_onlyone});
    on_click(cb_mldz_onlyone, this, &Page::invalidate);
    on_click(add_command("n_mldz_sjfx", "当前列数据分析"), this, &BankerGroupPage::dissect_column);
}

void BankerGroupPage::analyse(int first) {
    runs_.clear();
    std::vector<ResultColumns> results;
    for (const int scheme : schemes()) {
        runs_.push_back(
            analyse_banker_groups(core_, first, scheme, int_of(cb_mldz_dzgs), cb_mldz_onlyone->isChecked()));
        results.push_back(scheme_columns(int(results.size()), first));
    }
    show_results(first, std::move(results));
}

ResultColumns BankerGroupPage::scheme_columns(int index, int first) const {
    const BankerRun& run = runs_[index];
    std::vector<NumberGroup> drawn;
    for (const draw_record& draw : core_.working_set.real_draws().subspan(first - 1)) {
        const auto numbers = core_.game.main_numbers(draw);
        drawn.emplace_back(numbers.begin(), numbers.end());
    }
    drawn.emplace_back();
    const auto cell = [run, drawn = std::move(drawn), background = prediction_stripes[index % 2], font = grid->font()](
                          int row, int column) -> Cell {
        if (column == 1) return banker_cell(run.groups[row], drawn[row], background, font);
        if (row == std::ssize(run.hits)) return {{}, background};
        if (column == 0) return {run.verdicts.right[row] ? "正确" : "", background, colours::blue};
        return {QString::number(run.hits[row]), background, colours::black};
    };
    return {.headings = {scheme_name(schemes()[index]), group_name(), "命中个数"},
            .samples = {"99.9%", QString("01 ").repeated(int_of(cb_mldz_dzgs)), ""},
            .verdicts = run.verdicts,
            .cell = cell};
}

QString BankerGroupPage::numbers_text(const draw_record& draw) const {
    return join(core_.game.main_numbers(draw), " ", inttostr2) + ' ';
}

void BankerGroupPage::show_tolerance_history() {
    history_tolerance_view(group_name() + tolerance_caption(), int(runs_.size()));
}

tselfzbnode BankerGroupPage::condition(const BankerRun& run) const {
    const QString numbers = join(run.groups.back(), ",", inttostr2);
    std::vector<std::int32_t> hit_counts(int_of(cb_mldz_dzgs));
    std::iota(hit_counts.begin(), hit_counts.end(), 1);
    return {.caption = group_name() + '(' + numbers + ')' + (cb_mldz_onlyone->isChecked() ? "(重复号不累加)" : ""),
            .formula = "e_hmzh(0," + numbers + ')',
            .values = hit_counts};
}

void BankerGroupPage::make_condition_group() {
    std::vector<tselfzbnode> members;
    for (const BankerRun& run : std::span(runs_).first(enclosed_scheme_count())) members.push_back(condition(run));
    send_condition_group(members);
}

void BankerGroupPage::make_single_condition() {
    if (clicked_group() >= std::ssize(runs_)) return;
    const tselfzbnode chosen = condition(runs_[clicked_group()]);
    addforselfzb(combine_, this, chosen.formula, chosen.caption);
}

void BankerGroupPage::dissect_column() {
    const bool on_status = clicked_column_in_group() == 0;
    const bool on_hits = clicked_column_in_group() == 2;
    if (!(on_status || on_hits) || clicked_group() >= std::ssize(runs_)) {
        return show_message(this,
                            "只能针对方案状态列或者命中个数列的数据进行分析！请先将鼠标移到这些列上再进行此项操作。");
    }
    const BankerRun& run = runs_[clicked_group()];
    const QString caption = group_name() + '(' + scheme_name(schemes()[clicked_group()]) + ')';
    if (on_hits) return dissect(caption + "命中个数", run.hits);
    dissect(caption + "方案状态(0代表错误，1代表正确)", {run.verdicts.right.begin(), run.verdicts.right.end()});
}

Tf_fwfs::Tf_fwfs(QWidget* parent) : Dialog("f_fwfs", "分位不定位复式条件", parent) {
    set_content(Column{Form{{"断组一", fields_[0]}, {"断组二", fields_[1]}, {"断组三", fields_[2]}},
                       Row{rb_retain, rb_delete, Space{48}, Stretch{}, cb_rc}});
}

bool Tf_fwfs::confirm() {
    for (const QLineEdit* field : fields_) {
        const QString digits = field->text().trimmed();
        if (!std::ranges::all_of(digits, [](QChar c) { return c >= '0' && c <= '9'; }))
            throw Error("断组只能由数字组成：" + digits);
    }
    return true;
}

std::optional<tselfzbnode> Tf_fwfs::ask_condition(const BrokenGroups& groups) {
    for (int index = 0; QLineEdit * field : fields_) field->setText(groups[index++]);
    if (!ask()) return {};
    BrokenGroups edited;
    std::ranges::transform(fields_, edited.begin(), &QLineEdit::text);
    return tselfzbnode{broken_groups_caption(edited),
                       broken_groups_formula(edited),
                       cb_rc->isChecked(),
                       {rb_delete->isChecked() ? 1 : 0}};
}

BrokenGroupPage::BrokenGroupPage(Combine& combine, QProgressBar* progress)
    : DistancePage("dz", "cb_faz", 5, combine, progress) {
    lay_out(Space{0});
}

void BrokenGroupPage::analyse(int first) {
    if (core_.game.playway_main_count != 3) throw Error("断组只适合数字三玩法，请选择合适的玩法，再查看此功能。");
    QStringList drawn_digits;
    for (const draw_record& draw : core_.working_set.real_draws().subspan(first - 1))
        drawn_digits << numbers_text(draw);
    predicted_.clear();
    std::vector<ResultColumns> results;
    for (const int scheme : schemes()) {
        const BrokenRun run = analyse_broken_groups(core_, first, scheme);
        predicted_.push_back(run.groups.back());
        results.push_back(broken_columns(scheme, run, drawn_digits));
    }
    show_results(first, std::move(results));
}

QString BrokenGroupPage::numbers_text(const draw_record& draw) const {
    return join(core_.game.main_numbers(draw), "");
}

void BrokenGroupPage::show_tolerance_history() {
    history_tolerance_view("断组方案组" + tolerance_caption(), enclosed_scheme_count());
}

void BrokenGroupPage::make_condition_group() {
    std::vector<tselfzbnode> members;
    for (const BrokenGroups& groups : std::span(predicted_).first(enclosed_scheme_count())) {
        members.push_back(
            {.caption = broken_groups_caption(groups), .formula = broken_groups_formula(groups), .values = {1}});
    }
    send_condition_group(members);
}

void BrokenGroupPage::make_single_condition() {
    if (clicked_group() >= std::ssize(predicted_)) return;
    const auto condition = f_fwfs.get(this).ask_condition(predicted_[clicked_group()]);
    if (!condition) return;
    const QString line = condition->line().trimmed();
    combine_.indicators.custom_conditions.append(*condition, line);
    show_message(this, "过滤条件：" + line +
                           "。现已成功导出到vude的自定义指标条件中。如果点击vude中的过滤按钮即可得到组号结果。");
}

}  // namespace lumora::plans
