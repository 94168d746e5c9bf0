#pragma once

#include <QStringList>
#include <vector>

namespace lumora {
class ProgramFolder;
}

namespace lumora::plans {

/// A plan formula (gs) that the user kept, with the plan it was found for.
struct tzhgl_ssjh_gs_library {
    QString formula;
    int reserved = 100;
    QString plan_name;
    QString plan_mode;
    QString lottery_name;
    QString history;  ///< its record when it was kept
    int number_count = 0;
    int period = 0;

    bool operator==(const tzhgl_ssjh_gs_library&) const = default;
};

/// The kept formulas of all lottery types.
struct PlanFormulaLibrary {
    /// Throws for an entry that the file cannot hold.
    void add(const tzhgl_ssjh_gs_library& entry);
    std::vector<tzhgl_ssjh_gs_library> entries_of(const QString& plan_name) const;
    /// `index` counts among the entries of that plan.
    void remove(const QString& plan_name, int index);
    void remove_all(const QString& plan_name);

    std::vector<tzhgl_ssjh_gs_library> entries;
};

inline constexpr const char* plan_formula_library_file = "save/zhgl_ssjh_gs_library.txt";

/// Faulty lines are left out: the file is set aside, reported with their numbers, and rewritten with the good ones.
PlanFormulaLibrary load_plan_formula_library(ProgramFolder& folder);
void save_plan_formula_library(const ProgramFolder& folder, const PlanFormulaLibrary& library);

}  // namespace lumora::plans
