#include "maintenance/ui/draw_data_window.h"

#include <QMessageBox>
#include <QTest>

#include "platform/code_page.h"
#include "platform/files.h"
#include "support/window_test.h"

namespace lumora::maintenance {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

class DrawDataWindow : public WindowTest {
protected:
    template <typename Draws = std::vector<Numbers>>
    void open(SampleGame game, const Draws& draws) {
        start(game, draws);
        window = std::make_unique<Tf_gxsjq>(core(), nullptr);
        window->show();
    }

    void import(const QString& button, const QString& text) {
        write_text(path("draws.txt"), text);
        user.will_choose_file(path("draws.txt"));
        click(*window, button);
    }

    QStringList draw_numbers() const { return column_of(*window, "sg_sjk", 1); }
    QString row(int index) const { return row_of(*window, "sg_sjk", index).join(' ').trimmed(); }

    std::unique_ptr<Tf_gxsjq> window;
};

TEST_F(DrawDataWindow, ImportKeepsTheStoreSortedAndUnique) {
    open(SampleGame::double_colour, {{1, 2, 3, 4, 5, 6, 7}});
    import("b_adddr",
           "2024003 03 04 05 06 07 33 16 \n"
           "2023150\t1 2 3 4 5 9  2023-12-30\n"
           "2024001 11 12 13 14 15 16 01\n"
           "\n"
           "0\n"
           "not read");
    EXPECT_EQ(row(0), "1 2023150 01 02 03 04 05 09 01");
    EXPECT_EQ(row(1), "2 2024001 01 02 03 04 05 06 07");
    EXPECT_EQ(row(2), "3 2024003 03 04 05 06 07 33 16");
    screenshot(*window, "draw_data");

    click(*window, "b_return");
    EXPECT_EQ(core().working_set.recordcount(), 3);
}

TEST_F(DrawDataWindow, ABadLineIsNamedAndChangesNothing) {
    open(SampleGame::five_of_eleven, {{1, 2, 3, 4, 5}});
    const std::pair<QString, QString> cases[] = {
        {"2024010 1 2 3 4", "本彩票中，添加的开奖数据不能少于5个"},
        {"2024010 1 2 3 4 257", "号码257不在1至11之间"},
        {"2024010 1 2 3 4 4", "号码4重复"},
        {"2024010 1 2 x 4 5", "'x' is not a valid integer value"},
        {"2111111111 1 2 3 4 5", "期数必须是七位比如2009001"},
    };
    for (const auto& [line, reason] : cases) {
        import("b_overlapdr", "2024009 1 2 3 4 5\n" + line + "\n2024011 1 2 3 4 5");
        EXPECT_THAT(user.take_messages(), ElementsAre("第2行有误，未导入任何数据：" + reason));
        EXPECT_THAT(draw_numbers(), ElementsAre("2024001"));
    }
}

// What follows the numbers is skipped, so bytes there that are no text, a weekday saved as UTF-8 or a character cut
// in two, cost nothing; in the numbers they cost the import as any bad line does.
TEST_F(DrawDataWindow, BytesThatAreNoTextAfterTheNumbersAreSkipped) {
    open(SampleGame::five_of_eleven, {{1, 2, 3, 4, 5}});
    const QByteArray file = encode_936(u"2024009 1 2 3 4 5 星期一\r\n2024010 01 02 03 04 06 ") +
                            QString("星期二").toUtf8() + "\r\n2024011 1 2 3 4 7 \xD0\r\n";
    for (const char* button : {"b_overlapdr", "b_adddr"}) {
        write_bytes(path("draws.txt"), file);
        user.will_choose_file(path("draws.txt"));
        click(*window, button);
        EXPECT_THAT(user.take_messages(), IsEmpty()) << button;
        EXPECT_THAT(draw_numbers(), testing::IsSupersetOf({"2024009", "2024010", "2024011"})) << button;
    }
    EXPECT_EQ(row(2), "3 2024011 01 02 03 04 07");

    write_bytes(path("draws.txt"), "2024012 1 2 3 4 5\r\n2024013 1 2 \xD0 4 6\r\n");
    user.will_choose_file(path("draws.txt"));
    click(*window, "b_adddr");
    EXPECT_THAT(user.take_messages(), ElementsAre("第2行有误，未导入任何数据：有无法识别的字节（应为GBK编码）"));
    EXPECT_THAT(draw_numbers(), testing::Not(testing::Contains("2024012")));
}

// A special number with bytes among its digits that are no text is named with its line, as a main number is, and
// never stored as the smallest one.
TEST_F(DrawDataWindow, ASpecialNumberWithBytesThatAreNoTextIsNamedWithItsLine) {
    // "\201" is the byte 0x81, which begins a character in GBK, but none with a digit or a blank after it.
    const std::pair<SampleGame, QByteArray> cases[] = {
        {SampleGame::double_colour, "2024010 01 02 03 04 05 33 0\2017"},
        {SampleGame::double_colour, "2024010 01 02 03 04 05 33 \20107"},
        {SampleGame::double_colour, "2024010 01 02 03 04 05 33 1\2016 \xD0\xC7\xC6\xDA\xD2\xBB"},
        {SampleGame::double_colour, "2024010 01 02 03 04 05 33 \201 07"},
        {SampleGame::super_lotto, "2024010 01 02 03 04 35 0\2017 12"},
        {SampleGame::super_lotto, "2024010 01 02 03 04 35 07 1\2012"},
    };
    for (const auto& [game, line] : cases) {
        SCOPED_TRACE(line.toStdString());
        open(game, {{1, 2, 3, 4, 5, 6, 7}});
        for (const char* button : {"b_overlapdr", "b_adddr"}) {
            write_bytes(path("draws.txt"), "2024009 01 02 03 04 05 06 07 08\r\n" + line + "\r\n");
            user.will_choose_file(path("draws.txt"));
            click(*window, button);
            EXPECT_THAT(user.take_messages(), ElementsAre("第2行有误，未导入任何数据：有无法识别的字节（应为GBK编码）"))
                << button;
            EXPECT_THAT(draw_numbers(), ElementsAre("2024001")) << button;
        }
        window.reset();
    }
}

TEST_F(DrawDataWindow, ExportsReadBack) {
    const std::tuple<SampleGame, Numbers, Answer, QByteArray> cases[] = {
        {SampleGame::three_digits, {0, 1, 0}, Answer::yes, "2024001 010\r\n"},
        {SampleGame::super_lotto, {1, 5, 9, 12, 35, 3, 4}, Answer::yes, "2024001 01 05 09 12 35 03 04 \r\n"},
        {SampleGame::super_lotto, {1, 5, 9, 12, 35, 1, 2}, Answer::no, "2024001 01 05 09 12 35 \r\n"},
    };
    for (const auto& [game, numbers, with_extra, expected] : cases) {
        open(game, {numbers});
        QFile::remove(path("out.txt"));
        user.will_choose_file(path("out"));
        user.will_answer(with_extra);
        click(*window, "b_dc");
        EXPECT_THAT(user.take_messages(), ElementsAre("是否有" + core().type().extra_label + "？"));
        EXPECT_EQ(read_bytes(path("out.txt")), expected);

        import("b_overlapdr", expected);
        EXPECT_EQ(to_vector(core().draw_store.at(1).numbers(int(numbers.size()))), numbers);
        window.reset();
    }
}

TEST_F(DrawDataWindow, AddsATypedDrawInItsOrder) {
    open(SampleGame::three_digits, {{1, 2, 3}});
    type_into(*window, "e_zh", "909");
    for (const char* refused : {"202400", "2111111110", "2024001"}) {
        type_into(*window, "e_qs", refused);
        click(*window, "b_add");
    }
    EXPECT_THAT(user.take_messages(),
                ElementsAre("期数必须是七位比如2009001", "期数必须是七位比如2009001", "数据库中已经存在此期的记录"));

    type_into(*window, "e_qs", "2111111109");
    find<QDateEdit>(*window, "e_date").setDate({2025, 1, 2});
    find<QTimeEdit>(*window, "e_time").setTime({21, 15});
    click(*window, "b_add");
    EXPECT_EQ(row(1), "2 2111111109 09 00 09 2025年01月02日 21:15");
}

TEST_F(DrawDataWindow, NewDrawsFirstOfferToRemoveTheSampleDraws) {
    const auto type_draw = [&](const QString& number) {
        type_into(*window, "e_qs", number);
        type_into(*window, "e_zh", "010203040506");
        type_into(*window, "e_spec", "07");
        click(*window, "b_add");
    };
    const std::pair<const char*, std::function<void()>> entries[] = {
        {"追加导入", [&] { import("b_adddr", "2024001 1 2 3 4 5 6 7\n"); }},
        {"添加", [&] { type_draw("2024001"); }},
        {"图形化添加",
         [&] {
             QTest::mouseDClick(&find<QWidget>(*window, "gb_entry"), Qt::LeftButton, {}, {4, 4});
             user.in_dialog("f_addsj", [](QDialog& dialog) {
                 type_into(dialog, "e_qs", "2024001");
                 for (const int number : {1, 2, 3, 4, 5, 6, 7}) click(dialog, "number_" + QString::number(number));
                 click(dialog, "b_add");
             });
             click(*window, "b_picadd");
         }},
    };
    const QString question =
        "数据库中还有示例数据（期号为九位的虚构开奖号码），新添加的开奖数据会排在它们之前。是否先删除全部示例数据？";
    Answer answer = Answer::yes;
    user.otherwise = [&](QDialog& dialog) {
        auto& box = dynamic_cast<QMessageBox&>(dialog);
        EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::Yes));
        box.button(answer == Answer::yes ? QMessageBox::Yes : QMessageBox::No)->click();
    };
    for (const auto& [entry, enter] : entries) {
        for (const auto& [given, kept] : {std::pair(Answer::yes, QStringList{"2024001"}),
                                          {Answer::no, QStringList{"2024001", "240301001", "240301002"}}}) {
            open(SampleGame::double_colour, 2);
            answer = given;
            enter();
            EXPECT_THAT(user.take_messages(), ElementsAre(question)) << entry;
            EXPECT_THAT(draw_numbers(), ElementsAreArray(kept)) << entry;
            window.reset();
        }
    }

    // A draw that is refused keeps the samples, whatever the answer.
    open(SampleGame::double_colour, 2);
    answer = Answer::no;
    type_draw("2024001");
    answer = Answer::yes;
    type_draw("2024001");
    EXPECT_THAT(user.take_messages(), ElementsAre(question, question, "数据库中已经存在此期的记录"));
    EXPECT_THAT(draw_numbers(), ElementsAre("2024001", "240301001", "240301002"));

    // A file without draws adds nothing, so it asks nothing.
    open(SampleGame::double_colour, 2);
    import("b_adddr", "\n");
    EXPECT_THAT(user.take_messages(), IsEmpty());
    EXPECT_THAT(draw_numbers(), ElementsAre("240301001", "240301002"));
}

