#include "combine/common_indicators.h"

#include <algorithm>

namespace lumora {
namespace {

struct SelectionCount {
    QString heading;
    int selected = 0;
    int unvalued = 0;

    void add(const tloadzbinfo_data& indicator) {
        selected += indicator.selected;
        unvalued += indicator.selected && indicator.condition.values.empty();
    }

    QString line() const {
        const QString text = heading + QString::number(selected) + "个";
        return unvalued > 0 ? text + QString("，其中有%1个条件未取值").arg(unvalued) : text;
    }
};

tloadzbinfo_data parse_indicator(const QString& line) {
    return {.condition = {.caption = line.section(' ', 0, 0), .formula = trim_line(line.section(' ', 1))}};
}

}  // namespace

bool CommonIndicators::load(const QStringList& lines) {
    const std::vector<tloadzbinfo_data> former = std::exchange(tloadzbinfo, {});
    tloadallinfo.clear();
    for (const QString& untrimmed : lines) {
        const QString line = trim_line(untrimmed);
        if (line.isEmpty()) continue;
        if (std::ssize(tloadallinfo) == max_common_rows) return false;
        if (line.contains("<<<")) {
            tloadallinfo.push_back({.caption = line.section("<<<", 1)});
            continue;
        }
        const std::size_t index = tloadzbinfo.size();
        tloadzbinfo_data& indicator = tloadzbinfo.emplace_back(parse_indicator(line));
        if (index < former.size()) {
            indicator.selected = former[index].selected;
            indicator.condition.tolerant = former[index].condition.tolerant;
        }
        tloadallinfo.push_back({int(index), indicator.condition.caption});
    }
    return true;
}

void CommonIndicators::reset() {
    for (tloadzbinfo_data& indicator : tloadzbinfo) {
        indicator.selected = false;
        indicator.condition.tolerant = false;
        indicator.condition.values.clear();
    }
}

std::vector<tselfzbnode> CommonIndicators::selected_conditions() const {
    std::vector<tselfzbnode> conditions;
    for (const tloadzbinfo_data& indicator : tloadzbinfo) {
        if (indicator.selected) conditions.push_back(indicator.condition);
    }
    return conditions;
}

int CommonIndicators::last_unvalued() const {
    int index = int(tloadzbinfo.size()) - 1;
    while (index >= 0 && !(tloadzbinfo[index].selected && tloadzbinfo[index].condition.values.empty())) --index;
    return index;
}

bool CommonIndicators::select(const tselfzbnode& condition) {
    // A catalogue may list one code twice, and then each of its conditions needs a row of its own.
    const auto found = std::ranges::find_if(tloadzbinfo, [&](const tloadzbinfo_data& indicator) {
        return !indicator.selected && indicator.condition.formula == condition.formula;
    });
    if (found == tloadzbinfo.end()) return false;
    found->selected = true;
    found->condition.tolerant = condition.tolerant;
    found->condition.values = condition.values;
    return true;
}

QStringList CommonIndicators::summary() const {
    SelectionCount total{"常用指标中，总共选定条件："};
    std::vector<SelectionCount> groups;
    for (const tloadallinfo_data& row : tloadallinfo) {
        if (row.is_title()) {
            groups.push_back({row.caption + "组共选定条件："});
            continue;
        }
        total.add(tloadzbinfo[row.index]);
        if (!groups.empty()) groups.back().add(tloadzbinfo[row.index]);
    }
    QStringList lines{total.line(), ""};
    for (const SelectionCount& group : groups) {
        if (group.selected > 0) lines << group.line();
    }
    return lines;
}

}  // namespace lumora
