#pragma once

#include <memory>

#include "indicators/dissection/dissection.h"
#include "widgets/controls.h"
#include "widgets/layout.h"
#include "widgets/page.h"

namespace lumora {

/// One page of the dissection window. Its `refill` runs whenever the user turns to it.
class DissectionView : public Page {
    Q_OBJECT

public:
    /// Takes other values, or the same ones with another range. The caller invalidates the page.
    void set_dissection(std::shared_ptr<const Dissection> dissection) { dissection_ = std::move(dissection); }

    /// Puts back the settings that do not carry over to other values.
    virtual void reset() {}

signals:
    /// The user wants to change the range that all views share.
    void range_wanted();

protected:
    /// Refills the page, or calls `handler`, when the user picks an item or clicks.
    void refill_on(std::initializer_list<QComboBox*> combos);
    void refill_on(std::initializer_list<QAbstractButton*> buttons);
    void on_pick(std::initializer_list<QComboBox*> combos, const std::function<void()>& handler);

    /// Never null. What paints later keeps a copy of this pointer.
    std::shared_ptr<const Dissection> dissection_ = std::make_shared<Dissection>();
};

/// The two combo boxes that choose the first and the last of a range of draws.
struct DrawRangeCombos {
    DrawRangeCombos(const QString& from_name, const QString& to_name);

    /// Lists the draws and chooses the last hundred.
    void reset(const std::shared_ptr<const Dissection>& dissection) const;
    LayoutItem around(const QString& text) const { return Row{from, text, to}; }

    QComboBox* const from;
    QComboBox* const to;
};

}  // namespace lumora
