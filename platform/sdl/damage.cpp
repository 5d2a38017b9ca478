#include "platform/sdl/damage.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include "platform/sdl/pixel_box.h"

namespace platform {
namespace {

long long sharedArea(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect shared{};
    return SDL_IntersectRect(&a, &b, &shared) == SDL_TRUE ? areaOf(shared) : 0;
}

SDL_Rect joined(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect join{};
    SDL_UnionRect(&a, &b, &join);
    return join;
}

bool holds(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

/// What of `box` lies outside `hole`, which it overlaps: the rows above and below it, and the pieces of
/// the rows beside it.
std::vector<SDL_Rect> cut(const SDL_Rect& box, const SDL_Rect& hole) {
    std::vector<SDL_Rect> pieces;
    const int top = std::max(box.y, hole.y);
    const int bottom = std::min(box.y + box.h, hole.y + hole.h);
    if (hole.y > box.y) pieces.push_back({box.x, box.y, box.w, hole.y - box.y});
    if (bottom < box.y + box.h) pieces.push_back({box.x, bottom, box.w, box.y + box.h - bottom});
    if (hole.x > box.x) pieces.push_back({box.x, top, hole.x - box.x, bottom - top});
    if (hole.x + hole.w < box.x + box.w) {
        pieces.push_back({hole.x + hole.w, top, box.x + box.w - hole.x - hole.w, bottom - top});
    }
    return pieces;
}

}  // namespace

Damage::Damage(SDL_Point target, bool full) : target_(target) {
    if (full && target.x > 0 && target.y > 0) boxes_.push_back({0, 0, target.x, target.y});
}

long long Damage::area() const {
    return std::accumulate(boxes_.begin(), boxes_.end(), 0LL,
                           [](long long sum, const SDL_Rect& box) { return sum + areaOf(box); });
}

void Damage::mark(const SDL_Rect& pixels) {
    const SDL_Rect whole{0, 0, target_.x, target_.y};
    SDL_Rect box{};
    if (SDL_IntersectRect(&pixels, &whole, &box) == SDL_FALSE) return;
    if (cells_) {
        cells_->mark(box);
        boxes_ = cells_->boxes();
        return;
    }
    add(box, 0, true);
    if (boxes_.size() > kMostExact) markInCells();
}

void Damage::markInCells() {
    cells_.emplace(target_);
    for (const SDL_Rect& box : boxes_) cells_->mark(box);
    boxes_ = cells_->boxes();
}

// A box that holds one already there takes its place. One that overlaps it is joined with it where the join
// adds fewer pixels than the boxes that cutting them apart makes cost, and is otherwise cut down to what lies
// outside it; the pieces are not joined again. Each join takes a box away and each cut leaves smaller pieces
// further on, so that adding ends.
void Damage::add(SDL_Rect box, std::size_t from, bool joins) {
    for (std::size_t at = from; at < boxes_.size();) {
        const SDL_Rect other = boxes_[at];
        if (SDL_HasIntersection(&box, &other) == SDL_FALSE) {
            ++at;
            continue;
        }
        if (holds(other, box)) return;
        if (holds(box, other)) {
            boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(at));
            continue;
        }
        const std::vector<SDL_Rect> pieces = cut(box, other);
        const SDL_Rect join = joined(box, other);
        const long long added = areaOf(join) - areaOf(box) - areaOf(other) + sharedArea(box, other);
        if (joins && added <= static_cast<long long>(pieces.size()) * kBoxCost) {
            boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(at));
            box = join;
            at = 0;
            continue;
        }
        for (const SDL_Rect& piece : pieces) add(piece, at + 1, false);
        return;
    }
    boxes_.push_back(box);
}

bool Damage::touches(const SDL_Rect& pixels) const {
    return std::ranges::any_of(
        boxes_, [&pixels](const SDL_Rect& box) { return SDL_HasIntersection(&box, &pixels) == SDL_TRUE; });
}

bool Damage::covers(const SDL_Rect& pixels) const {
    const SDL_Rect whole{0, 0, target_.x, target_.y};
    SDL_Rect seen{};
    if (SDL_IntersectRect(&pixels, &whole, &seen) == SDL_FALSE) return true;
    long long covered = 0;
    for (const SDL_Rect& box : boxes_) covered += sharedArea(box, seen);
    return covered == areaOf(seen);
}

// The join of two boxes takes in all the others that it overlaps, and what it then adds is weighed against
// the boxes it spares.
std::pair<long long, SDL_Rect> Damage::joinOf(std::size_t a, std::size_t b) const {
    SDL_Rect join = joined(boxes_[a], boxes_[b]);
    std::vector<bool> taken(boxes_.size());
    taken[a] = taken[b] = true;
    long long takenArea = areaOf(boxes_[a]) + areaOf(boxes_[b]);
    long long spared = 1;
    for (std::size_t at = 0; at < boxes_.size(); ++at) {
        if (taken[at] || SDL_HasIntersection(&join, &boxes_[at]) == SDL_FALSE) continue;
        taken[at] = true;
        takenArea += areaOf(boxes_[at]);
        ++spared;
        join = joined(join, boxes_[at]);
        at = static_cast<std::size_t>(-1);  // the wider join may overlap boxes passed over
    }
    return {areaOf(join) - takenArea - spared * kBoxCost, join};
}

// Pairs are tried in the order of what their own join adds, and the first that is worth it is taken; with
// too many boxes, the closest is taken in any case. In cells, those are joined instead.
void Damage::join(std::size_t most) {
    if (cells_) {
        cells_->gather(most);
        boxes_ = cells_->boxes();
        return;
    }
    struct Pair {
        long long added;
        std::size_t a;
        std::size_t b;
    };
    std::vector<Pair> pairs;
    while (boxes_.size() > 1) {
        const bool mustJoin = boxes_.size() > most;
        pairs.clear();
        std::optional<Pair> closest;
        for (std::size_t a = 0; a < boxes_.size(); ++a) {
            for (std::size_t b = a + 1; b < boxes_.size(); ++b) {
                const Pair pair{areaOf(joined(boxes_[a], boxes_[b])) - areaOf(boxes_[a]) - areaOf(boxes_[b]),
                                a, b};
                if (!closest || pair.added < closest->added) closest = pair;
                if (pair.added < kBoxCost) pairs.push_back(pair);  // those after are not worth it alone
            }
        }
        std::ranges::sort(pairs, {}, &Pair::added);
        std::optional<SDL_Rect> chosen;
        for (const Pair& pair : pairs) {
            const auto [cost, join] = joinOf(pair.a, pair.b);
            if (cost < 0) {
                chosen = join;
                break;
            }
        }
        if (!chosen && mustJoin) chosen = joinOf(closest->a, closest->b).second;
        if (!chosen) return;
        std::erase_if(boxes_, [&](const SDL_Rect& box) { return SDL_HasIntersection(&box, &*chosen); });
        boxes_.push_back(*chosen);
    }
}

}  // namespace platform
