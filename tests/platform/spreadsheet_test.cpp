#include "platform/ui/spreadsheet.h"

#include "support/window_test.h"
#include "support/workbook.h"

namespace lumora {
namespace {

using Spreadsheet = WindowTest;

TEST_F(Spreadsheet, OpensAWorkbookThatHoldsEveryCellAsText) {
    export_spreadsheet(nullptr, {{"期号", "公式1的杀号结果"}, {"05", "", "=1+2"}});
    const QByteArray workbook = take_workbook(user);
    const pugi::xml_document sheet = member_of(workbook, "xl/worksheets/sheet1.xml");
    EXPECT_THAT(text_cells(workbook), testing::ElementsAre("A1 期号", "B1 公式1的杀号结果", "A2 05", "C2 =1+2"));
    EXPECT_GE(sheet.select_node("//col[@min=2]").node().attribute("width").as_double(), 15);
}

TEST_F(Spreadsheet, ACellTooLongForASheetIsReportedRatherThanDropped) {
    EXPECT_EQ(error_of([] { export_spreadsheet(nullptr, {{QString(40000, 'x')}}); }), "无法生成电子表格文件。");
    EXPECT_TRUE(user.take_opened().isEmpty());
}

}  // namespace
}  // namespace lumora
