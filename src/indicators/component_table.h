#pragma once

#include <QStringList>
#include <vector>

namespace lumora {

/// A component (zj): an attribute that splits values into classes, and its columns in the feature views.
struct tzj_list_items {
    QString name;  ///< "尾号", "奇偶", "质合", "小大", "三区" .. "十五区" or "除三余数" .. "除十五余数"
    int class_count = 0;
    int first_column = 0;  ///< from 1

    bool operator==(const tzj_list_items&) const = default;
};

/// The components that the dissection window (zbpxz) uses.
using tzbpxz_zj1 = std::vector<tzj_list_items>;

/// The names of all components, in the order in which they are offered.
QStringList component_names();

/// The components of these names, their columns following each other.
tzbpxz_zj1 make_component_table(const QStringList& names);

/// The eight components in use at start-up.
tzbpxz_zj1 default_component_table();

}  // namespace lumora
