#include "core/random_source.h"

#include <chrono>
#include <cstdlib>

#if defined(__linux__)
#include <sys/random.h>
#else
#include <random>
#endif

namespace tessolo {

namespace {

// splitmix64: spreads any 64-bit value over all bits, so similar clock
// readings give unrelated states.
std::uint64_t splitmix(std::uint64_t& x)
{
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::uint32_t rotl(std::uint32_t x, int k)
{
    return (x << k) | (x >> (32 - k));
}

std::uint64_t clockNow()
{
    return static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

// 64 bits from the system's entropy. On Linux straight from the kernel: the
// standard random device would read the same, behind a parse of its token.
std::uint64_t systemEntropy()
{
#if defined(__linux__)
    std::uint64_t value = 0;
    if (getrandom(&value, sizeof value, GRND_NONBLOCK) == static_cast<ssize_t>(sizeof value))
        return value;
    return 0;  // the clock mixed in next still differs from run to run
#else
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
#endif
}

}  // namespace

SystemRandom::SystemRandom()
{
    mix(systemEntropy());
    mix(clockNow());
}

void SystemRandom::mix(std::uint64_t value)
{
    std::uint64_t x = value;
    for (std::uint32_t& word : state_)
        word ^= static_cast<std::uint32_t>(splitmix(x) >> 32);
    if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0)
        state_[0] = 1;  // the one state xoshiro cannot leave
}

void SystemRandom::reseed()
{
    mix(clockNow() ^ (++reseeds_ << 48) ^ (static_cast<std::uint64_t>(next()) << 16));
}

std::uint32_t SystemRandom::next()
{
    const std::uint32_t result = rotl(state_[1] * 5, 7) * 9;
    const std::uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 11);
    return result;
}

float SystemRandom::rnd()
{
    // 24 random bits give every float in [0, 1) on a grid of 2^-24, never 1.
    return static_cast<float>(next() >> 8) * (1.0f / 16777216.0f);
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
