#include "skin/ui/form_skinner.h"

#include <QApplication>
#include <QFileDialog>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QToolTip>
#include <QWhatsThis>
#include <QWindow>

#include "skin/ui/system_menu.h"

namespace lumora::skin {
namespace {

constexpr int hint_pause_ms = 1000;
constexpr int hint_time_ms = 2500;

Qt::CursorShape cursor_for(Qt::Edges edges) {
    const bool sideways = edges & (Qt::LeftEdge | Qt::RightEdge), upright = edges & (Qt::TopEdge | Qt::BottomEdge);
    if (sideways && upright) {
        return edges.testFlag(Qt::LeftEdge) == edges.testFlag(Qt::TopEdge) ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
    }
    return sideways ? Qt::SizeHorCursor : upright ? Qt::SizeVerCursor : Qt::ArrowCursor;
}

QString hint_for(CaptionAction action) {
    switch (action) {
        case CaptionAction::close: return "Close";
        case CaptionAction::maximize: return "Maximize";
        case CaptionAction::minimize: return "Minimize";
        default: return {};
    }
}

/// Moves the limits that were set by hand. Those of the layout have moved already, and differ from the old ones.
void grow_size_limits(QWidget& window, QSize old_least, QSize old_most, QSize growth) {
    const auto grow = [&](int now, int old, int by, void (QWidget::*set)(int)) {
        if (now == old && by != 0 && old > 0 && old < QWIDGETSIZE_MAX) (window.*set)(std::max(old + by, 0));
    };
    grow(window.maximumWidth(), old_most.width(), growth.width(), &QWidget::setMaximumWidth);
    grow(window.maximumHeight(), old_most.height(), growth.height(), &QWidget::setMaximumHeight);
    grow(window.minimumWidth(), old_least.width(), growth.width(), &QWidget::setMinimumWidth);
    grow(window.minimumHeight(), old_least.height(), growth.height(), &QWidget::setMinimumHeight);
}

void activate_layout(QWidget& window) {
    if (!window.layout()) return;
    window.layout()->invalidate();
    window.layout()->activate();
}

}  // namespace

TFormSkinner::TFormSkinner(QWidget& form, const Look& look) : QWidget(&form), form_(form) {
    setMouseTracking(true);
    setAttribute(Qt::WA_NoMousePropagation);
    hint_timer_.setSingleShot(true);
    hint_timer_.setInterval(hint_pause_ms);
    connect(&hint_timer_, &QTimer::timeout, this, &TFormSkinner::ShowCaptionHint);
    new QShortcut(Qt::ALT | Qt::Key_Space, this, [this] { PopupSysMenu({borders_.left(), borders_.top()}); });

    set_frameless(true);
    RefreshSkin(look);
    form.installEventFilter(this);
    show();
}

TFormSkinner* TFormSkinner::of(const QWidget& form) {
    return form.findChild<TFormSkinner*>(QString(), Qt::FindDirectChildrenOnly);
}

void TFormSkinner::RefreshSkin(const Look& look) {
    set_hot({});
    look_ = look;
    borders_ = frame_metrics(*look.skin);
    FitWindowSize(borders_ + room_for_title());
    UpdateRegion();
    update();
}

void TFormSkinner::Detach() {
    form_.removeEventFilter(this);
    if (QWindow* handle = form_.windowHandle()) handle->removeEventFilter(this);
    if (shaped_) form_.clearMask();
    FitWindowSize({});
    set_frameless(false);
}

// `setWindowFlags` would hide the window, and so end a modal dialog.
void TFormSkinner::set_frameless(bool frameless) {
    form_.overrideWindowFlags(form_.windowFlags().setFlag(Qt::FramelessWindowHint, frameless));
    if (QWindow* handle = form_.windowHandle()) handle->setFlag(Qt::FramelessWindowHint, frameless);
}

/// A message box is only as wide as its text, which may be shorter than its title.
QMargins TFormSkinner::room_for_title() const {
    if (!qobject_cast<QMessageBox*>(&form_)) return {};
    const TDataSkinTitle& title = look_.skin->Title;
    const int needed = title.TextShift + fontMetrics().horizontalAdvance(form_.windowTitle()) + title.TextRightClip;
    const int each_side = std::max(needed - form_.layout()->minimumSize().grownBy(borders_).width(), 0) / 2;
    return {each_side, 0, each_side, 0};
}

void TFormSkinner::FitWindowSize(const QMargins& added) {
    const QMargins change = added - added_;
    added_ = added;
    if (change.isNull()) return;
    const QSize size = form_.size().grownBy(change);
    activate_layout(form_);
    const QSize least = form_.minimumSize(), most = form_.maximumSize();

    form_.setContentsMargins(form_.contentsMargins() + change);
    activate_layout(form_);
    grow_size_limits(form_, least, most, QSize(0, 0).grownBy(change));
    if (!form_.isMaximized() && !form_.isFullScreen()) form_.resize(size);
}

void TFormSkinner::UpdateRegion() {
    const QRect whole = form_.rect();
    setGeometry(whole);
    // An empty mask would mean no mask; the point outside keeps a frame without borders from covering the window.
    setMask(QRegion(whole) - whole.marginsRemoved(borders_) + QRect(-1, -1, 1, 1));

    const QRegion shape = form_.isMaximized() ? whole : frame().region();
    if (shape != whole) {
        form_.setMask(shape);
    } else if (shaped_) {
        form_.clearMask();
    }
    shaped_ = shape != whole;
}

WindowFrame TFormSkinner::frame() const {
    const Qt::WindowFlags flags = form_.windowFlags();
    const bool sizeable = form_.minimumSize() != form_.maximumSize();
    return {*look_.skin,
            {
                .size = form_.size(),
                .title = form_.windowTitle().isEmpty() ? QApplication::applicationDisplayName() : form_.windowTitle(),
                .font = QApplication::font(),
                .icon = form_.windowIcon(),
                .active = form_.isActiveWindow() || dragged_,
                .maximized = form_.isMaximized(),
                .sizeable = sizeable,
                .dialog_frame = form_.windowType() != Qt::Window,
                .standard_dialog = qobject_cast<QMessageBox*>(&form_) || qobject_cast<QFileDialog*>(&form_),
                .right_to_left = form_.isRightToLeft(),
                .system_menu = flags.testAnyFlags(Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
                .minimize_box = flags.testFlag(Qt::WindowMinimizeButtonHint),
                .maximize_box = flags.testFlag(Qt::WindowMaximizeButtonHint) && sizeable,
                .help_box = flags.testFlag(Qt::WindowContextHelpButtonHint),
            }};
}

bool TFormSkinner::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &form_) {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Expose) {
            QMetaObject::invokeMethod(this, &TFormSkinner::keep_place_known, Qt::QueuedConnection);
        }
        return false;
    }
    switch (event->type()) {
        case QEvent::Show:
            if (QWindow* handle = form_.windowHandle()) handle->installEventFilter(this);
            break;
        case QEvent::Resize:
        case QEvent::WindowStateChange:
            UpdateRegion();
            update();
            break;
        case QEvent::ActivationChange:
            if (form_.isActiveWindow()) dragged_ = false;
            if (auto* menu_bar = form_.findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly)) menu_bar->update();
            update();
            break;
        case QEvent::WindowTitleChange:
        case QEvent::WindowIconChange: update(); break;
        case QEvent::Hide: set_hot({}); break;
        default: break;
    }
    return false;
}

