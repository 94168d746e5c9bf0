#include "maintenance/playway.h"

#include <algorithm>

#include "core/working_set.h"
#include "platform/files.h"

namespace lumora::maintenance {
namespace {

constexpr const char* playway_file = "save/cpplaywayset.cps";

}  // namespace

Playway Playway::of_line(const QString& line) {
    const qsizetype blank = line.indexOf(' ');
    return {line.left(std::max<qsizetype>(blank, 0)).trimmed(), line.mid(blank + 1).trimmed()};
}

// A blank inside the name would end it when the line is read back.
QString Playway::line() const {
    return QString(name).remove(' ') + "      " + site;
}

QStringList load_playway_lines(ProgramFolder& folder) {
    QStringList lines{"原始玩法      123456"};
    if (!folder.load(playway_file, [&](const QString& path) { lines = read_lines(path); })) {
        save_playway_lines(folder, lines);
    }
    return lines;
}

void save_playway_lines(const ProgramFolder& folder, const QStringList& lines) {
    write_lines(folder.path(playway_file), lines);
}

bool fits_type(const QString& site, const tcpstyle& type) {
    const auto positions = Positions::parse(site);
    const auto exists = [&](int position) { return position <= type.main_count + type.extra_count; };
    return positions && std::ranges::all_of(positions->main, exists) && std::ranges::all_of(positions->extra, exists);
}

std::vector<PlayMode> play_modes(const tcpstyle& type) {
    const QString all = full_positions(type);
    std::vector<PlayMode> modes{{"rb_8_z", {"八位出号顺序", all}},
                                {"rb_8_x", {"八位大小顺序", all}, true},
                                {"rb_3_z", {"选三前直", "123"}},
                                {"rb_3_x", {"选三前组", "123"}, true}};
    int position = 0;
    for (const char* name : {"rb_1", "rb_2", "rb_3", "rb_4", "rb_5", "rb_6", "rb_7", "rb_8"}) {
        const QString site = QString::number(++position);
        modes.push_back({name, {"第" + site + "位", site}});
    }
    return modes;
}

}  // namespace lumora::maintenance
