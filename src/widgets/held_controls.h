#pragma once

#include <QPointer>
#include <QWidget>

namespace lumora {

/// The controls that a long run disables until it ends. Qt would leave the keyboard nowhere when the control that has
/// it is disabled; here `holder`, which stays enabled during the run (its stop button), keeps it meanwhile, and the
/// control that had it gets it back when the run ends, unless the user has put it elsewhere since.
class HeldControls {
public:
    /// What becomes of the holder: a stop button is enabled only while the controls are held; a button that both
    /// starts and stops the run is left as it is, enabled.
    enum class Holder { enabled_while_held, left_as_it_is };

    HeldControls(QWidget* holder, QList<QWidget*> controls, Holder kind = Holder::left_as_it_is)
        : holder_(holder), controls_(std::move(controls)), kind_(kind) {}

    void add(QWidget* control) { controls_ << control; }
    /// Disables the controls, or enables them again.
    void hold(bool held);

private:
    QPointer<QWidget> holder_;
    QList<QWidget*> controls_;
    Holder kind_;
    QPointer<QWidget> left_;  ///< the control that had the keyboard when the run started
};

}  // namespace lumora
