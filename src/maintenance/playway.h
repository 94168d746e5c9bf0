#pragma once

#include <QStringList>
#include <optional>

#include "core/game.h"
#include "core/lottery_type.h"
#include "platform/program_folder.h"

// Play-ways: which positions of the stored draws are analysed, and in which order.
namespace lumora::maintenance {

/// A line of the play-way list.
struct Playway {
    QString name;
    QString site;  ///< the positions, "12345+67"

    /// Splits a line at its first blank; a line without one is all positions.
    static Playway of_line(const QString& line);
    QString line() const;
};

/// The lines of save/cpplaywayset.cps, which is created when missing.
QStringList load_playway_lines(ProgramFolder& folder);
void save_playway_lines(const ProgramFolder& folder, const QStringList& lines);

/// Whether `site` is a positions text that names only positions the type has.
bool fits_type(const QString& site, const tcpstyle& type);

/// One of the ready choices of the play-way selection; `b_playsel` is its index.
struct PlayMode {
    const char* radio_name;
    Playway playway;
    bool sorted = false;
};

std::vector<PlayMode> play_modes(const tcpstyle& type);

}  // namespace lumora::maintenance
