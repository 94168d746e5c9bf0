#include "skin/store.h"

#include <QDir>
#include <algorithm>

#include "platform/error.h"
#include "platform/files.h"

namespace lumora::skin {

TSkinStore::TSkinStore(const QString& folder) {
    const QDir directory(folder);
    for (const QString& file : directory.entryList({"*.skn"}, QDir::Files, QDir::Name)) {
        items_.push_back({"SkinItem" + QString::number(count()), directory.filePath(file)});
    }
}

void TSkinStore::SetName(int index, const QString& name) {
    if (name == Name(index)) return;
    if (std::ranges::count(items_, name, &TSkinCollectionItem::name) > 0) {
        throw Error("The name " + name + " is already used.");
    }
    items_[index].name = name;
}

QByteArray TSkinStore::DataStream(int index) const {
    return read_bytes(items_.at(index).path);
}

}  // namespace lumora::skin
