#pragma once

// What is on the screen, read from the draw list that the renderer is handed, and the pixels of the pictures
// in it, read from the built 1x PNGs.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/draw/draw_list.h"

namespace sudsworth::sight {

using namespace engine;

/// A picture of the running screen, as drawn this frame.
struct Shown {
    std::string name;
    const Picture* picture = nullptr;
    Affine toScreen;
    Affine fromScreen;
    Rect part;
    double sweep = 1;
    int opacity = 0;
    /// Where a stencil limits it, as on a window that is wiped clean where the cloth passes.
    std::optional<Stencil> stencil{};

    Vec2 origin() const { return toScreen.origin; }
    /// Its middle, which stays put as it turns.
    Vec2 middle() const { return toScreen(part.centre()); }
    Rect box() const { return toScreen.hull(part); }
    /// Whether its stencil lets it show at a screen point.
    bool isUnmaskedAt(Vec2 point) const;
    /// Rises whenever its stencil is drawn on: 0 without one.
    std::uint64_t stencilRevision() const { return stencil && stencil->mask ? stencil->mask->revision() : 0; }
    std::optional<PlacedMark> mark() const;
    /// The share of the picture that shows: a bar's fill, a radial timer's sweep.
    double shownShare() const;
};

/// The alpha of every picture's plain rendering, loaded once a name.
class Pixels {
public:
    explicit Pixels(std::string folder) : folder_(std::move(folder)) {}
    /// 0..255 at a screen point; 0 outside the picture or the part of it that is drawn.
    int alphaAt(const Shown& shown, Vec2 point);
    /// At a point of the picture's own space, y up.
    int alphaAtLocal(const std::string& name, Vec2 local);
    struct Sheet {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> alpha;
    };
    const Sheet& sheet(const std::string& name);

private:
    std::string folder_;
    std::map<std::string, Sheet> sheets_;
};

/// The marks of targets that are parts of bigger pictures (`id="target-NAME"` in their SVGs), as the build
/// gathers them.
class Targets {
public:
    explicit Targets(const std::string& folder);
    /// The marks of the part `name` of a picture: `NAME`, and `NAME-2` and so on, where one shape does not
    /// cover it.
    std::vector<Mark> of(const std::string& picture, const std::string& name) const;

private:
    std::map<std::string, std::vector<std::pair<std::string, Mark>>> marks_;
};

/// One frame, back to front.
struct Frame {
    std::vector<Shown> items;

    static Frame of(const DrawList& list);
    std::vector<const Shown*> all(const std::vector<std::string>& names) const;
    /// The frontmost picture of these names, if any is drawn.
    const Shown* front(const std::vector<std::string>& names) const;
};

/// Screen points that a child's finger can reach and that are not under the strip of buttons at the top.
constexpr Rect kPlayArea{0, 0, 1024, 672};
/// What a child can see: at least this opaque.
constexpr int kVisible = 40;
/// A pixel belongs to a picture from this alpha on.
constexpr int kSolid = 128;

bool contains(const std::vector<std::string>& names, const std::string& name);

}  // namespace sudsworth::sight
