#pragma once

// A picture of dirt whose opacity is how much of it is left. Two questions are asked of it, and they have
// two names: whether any of it is left at all, and whether a child can still see it.

#include "app/prelude.h"

namespace sudsworth {

/// Dirt fainter than this cannot be seen against the room, so a level that would not keep a child waiting on
/// dirt nobody sees counts it as clean.
inline constexpr int kFaint = 40;
/// The most that dirt can show and still not be seen: rubbed to this, it counts as clean.
inline constexpr int kUnseen = kFaint - 1;

/// Whether any of the dirt is left, seen or not.
inline bool anyDirtLeft(const Sprite& dirt) {
    return dirt.opacity() > 0;
}

/// Whether a child can still see the dirt.
inline bool dirtShows(const Sprite& dirt) {
    return dirt.opacity() >= kFaint;
}

}  // namespace sudsworth
