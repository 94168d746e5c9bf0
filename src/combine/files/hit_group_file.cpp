#include "combine/files/hit_group_file.h"

#include <utility>

#include "formula/number_lists.h"
#include "platform/error.h"
#include "platform/text.h"

namespace lumora {
namespace {

constexpr QChar tolerance_mark = u'容';
constexpr QChar once_mark = u'不';

QString trimmed_right(QString text) {
    while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
    return text;
}

/// Cuts the line before a mark; false when it has none.
bool cut_at(QString& line, QChar mark) {
    const qsizetype at = line.indexOf(mark);
    if (at >= 0) line = trimmed_right(line.left(at));
    return at >= 0;
}

qsizetype separator_of(const QString& line) {
    return line.indexOf(line.contains(':') ? ':' : '=');
}

QString no_separator_message(qsizetype index) {
    return QString("第%1行没有=或:作为分隔符").arg(index + 1);
}

}  // namespace

QStringList hit_group_lines(const std::vector<tselfcondnode>& groups, HitGroupKind kind) {
    const bool tails = kind == HitGroupKind::tails;
    QStringList lines;
    for (const tselfcondnode& group : groups) {
        lines << (tails ? join(group.numbers, " ") : join(group.numbers, " ", inttostr2)) + '=' +
                     join(group.allowed_hits, " ") + (tails && group.no_accumulate ? " 不计相同" : "") +
                     (group.tolerant ? " 容错" : "");
    }
    return lines;
}

void check_group_numbers(const tselfcondnode& group) {
    for (const int number : group.numbers) {
        if (!std::in_range<std::uint8_t>(number)) throw Error("号码必须在0至255之间。");
    }
}

ParsedHitGroups parse_hit_groups(const TextLines& text, HitGroupKind kind, int room) {
    std::vector<tselfcondnode> groups;
    const QStringList& lines = text.lines;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        QString line = lines[index].trimmed();
        if (line.isEmpty()) continue;
        const auto unreadable = [&](const QString& reason) {
            return ParsedHitGroups{groups, QString("第%1行无法读取：").arg(index + 1) + reason};
        };
        if (!text.is_text(index)) return unreadable(text.not_text_reason());
        tselfcondnode group{.tolerant = cut_at(line, tolerance_mark)};
        group.no_accumulate = kind == HitGroupKind::tails && cut_at(line, once_mark);
        const qsizetype separator = separator_of(line);
        if (separator < 0) return {groups, no_separator_message(index)};
        try {
            if (std::ssize(groups) >= room) throw Error("条件列表已满。");
            group.numbers = parse_number_list(line.left(separator).trimmed());
            group.allowed_hits = parse_number_list(line.mid(separator + 1).trimmed());
            group.check_limits();
            check_group_numbers(group);
        } catch (const Error& error) {
            return unreadable(error.message());
        }
        groups.push_back(std::move(group));
    }
    return {groups};
}

QString loaded_tail_remark(const tselfcondnode& group, const Game& game) {
    if (!group.no_accumulate) return {};
    return game.is_lotto ? "(重复尾数不累加)" : "(重复号码不累加)";
}

QString tail_file_list_line(const tselfcondnode& group, const Game& game) {
    return (game.is_lotto ? "尾号组: " : "号码组: ") + values_text(group.numbers) +
           ";命中个数: " + values_text(group.allowed_hits) + (group.tolerant ? "容错" : "") +
           loaded_tail_remark(group, game);
}

QString swap_sides(QStringList& lines) {
    for (qsizetype index = 0; index < lines.size(); ++index) {
        QString line = lines[index];
        const bool tolerant = cut_at(line, tolerance_mark);
        const qsizetype separator = separator_of(line);
        if (separator < 0) return no_separator_message(index);
        lines[index] = line.mid(separator + 1).trimmed() + line[separator] + line.left(separator).trimmed() +
                       (tolerant ? " 容错" : "");
    }
    return {};
}

void mark_tolerant(QStringList& lines, bool tolerant) {
    for (QString& line : lines) {
        if (!tolerant) {
            cut_at(line, tolerance_mark);
        } else if (!line.contains(tolerance_mark) && !line.trimmed().isEmpty()) {
            line += " 容错";
        }
    }
}

void set_hit_counts(QStringList& lines, const QString& hit_counts) {
    for (QString& line : lines) {
        const qsizetype separator = separator_of(line);
        line = (separator < 0 ? line + '=' : line.left(separator + 1)) + hit_counts;
    }
}

}  // namespace lumora
