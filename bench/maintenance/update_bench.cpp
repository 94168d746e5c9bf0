#include <benchmark/benchmark.h>

#include "bench_game.h"
#include "maintenance/update.h"
#include "platform/files.h"

namespace lumora::maintenance {
namespace {

/// An update of many small files, with the record and the version: each is written beside its place and made last on
/// the disk before the journal names it, then put in its place. After the first round it replaces the files that the
/// round before put there.
void install_small_files(benchmark::State& state) {
    BenchGame game(SampleGame::happy_ten, 10);
    std::vector<tupdate_rec> updates;
    for (int file = 0; file < state.range(0); ++file) {
        const QString name = QString("page%1.htm").arg(file);
        write_bytes(game.core.path(update_folder) + '/' + name, "<p>" + name.toUtf8() + "</p>\r\n");
        updates.push_back({.remote_name = name,
                           .downloaded_path = game.core.path(update_folder) + '/' + name,
                           .installed_path = game.core.path("help/pages/" + name),
                           .version = 1000});
    }
    for (auto _ : state) install_updates(updates, game.core);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(install_small_files)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace lumora::maintenance
