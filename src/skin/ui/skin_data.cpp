#include "skin/ui/skin_data.h"

#include <QApplication>
#include <QFile>

#include "platform/files.h"

namespace lumora::skin {

TSkinData::TSkinData(const SkinSwitches& switches) : look_{nullptr, switches} {
    connect(&manager_, &TSkinManage::look_changed, this, &TSkinData::OnSkinChanged);
    connect(&manager_, &TSkinManage::framing, this, &TSkinData::OnBeforeSkinForm);
    connect(&manager_, &TSkinManage::framed, this, &TSkinData::OnAfterSkinForm);
}

void TSkinData::LoadFromStore(const TSkinStore& store, int index) {
    if (index >= 0 && index < store.count()) load(store.DataStream(index));
}

void TSkinData::SetSkinFile(const QString& path) {
    file_ = path;
    if (QFile::exists(path)) load(read_bytes(path));
}

void TSkinData::SetActive(bool active) {
    if (std::exchange(active_, active) != active) ApplyNewSkin();
}

void TSkinData::load(const QByteArray& file) {
    const bool dense = qApp->devicePixelRatio() > 1;
    look_.skin = std::make_shared<const Skin>(ParseSkinStream(file, manager_.plain_palette(), dense));
    ApplyNewSkin();
}

void TSkinData::ApplyNewSkin() {
    manager_.PostAction(active_ ? look_ : Look{});
}

}  // namespace lumora::skin
