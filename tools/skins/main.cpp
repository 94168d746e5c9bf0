// Draws and packs the skins that ship in skins/.

#include "platform/files.h"
#include "sheet.h"
#include "tool_main.h"

int main(int argc, char** argv) {
    using namespace lumora;
    return run_tool(argc, argv, [](const QDir&, ProgramFolder& shipped) {
        int index = 0;
        for (const skin::Design& design : skin::all_designs()) {
            skin::Sheet sheet(design);
            skin::draw_window_frame(sheet, design);
            skin::draw_controls(sheet, design);
            write_bytes(shipped.path(QString::asprintf("skins/%02d.skn", index++)), sheet.skin_file());
        }
    });
}
