#include "platform/ui/sound.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace lumora {

void play_sound(const QString& path) {
    if (!QFile::exists(path)) return;
    auto* effect = qApp->findChild<QSoundEffect*>(path, Qt::FindDirectChildrenOnly);
    if (!effect) {
        if (QMediaDevices::defaultAudioOutput().isNull()) return;
        effect = new QSoundEffect(qApp);
        effect->setObjectName(path);
        effect->setSource(QUrl::fromLocalFile(path));
    }
    effect->play();
}

}  // namespace lumora
