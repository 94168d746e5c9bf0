#pragma once

#include <QLayout>
#include <QString>
#include <QWidget>
#include <initializer_list>

class QGroupBox;
class QScrollArea;
class QSplitter;

// Windows are laid out by nesting these:
//
//     set_layout(this, Column{Row{"期号", cb_qh, Stretch{}}, grow(grid), group("设置", Form{{"名称", e_name}})});
namespace lumora {

/// Empty room that takes up what is left.
struct Stretch {};

/// A fixed gap in pixels.
struct Space {
    int size;
};

/// Anything that can stand in a layout: a widget, a text (which becomes a label), a nested layout or a gap.
class LayoutItem {
public:
    LayoutItem(QWidget* widget) : widget_(widget) {}
    LayoutItem(const QString& text);
    LayoutItem(const char* text) : LayoutItem(QString(text)) {}
    LayoutItem(Stretch) : stretch_(1) {}
    LayoutItem(Space space) : space_(space.size) {}

protected:
    explicit LayoutItem(QLayout* layout) : layout_(layout) {}

private:
    friend class Box;
    friend class Grid;
    friend class Form;
    friend class Flow;
    friend LayoutItem grow(LayoutItem item, int share);
    friend void set_layout(QWidget* widget, const LayoutItem& content, int margin);
    friend QWidget* panel(const LayoutItem& content, int margin);

    QWidget* widget_ = nullptr;
    QLayout* layout_ = nullptr;
    int stretch_ = 0;
    int space_ = 0;
};

/// What `Row` and `Column` share.
class Box : public LayoutItem {
public:
    Box& add(const LayoutItem& item);

protected:
    Box(Qt::Orientation orientation, std::initializer_list<LayoutItem> items);
};

class Row : public Box {
public:
    Row(std::initializer_list<LayoutItem> items = {}) : Box(Qt::Horizontal, items) {}
};

class Column : public Box {
public:
    Column(std::initializer_list<LayoutItem> items = {}) : Box(Qt::Vertical, items) {}
};

/// Rows of cells in aligned columns; `Space{0}` leaves a cell empty, and `grow` widens its column.
class Grid : public LayoutItem {
public:
    Grid(std::initializer_list<std::initializer_list<LayoutItem>> rows = {});
    Grid& add(const LayoutItem& item, int row, int column);
};

/// A grid of captions and their controls, in which the controls take the spare width.
class Form : public Grid {
public:
    Form(std::initializer_list<std::initializer_list<LayoutItem>> rows);
};

/// A row that wraps onto further lines when the window is narrow; a nested `Row` stays together.
///
/// Each nested layout gets a parent widget of its own, so radio buttons in different nested rows do not exclude
/// each other: put those in a `QButtonGroup`.
class Flow : public LayoutItem {
public:
    Flow(std::initializer_list<LayoutItem> items = {});
    Flow& add(const LayoutItem& item);
};

/// Lets an item take the spare room, in proportion to `share`.
LayoutItem grow(LayoutItem item, int share = 1);

void set_layout(QWidget* widget, const LayoutItem& content, int margin = 8);

/// A plain widget around `content`, to show, hide or enable it as one.
QWidget* panel(const LayoutItem& content, int margin = 0);

QGroupBox* group(const QString& title, const LayoutItem& content);

/// Scrolls `content` when it does not fit.
QScrollArea* scrolling(const LayoutItem& content);

/// Two panes with a movable divider; `first_size` is the first one's size in pixels, and the second takes the rest.
QSplitter* splitter(Qt::Orientation orientation, const LayoutItem& first, const LayoutItem& second, int first_size);

}  // namespace lumora
