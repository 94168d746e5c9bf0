#pragma once

#include <QStringList>
#include <array>
#include <cstdint>

#include "platform/program_folder.h"

namespace lumora {

/// The ten field charts (tyzsd) of one row count, database/tyzsd<rows>.txt. A row names its values by two digits.
struct FieldCharts {
    static constexpr int chart_count = 10;
    static constexpr int most_rows = 10;

    int row_count = 0;
    /// By chart, from the bottom row up. Rows beyond `row_count` are neither drawn nor saved.
    std::array<std::array<QString, most_rows>, chart_count> field_chart_rows;

    /// The first row, from 1, whose text contains the value; the band above the last row when none does.
    int row_of(int chart, std::int32_t value) const;
};

/// Creates a missing file with the rows "01", "02", ...
FieldCharts load_field_charts(const ProgramFolder& folder, int row_count);
void save_field_charts(const ProgramFolder& folder, const FieldCharts& charts);

}  // namespace lumora
