// Preloaded into a Qt program: once its widget f_zhgl has been painted, prints the resident memory in kB and ends it.

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <cstdio>

namespace {

[[noreturn]] void report_and_exit() {
    QFile status("/proc/self/status");
    if (status.open(QIODevice::ReadOnly)) {
        std::puts(qPrintable(QString(status.readAll()).section("VmRSS:", 1).simplified().section(' ', 0, 0)));
    }
    std::fflush(stdout);
    std::_Exit(0);
}

class PaintWatcher : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->objectName() == "f_zhgl") {
            QMetaObject::invokeMethod(this, report_and_exit, Qt::QueuedConnection);
        }
        return false;
    }
};

void watch_paints() {
    qApp->installEventFilter(new PaintWatcher(qApp));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(watch_paints)
