#include "combine/ui/hover_hints.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QTextDocument>
#include <QToolTip>

namespace lumora {
namespace {

class HoverHints : public QObject {
public:
    HoverHints(QAbstractItemView* view, std::function<QString(const QModelIndex&)> hint)
        : QObject(view), view_(view), hint_(std::move(hint)) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseMove) show_at(static_cast<QMouseEvent*>(event)->pos());
        return event->type() == QEvent::ToolTip;  // the view would answer it by hiding the hint
    }

private:
    void show_at(const QPoint& at) const {
        const QModelIndex index = view_->indexAt(at);
        QString text = hint_(index);
        if (text.isEmpty()) return QToolTip::hideText();
        // Only a hint in markup is wrapped.
        constexpr int longest_unwrapped = 80;
        if (text.size() > longest_unwrapped || Qt::mightBeRichText(text)) {
            text = Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
        }
        QToolTip::showText(view_->viewport()->mapToGlobal(at), text, view_->viewport(), view_->visualRect(index));
    }

    QAbstractItemView* view_;
    std::function<QString(const QModelIndex&)> hint_;
};

}  // namespace

void show_hover_hints(QAbstractItemView* view, std::function<QString(const QModelIndex&)> hint) {
    view->viewport()->setMouseTracking(true);
    view->viewport()->installEventFilter(new HoverHints(view, std::move(hint)));
}

}  // namespace lumora
