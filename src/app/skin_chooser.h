#pragma once

#include "core/core.h"
#include "skin/ui/skin_data.h"

namespace lumora::app {

/// The skin that the user has chosen. Made before the windows, so that they are built in it from the start.
class SkinChooser {
public:
    explicit SkinChooser(Core& core);

    void next_skin();
    void plain_look();
    /// Asks for a skin file. It is worn for this run only.
    void load_skin_file(QWidget* parent);
    /// Puts on the skin that the settings name, or the plain look. One that cannot be read is reported by name, and
    /// the plain look takes its place in the settings too, so that the next start says nothing of it.
    void follow_settings();

private:
    void wear_chosen();

    Core& core_;
    skin::TSkinStore SkinStore1;
    skin::TSkinData SkinData1;
};

}  // namespace lumora::app
