#pragma once

#include <QApplication>

namespace lumora {

/// The name that the main window and the message boxes bear.
inline constexpr const char* program_name = "Lumora";

/// The application with its plain look, its Chinese standard texts, and a net under every event handler.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace lumora
