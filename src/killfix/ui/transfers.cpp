#include "killfix/ui/transfers.h"

#include <QRegularExpression>

#include "combine/ui/hand_over.h"
#include "indicators/ui/choose_values.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/ui/boxes.h"
#include "platform/ui/spreadsheet.h"

namespace lumora::killfix {
namespace {

using enum scheme_kind;

constexpr const char* formula_set_filter = "公式集文件(*.txt)|*.txt";

bool ask_tolerant(QWidget* parent) {
    return ask_yes_no(parent, "是否进行容错?", "容错选择", Answer::no);
}

/// The values of the kind's range that are predicted for the next draw.
std::vector<std::int32_t> predicted_values(const Analysis& analysis) {
    return analysis.subject().range.members(analysis.formula_cell_values(analysis.prediction_row()));
}

std::vector<std::int32_t> surviving_values(const Analysis& analysis, ValueRange range) {
    std::vector<std::int32_t> survivors;
    std::ranges::set_difference(range.values(), predicted_values(analysis), std::back_inserter(survivors));
    return survivors;
}

void send_number_group(Combine& combine, SchemePage& page, const QString& caption) {
    tselfcondnode group{.numbers = predicted_values(page.table().analysis()), .allowed_hits = {0}};
    combine.indicators.selfcond_list.require_room();
    group.tolerant = ask_tolerant(&page);
    combine.indicators.selfcond_list.append(
        group, "号码组: " + values_text(group.numbers) + ";出现个数:0 " + (group.tolerant ? "容错" : ""));
    emit combine.news.page_wanted(CombinePage::main_numbers);
    emit combine.news.condition_page_wanted(ConditionPage::number_groups);
    show_message(&page, "已将" + caption + "的预测期杀号数据转换成过滤条件，可在vude中的出号设置列表中查看。");
}

void send_special_numbers(Combine& combine, SchemePage& page) {
    const Analysis& analysis = page.table().analysis();
    const std::vector<std::int32_t> survivors = surviving_values(analysis, analysis.subject().range);
    Core& core = combine.core;
    if (core.game.playway_extra_count >= 2) {
        combine.extra_pool_flags = NumberFlags(survivors);
        emit combine.news.choices_changed();
        emit combine.news.page_wanted(CombinePage::second_zone);
        show_message(&page, "预测期副区杀号后剩余号码已成功导至vude中的副区过滤可选号码列表。");
    } else if (core.game.playway_extra_count == 1) {
        core.extra_bet_list.clear();
        for (const std::int32_t number : survivors) core.extra_bet_list.push_back({std::uint8_t(number)});
        emit combine.news.extra_bets_replaced();
        emit combine.news.page_wanted(CombinePage::blue_number);
        show_message(&page,
                     QString("预测期%1杀号后剩余号码已成功导至vude中的%1过滤结果栏。").arg(core.type().extra_label));
    }
}

void send_special_bankers(Combine& combine, const Analysis& analysis) {
    combine.extra_banker_flags = NumberFlags(predicted_values(analysis));
    emit combine.news.choices_changed();
    emit combine.news.page_wanted(CombinePage::second_zone);
}

/// Appends a condition; `gap` stands between the parts of its line, and `after` follows each value.
void add_condition(Combine& combine, const tselfzbnode& condition, const QString& gap, const QString& after) {
    combine.indicators.custom_conditions.append(condition, condition.name() + (condition.tolerant ? gap + "容错" : "") +
                                                               gap + "取值: " + values_text(condition.values, after));
}

void ask_and_add_condition(Combine& combine, QWidget* parent, tselfzbnode condition, const QString& gap) {
    combine.indicators.custom_conditions.require_room();
    condition.tolerant = ask_tolerant(parent);
    add_condition(combine, condition, gap, " ");
    emit combine.news.condition_page_wanted(ConditionPage::custom);
}

void send_indicator_values(Combine& combine, SchemePage& page) {
    const Analysis& analysis = page.table().analysis();
    const Subject& subject = analysis.subject();
    const bool self_defined = subject.kind == selfsh;
    if (self_defined && subject.indicator.is_special()) throw Error("暂不提供副区指标的过滤条件转换,请手工设置。");
    check_value_count(subject.range.size());
    tselfzbnode condition{.caption = subject.indicator.caption,
                          .formula = subject.indicator.code,
                          .values = surviving_values(analysis, subject.range)};
    // A condition without values would let every bet pass.
    if (condition.values.empty()) throw Error("指标的所有取值都已被杀，无法形成过滤条件。");
    condition.caption = QString(condition.name());
    ask_and_add_condition(combine, &page, condition, " ");
    show_message(&page, "已将" + condition.caption +
                            (self_defined ? "预测期的杀号数据转换成过滤条件，可在vude中的自定义指标列表中查看。"
                                          : "预测期的荐杀数据转换成过滤条件，可在vude中的自定义指标列表中查看。"));
}

/// The base numbers in the page's list, which the user may have edited; nothing when it is blank.
std::optional<std::vector<std::int32_t>> listed_bases(const SchemePage& page, const QString& hint) {
    const QString text = page.list_text();
    if (text.section('\n', 0, 0).contains("单击")) throw Error(hint);
    if (text.trimmed().isEmpty()) return std::nullopt;
    std::vector<std::int32_t> values;
    for (const QString& piece : text.split(QRegularExpression("[,\\s]"), Qt::SkipEmptyParts))
        values.push_back(to_int(piece));
    return three_digit_values.members(values);
}

void send_bases(Combine& combine, SchemePage& page) {
    const auto bases = listed_bases(page,
                                    "请先在大底图表的某一期点击一下，在右下角列表里就会显示相应号码数据，再点击“形成条"
                                    "件”按钮就会将这些号码形成大底条件。");
    if (!bases) return;
    const bool straight = page.table().analysis().subject().style == BaseStyle::straight;
    ask_and_add_condition(
        combine, &page,
        {.caption = straight ? "单选号码" : "组选号码", .formula = straight ? "z_dxhm" : "z_zxhm", .values = *bases},
        "  ");
    show_message(&page,
                 "已将上面结果栏中号码形成过滤条件，保存在vude的自定义指标条件列表中，可和其他过滤条件一样编辑、一起容"
                 "错和过滤。");
}

void pick_indicator_values(Combine& combine, QWidget* parent, const Subject& subject) {
    check_value_count(subject.range.size());
    combine.indicators.custom_conditions.require_room();
    const auto condition = tick_values(combine.indicators, parent, subject.indicator, subject.range.values());
    if (!condition) return;
    add_condition(combine, *condition, "  ", "  ");
    show_message(parent, condition->caption + "条件设置现已成功导出到vude的自定义指标列表中。");
}

}  // namespace

void send_prediction(Combine& combine, SchemePage& page, const QString& caption) {
    switch (page.kind) {
        case hmsh: return send_number_group(combine, page, caption);
        case lmsh: return send_special_numbers(combine, page);
        case fqtd: return send_special_bankers(combine, page.table().analysis());
        case ddtj: return send_bases(combine, page);
        case xtjs:
        case selfsh: return send_indicator_values(combine, page);
        default: return;
    }
}

void send_bets(Combine& combine, SchemePage& page) {
    const auto bases = listed_bases(page,
                                    "请先在大底图表的某一期点击一下，在右下角列表里就会显示相应号码数据，再点击“转至投"
                                    "注”按钮就会将这些号码转到vude中的投注号码列表里。");
    if (!bases) return;
    BetList bets{.width = combine.core.game.playway_main_count};
    for (const std::int32_t base : *bases) {
        const QString digits = padstr(QString::number(base), "0", bets.width, false);
        bet_row bet;
        for (int position = 0; position < bets.width; ++position) bet.numbers[position] = digits[position].digitValue();
        bets.add(bet);
    }
    deliver_bets(combine, std::move(bets));
    show_message(&page,
                 "已将上面结果栏中号码转至vude中的投注结果列表，用户可以在此基础上，通过设置过滤条件，利用继续过滤进一"
                 "步缩小投注注数。");
}

void enter_condition(Combine& combine, SchemePage& page, const SchemeStore& store) {
    if (page.kind == xtjs) {
        pick_indicator_values(combine, &page, store.subject(xtjs));
    } else if (page.kind == selfsh) {
        const QString code = store.subject(selfsh).indicator.code;
        addforselfzb(combine, &page, code, code);
    } else if (page.kind == hmsw) {
        addforselfcond_ws(combine, &page);
    } else {
        addforselfcond(combine, &page);
    }
}

void export_data(const Core& core, SchemePage& page) {
    FileRequest request;
    switch (page.kind) {
        case lmsh: request = {"保存杀号数据", "杀号数据文件(*.txt)|*.txt"}; break;
        case fqtd: request = {"保存定胆数据", "定胆数据文件(*.txt)|*.txt"}; break;
        case hmsw: request = {"保存杀尾数据", "杀尾数据文件(*.txt)|*.txt"}; break;
        default: return export_spreadsheet(&page, page.table().spreadsheet_rows());
    }
    const QStringList lines = page.table().kill_data_lines();
    request.folder = core.path("save");
    request.extension = ".txt";
    if (const auto path = choose_file_to_save(&page, request)) write_lines(*path, lines);
}

std::optional<QStringList> load_formula_set(const Core& core, QWidget* parent) {
    const auto path = choose_file_to_open(parent, {" 打开公式集文件", formula_set_filter, core.path("save")});
    return path ? std::optional(chosen_text_lines(parent, *path)) : std::nullopt;
}

void save_formula_set(const Core& core, QWidget* parent, const QStringList& formulas) {
    const auto path = choose_file_to_save(parent, {"保存公式集", formula_set_filter, core.path("save"), ".txt"});
    if (path) write_lines(*path, formulas);
}

void import_formulas(SchemeStore& store, SchemePage& page) {
    const auto lines = load_formula_set(store.core, &page);
    if (!lines) return;
    QStringList formulas = lines->mid(0, store.schemes(page.kind).capacity());
    if (page.kind == hmsh) formulas.removeIf([](const QString& line) { return line.trimmed().isEmpty(); });
    page.set_formula_count(int(formulas.size()));
    page.offer_formulas();
    page.store_formulas(formulas);
}

void save_formulas(SchemeStore& store, SchemePage& page) {
    const SchemeSet& schemes = store.schemes(page.kind);
    const bool whole =
        ask_yes_no(&page, "如果想保存当前整个方案，请选“是”;如果只保存当前所用公式组，请选“否”？", "选择");
    save_formula_set(store.core, &page,
                     schemes.first_formulas(page.scheme(), whole ? schemes.capacity() : page.formula_count()));
}

}  // namespace lumora::killfix
