#include <SDL_image.h>
#include <gmock/gmock.h>

#include <array>
#include <fstream>

#include "engine/nodes/clipping_node.h"
#include "engine/nodes/label.h"
#include "engine/nodes/progress_timer.h"
#include "engine/nodes/scroll_view.h"
#include "platform/sdl/offscreen.h"
#include "platform/sdl/window.h"
#include "tests/platform/known_leaks.h"
#include "tests/support/rig.h"
#include "tests/support/temporary_folder.h"

namespace sudsworth::test {
namespace {

using platform::SurfacePtr;

constexpr Size kScreen{320, 240};
constexpr Vec2 kMiddle = kScreen.centre();
constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

enum class Backend { Software, OpenGl };

/// A block of colour in a picture, y down.
struct Patch {
    SDL_Rect box;
    Color color;
};

struct Probe {
    Vec2 point;
    Color expected;
};

int difference(Color a, Color b) {
    return std::max({std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)});
}

/// An empty scene, a few plain pictures, and the real renderer on one of its two backends.
class Pixels : public testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        if (GetParam() == Backend::OpenGl) {
            if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display; scripts/test provides one";
            SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
            window.emplace(kScreen, false).open("test", {});
            keepLibrariesLoaded();
            ASSERT_FALSE(platform::Brush(window->sdlRenderer()).isSoftware());
        }
        resize(kScreen);
        rig.engine.director().setDesignSize(kScreen);
        rig.show(Scene::holding<Layer>());
        layer = rig.screen();

