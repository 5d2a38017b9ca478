#pragma once

// The sprites that show a child what to do next. A hint repeats until it is put away; starting one does not
// stop another that the sprite is still running.

#include "app/prelude.h"

namespace sudsworth {

class Hint : public Sprite {
public:
    /// Stops the hint and parks it, transparent, at the far-away point.
    void putAway();

protected:
    Hint(const std::string& picture, const Setup& setup);
};

/// The pointing hand. It starts out parked, transparent and at scale 0.
class HintHand : public Hint {
public:
    HintHand(const std::string& picture, int z, Vec2 anchor = {0.5, 0.5});

    /// Pulses over a point, growing from whatever scale it has.
    void HandTapEffect(Vec2 at, Seconds wait, double scale = 1, double rotation = 0);
    /// How long a drag hint rests where it starts, unless it is told otherwise.
    static constexpr Seconds kRestAtStart = 0.3s;

    /// Glides from one point to the other and fades there, after resting for `rest` at the first each time:
    /// where it starts, where the finger must take hold, is then where a child sees it first.
    void OneWayHandMove(Vec2 from, Vec2 to, Seconds wait, double scale = 1, double rotation = 0,
                        Seconds rest = kRestAtStart);

    /// Where the hand must be put, at `scale` and turned by `rotation` (degrees, clockwise) as the hint will
    /// turn it, for its fingertip (its picture's mark) to lie on `fingertip`; the point itself for a picture
    /// without a mark. A level copies no offset of its own.
    Vec2 placeFor(Vec2 fingertip, double scale = 1, double rotation = 0) const;
};

/// An arrow that points down and hops. It starts out parked and hidden.
class GuideArrow : public Hint {
public:
    explicit GuideArrow(int z, Vec2 anchor = {0.5, 0.5});
    /// For a picture that points down as it is drawn.
    GuideArrow(const std::string& picture, int z, Vec2 anchor);

    void ArrowIndication(Vec2 at, Seconds wait, double scale = 1);
};

/// A ring that pulses around a target. It starts out parked, transparent and at scale 0.
class GuideRing : public Hint {
public:
    GuideRing(const std::string& picture, int z);

    void Round1Indi1(Vec2 at, Seconds wait, double scale = 1);
};

}  // namespace sudsworth
