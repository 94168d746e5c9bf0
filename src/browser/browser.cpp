// The embedded web browser, loaded on first use.

#include <unistd.h>

#include <QQuickWindow>
#include <QWebEngineView>
#include <QtWebEngineQuick/QtWebEngineQuick>

/// A browser that goes to whatever its property "url" is set to; null where none can run.
extern "C" Q_DECL_EXPORT QWidget* create_browser() {
    // The engine's sandbox does not work for the superuser, and the engine answers that by ending the process.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")) return nullptr;
    // The engine cannot start without its shared OpenGL context, which would cost every start of the program 0.1 s.
    QtWebEngineQuick::initialize();
    // Drawn with OpenGL, the browser would have the main window created anew.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + " --disable-gpu");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    return new QWebEngineView;
}
