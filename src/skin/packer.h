#pragma once

#include <QImage>

#include "skin/container.h"

// Writing skin files. The program only reads them: this serves the tool that makes the shipped skins, and the tests.
namespace lumora::skin {

/// The bytes of a 24-bit bitmap file.
QByteArray bitmap_file(const QImage& image);

/// Header, names, sizes and entries, not yet compressed.
QByteArray build_container(const std::vector<SkinEntry>& entries, int version);

/// The skin file that holds a container.
QByteArray compress_container(const QByteArray& container);

}  // namespace lumora::skin
