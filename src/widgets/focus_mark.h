#pragma once

class QPainter;
class QRect;

namespace lumora {

/// Marks the part of a control that has the keyboard, where no look would show it: a dotted frame on a light line
/// and a dark line within, which show on any background and in any look.
void paint_focus_mark(QPainter& painter, const QRect& rect);

}  // namespace lumora
