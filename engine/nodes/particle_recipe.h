#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/draw/picture.h"

namespace engine {

/// A particle file, whose keys assets/README.md explains. The default emits nothing.
struct ParticleRecipe {
    /// A value that each particle draws from `middle` ± `variance`.
    struct Spread {
        double middle = 0;
        double variance = 0;
    };

    std::vector<PictureRef> textures;
    std::vector<Color> colors;
    double duration = 0;
    double rate = 0;
    Spread life, x, y, angle, speed, size, rotation, spin;
    Vec2 gravity;
    double drag = 0;
    double sway = 0;
    double growth = 1;
    bool alignToMotion = false;
    double opacity = 1;
    double fadeIn = 0;
    double fadeOut = 0;

    /// A missing or damaged file is reported, and gives the default.
    static ParticleRecipe load(const std::string& file);
};

}  // namespace engine
