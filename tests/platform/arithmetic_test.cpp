#include "platform/arithmetic.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lumora {
namespace {

TEST(Arithmetic, RoundsAndWrapsLikeTheMathsLibraryOnBothSidesOfZero) {
    for (int dividend = -30; dividend <= 30; ++dividend) {
        for (int divisor = 1; divisor <= 6; ++divisor) {
            SCOPED_TRACE(testing::Message() << dividend << " / " << divisor);
            const double exact = double(dividend) / divisor;
            EXPECT_EQ(quotient_half_even(dividend, divisor), std::llrint(exact));
            EXPECT_EQ(floor_mod(dividend, divisor), dividend - divisor * int(std::floor(exact)));
        }
    }
    EXPECT_EQ(quotient_half_even(7, 0), 0);
}

}  // namespace
}  // namespace lumora
