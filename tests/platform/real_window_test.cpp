// The desktop host as a player meets it: a real window on a real display, the icon it offers the task bar,
// the real mixer, and a screenshot taken from the display server, not from the renderer. scripts/test runs it
// on a virtual display; the screenshot is left as real-window.png in the test's temporary folder, to be
// looked at.

#include <SDL_image.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <atomic>
#include <cstddef>
#include <span>
#include <utility>

#include "engine/nodes/label.h"
#include "engine/nodes/particle_system.h"
#include "engine/scene/actions.h"
#include "platform/desktop/desktop.h"
#include "platform/sdl/offscreen.h"
#include "tests/menus/menu_fixture.h"
#include "tests/platform/known_leaks.h"
#include "tests/platform/screenshot.h"
#include "tests/players/solve.h"
#include "tests/support/rig.h"
#include "tests/support/temporary_folder.h"

namespace sudsworth::test {
namespace {

using platform::SurfacePtr;

constexpr Color kYellow{255, 220, 0};

/// Counts the mixer's buffers that were not silent.
std::atomic<int> heardBuffers{0};

void listen(void* /*unused*/, Uint8* bytes, int length) {
    const std::span samples(reinterpret_cast<const Sint16*>(bytes), static_cast<std::size_t>(length) / 2);
    if (std::ranges::any_of(samples, [](Sint16 sample) { return sample != 0; })) ++heardBuffers;
}

/// A bike, its name, a burst of stars and a cheer; after half a second it takes the screenshot and closes.
class Showcase final : public engine::Application {
public:
    SurfacePtr shot;
    SurfacePtr icon;
    bool keptApart = false;
    Rect bike, name, stars;

private:
    ContextAttributes contextAttributes() const override { return {8, 8, 8, 8, 24, 8, 0}; }

    bool onLaunched() override {
        if (!director().hasView()) director().openView("Sudsworth");
        keptApart = keepWindowApart();  // other tests' windows may cover it
        director().setDesignSize({1024, 768});
        auto scene = Scene::holding<Layer>();
        Node& layer = *scene->screen();
        bike = layer.addSprite("QE_bike.png", {300, 420}, {.scale = 0.5})->screenBox();
        auto* label = layer.add<Label>("Sudsworth", TextStyle{.font = "arial.ttf",
                                                              .size = 64,
                                                              .bold = true,
                                                              .outlineWidth = 3,
                                                              .outlineColor = Color{0, 0, 255},
                                                              .shadow = {{4, -4}}});
        label->setUp({720, 650});
        label->setColor(kYellow);
        name = {520, 590, 920, 710};
        layer.addParticles("toolsParticle_3.plist", {760, 300});
        stars = {610, 150, 910, 450};
        audio().play("cheer.mp3");
        layer.run(after(0.5s, [this] {
            shot = screenshot();
            icon = windowIcon();
            keepLibrariesLoaded();
            SDL_Event quit{.type = SDL_QUIT};
            SDL_PushEvent(&quit);
        }));
        director().replaceAll(std::move(scene));
        return true;
    }
    void onEnterBackground() override {}
    void onEnterForeground() override {}
};

/// The share of the screenshot's pixels in a box of design units (y up) that meet a test.
double shareOf(const SDL_Surface& shot, const Rect& box, auto test) {
    int hits = 0;
    int all = 0;
    for (int y = static_cast<int>(768 - box.top); y < static_cast<int>(768 - box.bottom); ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(shot.pixels) +
                                                          static_cast<std::ptrdiff_t>(y) * shot.pitch);
        for (int x = static_cast<int>(box.left); x < static_cast<int>(box.right); ++x, ++all) {
            Color color;
            SDL_GetRGB(row[x], shot.format, &color.red, &color.green, &color.blue);
            hits += test(color) ? 1 : 0;
        }
    }
    return all == 0 ? 0 : static_cast<double>(hits) / all;
}

/// The colour of a pixel of the window's icon, and how opaque it is.
std::pair<Color, Uint8> pixelOf(const SDL_Surface& icon, int x, int y) {
    const Uint32 value = static_cast<const Uint32*>(icon.pixels)[(y * icon.pitch / 4) + x];
    Color color;
    Uint8 alpha = 0;
    SDL_GetRGBA(value, icon.format, &color.red, &color.green, &color.blue, &alpha);
    return {color, alpha};
}

bool isBlack(Color color) {
    return color.red + color.green + color.blue < 12;
}

TEST(RealWindow, ShowsASpriteALabelABurstPlaysASoundAndOffersItsIcon) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display; scripts/test provides one";
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // the mixer runs as on a sound card that nobody hears
    unsetenv("WAYLAND_DISPLAY");            // the screenshot comes from the X server
    const TemporaryFolder data;
    Showcase showcase;
    {
        platform::Desktop desktop({.window = {1024, 768}, .assets = builtAssets(), .data = data.path()});
        Mix_SetPostMix(listen, nullptr);
        desktop.run(showcase);
        Mix_SetPostMix(nullptr, nullptr);
    }
    ASSERT_TRUE(showcase.keptApart);
    ASSERT_NE(showcase.shot, nullptr) << "no screenshot of the window";
    ASSERT_EQ(showcase.shot->w, 1024);
    ASSERT_EQ(showcase.shot->h, 768);
    const std::string file = testing::TempDir() + "real-window.png";
    IMG_SavePNG(showcase.shot.get(), file.c_str());
    std::cout << "The screenshot: " << file << '\n';

