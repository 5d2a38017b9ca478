/*
 * Shows parts of an X11 window's OpenGL back buffer by copying boxes to the display. The search
 * for this ability goes through renderer, window system, extensions and functions in turn, and
 * gives nothing as soon as one does not fit. Showing then flushes the drawing, joins boxes where
 * that is cheaper and copies each one.
 */
#include "platform/sdl/partial_present.h"

#include <SDL_syswm.h>

#include <sstream>
#include <string>
#include <string_view>

#include "platform/sdl/pixel_box.h"

namespace platform {
namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
using QueryExtensions = const char* (*)(Display* display, int screen);
using QueryRenderer = int (*)(int attribute, unsigned int* value);

/// Of the renderer query: whether the current context is drawn by a GPU.
constexpr int kRendererAccelerated = 0x8186;

// Compares whole words, since one extension's name can be the beginning of another's. A null list
// counts as empty.
bool lists(const char* names, std::string_view wanted) {
    std::istringstream words(names != nullptr ? names : "");
    for (std::string word; words >> word;) {
        if (word == wanted) return true;
    }
    return false;
}

template <class Function>
Function lookUp(const char* name) {
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}
#endif

}  // namespace

std::optional<PartialPresent> PartialPresent::find(SDL_Window& window, SDL_Renderer& renderer) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_RendererInfo info{};
    SDL_SysWMinfo system{};
    // SDL reads this version to know the structure's layout, and refuses to fill one without it.
    SDL_VERSION(&system.version);
    if (SDL_GetRendererInfo(&renderer, &info) != 0 || std::string_view(info.name) != "opengl" ||
        SDL_GetWindowWMInfo(&window, &system) != SDL_TRUE || system.subsystem != SDL_SYSWM_X11) {
        return std::nullopt;
    }
    Display* display = system.info.x11.display;
    const auto extensions = lookUp<QueryExtensions>("glXQueryExtensionsString");
    if (extensions == nullptr) return std::nullopt;
    const char* names = extensions(display, DefaultScreen(display));
    // The names are checked before the functions are looked up, because GLX can give an address
    // even for a function that is not supported.
    if (!lists(names, "GLX_MESA_copy_sub_buffer") || !lists(names, "GLX_MESA_query_renderer")) {
        return std::nullopt;
    }
    const auto query = lookUp<QueryRenderer>("glXQueryCurrentRendererIntegerMESA");
    unsigned int accelerated = 1;
    // Only a query that succeeds and answers 0 goes on; if the answer cannot be had, the context
    // is treated as drawn by a GPU.
    if (query == nullptr || query(kRendererAccelerated, &accelerated) == 0 || accelerated != 0) {
        return std::nullopt;
    }
    const auto copy = lookUp<CopySubBuffer>("glXCopySubBufferMESA");
    if (copy == nullptr) return std::nullopt;
    return PartialPresent(display, system.info.x11.window, copy);
#else
    (void)window;
    (void)renderer;
    return std::nullopt;
#endif
}

// Boxes that overlap, or one inside another, join at a gain. The frame lies whole in the buffer, so showing
// pixels that did not change shows them as they were.
std::vector<SDL_Rect> PartialPresent::joined(std::vector<SDL_Rect> boxes) {
    // Each pass joins the one cheapest pair and looks at all pairs again, as the new hull may have
    // come close to another box.
    while (boxes.size() > 1) {
        std::size_t keep = 0;
        std::size_t gone = 0;
        SDL_Rect hull{};
        long long cheapest = kBoxCost;
        for (std::size_t a = 0; a < boxes.size(); ++a) {
            for (std::size_t b = a + 1; b < boxes.size(); ++b) {
                SDL_Rect both{};
                SDL_UnionRect(&boxes[a], &boxes[b], &both);
                // Negative where boxes overlap. Two boxes of 100 by 100 with a gap of 50 between
                // them have a hull of 25000 pixels, which adds 5000 and is below the cost of a
                // box; at opposite corners of 1000 by 1000 they would add 980000 and stay apart.
                const long long added = areaOf(both) - areaOf(boxes[a]) - areaOf(boxes[b]);
                if (added >= cheapest) continue;
                cheapest = added;
                keep = a;
                gone = b;
                hull = both;
            }
        }
        // The second of a pair is at least 1, so 0 means that no pair was worth joining.
        if (gone == 0) break;
        boxes[keep] = hull;
        // The box erased comes after the one kept, whose index therefore still holds.
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(gone));
    }
    return boxes;
}

// The extension counts rows from the bottom.
long long PartialPresent::show(SDL_Renderer& renderer, const std::vector<SDL_Rect>& boxes) const {
    // The copy bypasses SDL, so what SDL has queued must reach the buffer first.
    SDL_RenderFlush(&renderer);
    SDL_Point size{};
    SDL_GetRendererOutputSize(&renderer, &size.x, &size.y);
    long long shown = 0;
    for (const SDL_Rect& box : joined(boxes)) {
        // In a buffer 600 high, a box 50 high at y 100 starts 450 rows from the bottom.
        copy_(display_, window_, box.x, size.y - box.y - box.h, box.w, box.h);
        shown += areaOf(box);
    }
    return shown;
}

}  // namespace platform
