#pragma once

#include <QStringList>

#include "core/game.h"
#include "core/settings.h"

// The explanatory texts of the settings window.
namespace lumora::maintenance {

/// How the main numbers split into 2 to 10 zones.
QStringList zone_description(const Game& game);

/// The names of all pattern codes.
QStringList pattern_description();

QString cold_hot_description(const ColdHotRule& rule);

}  // namespace lumora::maintenance
