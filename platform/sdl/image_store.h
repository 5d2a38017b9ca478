#pragma once

#include <span>

#include "engine/draw/draw_list.h"
#include "platform/sdl/image.h"
#include "platform/sdl/lettering.h"

namespace platform {

/// Makes the images of the running engine's pictures, texts and masks, and leaves each in the cache of the
/// thing it shows, so that they go together. A damaged file is reported and shows nothing.
class ImageStore {
public:
    explicit ImageStore(SDL_Renderer& renderer);

    /// Pixels a design unit, 1 or 2.
    int density() const { return density_; }
    void setDensity(int density);
    /// Has every image made anew when it is next needed.
    void invalidate();

    /// Loads every picture that the game has opened since the last call, shown or not.
    void loadAhead();

    const Image& imageOf(const engine::Picture& picture);
    /// `toScreen` places the picture.
    const Image& imageOf(const engine::Picture& picture, const engine::Affine& toScreen,
                         const engine::Stencil& stencil);
    const Lettering& letteringOf(const engine::Text& text);

private:
    void loadTogether(std::span<const engine::PictureRef> pictures);
    const Image& keep(const engine::Picture& picture, const std::optional<Bitmap>& bitmap);

    SDL_Renderer& renderer_;
    int density_ = 1;
    /// A cache filled in another generation is stale.
    int generation_ = 0;
    std::optional<int> picturesSeen_;
};

}  // namespace platform
