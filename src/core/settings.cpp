#include "core/settings.h"

#include <QFile>
#include <QLocale>
#include <QSet>
#include <cmath>

#include "core/game.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/program_folder.h"
#include "platform/text.h"

namespace lumora {
namespace {

constexpr const char* datainfo_file = "save/datainfo.ini";
constexpr const char* procinfo_file = "database/procinfo.ini";
constexpr const char* lwrset_file = "save/lwrset.lwr";
constexpr qsizetype lwrset_lines = 12;

struct Limits {
    int low = std::numeric_limits<int>::min();
    int high = std::numeric_limits<int>::max();
};
constexpr Limits any_integer;
constexpr Limits byte{0, 255};

/// Hands every key of the general settings, in the file's order, to `number` or `text`.
template <typename Settings, typename Number, typename Text>
void for_each_key(Settings& info, Number number, Text text) {
    number("cp_show", "i_skin_index", info.i_skin_index, any_integer);
    number("cur_cp_info", "b_cur_cpindex", info.b_cur_cpindex, Limits{0, lottery_type_count - 1});

    QString section = "normal";
    number(section, "b_alarm_active", info.b_alarm_active, byte);
    number(section, "i_alarm_delay", info.i_alarm_delay, any_integer);
    number(section, "b_auto_gxsjq", info.b_auto_gxsjq, byte);
    number(section, "i_zh_count_per_row", info.i_zh_count_per_row, any_integer);
    number(section, "i_zhgl_zh_count_per_row", info.i_zhgl_zh_count_per_row, any_integer);
    number(section, "b_deliver_auto", info.b_deliver_auto, byte);
    number(section, "b_deliver_button_set", info.b_deliver_button_set, byte);
    text(section, "str_deliver_qqlist", info.str_deliver_qqlist);

    section = "direct_update";
    number(section, "b_allow", info.b_allow, byte);
    number(section, "i_interval", info.i_interval, any_integer);

    section = "chart_set_info";
    auto& chart = info.chart_set_info;
    number(section, "bln_show3d", chart.bln_show3d, byte);
    number(section, "bln_shownet", chart.bln_shownet, byte);
    number(section, "bln_showmark", chart.bln_showmark, byte);
    number(section, "bln_showpoint", chart.bln_showpoint, byte);
    number(section, "bln_showpointborder", chart.bln_showpointborder, byte);
    number(section, "b_point_width", chart.b_point_width, byte);
    number(section, "b_point_height", chart.b_point_height, byte);
    number(section, "b_pointborder_width", chart.b_pointborder_width, byte);
    number(section, "b_line_width", chart.b_line_width, byte);
    number(section, "b_point_style", chart.b_point_style, byte);
    number(section, "c_point", chart.c_point, any_integer);
    number(section, "c_pointborder", chart.c_pointborder, any_integer);
    number(section, "c_line", chart.c_line, any_integer);
    number(section, "b_mark_font_size", chart.b_mark_font_size, byte);
    number(section, "c_mark_font", chart.c_mark_font, any_integer);

    for (int i = 0; i < lottery_type_count; ++i) {
        section = "cp" + QString::number(i);
        auto& type = info.types[i];
        text(section, "str_playway_name", type.str_playway_name);
        text(section, "str_playway_site", type.str_playway_site);
        number(section, "b_playsel", type.b_playsel, byte);
        number(section, "b_jgcl_style", type.b_jgcl_style, any_integer);
        number(section, "i_jgcl_qs", type.i_jgcl_qs, any_integer);
        number(section, "i_jgcl_offset", type.i_jgcl_offset, any_integer);
        number(section, "b_jgcl_qwh", type.b_jgcl_qwh, any_integer);
        number(section, "b_permstyle", type.b_permstyle, byte);
        number(section, "gxsjq.b_gxsjq_limit", type.gxsjq.b_gxsjq_limit, byte);
        number(section, "gxsjq.i_gxsjq_over_qs", type.gxsjq.i_gxsjq_over_qs, any_integer);
        number(section, "gxsjq.i_gxsjq_retain_qs", type.gxsjq.i_gxsjq_retain_qs, any_integer);
        number(section, "gxsjq.b_gxsjq_overjq", type.gxsjq.b_gxsjq_overjq, byte);
    }
}

tcpdatainfo parse_datainfo(const IniFile& ini, DamagedItems& damaged) {
    tcpdatainfo info;
    for_each_key(
        info,
        [&](const QString& section, const QString& key, int& value, Limits limits) {
            value = ini.read_int(section, key, value, damaged);
            if (value < limits.low || value > limits.high) throw Error(key + " 超出范围");
        },
        [&](const QString& section, const QString& key, QString& value) {
            value = ini.read_string(section, key, value);
        });
    for (const tcpdatainfotype& type : info.types) {
        if (!Positions::parse(type.str_playway_site)) throw Error("数据位置有误：" + type.str_playway_site);
    }
    return info;
}

/// Whether `for_each_key` names that key, or with an empty key, that section.
bool is_datainfo_name(const QString& section, const QString& key) {
    static const QSet<QString> names = [] {
        QSet<QString> known;
        tcpdatainfo info;
        const auto note = [&](const QString& section, const QString& key, auto&&...) {
            known << section.toLower() + '/' << section.toLower() + '/' + key.toLower();
        };
        for_each_key(info, note, note);
        return known;
    }();
    return names.contains(section.toLower() + '/' + key.toLower());
}

ColdHotSettings parse_lwrset(const QStringList& lines) {
    if (lines.size() < lwrset_lines) throw Error("文件不完整");
    const auto rule = [&](int at) {
        return ColdHotRule{to_int(lines[at]), to_int(lines[at + 1]), to_int(lines[at + 2])};
    };
    return {rule(0), rule(3), rule(6), rule(9)};
}

QString version_text(const ProgramInfo& info) {
    return QString::number(info.program_version, 'f', QLocale::FloatingPointShortest);
}

/// As the program ships it.
void write_procinfo(const QString& path, const ProgramInfo& info) {
    IniFile ini;
    ini.write("basic", "f_proc_bbh", version_text(info));
    ini.write("basic", "notice_host", info.notice_host);
    ini.write("basic", "video_host", info.video_host);
    ini.save(path);
}

QStringList lwrset_text(const ColdHotSettings& settings) {
    QStringList lines;
    for (const ColdHotRule& rule : {settings.lwr_main, settings.lwr_extra, settings.lwr_tail, settings.lwr}) {
        for (const int value : {rule.window, rule.cold_max, rule.hot_min}) lines << QString::number(value);
    }
    return lines;
}

YearTable year_table_of(const IniFile& ini) {
    YearTable table;
    for (const QString& section : ini.sections()) {
        property_year& year = table.emplace_back(property_year{.year = to_int(section.left(4))});
        for (const QString& key : ini.keys(section)) {
            for (const QString& group : ini.read_string(section, key).split('\\')) {
                std::vector<int>& numbers = year.groups.emplace_back();
                for (const QString& number : group.split(',', Qt::SkipEmptyParts)) numbers.push_back(to_int(number));
                if (year.groups.size() > 20 || numbers.size() > 100) throw_range_error();
            }
        }
    }
    return table;
}

YearTable load_year_table(ProgramFolder& folder, const QString& name) {
    YearTable table;
    std::optional<IniFile> kept;
    folder.load_keeping_good(
        name,
        [&](const QString& path, DamagedItems& damaged) {
            kept = IniFile::load(path, damaged);
            table = year_table_of(*kept);
        },
        [&](const QString& path) { kept->save(path); });
    return table;
}

}  // namespace

tcpdatainfo load_datainfo(ProgramFolder& folder) {
    tcpdatainfo info;
    const auto read = [&](const QString& path, DamagedItems& damaged) {
        const IniFile ini = IniFile::load(path, damaged);
        info = parse_datainfo(ini, damaged);
        ini.note_unknown_names(is_datainfo_name, damaged);
    };
    folder.load_keeping_good(datainfo_file, read, [&](const QString&) { save_datainfo(folder, info); });
    return info;
}

void save_datainfo(const ProgramFolder& folder, const tcpdatainfo& datainfo) {
    IniFile ini;
    const auto write = [&](const QString& section, const QString& key, const auto& value, auto...) {
        ini.write(section, key, value);
    };
    for_each_key(datainfo, write, write);
    ini.save(folder.path(datainfo_file));
}

ProgramInfo load_procinfo(ProgramFolder& folder) {
    ProgramInfo info;
    const auto read = [&](const QString& path, DamagedItems& damaged) {
        const IniFile ini = IniFile::load(path, damaged);
        const QString version_key = "f_proc_bbh", written = ini.read_string("basic", version_key);
        bool is_number = false;
        double version = written.toDouble(&is_number);
        if (!is_number || !std::isfinite(version)) {
            version = 1.0;
            if (ini.keys("basic").contains(version_key, Qt::CaseInsensitive)) {
                damaged.add(QString("[basic] %1=%2").arg(version_key, written.left(40)), "不是数字，按1读入");
            }
        }
        info = {.program_version = version,
                .notice_host = ini.read_string("basic", "notice_host"),
                .video_host = ini.read_string("basic", "video_host")};
        ini.note_unknown_names(
            [](const QString& section, const QString& key) {
                // Earlier starts wrote i_proc_bbh into a file they made.
                static const QStringList keys{"", "f_proc_bbh", "notice_host", "video_host", "i_proc_bbh"};
                return section.compare("basic", Qt::CaseInsensitive) == 0 && keys.contains(key, Qt::CaseInsensitive);
            },
            damaged);
    };
    if (!folder.load_keeping_good(procinfo_file, read, [&](const QString& path) { write_procinfo(path, info); })) {
        folder.make(procinfo_file, [&](const QString& path) { write_procinfo(path, info); });
    }
    return info;
}

std::pair<QString, QByteArray> procinfo_with_version(const ProgramFolder& folder, const ProgramInfo& info) {
    const QString path = folder.path(procinfo_file);
    IniFile ini = QFile::exists(path) ? IniFile::load(path) : IniFile();
    ini.write("basic", "f_proc_bbh", version_text(info));
    return {path, ini.bytes(path)};
}

ColdHotSettings load_lwrset(ProgramFolder& folder) {
    ColdHotSettings settings;
    if (!folder.load_lines(lwrset_file, lwrset_lines,
                           [&](const QStringList& lines) { settings = parse_lwrset(lines); })) {
        folder.make(lwrset_file, [&](const QString& path) { write_lines(path, lwrset_text(settings)); });
    }
    return settings;
}

void save_lwrset(const ProgramFolder& folder, const ColdHotSettings& settings) {
    write_lines(folder.path(lwrset_file), lwrset_text(settings));
}

YearTable parse_year_table(const QString& text) {
    return year_table_of(IniFile::parse(text));
}

YearTable load_property_wh(ProgramFolder& folder) {
    return load_year_table(folder, property_wh_file);
}

YearTable load_property_sx(ProgramFolder& folder) {
    return load_year_table(folder, property_sx_file);
}

}  // namespace lumora
