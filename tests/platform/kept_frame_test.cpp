// The renderer keeps its last frame and draws again only where the draw list changed. Here every frame of
// stretches of the real game, the menus and a little of each level at rest and in play, with resizes and a
// lost device among them, is checked against a whole redraw of the same draw list, on both backends, with the
// frame kept apart from the target and kept on the target itself.
//
// Each frame is drawn as the game would draw it, then drawn whole over it, leaving the kept frame as it was
// wherever that is not the frame drawn whole itself. So a fault shows in the frame that makes it, and a kept
// frame that frames drawn straight onto the target left behind shows in the frame that brings it up to
// date.

#include <gmock/gmock.h>

#include <sstream>

#include "levels/common/level.h"
#include "menus/coin_panal.h"
#include "platform/sdl/offscreen.h"
#include "platform/sdl/window.h"
#include "tests/menus/menu_fixture.h"
#include "tests/platform/known_leaks.h"
#include "tests/players/solve.h"

namespace sudsworth::test {
namespace {

using platform::SurfacePtr;

constexpr Size kNatural{1024, 768};

enum class Backend { Software, OpenGl };

std::ostream& operator<<(std::ostream& out, Backend backend) {
    return out << (backend == Backend::Software ? "Software" : "OpenGl");
}

/// What a target's size or device does before a given frame of a stretch.
struct Turn {
    int frame;
    Size size;
    bool losesDevice = false;
};

// Stretched down and up, at twice the density, and back; the device is lost in between.
constexpr std::array kTurns{Turn{30, {720, 540}}, Turn{45, {720, 540}, true}, Turn{70, {1400, 1050}},
                            Turn{80, kNatural}};

/// Where two frames differ most.
struct Difference {
    int most = 0;
    int pixels = 0;
    SDL_Point at{};
};

Difference compare(const SDL_Surface& kept, const SDL_Surface& whole) {
    Difference found;
    for (int y = 0; y < kept.h; ++y) {
        const auto keptRow = platform::rowOf(kept, y);
        const auto wholeRow = platform::rowOf(whole, y);
        for (int x = 0; x < kept.w; ++x) {
            int most = 0;
            for (const int shift : {0, 8, 16}) {
                const auto channel = [shift](std::uint32_t pixel) {
                    return static_cast<int>(pixel >> shift & 0xff);
                };
                most = std::max(most, std::abs(channel(keptRow[x]) - channel(wholeRow[x])));
            }
            if (most == 0) continue;
            ++found.pixels;
            if (most > found.most) found = {most, found.pixels, {x, y}};
        }
    }
    return found;
}

/// How many pixels differ between two frames outside the boxes shown anew, and the first of them.
std::pair<int, SDL_Point> unshownChanges(const SDL_Surface& before, const SDL_Surface& after,
                                         const std::vector<SDL_Rect>& shown) {
    std::pair<int, SDL_Point> found{};
    for (int y = 0; y < before.h; ++y) {
        const auto beforeRow = platform::rowOf(before, y);
        const auto afterRow = platform::rowOf(after, y);
        for (int x = 0; x < before.w; ++x) {
            if ((beforeRow[x] & 0xffffff) == (afterRow[x] & 0xffffff)) continue;
            const SDL_Point pixel{x, y};
            if (std::ranges::any_of(shown,
                                    [&](const SDL_Rect& box) { return SDL_PointInRect(&pixel, &box); }))
                continue;
            if (found.first++ == 0) found.second = pixel;
        }
    }
    return found;
}

/// The real renderer on one backend, drawing into a target whose size can change, and which keeps what is
/// drawn on it.
class Target {
public:
    Target(Backend backend, bool keepsOnTarget) {
        if (backend == Backend::Software) {
            offscreen_.emplace(kNatural);
        } else {
            SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
            window_.emplace(kNatural, false).open("test", {});
            keepLibrariesLoaded();
            resize(kNatural);
        }
        renderer().keepOnTarget(keepsOnTarget);
    }

    platform::SdlRenderer& renderer() { return window_ ? window_->renderer() : offscreen_->renderer(); }

    void resize(Size size) {
        if (offscreen_) return offscreen_->resize(size);
        // A window's own buffer follows its size only when the display gets round to it.
        texture_.reset(SDL_CreateTexture(&window_->sdlRenderer(), SDL_PIXELFORMAT_RGB888,
                                         SDL_TEXTUREACCESS_TARGET, static_cast<int>(size.width),
                                         static_cast<int>(size.height)));
        SDL_SetRenderTarget(&window_->sdlRenderer(), texture_.get());
    }

    /// Waits for the frame to be finished.
    SurfacePtr pixels() {
        return offscreen_ ? offscreen_->pixels() : platform::readPixels(window_->sdlRenderer());
    }

private:
    std::optional<platform::Offscreen> offscreen_;
    std::optional<platform::Window> window_;
    platform::TexturePtr texture_;
};

struct Stretch {
    const char* name;
    /// A level, or 0 for the menus.
    int level;

