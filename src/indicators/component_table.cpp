#include "indicators/component_table.h"

#include <algorithm>

#include "formula/formula_texts.h"

namespace lumora {
namespace {

tzbpxz_zj1 known_components() {
    tzbpxz_zj1 components{{"尾号", 10}, {"奇偶", 2}, {"质合", 2}, {"小大", 2}};
    for (const char* pattern : {"%1区", "除%1余数"}) {
        for (int classes = 3; classes <= 15; ++classes) {
            components.push_back({QString(pattern).arg(chinese_numeral(classes)), classes});
        }
    }
    return components;
}

}  // namespace

QStringList component_names() {
    QStringList names;
    for (const tzj_list_items& component : known_components()) names << component.name;
    return names;
}

tzbpxz_zj1 make_component_table(const QStringList& names) {
    const tzbpxz_zj1 known = known_components();
    tzbpxz_zj1 table;
    int column = 1;
    for (const QString& name : names) {
        const auto found = std::ranges::find(known, name, &tzj_list_items::name);
        table.push_back({name, found == known.end() ? 0 : found->class_count, column});
        column += table.back().class_count;
    }
    return table;
}

tzbpxz_zj1 default_component_table() {
    return make_component_table({"尾号", "奇偶", "质合", "小大", "三区", "四区", "除三余数", "除四余数"});
}

}  // namespace lumora
