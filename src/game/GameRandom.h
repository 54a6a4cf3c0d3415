// The game's one pseudo-random generator. The program seeds it from the clock; tests seed it or
// replace it with a source of their own.
#pragma once

#include <cstdint>
#include <random>

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform integer 0..n-1 (n >= 1).
    virtual int Random(int n) = 0;
};

class GameRandom final : public RandomSource {
public:
    explicit GameRandom(std::uint32_t seed = 1) : m_engine(seed) {}
    void seed(std::uint32_t value) { m_engine.seed(value); }
    int Random(int n) override;

private:
    std::mt19937 m_engine;
};
