#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "core/lottery_type.h"

// The program's own settings. Fields are named after their keys in the files.
namespace lumora {

class ProgramFolder;

/// Interval processing: which draws the working set keeps.
enum IntervalStyle { no_interval = 0, every_nth_draw = 1, by_last_digit = 2 };

/// The settings of one lottery type.
struct tcpdatainfotype {
    QString str_playway_name = "原始玩法";
    QString str_playway_site = "12345";  ///< the play-way's positions
    int b_playsel = 0;                   ///< the last choice in the play-way selection
    int b_jgcl_style = no_interval;      ///< an `IntervalStyle`
    int i_jgcl_qs = 0;                   ///< draws skipped between kept draws
    int i_jgcl_offset = 0;
    int b_jgcl_qwh = 1;   ///< last digit of the kept draw numbers
    int b_permstyle = 0;  ///< 1: the main numbers of a draw are sorted

    /// Limits for whatever delivers online draws; the program only keeps them.
    struct UpdateLimits {
        int b_gxsjq_limit = 1;
        int i_gxsjq_over_qs = 5000;   ///< above this many draws ...
        int i_gxsjq_retain_qs = 500;  ///< ... keep this many
        int b_gxsjq_overjq = 0;       ///< downloaded draws overwrite stored ones
    } gxsjq;
};

/// The look of the line charts. Colours have red in the low byte.
struct ChartSettings {
    int bln_show3d = 1;
    int bln_shownet = 1;  ///< grid lines
    int bln_showmark = 1;
    int bln_showpoint = 1;
    int bln_showpointborder = 1;
    int b_point_width = 4;
    int b_point_height = 4;
    int b_pointborder_width = 1;
    int b_line_width = 1;
    int b_point_style = 1;
    int c_point = 255;
    int c_pointborder = 0;
    int c_line = 255;
    int b_mark_font_size = 10;
    int c_mark_font = 0;
};

/// The general settings, save/datainfo.ini.
struct tcpdatainfo {
    std::array<tcpdatainfotype, lottery_type_count> types;
    int i_skin_index = 0;   ///< -1: no skin
    int b_cur_cpindex = 0;  ///< the lottery type of the next start
    int b_alarm_active = 1;
    int i_alarm_delay = 5000;         ///< ms
    int b_auto_gxsjq = 0;             ///< fetch a newer draw at once
    int i_zh_count_per_row = 10;      ///< bets per line in the combining window
    int i_zhgl_zh_count_per_row = 5;  ///< bets per line in the plans window
    int b_deliver_auto = 0;
    int b_deliver_button_set = 0;  ///< 0 Ctrl+Enter, 1 Enter, 2 Alt+S
    QString str_deliver_qqlist;    ///< window titles, each followed by a backslash
    int b_allow = 1;               ///< the data check runs
    int i_interval = 60000;        ///< ms between data checks
    ChartSettings chart_set_info;
};

tcpdatainfo load_datainfo(ProgramFolder& folder);
void save_datainfo(const ProgramFolder& folder, const tcpdatainfo& datainfo);

/// What belongs to this installation rather than to the user, database/procinfo.ini.
struct ProgramInfo {
    double program_version = 1.0;
    QString notice_host;  ///< the server of the online notice; empty: none
    QString video_host;   ///< the server of the draw-video page; empty: none
};

ProgramInfo load_procinfo(ProgramFolder& folder);
/// The path of database/procinfo.ini and what it holds with the version of `info`, its other keys as they are, for a
/// write together with other files.
std::pair<QString, QByteArray> procinfo_with_version(const ProgramFolder& folder, const ProgramInfo& info);

/// When a value is cold, warm or hot, by how often it came up in the last `window` draws.
struct ColdHotRule {
    int window = 0;
    int cold_max = 0;
    int hot_min = 0;

    bool operator==(const ColdHotRule&) const = default;
};

/// The cold/warm/hot (lwr) rules, save/lwrset.lwr.
struct ColdHotSettings {
    ColdHotRule lwr_main{30, 3, 8};
    ColdHotRule lwr_extra{16, 0, 2};
    ColdHotRule lwr_tail{5, 1, 3};
    ColdHotRule lwr{8, 0, 2};  ///< for the formula function of that name

    bool operator==(const ColdHotSettings&) const = default;
};

ColdHotSettings load_lwrset(ProgramFolder& folder);
void save_lwrset(const ProgramFolder& folder, const ColdHotSettings& settings);

/// How the numbers fall into the five elements (wh) or the zodiac signs (sx) in one year.
struct property_year {
    int year = 0;
    std::vector<std::vector<int>> groups;

    bool operator==(const property_year&) const = default;
};

using YearTable = std::vector<property_year>;

inline constexpr const char* property_wh_file = "save/property_wh.ini";
inline constexpr const char* property_sx_file = "save/property_sx.ini";

/// Throws when a year or a number is none, or a year has more than 20 groups or a group more than 100 numbers.
YearTable parse_year_table(const QString& text);
YearTable load_property_wh(ProgramFolder& folder);
YearTable load_property_sx(ProgramFolder& folder);

}  // namespace lumora
