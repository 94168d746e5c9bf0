#pragma once

#include <QPointer>
#include <QWidget>

namespace lumora {

/// The controls that a long run disables until it ends. Qt would leave the keyboard nowhere when the control that has
/// it is disabled; here `holder`, which stays enabled during the run (its stop button), keeps it meanwhile, and the
/// control that had it gets it back when the run ends, unless the user has put it elsewhere since.
class HeldControls {
public:
    HeldControls(QWidget* holder, QList<QWidget*> controls) : holder_(holder), controls_(std::move(controls)) {}

    void add(QWidget* control) { controls_ << control; }
    /// Disables the controls, or enables them again. The holder must be enabled while they are held.
    void hold(bool held);

private:
    QPointer<QWidget> holder_;
    QList<QWidget*> controls_;
    QPointer<QWidget> left_;  ///< the control that had the keyboard when the run started
};

}  // namespace lumora
