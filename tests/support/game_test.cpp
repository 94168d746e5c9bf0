#include "support/game_test.h"

#include <QDirIterator>

#include "core/store_file.h"
#include "core/working_set.h"
#include "platform/error.h"
#include "platform/files.h"
#include "support/build_paths.h"

namespace lumora {
namespace {

std::vector<draw_record> numbered(const std::vector<Numbers>& draws) {
    std::vector<draw_record> records;
    for (const Numbers& numbers : draws) records.push_back(draw_record::of(2024001 + int(records.size()), numbers));
    return records;
}

}  // namespace

QString error_of(const std::function<void()>& work) {
    try {
        work();
        return {};
    } catch (const Error& error) {
        return error.message();
    }
}

TestProgram::TestProgram() {
    QObject::connect(&folder, &ProgramFolder::problem, [this](const QString& message) { problems << message; });
}

void TestProgram::start(SampleGame game, int draws) {
    const tcpstyle type = sample_lottery_types()[int(game)];
    start_with(game, type, invent_draws(type, draws));
}

void TestProgram::start(SampleGame game, const std::vector<Numbers>& draws) {
    start_with(game, sample_lottery_types()[int(game)], numbered(draws));
}

void TestProgram::start(const tcpstyle& type, const std::vector<Numbers>& draws) {
    start_with(SampleGame::happy_ten, type, numbered(draws));
}

void TestProgram::start_with(SampleGame game, const tcpstyle& type, std::vector<draw_record> draws) {
    const int index = int(game);
    write_sample_games(folder, game);
    LotteryTypes types = sample_lottery_types();
    if (types[index] != type) {
        types[index] = type;
        write_lottery_types(path(lottery_types_file), types);
        tcpdatainfo datainfo = load_datainfo(folder);
        datainfo.types[index].str_playway_site = full_positions(type);
        save_datainfo(folder, datainfo);
    }
    t_s_dm store;
    store.setfilename(path(draw_store_file(index)));
    store.assign(std::move(draws));
    store.save();
    restart();
}

void TestProgram::restart() {
    core_ = std::make_unique<Core>(folder);
    core_->load();
}

void TestProgram::copy_shipped(const QString& name) {
    const QDir shipped(build_dir() + "/shipped");
    if (!QFileInfo(shipped.filePath(name)).isDir()) return write_bytes(path(name), read_bytes(shipped.filePath(name)));
    for (QDirIterator files(shipped.filePath(name), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        copy_shipped(shipped.relativeFilePath(files.next()));
    }
}

}  // namespace lumora
