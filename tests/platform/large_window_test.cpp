// The game's own screens in a real window, drawn by SDL's software renderer and by OpenGL, while the window
// is resized among the sizes of common screens, from small to very large: from the loading screen to the home
// screen, the level list and a level. CMake runs it on a virtual display of its own, large enough for the
// largest window. What the software renderer draws is held against the same frames drawn by OpenGL.

#include <gmock/gmock.h>

#include <array>
#include <map>

#include "platform/sdl/offscreen.h"
#include "platform/sdl/window.h"
#include "tests/menus/menu_fixture.h"
#include "tests/platform/known_leaks.h"

namespace sudsworth::test {
namespace {

enum class Backend { Software, OpenGl };

constexpr auto kSizes =
    std::to_array<Size>({{1366, 768}, {1920, 1080}, {2560, 1440}, {3840, 2160}, {800, 600}});
/// How long the window keeps each size.
constexpr Seconds kEachSize = 0.6s;

/// Draws frames with OpenGL into a picture of their size.
class Reference {
public:
    Reference() {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        window_.open("Reference", {});
    }

    platform::SurfacePtr draw(const engine::DrawList& frame, SDL_Point size) {
        SDL_Renderer& sdl = window_.sdlRenderer();
        SDL_SetRenderTarget(&sdl, nullptr);
        target_.reset(
            SDL_CreateTexture(&sdl, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
        SDL_SetRenderTarget(&sdl, target_.get());
        window_.renderer().redrawAll();
        window_.renderer().update(frame);
        return platform::readPixels(sdl);
    }

private:
    platform::Window window_{{64, 64}, false};
    platform::TexturePtr target_;
};

/// The share of the pixels of `a` whose colour is far from that of `b`.
double shareFarApart(const SDL_Surface& a, const SDL_Surface& b) {
    long long far = 0;
    for (int y = 0; y < a.h; ++y) {
        const auto aRow = platform::rowOf(a, y);
        const auto bRow = platform::rowOf(b, y);
        for (int x = 0; x < a.w; ++x) {
            for (int shift = 0; shift < 24; shift += 8) {
                if (std::abs(static_cast<int>((aRow[x] >> shift) & 0xff) -
                             static_cast<int>((bRow[x] >> shift) & 0xff)) > 96) {
                    ++far;
                    break;
                }
            }
        }
    }
    return static_cast<double>(far) / (static_cast<double>(a.w) * a.h);
}

class LargeWindows : public testing::TestWithParam<Backend> {};

TEST_P(LargeWindows, CarryTheGameFromItsLoadingScreenIntoALevel) {
    if (std::getenv("SUDSWORTH_LARGE_DISPLAY") == nullptr)
        GTEST_SKIP() << "CMake runs it on a display of its own";
    unsetenv("WAYLAND_DISPLAY");
    std::optional<Reference> reference;
    if (GetParam() == Backend::Software) reference.emplace();
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, GetParam() == Backend::Software ? "software" : "opengl");
    platform::Window window(kSizes[0], false);
    window.open("Sudsworth", {});
    keepLibrariesLoaded();
    ASSERT_EQ(platform::Brush(window.sdlRenderer()).isSoftware(), GetParam() == Backend::Software);

    MenuGame game({.window = kSizes[0]});
    game.host.answer("isLoadinterstitialAd", "YES");  // as the desktop's host answers, for a short load
    std::map<std::pair<double, double>, int> drawnAt;
    std::size_t sizeIndex = 0;
    Seconds sizedAt{};
    int loadingFrames = 0;
    game.aroundStep = [&] {
        SDL_PumpEvents();
        game.engine.step();
        const engine::DrawList& frame = game.engine.paint();
        if (window.show(frame)) {
            const Size size = window.frameSize();
            ++drawnAt[{size.width, size.height}];
        }
        const bool resizing = game.now() - sizedAt >= kEachSize;
        // The box of the loading screen turns and stretches its pieces from frame to frame.
        const bool loading = game.screenName() == "LandscapeTaveliLoadingScreen" && ++loadingFrames % 3 == 0;
        if (reference && (resizing || loading)) {
            const platform::SurfacePtr drawn = platform::readPixels(window.sdlRenderer());
            const platform::SurfacePtr expected = reference->draw(frame, {drawn->w, drawn->h});
            EXPECT_LT(shareFarApart(*drawn, *expected), 0.01)
                << game.screenName() << " at " << drawn->w << "x" << drawn->h << ", " << game.now().count()
                << " s";
        }
        if (!resizing) return;
        sizeIndex = (sizeIndex + 1) % kSizes.size();
        const Size next = kSizes[sizeIndex];
        SDL_SetWindowSize(&window.sdlWindow(), static_cast<int>(next.width), static_cast<int>(next.height));
        sizedAt = game.now();
    };

    ASSERT_TRUE(game.waitUntil([&] { return game.screenName() == "MainScreen"; }, 15s)) << game.screenName();
    game.wait(2s);  // until the play button has risen
    game.tap({674, 249});
    ASSERT_EQ(game.screenName(), "LevelScreenScrollNew");
    game.scrollTo(kBike);
    game.tapOn(MenuGame::buttonOf(kBike));
    ASSERT_TRUE(game.waitUntil([&] { return game.screenName() == kBikeScreen; }, 5s)) << game.screenName();
    game.wait(2s);

    for (const Size size : kSizes) {
        EXPECT_GT((drawnAt[{size.width, size.height}]), 5)
            << "frames drawn at " << size.width << "x" << size.height;
    }
}

INSTANTIATE_TEST_SUITE_P(Renderer, LargeWindows, testing::Values(Backend::Software, Backend::OpenGl),
                         [](const testing::TestParamInfo<Backend>& test) {
                             return test.param == Backend::Software ? "Software" : "OpenGl";
                         });

}  // namespace
}  // namespace sudsworth::test
