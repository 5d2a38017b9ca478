/*
 * Places the level's sprites up front, garden, house interior and bath things alike, and swaps
 * between the two views by visibility. What belongs indoors starts hidden, tools start away from
 * the tray, and foam and drops start at opacity 0, until the chores need them. The constructor
 * fills the lists and tools first and calls ToolCome(Dustbin) last, since that reads the bin, the
 * garbage and the arrows straight away.
 */
#include "app/shared_state.h"
#include "levels/living_pet_bike/pet_house/pet_house_cleaning.h"

namespace sudsworth {
namespace {

constexpr Setup kHidden{.visible = false};
constexpr Setup kBehindTool{.z = -1, .visible = false};

constexpr Vec2 kHouseSpot{269.459, 455.898};
constexpr Vec2 kDustbinSpot{894.443, 124.223};
/// Where the bath things lie in the tray.
constexpr Vec2 kBathSpot{898.454, 74.566};

// The index of a spot is also that of its piece in `garbage_` and of its arrow in `arrows_`, which
// the header sizes at 10, so the two counts must change together.
constexpr std::array<Vec2, 10> kGarbageSpots{{
    {196, 286},
    {135, 53},
    {618, 71},
    {439, 183},
    {76, 139},
    {559, 267},
    {459, 67},
    {280, 196},
    {614, 167},
    {265, 97},
}};
/// Under the roof, below the strip of buttons and a banner. Their pictures end where the webs do.
constexpr std::array<Vec2, 2> kWebSpots{{{477.46, 564}, {774.611, 578}}};
constexpr std::array<Vec2, 4> kPuddleSpots{
    {{246.842, 75.108}, {423.903, 51.108}, {61.879, 88.294}, {844.39, 67.918}}};
// In the order of kPanPoints in chores.cpp, which is read with the same index: for the poo at x
// 625.742 the dustpan stops at x 557.205, to its left.
constexpr std::array<Vec2, 2> kPooSpots{{{625.742, 114.519}, {413.867, 132.47}}};
constexpr std::array<Vec2, 28> kDropSpots{{
    {615, 522}, {602, 458}, {689, 550}, {733, 556}, {767, 526}, {805, 560}, {849, 526},
    {885, 456}, {903, 421}, {757, 485}, {673, 402}, {647, 491}, {846, 476}, {736, 447},
    {823, 387}, {786, 373}, {713, 381}, {714, 331}, {728, 297}, {779, 334}, {759, 304},
    {854, 295}, {898, 321}, {887, 262}, {819, 334}, {798, 291}, {779, 261}, {872, 330},
}};

}  // namespace

PetHouseCleaning::PetHouseCleaning()
    : TrayLevel({.screenName = "PetHouseCleaningView",
                 .coinPanel = PetHouseCleaningCoin,
                 .background = "QE_Pet_house_clean_bg.png",
                 .panelStart = {1233, 512},
                 .panelIn = {979, 384},
                 .panelOut = {1479, 384},
                 .dragHintScale = 1}) {
    buildOutside();
    buildInside();
    buildBath();
    buildWhiteFlash();
    buildOverlays();
    arrows_ = addGuideArrows<kGarbageSpots.size()>(100);
    ToolCome(Dustbin);
}

void PetHouseCleaning::buildOutside() {
    puppy_ = add<Skeleton>("puppy.json", "puppy.atlas");
    puppy_->setPosition({812.441, 186.812});
    puppy_->play("sad", Skeleton::Playback::Loop);

    house_ = addSprite("QE_House.png", kHouseSpot);
    houseDirt_ =
        ToDoList(addNumbered("QE_House_dirt_%d.png", std::array{kHouseSpot, kHouseSpot, kHouseSpot}));
    doorstepMess_ = {addSprite("QE_Poo_1_house.png", {373.428, 305.377}, {.scale = 0.7}),
                     addSprite("QE_Water_house.png", {286.002, 279.071})};

    dustbin_ = {
        .back = addToTray("QE_Dustbin_back.png", kDustbinSpot), .mouth = {890.502, 266.331}, .depth = 180};
    garbage_ = ToDoList(addNumbered("QE_Garbage_0%d.png", kGarbageSpots));
    // Already stands, hidden, where the bin will be: bringDustbin reads its position as the goal
    // for the back, and shows it once the back is there.
    dustbin_.front = addSprite("QE_Dustbin_up.png", kDustbinSpot, kHidden);

    Sprite* brush = addToTray("QE_HouseBrush.png", {894.443, 74.566});
    tool(Brush) = {brush, brush, brush->addParticles("QE_BrushDustPartical.plist", {48, 31}, kBehindTool)};
}

void PetHouseCleaning::buildInside() {
    inside_ = addSprite("QE_House_zoom_bg.png", kScreenCentre, kHidden);
    webs_ = ToDoList(addNumbered("QE_Spider_web_%d.png", kWebSpots, kHidden));
    puddles_ = ToDoList(addNumbered("QE_Water_%d.png", kPuddleSpots, kHidden));
    poos_ = ToDoList(addNumbered("QE_Poo_%d_floor.png", kPooSpots, kHidden));
    sweptPoos_ = ToDoList(poos_.sprites());

    // For these three, one sprite serves both in the tray and in use. The dustpan depends on it:
    // carryPooOut sends its `use` away, and ToolCome brings its `thumb` back.
    tool(SpiderBroom) = {addToTray("QE_Spider_broom_use.png", {894.443, 104.566})};
    tool(Dustpan) = {addToTray("QE_Dustpan.png", kDustpanSpot)};
    tool(Broom) = {addToTray("QE_BroomThumb.png", {894.443, 194})};

    Tool& mop = tool(Mop);
    mop = {addToTray("QE_Mop_thumb.png", {944.443, 151}),
           addSprite("QE_Mop_use_1.png", {894.443, 161}, kHidden)};
    mop.particles = mop.use->addParticles("waterSplashpart.plist", {88.275, 13},
                                          {.z = -1, .scale = 0.8, .visible = false});
    // The second frame of the swish in mopPuddles, which no sprite here shows at first.
    preload("QE_Mop_use_2.png");
}

void PetHouseCleaning::buildBath() {
    foam_ = addSprite("QE_Soap_bubble.png", {752.63, 401.908}, {.opacity = 0});
    soapStand_ = addToTray("QE_Soap_stand.png", {894.443, 74.566});
    Tool& soap = tool(Soap);
    soap = {addToTray("QE_Soap_thumb.png", {898.454, 104.074}),
            addSprite("QE_Soap_use.png", kBathSpot, kHidden)};
    soap.particles = soap.use->addParticles("spongeBubbles.plist", {45, 58}, kBehindTool);

    // rinsePuppy gives each drop 1 of opacity for each 1 it takes from the foam, so after 100 such
    // steps the foam is 100 fainter and the drops stand at 100.
    drops_ = ToDoList(addNumbered("QE_Water_drop.png", kDropSpots, {.opacity = 0}));

    // The pipe is mirrored and its spray mirrored back, so the water still leaves to the left.
    Tool& pipe = tool(Pipe);
    pipe = {addToTray("QE_Water_pipe_thumb.png", kBathSpot),
            addSprite("QE_Water_pipe_use.png", {905.426, 34.459},
                      {.scale = {-1, 1}, .anchor = Vec2{0.7, 0.9}, .visible = false})};
    pipe.particles = pipe.use->addParticles("WaterPipePArticalCurv.plist", {481.931, 1219.177},
                                            {.scale = {-1, 1}, .visible = false});
    pipe.particles->setGrouped(true);

    tool(Towel) = {addToTray("QE_Towel_thumb.png", kBathSpot),
                   addSprite("QE_Towel_use.png", kBathSpot, kHidden)};
}

// `spot` is where the thing will rest; it starts kOffstage away from there until its turn comes.
Sprite* PetHouseCleaning::addToTray(const std::string& picture, Vec2 spot) {
    return addSprite(picture, spot + kOffstage);
}

// House dirt, foam and drops are not switched here: the dirt has been rubbed out of sight before
// the first change of view, and the other two stay at opacity 0 until the bath.
void PetHouseCleaning::showView(View view) {
    const bool isInside = view == View::Inside;
    inside_->setVisible(isInside);
    for (const ToDoList* dirt : {&webs_, &puddles_, &poos_}) {
        for (Sprite* sprite : dirt->sprites()) sprite->setVisible(isInside);
    }
    background_->setVisible(!isInside);
    puppy_->setVisible(!isInside);
    house_->setVisible(!isInside);
    for (Sprite* mess : doorstepMess_) mess->setVisible(false);
}

}  // namespace sudsworth
