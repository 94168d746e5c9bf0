#include <dlfcn.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <link.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/ui/application.h"
#include "support/build_paths.h"

namespace {

/// A warning from Qt means that we misuse it, so it fails the test.
void fail_on_warning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    const bool about_test_platform = message.startsWith("This plugin does not support");
    if (type == QtDebugMsg || type == QtInfoMsg) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
    } else if (!about_test_platform) {
        ADD_FAILURE() << "Qt warning: " << message.toStdString();
    }
}

/// Gives this process, and all that it starts, a temporary folder of its own below the build folder, which goes with
/// it, so that tests leave the system's temporary folder as they found it. Each holds a lock on its folder, which its
/// children inherit; a folder that no process holds any more, as one that was killed left it, is removed by the next.
class OwnTemporaryFolder {
public:
    OwnTemporaryFolder() {
        const QString all = lumora::build_dir() + "/tests/temporary";
        QDir().mkpath(all);
        // One process at a time removes folders and makes its own, so that none is taken before it is held.
        const int all_held = open(QFile::encodeName(all).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        flock(all_held, LOCK_EX);
        for (const QString& name : QDir(all).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
            const QString left = all + '/' + name;
            const int held = open(QFile::encodeName(left).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (held >= 0 && flock(held, LOCK_EX | LOCK_NB) == 0) lumora::delete_folder(left);
            if (held >= 0) close(held);
        }
        folder_.emplace(all + "/XXXXXX");
        held_ = open(QFile::encodeName(folder_->path()).constData(), O_RDONLY | O_DIRECTORY);
        flock(held_, LOCK_EX);
        close(all_held);
        qputenv("TMPDIR", QFile::encodeName(folder_->path()));
    }
    ~OwnTemporaryFolder() {
        folder_.reset();
        close(held_);
    }
    OwnTemporaryFolder(const OwnTemporaryFolder&) = delete;
    OwnTemporaryFolder& operator=(const OwnTemporaryFolder&) = delete;

private:
    std::optional<QTemporaryDir> folder_;
    int held_ = -1;
};

/// Runs this program again on an X server of its own, under a window manager, and ends as that run does.
int run_on_desktop(std::vector<char*> arguments) {
    std::string script = (lumora::build_dir() + "/tests/on_desktop.sh").toStdString();
    arguments.insert(arguments.begin(), script.data());
    arguments.push_back(nullptr);
    pid_t desktop = 0;
    if (const int error = posix_spawn(&desktop, script.c_str(), nullptr, nullptr, arguments.data(), environ)) {
        std::fprintf(stderr, "%s: %s\n", script.c_str(), std::strerror(error));
        return 1;
    }
    int status = 0;
    while (waitpid(desktop, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

/// Keeps the graphics drivers that the desktop loaded until the program ends. They are unloaded with the display,
/// and what their globals still hold would then be reported as leaked, from a module that no suppression can name.
void keep_graphics_drivers_loaded() {
    std::vector<std::string> drivers;
    const auto collect = [](dl_phdr_info* info, size_t, void* found) {
        if (std::string_view(info->dlpi_name).find("/dri/") != std::string_view::npos)
            static_cast<std::vector<std::string>*>(found)->push_back(info->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(collect, &drivers);
    for (const std::string& driver : drivers) dlopen(driver.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<char*> arguments(argv, argv + argc);
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

    const OwnTemporaryFolder temporary;
    const bool on_desktop = qEnvironmentVariableIsSet("LUMORA_TEST_DESKTOP");
    const std::string filter = GTEST_FLAG_GET(filter);
    if (!on_desktop && filter.starts_with("Desktop")) return run_on_desktop(arguments);
    if (!on_desktop) GTEST_FLAG_SET(filter, filter + (filter.find('-') == filter.npos ? "-" : ":") + "Desktop*");

    // Keeps what Qt's own dialogs remember out of the developer's home folder.
    const QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", home.path().toUtf8());
    qputenv("LC_ALL", "C.UTF-8");
    const QString screen = home.filePath("screen.json");
    lumora::write_bytes(screen, R"({"screens": [{"name": "smallest", "x": 0, "y": 0, "width": 1024, "height": 768}]})");
    qputenv("QT_QPA_PLATFORM", on_desktop ? "xcb" : "offscreen:configfile=" + screen.toUtf8());
    const lumora::Application application(argc, argv);
    qInstallMessageHandler(fail_on_warning);
    const int failed = RUN_ALL_TESTS();
    if (on_desktop) keep_graphics_drivers_loaded();
    return failed;
}
