#pragma once

#include <QPalette>
#include <QTimer>

#include "skin/ui/look.h"

namespace lumora::skin {

/// Brings the style, the palette and every window's frame to the wished look, and frames windows as they are shown.
class TSkinManage : public QObject {
    Q_OBJECT

public:
    TSkinManage();
    ~TSkinManage() override;

    /// Without a skin: the plain look. Of a burst of wishes only the last is carried out.
    void PostAction(const Look& wished);

    const QPalette& plain_palette() const { return plain_palette_; }

signals:
    void look_changed();
    void framing(QWidget* window);
    void framed(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void TimerTick();
    void wear(const Look& look);
    bool WindowAllowed(const QWidget& window) const;
    void AddWindow(QWidget& window);

    const QString plain_style_;
    const QPalette plain_palette_;
    Look wished_;
    Look worn_;
    QTimer timer_;
};

}  // namespace lumora::skin
