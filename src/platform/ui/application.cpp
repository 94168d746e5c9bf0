#include "platform/ui/application.h"

#include <QLibraryInfo>
#include <QStyle>
#include <QThread>
#include <QTranslator>

#include "platform/ui/guard.h"
#include "platform/ui/keyboard.h"
#include "platform/ui/opener.h"

namespace lumora {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    // Boxes without a title of their own bear this name; Qt also names temporary folders after it.
    setApplicationName(program_name);
    setAttribute(Qt::AA_DontUseNativeDialogs);
    setAttribute(Qt::AA_DontUseNativeMenuBar);

    // Charts and labels have fixed colours that need a light face, whatever the desktop's theme is.
    setStyle("Fusion");
    setPalette(style()->standardPalette());

    QFont text_font("WenQuanYi Micro Hei");
    text_font.setPixelSize(13);
    setFont(text_font);

    auto* standard_texts = new QTranslator(this);
    if (standard_texts->load("qtbase_zh_CN", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        installTranslator(standard_texts);
    }
    open_urls_quietly(this);
    installEventFilter(new KeyboardRules(this));
}

bool Application::notify(QObject* receiver, QEvent* event) {
    if (QThread::currentThread() != thread()) return QApplication::notify(receiver, event);
    // A box cannot open in the middle of painting or laying out.
    bool handled = true;
    guarded_later([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

}  // namespace lumora
