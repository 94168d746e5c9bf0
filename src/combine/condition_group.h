#pragma once

#include <QStringList>
#include <optional>
#include <span>
#include <vector>

#include "core/game.h"
#include "indicators/conditions.h"

// A condition group packs several conditions into one formula condition with a tolerance of its own.
namespace lumora {

inline constexpr int max_group_tolerance = 9999;

struct GroupSettings {
    QString name;
    int from = 0;  ///< 本级容错: the group holds when from..to of its members fail
    int to = 0;
    bool retain = true;     ///< 保留: the bets for which it holds are kept; otherwise thrown out
    bool tolerant = false;  ///< it takes part in the total tolerance

    bool operator==(const GroupSettings&) const = default;
};

struct ConditionGroup {
    GroupSettings settings;
    std::vector<tselfzbnode> members;

    /// 1 where the number of failing members lies in the range, else 0.
    QString formula() const;
    /// The one condition that stands for the group.
    tselfzbnode packed() const;
    /// The way back. Nothing for a condition that `packed` cannot have made.
    static std::optional<ConditionGroup> unpack(const tselfzbnode& condition);
};

/// The arguments, if the text is one call of `keyword`.
QStringList arguments_of(const QString& text, const QString& keyword);

/// Whether a condition's formula is of the kind that groups have.
bool has_group_formula(const tselfzbnode& condition);

/// The number of these members that fail.
QString failure_count_formula(std::span<const tselfzbnode> members);
/// "[和值],[跨度]"
QString member_captions(std::span<const tselfzbnode> members);
/// "和值 取值: 30 31 "
QString member_line(const tselfzbnode& member);

tselfzbnode member_of_condition(const tselfzbnode& condition);
tselfzbnode member_of_number_group(const tselfcondnode& group, const Game& game);
tselfzbnode member_of_tail_group(const tselfcondnode& group);

/// A group file (.fz): the group, and the line that shows each member.
struct GroupFile {
    ConditionGroup group;
    QStringList member_lines;

    QStringList lines() const;
    /// Throws, naming the first line that cannot be read.
    static GroupFile parse(const QStringList& lines);
};

}  // namespace lumora