// Some desktops tell a window without their frame, as it is mapped, where it stands inside their own frame. The
// window stays where it was put, but lists and menus that open from it would then come up in the screen's corner.
void TFormSkinner::keep_place_known() {
    QWindow* handle = form_.windowHandle();
    if (!handle || !form_.isVisible() || form_.isMaximized() || form_.isFullScreen()) return;
    if (handle->position() != form_.geometry().topLeft()) handle->setPosition(form_.geometry().topLeft());
}

void TFormSkinner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    frame().PaintFrame(painter, hot_);
}

void TFormSkinner::set_hot(HotButton hot) {
    if (std::exchange(hot_, hot) == hot) return;
    update(0, 0, width(), borders_.top());
    QToolTip::hideText();
    hint_timer_.stop();
    if (hot.definition && !hot.pressed && look_.switches.xoCaptionButtonHint) hint_timer_.start();
}

void TFormSkinner::ShowCaptionHint() {
    const QPoint cursor = mapFromGlobal(QCursor::pos());
    const auto button = frame().SysButtonAt(cursor);
    if (!button) return set_hot({});
    const QPoint place = mapToGlobal(QPoint(button->Bounds.left(), cursor.y()));
    QToolTip::showText(place, hint_for(button->action), this, button->Bounds, hint_time_ms);
}

