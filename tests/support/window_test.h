#pragma once

#include "support/game_test.h"
#include "support/user.h"
#include "widgets/page.h"

namespace lumora {

/// The fixture of tests that drive real windows.
class WindowTest : public GameTest {
protected:
    /// Does for a big window what the main window does: connects it to the broadcasts, sends those of the start, and
    /// shows it at the size it has on a screen of 1024 x 768.
    void dock(BigWindow& window);

    /// Shows a frameless window, as a skin leaves it, at 200,150 and 600 x 400; true once it is active.
    static bool show_skinned_owner(QWidget& owner);

    User user;
};

}  // namespace lumora
