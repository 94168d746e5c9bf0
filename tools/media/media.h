#pragma once

#include "platform/program_folder.h"

namespace lumora {

void ship_pictures(const ProgramFolder& shipped);
void ship_sounds(const ProgramFolder& shipped);

}  // namespace lumora
