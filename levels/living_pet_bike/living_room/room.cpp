/*
 * Builds the whole scene at once, with whatever is needed later hidden, scaled to 0 or waiting
 * offstage. The tables give the places of things, and an index into one also picks the numbered
 * picture and the entry in the matching list. The build methods fill the pointers that the chores
 * and steps work with, and later ones use what earlier ones have made. When all is in place, the
 * constructor starts the first step.
 */
#include "app/shared_state.h"
#include "levels/living_pet_bike/living_room/leaving_room_cleaning.h"

namespace sudsworth {
namespace {

constexpr Setup kHidden{.visible = false};

constexpr Vec2 kTraySpot{937.241, 105.615};
constexpr Vec2 kMopSpot{937.241, 185.615};
/// For the needles and the web remover.
constexpr Vec2 kLowTraySpot{937.241, 95.615};
/// Where a piece jumps to before it sinks into the dustbin or the toy box.
constexpr Vec2 kOverTheBin{927.688, 246.331};

// clang-format off
/// The second hangs on the wall between the painting and the bird cage, below the strip of buttons.
constexpr std::array<Vec2, 5> kWebSpots{{
    {625.456, 448.51}, {400, 632}, {106.835, 219.817}, {267.32, 255.513}, {632.17, 523.879},
}};
constexpr std::array<Vec2, 5> kToySpots{{
    {439.638, 203.388}, {624.379, 216.131}, {294.846, 158.763}, {681.748, 254.822}, {56.034, 44.027},
}};
/// The first and the fifth lie a little off the bin, or a piece pressed near it would drop in at once.
constexpr std::array<Vec2, 10> kGarbageSpots{{
    {770, 136.083},    {627.048, 74.712}, {494.968, 28.017}, {93.39, 137.417},  {800, 226},
    {757.794, 41.358},  {132.08, 66.707},  {422.924, 92.056}, {313.523, 57.368}, {244.148, 94.724},
}};
// In sewing order, from the top down, because sew() shows them by index. The needle's centre
// starts 63 to the right of the first stitch and 33 above it, and ends 64 and 32 from the last, so
// its path in sewCurtain() must be changed along with these.
constexpr std::array<Vec2, 21> kCurtainStitchSpots{{
    {527, 650}, {521, 619}, {515, 590}, {512, 563}, {508, 537}, {506, 512}, {505, 487},
    {503, 461}, {504, 437}, {504, 410}, {505, 384}, {502, 357}, {500, 329}, {499, 306},
    {498, 282}, {496, 260}, {495, 236}, {495, 215}, {494, 190}, {494, 162}, {494, 134},
}};
// From left to right, in sewing order, and tied in the same way to the path in sewSofa().
constexpr std::array<Vec2, 14> kSofaStitchSpots{{
    {328, 363}, {360, 370}, {392, 379}, {422, 385}, {451, 390}, {480, 393}, {505, 398},
    {532, 400}, {558, 403}, {585, 406}, {611, 407}, {636, 407}, {660, 407}, {687, 407},
}};
// clang-format on

}  // namespace

// The position in this table ties an item to its outline and its picture: entry 0 uses
// QE_item_place_1.png and QE_LeavingRoomItems_1.png. A new order would need the files renumbered,
// and the index of the painting in buildRoom() changed.
const std::array<LeavingRoomCleaning::RoomItem, 6> LeavingRoomCleaning::kRoomItems{{
    {{192.225, 6.302}, {536.471, 248.205}},
    {{774.386, 169.946}, {634.503, 639.274}, "QE_book_stand.png"},
    {{350.216, 362.223}, {299.975, 585.518}},
    {{791.75, 294.517}, {473.438, 358.583}, "QE_soffa_pillow_4.png"},
    {{205.823, 169.555}, {235.16, 329.889}, "QE_soffa_pillow_5.png"},
    {{42.269, 286.546}, {64.598, 595.437}},
}};

// The order of these calls matters. The tools point at the dents, dust and flower, so buildRoom()
// must come before buildCleaningTools(). ToolCome() comes last, as the first step already uses the
// dustbin, the garbage and the rings.
LeavingRoomCleaning::LeavingRoomCleaning()
    : TrayLevel({.screenName = "LeavingRoomCleaningView",
                 .coinPanel = LeavingRoomCleaningCoin,
                 .background = "QE_living_clining_bg.png",
                 .panelStart = {1233, 512},
                 .panelIn = {979, 384},
                 .panelOut = {1479, 384},
                 .dragHintScale = kHintScale}) {
    buildRoom();
    buildClutter();
    buildCleaningTools();
    buildCurtainCloseUp();
    buildSofaCloseUp();
    buildDecorating();
    buildWhiteFlash();
    buildOverlays();
    buildGuides();
    ToolCome(Step::Dustbin);
}

void LeavingRoomCleaning::buildRoom() {
    // The dashed outline of where each thing that lies about belongs, under all that is put there: where it
    // is let go.
    for (std::size_t i = 0; i < kRoomItems.size(); ++i) {
        Item_Targets[i] =
            addSprite(numbered("QE_item_place_%d.png", static_cast<int>(i) + 1), kRoomItems[i].slot);
    }
    // A web shares its index with its arrow in Guide_Arrows, which wipeWebs() puts away along with
    // it.
    Spider_Webs = ToDoList(addNumbered("QE_spider_web1_%d.png", kWebSpots));
    Wall_Dents = addSprite("QE_wall_dents.png", {226.869, 525.802});
    Flower = addSprite("QE_bed_flower.png", {643.533, 412.339});
    Sofa_Hole = addSprite("QE_Break_mini_cotton.png", {332.476, 434.245});
    Curtain = addSprite("QE_DefualtCurtain.png", {909.638, 492.274});
    addSprite("QE_curtain_top_stand.png", {893.434, 738.589});
    Curtain_Tear = addSprite("QE_curtain_mini_crack.png", {821.767, 402.336}, {.scale = 1.3});
    Floor_Dust = addSprite("QE_dustOnFloor.png", {534.574, 102.657});
    addSprite("QE_books.png", {632.988, 642.05});
    // Not drawn until the flower is watered; waterFlower() then swaps it in.
    preload("QE_Good_flower.png");

    std::array<Sprite*, kRoomItems.size()> items{};
    for (std::size_t i = 0; i < kRoomItems.size(); ++i) {
        const RoomItem& item = kRoomItems[i];
        items[i] = addSprite(numbered("QE_LeavingRoomItems_%d.png", static_cast<int>(i) + 1), item.start);
        // Null means that the item keeps its picture when it is put in place.
        if (item.placedPicture != nullptr) preload(item.placedPicture);
    }
    items[2]->setRotation(65);  // the painting, fallen onto the sofa
    Room_Items = ToDoList(items);
    Lamp = addSprite("QE_brockern_lamp.png", {77.868, 350.561});
}

// The pieces are added between the back and the front of their bin, so that they sink in behind
// its front.
void LeavingRoomCleaning::buildClutter() {
    ToyBox = {.mouth = kOverTheBin, .depth = 160, .wobbleAfter = 0.7s};
    ToyBox.back = addSprite("QE_toy_box_back.png", kTraySpot + kOffstage);
    Toys = ToDoList(addNumbered("QE_OnFloor_toy_%d.png", kToySpots));
    ToyBox.front = addSprite("QE_toy_box_top.png", kTraySpot + kOffstage);

    Dustbin = {.mouth = kOverTheBin, .depth = 160, .wobbleAfter = 0.6s};
    Dustbin.back = addSprite("QE_dustbin.png", kTraySpot + kOffstage);
    Garbage = ToDoList(addNumbered("QE_OnFloor_garbage_%d.png", kGarbageSpots));
    // Unlike the toy box's front, this one does not slide in. It waits hidden in its final place
    // until bringDustbin() shows it.
    Dustbin.front = addSprite("QE_top_dustbin.png", kTraySpot, kHidden);
}

void LeavingRoomCleaning::buildCleaningTools() {
    // The inner braces fill the Tool part, and what follows them is leadsTo.
    Colour_Brush = {{addSprite("QE_Color_BrushThumb.png", kTraySpot + kOffstage)}, Wall_Dents};

    Sprite* mop = addSprite("QE_mopThumb.png", kMopSpot + kOffstage);
    // A child of the mop, so it moves along with it, and its place is measured in the mop's own
    // space.
    ParticleSystem* Mop_Particle =
        mop->addParticles("QE_BrushDustPartical.plist", {88.275, 13}, {.z = -1, .visible = false});
    Mop = {{mop, mop, Mop_Particle}, Floor_Dust};

    Sprite* can = addSprite("QE_wateringTool.png", kTraySpot + kOffstage);
    Spray_Particle = can->addParticles("SRV_fs_spray_v41.plist", {12, 104}, kHidden);
    Watering_Can = {{can}, Flower};

    // With no leadsTo, showHint() looks up the first web that is left.
    Web_Remover = {{addSprite("QE_web_remover.png", kLowTraySpot + kOffstage)}};
}

void LeavingRoomCleaning::buildCurtainCloseUp() {
    Curtain_Zoom = addSprite("QE_curtain_zoom.png", kScreenCentre, kHidden);
    Curtain_Zoom_Tear = Curtain_Zoom->addSprite("QE_curtain_crack.png", kScreenCentre);
    Curtain_Stitches = addNumberedTo(*Curtain_Zoom, "QE_stich_rope.png", kCurtainStitchSpots, kHidden);
    // Added to the level and not to the close-up, so it can slide in from the tray and is not
    // hidden with the curtain.
    Curtain_Needle = {{addSprite("QE_needl.png", kLowTraySpot + kOffstage)}, Curtain_Zoom_Tear};
}

void LeavingRoomCleaning::buildSofaCloseUp() {
    Sofa_Zoom_View = add<Layer>();
    // Hidden by its scale, which showSofaCloseUp() sets to 1. The stuffing, tear and stitches are
    // its children and appear with it.
    Sofa_Zoom_View->setScale(0);
    Sofa_Zoom_View->addSprite("QE_sofa_zoom.png", kScreenCentre);
    Sofa_Zoom_Tear = Sofa_Zoom_View->addSprite("QE_sofa_cut.png", kScreenCentre);
    Sofa_Cotton = Sofa_Zoom_View->addSprite("QE_Sofa_zoom_cotton_1.png", {512, 444});
    Sofa_Stitches = addNumberedTo(*Sofa_Zoom_View, "QE_Sofa_rope.png", kSofaStitchSpots, kHidden);
    Sofa_Needle = {{addSprite("QE_needl.png", kLowTraySpot + kOffstage)}, Sofa_Zoom_Tear};
    // The pictures that the taps go through: kCottonTaps + 1 is the last, so a change to the
    // number of taps must reach this loop too.
    for (int number = 2; number <= 4; ++number) preload(numbered("QE_Sofa_zoom_cotton_%d.png", number));
}

void LeavingRoomCleaning::buildDecorating() {
    Design_Panel = add<DesignPanel>();
    Reward_Popup = add<RewardPopup>(std::bind_front(&LeavingRoomCleaning::OnButtonClickVideoAd, this));
    // The guides are added after the popup, and without this would be drawn over it.
    Reward_Popup->setZ(1000);
}

void LeavingRoomCleaning::buildGuides() {
    // By reference to the pointer, or the array itself would stay null. There are as many rings as
    // pieces of garbage, the longest list.
    for (GuideRing*& guide : Guide_Rings) guide = add<GuideRing>("round.png", 100);
    Guide_Arrows = addGuideArrows<5>(5);
}

}  // namespace sudsworth
