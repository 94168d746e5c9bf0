#pragma once

#include <span>

namespace lumora::maintenance {

/// What this version of the program puts into its folder: the program and all that its installation copies, by
/// names relative to the folder with "/" between folders. The build makes the list from what it lays out.
std::span<const char* const> shipped_files();

}  // namespace lumora::maintenance