        // Without the blemish they would be filled in as plain colours, and no texture would be tried.
        const Patch blemish{{0, 0, 1, 1}, {254, 254, 254}};
        addPicture("white", 80, 80, {{{0, 0, 80, 80}, kWhite}, blemish});
        addPicture("backdrop", 320, 240, {{{0, 0, 320, 240}, kWhite}, blemish});
        // Off centre in a clear picture, so that cropping has something to get wrong.
        addPicture("flag", 160, 120,
                   {{{40, 20, 40, 40}, kRed},
                    {{80, 20, 70, 40}, kGreen},
                    {{40, 60, 40, 40}, kBlue},
                    {{80, 60, 70, 40}, kWhite}});
    }

    void writePng(const std::string& file, int width, int height, const std::vector<Patch>& patches,
                  int density = 1, Uint8 alpha = SDL_ALPHA_OPAQUE, Uint32 format = SDL_PIXELFORMAT_RGBA32) {
        const SurfacePtr surface(
            SDL_CreateRGBSurfaceWithFormat(0, width * density, height * density, 32, format));
        for (const auto& [box, color] : patches) {
            const SDL_Rect dense{box.x * density, box.y * density, box.w * density, box.h * density};
            SDL_FillRect(surface.get(), &dense,
                         SDL_MapRGBA(surface->format, color.red, color.green, color.blue, alpha));
        }
        ASSERT_EQ(IMG_SavePNG(surface.get(), (folder.path() / file).c_str()), 0);
    }

    void addPicture(const std::string& name, int width, int height, const std::vector<Patch>& patches,
                    Uint32 format = SDL_PIXELFORMAT_RGBA32) {
        writePng(name + ".png", width, height, patches, 1, SDL_ALPHA_OPAQUE, format);
        writePng(name + "@2x.png", width, height, patches, 2, SDL_ALPHA_OPAQUE, format);
    }

    Sprite* addSquare(Node& parent, Vec2 position, Color color, const engine::Setup& setup = {}) {
        Sprite* square = parent.addSprite("white.png", position, setup);
        square->setColor(color);
        return square;
    }

    void resize(Size size) {
        if (!window) return offscreen.resize(size);
        // A window's own buffer follows its size only when the display gets round to it.
        target.reset(SDL_CreateTexture(&window->sdlRenderer(), SDL_PIXELFORMAT_RGB888,
                                       SDL_TEXTUREACCESS_TARGET, static_cast<int>(size.width),
                                       static_cast<int>(size.height)));
        SDL_SetRenderTarget(&window->sdlRenderer(), target.get());
    }

    void draw() { update(); }

    /// False if the renderer found nothing new to draw.
    bool update() {
        const bool drew = (window ? window->renderer() : offscreen.renderer()).update(rig.engine.paint());
        frame = window ? platform::readPixels(window->sdlRenderer()) : offscreen.pixels();
        return drew;
    }

    /// Draws a frame, and then the same list whole, and finds them alike pixel for pixel.
    void expectKeptAsWhole(int step) {
        draw();
        expectAsWhole(step);
    }

    /// Draws the last frame's list whole, and finds it alike pixel for pixel.
    void expectAsWhole(int step) {
        const SurfacePtr kept = std::move(frame);
        (window ? window->renderer() : offscreen.renderer()).drawWhole(rig.engine.paint());
        frame = window ? platform::readPixels(window->sdlRenderer()) : offscreen.pixels();
        for (int y = 0; y < frame->h; ++y) {
            const auto keptRow = platform::rowOf(*kept, y);
            const auto wholeRow = platform::rowOf(*frame, y);
            const auto differs = std::ranges::mismatch(keptRow, wholeRow);
            ASSERT_EQ(differs.in1, keptRow.end())
                << "step " << step << ": (" << differs.in1 - keptRow.begin() << ", " << y << ") is kept as "
                << std::hex << *differs.in1 << " but drawn whole as " << *differs.in2;
        }
    }

    Color pixel(int x, int y) const {
        Color color;
        SDL_GetRGB(platform::rowOf(*frame, y)[x], frame->format, &color.red, &color.green, &color.blue);
        return color;
    }

    /// Draws a frame and looks at some screen points.
    void expect(const char* when, const std::vector<Probe>& probes) {
        draw();
        for (const auto& [point, expected] : probes) {
            const Color seen = pixel(static_cast<int>(point.x * frame->w / kScreen.width),
                                     static_cast<int>(frame->h - point.y * frame->h / kScreen.height));
            EXPECT_LE(difference(seen, expected), 6) << when << ": (" << point.x << ", " << point.y << ") is "
                                                     << +seen.red << ' ' << +seen.green << ' ' << +seen.blue;
        }
    }

    /// The colours about the screen's middle, clockwise from the top right.
    void expectQuarters(const char* when, Color first, Color second, Color third, Color fourth) {
        expect(when, {{kMiddle + Vec2{15, 15}, first},
                      {kMiddle + Vec2{15, -15}, second},
                      {kMiddle + Vec2{-15, -15}, third},
                      {kMiddle + Vec2{-15, 15}, fourth}});
    }

    /// The box on the frame, y down, around the pixels of about this colour.
    SDL_Rect boxAround(Color color) const {
        SDL_Rect box{};
        for (int y = 0; y < frame->h; ++y) {
            for (int x = 0; x < frame->w; ++x) {
                const SDL_Rect dot{x, y, 1, 1};
                if (difference(pixel(x, y), color) < 32) SDL_UnionRect(&box, &dot, &box);
            }
        }
        return box;
    }

    TemporaryFolder folder;
    platform::Offscreen offscreen{kScreen};
    std::optional<platform::Window> window;
    platform::TexturePtr target;
    Rig rig{{.assets = folder.path()}};
    Node* layer = nullptr;
    SurfacePtr frame;
};

