#pragma once

#include <vector>

#include "app/prelude.h"
#include "engine/nodes/clipping_node.h"

namespace sudsworth {

/// A picture of dirt that goes wherever a tool passes. An unseen grid of check points measures the work, so
/// that nobody has to hunt for the last smear.
class RubOffSurface final : public ClippingNode {
public:
    struct Layout {
        const char* picture;
        Vec2 centre;
        /// What the tool wipes, from the finger.
        Rect blade;
        /// The check points are squares, laid out row by row from the top left.
        Vec2 firstPoint;
        Vec2 spacing;
        int columns;
        double pointSize;
    };

    explicit RubOffSurface(const Layout& layout);

    const Sprite& dust() const { return *dust_; }

    /// Rubs the dirt off along the finger's path.
    void wipe(Vec2 from, Vec2 to);
    /// Counts the check points that `tip` meets for the first time, and says how many those are.
    int countPointsUnder(const Node& tip);
    bool isClean() const;
    /// Takes away whatever dirt is left.
    void clearAway();

private:
    Sprite* dust_;
    Rect blade_;
    /// Those that have not been met yet.
    std::vector<Rect> check_points;
};

}  // namespace sudsworth
