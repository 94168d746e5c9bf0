#pragma once

#include <QAbstractScrollArea>
#include <QModelIndex>
#include <QPainter>

namespace lumora {

/// Marks the part of a control that has the keyboard, where no look would show it: a dotted frame on a light line
/// and a dark line within, which show on any background and in any look.
void paint_focus_mark(QPainter& painter, const QRect& rect);

/// A scrolling control that marks its inside while it has the keyboard but shows nothing that could carry the mark
/// (a caret, a current line or cell): an empty memo, a list or a grid without a current line or cell.
template <typename Area>
class MarksFocusWhenBlank : public Area {
protected:
    using Area::Area;

    /// Whether nothing in the control shows that it has the keyboard.
    virtual bool is_blank() const = 0;
    /// To be called whenever `is_blank` may have changed.
    void blankness_may_have_changed() {
        if (this->hasFocus() && is_blank() != marked_) this->viewport()->update();
    }

    void paintEvent(QPaintEvent* event) override {
        Area::paintEvent(event);
        marked_ = this->hasFocus() && is_blank();
        if (!marked_) return;
        QPainter painter(this->viewport());
        paint_focus_mark(painter, this->viewport()->rect());
    }
    void focusInEvent(QFocusEvent* event) override {
        Area::focusInEvent(event);
        this->viewport()->update();
    }
    void focusOutEvent(QFocusEvent* event) override {
        Area::focusOutEvent(event);
        this->viewport()->update();
    }

private:
    bool marked_ = false;
};

/// A list or a grid that marks its inside while it has the keyboard and no current line or cell, as while it is empty.
template <typename View>
class MarksItemFocusWhenBlank : public MarksFocusWhenBlank<View> {
protected:
    using MarksFocusWhenBlank<View>::MarksFocusWhenBlank;

    bool is_blank() const override { return !this->currentIndex().isValid(); }
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override {
        MarksFocusWhenBlank<View>::currentChanged(current, previous);
        this->blankness_may_have_changed();
    }
};

}  // namespace lumora
