#include "platform/ui/opener.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/ui/boxes.h"

namespace lumora {
namespace {

bool start_first_installed(const QStringList& programs) {
    for (const QString& name : programs) {
        const QString program = QStandardPaths::findExecutable(name);
        if (!program.isEmpty() && QProcess::startDetached(program, {})) return true;
    }
    return false;
}

/// What the opening under way asks of the handler that QDesktopServices calls for it.
struct Opening {
    const WhenNothingOpens& when_nothing_opens;
    bool started = true;
};

/// The desktop's opener says so when it found no file or no program for it; a program that it started and that
/// failed is not reported, since that program has spoken for itself. The shell that runs the opener says so when the
/// opener itself could not run.
bool nothing_opened(int status) {
    constexpr int file_missing = 2;
    constexpr int no_method = 3;
    constexpr int not_runnable = 126;
    constexpr int not_found = 127;
    return status == file_missing || status == no_method || status == not_runnable || status == not_found;
}

/// Hands an address to the desktop's opener and tells what it reports, without waiting for it.
class QuietOpener : public QObject {
    Q_OBJECT

public:
    /// What the opening that is being handed over asks; only `hand_to_desktop` sets it, for the time of its call.
    Opening* under_way = nullptr;

    QuietOpener(QString opener, QObject* owner) : QObject(owner), opener_(std::move(opener)) {
        for (const char* scheme : schemes) QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~QuietOpener() override {
        for (const char* scheme : schemes) QDesktopServices::unsetUrlHandler(scheme);
        // Some openers wait until the program they started closes. Only the shell that waits for one is ended here,
        // which spares the warning that QProcess gives for a process still running; the opener goes on, and so
        // does the program it starts.
        for (QProcess* process : findChildren<QProcess*>(Qt::FindDirectChildrenOnly)) {
            process->disconnect(this);
            if (process->bytesAvailable() == 0) process->waitForReadyRead(1000);  // the opener has started
            process->kill();
            process->waitForFinished();
        }
    }

public slots:
    void open(const QUrl& url) {
        if (!QFileInfo(opener_).isExecutable()) {
            if (under_way) under_way->started = false;
            return;
        }
        auto* process = new QProcess(this);
        process->setProgram("/bin/sh");
        // The shell says when the opener has started, and ends as the opener does.
        process->setArguments(
            {"-c", R"("$0" "$1" >/dev/null 2>&1 & echo; wait $!)", opener_, url.toString(QUrl::FullyEncoded)});
        process->setStandardInputFile(QProcess::nullDevice());
        process->setStandardErrorFile(QProcess::nullDevice());
        const WhenNothingOpens told = under_way ? under_way->when_nothing_opens : WhenNothingOpens();
        connect(process, &QProcess::finished, this, [process, told](int status, QProcess::ExitStatus exit) {
            process->deleteLater();
            if (exit != QProcess::NormalExit || !nothing_opened(status) || told.text.isEmpty()) return;
            // Once QProcess is done with its signal.
            QMetaObject::invokeMethod(
                qApp, [told] { show_message(nullptr, told.text, told.title); }, Qt::QueuedConnection);
        });
        process->start();
        if (!process->waitForStarted()) {
            delete process;
            if (under_way) under_way->started = false;
        }
    }

private:
    static constexpr const char* schemes[] = {"file", "http", "https"};

    QString opener_;
};

/// Hands an address to whatever QDesktopServices calls for it; false when that could not even start.
bool hand_to_desktop(const QUrl& url, const WhenNothingOpens& when_nothing_opens) {
    Opening opening{when_nothing_opens};
    // The one that QDesktopServices calls is the last one made; all of them are told.
    const QList<QuietOpener*> openers = qApp ? qApp->findChildren<QuietOpener*>() : QList<QuietOpener*>();
    for (QuietOpener* quiet : openers) quiet->under_way = &opening;
    const bool handed = QDesktopServices::openUrl(url);
    for (QuietOpener* quiet : openers) quiet->under_way = nullptr;
    return handed && opening.started;
}

}  // namespace

void open_urls_quietly(QObject* owner) {
    const QString opener = QStandardPaths::findExecutable("xdg-open");
    if (opener.isEmpty()) return;
    new QuietOpener(opener, owner);
}

bool open_file(const QString& path, const WhenNothingOpens& when_nothing_opens) {
    return hand_to_desktop(QUrl::fromLocalFile(path), when_nothing_opens);
}

void show_as_text_file(const QString& path, const QStringList& lines) {
    write_lines(path, lines);
    const QString saved = "无法启动文本编辑器，内容已保存在 " + path;
    if (!open_file(path, {saved})) throw Error(saved);
}

bool open_web_address(const QString& address) {
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    return url.isValid() && (url.scheme() == "http" || url.scheme() == "https") && hand_to_desktop(url, {});
}

bool open_calculator() {
    return start_first_installed(
        {"gnome-calculator", "kcalc", "deepin-calculator", "mate-calc", "galculator", "xcalc"});
}

bool open_text_editor() {
    return start_first_installed({"gnome-text-editor", "gedit", "kate", "kwrite", "deepin-editor", "pluma", "mousepad",
                                  "featherpad", "xed", "xedit"});
}

}  // namespace lumora

#include "opener.moc"
