#include "support/desktop.h"

#include <QMap>
#include <QProcess>
#include <QWidget>

namespace lumora {

QRect shown_geometry(const QWidget& window) {
    QProcess xdotool;
    xdotool.start("xdotool", {"getwindowgeometry", "--shell", QString::number(window.winId())});
    xdotool.waitForFinished();
    QMap<QString, int> values;
    for (const QString& line : QString(xdotool.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        values[line.section('=', 0, 0)] = line.section('=', 1).toInt();
    }
    return {values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]};
}

}  // namespace lumora
