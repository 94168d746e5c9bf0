#include <QIcon>
#include <QLabel>

#include "app/program.h"
#include "platform/ui/application.h"
#include "platform/ui/placement.h"
#include "widgets/paint_at_once.h"

namespace {

using namespace lumora;

/// The splash picture, shown while the program loads.
class Tf_runpic : public QLabel {
public:
    explicit Tf_runpic(const QString& picture) : QLabel(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
        setObjectName("f_runpic");
        setFixedSize(400, 295);
        setScaledContents(true);
        setPixmap(QPixmap(picture));
        centre_window(*this);
        paint_at_once(*this);
    }
};

}  // namespace

int main(int argc, char** argv) {
    const Application application(argc, argv);
    const QString folder = Application::applicationDirPath();
    Application::setWindowIcon(QIcon(folder + "/pic/icon.png"));
    Application::setQuitOnLastWindowClosed(false);

    std::optional<app::Program> program;
    std::optional<app::AlreadyRunning> refused;
    const bool loaded = guarded([&] {
        // Shown once the folder is this run's: a start that another run holds off, or that asks first, shows none.
        std::optional<Tf_runpic> f_runpic;
        try {
            program.emplace(folder, [&] { f_runpic.emplace(folder + "/pic/splash.png"); });
        } catch (const app::AlreadyRunning& running) {
            refused = running;
        }
    });
    if (refused) {
        refused->tell();
        return 0;
    }
    if (!loaded) return 1;

    QObject::connect(&program->window(), &app::Tf_main::closed, &application, [] { Application::exit(); });
    // When the desktop session ends, there is no close to save in.
    QObject::connect(&application, &Application::commitDataRequest, [&] { program->workspace().save_all(); });
    return program->start() ? Application::exec() : 0;
}
