#pragma once

#include <QTabBar>
#include <QTabWidget>
#include <vector>

namespace lumora {

/// The program's tab strip. Its arrow keys and wheel step over hidden tabs as over disabled ones, and so never turn to
/// a page that has no tab to show; Ctrl+Tab and Ctrl+Shift+Tab step its visible tabs round. A click gives it the
/// keyboard, and a page that it turns to cannot take the keyboard from it.
class TabBar : public QTabBar {
public:
    TabBar();

    /// Hides the current tab, as its menu's 关闭当前页 does, and leaves the keyboard on the strip at the tab that is
    /// current then.
    void close_current_tab();

    /// Does `work`, which may turn to another tab, while hidden tabs count as disabled.
    template <typename Work>
    void skipping_hidden(const Work& work) {
        const std::vector<int> hidden = disable_hidden();
        work();
        for (const int tab : hidden) setTabEnabled(tab, true);
    }

    /// The keyboard is at the current tab, and a menu that a key opens shows under its caption.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    /// The style's own mark of the focus shows in neither look: `paint_focus` marks it.
    void initStyleOption(QStyleOptionTab* option, int tab) const override;
    void paintEvent(QPaintEvent* event) override;
    /// Marks the current tab while the strip has the keyboard.
    void paint_focus(QPainter& painter) const;

    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    std::vector<int> disable_hidden();
    /// Turns to the next tab that is shown and enabled, that way round.
    void step(int direction);
    /// Does `work`, and gives the keyboard back to the strip if it had it before.
    template <typename Work>
    void keeping_focus(const Work& work);
};

/// Pages under a `TabBar`.
class TabPages : public QTabWidget {
public:
    explicit TabPages(const QString& name, TabBar* bar = new TabBar);
};

}  // namespace lumora
