#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

namespace {

QString in_bench_folder(const QString& name) {
    return QCoreApplication::applicationDirPath() + '/' + name;
}

/// From the launch of a program to its painted window.
void time_start(benchmark::State& state, const QString& program) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LD_PRELOAD", in_bench_folder("libfirst_paint.so"));
    for (auto _ : state) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(program, {});
        if (!process.waitForFinished() || process.exitCode() != 0) return state.SkipWithError("it did not paint");
        state.counters["resident_MB"] = process.readAllStandardOutput().trimmed().toDouble() / 1024;
    }
}

void bare_window(benchmark::State& state) {
    time_start(state, in_bench_folder("bare_window"));
}

void plans_window(benchmark::State& state) {
    const QTemporaryDir folder;
    QProcess install;
    install.start("cmake", {"--install", in_bench_folder(".."), "--prefix", folder.path()});
    install.waitForFinished();
    time_start(state, folder.filePath("lumora"));
}

BENCHMARK(bare_window)->Name("start/bare_window")->UseRealTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(plans_window)->Name("start/plans_window")->UseRealTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
