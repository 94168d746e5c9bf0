#include "plans/follow/formula_library.h"

#include <algorithm>
#include <optional>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/program_folder.h"
#include "platform/text.h"

namespace lumora::plans {
namespace {

using Entry = tzhgl_ssjh_gs_library;

QString line_of(const Entry& entry) {
    return QStringList{entry.formula,
                       QString::number(entry.reserved),
                       entry.plan_name,
                       entry.plan_mode,
                       entry.lottery_name,
                       QString::number(entry.number_count),
                       QString::number(entry.period),
                       entry.history}
        .join('\\');
}

std::optional<Entry> entry_of(const QString& line) {
    const QStringList fields = line.split('\\');
    if (fields.size() < 8) return std::nullopt;
    const auto reserved = try_int(fields[1]), number_count = try_int(fields[5]), period = try_int(fields[6]);
    if (!reserved || !number_count || !period) return std::nullopt;
    return Entry{fields[0],     *reserved, fields[2], fields[3], fields[4], fields.mid(7).join('\\'),
                 *number_count, *period};
}

}  // namespace

void PlanFormulaLibrary::add(const Entry& entry) {
    if (entry_of(line_of(entry)) != entry) throw Error("公式和计划命名中不能含有“\\”。");
    entries.push_back(entry);
}

std::vector<Entry> PlanFormulaLibrary::entries_of(const QString& plan_name) const {
    std::vector<Entry> found;
    std::ranges::copy_if(entries, std::back_inserter(found),
                         [&](const Entry& entry) { return entry.plan_name == plan_name; });
    return found;
}

void PlanFormulaLibrary::remove(const QString& plan_name, int index) {
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        if (entry->plan_name != plan_name || index-- != 0) continue;
        entries.erase(entry);
        return;
    }
}

void PlanFormulaLibrary::remove_all(const QString& plan_name) {
    std::erase_if(entries, [&](const Entry& entry) { return entry.plan_name == plan_name; });
}

PlanFormulaLibrary load_plan_formula_library(ProgramFolder& folder) {
    PlanFormulaLibrary library;
    const auto read = [&](const QString& path, DamagedItems& damaged) {
        library.entries.clear();
        for (int number = 0; const QString& line : read_lines(path)) {
            ++number;
            if (const auto entry = entry_of(line)) {
                library.entries.push_back(*entry);
            } else if (!line.trimmed().isEmpty()) {
                damaged.add(QString("第%1行").arg(number), "不是完整的公式记录");
            }
        }
    };
    folder.load_keeping_good(plan_formula_library_file, read,
                             [&](const QString&) { save_plan_formula_library(folder, library); });
    return library;
}

void save_plan_formula_library(const ProgramFolder& folder, const PlanFormulaLibrary& library) {
    QStringList lines;
    for (const Entry& entry : library.entries) lines << line_of(entry);
    write_lines(folder.path(plan_formula_library_file), lines);
}

}  // namespace lumora::plans
