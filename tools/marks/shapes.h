#pragma once

// Derives where a picture is drawn from its pixels, as the coarse grid that the engine hands out beside the
// picture's size and mark.

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/shape.h"

namespace marks {

/// A cell's side, in design units (one pixel of the plain rendering each).
inline constexpr int kCell = 8;
/// A pixel is seen where it is at least half opaque.
inline constexpr std::uint8_t kSeen = 128;

/// The shape of a picture of `width` x `height` pixels, given their alpha row by row from the top. A cell is
/// filled where at least an eighth of its pixels are seen, so that a thin line (a cobweb's thread) fills the
/// cells it crosses, and the faint rim of a soft blob, or a stray speck, does not.
engine::Shape deriveShape(std::span<const std::uint8_t> alpha, int width, int height);

/// `{"name.png": {"cell": 8, "columns": N, "rows": ["0f80", ...]}, ...}`, as the engine reads it: one string
/// a row from the top, a hex digit for every four cells, the leftmost in the digit's highest bit.
std::string toJson(const std::vector<std::pair<std::string, engine::Shape>>& shapes);

}  // namespace marks
