#include "platform/sdl/window.h"

#include <algorithm>
#include <string>

namespace platform {
namespace {

/// Where OpenGL is drawn by the CPU, its rasteriser wakes all of its threads, one a core unless told
/// otherwise, for every frame however little it draws; at rest that costs more than the drawing. With four,
/// the busiest screens at rest took a quarter less CPU, and frames of play no longer.
constexpr int kRasteriserThreads = 4;

// Read when the first OpenGL context is made. A setting that the user gave wins; where OpenGL is drawn by a
// GPU, nothing reads it.
void limitRasteriserThreads() {
    const int threads = std::max(1, std::min(SDL_GetCPUCount(), kRasteriserThreads));
    SDL_setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
}

// Left to itself, SDL falls back on a driver that shows nothing, and the game would run unseen.
// Like every hint, this one yields to the environment.
Subsystem startVideo() {
    limitRasteriserThreads();
    const bool hasWayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, hasWayland ? "x11,wayland" : "x11,kmsdrm");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    return Subsystem(SDL_INIT_VIDEO);
}

void ask(const engine::ContextAttributes& attributes) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, attributes.multisampling > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attributes.multisampling);
}

engine::Size toSize(SDL_Point size) {
    return {static_cast<double>(size.x), static_cast<double>(size.y)};
}

}  // namespace

Window::Window(engine::Size size, bool fullscreen)
    : video_(startVideo()), firstSize_(size), fullscreen_(fullscreen) {
    if (!video_.isRunning()) throw SdlError("cannot open a display");
    // X11 takes a software frame as it is; SDL would otherwise pass it through OpenGL.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
}

void Window::open(std::string_view title, const engine::ContextAttributes& attributes) {
    ask(attributes);
    // Hidden at first, because SDL may make the window anew for each renderer that it tries.
    const Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // A full screen is asked of the window manager, and SDL draws as if it were granted; where there is
    // none, as on a kiosk, the window would keep its first size. So it is made as large as the screen.
    SDL_Point size{static_cast<int>(firstSize_.width), static_cast<int>(firstSize_.height)};
    if (SDL_DisplayMode screen{}; fullscreen_ && SDL_GetDesktopDisplayMode(0, &screen) == 0) {
        size = {screen.w, screen.h};
    }
    window_.reset(SDL_CreateWindow(std::string(title).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   size.x, size.y, flags));
    if (!window_) throw SdlError("cannot open a window");
    sdl_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC));
    if (!sdl_) sdl_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!sdl_) throw SdlError("cannot draw in the window");
    renderer_.emplace(*sdl_);
    partial_ = PartialPresent::find(*window_, *sdl_);
    renderer_->keepOnTarget(partial_.has_value());
    SDL_ShowWindow(window_.get());
    SDL_StopTextInput();  // or a tablet would raise its keyboard
}

engine::Size Window::frameSize() const {
    if (!sdl_) return firstSize_;
    SDL_Point pixels{};
    SDL_GetRendererOutputSize(sdl_.get(), &pixels.x, &pixels.y);
    return toSize(pixels);
}

engine::Size Window::size() const {
    SDL_Point points{};
    SDL_GetWindowSize(window_.get(), &points.x, &points.y);
    return toSize(points);
}

// A window's buffer follows the window's size only once it is swapped, and holds nothing after that.
bool Window::show(const engine::DrawList& frame) {
    SDL_Point pixels{};
    SDL_GetRendererOutputSize(sdl_.get(), &pixels.x, &pixels.y);
    if (partial_ && (pixels.x != shownSize_.x || pixels.y != shownSize_.y)) {
        SDL_RenderPresent(sdl_.get());
        renderer_->redrawAll();
        shownSize_ = pixels;
    }
    if (!renderer_->update(frame)) return false;
    shownPixels_ = showBoxes(renderer_->changed());
    return true;
}

long long Window::showBoxes(const std::vector<SDL_Rect>& boxes) {
    if (partial_) return partial_->show(*sdl_, boxes);
    SDL_RenderPresent(sdl_.get());
    SDL_Point pixels{};
    SDL_GetRendererOutputSize(sdl_.get(), &pixels.x, &pixels.y);
    return static_cast<long long>(pixels.x) * pixels.y;
}

}  // namespace platform
