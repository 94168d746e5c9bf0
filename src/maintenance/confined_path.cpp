#include "maintenance/confined_path.h"

#include <QDir>
#include <QRegularExpression>

#include "platform/error.h"

namespace lumora::maintenance {

QString confined_path(const QString& folder, const QString& name) {
    static const QRegularExpression drive_or_control(R"(^[A-Za-z]:|[\x00-\x1f])");
    const QStringList parts = QString(name).replace('\\', '/').split('/');
    if (parts.contains("..") || parts.contains("") || parts.last() == "." || name.contains(drive_or_control)) {
        throw Error("不允许的文件名：" + name.left(200));
    }
    return QDir(folder).filePath(parts.join('/'));
}

}  // namespace lumora::maintenance
