#pragma once

#include <bitset>
#include <functional>
#include <memory>

#include "skin/skin.h"

class QWidget;

namespace lumora::skin {

/// The kinds of control that can be skinned.
enum TSkinControlType {
    xcMainMenu,  ///< the menu bar, and with it the window frame
    xcPopupMenu,
    xcCombo,
    xcCheckBox,
    xcRadioButton,
    xcProgress,
    xcScrollbar,
    xcEdit,
    xcButton,
    xcBitBtn,       ///< push buttons with an icon
    xcSpeedButton,  ///< tool buttons
    xcSpin,
    xcGroupBox,
    xcStatusBar,
    xcTab,
    xcTrackBar,
    xcSystemMenu,
    control_type_count
};

/// What is skinned, and how.
struct SkinSwitches {
    /// A control whose property "Tag" has this value keeps the plain look.
    int DisableTag = 99;
    std::bitset<control_type_count> SkinControls = std::bitset<control_type_count>().set();

    bool xoPreview = true;  ///< windows with "preview" in their class name get a frame too
    bool xoNoFocusRect = false;
    bool xoCaptionButtonHint = true;

    /// When set, has the last word on whether a window gets a frame.
    std::function<bool(const QWidget& window, bool allowed)> OnFormSkin;
};

/// A skin as it is worn. Whatever paints with it holds a copy, so a new skin can load while the old one still shows.
struct Look {
    std::shared_ptr<const Skin> skin;
    SkinSwitches switches;
};

bool has_tag(const QWidget* widget, int tag);

}  // namespace lumora::skin
