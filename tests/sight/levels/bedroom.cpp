// Level 8: the bedroom.

#include "levels/kitchen_bedroom_room/bedroom/bedroom_cleaning.h"
#include "tests/sight/sight.h"

namespace sudsworth::sight {
namespace {

using Bedroom = BedroomCleaning;

/// The new bulb is tapped once it has come down into the close-up.
bool newBulbHasCome(Game& game) {
    // The stage test comes first, and && skips the sprite lookup while it is false, so the bulb's
    // picture is only asked for at TapNewBulb. The stage alone would answer too early: it can
    // already be TapNewBulb while the bulb is still on its way down, and isIdle() holds the answer
    // at false until the sprite has come to rest. A tap tried before that would aim at a moving
    // picture. The "new bulb" chore uses this in place of a bare atStage, which is enough for the
    // "broken bulb" chore before it.
    return atStage<Bedroom>(Bedroom::TapNewBulb)(game) && game.sprite("NewBulb_merin.png").isIdle();
}

/// The toys go in once the box has slid in: it has come before their arrows and the hand show.
bool toyBoxHasCome(Game& game) {
    // As with the bulb, the stage is tested first and the sprite is looked up only at PickToy.
    // Here arrival is told by place: the position is compared exactly with {101, 70}, so a box
    // still sliding at, say, {140, 70} gives false, and so does one that stops a single unit off.
    // The two numbers therefore have to agree with where the level brings the box to rest. If that
    // place moves and they do not, this stays false and the "toys" chore is never reached.
    return atStage<Bedroom>(Bedroom::PickToy)(game) &&
           game.sprite("box_up_merin.png").position() == Vec2{101, 70};
}

// Initialising this constant is what runs addLevel, so the level is registered without a call from
// elsewhere. Chores without take or tool, such as "lamp" and "frames", are taps straight on their
// dirt. One picture may serve two chores, which their stages tell apart: hanky_panel_merin.png is
// taken at PickDustHanky for the wall and at PickDropHanky for the drops. Where take and tool name
// the same picture, as for books, the thing picked up is itself what is held. A part narrows a
// large target: books go to the "shelf" of the background, the cushion to its "seat". Designated
// fields must keep Chore's declaration order to compile.
const bool
    added =
        addLevel(
            {
                .number = 8,
                .name = "bedroom",
                .chores =
                    {
                        {.name = "broom",
                         .reached = atStage<Bedroom>(Bedroom::PickBroom),
                         .take = {"broom_pamnel_shadow_merin.png"},
                         .tool = {"broom_use_merin.png"},
                         .dirt = numberedPictures("spider_%d_merin.png", 3)},
                        {.name = "lamp",
                         .reached = atStage<Bedroom>(Bedroom::TapLamp),
                         .dirt = {"NightLamp_merin.png"},
                         .watch = {{"Lamppopup_merin.png", Shows::Appearing},
                                   {"Lamppopup_merin.png", Shows::Growing}},
                         .once = true},
                        {.name = "broken bulb",
                         .reached = atStage<Bedroom>(Bedroom::TapBrokenBulb),
                         .dirt = {"bulb_break_merin.png"},
                         .watch = {{"bulb_break_merin.png", Shows::Moving}},
                         .once = true},
                        {.name = "new bulb",
                         .reached = newBulbHasCome,
                         .dirt = {"NewBulb_merin.png"},
                         .watch = {{"NewBulb_merin.png", Shows::Moving}},
                         .once = true},
                        {.name = "wall hanky",
                         .reached = atStage<Bedroom>(Bedroom::PickDustHanky),
                         .take = {"hanky_panel_merin.png"},
                         .tool = {"hanky_use_merin.png"},
                         .dirt = numberedPictures("dust_wall_%d_merin.png", 4),
                         .reasons = {Reason{Check::FalseReach,
                                            "a cloth wipes with all of itself: there is no part of it away "
                                            "from where it wipes"}}},
                        {.name = "spray to the window",
                         .reached = atStage<Bedroom>(Bedroom::PickWindowSpray),
                         .take = {"SprayThumb_merin.png"},
                         .tool = {"SprayThumb_merin.png"},
                         .dirt = {"windowdust_merin.png"},
                         .watch = {{"Zoom_Window_merin.png", Shows::Growing}},
                         .once = true,
                         .carried = true},
                        {.name = "window spray",
                         .reached = atStage<Bedroom>(Bedroom::PickCloseUpSpray),
                         .take = {"SprayThumb_merin.png"},
                         .tool = {"SprayUse_merin.png"},
                         .dirt = numberedPictures("ZoomDustWindow_%d_merin.png", 3)},
                        {.name = "wiper",
                         .reached = atStage<Bedroom>(Bedroom::PickWiper),
                         .take = {"wiper_merin.png"},
                         .tool = {"wiper_merin.png"},
                         .dirt = {"Sv_WaterDrop.png"}},
                        {.name = "toys",
                         .reached = toyBoxHasCome,
                         .take = numberedPictures("toys_%d_merin.png", 7),
                         .tool = numberedPictures("toys_%d_merin.png", 7),
                         .dirt = {"box_down_merin.png", "box_up_merin.png"},
                         .once = true,
                         .carried = true},
                        {.name = "books",
                         .reached = atStage<Bedroom>(Bedroom::PickBook),
                         .take = numberedPictures("book_floor_%d_merin.png", 6),
                         .tool = numberedPictures("book_floor_%d_merin.png", 6),
                         .dirt = {"BedroomBg_merin.png"},
                         .part = "shelf",
                         .once = true,
                         .carried = true},
                        {.name = "hammer",
                         .reached = atStage<Bedroom>(Bedroom::PickHammer),
                         .take = {"hammer_panel_merin.png"},
                         .tool = {"hammer_use_merin.png"},
                         .dirt = {"nail_merin.png"},
                         .watch = {{"nail_merin.png", Shows::Moving}},
                         // A nail is struck at the first touch, and the hammer swings by itself.
                         .once = true},
                        {.name = "cushion",
                         .reached = atStage<Bedroom>(Bedroom::PickCushion),
                         .take = {"orange_small_cushion_merin.png"},
                         .tool = {"orange_small_cushion_merin.png"},
                         .dirt = {"BedroomBg_merin.png"},
                         .part = "seat",
                         .watch = {{"orange_big_cushion_merin.png", Shows::Appearing}},
                         .once = true,
                         .carried = true},
                        {.name = "frames",
                         .reached = atStage<Bedroom>(Bedroom::TapFrames),
                         .dirt = numberedPictures("frame_%d_merin.png", 2),
                         .watch = {{"frame_1_merin.png", Shows::Moving},
                                   {"frame_2_merin.png", Shows::Moving}},
                         .once = true},
                        {.name = "sticker",
                         .reached = atStage<Bedroom>(Bedroom::TapSticker),
                         .dirt = {"sticker_merin.png"},
                         .watch = {{"sticker_merin.png", Shows::Moving},
                                   {"sticker_dust_merin.png", Shows::Appearing}},
                         .once = true},
                        {.name = "sticker spray",
                         .reached = atStage<Bedroom>(Bedroom::PickStickerSpray),
                         .take = {"spray_panel_shadow_merin.png"},
                         .tool = {"spray_use_merin.png"},
                         .dirt = {"sticker_dust_merin.png"}},
                        {.name = "drop hanky",
                         .reached = atStage<Bedroom>(Bedroom::PickDropHanky),
                         .take = {"hanky_panel_merin.png"},
                         .tool = {"hanky_use_merin.png"},
                         .dirt = {"Sv_WaterDrop.png"},
                         .reasons = {Reason{Check::FalseReach,
                                            "a cloth wipes with all of itself: there is no part of it away "
                                            "from where it wipes"}}},
                        {.name = "mop",
                         .reached = atStage<Bedroom>(Bedroom::PickMop),
                         .take = {"mop_panel_merin.png"},
                         .tool = {"mop_use_1_merin.png"},
                         .dirt = numberedPictures("florr_dust_%d_merin.png", 5)},
                    },
                .cues = {"ring_indicator.png"},
            });

}  // namespace
}  // namespace sudsworth::sight