    const SDL_Surface& shot = *showcase.shot;
    const auto isSeen = [](Color color) { return !isBlack(color); };
    EXPECT_GT(shareOf(shot, showcase.bike, isSeen), 0.3) << "the bike";
    EXPECT_GT(
        shareOf(shot, showcase.name, [](Color c) { return c.red > 200 && c.green > 180 && c.blue < 80; }),
        0.03)
        << "the yellow letters";
    EXPECT_GT(shareOf(shot, showcase.name, [](Color c) { return c.blue > 200 && c.red < 60; }), 0.01)
        << "their outline";
    EXPECT_GT(shareOf(shot, showcase.stars, isSeen), 0.02) << "the burst";
    // Under the bike only: the burst's stars fall, and on a slow frame one may have come this low.
    EXPECT_EQ(shareOf(shot, {0, 0, 560, 100}, isSeen), 0) << "the empty strip at the bottom";
    EXPECT_GT(heardBuffers.load(), 0) << "the cheer";

    // The same window, so that no second one covers it on the display.
    ASSERT_NE(showcase.icon, nullptr) << "the window offers no icon";
    const SDL_Surface& icon = *showcase.icon;
    EXPECT_EQ(icon.w, icon.h);
    EXPECT_GE(icon.w, 64);
    const auto [face, faceAlpha] = pixelOf(icon, icon.w / 2, icon.h * 3 / 5);
    EXPECT_EQ(faceAlpha, 255);
    EXPECT_TRUE(face.red > 200 && face.green > 140 && face.blue < 120)
        << "the sponge's yellow, in the middle";
    const auto [sky, skyAlpha] = pixelOf(icon, icon.w / 2, icon.h / 16);
    EXPECT_TRUE(skyAlpha == 255 && sky.blue > 200 && sky.red < 200) << "the sky above its foam";
    EXPECT_EQ(pixelOf(icon, 0, 0).second, 0) << "a rounded corner";
}

// Where the window's buffer keeps the frame, only what changed is put on the display, so a change left out
// would stay wrong there for as long as the screen rests. What the display shows must be all of the buffer,
// frame after frame of a level at rest and in play, across a resize.
TEST(RealWindow, ShowsAllOfTheFrameItKeepsAfterEveryChange) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display; scripts/test provides one";
    unsetenv("WAYLAND_DISPLAY");
    platform::Window window({1024, 768}, false);
    window.open("Sudsworth", {});
    keepLibrariesLoaded();
    if (!window.keepsFrameInBuffer()) GTEST_SKIP() << "here the window's buffer is swapped whole";
    // Other tests' windows may cover it.
    ASSERT_TRUE(keepWindowApart());

    MenuGame game;
    int shown = 0;
    int wrong = 0;
    game.aroundStep = [&] {
        SDL_PumpEvents();
        game.engine.step();
        if (!window.show(game.engine.paint())) return;
        ++shown;
        const SurfacePtr seen = screenshot();
        const SurfacePtr kept = platform::readPixels(window.sdlRenderer());
        ASSERT_TRUE(seen && seen->w == kept->w && seen->h == kept->h) << "frame " << shown;
        for (int y = 0; y < kept->h; ++y) {
            const auto seenRow = platform::rowOf(*seen, y);
            const auto keptRow = platform::rowOf(*kept, y);
            for (int x = 0; x < kept->w; ++x) {
                if ((seenRow[x] & 0xffffff) == (keptRow[x] & 0xffffff)) continue;
                if (wrong++ == 0)
                    ADD_FAILURE() << "frame " << shown << " shows a stale pixel at " << x << ", " << y;
            }
        }
    };
    ASSERT_TRUE(game.openLevel(1));
    game.wait(1s);
    const Seconds end = game.now() + 1s;
    playUntil(game, [&] { return game.now() >= end; });

    SDL_SetWindowSize(&window.sdlWindow(), 800, 600);
    ASSERT_TRUE(game.waitUntil([&] { return window.frameSize() == Size{800, 600}; }));
    game.wait(1s);
    EXPECT_GT(shown, 100);
    EXPECT_EQ(wrong, 0) << "stale pixels in all";
}

}  // namespace
}  // namespace sudsworth::test