TEST_P(Pixels, FollowDrawOrderAndOpacity) {
    Sprite* backdrop = layer->addSprite("backdrop.png", kMiddle, {.visible = false});
    addSquare(*layer, {100, 120}, kRed, {.z = 2});
    addSquare(*layer, {140, 120}, kGreen, {.z = 1});
    addSquare(*layer, {200, 120}, kBlue, {.z = 3, .opacity = 128});
    expect("on nothing", {{{120, 120}, kRed},
                          {{150, 120}, kGreen},
                          {{170, 120}, {0, 127, 128}},
                          {{220, 120}, {0, 0, 128}},
                          {{10, 10}, kBlack}});

    backdrop->setUp(kMiddle, {.z = 2});
    expect("an opaque backdrop", {{{120, 120}, kWhite}, {{220, 120}, {127, 127, 255}}});
    backdrop->setOpacity(128);
    expect("a translucent one", {{{120, 120}, {255, 128, 128}}, {{10, 10}, {128, 128, 128}}});
    backdrop->setUp(kMiddle + Vec2{130, 0}, {.z = 2});
    expect("one that slides away", {{{120, 120}, kRed}, {{150, 120}, kWhite}, {{10, 10}, kBlack}});
}

TEST_P(Pixels, APictureWithoutAlphaShowsAllOfItself) {
    // As the backgrounds are saved: with no alpha channel at all.
    addPicture("solid", 320, 240,
               {{{0, 0, 160, 120}, kBlue},
                {{160, 0, 160, 120}, kRed},
                {{0, 120, 160, 120}, kGreen},
                {{160, 120, 160, 120}, kWhite}},
               SDL_PIXELFORMAT_RGB24);
    layer->addSprite("solid.png", kMiddle);
    expect("drawn", {{{2, 238}, kBlue}, {{318, 238}, kRed}, {{2, 2}, kGreen}, {{318, 2}, kWhite}});
}

TEST_P(Pixels, LoseNothingToWhatIsSkippedAsClearOrHidden) {
    const auto bars =
        std::to_array<SDL_Rect>({{0, 0, 260, 75}, {0, 0, 70, 200}, {255, 0, 5, 200}, {150, 140, 3, 3}});
    std::vector<Patch> patches;
    patches.reserve(bars.size());
    for (const SDL_Rect& bar : bars) patches.push_back({bar, kRed});
    addPicture("arch", 260, 200, patches);
    addPicture("veil", 320, 240, {{{0, 0, 320, 240}, {0, 255, 255}}});
    layer->addSprite("backdrop.png", kMiddle);
    Sprite* arch = layer->addSprite("arch.png", kMiddle);
    layer->addSprite("veil.png", kMiddle, {.opacity = 51})->setColor({255, 0, 255});

    for (const engine::Setup& setup : {engine::Setup{}, {.scale = {-1, 1}}, {.scale = 1.37}}) {
        // Leaves a frame behind that shows wherever the next one is not drawn.
        Sprite* stale = addSquare(*layer, kMiddle, kGreen, {.scale = 5});
        draw();
        stale->setVisible(false);
        arch->setUp({163.3, 117.6}, setup);
        draw();
        const double blur = setup.scale == Scale{1.37} ? 2 : 0.6;
        for (int i = 0; i < frame->w * frame->h; ++i) {
            const SDL_Point at{i % frame->w, i / frame->w};
            const Vec2 own = arch->fromScreen({at.x + 0.5, kScreen.height - at.y - 0.5});
            const auto isOnBar = [&](double margin) {
                return std::ranges::any_of(bars, [&](const SDL_Rect& bar) {
                    return Rect{bar.x - margin, bar.y - margin, bar.x + bar.w + margin,
                                bar.y + bar.h + margin}
                        .contains({own.x, 200 - own.y});
                });
            };
            if (isOnBar(blur) != isOnBar(-blur)) continue;
            ASSERT_LE(difference(pixel(at.x, at.y), isOnBar(0) ? Color{204, 0, 51} : Color{204, 204, 255}), 6)
                << "at " << at.x << ", " << at.y << ", scale " << setup.scale.x;
        }
    }
}

