// Ships every file of assets/text/ under its own name, turned from UTF-8 into code page 936 with CR LF.

#include <QDirIterator>

#include "platform/code_page.h"
#include "platform/error.h"
#include "platform/files.h"
#include "tool_main.h"

using namespace lumora;

int main(int argc, char** argv) {
    return run_tool(argc, argv, [](const QDir& assets, const ProgramFolder& shipped) {
        for (QDirIterator files(assets.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
            const QString source = files.next();
            const QString text = QString::fromUtf8(read_bytes(source));
            if (decode_936(encode_936(text)) != text) throw Error(source + " does not fit code page 936");
            write_text(shipped.path(assets.relativeFilePath(source)), text);
        }
    });
}