    friend std::ostream& operator<<(std::ostream& out, const Stretch& stretch) { return out << stretch.name; }
};

class KeptFrame : public testing::TestWithParam<std::tuple<Backend, bool, Stretch>> {
protected:
    void SetUp() override {
        if (backend() == Backend::OpenGl && std::getenv("DISPLAY") == nullptr) {
            GTEST_SKIP() << "no display; scripts/test provides one";
        }
        target.emplace(backend(), keepsOnTarget());
        game.aroundStep = [this] {
            game.engine.step();
            check(game.engine.paint());
        };
    }

    Backend backend() const { return std::get<0>(GetParam()); }
    bool keepsOnTarget() const { return std::get<1>(GetParam()); }
    /// OpenGL interpolates texture coordinates across each triangle. Where a stretched picture is cut into
    /// other pieces than in the whole frame, it is sampled at points that differ in their last bits, which
    /// linear filtering can turn into one level of a colour.
    int tolerance() const { return backend() == Backend::OpenGl ? 1 : 0; }

    void check(const DrawList& frame) {
        for (const Turn& turn : kTurns) {
            if (turn.frame != frames) continue;
            target->resize(turn.size);
            if (turn.losesDevice) target->renderer().onDeviceReset();
        }
        ++frames;
        const bool drew = target->renderer().update(frame);
        if (!drew) ++unchanged;
        SurfacePtr kept = target->pixels();
        // Kept on the target, only what changed is shown anew: it must hold every pixel that did. (Kept
        // apart, the whole target is.)
        if (keepsOnTarget() && shown && shown->w == kept->w && shown->h == kept->h) {
            const auto [pixels, first] =
                unshownChanges(*shown, *kept, drew ? target->renderer().changed() : std::vector<SDL_Rect>{});
            if (pixels > 0) {
                ADD_FAILURE() << "frame " << frames << " on " << game.screenName() << ": " << pixels
                              << " pixels changed where nothing is shown anew, the first at " << first.x
                              << ", " << first.y;
            }
        }
        target->renderer().drawWhole(frame);
        SurfacePtr whole = target->pixels();
        const Difference difference = compare(*kept, *whole);
        if (difference.most > tolerance()) {
            ADD_FAILURE() << "frame " << frames << " on " << game.screenName() << ": " << difference.pixels
                          << " pixels differ, by as much as " << difference.most << " at " << difference.at.x
                          << ", " << difference.at.y;
        }
        // The next frame is drawn over the whole redraw.
        shown = std::move(whole);
    }

    std::optional<Target> target;
    /// What the last frame left on the target.
    SurfacePtr shown;
    MenuGame game;
    int frames = 0;
    int unchanged = 0;
};

TEST_P(KeptFrame, EqualsAWholeRedrawOfTheSameList) {
    const Stretch& stretch = std::get<2>(GetParam());
    if (stretch.level == 0) {
        // The loading screen, the home screen, the way to the list, and a drag of it.
        ASSERT_TRUE(game.waitUntil([&] { return game.screenName() == "MainScreen"; }));
        game.wait(1s);
        game.tapOn("play_button_msvum.png");
        ASSERT_TRUE(game.waitUntil([&] { return game.screenName() == "LevelScreenScrollNew"; }));
        game.wait(1s);
        game.scrollTo(9);
    } else {
        // At rest, with the level's own life and hints, then in play, and the house button's question.
        ASSERT_TRUE(game.openLevel(stretch.level));
        game.wait(1.5s);
        const Seconds end = game.now() + 1.5s;
        playUntil(game, [&] { return game.now() >= end || hasNextArrived(game); });
        game.tapOn("leval_button.png");
        game.wait(1s);
    }
    EXPECT_GT(unchanged, 0) << "some frames change nothing";
}

constexpr std::array kStretches{
    Stretch{"Menus", 0},   Stretch{"LivingRoom", 1}, Stretch{"StudyRoom", 2}, Stretch{"Bathroom", 3},
    Stretch{"Laundry", 4}, Stretch{"ToyRoom", 5},    Stretch{"Dishes", 6},    Stretch{"Kitchen", 7},
    Stretch{"Bedroom", 8}, Stretch{"Room", 9},       Stretch{"Pool", 10},     Stretch{"PetHouse", 11},
    Stretch{"Bike", 12},
};

INSTANTIATE_TEST_SUITE_P(Renderer, KeptFrame,
                         testing::Combine(testing::Values(Backend::Software, Backend::OpenGl),
                                          testing::Bool(), testing::ValuesIn(kStretches)),
                         [](const auto& test) {
                             std::ostringstream name;
                             name << std::get<0>(test.param) << (std::get<1>(test.param) ? "OnTarget" : "")
                                  << std::get<2>(test.param);
                             return name.str();
                         });

}  // namespace
}  // namespace sudsworth::test
