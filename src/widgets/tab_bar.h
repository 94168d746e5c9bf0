#pragma once

#include <QTabBar>
#include <QTabWidget>
#include <vector>

namespace lumora {

/// A tab strip whose arrow keys and wheel step over hidden tabs as over disabled ones, and so never turn to a page
/// that has no tab to show.
class TabBar : public QTabBar {
public:
    /// Does `work`, which may turn to another tab, while hidden tabs count as disabled.
    template <typename Work>
    void skipping_hidden(const Work& work) {
        const std::vector<int> hidden = disable_hidden();
        work();
        for (const int tab : hidden) setTabEnabled(tab, true);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    std::vector<int> disable_hidden();
};

/// Pages under a `TabBar`, whose Ctrl+Tab steps over hidden tabs too.
class TabPages : public QTabWidget {
public:
    explicit TabPages(const QString& name, TabBar* bar = new TabBar);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace lumora
