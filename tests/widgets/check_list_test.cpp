#include "widgets/check_list.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "platform/text.h"
#include "support/window_test.h"
#include "widgets/layout.h"

namespace lumora {
namespace {

using testing::ElementsAre;
using CheckListTest = WindowTest;

TEST_F(CheckListTest, TheUserTicksWithMouseKeyboardAndButtons) {
    auto* list = new CheckList("values");
    list->set_range(-1, 3, inttostr2);
    const std::unique_ptr<QWidget> window(
        panel(Column{list, Row{list->all_button("all"), list->none_button("none"), list->invert_button("invert")}}));
    window->show();
    const QSignalSpy edits(list, &CheckList::edited);

    list->set_checked_values(std::vector{3, 77});
    EXPECT_EQ(edits.count(), 0);
    click_row(*window, "values", 0);
    EXPECT_THAT(list->checked_values(), ElementsAre(-1, 3));
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_THAT(list->checked_texts(), ElementsAre("03"));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(1)).topLeft() + QPoint(8, 10));
    EXPECT_THAT(list->checked_values(), ElementsAre(0, 3)) << "a click on the box toggles once";
    click(*window, "invert");
    EXPECT_THAT(list->checked_values(), ElementsAre(-1, 1, 2));
    click(*window, "all");
    EXPECT_EQ(list->checked_values().size(), 5);
    click(*window, "none");
    EXPECT_THAT(list->checked_values(), ElementsAre());
    EXPECT_EQ(edits.count(), 6);
}

TEST_F(CheckListTest, ItemsFlowOverTheColumnsAskedFor) {
    CheckList list("values");
    list.set_columns(5);
    list.set_range(0, 2000);
    list.resize(500, 300);
    list.show();
    screenshot(list, "check_list");
    const auto top = [&](int row) { return list.visualItemRect(list.item(row)).top(); };
    EXPECT_EQ(top(4), top(0));
    EXPECT_GT(top(5), top(0));
}

}  // namespace
}  // namespace lumora
