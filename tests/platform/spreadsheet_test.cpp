#include "platform/ui/spreadsheet.h"

#include <zlib.h>

#include <QFileInfo>
#include <QtEndian>
#include <pugixml.hpp>

#include "platform/files.h"
#include "support/window_test.h"

namespace lumora {
namespace {

/// One member of a zip file, found through the central directory, which holds the last mention of its name.
pugi::xml_document member_of(const QByteArray& zip, const QByteArray& name) {
    const char* entry = zip.constData() + zip.lastIndexOf(name) - 46;
    const char* header = zip.constData() + qFromLittleEndian<quint32>(entry + 42);
    QByteArray packed(header + 30 + qFromLittleEndian<quint16>(header + 26) + qFromLittleEndian<quint16>(header + 28),
                      qFromLittleEndian<quint32>(entry + 20));
    QByteArray text(qFromLittleEndian<quint32>(entry + 24), 0);
    z_stream stream{.next_in = reinterpret_cast<Bytef*>(packed.data()),
                    .avail_in = uInt(packed.size()),
                    .next_out = reinterpret_cast<Bytef*>(text.data()),
                    .avail_out = uInt(text.size())};
    inflateInit2(&stream, -MAX_WBITS);
    EXPECT_EQ(inflate(&stream, Z_FINISH), Z_STREAM_END);
    inflateEnd(&stream);
    pugi::xml_document document;
    document.load_string(text.constData());
    return document;
}

using Spreadsheet = WindowTest;

TEST_F(Spreadsheet, OpensAWorkbookThatHoldsEveryCellAsText) {
    export_spreadsheet(nullptr, {{"期号", "公式1的杀号结果"}, {"05", "", "=1+2"}});
    const QList<QUrl> opened = user.take_opened();
    ASSERT_EQ(opened.size(), 1);
    const QByteArray zip = read_bytes(opened[0].toLocalFile());
    delete_folder(QFileInfo(opened[0].toLocalFile()).path());

    const pugi::xml_document strings = member_of(zip, "xl/sharedStrings.xml");
    QStringList texts;
    for (const auto& text : strings.select_nodes("//t")) texts << text.node().child_value();
    const pugi::xml_document sheet = member_of(zip, "xl/worksheets/sheet1.xml");
    QStringList cells;
    for (const auto& cell : sheet.select_nodes("//c[@t='s']")) {
        cells << cell.node().attribute("r").value() + (' ' + texts.value(cell.node().child("v").text().as_int()));
    }
    EXPECT_THAT(cells, testing::ElementsAre("A1 期号", "B1 公式1的杀号结果", "A2 05", "C2 =1+2"));
    EXPECT_GE(sheet.select_node("//col[@min=2]").node().attribute("width").as_double(), 15);
}

TEST_F(Spreadsheet, ACellTooLongForASheetIsReportedRatherThanDropped) {
    EXPECT_EQ(error_of([] { export_spreadsheet(nullptr, {{QString(40000, 'x')}}); }), "无法生成电子表格文件。");
    EXPECT_TRUE(user.take_opened().isEmpty());
}

}  // namespace
}  // namespace lumora
