// The embedded web browser, loaded on first use.

#include <unistd.h>

#include <QQuickWindow>
#include <QWebEngineView>

/// A browser that goes to whatever its property "url" is set to; null where none can run.
extern "C" Q_DECL_EXPORT QWidget* create_browser() {
    // The engine's sandbox does not work for the superuser, and the engine answers that by ending the process.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")) return nullptr;
    // With OpenGL, the main window would have to be created anew to hold the browser.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    return new QWebEngineView;
}
