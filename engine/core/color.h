/*
 * Defines a colour of three 8-bit channels that is white by default; opacity is kept apart from
 * it, with 255 as opaque.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Color {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;

    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

inline constexpr int kOpaque = 255;

}  // namespace engine
