#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/draw/picture.h"

namespace engine {

/// Keys of (seconds, value) in rising time, eased between neighbours.
struct Track {
    std::vector<std::pair<double, double>> keys;

    /// `rest` is the value of a track without keys.
    double at(double time, double rest) const;
};

struct SkeletonAnimation {
    struct BoneTracks {
        Track x, y, rotation, scaleX, scaleY;
    };

    double duration = 0;
    /// One entry for each bone and each slot of the skeleton.
    std::vector<BoneTracks> bones;
    std::vector<Track> slotAlphas;
};

/// A skeleton file and its atlas, whose formats assets/README.md explains. The default is an empty figure.
struct SkeletonData {
    struct Bone {
        std::string name;
        /// An earlier bone.
        std::optional<std::size_t> parent;
        Vec2 position;
        double rotation = 0;
    };
    struct Slot {
        std::string name;
        std::size_t bone = 0;
        /// In the page's space.
        Rect region;
        Affine pageToBone;
        double alpha = 1;
    };

    PictureRef page;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::map<std::string, SkeletonAnimation> animations;

    /// A missing or damaged file is reported, and gives the default.
    static SkeletonData load(const std::string& file, const std::string& atlas);
};

}  // namespace engine
