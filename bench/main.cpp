#include <benchmark/benchmark.h>

#include <cstdio>

#include "platform/ui/application.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const lumora::Application application(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
        // The offscreen platform says so at every window that is shown.
        if (!message.startsWith("This plugin does not support")) std::fprintf(stderr, "%s\n", qUtf8Printable(message));
    });
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
