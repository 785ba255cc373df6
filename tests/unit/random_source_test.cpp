#include "core/random_source.h"

#include <gtest/gtest.h>

#include <cmath>
#include <array>
#include <limits>
#include <set>
#include <vector>

namespace tessolo {
namespace {

TEST(RandomSource, IntRoundsDown)
{
    const struct {
        float x;
        int16_t want;
    } cases[] = {{0.0f, 0}, {0.999f, 0}, {1.0f, 1}, {3.75f, 3}, {-0.5f, -1}, {-2.0f, -2}};
    for (const auto& c : cases)
        EXPECT_EQ(roundDown(c.x), c.want) << c.x;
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
            ASSERT_LT(roundDown(r * static_cast<float>(n)), n) << "n " << n << " r " << r;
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

namespace tessolo {
namespace {

// Quick puzzles must never repeat: a reseed right after another, or two
// boards made in the same instant, still give unrelated draws.
TEST(RandomSource, QuickReseedsNeverRepeatADrawSequence)
{
    SystemRandom first;
    SystemRandom second;
    std::set<std::vector<float>> seen;
    for (int i = 0; i < 2000; ++i) {
        SystemRandom& random = i % 2 ? first : second;
        random.reseed();
        std::vector<float> draws;
        for (int d = 0; d < 8; ++d)
            draws.push_back(random.rnd());
        EXPECT_TRUE(seen.insert(draws).second) << "sequence repeated after reseed " << i;
    }
}

TEST(RandomSource, SystemDrawsAreEvenlySpread)
{
    SystemRandom random;
    std::array<int, 10> buckets{};
    const int draws = 100000;
    for (int i = 0; i < draws; ++i)
        ++buckets[static_cast<std::size_t>(roundDown(random.rnd() * 10.0f))];
    for (int count : buckets)
        EXPECT_NEAR(count, draws / 10, draws / 100) << "a tenth of the interval drew " << count;
}

}  // namespace
}  // namespace tessolo
