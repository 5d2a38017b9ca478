#pragma once

#include <cstdint>
#include <random>

namespace engine {

/// A seeded 32-bit Mersenne twister.
class Random {
public:
    explicit Random(std::uint32_t seed) : twister_(seed) {}

    /// Uniform, both ends included.
    int integer(int low, int high) { return std::uniform_int_distribution(low, high)(twister_); }
    /// Uniform, `high` excluded.
    double real(double low, double high) { return std::uniform_real_distribution(low, high)(twister_); }

private:
    std::mt19937 twister_;
};

}  // namespace engine
