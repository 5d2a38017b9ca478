#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "app/prelude.h"
#include "engine/nodes/clipping_node.h"

namespace sudsworth {

/// A picture of dirt that goes wherever a tool passes. An unseen grid of check points measures the work, so
/// that nobody has to hunt for the last smear.
class RubOffSurface final : public ClippingNode {
public:
    /// Draws what the tool wipes while the finger is at one point.
    using Stamp = void (*)(DrawNode& stencil, Vec2 finger);

    struct Layout {
        const char* picture;
        Vec2 centre;
        Stamp stamp;
        /// The check points are squares, laid out row by row from the top left; those whose middle lies where
        /// no dirt is drawn are left out.
        Vec2 firstPoint;
        Vec2 spacing;
        int columns;
        int rows;
        double pointSize;
        /// So many may be left when the surface counts as clean.
        int pointsToSpare = 0;
    };

    explicit RubOffSurface(const Layout& layout);

    Sprite& dust() const { return *dust_; }

    /// Rubs the dirt off along the finger's path.
    void wipe(Vec2 from, Vec2 to);
    /// Counts the check points that the tool's working end meets for the first time on its way from `from`
    /// to `to`, the finger's path on the screen, which the tool follows (see `Level::finger`), and says how
    /// many those are. A quick swipe counts all it has wiped. A tool without a mark, or that is not showing,
    /// counts none.
    int countReachedAlong(const Sprite& tool, Vec2 from, Vec2 to);
    /// Counts the check points that the tool's working end meets where it is now.
    int countReachedUnder(const Sprite& tool) { return countReachedAlong(tool, {}, {}); }
    bool isClean() const { return std::ssize(check_points) <= pointsToSpare_; }
    /// How much of the work is done, from 0 to 1.
    double wipedShare() const {
        return pointCount_ == 0
                   ? 1
                   : 1 - static_cast<double>(check_points.size()) / static_cast<double>(pointCount_);
    }
    /// The middle of the first check point that has not been met yet, if any is left.
    std::optional<Vec2> firstUnwiped() const {
        return check_points.empty() ? std::nullopt : std::optional(check_points.front().centre());
    }
    /// The middle, on the screen, of the check point left farthest from `from`, a point on the screen, if
    /// any is left: where to bring a tool taken at `from`, so that it wipes all the way there.
    std::optional<Vec2> farthestUnwiped(Vec2 from) const;
    /// Where, on the straight way from `from` to `to` on the screen of a tool held at its position, its
    /// working end first meets the check point left whose middle is nearest `point`: where a hint's hand
    /// ends, so that the work goes on where the hand ends and not only on its way there. `to` if it meets it
    /// nowhere before; the tool need not show yet.
    Vec2 firstReach(const Sprite& tool, Vec2 from, Vec2 to, Vec2 point) const;
    /// Takes away whatever dirt is left.
    void clearAway();

private:
    /// The check point left that is the least by `order`, a measure of its middle on the screen.
    const Rect* leastBy(const std::function<double(Vec2)>& order) const;

    Sprite* dust_;
    Stamp stamp_;
    int pointsToSpare_;
    /// Those that have not been met yet, of how many.
    std::vector<Rect> check_points;
    std::size_t pointCount_ = 0;
};

}  // namespace sudsworth
