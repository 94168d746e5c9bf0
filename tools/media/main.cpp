// Ships the pictures and the sounds.

#include "media.h"
#include "tool_main.h"

int main(int argc, char** argv) {
    return lumora::run_tool(argc, argv, [](const QDir&, const lumora::ProgramFolder& shipped) {
        lumora::ship_pictures(shipped);
        lumora::ship_sounds(shipped);
    });
}
