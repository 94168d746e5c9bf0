#pragma once

#include <gmock/gmock.h>

#include <QTemporaryDir>
#include <functional>

#include "core/core.h"
#include "core/sample_games.h"
#include "support/printers.h"

namespace lumora {

using Numbers = std::vector<std::int32_t>;

inline Numbers to_vector(std::span<const std::int32_t> numbers) {
    return {numbers.begin(), numbers.end()};
}

/// The message of the `Error` that `work` throws; empty when it throws none.
QString error_of(const std::function<void()>& work);

/// A temporary program folder with a `Core` in it.
class TestProgram {
public:
    TestProgram();

    /// Starts on a shipped game with `draws` invented draws.
    void start(SampleGame game, int draws);
    /// Starts on a shipped game with these draws, numbered 2024001, 2024002, ...
    void start(SampleGame game, const std::vector<Numbers>& draws);
    /// Starts on a game of the test's own, with all its positions.
    void start(const tcpstyle& type, const std::vector<Numbers>& draws);

    /// Replaces `core()` with one loaded from the folder as it now is. Whatever refers to the old one must be gone.
    void restart();

    /// Copies a shipped file, or all of a shipped folder, into the program folder.
    void copy_shipped(const QString& name);

    Core& core() { return *core_; }
    QString path(const QString& name) const { return folder.path(name); }

private:
    void start_with(SampleGame game, const tcpstyle& type, std::vector<draw_record> draws);

    QTemporaryDir directory_;

public:
    ProgramFolder folder{directory_.path()};
    /// What the folder has reported: damaged files.
    QStringList problems;

private:
    std::unique_ptr<Core> core_;
};

/// The fixture of tests that need no window.
class GameTest : public testing::Test, public TestProgram {};

}  // namespace lumora
