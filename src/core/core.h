#pragma once

#include "core/bet_list.h"
#include "core/broadcasts.h"
#include "core/draw_table.h"
#include "core/game.h"
#include "core/lottery_type.h"
#include "core/settings.h"
#include "platform/program_folder.h"

namespace lumora {

/// The state that every part of the program shares: the lottery type, the settings, the draws and the bets.
struct Core {
    explicit Core(ProgramFolder& folder) : program_folder(folder) {}

    /// Reads the settings, the types and the current type's draws, and builds the working set.
    void load();
    /// Reads the settings that are kept in save/.
    void load_user_settings();

    /// Derives `working_set` and `game` from the store and the settings, which drops any transformation.
    /// The cursor ends on the last draw. The caller broadcasts the change.
    void rebuild_working_set();

    void save_draw_store();

    const tcpstyle& type() const { return lottery_types[current_type_index]; }
    tcpdatainfotype& type_settings() { return datainfo.types[current_type_index]; }
    const tcpdatainfotype& type_settings() const { return datainfo.types[current_type_index]; }
    /// The full path of a file of the program folder.
    QString path(const QString& name = {}) const { return program_folder.path(name); }

    ProgramFolder& program_folder;
    Broadcasts broadcasts;

    LotteryTypes lottery_types;
    int current_type_index = 0;  ///< fixed for the whole run
    Game game;

    tcpdatainfo datainfo;
    ProgramInfo procinfo;
    ColdHotSettings lwrset;
    YearTable year_table_wh;  ///< five elements
    YearTable year_table_sx;  ///< zodiac

    /// The whole history of the current type, sorted and without duplicates.
    t_s_dm draw_store;
    /// The draws under analysis. Interval processing can leave it empty, and it may end with the prediction row.
    t_s_dm working_set;

    /// The transformation that the working set has undergone; 0 for none.
    int transform_mode = 0;
    /// For each transformed draw, the ranking that maps its ranks back to numbers.
    t_s_dm transform_table;

    /// Set by a play-way change and cleared by saving the configuration.
    bool playway_changed_flag = false;

    BetList bet_list;
    /// The special numbers that are paired with the bets; at most `max_extra_bets`.
    std::vector<extra_bet_row> extra_bet_list;
};

}  // namespace lumora
