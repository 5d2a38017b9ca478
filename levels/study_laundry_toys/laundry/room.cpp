// Builds the scene. Things of equal z are drawn in the order in which they are added here.

#include "app/shared_state.h"
#include "levels/study_laundry_toys/laundry/laundry_view.h"

namespace sudsworth {
namespace {

// Fills the laundry room and starts its first scene. The constructor calls the builders in drawing
// order, so a builder moved up or down changes what covers what. Most sprites a later stage needs
// are made here at once, either hidden, fully transparent or shifted by kOffstage, and those
// stages then only show, slide or swap them. The place tables run parallel to the sprite arrays:
// index i is the same thing in each. Once all is built, the right machine is set running and the
// first tap is awaited.
constexpr std::array<Vec2, 5> kWallSpotPlaces{{{287, 551}, {246, 448}, {235, 156}, {465, 278}, {842, 661}}};
// The first entry is tied to the brush's hint in kPlans, which hintEnd shifts by the distance
// between webs. With web 0 clean and web 1 left, {329, 498} moves by {-103, 48} to {226, 546}.
constexpr std::array<Vec2, 5> kWebPlaces{{{377, 533}, {274, 581}, {240, 290}, {75, 364}, {766, 599}}};
// The mop's hint is planned for the second stain, not the first, so moving that one means changing
// kPlans too.
constexpr std::array<Vec2, 2> kStainPlaces{{{49, 48}, {478, 94}}};
constexpr std::array<Vec2, 25> kDripPlaces{{
    {224, 647}, {263, 588}, {360, 648}, {329, 568}, {148, 450}, {202, 444}, {248, 435},
    {290, 446}, {320, 443}, {151, 160}, {204, 172}, {257, 179}, {313, 169}, {286, 150},
    {428, 299}, {431, 236}, {455, 272}, {502, 312}, {502, 261}, {812, 666}, {860, 712},
    {868, 627}, {778, 617}, {771, 707}, {828, 727},
}};

constexpr std::array<Vec2, 5> kFloorBottlePlaces{{{122, 79}, {307, 74}, {605, 89}, {399, 140}, {548, 31}}};
constexpr std::array<Vec2, 5> kBoxSlots{{{247, 557}, {298, 557}, {346, 557}, {275, 545}, {320, 545}}};
constexpr std::array<Vec2, 3> kFloorClothPlaces{{{907, 107}, {766, 151}, {782, 83}}};
constexpr std::array<Vec2, 3> kGatheredClothPlaces{{{224, 60}, {239, 84}, {221, 68}}};

// The basket place holds for the basket standing in the room. The drum place belongs to the order
// of loading, not to the cloth of that index: with six left, carried cloth 5 lands in drum place
// 0.
struct ClothPlaces {
    Vec2 hanger, hung, basket, drum;
};
/// In the drum the clothes lie in a heap, each a little apart from the others, so that one taken out is seen
/// to have gone.
constexpr std::array<ClothPlaces, 6> kClothPlaces{{
    {{711, 488}, {712, 457}, {885, 65}, {472, 289}},
    {{835, 488}, {833, 462}, {888, 65}, {470, 276}},
    {{965, 488}, {966, 460}, {890, 78}, {472, 301}},
    {{711, 327}, {712, 297}, {885, 89}, {482, 280}},
    {{835, 327}, {833, 300}, {889, 96}, {461, 287}},
    {{965, 327}, {966, 313}, {898, 102}, {484, 296}},
}};

// Indexed by tool number less one. Places may repeat, since a tool's thumb slides off before the
// next one comes.
constexpr std::array<Vec2, 9> kTrayPlaces{
    {{970, 99}, {944, 83}, {916, 114}, {896, 153}, {931, 151}, {931, 151}, {924, 82}, {924, 82}, {924, 82}}};

}  // namespace

LaundryView::LaundryView() : KitLevel("LaundryView", CoinPanal_LaundryView, "Ld_BG.png") {
    buildMachines();
    buildMess();
    buildDrips();
    buildBottleBox();
    buildBasketAndWashing();
    // One pool of rings serves every tool. showRing moves a ring to where it is needed, so there
    // must be as many as the longest row of dirt, and the hammer, welder and torch borrow the
    // first.
    rings_ = addNumbered("round.png", kWallSpotPlaces, kHidden);
    buildTools();
    buildKit();
    buildWhiteFlash();

    // Needs the casing and label from buildMachines. The count ends on tick 31, after about 6.2 s,
    // but the hum and the stage last until the tap, so a late tap works as well as an early one.
    startRightMachine();
    hint_hand->HandTapEffect({428, 372}, 0.2s);
    waitInAfter(1s, Stage::StopFirstRun);
}

// The left machine starts with its door open and the right one with its door shut, as shutLeftDoor
// and openDoor expect.
void LaundryView::buildMachines() {
    buildMachine(left_, {234, 297}, {158, 397});
    left_.openDoor = addSprite("Ld_Top_Door_1.png", {72, 289});
    left_.shutDoor = addSprite("Ld_Top_Door_3.png", {232, 288}, kHidden);
    buildMachine(right_, {468, 297}, {392, 396});
    right_.shutDoor = addSprite("Ld_Top_Door_3.png", {467, 288});
    // Swung open, this door reaches across the left machine, so it has to be added after that
    // machine to be drawn over it.
    right_.openDoor = addSprite("Ld_Top_Door_2.png", {302, 286}, kHidden);
    right_.label = addRunLabel({541, 395});
    left_.label = addRunLabel({309, 396});
}

void LaundryView::buildMachine(Machine& machine, Vec2 body, Vec2 drawer) {
    machine.body = addSprite("Ld_Washing_Machine.png", body);
    machine.drawer = addSprite("Ld_Liqwid_Box.png", drawer, kHidden);
    // The button's place follows from the body's: the left body at {234, 297} puts it at {234,
    // 410}.
    machine.button = addSprite("Ld_Button_W_Machine.png", body + Vec2{0, 113});
}

Label* LaundryView::addRunLabel(Vec2 position) {
    auto* label = add<Label>("0", TextStyle{.font = "arial.ttf", .size = 18});
    label->setPosition(position);
    label->setColor(kBlack);
    return label;
}

void LaundryView::buildMess() {
    wallSpots_ = addNumbered("Ld_Dust_Use_%d.png", kWallSpotPlaces);
    webs_ = addNumbered("Ld_Web_%d.png", kWebPlaces);
    // This web hangs on the left machine's shut door, so it stays hidden until shutLeftDoor shows
    // both.
    webs_[kWebOnDoor]->setVisible(false);
    floorDust_ = addSprite("Ld_Floor_Dust.png", {546, 78});
    stains_ = addNumbered("water_dirt_%d.png", kStainPlaces);

    addSprite("Ld_Cloth_Stand_1.png", {809, 339});
    // A separate sprite over the stand, so that hammerStand and weld can mend the rail by changing
    // its picture alone.
    brokenRail_ = addSprite("Ld_Cloth_Stand_2.png", {842, 340});
    for (const int mended : {3, 4, 5}) preload(numbered("Ld_Cloth_Stand_%d.png", mended));

    for (std::size_t i = 0; i < floorClothes_.size(); ++i) {
        const std::string cloth = nth("Ld_Cloth_In_floor_%d.png", i);
        floorClothes_[i].source = addSprite(cloth, kFloorClothPlaces[i]);
        floorClothes_[i].copy = addSprite(cloth, kFloorClothPlaces[i], kHidden);
    }
    for (std::size_t i = 0; i < bottles_.size(); ++i) {
        bottles_[i].source = addSprite(nth("Ld_Bottle_in_floor_%d.png", i), kFloorBottlePlaces[i]);
    }
    // Keeps the order of the items, because an index from the list, such as firstLeft gives, is
    // used on the item array itself. It must run after the sources are set.
    const auto sources = [](std::span<const Item> items) {
        std::vector<Sprite*> sprites;
        for (const Item& item : items) sprites.push_back(item.source);
        return ToDoList(sprites);
    };
    bottlesPutAway_ = sources(bottles_);
    floorClothesPutAway_ = sources(floorClothes_);
}

// They trickle from the start, unseen until the spray makes them opaque.
void LaundryView::buildDrips() {
    for (std::size_t i = 0; i < drips_.size(); ++i) {
        const Vec2 place = kDripPlaces[i];
        // The pause comes back in every round and keeps the drips out of step: 0.5 s to 5 s for
        // the first ten, 0 s to 2.8 s for the rest.
        const Seconds pause = i < 10 ? (i + 1) * 0.5s : (i - 10) * 0.2s;
        drips_[i] = addSprite("Water_Use.png", place, {.opacity = 0});
        drips_[i]->run(
            forever(delay(pause), show(), moveTo(0.5s, place - Vec2{0, 30}), hide(), moveTo(0s, place)));
    }
}

void LaundryView::buildBottleBox() {
    for (std::size_t i = 0; i < bottles_.size(); ++i) {
        bottles_[i].placed = addSprite(nth("Ld_Bottle_in_Box_%d.png", i), kBoxSlots[i], {.opacity = 0});
        bottles_[i].copy = addSprite(nth("Ld_Bottle_Use_%d.png", i), kFloorBottlePlaces[i], kHidden);
    }
}

void LaundryView::buildBasketAndWashing() {
    basketBack_ = addSprite("Ld_Basket_Use_1.png", kBasketLeft - kOffstage);
    for (std::size_t i = 0; i < gatheredClothes_.size(); ++i) {
        // One sprite under two names: the floor cloth's landing place and part of the basket's
        // load.
        gatheredClothes_[i] = floorClothes_[i].placed = addSprite(
            nth("Ld_Cloth_In_Basklet_%d.png", i), kGatheredClothPlaces[i] - kOffstage, {.scale = 0});
    }
    for (std::size_t i = 0; i < kClothes; ++i) {
        const ClothPlaces& places = kClothPlaces[i];
        hangers_[i] = addSprite("Handing.png", places.hanger, {.visible = i < kUpperHangers});
        hungClothes_[i] = addSprite(nth("Ld_Cloth_handing_%d.png", i), places.hung, kHidden);
        // The sway runs from the start, even while the cloth is hidden. Pauses from 0.3 s to 1.8 s
        // keep the six from swinging together.
        hungClothes_[i]->run(forever(delay((i + 1) * 0.3s), rotateTo(0.5s, 2), rotateTo(0.5s, 0)));
        basketClothes_[i] = addSprite(nth("Ld_ClothInBasklet_%d.png", i), places.basket + kOffstage);
        drumClothes_[i] = addSprite(nth("in_Machine_%d.png", i), places.drum, kHidden);
        carriedClothes_[i] = addSprite(nth("Ld_Cloth_Use_%d.png", i), places.basket, kHidden);
    }
    // Added after all the clothes, so that they lie between the two halves of the basket.
    basketFront_ = addSprite("Ld_Basket_Use_2.png", kBasketLeft - kOffstage);
}

void LaundryView::buildTools() {
    for (std::size_t i = 0; i < tools_.size(); ++i) {
        tools_[i].thumb = addSprite(nth("Ld_thumb_tool_%d.png", i), kTrayPlaces[i] + kOffstage);
        tools_[i].use = addSprite(nth("Ld_usetool_%d.png", i), kTrayPlaces[i], kHidden);
    }
    for (const int frame : {12, 41, 51}) preload(numbered("Ld_usetool_%d.png", frame));

    const auto attach = [this](ToolNumber number, const char* file, Vec2 position, double scale) {
        Tool& owner = tools_[number - 1];
        // A child of the tool's sprite, so it moves with the tool, and its position is in the
        // tool's own space.
        owner.particles =
            owner.use->addParticles(file, position, {.z = -1, .scale = scale, .visible = false});
    };
    attach(Spray, "blue_spray.plist", {1, 140}, 1);
    attach(Mop, "water.plist", {61, 1}, 1);
    attach(Broom, "dirtDust.plist", {61, 1}, 0.7);

    tools_[Hammer - 1].use->setAnchor({0.8, 0.1});
    // The torch is a child of the welder, so weld and fingerForFlameOn must reckon its position
    // from the welder and not from the room.
    torch_ = tools_[Welder - 1].use->addSprite("Ld_usetool_71.png", {150, 220}, {.z = -1});
    sparks_ = torch_->addParticles("Welding_sparkk_Orange.plist", {173, 276}, kHidden);
    stream_ = addParticles("liqued_drop.plist", right_.streamPoint, kHidden);
}

}  // namespace sudsworth
