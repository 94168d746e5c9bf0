#pragma once

#include <QTemporaryDir>

#include "core/core.h"
#include "core/sample_games.h"

namespace lumora {

/// A shipped game with invented draws, in a program folder of its own.
struct BenchGame {
    BenchGame(SampleGame game, int draws) {
        write_sample_games(folder, game);
        core.load();
        core.draw_store.assign(invent_draws(core.type(), draws));
        core.rebuild_working_set();
    }

    QTemporaryDir directory;
    ProgramFolder folder{directory.path()};
    Core core{folder};
};

}  // namespace lumora
