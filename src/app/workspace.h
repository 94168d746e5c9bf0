#pragma once

#include "combine/combine.h"
#include "core/core.h"
#include "indicators/indicators.h"
#include "killfix/scheme_store.h"
#include "plans/follow/follow_plans.h"
#include "plans/magic/magic.h"
#include "stats/alarms/alarms.h"

namespace lumora::app {

/// All of the program's data, and when each piece of it is read and written.
/// A save that fails does not keep the others from being tried. Each `save_` function shows all that failed in one
/// box and returns whether all worked.
class Workspace {
public:
    /// Loads everything.
    explicit Workspace(ProgramFolder& folder);

    /// The files that are named after the play-way's position counts.
    bool save_playway_files();
    void load_playway_files();

    /// All that is kept in save/.
    bool save_user_files();
    /// Reads save/ anew after an archive was unpacked into it. The lottery type stays.
    void reload_user_files();

    /// Everything, for the close.
    bool save_all();
    /// As `save_all`, but returns what failed, one message a file, instead of showing it.
    QStringList save_all_failures();
    /// What a box says of these failures.
    QString failures_text(const QStringList& failures) const;

    Core core;
    Indicators indicators{loaded_core()};
    Combine combine{indicators};
    killfix::SchemeStore schemes{core};
    plans::FollowPlans follow_plans{combine};
    plans::Magic magic{core};  ///< loaded by its window, at every change of the play-way
    stats::Alarms alarms{core};

private:
    Core& loaded_core();
    bool reported(const QStringList& failures) const;
    QStringList playway_file_failures();
    QStringList user_file_failures();
};

}  // namespace lumora::app