void TFormSkinner::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const WindowFrame parts = frame();
    if (const auto button = parts.SysButtonAt(event->pos())) {
        set_hot({button->Definition, true});
    } else if (const Qt::Edges edges = parts.edges_at(event->pos())) {
        dragged_ = form_.windowHandle()->startSystemResize(edges);
    } else if (parts.is_on_title(event->pos()) && !form_.isMaximized()) {
        title_drag_ = {event->globalPosition().toPoint(), form_.pos()};
    }
}

void TFormSkinner::mouseMoveEvent(QMouseEvent* event) {
    // The window moves itself, by the whole way from the press: a desktop that is handed the drag measures it from
    // where the pointer is when it takes over. A double click moves nothing.
    if (title_drag_ && event->buttons().testFlag(Qt::LeftButton)) {
        const QPoint way = event->globalPosition().toPoint() - title_drag_->pointer;
        if (!title_drag_->moving && way.manhattanLength() < 3) return;
        title_drag_->moving = true;
        form_.move(title_drag_->window + way);
        return;
    }
    const WindowFrame parts = frame();
    const auto button = parts.SysButtonAt(event->pos());
    setCursor(cursor_for(button ? Qt::Edges() : parts.edges_at(event->pos())));
    if (button && button->Definition == hot_.definition) return;
    set_hot({button && form_.isActiveWindow() ? button->Definition : nullptr});
}

void TFormSkinner::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    title_drag_.reset();
    dragged_ = false;
    const auto button = frame().SysButtonAt(event->pos());
    if (!button || hot_ != HotButton{button->Definition, true}) return set_hot({});
    set_hot({button->Definition, false});
    if (button->Enabled) SysButtonClick(button->action, event->pos());
}

void TFormSkinner::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const WindowFrame parts = frame();
    if (const auto button = parts.SysButtonAt(event->pos())) {
        if (button->action == CaptionAction::system_menu) close_later(&form_);
    } else if (form_.isMaximized() || parts.window().maximize_box) {
        ToggleMaximize();
    }
}

void TFormSkinner::contextMenuEvent(QContextMenuEvent* event) {
    if (frame().is_on_title(event->pos())) PopupSysMenu(event->pos());
}

void TFormSkinner::leaveEvent(QEvent*) {
    set_hot({});
}

void TFormSkinner::SysButtonClick(CaptionAction action, QPoint at) {
    switch (action) {
        case CaptionAction::close: return close_later(&form_);
        case CaptionAction::maximize: return ToggleMaximize();
        case CaptionAction::minimize: return form_.showMinimized();
        case CaptionAction::system_menu: return PopupSysMenu(at + QPoint(1, 1));
        case CaptionAction::help: return QWhatsThis::enterWhatsThisMode();
        case CaptionAction::none: return;
    }
}

void TFormSkinner::ToggleMaximize() {
    set_hot({});
    form_.isMaximized() ? form_.showNormal() : form_.showMaximized();
}

void TFormSkinner::PopupSysMenu(QPoint at) {
    const WindowFrame parts = frame();
    if (!double_click_.hasExpired()) {
        const auto button = parts.SysButtonAt(at);
        if (button && button->action == CaptionAction::system_menu) return close_later(&form_);
    }
    double_click_.setRemainingTime(QApplication::doubleClickInterval());
    if (!system_menu_) system_menu_ = new SystemMenu(this);
    system_menu_->open(parts.window(), mapToGlobal(at));
}

}  // namespace lumora::skin
