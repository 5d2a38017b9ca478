#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace platform {

/// How much some pixels hide of what lies behind them.
enum class Cover : std::uint8_t { Nothing, Some, All };

/// Where a bitmap is clear and where it is solid, by square blocks of pixels.
class Survey {
public:
    Survey() = default;
    /// `surface` is ARGB.
    explicit Survey(const SDL_Surface& surface);

    Cover overall() const { return overall_.cover(); }
    /// Errs towards `Some`. `pixels` must lie within the bitmap.
    Cover within(const SDL_Rect& pixels) const;

private:
    static constexpr int kBlock = 8;

    /// The bits that any, and that every, pixel's alpha has set.
    struct Alphas {
        std::uint8_t any = 0;
        std::uint8_t every = SDL_ALPHA_OPAQUE;

        void add(Alphas other);
        Cover cover() const;
    };

    int across_ = 0;
    std::vector<Alphas> blocks_;
    Alphas overall_;
};

}  // namespace platform
