#pragma once

#include <QObject>

#include "skin/store.h"
#include "skin/ui/manager.h"

namespace lumora::skin {

/// The front of the skin engine: holds the current skin and whether it is worn. There is one in the program, and
/// the plain look returns when it goes. A change shows at once while no window is on screen, else after 250 ms.
class TSkinData : public QObject {
    Q_OBJECT

public:
    explicit TSkinData(const SkinSwitches& switches = {});

    /// An index outside the store is ignored. A skin that cannot be read throws, and the old one stays.
    void LoadFromStore(const TSkinStore& store, int index);
    /// As `LoadFromStore`; of a file that does not exist only the name is kept.
    void SetSkinFile(const QString& path);
    const QString& SkinFile() const { return file_; }

    void SetActive(bool active);
    bool Active() const { return active_; }

    /// The skin that was loaded last; null before the first.
    const Skin* skin() const { return look_.skin.get(); }

signals:
    /// The windows have changed their look.
    void OnSkinChanged();
    void OnBeforeSkinForm(QWidget* window);
    void OnAfterSkinForm(QWidget* window);

private:
    void load(const QByteArray& file);
    void ApplyNewSkin();

    Look look_;
    QString file_;
    bool active_ = false;
    TSkinManage manager_;
};

}  // namespace lumora::skin
