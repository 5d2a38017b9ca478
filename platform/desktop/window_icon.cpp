/*
 * Loads a picture from the assets and hands it to SDL as the window's icon.
 */
#include "platform/desktop/window_icon.h"

#include <SDL_image.h>

#include "engine/services/log.h"
#include "platform/sdl/handles.h"

namespace platform {

void showGameIcon(SDL_Window& window, const std::filesystem::path& assets) {
    const SurfacePtr icon(IMG_Load((assets / kWindowIcon).c_str()));
    if (!icon) {
        engine::logWarning("cannot load the window's icon %s: %s", kWindowIcon, IMG_GetError());
        return;
    }
    // SDL keeps its own copy of the pixels, so the surface can be freed on return.
    SDL_SetWindowIcon(&window, icon.get());
}

}  // namespace platform
