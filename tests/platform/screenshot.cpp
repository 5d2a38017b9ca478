#include "tests/platform/screenshot.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstddef>

namespace sudsworth::test {

/// The one window of this program, as the display server shows it.
platform::SurfacePtr screenshot() {
    SDL_Window* window = nullptr;
    for (Uint32 id = 1; id < 100; ++id) {
        if (SDL_Window* found = SDL_GetWindowFromID(id)) window = found;
    }
    if (window == nullptr) return nullptr;
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (SDL_GetWindowWMInfo(window, &system) == SDL_FALSE || system.subsystem != SDL_SYSWM_X11)
        return nullptr;
    Display* display = system.info.x11.display;
    XWindowAttributes attributes;
    XSync(display, False);
    XGetWindowAttributes(display, system.info.x11.window, &attributes);
    XImage* image = XGetImage(display, system.info.x11.window, 0, 0, attributes.width, attributes.height,
                              AllPlanes, ZPixmap);
    if (image == nullptr) return nullptr;

    platform::SurfacePtr shot(
        SDL_CreateRGBSurfaceWithFormat(0, image->width, image->height, 32, SDL_PIXELFORMAT_RGB888));
    for (int y = 0; y < image->height; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(shot->pixels) +
                                              static_cast<std::ptrdiff_t>(y) * shot->pitch);
        for (int x = 0; x < image->width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            const auto channel = [pixel](unsigned long mask) {
                return static_cast<Uint8>((pixel & mask) >> __builtin_ctzl(mask));
            };
            row[x] = SDL_MapRGB(shot->format, channel(image->red_mask), channel(image->green_mask),
                                channel(image->blue_mask));
        }
    }
    XDestroyImage(image);
    return shot;
}

}  // namespace sudsworth::test
