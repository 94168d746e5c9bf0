#pragma once

#include <QObject>
#include <QString>
#include <functional>

namespace lumora {

/// The folder that holds the program and all its data files.
class ProgramFolder : public QObject {
    Q_OBJECT

public:
    explicit ProgramFolder(const QString& root);

    /// The full path of one of the program's own files, such as "save/datainfo.ini"; "\" separates folders too.
    /// Without a name: the folder. A name read from a file or typed by the user goes through `confined_path`.
    QString path(const QString& name = {}) const;

    /// Loads one of the program's own files by calling `read` with its full path; false when there is none to use.
    /// When `read` throws the file is damaged: it is set aside as <name>.bad and reported through `problem`, so
    /// `read` must parse everything before it changes anything.
    bool load(const QString& name, const std::function<void(const QString& path)>& read);

    /// Moves a damaged file out of the way, under a name not yet taken, and reports it.
    void set_aside(const QString& name, const QString& reason);

signals:
    /// Something the user must hear of, though the operation went on.
    void problem(const QString& message);

private:
    QString root_;
};

}  // namespace lumora
