/*
 * Builds the whole scene up front, with whatever is needed later hidden or parked offstage, and
 * then brings in the toy box to start play. The order of the build steps matters twice: it decides
 * what covers what, and the effects are attached to tools that must already exist. The to-do lists
 * are made last from the filled sprite arrays, and isDone looks a sprite up in them.
 */
#include <algorithm>

#include "app/shared_state.h"
#include "levels/study_laundry_toys/toy_room/toy_clean_room_view.h"

namespace sudsworth {
namespace {

using ToySpots = std::array<Vec2, ToyCleanRoomView::kToys>;
using TwoSpots = std::array<Vec2, 2>;

// The index is the toy's number throughout: entry i here, in kShelfSpots and in the box slots
// belongs to the same toy.
constexpr ToySpots kFloorToySpots{
    {{637, 134}, {348, 220}, {346, 291}, {76, 64}, {445, 119}, {978, 302}, {65, 206}, {292, 94}}};
// Places inside the drawer close-up, where the outlines are added.
constexpr ToySpots kShelfSpots{
    {{340, 212}, {212, 324}, {327, 439}, {104, 201}, {234, 206}, {228, 564}, {184, 437}, {93, 575}}};
/// The first hangs from the ceiling on threads, low enough to be reached below the strip of buttons.
constexpr TwoSpots kCobwebSpots{{{513, 707}, {776, 705}}};
constexpr TwoSpots kStainSpots{{{179, 139}, {361, 154}}};
constexpr TwoSpots kPaintingSpots{{{624, 542}, {499, 470}}};
constexpr TwoSpots kFrameSpots{{{431, 591}, {648, 677}}};
constexpr TwoSpots kBigFrameDirtSpots{{{489, 422}, {477, 431}}};
constexpr std::array<Vec2, 3> kCrumbSpots{{{700, 167}, {677, 130}, {723, 118}}};
// Measured inside the dustpan, so the swept crumbs travel with it. Entry i matches crumb i on the
// floor.
constexpr std::array<Vec2, 3> kPanCrumbSpots{{{50, 40}, {40, 35}, {25, 35}}};

constexpr Vec2 kBlackboardSpot{920, 608};
constexpr Vec2 kDropsSpot{482, 435};

}  // namespace

// Nearly everything has z 0, so the order of building is the order of drawing.
ToyCleanRoomView::ToyCleanRoomView()
    : KitLevel("ToyCleanRoomView", CoinPanalToyCleanRoomView, "Bg_toy_clean_view.png") {
    buildRoom();
    buildToys();
    // Built before the close-ups, which therefore cover these thumbs.
    for (const ZoomTool tool : {Duster, Spray}) {
        zoom_tool_thumbs[tool] = addOffstage(nth("Tc_thumb_tool_%d.png", tool), kRoomToolSpot);
    }
    buildCloseUps();
    buildTools();
    buildEffects();
    // Each list is made from its sprite array, so this has to wait until the arrays are filled.
    toysBoxed_ = ToDoList(floor_toys);
    toysShelved_ = ToDoList(toy_copies);
    framesSprayed_ = ToDoList(small_frames);
    paintingsBinned_ = ToDoList(paintings);
    crumbsSwept_ = ToDoList(crumbs);
    ToolCome(Arrival::ToyBox);
}

// The two sprites of a toy are in different lists: the one on the floor is done once the toy is
// boxed, its copy once the toy is shelved.
bool ToyCleanRoomView::isDone(const Sprite& thing) const {
    return std::ranges::any_of(
        std::array{&toysBoxed_, &toysShelved_, &framesSprayed_, &paintingsBinned_, &crumbsSwept_},
        [&](const ToDoList* things) { return things->isDone(thing); });
}

void ToyCleanRoomView::buildRoom() {
    // The back of the dustbin comes before the paintings and its front after them, so that a
    // painting can drop in between. The toy box is split in the same way around the toys.
    dustbin_back = addOffstage("Tc_Dustbin_back.png", kTraySpot);
    small_drawer = addSprite("Drawer_small_1.png", {128, 473});
    preload("Drawer_small_2.png");
    toy_box_back = addOffstage("Tc_Toy_box_down.png", kToyBoxSpot);
    addSprite("Tc_Blackboard_small.png", kBlackboardSpot);
    small_blackboard_dirt = addSprite("Tc_Blackboard_dirt_s.png", kBlackboardSpot);

    cobwebs = addNumbered("Tc_Spider_web_%d.png", kCobwebSpots);
    floor_stains = addNumbered("Tc_Mop_dirt_%d.png", kStainSpots);
    paintings = addNumbered("Tc_Painting_%d.png", kPaintingSpots);
    small_frames = addNumbered("Tc_Frame_%d_small.png", kFrameSpots);
    // On the same spots as the frames and built after them, so the dirt lies on top.
    small_frame_dirt = addNumbered("Tc_Frame_d_%d_s.png", kFrameSpots);
    crumbs = addNumbered("Tc_Cookie_%d.png", kCrumbSpots);
}

void ToyCleanRoomView::buildToys() {
    floor_toys = addNumbered("Tc_Toy_f_0%d.png", kFloorToySpots);
    // The copies have no place of their own yet; pickFloorToy puts each where its floor toy lay
    // before showing it.
    toy_copies = addNumbered("Toy_Use_0%d.png", ToySpots{}, kHidden);
    toy_box_front = addOffstage("Tc_Toy_box_up.png", kToyBoxSpot);
}

void ToyCleanRoomView::buildCloseUps() {
    drawer_view = addCloseUp("Tc_Bg_toy_placement.png");
    toy_cupboard = drawer_view->addSprite("Tc_Toy_cupboard.png", {226, 374});
    // Invisible until pickBoxedToy makes the outline of the carried toy blink.
    toy_silhouettes = addNumberedTo(*drawer_view, "Tc_Toy_s_0%d.png", kShelfSpots, {.opacity = 0});

    blackboard_view = addCloseUp("Bg_blackboard.png");
    blackboard_view->addSprite("Tc_Blackboard_big.png", {529, 394});
    big_blackboard_dust = blackboard_view->addSprite("Tc_Blackboard_dust_b.png", {535, 386});

    frame_view = addCloseUp("Bg_blackboard.png");
    // Both frames share this layer and stay hidden until openFrame shows the one that was sprayed.
    for (std::size_t i = 0; i < big_frames.size(); ++i) {
        big_frames[i] = frame_view->addSprite(nth("Tc_Frame_%d_b.png", i), {505, 425}, kHidden);
        big_frame_dirt[i] =
            frame_view->addSprite(nth("Tc_Frame_d_%d_b.png", i), kBigFrameDirtSpots[i], kHidden);
    }
    // Added after the frames and their dirt, so the drops are drawn over them. FrameDust_Remove
    // raises the opacity from 0.
    water_drops = frame_view->addSprite("Tc_Water_drop.png", kDropsSpot, {.opacity = 0});
}

void ToyCleanRoomView::buildTools() {
    for (const ZoomTool tool : {Duster, Spray}) {
        // The same pictures as the room's thumbs, built again after the close-up layers so that
        // they are drawn over them.
        closeup_tool_thumbs[tool] = addOffstage(nth("Tc_thumb_tool_%d.png", tool), kCloseUpToolSpot);
        // The place doesn't matter while hidden: pickRubbingTool moves the sprite to its thumb
        // before showing it.
        zoom_use_sprites[tool] = addSprite(nth("Tc_zoom_use_tool_%d.png", tool), {0, 0}, kHidden);
    }
    preload("Tc_zoom_use_tool_21.png");
    towel_thumb = addOffstage("Tc_Towel_thumb.png", kTowelSpot);
    towel_use = addSprite("Tc_Towel_use.png", kDropsSpot, kHidden);
    spider_broom = addOffstage("Tc_Spider_broom.png", kTraySpot);
    dustbin_front = addOffstage("Tc_Dustbin_up.png", kTraySpot);
    mop_thumb = addOffstage("Tc_Mop_thumb.png", kTraySpot);
    mop_use = addSprite("Tc_Mop_use_2.png", kTraySpot + kOffstage, kHidden);
    preload("Tc_Mop_use_1.png");
    broom = addOffstage("Tc_Broom.png", kTraySpot);
    dustpan = addOffstage("Tc_Dustpan.png", kDustpanSpot);
    // Crumb i shows here when sweepUp has brought crumb i from the floor to the pan.
    pan_crumbs = addNumberedTo(*dustpan, "Tc_Cookie_%d.png", kPanCrumbSpots, kHidden);
}

void ToyCleanRoomView::buildEffects() {
    for (std::size_t i = 0; i < toy_sparkles.size(); ++i) {
        toy_sparkles[i] = addParticles("indication_particle.plist", kFloorToySpots[i],
                                       {.z = 10, .scale = 0.6, .visible = false});
    }
    // As children with a z below 0, the particles are drawn behind the tool they belong to and
    // move with it.
    constexpr Setup kBehindTool{.z = -1, .visible = false};
    // The tool sprites are used as parents from here on, so buildTools and the constructor's loop
    // over the thumbs must have run.
    dust_particle = zoom_use_sprites[Duster]->addParticles("SC_Dirt_Dust_S.plist", {1, 81}, kBehindTool);
    spray_particle = zoom_use_sprites[Spray]->addParticles("blue_spray.plist", {1, 296}, kBehindTool);
    thumb_spray_particle = zoom_tool_thumbs[Spray]->addParticles("blue_spray.plist", {1, 114}, kBehindTool);
    thumb_spray_particle->setScale(0.8);
    mop_particle = mop_use->addParticles("yellow_water.plist", {61, 1}, kBehindTool);

    buildWhiteFlash();
    buildKit();
    web_rings = addNumbered("round.png", kCobwebSpots, kHidden);
}

Layer* ToyCleanRoomView::addCloseUp(const std::string& background) {
    auto* view = add<Layer>();
    view->setVisible(false);
    view->addSprite(background, kScreenCentre);
    return view;
}

// The parking place is a fixed offset from the working place. A dismissed tool slides out by that
// same offset from its home.
Sprite* ToyCleanRoomView::addOffstage(const std::string& picture, Vec2 workingPlace) {
    return addSprite(picture, workingPlace + kOffstage);
}

}  // namespace sudsworth
