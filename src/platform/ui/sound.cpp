#include "platform/ui/sound.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QFile>
#include <QMediaDevices>
#include <QScopeGuard>
#include <QSoundEffect>
#include <QUrl>

namespace lumora {
namespace {

/// Qt warns when it finds no sound server, which for us only means silence.
bool has_sound_device() {
    const QtMessageHandler handler =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const auto restore = qScopeGuard([handler] { qInstallMessageHandler(handler); });
    return !QMediaDevices::defaultAudioOutput().isNull();
}

void start_playing(const QString& path) {
    auto* effect = qApp->findChild<QSoundEffect*>(path, Qt::FindDirectChildrenOnly);
    if (!effect) {
        if (!QFile::exists(path) || !has_sound_device()) return;
        effect = new QSoundEffect(qApp);
        effect->setObjectName(path);
        effect->setSource(QUrl::fromLocalFile(path));
    }
    effect->play();
}

}  // namespace

// Queued, so that opening the sound device never holds up what the user asked for.
void play_sound(const QString& path) {
    QMetaObject::invokeMethod(
        qApp, [path] { start_playing(path); }, Qt::QueuedConnection);
}

}  // namespace lumora