TEST_F(DrawDataWindow, ModifyChecksBeforeItWritesAndDeleteAsks) {
    open(SampleGame::double_colour, {{1, 2, 3, 4, 5, 6, 7}, {2, 3, 4, 5, 6, 7, 8}, {3, 4, 5, 6, 7, 8, 9}});
    click_row(*window, "sg_sjk", 0);
    user.in_dialog("f_xgzh", [&](QDialog& dialog) {
        EXPECT_EQ(text_of(dialog, "e_zh"), "01-02-03-04-05-06");
        type_into(dialog, "e_qs", "2024002");
        click(dialog, "b_ok");
        type_into(dialog, "e_qs", "240301001");
        type_into(dialog, "e_spec", "");
        click(dialog, "b_ok");
        type_into(dialog, "e_spec", "16");
        click(dialog, "b_ok");
    });
    click(*window, "b_modify");
    EXPECT_THAT(user.take_messages(), ElementsAre("数据库中已经存在此期的记录", "请输入蓝号"));
    EXPECT_EQ(row(2), "3 240301001 01 02 03 04 05 06 16");

    click_row(*window, "sg_sjk", 1);
    for (const Answer answer : {Answer::no, Answer::yes}) {
        user.will_answer(answer);
        click(*window, "b_delete");
    }
    EXPECT_EQ(user.take_messages().size(), 2);
    EXPECT_THAT(draw_numbers(), ElementsAre("2024002", "240301001"));

    user.will_answer(Answer::yes);
    click(*window, "b_clear");
    click(*window, "b_modify");
    EXPECT_EQ(user.take_messages().last(), "请先在上边的列表中选择一期需要修改的号码");
}

TEST_F(DrawDataWindow, GraphicEntryAppearsOnADoubleClickAndSortsEachZone) {
    open(SampleGame::super_lotto, {});
    QTest::mouseDClick(&find<QWidget>(*window, "gb_entry"), Qt::LeftButton, {}, {4, 4});
    user.in_dialog("f_addsj", [&](QDialog& dialog) {
        type_into(dialog, "e_qs", "2024005");
        for (const int number : {7, 36, 3, 35, 3, 1, 9, 13, 9}) click(dialog, "number_" + QString::number(number));
        click(dialog, "b_add");
        for (const int number : {2, 4}) click(dialog, "number_" + QString::number(number));
        screenshot(dialog, "graphic_entry");
        click(dialog, "b_add");
    });
    click(*window, "b_picadd");
    EXPECT_THAT(user.take_messages(), ElementsAre("本彩票中，添加的开奖数据不能少于7个"));
    EXPECT_EQ(row(0), "1 2024005 01 03 07 09 35 02 09");
}

}  // namespace
}  // namespace lumora::maintenance
