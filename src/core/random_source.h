#pragma once
// The random draws of a board: Rnd is one uniform draw 0 <= r < 1 (single
// precision), Int rounds down. Each board owns one source; tests replace it
// with a scripted one to replay exact draws.

#include <cstdint>
#include <deque>
#include <random>

namespace tessolo {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Mixes fresh entropy into the generator. Never restarts it from a clock
    // reading alone, so two quick puzzles are never identical or correlated.
    virtual void reseed() = 0;
    virtual float rnd() = 0;
};

// Int(x): the largest whole number not greater than x.
int16_t vbInt(float x);

class SystemRandom final : public RandomSource {
public:
    SystemRandom();
    void reseed() override;
    float rnd() override;

private:
    std::mt19937 gen_;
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

}  // namespace tessolo
