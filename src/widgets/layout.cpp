#include "widgets/layout.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QSplitter>

namespace lumora {
namespace {

constexpr int gap = 6;

template <typename Layout, typename... Arguments>
Layout* make_layout(Arguments... arguments) {
    auto* layout = new Layout(arguments...);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(gap);
    return layout;
}

class FlowLayout : public QLayout {
public:
    ~FlowLayout() override { qDeleteAll(items_); }

    void addItem(QLayoutItem* item) override { items_ << item; }
    int count() const override { return int(items_.size()); }
    QLayoutItem* itemAt(int index) const override { return items_.value(index); }
    QLayoutItem* takeAt(int index) override { return index >= 0 && index < count() ? items_.takeAt(index) : nullptr; }

    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return arrange(QRect(0, 0, width, 0), false); }

    QSize minimumSize() const override {
        QSize size(0, 0);
        for (const QLayoutItem* item : items_) size = size.expandedTo(item->sizeHint());
        return size.grownBy(contentsMargins());
    }

    QSize sizeHint() const override {
        int width = contentsMargins().left() + contentsMargins().right();
        for (const QLayoutItem* item : items_) width += item->isEmpty() ? 0 : item->sizeHint().width() + gap;
        return {width, minimumSize().height()};
    }

    void setGeometry(const QRect& rect) override {
        QLayout::setGeometry(rect);
        arrange(rect, true);
    }

private:
    /// Breaks the items into lines of equal height and returns the height of them all.
    int arrange(const QRect& rect, bool move) const {
        const QRect area = rect.marginsRemoved(contentsMargins());
        const int line_height = minimumSize().shrunkBy(contentsMargins()).height();
        QPoint at = area.topLeft();
        for (QLayoutItem* item : items_) {
            if (item->isEmpty()) continue;
            const QSize size = item->sizeHint();
            if (at.x() > area.left() && at.x() + size.width() > area.right() + 1) {
                at = {area.left(), at.y() + line_height + gap};
            }
            if (move) item->setGeometry({at + QPoint(0, (line_height - size.height()) / 2), size});
            at.rx() += size.width() + gap;
        }
        return at.y() + line_height - rect.top() + contentsMargins().bottom();
    }

    QList<QLayoutItem*> items_;
};

}  // namespace

LayoutItem::LayoutItem(const QString& text) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    widget_ = label;
}

Box::Box(Qt::Orientation orientation, std::initializer_list<LayoutItem> items)
    : LayoutItem(
          make_layout<QBoxLayout>(orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom)) {
    for (const LayoutItem& item : items) add(item);
}

Box& Box::add(const LayoutItem& item) {
    auto* box = static_cast<QBoxLayout*>(layout_);
    if (item.widget_) {
        box->addWidget(item.widget_, item.stretch_);
    } else if (item.layout_) {
        box->addLayout(item.layout_, item.stretch_);
    } else if (item.stretch_ > 0) {
        box->addStretch(item.stretch_);
    } else {
        box->addSpacing(item.space_);
    }
    return *this;
}

Grid::Grid(std::initializer_list<std::initializer_list<LayoutItem>> rows) : LayoutItem(make_layout<QGridLayout>()) {
    int row = 0;
    for (const auto& cells : rows) {
        int column = 0;
        for (const LayoutItem& cell : cells) add(cell, row, column++);
        ++row;
    }
}

Grid& Grid::add(const LayoutItem& item, int row, int column) {
    auto* grid = static_cast<QGridLayout*>(layout_);
    if (item.widget_) grid->addWidget(item.widget_, row, column);
    if (item.layout_) grid->addLayout(item.layout_, row, column);
    if (item.stretch_ > 0) grid->setColumnStretch(column, item.stretch_);
    return *this;
}

Form::Form(std::initializer_list<std::initializer_list<LayoutItem>> rows) : Grid(rows) {
    static_cast<QGridLayout*>(layout_)->setColumnStretch(1, 1);
}

Flow::Flow(std::initializer_list<LayoutItem> items) : LayoutItem(make_layout<FlowLayout>()) {
    for (const LayoutItem& item : items) add(item);
}

Flow& Flow::add(const LayoutItem& item) {
    layout_->addWidget(panel(item));
    return *this;
}

LayoutItem grow(LayoutItem item, int share) {
    item.stretch_ = share;
    return item;
}

void set_layout(QWidget* widget, const LayoutItem& content, int margin) {
    QLayout* layout = content.layout_ ? content.layout_ : Column{content}.layout_;
    layout->setContentsMargins(margin, margin, margin, margin);
    widget->setLayout(layout);
}

QWidget* panel(const LayoutItem& content, int margin) {
    if (content.widget_ && margin == 0) return content.widget_;
    auto* widget = new QWidget;
    set_layout(widget, content, margin);
    return widget;
}

QGroupBox* group(const QString& title, const LayoutItem& content) {
    auto* box = new QGroupBox(title);
    set_layout(box, content, gap);
    return box;
}

QScrollArea* scrolling(const LayoutItem& content) {
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(panel(content));
    return area;
}

QSplitter* splitter(Qt::Orientation orientation, const LayoutItem& first, const LayoutItem& second, int first_size) {
    auto* panes = new QSplitter(orientation);
    panes->setChildrenCollapsible(false);
    panes->addWidget(panel(first));
    panes->addWidget(panel(second));
    panes->setStretchFactor(1, 1);
    panes->setSizes({first_size, 1});
    return panes;
}

}  // namespace lumora
