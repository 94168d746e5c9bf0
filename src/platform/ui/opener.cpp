#include "platform/ui/opener.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "platform/error.h"
#include "platform/files.h"

namespace lumora {
namespace {

bool start_first_installed(const QStringList& programs) {
    for (const QString& name : programs) {
        const QString program = QStandardPaths::findExecutable(name);
        if (!program.isEmpty() && QProcess::startDetached(program, {})) return true;
    }
    return false;
}

/// Hands an address to the desktop's opener, which outlives the program.
class QuietOpener : public QObject {
    Q_OBJECT

public:
    QuietOpener(QString opener, QObject* owner) : QObject(owner), opener_(std::move(opener)) {
        for (const char* scheme : schemes) QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~QuietOpener() override {
        for (const char* scheme : schemes) QDesktopServices::unsetUrlHandler(scheme);
    }

public slots:
    void open(const QUrl& url) {
        QProcess process;
        process.setProgram(opener_);
        process.setArguments({url.toString(QUrl::FullyEncoded)});
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        process.startDetached();
    }

private:
    static constexpr const char* schemes[] = {"file", "http", "https"};

    QString opener_;
};

}  // namespace

void open_urls_quietly(QObject* owner) {
    const QString opener = QStandardPaths::findExecutable("xdg-open");
    if (opener.isEmpty()) return;
    new QuietOpener(opener, owner);
}

bool open_file(const QString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void show_as_text_file(const QString& path, const QStringList& lines) {
    write_lines(path, lines);
    if (!open_file(path)) throw Error("无法启动文本编辑器，内容已保存在 " + path);
}

bool open_web_address(const QString& address) {
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    return url.isValid() && (url.scheme() == "http" || url.scheme() == "https") && QDesktopServices::openUrl(url);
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
