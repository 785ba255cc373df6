#pragma once
// The random draws of a board: rnd() is one uniform draw 0 <= r < 1 (single
// precision), roundDown() its whole part. Each board owns one source; tests replace
// it with a scripted one to replay exact draws.

#include <array>
#include <cstdint>
#include <deque>

namespace tessolo {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Mixes fresh entropy into the generator. Never restarts it from a clock
    // reading alone, so two quick puzzles are never identical or correlated.
    virtual void reseed() = 0;
    virtual float rnd() = 0;
};

// The largest whole number not greater than x. Inline and without a
// library call, since a new puzzle takes it some 4,000 times.
inline int16_t roundDown(float x)
{
    const int truncated = static_cast<int>(x);
    return static_cast<int16_t>(truncated - (static_cast<float>(truncated) > x ? 1 : 0));
}

// xoshiro128** behind the board: a new puzzle takes some 4,000 draws and
// several reseeds, and both must stay cheap. The system's entropy is read once;
// each reseed folds a high-resolution clock reading and a counter into the
// running state, so it only ever adds entropy.
class SystemRandom final : public RandomSource {
public:
    SystemRandom();
    void reseed() override;
    float rnd() override;

private:
    std::uint32_t next();
    void mix(std::uint64_t value);

    std::array<std::uint32_t, 4> state_{};
    std::uint64_t reseeds_ = 0;
};

// Returns the draws it was given, in order; reseed does nothing.
// Running out of draws is a fault of the test and aborts.
class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(std::deque<float> draws) : draws_(std::move(draws)) {}
    void push(float r) { draws_.push_back(r); }
    void reseed() override { ++reseeds_; }
    float rnd() override;
    int reseeds() const { return reseeds_; }
    std::size_t remaining() const { return draws_.size(); }

private:
    std::deque<float> draws_;
    int reseeds_ = 0;
};

// xorshift32 from a seed of its own: a few instructions a draw, like the
// board's own generator, and the same draws on every run, so the benchmarks
// count the same work and a test plays the same puzzles. A reseed moves it on
// by a fixed step instead of reading the clock.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed = 2463534242u) : state_(seed != 0 ? seed : 1u) {}  // xorshift never leaves 0
    void reseed() override { state_ = (state_ * 2654435761u + 0x9e3779b9u) | 1u; }
    float rnd() override
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ >> 8) * (1.0f / 16777216.0f);
    }

private:
    std::uint32_t state_;
};

}  // namespace tessolo
