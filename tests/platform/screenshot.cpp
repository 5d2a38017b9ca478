/*
 * Looks at the program's window from the X server's side, through Xlib, so the pictures come from
 * the server and not from SDL's renderer. The public functions begin with theWindow(), which hands
 * over SDL's own display connection, and give up with null or false when there is no display. As
 * the connection is shared with SDL, XSync here also waits for SDL's earlier requests, and nothing
 * here closes it.
 */
#include "tests/platform/screenshot.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xcomposite.h>

#include <cstddef>

namespace sudsworth::test {

namespace {

struct X11Window {
    Display* display = nullptr;
    Window window = 0;
};

/// The one window of this program on the X server, or no display if there is none.
X11Window theWindow() {
    SDL_Window* window = nullptr;
    // Tries ids 1 to 99; if several windows exist, the highest id wins.
    for (Uint32 id = 1; id < 100; ++id) {
        if (SDL_Window* found = SDL_GetWindowFromID(id)) window = found;
    }
    if (window == nullptr) return {};
    SDL_SysWMinfo system;
    // SDL reads this version to learn which struct layout the caller was built with, and refuses
    // the query without it.
    SDL_VERSION(&system.version);
    if (SDL_GetWindowWMInfo(window, &system) == SDL_FALSE || system.subsystem != SDL_SYSWM_X11) return {};
    return {system.info.x11.display, system.info.x11.window};
}

}  // namespace

/// The one window of this program, as the display server shows it.
platform::SurfacePtr screenshot() {
    const auto [display, window] = theWindow();
    if (display == nullptr) return nullptr;
    XWindowAttributes attributes;
    // Waits until the server has handled the drawing already sent. False keeps waiting events in
    // the queue for SDL.
    XSync(display, False);
    XGetWindowAttributes(display, window, &attributes);
    XImage* image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (image == nullptr) return nullptr;

    platform::SurfacePtr shot(
        SDL_CreateRGBSurfaceWithFormat(0, image->width, image->height, 32, SDL_PIXELFORMAT_RGB888));
    for (int y = 0; y < image->height; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(shot->pixels) +
                                              static_cast<std::ptrdiff_t>(y) * shot->pitch);
        for (int x = 0; x < image->width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            const auto channel = [pixel](unsigned long mask) {
                // For example, pixel 0x336699 with mask 0xFF0000 leaves 0x330000, and the mask's
                // 16 trailing zeros shift that down to 0x33.
                return static_cast<Uint8>((pixel & mask) >> __builtin_ctzl(mask));
            };
            row[x] = SDL_MapRGB(shot->format, channel(image->red_mask), channel(image->green_mask),
                                channel(image->blue_mask));
        }
    }
    XDestroyImage(image);
    return shot;
}

bool keepWindowApart() {
    const auto [display, window] = theWindow();
    int event = 0;
    int error = 0;
    if (display == nullptr || XCompositeQueryExtension(display, &event, &error) == False) return false;
    // Automatic redirection gives the window storage of its own while the server still paints it
    // on the screen. It lasts as long as the connection.
    XCompositeRedirectWindow(display, window, CompositeRedirectAutomatic);
    XSync(display, False);
    return true;
}

platform::SurfacePtr windowIcon() {
    const auto [display, window] = theWindow();
    if (display == nullptr) return nullptr;
    XSync(display, False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    // Width, height and the pixels as ARGB, each in a long: the first of the icons that the window offers.
    const Atom icon = XInternAtom(display, "_NET_WM_ICON", False);
    // A window without the property still yields Success, but with format 0, which the check below
    // turns into a null picture.
    if (XGetWindowProperty(display, window, icon, 0, 1L << 24, False, XA_CARDINAL, &type, &format, &count,
                           &left, &data) != Success) {
        return nullptr;
    }
    platform::SurfacePtr picture;
    const auto* values = reinterpret_cast<const unsigned long*>(data);
    // The count is checked before the sizes are read. A 32 by 32 icon needs 2 + 1024 = 1026
    // values.
    if (format == 32 && count >= 2 && values[0] > 0 && 2 + values[0] * values[1] <= count) {
        const int width = static_cast<int>(values[0]);
        const int height = static_cast<int>(values[1]);
        picture.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
        for (int y = 0; y < height; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(picture->pixels) +
                                                  static_cast<std::ptrdiff_t>(y) * picture->pitch);
            for (int x = 0; x < width; ++x) {
                // Xlib hands over 32-bit items as longs, so the cast keeps the low 32 bits. At
                // width 32, pixel (3, 1) is value 2 + 32 + 3 = 37.
                row[x] = static_cast<Uint32>(values[2 + (static_cast<std::size_t>(y) * width) + x]);
            }
        }
    }
    if (data != nullptr) XFree(data);
    return picture;
}

}  // namespace sudsworth::test
