#pragma once

#include <QTest>

#include "indicators/indicators.h"
#include "indicators/ui/indicator_tree.h"
#include "support/window_test.h"

namespace lumora {

/// A game with a small indicator collection.
class IndicatorWindowTest : public WindowTest {
protected:
    void open(SampleGame game, const std::vector<Numbers>& draws) {
        start(game, draws);
        indicators = std::make_unique<Indicators>(core());
        indicators->indicator_collection = {{{"位置", {{"z_num1", "一位"}, {"z_num2", "二位"}}},
                                             {"和", {{"z_hz", "和值"}}},
                                             {"蓝", {{"f_num1", "蓝号"}}}},
                                            {{"我的", {{"z_kd", "跨度"}, {"f_num1%3", "蓝路"}}}}};
    }

    /// A digit game whose first position shows these values.
    void open_with_first_digits(const Numbers& digits) {
        std::vector<Numbers> draws;
        for (const int digit : digits) draws.push_back({digit, 0, 0});
        open(SampleGame::three_digits, draws);
    }

    /// Clicks an indicator of a tree, or its group when `item` is negative.
    static void click_node(const QWidget& root, const QString& name, int group, int item) {
        auto& tree = find<IndicatorTree>(root, name);
        tree.expandAll();
        const QTreeWidgetItem* node = item < 0 ? tree.topLevelItem(group) : tree.topLevelItem(group)->child(item);
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(node).center());
    }

    static void click_each(const QObject& root, const QStringList& names) {
        for (const QString& name : names) click(root, name);
    }

    std::unique_ptr<Indicators> indicators;
};

}  // namespace lumora
