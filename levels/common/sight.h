#pragma once

// The one way to tell whether a tool, a carried piece or a finger is over something, as a child sees it.
// A level asks these four questions and no other of "is it over it":
//
//   reachesDirt(tool, dirt)            a tool's working end over what is drawn of a dirt
//   landsOn(piece, finger, target)     a carried piece let go over its target: as drawn, or by the finger
//   fingerOn(finger, thing)            a finger on a thing, for a tap or a pick-up
//   poursOn(tool, target)              a pouring tool with something of its target right under its spout
//
// `pieceTaken` says which of a chore's pieces a press takes up, also from a chest or a basket that hands
// them out. Two more answer the other way round: `holdFor` says where the finger must take a tool for its
// working end to lie on a point, `firstReach` where on its way it first reaches a thing, and `spotOn` gives a
// point where a thing is drawn and seen. Between them they say where a hint's hand should end
// (`HintHand::placeFor` puts its fingertip there) and where a player presses.
//
// Everything is on the screen, in design units, y up: the space of `Node::screenBox` and
// `Sprite::shapeOnScreen`, whatever the nodes' parents. A finger is given as its point on the screen. In a
// level, `Level::finger()` is that point and `Level::fingerIsOn(thing)` asks `fingerOn` with it; the
// level's `touch_point` is in its own space, which the banner squeeze scales, so it is never compared with
// anything drawn.
//
// What counts of a thing is where its picture is drawn, as the asset build derived it from its pixels (a
// picture without a shape counts its whole box), and only where a child can see it: on the screen and below
// the strip of buttons along the top (`kInSight`). A thing that is not showing counts nowhere, so a hidden
// hit box is no target: the picture drawn there is. Opacity is not looked at: whether a dirt still shows,
// or a piece is still to be put away, is the level's to ask (`dirtShows`, `ToDoList`) before it asks these.
//
// A tool works at its working end, the part that its picture marks (the bristles, the mist, the spout); a
// tool without a mark, or that is not showing, meets nothing.
//
// A target may be drawn by more than one picture, such as a bin's back and front, or a chest that hands out
// the toys poking out of it: pass them together, as `{back, front}`; it counts where any of them is drawn.
// A target may also be only a part of a bigger picture, as a shelf of a room's background or a tank's cap
// of a bike: its SVG marks that part `id="target-NAME"`, and `Drawn(picture, "NAME")` counts only where
// the picture is drawn within that mark.

#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

#include "app/prelude.h"
#include "levels/common/to_do.h"

namespace sudsworth {

/// What a child can see of a level: the screen below the strip of buttons along its top.
inline constexpr Rect kInSight{0, 0, kDesignSize.width, 672};

/// One thing as a child sees it, drawn by one picture or by several. It is made for the call it is passed
/// to, and holds no pictures of its own.
class Drawn {
public:
    Drawn(const Sprite& picture) : only_(&picture) {}  // NOLINT(*-explicit-*): a picture is a drawn thing
    Drawn(std::initializer_list<const Sprite*> pictures) : several_(pictures.begin(), pictures.size()) {}
    Drawn(std::span<const Sprite* const> pictures) : several_(pictures) {}  // NOLINT(*-explicit-*)
    /// The part of `picture` that its SVG marks `target-NAME`, for `part` "NAME"; nowhere if it marks none.
    Drawn(const Sprite& picture, std::string_view part) : only_(&picture), part_(part) {}

    std::span<const Sprite* const> pictures() const {
        return only_ != nullptr ? std::span<const Sprite* const>(&only_, 1) : several_;
    }
    /// The name of the marked part that counts, or empty for all that is drawn.
    std::string_view part() const { return part_; }

private:
    const Sprite* only_ = nullptr;
    std::span<const Sprite* const> several_;
    std::string_view part_;
};

/// Whether the tool's working end meets `dirt` where it is drawn and can be seen: not in the clear corners
/// and gaps of its box, nor under the strip along the top.
bool reachesDirt(const Sprite& tool, const Drawn& dirt);

/// Whether a carried piece, let go with the finger at `finger`, lands on `target`: if the piece as drawn
/// overlaps the target as drawn, or if the finger is on it. Either will do, since a child may look at
/// either: a piece held well above the finger lands with the finger on the bin, and a piece whose picture
/// covers the bin lands wherever the finger is.
bool landsOn(const Sprite& piece, Vec2 finger, const Drawn& target);

/// Whether the finger, a point on the screen, is on `thing` where it is drawn and can be seen.
bool fingerOn(Vec2 finger, const Drawn& thing);

/// Which piece a press at `finger` takes up: the first not yet done that the finger is on, as it is drawn;
/// else, if the finger is on `handsOut` (a chest or a basket that hands its pieces out, pressed anywhere on
/// it), the first not yet done; else none.
std::optional<std::size_t> pieceTaken(const ToDoList& pieces, Vec2 finger,
                                      const std::optional<Drawn>& handsOut = std::nullopt);

/// Whether something of `target` lies right under the tool's spout, which its mark is, where liquid poured
/// from it would fall: in the column below the mark, as wide as it, down to the bottom of the screen.
bool poursOn(const Sprite& tool, const Drawn& target);

/// A point on the screen where `thing` is drawn and can be seen, as near the middle of what can be seen of
/// it as any: where a hand points at it, or a finger presses it. Nothing if none of it can be seen.
std::optional<Vec2> spotOn(const Drawn& thing);

/// Where, on a finger's straight way from `from` to `to` on the screen, the working end of a tool that
/// follows the finger first reaches `target`: where the hand of a hint ends for a tool that does its work at
/// the first touch, as a dustpan put beside a poo. `to` if it reaches it nowhere before; the tool need not
/// show yet, as one that waits in a tray behind its thumb.
Vec2 firstReach(const Sprite& tool, Vec2 from, Vec2 to, const Drawn& target);
/// The same, for a target that is no picture: where the working end, placed on the screen, first `meets` it.
Vec2 firstReach(const Sprite& tool, Vec2 from, Vec2 to, const std::function<bool(const PlacedMark&)>& meets);

/// Where a tool that is held at its position must be put, in its parent's space, for the middle of its
/// working end to lie on `target`: where the finger must be, as the hand should show. `target` itself if the
/// tool's picture has no mark.
Vec2 holdFor(const Sprite& tool, Vec2 target);

}  // namespace sudsworth
