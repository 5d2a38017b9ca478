/*
 * Leads the level from step to step. ToolCome() brings in what a step needs, and ToolOut() takes
 * it away and passes on a callback that starts what follows, so the two call each other in turn
 * until the lamp panel closes. Between some steps a white flash switches to a close-up or back to
 * the room. Most stages are set by the chores; those set here belong to the panels and the changes
 * of view.
 */
#include "levels/living_pet_bike/living_room/leaving_room_cleaning.h"

namespace sudsworth {

void LeavingRoomCleaning::ToolCome(Step step) {
    switch (step) {
        case Step::Dustbin: return bringDustbin();
        case Step::ToyBox: return bringToyBox();
        case Step::ColourBrush: return bringTool(Colour_Brush);
        case Step::Mop: return bringTool(Mop);
        // showCurtainCloseUp() has left the stage at SwitchingView, so it must be set here before
        // the needle can be picked.
        case Step::CurtainNeedle: stage_ = Stage::PickCurtainNeedle; return bringTool(Curtain_Needle);
        case Step::CurtainPanel: return openPanel(DesignPanel::Kind::Curtains);
        case Step::WateringCan: return bringTool(Watering_Can);
        case Step::SofaNeedle: return bringTool(Sofa_Needle);
        case Step::WebRemover: pointAtWebs(); return bringTool(Web_Remover);
        case Step::LampPanel: return openPanel(DesignPanel::Kind::Lamps);
    }
}

void LeavingRoomCleaning::ToolOut(Step step) {
    // Captures by value, since the callback outlives this call.
    const auto bring = [this](Step next) { return [this, next] { ToolCome(next); }; };
    switch (step) {
        case Step::Dustbin: return carryOff(Dustbin, Garbage.sprites(), Ease::BackIn, bring(Step::ToyBox));
        case Step::ToyBox:
            // The room's things need no tool, so no ToolCome() follows: touches are let in again
            // and the first hint is given here.
            return carryOff(ToyBox, Toys.sprites(), Ease::BackIn, [this] {
                busy_flag = 0;
                hintAtNextItem(0s);
            });
        case Step::ColourBrush: return dismiss(Colour_Brush, bring(Step::Mop));
        case Step::Mop: return dismiss(Mop, [this] { showCurtainCloseUp(); });
        case Step::CurtainNeedle:
            // The rocking in sew() leaves the needle tilted at -30 degrees.
            Curtain_Needle.use->run(sequence(delay(0.7s), rotateTo(0s, 0)));
            return withdraw(Curtain_Needle, [this] { leaveCurtainCloseUp(); });
        case Step::CurtainPanel:
            // Not sooner: touchPanel() and chooseDesign() tell the curtains from the lamps by the
            // stage.
            stage_ = Stage::PickCan;
            return Design_Panel->close(bring(Step::WateringCan));
        case Step::WateringCan: return withdraw(Watering_Can, [this] { showSofaCloseUp(); });
        case Step::SofaNeedle: return withdraw(Sofa_Needle, [this] { leaveSofaCloseUp(); });
        case Step::WebRemover: return dismiss(Web_Remover, bring(Step::LampPanel));
        case Step::LampPanel:
            stage_ = Stage::Finished;
            return Design_Panel->close([this] { viewComplete_Particle(); });
    }
}

// The same course as bringToyBox(), with each time 0.3 s later. The front shows at 1 s, together
// with the rings.
void LeavingRoomCleaning::bringDustbin() {
    slideIn(*Dustbin.back, 0.5s);
    Dustbin.front->run(sequence(delay(1s), show()));
    ringAll(Garbage, 1s);
    announceArrival(0.8s, 1s);
}

void LeavingRoomCleaning::bringToyBox() {
    slideIn(*ToyBox.back, 0.2s);
    slideIn(*ToyBox.front, 0.2s);
    ringAll(Toys, 0.7s);
    announceArrival(0.5s, 0.7s);
}

void LeavingRoomCleaning::bringTool(const HandTool& tool) {
    slideIn(*tool.thumb, 0.2s);
    showHint(tool, 0.7s);
    announceArrival(0.5s, 0.7s);
}

/// The hand ends where the finger must hold the tool for its working end to lie on what it leads to.
void LeavingRoomCleaning::showHint(const HandTool& tool, Seconds wait) {
    const Sprite* target = tool.leadsTo;
    if (target == nullptr) {
        // With no web left there is nothing to point at, and no hint is given.
        const std::optional<std::size_t> web = Spider_Webs.firstLeft();
        if (!web) return;
        target = &Spider_Webs[*web];
    }
    if (const std::optional<Vec2> spot = spotOn(*target)) {
        showToolHint(tool, fromScreen(*spot), wait);
    }
}

void LeavingRoomCleaning::pointAtWebs() {
    // Above this one there is only the strip of buttons, so its arrow points from the left.
    constexpr std::size_t kUnderTheCeiling = 1;
    // The web at {400, 632} gets its arrow at {345, 637}, to its left. The others have theirs 60
    // above: {267.32, 255.513} gives {267.32, 315.513}.
    Guide_Arrows[kUnderTheCeiling]->setRotation(0);
    for (std::size_t i = 0; i < Spider_Webs.size(); ++i) {
        const Vec2 offset = i == kUnderTheCeiling ? Vec2{-55, 5} : Vec2{0, 60};
        Guide_Arrows[i]->ArrowIndication(Spider_Webs[i].position() + offset, 0.7s);
    }
}

// The first callback switches the view, and the second goes on to the next step. The stage stays
// at SwitchingView in between, so that it names no chore.
void LeavingRoomCleaning::showCurtainCloseUp() {
    stage_ = Stage::SwitchingView;
    whiteFlashEffect([this] { Curtain_Zoom->setVisible(true); }, [this] { ToolCome(Step::CurtainNeedle); });
}

void LeavingRoomCleaning::leaveCurtainCloseUp() {
    const auto showMendedCurtain = [this] {
        Curtain_Zoom->setVisible(false);
        // The small tear in the room goes along with the close-up, or the curtain would still look
        // torn.
        Curtain_Tear->setVisible(false);
    };
    whiteFlashEffect(showMendedCurtain, [this] { ToolCome(Step::CurtainPanel); });
}

void LeavingRoomCleaning::showSofaCloseUp() {
    const auto askForTaps = [this] {
        stage_ = Stage::TapCotton;
        busy_flag = 0;
        pointAtCotton(0s);
    };
    // Replaces the TapCotton that waterFlower() has set; askForTaps() brings it back once the
    // close-up is there.
    stage_ = Stage::SwitchingView;
    whiteFlashEffect([this] { Sofa_Zoom_View->setScale(1); }, askForTaps);
}

/// With the fingertip on the stuffing, which each tap makes smaller.
void LeavingRoomCleaning::pointAtCotton(Seconds wait) {
    if (const std::optional<Vec2> spot = spotOn(*Sofa_Cotton)) {
        // The scale is passed twice: to work out where the hand must be for its fingertip to meet
        // the spot, and to draw it at that size.
        hint_hand->HandTapEffect(hint_hand->placeFor(fromScreen(*spot), kHintScale), wait, kHintScale);
    }
}

void LeavingRoomCleaning::leaveSofaCloseUp() {
    const auto showMendedSofa = [this] {
        Sofa_Zoom_View->setVisible(false);
        Sofa_Hole->setVisible(false);
    };
    whiteFlashEffect(showMendedSofa, [this] { ToolCome(Step::WebRemover); });
}

}  // namespace sudsworth
