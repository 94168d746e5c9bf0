#pragma once

#include <QString>

// Hands things to the desktop's other programs. Each returns whether something was started.
namespace lumora {

/// Opens a file with the desktop's handler for its kind.
bool open_file(const QString& path);

/// Opens an http or https address, and nothing else.
bool open_web_address(const QString& address);

bool open_calculator();
bool open_text_editor();

}  // namespace lumora
