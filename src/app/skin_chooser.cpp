#include "app/skin_chooser.h"

#include <QDir>

#include "platform/error.h"
#include "platform/ui/boxes.h"

namespace lumora::app {

SkinChooser::SkinChooser(Core& core) : core_(core), SkinStore1(core.path("skins")) {
    follow_settings();
}

void SkinChooser::follow_settings() {
    try {
        wear_chosen();
    } catch (const Error& error) {
        plain_look();
        emit core_.program_folder.problem(error.message() + "，已改用精简版皮肤。");
    }
}

void SkinChooser::next_skin() {
    if (SkinStore1.count() == 0) return;
    // The index moves on even when the skin cannot be read, so that the next click gets past it.
    int& index = core_.datainfo.i_skin_index;
    index = int(std::max(index + qint64(1), qint64(0)) % SkinStore1.count());
    wear_chosen();
}

void SkinChooser::plain_look() {
    core_.datainfo.i_skin_index = -1;
    SkinData1.SetActive(false);
}

void SkinChooser::load_skin_file(QWidget* parent) {
    const auto file = choose_file_to_open(parent, {"载入", "皮肤文件(*.skn)|*.skn", core_.path()});
    if (file) SkinData1.SetSkinFile(*file);
}

void SkinChooser::wear_chosen() {
    const int index = core_.datainfo.i_skin_index;
    if (index < 0 || index >= SkinStore1.count()) return SkinData1.SetActive(false);
    try {
        SkinData1.LoadFromStore(SkinStore1, index);
    } catch (const Error& error) {
        const QString name = QDir(core_.path()).relativeFilePath(SkinStore1.FilePath(index));
        throw Error(QString("皮肤 %1：%2").arg(name, error.message()));
    }
    SkinData1.SetActive(true);
}

}  // namespace lumora::app
