/*
 * Plays the cleaning of the blackboard and the two frames. In the room, ZoomLayer carries the tool
 * chosen by zoom_tool until it meets its dirt, and openBlackboard or openFrame then runs a short
 * scene that ends in a cut to the close-up. There the tool wears the dirt away move by move, and
 * finishCloseUpTool sends it off with the action that comes next. Spraying a frame also wets it,
 * and that wetness is the dirt that the towel wears away afterwards. openFrame has to set
 * zoomed_frame first, since the spraying and its hint look up the dirt by it.
 */
#include "app/jelly_bounce.h"
#include "levels/common/sight.h"
#include "levels/study_laundry_toys/toy_room/toy_clean_room_view.h"

namespace sudsworth {

// --- In the room: a tool is carried to its dirt, which opens the close-up ---

// The tool, carried above the finger, puts its felt on the board or its mist on a frame.
void ToyCleanRoomView::hintZoomTool(Seconds wait) {
    const Sprite& tool = *zoom_tool_thumbs[zoom_tool];
    // The duster has one target. The spray is shown frame 0 until that is marked as sprayed, then
    // frame 1.
    const Sprite& dirt =
        zoom_tool == Duster ? *small_blackboard_dirt : *small_frame_dirt[framesSprayed_.isDone(0) ? 1 : 0];
    showTheWay(kRoomToolSpot, fingerToWork(tool, dirt, kAboveFinger), wait);
}

void ToyCleanRoomView::ZoomLayer() {
    Sprite& tool = *zoom_tool_thumbs[zoom_tool];
    tool.setPosition(touch_point + kAboveFinger);
    if (zoom_tool == Duster) {
        if (reachesDirt(tool, *small_blackboard_dirt)) openBlackboard();  // the felt on the board
        return;
    }
    for (std::size_t frame = 0; frame < small_frames.size(); ++frame) {
        // Returning here opens one frame at most per move: if the mist reaches both, the lower
        // index wins.
        if (!framesSprayed_.isDone(frame) && reachesDirt(tool, *small_frames[frame])) return openFrame(frame);
    }
}

void ToyCleanRoomView::openBlackboard() {
    beginScript();
    loop_sound_id = audio().loop("duster_rub.mp3");
    Sprite& duster = *zoom_tool_thumbs[Duster];
    const Vec2 board = small_blackboard_dirt->position();
    duster.setPosition(board + Vec2{50, 0});
    duster.run(repeat(3, sequence(moveTo(0.2s, board + Vec2{20, 0}), moveTo(0.2s, board - Vec2{0, 20}))));
    // Three rubs of 0.2 s + 0.2 s take 1.2 s, so the duster hides just after the last one. The
    // looping sound is stopped before the cut, or it would run on into the close-up.
    duster.run(sequence(delay(1.3s), hide(), call([this] { stopLoopSound(); }), thenCut(Cut::ToBlackboard)));
}

void ToyCleanRoomView::openFrame(std::size_t frame) {
    beginScript();
    zoomed_frame = frame;
    // Marked when the close-up opens, not when the frame is clean, so ZoomLayer and hintZoomTool
    // already pass over it when the spray is next carried.
    framesSprayed_.markDone(frame);
    // Both big frames lie in the same layer, so the other one and its dirt have to be hidden.
    for (std::size_t i = 0; i < big_frames.size(); ++i) {
        big_frames[i]->setVisible(i == frame);
        big_frame_dirt[i]->setVisible(i == frame);
    }
    thumb_spray_particle->setVisible(true);
    audio().play("spray.mp3");
    zoom_tool_thumbs[Spray]->setPosition(small_frames[frame]->position() + Vec2{30, -30});
    zoom_tool_thumbs[Spray]->run(sequence(jellyBounce(), thenCut(Cut::ToFrame)));
}

void ToyCleanRoomView::releaseZoomTool() {
    letGo();
    zoom_tool_thumbs[zoom_tool]->run(moveTo(0.5s, tool_home_position, Ease::BackInOut));
    // The wait matches the flight home, so the tool can't be picked again in mid-air, when take()
    // would record the wrong home.
    later(0.5s, [this] {
        waitIn(Stage::PickZoomTool);
        hintZoomTool(0s);  // from the tool at home
    });
}

// --- Close up: the duster and the spray ---

void ToyCleanRoomView::hintCloseUpTool(Seconds wait) {
    const Sprite& tool = *zoom_use_sprites[zoom_tool];
    if (zoom_tool == Duster) {
        // The duster rubs wherever its felt is on the dust, so the hand ends a little past where the felt
        // first meets it, on the dust, and the rubbing goes on there, however little dust is left.
        constexpr double kOnTheDust = 40;
        // The reach is worked out in screen coordinates, and the end point is turned back by
        // fromScreen for showTheWay.
        const Affine onScreen = toScreen();
        const Vec2 to = onScreen(fingerToWork(tool, *big_blackboard_dust));
        const Vec2 met = firstReach(tool, onScreen(kCloseUpToolSpot), to, *big_blackboard_dust);
        const double left = (to - met).length();
        // With 100 left between the first contact and the middle, the hand stops 40/100 of the way
        // on. With 40 or less it goes to the middle itself, which also keeps a distance of 0 out
        // of the division.
        const Vec2 end = left <= kOnTheDust ? to : met + (to - met) * (kOnTheDust / left);
        return showTheWay(kCloseUpToolSpot, fromScreen(end), wait);
    }
    showTheWay(kCloseUpToolSpot, fingerToWork(tool, *big_frame_dirt[zoomed_frame]), wait);
}

void ToyCleanRoomView::pickCloseUpTool() {
    pickRubbingTool(*closeup_tool_thumbs[zoom_tool], *zoom_use_sprites[zoom_tool],
                    zoom_tool == Duster ? Stage::Dusting : Stage::Spraying);
}

void ToyCleanRoomView::Black_BordTool() {
    Sprite& duster = *zoom_use_sprites[Duster];
    duster.setPosition(touch_point);
    if (!reachesDirt(duster, *big_blackboard_dust)) return;

    // The room's small picture is cleaned at the first rub, while the close-up covers it.
    small_blackboard_dirt->setVisible(false);
    dust_particle->setVisible(true);
    if (!wearAway(*big_blackboard_dust, {"duster_rub.mp3", 2.23s}, kWholeStep)) return;
    dust_particle->setVisible(false);
    finishCloseUpTool(thenCut(Cut::FromBlackboard));
}

void ToyCleanRoomView::FrameDust_Remove() {
    Sprite& spray = *zoom_use_sprites[Spray];
    Sprite& dirt = *big_frame_dirt[zoomed_frame];
    spray.setPosition(touch_point);
    if (!reachesDirt(spray, dirt)) return;

    spray_particle->setVisible(true);
    // Moves keep coming while the spray is held, so the endless pumping is started just when
    // nothing else is running on the sprite.
    if (spray.isIdle()) {
        spray.run(forever(animate({"Tc_zoom_use_tool_21.png", "Tc_zoom_use_tool_2.png"}, 0.2s)));
    }
    // Wetness goes up by one for the same move that takes one off the dirt, so the drying takes
    // about as long as the spraying.
    water_drops->setOpacity(water_drops->opacity() + 1);
    if (!wearAway(dirt, {"spray.mp3", 0.65s}, kWholeStep)) return;
    spray_particle->setVisible(false);
    // This mist belongs to the room's thumb and has been on since openFrame.
    thumb_spray_particle->setVisible(false);
    small_frame_dirt[zoomed_frame]->setVisible(false);
    finishCloseUpTool(thenBring(Arrival::Towel));
}

void ToyCleanRoomView::finishCloseUpTool(const Action& next) {
    finishRubbing();
    // The middle of the blackboard is near enough to that of a frame.
    ToolCompleteParticle(big_blackboard_dust->position(), 1, 0s, "tool_end_qv_9.plist");
    dismiss(*closeup_tool_thumbs[zoom_tool], *zoom_use_sprites[zoom_tool], next);
}

void ToyCleanRoomView::releaseCloseUpTool() {
    letGo();
    stopLoopSound();
    progress_back->setVisible(false);
    spray_particle->setVisible(false);
    dust_particle->setVisible(false);
    putBack(*closeup_tool_thumbs[zoom_tool], *zoom_use_sprites[zoom_tool]);
    hintCloseUpTool(0.5s);
    // Stopping the actions any sooner would also cut short the flight home, which runs on the same
    // sprite. Once stopped, the sprite is idle again and the next spraying can start the pumping
    // anew.
    later(0.5s, [this] {
        zoom_use_sprites[zoom_tool]->stopAllActions();  // the spray stops pumping
        waitIn(Stage::PickCloseUpTool);
    });
}

// --- Close up: the towel ---

void ToyCleanRoomView::hintTowel(Seconds wait) {
    showTheWay(kTowelSpot, fingerToWork(*towel_use, *water_drops), wait);
}

void ToyCleanRoomView::Towel_Tool() {
    towel_use->setPosition(touch_point);
    if (!reachesDirt(*towel_use, *water_drops)) return;
    // At the end wearAway sets the drops to opacity 0, so the second frame starts dry.
    if (!wearAway(*water_drops, {"towel.mp3", 0.63s}, kWholeStep)) return;

    finishRubbing();
    ToolCompleteParticle(water_drops->position(), 1, 0s, "tool_end_qv_9.plist");
    // The first frame dried makes countOff(2) false and the second makes it true, which picks the
    // cut.
    dismiss(*towel_thumb, *towel_use, thenCut(countOff(2) ? Cut::FromLastFrame : Cut::FromFirstFrame));
}

void ToyCleanRoomView::releaseTowel() {
    letGo();
    putBack(*towel_thumb, *towel_use);
    hintTowel(0.5s);
    // A little longer than the 0.5 s that putBack needs to show the thumb again.
    waitInAfter(0.6s, Stage::PickTowel);
}

}  // namespace sudsworth
