#include "platform/sdl/footprint.h"

#include <algorithm>

#include "platform/sdl/bitmap.h"

namespace platform {
namespace {

using engine::DrawItem;
using engine::PictureDraw;
using engine::TextDraw;

/// How far an item's next frame is looked for, past items that were added or removed.
constexpr std::size_t kLookAhead = 16;
/// A stroke changes what filtering shows this many of the mask's cells around it.
constexpr double kStrokeReach = 2;

bool isAlike(const PictureDraw& a, const PictureDraw& b) {
    return a.picture == b.picture && a.part == b.part && a.sweep == b.sweep;
}

bool isAlike(const TextDraw& a, const TextDraw& b) {
    return a.text == b.text && a.anchor == b.anchor;
}

bool isAlike(const std::optional<engine::Stencil>& a, const std::optional<engine::Stencil>& b) {
    if (!a || !b) return !a && !b;
    return a->mask == b->mask && a->maskToScreen == b->maskToScreen && a->inverted == b->inverted;
}

/// Everything of two items that shows, but the state of their masks. Their place in the order of drawing
/// is in the list, not in `globalZ`.
bool drawAlike(const DrawItem& a, const DrawItem& b) {
    const bool sameContent = std::visit(
        [&b](const auto& content) {
            const auto* other = std::get_if<std::decay_t<decltype(content)>>(&b.content);
            return other != nullptr && isAlike(content, *other);
        },
        a.content);
    return sameContent && a.toScreen == b.toScreen && a.tint == b.tint && a.opacity == b.opacity &&
           a.clip.scissor == b.clip.scissor && isAlike(a.clip.stencil, b.clip.stencil);
}

bool operator==(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool isSame(const Footprint& a, const Footprint& b) {
    return a.image == b.image && a.revision == b.revision && a.box == b.box && drawAlike(a.item, b.item);
}

/// The same item, over a mask that has had strokes since.
bool isRestroked(const Footprint& a, const Footprint& b) {
    return a.image == b.image && a.image != 0 && a.revision != b.revision && a.box == b.box &&
           b.item.clip.stencil && drawAlike(a.item, b.item);
}

void markStrokes(const Footprint& before, const Footprint& after, const engine::Affine& toTarget,
                 Damage& damage) {
    const engine::Stencil& stencil = *after.item.clip.stencil;
    const engine::Affine maskToTarget = toTarget * stencil.maskToScreen;
    for (const engine::Rect& tile : stencil.mask->changedSince(before.revision)) {
        const engine::Rect reach{tile.left - kStrokeReach, tile.bottom - kStrokeReach,
                                 tile.right + kStrokeReach, tile.top + kStrokeReach};
        const engine::Rect box = maskToTarget.hull(reach);
        const SDL_Rect pixels = pixelsUnder({box.left - 1, box.bottom - 1, box.right + 1, box.top + 1},
                                            SDL_MAX_SINT16, SDL_MAX_SINT16);
        SDL_Rect touched{};
        if (SDL_IntersectRect(&pixels, &after.box, &touched) == SDL_TRUE) damage.mark(touched);
    }
}

}  // namespace

// Items that are alike in both frames are paired in order, so that a pixel which no unpaired item touches is
// touched by the same items, drawn alike and in the same order, in both: it stays as it is.
void markChanges(const std::vector<Footprint>& before, const std::vector<Footprint>& after,
                 const engine::Affine& toTarget, Damage& damage) {
    std::size_t old = 0;
    std::size_t fresh = 0;
    const auto skipped = [](const std::vector<Footprint>& list, std::size_t from, const Footprint& wanted) {
        const std::size_t end = std::min(list.size(), from + 1 + kLookAhead);
        for (std::size_t at = from + 1; at < end; ++at) {
            if (isSame(list[at], wanted)) return at - from;
        }
        return std::size_t{0};
    };
    const auto markRun = [&damage](const std::vector<Footprint>& list, std::size_t from, std::size_t count) {
        for (std::size_t at = from; at < from + count; ++at) damage.mark(list[at].box);
    };
    while (old < before.size() && fresh < after.size()) {
        const Footprint& was = before[old];
        const Footprint& is = after[fresh];
        if (isSame(was, is)) {
            ++old;
            ++fresh;
        } else if (isRestroked(was, is)) {
            markStrokes(was, is, toTarget, damage);
            ++old;
            ++fresh;
        } else if (const std::size_t removed = skipped(before, old, is); removed > 0) {
            markRun(before, old, removed);
            old += removed;
        } else if (const std::size_t added = skipped(after, fresh, was); added > 0) {
            markRun(after, fresh, added);
            fresh += added;
        } else {
            damage.mark(was.box);
            damage.mark(is.box);
            ++old;
            ++fresh;
        }
    }
    markRun(before, old, before.size() - old);
    markRun(after, fresh, after.size() - fresh);
}

std::size_t sharedStart(const std::vector<Footprint>& before, const std::vector<Footprint>& after) {
    const auto [old, fresh] = std::ranges::mismatch(before, after, isSame);
    return static_cast<std::size_t>(fresh - after.begin());
}

// Each whole item that is taken in may touch others.
bool markWholes(const std::vector<Footprint>& footprints, Damage& damage) {
    bool tookAny = false;
    for (bool took = true; took;) {
        took = false;
        for (const Footprint& print : footprints) {
            if (print.clipsExactly || !damage.touches(print.box) || damage.covers(print.box)) continue;
            damage.mark(print.box);
            took = tookAny = true;
        }
    }
    return tookAny;
}

}  // namespace platform
