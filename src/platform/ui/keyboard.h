#pragma once

#include <QObject>

namespace lumora {

/// The keys that mean the same in every window, whichever control has the keyboard:
/// - Ctrl+Tab and Ctrl+Shift+Tab go to the nearest tab strip around the control that has another tab to show, even
///   where the control would keep them to itself (a drop-down list does), and leave the keyboard on that strip;
/// - Enter presses a focused button, as Space does; a default button and the fields keep Qt's own handling.
class KeyboardRules : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace lumora
