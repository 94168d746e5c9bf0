#pragma once

#include <QApplication>

namespace lumora {

/// The application with its plain look, its Chinese standard texts, and a net under every event handler.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace lumora
