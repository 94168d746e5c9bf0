#include "skin/ui/manager.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

#include "platform/ui/keyboard.h"
#include "skin/ui/form_skinner.h"
#include "skin/ui/skin_style.h"

namespace lumora::skin {
namespace {

constexpr int delay_ms = 250;
constexpr int unframed_tag = 99;

/// Not a menu, a tool tip or a splash picture.
bool is_form(const QWidget& widget) {
    const Qt::WindowType type = widget.windowType();
    return type == Qt::Window || type == Qt::Dialog || type == Qt::Tool || type == Qt::Sheet;
}

bool has_caption(const QWidget& window) {
    const Qt::WindowFlags flags = window.windowFlags();
    return flags.testFlag(Qt::WindowTitleHint) && !flags.testFlag(Qt::FramelessWindowHint);
}

/// Text colours stay: labels and cells rely on black.
QPalette skinned_palette(QPalette palette, const SkinColours& colours) {
    palette.setColor(QPalette::Window, colours.ButtonFace);
    palette.setColor(QPalette::Button, colours.ButtonFace);
    palette.setColor(QPalette::Disabled, QPalette::Base, colours.ButtonFace);
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, colours.Hilight);
        palette.setColor(group, QPalette::HighlightedText, colours.HilightText);
    }
    return palette;
}

/// A menu of a framed window's bar opens with its first item chosen, whether a click or a key opened it.
void choose_first_item(QMenu& menu) {
    const auto* bar = qobject_cast<const QMenuBar*>(menu.parentWidget());
    if (!bar || !TFormSkinner::of(*bar->window()) || menu.activeAction()) return;
    if (QAction* first = first_choosable(menu.actions())) menu.setActiveAction(first);
}

}  // namespace

TSkinManage::TSkinManage() : plain_style_(QApplication::style()->name()), plain_palette_(QApplication::palette()) {
    timer_.setSingleShot(true);
    timer_.setInterval(delay_ms);
    connect(&timer_, &QTimer::timeout, this, &TSkinManage::TimerTick);
}

TSkinManage::~TSkinManage() {
    if (worn_.skin) wear({});
}

void TSkinManage::PostAction(const Look& wished) {
    wished_ = wished;
    const auto is_on_screen = [](const QWidget* window) { return is_form(*window) && window->isVisible(); };
    if (std::ranges::any_of(QApplication::topLevelWidgets(), is_on_screen)) {
        timer_.start();
    } else {
        TimerTick();
    }
}

void TSkinManage::TimerTick() {
    if (wished_.skin == worn_.skin) return;
    wear(wished_);
    emit look_changed();
}

void TSkinManage::wear(const Look& look) {
    worn_ = look;
    if (look.skin) {
        QApplication::setStyle(new SkinStyle(plain_style_, look));
        QApplication::setPalette(skinned_palette(plain_palette_, look.skin->Colours));
        qApp->installEventFilter(this);
    } else {
        qApp->removeEventFilter(this);
        QApplication::setStyle(plain_style_);
        QApplication::setPalette(plain_palette_);
    }

    for (QWidget* window : QApplication::topLevelWidgets()) {
        TFormSkinner* skinner = TFormSkinner::of(*window);
        if (skinner && look.skin) {
            skinner->RefreshSkin(look);
        } else if (skinner) {
            skinner->Detach();
            delete skinner;
        } else if (look.skin && window->isVisible()) {
            AddWindow(*window);
        }
    }
}

bool TSkinManage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
    if (auto* menu = qobject_cast<QMenu*>(watched)) choose_first_item(*menu);
    AddWindow(*static_cast<QWidget*>(watched));
    return false;
}

bool TSkinManage::WindowAllowed(const QWidget& window) const {
    if (!is_form(window) || !has_caption(window) || has_tag(&window, unframed_tag)) return false;
    const bool is_preview = QString(window.metaObject()->className()).contains("preview", Qt::CaseInsensitive);
    const SkinSwitches& switches = worn_.switches;
    const bool allowed = switches.xoPreview || !is_preview;
    return switches.SkinControls[xcMainMenu] && (switches.OnFormSkin ? switches.OnFormSkin(window, allowed) : allowed);
}

void TSkinManage::AddWindow(QWidget& window) {
    if (!WindowAllowed(window) || TFormSkinner::of(window)) return;
    emit framing(&window);
    new TFormSkinner(window, worn_);
    emit framed(&window);
}

}  // namespace lumora::skin