TEST_P(Pixels, TurnClockwiseMirrorAndStretch) {
    Sprite* flag = layer->addSprite("flag.png", kMiddle);
    for (const Size size : {kScreen, Size{750, 337}}) {
        SCOPED_TRACE(size.width);
        resize(size);
        flag->setUp(kMiddle);
        expectQuarters("plain", kGreen, kWhite, kBlue, kRed);
        expect("edges",
               {{{118, 130}, kBlack}, {{122, 130}, kRed}, {{228, 130}, kGreen}, {{232, 130}, kBlack}});
        flag->setUp(kMiddle, {.rotation = 90});
        expectQuarters("a quarter turn", kRed, kGreen, kWhite, kBlue);
        flag->setUp(kMiddle, {.rotation = 45});
        expect("an eighth", {{{160, 150}, kRed}, {{190, 120}, kGreen}, {{160, 180}, kBlack}});
        flag->setUp(kMiddle, {.scale = {-1, 1}});
        expectQuarters("mirrored", kRed, kBlue, kWhite, kGreen);
        flag->setUp(kMiddle, {.scale = {-1, 1}, .rotation = 90});
        expectQuarters("mirrored and turned", kGreen, kRed, kBlue, kWhite);
        flag->setUp(kMiddle, {.scale = 9});
        expectQuarters("far beyond the screen", kGreen, kWhite, kBlue, kRed);

        flag->setUp(kMiddle, {.rotation = 45});
        layer->setScale({1, 0.5});
        expect("sheared",
               {{{160, 135}, kRed}, {{190, 120}, kGreen}, {{160, 105}, kWhite}, {{160, 152}, kBlack}});
        layer->setScale(1);
    }

    resize(kScreen);
    flag->setUp(kMiddle);
    flag->setFlippedX(true);
    expectQuarters("flipped", kRed, kBlue, kWhite, kGreen);
    addSquare(*flag, {140, 90}, kBlue, {.scale = 0.1});
    expect("flipped, but not its child", {{{220, 150}, kBlue}, {{208, 150}, kBlack}});
}

// A turned picture as large as the screen, stretched, is drawn in triangles whose size the software renderer
// misreads on a large frame, unless they are cut smaller; where they are cut, no seam may show.
TEST_P(Pixels, ALargeTurnedStretchedPictureShowsItsOwnColoursOnALargeFrame) {
    constexpr Size kLarge{1024, 768};
    rig.engine.director().setDesignSize(kLarge);
    rig.show(Scene::holding<Layer>());
    resize({2048, 1536});
    // With a clear row, so that it keeps its alpha.
    addPicture("quarters", 512, 512,
               {{{0, 1, 256, 255}, kRed},
                {{256, 0, 256, 256}, kGreen},
                {{0, 256, 256, 256}, kBlue},
                {{256, 256, 256, 256}, kWhite}});
    Node& screen = *rig.screen();
    screen.setScale({1, 0.8});
    Sprite* quarters = screen.addSprite("quarters.png", kLarge.centre(), {.scale = 1.3, .rotation = 10});
    draw();
    int wrong = 0;
    for (int y = 0; y < frame->h; ++y) {
        for (int x = 0; x < frame->w; ++x) {
            const Vec2 own = quarters->fromScreen({(x + 0.5) / 2, kLarge.height - ((y + 0.5) / 2)});
            const auto near = [](double at, double edge) { return std::abs(at - edge) < 2; };
            if (near(own.x, 0) || near(own.x, 256) || near(own.x, 512) || near(own.y, 0) ||
                near(own.y, 256) || near(own.y, 512) || near(own.y, 511)) {
                continue;
            }
            const bool inside = own.x > 0 && own.x < 512 && own.y > 0 && own.y < 511;
            const Color expected = !inside       ? kBlack
                                   : own.y > 256 ? (own.x < 256 ? kRed : kGreen)
                                                 : (own.x < 256 ? kBlue : kWhite);
            if (difference(pixel(x, y), expected) > 6 && wrong++ == 0) {
                ADD_FAILURE() << "at " << x << ", " << y << ": " << +pixel(x, y).red << ' '
                              << +pixel(x, y).green << ' ' << +pixel(x, y).blue;
            }
        }
    }
    EXPECT_EQ(wrong, 0) << "pixels wrong in all";
}

