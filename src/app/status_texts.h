#pragma once

#include "core/core.h"

// The two texts of the main window's status bar.
namespace lumora::app {

/// The last stored draw; empty when there is none.
QString latest_draw_text(const Core& core);

/// The lottery type, the play-way, the interval processing and the transformation.
QString data_settings_text(const Core& core);

}  // namespace lumora::app
