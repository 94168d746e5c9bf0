#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace lumora {

class DamagedItems;

/// One indicator (zb) of a collection: a formula and the name that the user sees.
struct tzbcollect_node_data_type {
    QString code;
    QString caption;

    /// Splits a trimmed line at its first blank into caption and code; without a blank it is both.
    static tzbcollect_node_data_type parse(const QString& line);
    /// The caption, four blanks and the code.
    QString line() const { return caption + "    " + code; }
    /// Whether it speaks of the special numbers.
    bool is_special() const { return code.contains("f_"); }

    bool operator==(const tzbcollect_node_data_type&) const = default;
};
using IndicatorEntry = tzbcollect_node_data_type;

inline constexpr int max_group_indicators = 200;

/// A named group of indicators.
struct tzbcollect_node {
    QString caption;
    std::vector<IndicatorEntry> items;

    /// Throws when the group is full.
    void require_room() const;
    /// Appends an indicator as it is; a full group throws.
    void add(IndicatorEntry indicator);
    QStringList lines() const;

    bool operator==(const tzbcollect_node&) const = default;
};
using IndicatorGroup = tzbcollect_node;

/// The indicators of all lines that are not blank.
std::vector<IndicatorEntry> parse_indicator_lines(const QStringList& lines);

/// A formula as the dialogs hand it on: in lower case and without blanks.
QString typed_formula(const QString& text);

/// An indicator as the user entered it, made fit for a collection file: the caption loses its blanks, and an empty
/// one becomes the code.
IndicatorEntry entered_indicator(const QString& code, const QString& caption);

/// An indicator with the caption of its group.
struct FoundIndicator {
    IndicatorEntry indicator;
    QString group_caption;
};

/// Which numbers of a draw the indicators on offer speak of.
enum class IndicatorArea { all, main, special };

/// The indicator collection: the groups that ship with the program, and the user's own.
struct tzbcollect {
    /// The last one holds the indicators of the special numbers.
    std::vector<IndicatorGroup> system_groups;
    std::vector<IndicatorGroup> user_groups;

    /// The system groups of an area, then every user group with its indicators of that area.
    std::vector<IndicatorGroup> groups(IndicatorArea area = IndicatorArea::all) const;

    /// The first exact match; system groups come first.
    std::optional<FoundIndicator> indicator_caption_by_code(const QString& code) const;
    std::optional<FoundIndicator> indicator_code_by_caption(const QString& caption) const;

    /// Makes one user group of each line that is not blank. A line equal to an old caption keeps that group; any
    /// other renames the group at its position, or starts an empty one when that group is kept elsewhere.
    void regroup(const QStringList& captions);
};

QStringList group_captions(const std::vector<IndicatorGroup>& groups);

/// Reads a .zbc file. An indicator that no group can hold, above the first group or beyond the room of its own, is
/// left out and noted in `damaged`.
std::vector<IndicatorGroup> read_zbc_file(const QString& path, DamagedItems& damaged);
void write_zbc_file(const QString& path, const std::vector<IndicatorGroup>& groups);

/// Reads the lines of one exported group. A line without a blank is a code without a caption.
std::vector<IndicatorEntry> read_exported_indicators(const QString& path);

/// Without the spaces and control characters at both ends. Unlike `QString::trimmed`, it keeps a full-width space.
QString trim_line(const QString& text);

}  // namespace lumora
