#include "core/random_source.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tessolo {
namespace {

TEST(RandomSource, IntRoundsDown)
{
    const struct {
        float x;
        int16_t want;
    } cases[] = {{0.0f, 0}, {0.999f, 0}, {1.0f, 1}, {3.75f, 3}, {-0.5f, -1}, {-2.0f, -2}};
    for (const auto& c : cases)
        EXPECT_EQ(vbInt(c.x), c.want) << c.x;
}

// Int(Rnd * n) picks one of n places: it must never reach n, whatever float
// below 1 the draw is. Rounding of the product is monotone, so the floats
// just below 1 are the ones at risk.
TEST(RandomSource, IntOfScaledDrawStaysBelowTheScale)
{
    for (int n = 1; n <= 36; ++n) {
        float r = 1.0f;
        for (int step = 0; step < 4096; ++step) {
            r = std::nextafter(r, 0.0f);
            ASSERT_LT(vbInt(r * static_cast<float>(n)), n) << "n " << n << " r " << r;
        }
    }
}

TEST(RandomSource, SystemDrawsStayInTheUnitInterval)
{
    SystemRandom random;
    float low = 1.0f;
    float high = 0.0f;
    for (int i = 0; i < 200000; ++i) {
        if (i % 1000 == 0)
            random.reseed();
        const float r = random.rnd();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        low = std::min(low, r);
        high = std::max(high, r);
    }
    // The draws cover the interval, not some corner of it.
    EXPECT_LT(low, 0.001f);
    EXPECT_GT(high, 0.999f);
}

TEST(RandomSource, TwoQuickSourcesDiffer)
{
    SystemRandom a;
    SystemRandom b;
    int same = 0;
    for (int i = 0; i < 16; ++i)
        same += a.rnd() == b.rnd() ? 1 : 0;
    EXPECT_LT(same, 16);
}

}  // namespace
}  // namespace tessolo
