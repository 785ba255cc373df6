#include "core/random_source.h"

#include <chrono>
#include <cmath>
#include <cstdlib>

namespace tessolo {

int16_t vbInt(float x)
{
    return static_cast<int16_t>(std::floor(x));
}

namespace {

std::seed_seq freshSeed(std::uint32_t extra)
{
    std::random_device device;
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return std::seed_seq{device(), device(), static_cast<std::uint32_t>(now),
                         static_cast<std::uint32_t>(static_cast<std::uint64_t>(now) >> 32), extra};
}

}  // namespace

SystemRandom::SystemRandom()
{
    auto seed = freshSeed(0);
    gen_.seed(seed);
}

void SystemRandom::reseed()
{
    // Keep the generator's own state in the mix, so a reseed can only add entropy.
    auto seed = freshSeed(gen_());
    gen_.seed(seed);
}

float SystemRandom::rnd()
{
    // 24 random bits give every float in [0, 1) on a grid of 2^-24, never 1.
    return static_cast<float>(gen_() >> 8) * (1.0f / 16777216.0f);
}

float ScriptedRandom::rnd()
{
    if (draws_.empty())
        std::abort();
    const float r = draws_.front();
    draws_.pop_front();
    return r;
}

}  // namespace tessolo
