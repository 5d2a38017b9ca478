/*
 * Builds the scene of the study room and sets its play going. The constructor runs the build steps
 * from the back of the picture to the front, makes the put-away lists from the sprites of those
 * steps, and half a second later brings in the dustbin. The sprites stay in members that the
 * cleaning and hint methods move, fade and hide, partly by index, so the order of entries in the
 * position tables matters as well as their number.
 */
#include "app/shared_state.h"
#include "levels/common/dripping.h"
#include "levels/study_laundry_toys/study_room/study_room_view.h"

namespace sudsworth {
namespace {

constexpr Setup kHidden{.visible = false};

constexpr std::array<Vec2, 8> kTrashSpots{
    {{613, 200}, {350, 180}, {233, 33}, {713, 140}, {265, 230}, {499, 240}, {948, 225}, {70, 55}}};
/// The last hangs low enough from the ceiling to be reached below the strip of buttons.
constexpr std::array<Vec2, 4> kWebSpots{{{218, 625}, {80, 499}, {950, 430}, {850, 690}}};
// Order matters: scrubWalls takes the first two as dirt on furniture and lays the sponge flat
// there. The index also picks the arrow that scrub puts away.
constexpr std::array<Vec2, 6> kWallDustSpots{
    {{65, 257}, {648, 391}, {715, 484}, {824, 686}, {580, 580}, {307, 313}}};

// Shared by the balls on the floor and the jumping ones, so that each pair starts from the same
// spot.
constexpr std::array<Vec2, 3> kFloorBallSpots{{{391, 33}, {333, 250}, {991, 250}}};
constexpr std::array<Vec2, 3> kRestingBallSpots{{{15, 270}, {55, 278}, {95, 280}}};
constexpr std::array<Vec2, 4> kFloorBookSpots{{{933, 133}, {168, 205}, {63, 157}, {801, 93}}};
// The number of slots also decides how many books are missing from the shelf at the start.
constexpr std::array<Vec2, 4> kBookSlots{{{98, 396}, {99, 494}, {73, 497}, {39, 493}}};
/// The books of a shelf are drawn on one canvas.
constexpr Vec2 kLowerShelf{60, 387};
constexpr Vec2 kUpperShelf{50, 491};
// One entry for each of the six books. The first four are the missing ones, so their order must go
// with that of the slots.
constexpr std::array kShelves{kLowerShelf, kUpperShelf, kUpperShelf, kUpperShelf, kLowerShelf, kUpperShelf};

/// The glue lies below the strip of buttons along the top, where a child sees all of it and can take it.
constexpr std::array<Vec2, 8> kTableItemSpots{
    {{524, 467}, {480, 618}, {672, 608}, {748, 513}, {928, 520}, {310, 520}, {791, 633}, {105, 515}}};
constexpr std::array<Vec2, 8> kDrawerSpots{
    {{334, 338}, {305, 322}, {466, 318}, {493, 318}, {546, 270}, {413, 241}, {202, 246}, {205, 267}}};

// clang-format off
constexpr std::array<Vec2, 15> kWindowDropSpots{{
    {290, 604}, {323, 579}, {293, 537}, {281, 477}, {318, 501}, {311, 447}, {358, 614}, {395, 591},
    {372, 560}, {401, 529}, {367, 484}, {402, 459}, {357, 446}, {320, 625}, {383, 627},
}};
// dripOnTablet moves the window's drops here by index, so this table needs at least as many
// entries as kWindowDropSpots.
constexpr std::array<Vec2, 15> kTabletDropSpots{{
    {224, 555}, {391, 525}, {555, 543}, {731, 539}, {473, 414}, {284, 418}, {240, 232}, {386, 300},
    {560, 281}, {782, 420}, {731, 261}, {633, 459}, {455, 236}, {693, 350}, {810, 281},
}};
// clang-format on
/// How far a drop runs down from its spot.
constexpr double kDripLength = 33;

// Each wipes what lies under its working part: the squeegee's blade, the whole of the napkin.
void stampWiper(DrawNode& stencil, Vec2 finger) {
    // A strip 13 wide and 88 high, left of the finger: a finger at (300, 500) wipes x 277 to 290
    // and y 516 to 604.
    stencil.drawRect(finger + Vec2{-23, 16}, finger + Vec2{-10, 104});
}

void stampNapkin(DrawNode& stencil, Vec2 finger) {
    // A square of 100 by 100 standing on the finger. Its middle is 50 above the finger, which is
    // just where the napkin's grip puts the sprite, so a change to one calls for a change to the
    // other.
    stencil.drawRect(finger + Vec2{-50, 0}, finger + Vec2{50, 100});
}

/// A check point counts once the working end covers its middle, as far as the tool wipes, so that the work
/// ends when no dirt shows; they lie close together wherever dirt is drawn.
constexpr double kPointMiddle = 4;

// Seven columns 29 apart reach from x 255 to 429, and ten rows 25 apart from y 632 down to 407.
constexpr RubOffSurface::Layout kWindow{.picture = "SRV_Galss_Dust.png",
                                        .centre = {338, 515},
                                        .stamp = stampWiper,
                                        .firstPoint = {255, 632},
                                        .spacing = {29, 25},
                                        .columns = 7,
                                        .rows = 10,
                                        .pointSize = kPointMiddle};
constexpr RubOffSurface::Layout kTabletScreen{.picture = "SRV_Tab_Dust.png",
                                              .centre = kScreenCentre,
                                              .stamp = stampNapkin,
                                              .firstPoint = {165, 625},
                                              .spacing = {36.5, 36.5},
                                              .columns = 20,
                                              .rows = 14,
                                              .pointSize = kPointMiddle};

template <std::size_t Count>
constexpr std::array<Vec2, Count> allFarAway() {
    // Fills the places for sprites that have no spot of their own until they are picked up. The
    // array's size tells how many sprites are wanted.
    std::array<Vec2, Count> spots;
    spots.fill(kFarAway);
    return spots;
}

}  // namespace

// What is built later is drawn on top.
StudyRoomView::StudyRoomView() : Level({"StudyRoomView", coin_panal_StudyRoomView, 10, Touches::Shared}) {
    addSprite("SRV_BG.png", kScreenCentre);
    buildClock();
    buildProps();
    buildBooksAndBalls();
    buildDirt();
    buildTableView();
    buildTabletView();
    // Built after the close-ups, so that the same drops can lie on the window and later on the
    // tablet. They start unseen, and spraying raises their opacity.
    water_drops = addNumbered("SRV_Water_Use.png", kWindowDropSpots, {.opacity = 0});
    startDripping(water_drops, kDripLength, 0);
    buildGuides();
    buildDustbin();
    buildTools();
    // The lists are made from the sprite members, so they must come after the build steps that
    // fill those.
    trashPutAway_ = ToDoList(trash);
    ballsPutAway_ = ToDoList(floor_balls);
    booksPutAway_ = ToDoList(floor_books);
    tableItemsPutAway_ = ToDoList(table_items);
    listenToKeys();
    run(after(0.5s, [this] { ToolCome(Dustbin); }));
}

void StudyRoomView::buildClock() {
    constexpr Vec2 kHub{733, 633};
    addSprite("SRV_Clock_1.png", kHub);
    // The anchor puts the hand's corner on the hub, so that it turns about the hub and not its own
    // middle. At 30 degrees an hour it goes round in twelve hours, while the next hand takes one.
    addSprite("SRV_Clock_2.png", kHub, {.anchor = Vec2{1, 1}})->run(forever(rotateBy(1h, 30)));
    addSprite("SRV_Clock_3.png", kHub, {.anchor = Vec2{0, 1}})->run(forever(rotateBy(1h, 360)));
    addSprite("SRV_Clock_4.png", kHub, {.scale = 1.3});
}

void StudyRoomView::buildProps() {
    desk_things = addSprite("SRV_Desk_Things.png", {671, 418});  // what the close-up shows on the desk
    vase_upright = addSprite("SRV_F_Vas_1.png", {588, 424}, kHidden);
    vase_fallen = addSprite("SRV_F_Vas_2.png", {591, 413});
    flower_timer = add<ProgressTimer>("SRV_Flower.png", ProgressTimer::Fill::Upward);
    flower_timer->setPosition({58800000, 478});  // far out of sight: only its percentage is used
    // Anchored at the middle of its bottom edge, so that it grows upward out of the vase when
    // waterFlower raises its scale.
    flower = addSprite("SRV_Flower.png", {588, 452}, {.scale = 0, .anchor = Vec2{0.5, 0}});
    flower_full = addSprite("SRV_Flower.png", {588, 478}, kHidden);
    tablet = addSprite("SRV_Tablet.png", {413, 148});
    tablet_smears = addSprite("SRV_Tablet_Smears.png", {413, 148});  // what the close-up shows on its screen
    cup_upright = addSprite("SRV_Cup_1.png", {491, 150}, kHidden);
    cup_fallen = addSprite("SRV_Cup_2.png", {505, 138});
    coffee_stain = addSprite("SRV_Coffee_Dust.png", {540, 50});
    // Each is anchored in its own bottom corner of the screen, so position() gives that corner and
    // not the middle of the dirt. The broom's arrows therefore have fixed places.
    floor_dusts = {addSprite("SRV_Floor_Dust_1.png", {0, 0}, {.anchor = Vec2{0, 0}}),
                   addSprite("SRV_Floor_Dust_2.png", {1024, 0}, {.anchor = Vec2{1, 0}})};
}

void StudyRoomView::buildBooksAndBalls() {
    // The first lies in front.
    for (auto number = static_cast<int>(resting_balls.size()); number > 0; --number) {
        // Pictures count from 1 and the arrays from 0: number 3 comes first and fills entry 2, at
        // (95, 280).
        resting_balls[number - 1] =
            addSprite(numbered("SRV_Ball_%d.png", number), kRestingBallSpots[number - 1], kHidden);
    }
    floor_balls = addNumbered("SRV_Ball_Floor_%d.png", kFloorBallSpots);
    shelf_books = addNumbered("SRV_Book_%d.png", kShelves);
    // Hides the first four of the six books, which leaves gaps on the shelf for those lying on the
    // floor.
    for (Sprite* missing : std::span(shelf_books).first(kBookSlots.size())) missing->setVisible(false);
    book_slot_marks = addNumbered("SRV_Book_Use_%d.png", kBookSlots, kHidden);
    floor_books = addNumbered("SRV_Book_In_Floor_%d.png", kFloorBookSpots);
}

void StudyRoomView::buildDirt() {
    wall_dusts = addNumbered("SRV_Wall_Dust_%d.png", kWallDustSpots);
    webs = addNumbered("SRV_Web_%d.png", kWebSpots);
    window_clipper = add<RubOffSurface>(kWindow);
}

void StudyRoomView::buildTableView() {
    // The higher z keeps the flash above the table view, though that is built later.
    // flash_effect_method swaps the view at 0.8 s, while the flash is at its full white from 0.5
    // to 1 s, so the change isn't seen.
    white_flash = addSprite("white_bg.png", kScreenCentre, {.z = 5, .opacity = 0});
    table_view = add<Layer>();
    table_view->setVisible(false);
    table_view->addSprite("SRV_Main_Table.png", kScreenCentre);
    // Comes before the drawer's contents, so that they are drawn over it.
    drawer = table_view->addSprite("SRV_Open_Ani_1.png", {346, 220});
    drawer_places = addNumberedTo(*table_view, "SRV_In_Table_%d.png", kDrawerSpots, kHidden);
    table_items = addNumberedTo(*table_view, "SRV_Up_Table_%d.png", kTableItemSpots);
    // Loads the frames of both animations ahead, so that the drawer doesn't stall when it first
    // moves.
    for (const char* frames : {kDrawerOpening, kDrawerClosing}) {
        for (const std::string& frame : drawerFrames(frames)) preload(frame);
    }
}

void StudyRoomView::buildTabletView() {
    tablet_dim = addSprite("SRV_Tab_Bg.png", kScreenCentre, {.opacity = 0});
    tablet_view = add<Layer>();
    // At scale 0 the close-up and all its children are unseen, though still marked visible.
    tablet_view->setScale(0);
    tablet_screen = tablet_view->addSprite("SRV_Tab.png", kScreenCentre);
    // A child of the close-up, added after the screen: the dirt lies on the glass and scales with
    // it.
    tablet_clipper = tablet_view->add<RubOffSurface>(kTabletScreen);
}

void StudyRoomView::buildGuides() {
    // An empty node that scrub and rubOff both hand to playThrottled, so that the rubbing sounds
    // share one throttle.
    sound_throttle = add<Node>();
    hint_hand = add<HintHand>("SRV_hand_indicator.png", 100);
    progress_back = add<ProgressPanel>("SRV_progress_bar_back.png", "SRV_progress_bar_up.png");
    progressbar_out();
    for (Sprite*& arrow : guide_arrows) {
        arrow = addSprite("SRV_aerrow.png", kFarAway, {.scale = kArrowScale, .visible = false});
        // A jump over no distance, 10 high, bobs the arrow on the spot once a second.
        arrow->run(forever(jumpBy(1s, {0, 0}, 10)));
    }
}

void StudyRoomView::buildDustbin() {
    // The halves share one spot, so they must be moved together to stay a single bin.
    constexpr Vec2 kParked = Vec2{913, 99} + kOffstage;
    dustbin_back = addSprite("SRV_Dustbin_Back.png", kParked);
    trash = addNumbered("SRV_Dust_%d.png", kTrashSpots);  // between the halves, so that it falls inside
    dustbin_front = addSprite("SRV_Dustbin_Up.png", kParked);
}

void StudyRoomView::buildTools() {
    // With a negative z the particles are drawn behind the tool they belong to. Those set up with
    // kHidden come out in front of it.
    constexpr Setup kBehindTool{.z = -1, .visible = false};

    // moveTool adds the grip to the touch point: a touch at (300, 400) puts the tool's position at
    // (300, 450), above the finger. The other grip puts it 50 below.
    constexpr Vec2 kHeldFromBelow{0, 50};
    constexpr Vec2 kHeldFromAbove{0, -50};
    addTool(WebRemover, "SRV_Web_Remover.png", {913, 110}, "SRV_Web_Remover_Use.png", kRemoverGrip);
    Tool& spray = addTool(Spray, "SRV_Spray_Thumb.png", {933, 91}, "SRV_Spray_Use_%d.png");
    // The place is in the tool's own coordinates, so the spray follows the tool wherever it is
    // moved.
    spray.particle = spray.use->addParticles("SRV_w_spray_v4.plist", {58, 152}, kBehindTool);
    spray.hiss = "cleaningSpray.mp3";
    // Wiping ends when the surface counts as clean and doesn't advance the bar, so the bar isn't
    // shown.
    addTool(Wiper, "SRV_Wiper_Thumb.png", {933, 91}, "SRV_Wiper_Use.png", kHeldFromBelow).showsProgress =
        false;
    addTool(Sponge, "SRV_Sponge_Thumb.png", {933, 75}, "SRV_Sponge_Use_1.png", kHeldFromBelow);
    // addTool got only the first picture. scrubWalls switches to this one in the middle of a
    // stroke, so it is loaded ahead.
    preload("SRV_Sponge_Use_2.png");

    held_books = addNumbered("SRV_Book_Use_%d.png", allFarAway<kFloorBookSpots.size()>(), kHidden);
    jumping_balls = addNumbered("SRV_Ball_Use_%d.png", kFloorBallSpots, kHidden);

    Tool& broom = addTool(Broom, "SRV_Broom_Thumb.png", {933, 150}, "SRV_Broom.png", kHeldFromAbove);
    broom.particle = broom.use->addParticles("SRV_broom_v4.plist", {46, 13}, kBehindTool);
    Tool& mop = addTool(Mop, "SRV_Mop_Thumb.png", {933, 133}, "SRV_Mop_Use_%d.png", kHeldFromAbove);
    mop.particle = mop.use->addParticles("SRV_coffeeMop_v4.plist", {64, 13}, kHidden);

    Tool& small = addTool(SmallSpray, "SRV_S_Spray_Thumb.png", {933, 91}, "SRV_S_Spray_Use_%d.png");
    small.particle = small.use->addParticles("SRV_s_spray_v4.plist", {26, 138}, kHidden);
    small.hiss = "Torbe_spray.mp3";
    Tool& napkin = addTool(Napkin, "SRV_Napkin_Thumb.png", {933, 75}, "SRV_Napkin_Use.png", kHeldFromBelow);
    napkin.showsProgress = false;
    // Placed at the middle of the napkin and moved along with it. wipeTablet makes it show more as
    // the wiped share grows.
    napkin_dirt = napkin.use->addSprite("SRV_Dust_Use.png", napkin.use->size().centre(), {.opacity = 0});

    Tool& water = addTool(WaterSpray, "SRV_Water_Spray_Thumb.png", {933, 80}, "SRV_Water_Spray_Use_%d.png");
    water.particle = water.use->addParticles("SRV_fs_spray_v4.plist", {20, 140}, kBehindTool);
    water.hiss = "FaceSpray.mp3";
    // The flower's own timer measures the watering, not the bar.
    water.showsProgress = false;
}

// Makes the tray picture and the picture in use for one tool, both out of sight, and returns the
// stored entry so that the caller can add particles, a sound or other settings.
StudyRoomView::Tool& StudyRoomView::addTool(HandTool number, const char* thumb, Vec2 traySpot,
                                            const std::string& use, Vec2 grip) {
    // A name without a number in it comes out the same both times. That is how a still tool is
    // told from one with two frames, and only the latter gets an animation.
    const std::vector frames{numbered(use, 1), numbered(use, 2)};
    Tool& added = tool(number);
    added.grip = grip;
    added.tray = traySpot;
    added.thumb = addSprite(thumb, traySpot + kOffstage);
    added.use = addSprite(frames[0], kFarAway, kHidden);
    if (frames[0] != frames[1]) added.use->run(forever(animate(frames, 0.25s)));
    return added;
}

std::vector<std::string> StudyRoomView::drawerFrames(const std::string& pattern) {
    std::vector<std::string> frames;
    for (int number = 1; number <= 5; ++number) frames.push_back(numbered(pattern, number));
    return frames;
}

void StudyRoomView::dripOnTablet() {
    for (std::size_t i = 0; i < water_drops.size(); ++i) {
        // The old drip must stop before the drop is moved and a new drip starts, or two would pull
        // at the same drop.
        water_drops[i]->stopAllActions();
        water_drops[i]->setPosition(kTabletDropSpots[i]);
    }
    startDripping(water_drops, kDripLength, 0);
}

}  // namespace sudsworth
