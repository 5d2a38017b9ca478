#pragma once

#include <cstdint>
#include <vector>

#include "engine/draw/draw_list.h"
#include "platform/sdl/damage.h"

namespace platform {

/// What one item of a draw list put on a kept frame: enough to tell whether the item that a later frame has
/// in its place puts the same. Its pointers are only compared, never followed, since they may be gone.
struct Footprint {
    engine::DrawItem item;
    /// The image it showed, by `Image::id`, or its lettering's.
    std::uint64_t image = 0;
    /// Its stencil's mask's.
    std::uint64_t revision = 0;
    /// The pixels that it can touch, on the target.
    SDL_Rect box{};
    /// If it cannot be drawn in part, a damage that touches it must take it whole.
    bool clipsExactly = true;
};

/// Marks where the frame of `after` differs from that of `before`: the old and the new place of every item
/// that was added, removed or changed. `after`'s pointers must hold; `toTarget` maps its screen to the
/// target's pixels.
void markChanges(const std::vector<Footprint>& before, const std::vector<Footprint>& after,
                 const engine::Affine& toTarget, Damage& damage);
/// How many items, from the first, `before` and `after` draw alike, masks and all.
std::size_t sharedStart(const std::vector<Footprint>& before, const std::vector<Footprint>& after);
/// Widens the damage to the whole of each item that cannot be drawn in part.
/// True if it took in any.
bool markWholes(const std::vector<Footprint>& footprints, Damage& damage);

}  // namespace platform
