#pragma once

#include <QObject>
#include <optional>
#include <vector>

#include "combine/common_indicators.h"
#include "combine/condition_group.h"
#include "combine/files/snapshots.h"
#include "combine/number_flags.h"
#include "combine/tolerance.h"
#include "indicators/indicators.h"

namespace lumora {

/// The pages of the combining window.
enum class CombinePage { main_numbers, blue_number, second_zone, two_zones };
/// The condition pages of its main-number page, in their order.
enum class ConditionPage { common, custom, number_groups, tail_groups, advanced, extended };

/// What the combining window's views must hear of. Whoever changes the state emits the signal.
class CombineNews : public QObject {
    Q_OBJECT

signals:
    /// `bet_list` is a new list: show its first page and its count. `Combine::replace_bets` emits it.
    void bets_replaced();
    /// `extra_bet_list` is a new list.
    void extra_bets_replaced();
    /// A pool, the bankers or the options changed.
    void choices_changed();
    void common_indicators_changed();
    /// `tfuncpart` was reset or filled from a condition file.
    void advanced_rows_changed();
    /// The window should turn to a page, without coming to the front.
    void page_wanted(lumora::CombinePage page);
    void condition_page_wanted(lumora::ConditionPage page);
};

/// The options that condition files store.
struct FilterOptions {
    bool not_history = false;         ///< no bet may equal an earlier draw
    bool not_equal_distance = false;  ///< no bet may be equally spaced
    bool no_special_runs = false;     ///< only stored and reported
    TotalTolerance tolerance;

    bool operator==(const FilterOptions&) const = default;
};

/// Which bets of a digit game are candidates: 单选, 组选, 组六, 组三.
enum class BetType { straight, grouped, all_different, one_pair };

inline constexpr int max_advanced_rows = 100;

/// A row of the advanced conditions. A ticked one passes the candidates at which its formula is not 0.
struct tfuncpart_data {
    QString caption;
    QString value_text;  ///< how the row shows its condition
    QString formula;
    bool selected = false;
    bool tolerant = false;

    bool operator==(const tfuncpart_data&) const = default;
};

/// The state behind the combining window: what the bets are made from, and what they must meet.
struct Combine {
    /// The game must be loaded.
    explicit Combine(Indicators& shared);

    /// Puts every main number into the pool, and drops the bankers and every condition on the main numbers.
    void reset_conditions();
    /// Reads the 常用指标 catalogue of the current play-way. A missing file is reported through the program folder.
    void load_common_grid();

    /// At exit: writes the conditions to exitset.zh, and deletes the snapshots.
    void save();

    /// Makes `bets` the bet list, without prize column and ready for 继续过滤, and announces it.
    void replace_bets(BetList bets);
    /// Makes the bet list empty and as wide as a draw, and announces it.
    void clear_bets();
    /// 清除预测区: removes the working set's prediction row, if it has one, and tells the charts.
    void clear_prediction_row();

    /// Whether the play-way is 任选玩法, whose bets have `rx_size` numbers.
    bool is_rx_playway() const;
    int bet_size() const { return is_rx_playway() ? rx_size : core.game.playway_main_count; }
    /// The real draws that a run may see: those before the filter draw.
    std::span<const draw_record> cut_working_set() const;

    Indicators& indicators;
    Core& core;
    CombineNews news;

    NumberFlags main_pool_flags;    ///< 可选号码
    NumberFlags main_banker_flags;  ///< 胆码
    NumberFlags extra_pool_flags;
    NumberFlags extra_banker_flags;
    FilterOptions options;
    BetType bet_type = BetType::straight;
    int rx_size = 5;  ///< 任选 (rx): how many numbers a bet has
    /// A run is made as if this draw had not happened yet; nothing for 未开奖期.
    std::optional<std::int32_t> filter_draw;

    CommonIndicators common_indicators;
    /// The advanced conditions, one for each line of database/funcpart.fp.
    std::vector<tfuncpart_data> tfuncpart;

    bool prize_column_shown = false;  ///< the bets have been through the prize check
    bool can_continue = false;        ///< there has been a bet list for 继续过滤 to work on

    tjlq snapshots{*this};

    /// What the group editor and the tail dialog were last left with.
    GroupSettings group_settings;
    tselfcondnode last_tail_choice;
};

}  // namespace lumora
