#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace lumora::skin {

/// The skins that the program offers: the skin files of one folder, in the order of their names.
/// A file is read only when its skin is asked for.
class TSkinStore {
public:
    explicit TSkinStore(const QString& folder);

    int count() const { return int(items_.size()); }

    /// At first "SkinItem" and the index.
    QString Name(int index) const { return items_.at(index).name; }
    /// Throws when another item has that name.
    void SetName(int index, const QString& name);

    /// The whole skin file.
    QByteArray DataStream(int index) const;
    /// Where the skin file lies.
    const QString& FilePath(int index) const { return items_.at(index).path; }

private:
    struct TSkinCollectionItem {
        QString name;
        QString path;
    };

    std::vector<TSkinCollectionItem> items_;
};

}  // namespace lumora::skin
