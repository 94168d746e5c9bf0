#pragma once

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "platform/program_folder.h"

namespace lumora {

/// The `main` of a build tool: calls `make(its folder of assets, the folder that ships)` and reports what it throws.
template <typename Make>
int run_tool(int argc, char** argv, Make make) {
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: %s ASSETS SHIPPED\n", argv[0]);
        return 2;
    }
    try {
        ProgramFolder shipped(arguments[2]);
        make(QDir(arguments[1]), shipped);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
    return 0;
}

}  // namespace lumora
