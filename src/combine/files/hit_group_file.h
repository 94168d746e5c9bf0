#pragma once

#include <QStringList>
#include <vector>

#include "core/game.h"
#include "indicators/conditions.h"
#include "platform/code_page.h"

// Number groups and tail groups as lines of text, "01 05 12=0 1 2 容错": in their files and in the text editor.
namespace lumora {

enum class HitGroupKind { numbers, tails };

QStringList hit_group_lines(const std::vector<tselfcondnode>& groups, HitGroupKind kind);

struct ParsedHitGroups {
    std::vector<tselfcondnode> groups;
    QString problem;  ///< why the reading stopped before the end; the groups up to there are good
};

/// Reads up to `room` groups. Blank lines are skipped; a line that holds bytes which are no text cannot be read.
ParsedHitGroups parse_hit_groups(const TextLines& lines, HitGroupKind kind, int room);
inline ParsedHitGroups parse_hit_groups(const QStringList& lines, HitGroupKind kind, int room) {
    return parse_hit_groups(TextLines(lines), kind, room);
}
/// Throws for a number that no bet can hold.
void check_group_numbers(const tselfcondnode& group);

/// How the list shows a tail group after a tail file was loaded.
QString tail_file_list_line(const tselfcondnode& group, const Game& game);
/// What such a line says of a group that counts each tail once; empty for any other.
QString loaded_tail_remark(const tselfcondnode& group, const Game& game);

/// 前后倒置: swaps the numbers and the hit counts, up to the first line without a separator. Returns the message for
/// that line, if there is one.
QString swap_sides(QStringList& lines);
/// Adds the word 容错 to every line, or takes it away.
void mark_tolerant(QStringList& lines, bool tolerant);
/// Replaces whatever follows the separator of each line.
void set_hit_counts(QStringList& lines, const QString& hit_counts);

}  // namespace lumora
