/*
 * Works the chores that take a tool, and the taps on the sofa's stuffing. A tool first follows the
 * finger, and the method returns while it misses its target. Once the work is done, or runs by
 * itself, stage_ moves on, and ToolOut() or ToolCome() leads to the next step. Sewing and watering
 * are timed actions, so there ToolOut() is called from the end of a sequence.
 */
#include "app/jelly_bounce.h"
#include "levels/living_pet_bike/living_room/leaving_room_cleaning.h"

namespace sudsworth {
namespace {

/// It takes this many taps to push the stuffing back into the sofa.
constexpr int kCottonTaps = 3;

}  // namespace

/// The dents and the dust are drawn in patches over large pictures, and are worked where a patch is drawn.
void LeavingRoomCleaning::rubAway(const HandTool& tool, Sprite& dirt, const RubSound& rubSound, Step step) {
    follow(*tool.use);
    if (!reachesDirt(*tool.use, dirt) ||
        !rub(tool, dirt, {.sound = rubSound, .barStep = 0.4, .clean = kUnseen})) {
        return;
    }
    dirt.setOpacity(0);
    wrapUp(tool);
    stage_ = stageAfter(stage_);
    toolEndParticle(dirt.position());
    ToolOut(step);
}

void LeavingRoomCleaning::wipeWebs() {
    constexpr Stroke kStroke{.sound = {"HS_towel_rub.mp3", 0.79s}, .barStep = 0.08, .clean = kUnseen};
    follow(*Web_Remover.use);
    for (std::size_t i = 0; i < Spider_Webs.size(); ++i) {
        Sprite& web = Spider_Webs[i];
        // The order of the tests matters: rub() is reached just for a web that is still left and
        // lies under the tool.
        if (Spider_Webs.isDone(i) || !reachesDirt(*Web_Remover.use, web) || !rub(Web_Remover, web, kStroke))
            continue;
        countClean(Spider_Webs, i);
        Guide_Arrows[i]->putAway();
        toolEndParticle(web.position());
    }
    if (!Spider_Webs.allDone()) return;
    wrapUp(Web_Remover);
    stage_ = Stage::ChooseLamp;
    ToolOut(Step::WebRemover);
}

void LeavingRoomCleaning::sewCurtain() {
    sew(Curtain_Needle, {Curtain_Zoom_Tear, Curtain_Stitches, {{590, 683}, {558, 166}}, 6.3s, 16},
        Step::CurtainNeedle);
}

void LeavingRoomCleaning::sewSofa() {
    sew(Sofa_Needle, {Sofa_Zoom_Tear, Sofa_Stitches, {{399.559, 399.207}, {752.592, 434.716}}, 4.3s, 10},
        Step::SofaNeedle);
}

void LeavingRoomCleaning::sew(const HandTool& needle, const Seam& seam, Step step) {
    // Anywhere on the tear: the needle then goes to its start by itself.
    follow(*needle.use);
    if (!reachesDirt(*needle.use, *seam.tear)) return;
    stage_ = stageAfter(stage_);
    needle.use->run(sequence(delay(0.7s), startLoop("taka_levena.mp3")));
    // The stitches keep pace with the needle. The last of the curtain's 21 shows at 0.8 + 20 * 0.3
    // = 6.8 s, as the needle arrives (0.5 + 6.3); the last of the sofa's 14 at 4.7 s, against 4.8.
    for (std::size_t i = 0; i < seam.stitches.size(); ++i) {
        seam.stitches[i]->run(sequence(delay(0.8s + i * 0.3s), show()));
    }

    const Action rocking = repeat(seam.rocks, sequence(rotateTo(0.2s, -45), rotateTo(0.2s, -30)));
    // The end point is copied, since the seam is a temporary that is gone before this runs.
    const Action finish = call([this, end = seam.path.to, step] {
        stopLoopSound();
        toolEndParticle(end);
        ToolOut(step);
    });
    needle.use->run(sequence(jumpTo(0.5s, seam.path.from, 110),
                             together(rocking, moveTo(seam.time, seam.path.to)), finish));
}

void LeavingRoomCleaning::waterFlower() {
    follow(*Watering_Can.use);
    if (!poursOn(*Watering_Can.use, *Flower)) return;  // the rose over the flower
    const Action bloom = call([this] {
        Flower->setPicture("QE_Good_flower.png");
        toolEndParticle(Flower->position());
    });
    // Holds until showSofaCloseUp() puts SwitchingView in its place.
    stage_ = Stage::TapCotton;
    Flower->run(sequence(delay(1.5s), bloom, jellyBounce()));
    Watering_Can.use->run(sequence(jumpTo(0.5s, {799, 457}, 110), rotateTo(0.1s, -30), delay(1.5s),
                                   rotateTo(0.1s, 0), call([this] { ToolOut(Step::WateringCan); })));
    // The can needs 0.5 s to jump and 0.1 s to tilt, so the water starts at 0.6 s. It stops at 2.1
    // s, as the can turns back.
    Spray_Particle->run(sequence(delay(0.6s), startLoop("Water_Milk_Droping_Down.mp3"), show(), delay(1.5s),
                                 hide(), call([this] { stopLoopSound(); })));
}

void LeavingRoomCleaning::tapCotton() {
    if (!fingerIsOn(*Sofa_Cotton)) return;
    Hand_Stop();
    busy_flag = 1;
    ++stage_counter;
    // The untouched stuffing is picture 1, so the first tap shows picture 2 and the third picture
    // 4.
    Sofa_Cotton->setPicture(numbered("QE_Sofa_zoom_cotton_%d.png", stage_counter + 1));
    if (stage_counter < kCottonTaps) {
        pointAtCotton(0.2s);  // for the next tap
        return touchmanageAfter(0.2s);
    }

    stage_counter = 0;
    stage_ = Stage::PickSofaNeedle;
    Sofa_Cotton->setVisible(false);
    toolEndParticle(Sofa_Cotton->position());
    ToolCome(Step::SofaNeedle);
}

// The pointer is kept, not the text, so `file` must outlive the action, as a literal does.
Action LeavingRoomCleaning::startLoop(const char* file) {
    return call([this, file] { loop_sound_id = audio().loop(file); });
}

}  // namespace sudsworth
