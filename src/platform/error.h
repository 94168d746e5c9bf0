#pragma once

#include <QString>
#include <stdexcept>

namespace lumora {

/// A failure with a message for the user. Throwing one abandons the running operation; the program lives on.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

[[noreturn]] void throw_overflow();
[[noreturn]] void throw_division_by_zero();
[[noreturn]] void throw_range_error();

}  // namespace lumora