TEST_P(Pixels, ShowNoFringeOrSeam) {
    layer->addSprite("backdrop.png", kMiddle);
    addPicture("speck", 30, 30, {{{8, 8, 14, 14}, kWhite}});
    layer->addSprite("speck.png", {80.3, 120}, {.scale = 3.3});
    layer->addSprite("speck.png", {240, 120}, {.scale = 2.1, .rotation = 30});
    draw();
    for (int x = 0; x < frame->w; ++x) ASSERT_LE(difference(pixel(x, 120), kWhite), 6) << "fringe at " << x;

    for (int tile = 0; tile < 5; ++tile) addSquare(*layer, {tile * 80 - 0.5, 120}, kRed);
    resize({451, 240});
    draw();
    for (int x = 0; x < frame->w; ++x) ASSERT_LE(difference(pixel(x, 120), kRed), 6) << "seam at " << x;
}

TEST_P(Pixels, ProgressTimersUncoverTheirPicture) {
    using Fill = ProgressTimer::Fill;
    struct Case {
        Fill fill;
        double percentage;
        std::array<Color, 4> quarters;
    };
    const auto cases = std::to_array<Case>({
        {Fill::Rightward, 50, {kBlack, kBlack, kBlue, kRed}},
        {Fill::Upward, 50, {kBlack, kWhite, kBlue, kBlack}},
        {Fill::Radial, 10, {kBlack, kBlack, kBlack, kBlack}},
        {Fill::Radial, 15, {kGreen, kBlack, kBlack, kBlack}},
        {Fill::Radial, 50, {kGreen, kWhite, kBlack, kBlack}},
        {Fill::Radial, 85, {kGreen, kWhite, kBlue, kBlack}},
        {Fill::Radial, 90, {kGreen, kWhite, kBlue, kRed}},
    });
    for (const auto& [fill, percentage, quarters] : cases) {
        auto* timer = layer->add<ProgressTimer>("flag.png", fill);
        timer->setPosition(kMiddle);
        timer->setPercentage(percentage);
        expectQuarters(std::to_string(percentage).c_str(), quarters[0], quarters[1], quarters[2],
                       quarters[3]);
        timer->setVisible(false);
    }
}

TEST_P(Pixels, RubOffWhereTheStencilIsDrawn) {
    layer->addSprite("backdrop.png", kMiddle);
    auto* clip = layer->add<ClippingNode>();
    clip->setInverted(true);
    addSquare(*clip, kMiddle, kRed, {.scale = 1.5});
    expectQuarters("untouched", kRed, kRed, kRed, kRed);

    clip->stencil().drawDot(kMiddle + Vec2{15, 15}, 10);
    expectQuarters("one dot", kWhite, kRed, kRed, kRed);
    resize({800, 500});
    expectQuarters("resized", kWhite, kRed, kRed, kRed);
    clip->stencil().drawDot(kMiddle + Vec2{-15, -15}, 10);
    expectQuarters("a second dot", kWhite, kRed, kWhite, kRed);
    clip->setPosition({-30, 0});
    expectQuarters("moved", kRed, kRed, kRed, kWhite);
    clip->setInverted(false);
    expectQuarters("not inverted", kWhite, kWhite, kWhite, kRed);
    clip->stencil().clear();
    expectQuarters("cleared", kWhite, kWhite, kWhite, kWhite);
}

TEST_P(Pixels, AScrollViewCutsOnlyItsOwnContent) {
    auto* view = layer->add<ScrollView>(ScrollView::Direction::Vertical, Size{160, 120}, Size{160, 120});
    addSquare(view->container(), kMiddle, kRed);
    addSquare(*layer, kMiddle + Vec2{40, 40}, kBlue);
    resize({500, 300});
    expectQuarters("cut", kBlue, kBlack, kRed, kBlack);
}

