#pragma once
// The world's random source; seedable so that runs and tests are reproducible.
#include <cstdint>
#include <random>

namespace engine {

class Random
{
  public:
    explicit Random(uint64_t seed = std::random_device{}()) : m_engine(seed) {}
    void Seed(uint64_t seed) { m_engine.seed(seed); }

    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive)
    {
        if (maxExclusive <= minInclusive)
        {
            return minInclusive;
        }
        return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(m_engine);
    }
    // A float in [min, max].
    float Range(float min, float max)
    {
        if (max <= min)
        {
            return min;
        }
        return std::uniform_real_distribution<float>(min, max)(m_engine);
    }
    float Value() { return Range(0.0f, 1.0f); }
    std::mt19937_64& Engine() { return m_engine; }

  private:
    std::mt19937_64 m_engine;
};

} // namespace engine
