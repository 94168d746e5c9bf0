#pragma once

#include <QStringList>
#include <vector>

#include "combine/combine.h"

class QWidget;

// How other windows hand conditions and bets to the combining window. None of these brings it to the front.
//
// A finished condition is simply appended to its list in `Indicators`; `Combine::news` turns the window's pages.
// A full list, or a formula that does not compile, throws an `Error` with the message for the user.
namespace lumora {

/// Asks for a number group (出号设置), appends it and says so. False after 取消, as for all that follow.
bool addforselfcond(Combine& combine, QWidget* parent);
/// The same for a tail (ws) group.
bool addforselfcond_ws(Combine& combine, QWidget* parent);

/// Asks for the allowed values of a formula, appends the condition (自定义指标) and says so. A blank formula does
/// nothing.
bool addforselfzb(Combine& combine, QWidget* parent, const QString& formula, const QString& caption);
/// The same for a formula over the special numbers (fq).
bool addforfqselfzb(Combine& combine, QWidget* parent, const QString& formula, const QString& caption);

/// Settings for a new group: no name, not tolerant, and the range and 保留/滤除 that the editor was last left with.
GroupSettings new_group_settings(const Combine& combine);
/// Opens the group editor on `group`; members beyond `lines` are shown by their standard lines. After 确定 the group
/// as edited is in `Indicators::group_members` and `Combine::group_settings`. A `caption` replaces the editor's own.
bool edit_condition_group(Combine& combine, QWidget* parent, const ConditionGroup& group, const QStringList& lines = {},
                          const QString& caption = {});
/// Packs the edited group into custom condition `index` (from 0), or into a new one, and turns to that page.
void store_condition_group(Combine& combine, std::optional<int> index = {});
/// Both steps for a new group of these members.
bool add_condition_group(Combine& combine, QWidget* parent, std::vector<tselfzbnode> members,
                         const QStringList& lines = {}, const QString& caption = {});

/// `Combine::replace_bets`, with the chime that tells the user of a new bet list.
void deliver_bets(Combine& combine, BetList bets);

}  // namespace lumora
