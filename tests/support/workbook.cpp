#include "support/workbook.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <QFileInfo>
#include <QtEndian>

#include "platform/files.h"

namespace lumora {

QByteArray take_workbook(User& user) {
    const QList<QUrl> opened = user.take_opened();
    if (opened.size() != 1) throw std::logic_error("not exactly one file was opened");
    const QByteArray workbook = read_bytes(opened[0].toLocalFile());
    delete_folder(QFileInfo(opened[0].toLocalFile()).path());
    return workbook;
}

// A workbook is a zip file. A member is found through the central directory, which holds the last mention of its name.
pugi::xml_document member_of(const QByteArray& workbook, const QByteArray& name) {
    const char* entry = workbook.constData() + workbook.lastIndexOf(name) - 46;
    const char* header = workbook.constData() + qFromLittleEndian<quint32>(entry + 42);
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

QStringList text_cells(const QByteArray& workbook) {
    const pugi::xml_document strings = member_of(workbook, "xl/sharedStrings.xml");
    QStringList texts;
    for (const auto& text : strings.select_nodes("//t")) texts << text.node().child_value();
    const pugi::xml_document sheet = member_of(workbook, "xl/worksheets/sheet1.xml");
    QStringList cells;
    for (const auto& cell : sheet.select_nodes("//c[@t='s']")) {
        cells << cell.node().attribute("r").value() + (' ' + texts.value(cell.node().child("v").text().as_int()));
    }
    return cells;
}

}  // namespace lumora
