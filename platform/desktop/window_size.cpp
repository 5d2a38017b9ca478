/*
 * Splits the text at its first 'x' and reads each half as a whole number within limits; a failure
 * in either half ends in the same exception.
 */
#include "platform/desktop/window_size.h"

#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>

namespace platform {
namespace {

constexpr int kShortestSide = 64;
constexpr int kLongestSide = 8192;

std::optional<double> parseSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
    // The number must use up the whole text: "1024x768x2" leaves "768x2" as the height, where
    // parsing stops at the 'x' and the side is refused.
    if (error != std::errc() || end != text.end()) return std::nullopt;
    if (side < kShortestSide || side > kLongestSide) return std::nullopt;
    return side;
}

}  // namespace

engine::Size parseWindowSize(std::string_view text) {
    if (const std::size_t cross = text.find('x'); cross != std::string_view::npos) {
        const auto width = parseSide(text.substr(0, cross));
        // With nothing after the 'x' this is an empty text, which from_chars reports as an error.
        const auto height = parseSide(text.substr(cross + 1));
        if (width && height) return {*width, *height};
    }
    throw std::invalid_argument("--window: " + std::string(text) + " is not WxH with both sides between " +
                                std::to_string(kShortestSide) + " and " + std::to_string(kLongestSide));
}

}  // namespace platform