TEST_P(Pixels, DensitySuitsTheFrame) {
    writePng("twin.png", 80, 80, {{{0, 0, 80, 80}, kRed}});
    writePng("twin@2x.png", 80, 80, {{{0, 0, 80, 80}, kGreen}}, 2);
    layer->addSprite("twin.png", kMiddle);
    expect("small", {{kMiddle, kRed}});
    resize({640, 480});
    expect("large", {{kMiddle + Vec2{38, 38}, kGreen}, {kMiddle + Vec2{42, 42}, kBlack}});
    resize(kScreen);
    expect("small again", {{kMiddle, kRed}});
}

TEST_P(Pixels, TextIsCentredInsideItsOutlineAndOverItsShadow) {
    std::filesystem::copy_file(builtAssets() + "/arial.ttf", folder.path() / "font.ttf");
    layer->addSprite("backdrop.png", kMiddle);
    auto* label = layer->add<Label>(
        "HH",
        TextStyle{
            .font = "font.ttf", .size = 60, .outlineWidth = 4, .outlineColor = kBlue, .shadow = {{9, -9}}});
    label->setPosition(kMiddle);
    label->setColor(kRed);
    draw();
    const SDL_Rect letters = boxAround(kRed);
    const SDL_Rect outline = boxAround(kBlue);
    const SDL_Rect shadow = boxAround(kBlack);
    EXPECT_NEAR(letters.x + letters.w / 2.0, kMiddle.x, 3);
    EXPECT_NEAR(letters.y + letters.h / 2.0, kMiddle.y, 5);
    EXPECT_NEAR(outline.x, letters.x - 4, 1);
    EXPECT_NEAR(outline.y, letters.y - 4, 1);
    EXPECT_NEAR(outline.w, letters.w + 8, 2);
    EXPECT_NEAR(shadow.x + shadow.w, outline.x + outline.w + 9, 1);
    EXPECT_NEAR(shadow.y + shadow.h, outline.y + outline.h + 9, 1);

    label->setText("HHHH");
    draw();
    EXPECT_GT(boxAround(kRed).w, 2 * letters.w);

    // The same font at the same size, bare: no outline is left over from the last text.
    label->setVisible(false);
    auto* bare = layer->add<Label>("HH", TextStyle{.font = "font.ttf", .size = 60});
    bare->setPosition(kMiddle);
    bare->setColor(kRed);
    draw();
    EXPECT_NEAR(boxAround(kRed).w, letters.w, 1);
    EXPECT_EQ(boxAround(kBlue).w, 0);
}

TEST_P(Pixels, ABlackVeilDarkensAllThatIsUnderItAndNothingOverIt) {
    std::filesystem::copy_file(builtAssets() + "/arial.ttf", folder.path() / "font.ttf");
    // Lets 97 of 255 through.
    for (const int density : {1, 2}) {
        writePng(density == 1 ? "dim.png" : "dim@2x.png", 320, 240, {{{0, 0, 320, 240}, kBlack}}, density,
                 158);
    }
    layer->addSprite("backdrop.png", kMiddle);
    addSquare(*layer, {100, 100}, kRed);
    addSquare(*layer, {200, 100}, kBlue, {.opacity = 128});
    constexpr Color kGrey{160, 160, 160};
    auto* label = layer->add<Label>(
        "HH", TextStyle{.font = "font.ttf", .size = 40, .outlineWidth = 3, .outlineColor = kGrey});
    label->setUp({160, 200}, {.z = 1});
    label->setColor(kRed);
    draw();
    const SDL_Rect letters = boxAround(kRed);
    ASSERT_GT(boxAround(kGrey).h, 0);

    Sprite* dim = layer->addSprite("dim.png", kMiddle, {.z = 2});
    addSquare(*layer, {160, 40}, kGreen, {.z = 3});
    expect("under a veil", {{{10, 10}, {97, 97, 97}},
                            {{100, 100}, {97, 0, 0}},
                            {{220, 100}, {48, 48, 97}},
                            {{160, 40}, kGreen}});
    const SDL_Rect darkLetters = boxAround({97, 0, 0});
    for (const auto& [dark, bright] : {std::pair{darkLetters.x, letters.x},
                                       {darkLetters.y, letters.y},
                                       {darkLetters.w, letters.w},
                                       {darkLetters.h, letters.h}}) {
        EXPECT_NEAR(dark, bright, 1);
    }
    EXPECT_EQ(boxAround(kGrey).h, 0) << "the outline is not darkened";

    layer->addSprite("dim.png", kMiddle, {.z = 2});
    expect("under two", {{{10, 10}, {37, 37, 37}}, {{100, 100}, {37, 0, 0}}, {{160, 40}, kGreen}});

    dim->setPosition(kMiddle + Vec2{30, 0});
    expect("beside one", {{{10, 120}, {97, 97, 97}}, {{40, 120}, {37, 37, 37}}, {{160, 40}, kGreen}});
}

