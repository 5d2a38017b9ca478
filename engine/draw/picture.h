#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/geometry.h"
#include "engine/core/mark.h"
#include "engine/core/shape.h"

namespace engine {

/// What a renderer keeps for something it draws. It goes when that thing goes, so the renderer must
/// outlive the engine.
class RenderCache {
public:
    virtual ~RenderCache() = default;
};

/// A picture of the assets folder, known by its name and size; only a renderer reads its pixels.
struct Picture {
    std::string name;
    /// In design units. Empty if the file is missing or damaged.
    Size size;
    /// The part of it that its SVG marks, if any, in its own space; known without drawing, like its size.
    std::optional<Mark> mark;
    /// Where it is drawn, as the build derived it from its pixels; null if the build gave it none.
    std::shared_ptr<const Shape> shape;
    /// Where each part that its SVG marks as a target (`target-NAME`, with `NAME-2` and so on where one mark
    /// does not cover it) is drawn: its shape, or its whole box, cut to those marks. By `NAME`.
    std::map<std::string, std::shared_ptr<const Shape>, std::less<>> parts;
    mutable std::unique_ptr<RenderCache> cache;
};

using PictureRef = std::shared_ptr<const Picture>;

}  // namespace engine
