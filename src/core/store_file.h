#pragma once

#include "core/draw_table.h"

namespace lumora {

class ProgramFolder;

inline constexpr const char* lottery_types_file = "database/cps.typ";

/// The name of a lottery type's draw file within the program folder.
QString draw_store_file(int type_index);

/// The stored draws of a type, sorted and without duplicates. A missing file is created. A file with records that are
/// no draws, or with a record cut short at its end, is set aside, and its good whole records make the new one.
t_s_dm load_draw_store(ProgramFolder& folder, int type_index);

}  // namespace lumora