TEST_P(Pixels, DrawNothingNewUntilTheListChangesOrTheFrameIsLost) {
    Sprite* square = addSquare(*layer, kMiddle, kRed);
    EXPECT_TRUE(update()) << "the first frame";
    EXPECT_FALSE(update()) << "the same list";
    square->setColor(kGreen);
    EXPECT_TRUE(update()) << "a new colour";
    EXPECT_FALSE(update()) << "the same list";

    // A window that was covered has lost what it showed; a device can lose what its targets held.
    SDL_Event lost{};
    lost.type = SDL_RENDER_TARGETS_RESET;
    if (window) {
        lost.window.type = SDL_WINDOWEVENT;
        lost.window.windowID = SDL_GetWindowID(SDL_RenderGetWindow(&window->sdlRenderer()));
        lost.window.event = SDL_WINDOWEVENT_EXPOSED;
    }
    SDL_PushEvent(&lost);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    EXPECT_TRUE(update()) << "after the loss";
    EXPECT_FALSE(update()) << "the same list";

    resize(kScreen);
    EXPECT_TRUE(update()) << "a new target of the same size";
    expect("on it", {{kMiddle, kGreen}, {{10, 10}, kBlack}});
}

// Where nothing opaque is drawn the kept frame is first filled black, but only within the damage, which is
// finer than what the occlusion tracks: a square that moves by odd steps in front of veils over nothing,
// past one that stays, must leave no trail and take no bite out of the rest. The veils make drawing only the
// damage cheaper than drawing everything.
TEST_P(Pixels, AThingThatMovesOverNothingLeavesNoTrail) {
    for (const Color color : {kBlue, kGreen}) {
        Sprite* veil = layer->addSprite("backdrop.png", kMiddle);
        veil->setColor(color);
        veil->setOpacity(100);
    }
    addSquare(*layer, {200, 130}, kGreen)->setScale(0.5);
    Sprite* square = addSquare(*layer, {60, 60}, kRed);
    square->setScale(0.3);
    draw();
    for (int step = 1; step <= 12; ++step) {
        square->setPosition(Vec2{60, 60} + Vec2{13.0 * step, 5.0 * step});
        expectKeptAsWhole(step);
    }
}

