#include "combine/advanced/advanced_condition.h"

#include "combine/condition_group.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/text.h"

namespace lumora {

QString AdvancedCondition::condition_text() const {
    if (rows.empty()) return {};
    return (tolerant ? "E|" + from.trimmed() + '-' + to.trimmed() + ',' : QString()) +
           join(rows, "", std::mem_fn(&AdvancedRow::text));
}

QString AdvancedCondition::condition_formula() const {
    if (rows.empty()) return {};
    return "combine_cond(" + join(rows, ",", std::mem_fn(&AdvancedRow::formula)) + ',' +
           (tolerant ? from.trimmed() + ',' + to.trimmed() : "0,0") + ')';
}

void AdvancedCondition::parse(const QString& text, const QString& formula) {
    tolerant = text.startsWith("E|");
    if (tolerant) {
        const QString range = text.section(',', 0, 0).mid(2);
        from = range.section('-', 0, 0);
        to = range.section('-', 1);
    }
    const QStringList formulas = arguments_of(formula, "combine_cond");
    rows.clear();
    for (const QString& piece : (tolerant ? text.section(',', 1) : text).split(';', Qt::SkipEmptyParts)) {
        const bool has_formula = std::ssize(rows) < formulas.size() - 2;
        rows.push_back({piece + ';', has_formula ? formulas[std::ssize(rows)] : QString()});
    }
}

QStringList AdvancedCondition::file_lines() const {
    QStringList lines{QString::number(rows.size())};
    for (const AdvancedRow& row : rows) lines << row.text << row.formula;
    return lines << (tolerant ? "1" : "0") << from << to;
}

AdvancedCondition AdvancedCondition::of_file(const QStringList& lines) {
    const qsizetype count = try_int(lines.value(0)).value_or(-1);
    if (count < 0 || lines.size() < 2 * count + 4) throw Error("不是有效的过滤设置文件");
    AdvancedCondition condition{
        .tolerant = lines[2 * count + 1] == "1", .from = lines[2 * count + 2], .to = lines[2 * count + 3]};
    for (qsizetype i = 0; i < count; ++i) condition.rows.push_back({lines[2 * i + 1], lines[2 * i + 2]});
    return condition;
}

void build_advanced_rows(Combine& combine) {
    ProgramFolder& folder = combine.core.program_folder;
    QStringList captions;
    // A row keeps its place, which condition files refer to, with what of its caption is text.
    const auto read = [&](const QString& path, DamagedItems& damaged) {
        const TextLines text = read_text_lines(path);
        captions = text.lines;
        for (const int line : text.not_text) {
            damaged.add(QString("第%1行").arg(line), text.not_text_reason());
            captions[line - 1] = storable_part(captions[line - 1]);
        }
    };
    if (!folder.load_keeping_good("database/funcpart.fp", read,
                                  [&](const QString& path) { write_lines(path, captions); })) {
        emit folder.problem("缺少高级条件的相关文件。");
    }
    combine.tfuncpart.clear();
    for (const QString& caption : captions.mid(0, max_advanced_rows))
        combine.tfuncpart.push_back({.caption = trim_line(caption)});
    emit combine.news.advanced_rows_changed();
}

}  // namespace lumora
