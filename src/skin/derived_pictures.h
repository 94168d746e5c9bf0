#pragma once

#include "skin/skin.h"

namespace lumora::skin {

/// Adds what is made from a skin's own pictures: the whole combo box and its arrow, the base colour, the tool-bar
/// gradient, and the channels of track bars where the skin has none.
void derive_pictures(Skin& skin);

}  // namespace lumora::skin
