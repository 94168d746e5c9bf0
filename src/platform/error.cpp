#include "platform/error.h"

namespace lumora {

void throw_overflow() {
    throw Error("Integer overflow");
}

void throw_division_by_zero() {
    throw Error("Division by zero");
}

void throw_range_error() {
    throw Error("Range check error");
}

}  // namespace lumora