// What stays under a thing that moves for a few frames is kept drawn on its own, and the damage is copied
// from that. It must follow a change under the thing, must not be copied under a veil, which darkens what it
// holds, and must hold all of what the thing hides, with no hole where it was when it was kept.
TEST_P(Pixels, WhatStaysUnderAThingThatMovesFollowsEveryChange) {
    for (const int density : {1, 2}) {
        writePng(density == 1 ? "dim.png" : "dim@2x.png", 320, 240, {{{0, 0, 320, 240}, kBlack}}, density,
                 158);
    }
    layer->addSprite("backdrop.png", kMiddle);
    Sprite* under = addSquare(*layer, {150, 110}, kBlue, {.scale = 1.5});
    Sprite* square = addSquare(*layer, {60, 60}, kRed, {.z = 1, .scale = 0.9});
    Sprite* veil = layer->addSprite("dim.png", kMiddle, {.z = 2, .visible = false});
    for (int step = 0; step <= 26; ++step) {
        square->setPosition(Vec2{60, 60} + Vec2{7.0 * step, 3.0 * step});
        if (step == 9) under->setColor(kGreen);
        veil->setVisible(step >= 15 && step < 20);
        expectKeptAsWhole(step);
    }
}

// Changes far apart are drawn each in a box of its own, around its own pixels and not much more, and every
// one of them is drawn: also where the frame is kept on the target, which then shows only those boxes. The
// squares turn and move under a translucent veil, so that a box drawn twice or left out shows.
TEST_P(Pixels, ChangesFarApartAreDrawnEachInABoxOfItsOwn) {
    for (const bool onTarget : {false, true}) {
        platform::SdlRenderer& renderer = window ? window->renderer() : offscreen.renderer();
        renderer.keepOnTarget(onTarget);
        rig.show(Scene::holding<Layer>());
        layer = rig.screen();
        layer->addSprite("backdrop.png", kMiddle)->setColor(kBlue);
        const std::array corners{Vec2{20, 20}, Vec2{160, 120}, Vec2{300, 220}};
        std::array<Sprite*, corners.size()> squares{};
        for (std::size_t at = 0; at < corners.size(); ++at) {
            squares.at(at) = addSquare(*layer, corners.at(at), kRed, {.scale = 0.2});
        }
        layer->addSprite("backdrop.png", kMiddle, {.opacity = 90})->setColor(kGreen);
        // A new scene is drawn whole, and the frame after it brings what is kept up to date with it.
        for (int step = -1; step <= 6; ++step) {
            for (std::size_t at = 0; at < squares.size(); ++at) {
                squares.at(at)->setPosition(corners.at(at) + Vec2{-1.5 * step, 1.0 * step});
                squares.at(at)->setRotation(7.0 * step);
            }
            draw();
            const platform::SdlRenderer::FramePixels pixels = renderer.pixels();
            const std::size_t boxes = renderer.changed().size();
            expectAsWhole(step);
            if (step <= 0) continue;
            // Each square's old and new place, 16 pixels wide when upright, with the reach of filtering.
            EXPECT_LE(pixels.drawn, 3 * 1900) << "step " << step << (onTarget ? ", on the target" : "");
            EXPECT_GE(pixels.drawn, pixels.changed);
            if (onTarget) {
                EXPECT_EQ(boxes, 3U) << "step " << step;
            }
        }
    }
}

TEST_P(Pixels, DamagedFilesAreReportedBeforeTheyShowAndTheRestIsDrawn) {
    std::filesystem::resize_file(folder.path() / "flag.png", 33);  // only the header, which gives a size
    std::ofstream(folder.path() / "font.ttf") << "not a font";
    Sprite* flag = layer->addSprite("flag.png", kMiddle, {.z = 1, .visible = false});
    layer->add<Label>("text", TextStyle{.font = "font.ttf", .size = 20});
    addSquare(*layer, kMiddle, kRed);
    draw();
    EXPECT_THAT(rig.recording.missing(), testing::ElementsAre("flag.png", "font.ttf"));
    flag->setVisible(true);
    expectQuarters("shown", kRed, kRed, kRed, kRed);
}

INSTANTIATE_TEST_SUITE_P(Renderer, Pixels, testing::Values(Backend::Software, Backend::OpenGl),
                         [](const auto& test) {
                             return test.param == Backend::Software ? "Software" : "OpenGl";
                         });

}  // namespace
}  // namespace sudsworth::test
