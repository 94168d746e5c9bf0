#pragma once

#include <QString>

namespace lumora {

/// Starts playing a .wav file and returns. Silent when the file or a sound device is missing.
void play_sound(const QString& path);

}  // namespace lumora
