#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <pugixml.hpp>
#include <random>

#include "plans/follow/plan_formula.h"
#include "plans/follow/plan_table.h"
#include "platform/files.h"
#include "platform/program_folder.h"

namespace lumora::plans {
namespace {

/// The load of a plans file with one table full of random formulas over 1,000 values, about 27 MB, beside the
/// parser's own reading of the same text in the same run: `load_per_parse` compares builds on a busy machine. With 1,
/// each formula ends in a comparison, which the file holds as "&gt;".
void load_plan_file(benchmark::State& state) {
    const QTemporaryDir directory;
    ProgramFolder folder(directory.path());
    std::mt19937 random(5);
    tzhgl_ssjh_item full;
    for (int i = 0; i < max_plan_items; ++i) {
        full.items[i] = {.str_ssjh_mm = QString("大底%1").arg(i), .str_ssjh_item_type = "单选大底"};
        for (QString& slot : full.items[i].a_str_ssjh_gs) {
            slot = rand_plan_gs(random, 1000, 1) + (state.range(0) ? ">0" : "");
        }
    }
    new_zhgl_xml(folder, 0);
    save_zhgl_xml(folder, {0, 3}, full);
    const QString file = folder.path(zhgl_xml_path);
    qint64 load = 0, parse = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        tzhgl_ssjh_item table;
        load_zhgl_xml(folder, {0, 3}, table);
        load += timer.nsecsElapsed();
        timer.restart();
        const QByteArray text = read_text(file).toUtf8();
        pugi::xml_document document;
        benchmark::DoNotOptimize(document.load_buffer(text.constData(), std::size_t(text.size())));
        parse += timer.nsecsElapsed();
        if (table.count() != max_plan_items) return state.SkipWithError("the plans did not load");
    }
    state.counters["MB"] = double(read_bytes(file).size()) / (1 << 20);
    state.counters["load_per_parse"] = double(load) / double(parse);
}
BENCHMARK(load_plan_file)->Name("plan/load_file")->Arg(0)->Arg(1)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumora::plans
