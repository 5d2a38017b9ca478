/*
 * Brings the toy room's tools and boxes in from the side, sends them out, and cuts between the
 * room and its close-ups. An arrival slides a thing in and then waits in the stage where it can be
 * used. A departure or a cut ends by starting the next arrival or cut, so the chores follow one
 * another through thenBring and thenCut. zoom_tool chooses which tool the room and the close-up
 * bring.
 */
#include "levels/study_laundry_toys/toy_room/toy_clean_room_view.h"

namespace sudsworth {
namespace {

/// How far into a flash the view changes, unseen.
constexpr Seconds kWhiteOut = 0.7s;

}  // namespace

// --- Coming ---

void ToyCleanRoomView::ToolCome(Arrival arrival) {
    switch (arrival) {
        case Arrival::ToyBox: return bringToyBox();
        case Arrival::FullToyBox: return bringFullToyBox();
        case Arrival::RoomTool: return bringRoomTool();
        case Arrival::CloseUpTool: return bringCloseUpTool();
        // The hint gets the same 1.1s that bringIn waits before the towel can be taken.
        case Arrival::Towel: bringIn(*towel_thumb, Stage::PickTowel); return hintTowel(1.1s);
        case Arrival::SpiderBroom:
            bringIn(*spider_broom, Stage::PickSpiderBroom);
            return hintSpiderBroom(1.1s);
        case Arrival::Dustbin: return bringDustbin();
        case Arrival::Mop: return bringMop();
        case Arrival::Broom: return bringBroom();
    }
}

// Wrapped as an action, so that the arrival starts only when a sequence gets to it.
Action ToyCleanRoomView::thenBring(Arrival arrival) {
    return call([this, arrival] { ToolCome(arrival); });
}

// The hand that the callers show sets off as the tool can be taken, so that it starts where the finger takes
// it.
void ToyCleanRoomView::bringIn(Sprite& tool, Stage stage) {
    tool.run(slideAudiblyBy(-kOffstage));
    waitInAfter(1.1s, stage);
}

void ToyCleanRoomView::bringToyBox() {
    toy_box_front->run(slideAudiblyBy(-kOffstage));
    toy_box_back->run(slideBy(-kOffstage));
    // The hint needs no delay of its own here, as the 1.2s have already passed.
    later(1.2s, [this] {
        waitIn(Stage::PickFloorToy);
        hintFloorToy(0s);
    });
    beckonAfter(1s);
}

void ToyCleanRoomView::bringFullToyBox() {
    // The toys are drawn between the two halves, back 1, toys 2 and front 3, so that they look as
    // if they lie in the box.
    toy_box_back->setZ(1);
    toy_box_front->setZ(3);
    toy_box_front->run(slideAudiblyBy(-kOffstage));
    toy_box_back->run(slideBy(-kOffstage));
    for (Sprite* toy : toy_copies) {
        toy->setZ(2);
        // The same offset as the box, so each toy keeps its place in it.
        toy->run(slideBy(-kOffstage));
    }
    later(1.1s, [this] {
        waitIn(Stage::PickBoxedToy);
        hintBoxedToy(0s);
    });
}

void ToyCleanRoomView::bringRoomTool() {
    // zoom_tool has to be set before this runs, since it picks the thumb that slides in.
    zoom_tool_thumbs[zoom_tool]->run(slideAudiblyBy(-kOffstage));
    // The hand sets off as the tool can be taken, so that it is followed from its start.
    hintZoomTool(1.2s);
    waitInAfter(1.2s, Stage::PickZoomTool);
}

void ToyCleanRoomView::bringCloseUpTool() {
    closeup_tool_thumbs[zoom_tool]->run(slideAudiblyBy(-kOffstage));
    hintCloseUpTool(1.1s);
    waitInAfter(1.1s, Stage::PickCloseUpTool);
    zoom_use_sprites[zoom_tool]->stopAllActions();  // the spray is still pumping from the first frame
    // Out of sight, the spray in the room goes back for the next frame.
    if (zoom_tool == Spray) zoom_tool_thumbs[Spray]->setPosition(kRoomToolSpot + kOffstage);
}

void ToyCleanRoomView::bringDustbin() {
    // The stage waits for a painting, not for the bin, which only has to be in place by then.
    bringIn(*dustbin_back, Stage::PickPainting);
    dustbin_front->run(slideBy(-kOffstage));
    hintPainting(1.1s);
}

void ToyCleanRoomView::bringMop() {
    bringIn(*mop_thumb, Stage::PickMop);
    hintMop(1.1s);
    // Rings and stains are paired by index, so there must be at least as many floor_stains as
    // web_rings.
    for (std::size_t i = 0; i < web_rings.size(); ++i) web_rings[i]->setPosition(floor_stains[i]->position());
}

void ToyCleanRoomView::bringBroom() {
    dustpan->run(slideAudiblyBy(-kOffstage));
    bringIn(*broom, Stage::PickBroom);
    hintBroom(1.1s);
}

// --- Going ---

void ToyCleanRoomView::ToolOut(Departure departure) {
    // Both halves leave together, and `next` starts 1.1s later, on the room's background.
    const auto leave = [this](Sprite& back, Sprite& front, const Action& next) {
        audio().play("woosh.mp3");
        back.run(slideBy(kOffstage));
        front.run(slideBy(kOffstage));
        room_bg->run(sequence(delay(1.1s), next));
    };
    switch (departure) {
        case Departure::FullToyBox:
            // The copies have to slide out with the full box, or they would be left hanging in the
            // room.
            for (Sprite* toy : toy_copies) toy->run(slideBy(kOffstage));
            return leave(*toy_box_back, *toy_box_front, thenCut(Cut::ToDrawer));
        case Departure::EmptyToyBox: return leave(*toy_box_back, *toy_box_front, thenCut(Cut::FromDrawer));
        case Departure::Dustbin: return leave(*dustbin_back, *dustbin_front, thenBring(Arrival::Mop));
    }
}

// --- Between the room and its close-ups ---

void ToyCleanRoomView::WhiteFlash_Effect(Cut cut) {
    // The flash starts first; the view then changes 0.7s into it, behind the white.
    flashWhite();
    switch (cut) {
        case Cut::ToDrawer: return switchView(*drawer_view, show(), 1.5s, Arrival::FullToyBox);
        case Cut::FromDrawer:
            // Hidden at the same 0.7s as the drawer view, so that the toys do not outlast it.
            for (Sprite* toy : toy_copies) toy->run(sequence(delay(kWhiteOut), hide()));
            return switchView(*drawer_view, hide(), 1.5s, Arrival::RoomTool);
        case Cut::ToBlackboard: return switchView(*blackboard_view, show(), 1.5s, Arrival::CloseUpTool);
        case Cut::FromBlackboard:
            // Set at once, well before the arrival reads it 2.2s later, so that the spray is the
            // next tool to come into the room.
            zoom_tool = Spray;
            return switchView(*blackboard_view, hide(), 1.5s, Arrival::RoomTool);
        case Cut::ToFrame: return switchView(*frame_view, show(), 1.5s, Arrival::CloseUpTool);
        // With no pause, the next tool sets off as soon as the frame is hidden, 0.7s into the
        // flash.
        case Cut::FromFirstFrame: return switchView(*frame_view, hide(), 0s, Arrival::RoomTool);
        case Cut::FromLastFrame: return switchView(*frame_view, hide(), 0s, Arrival::SpiderBroom);
    }
}

Action ToyCleanRoomView::thenCut(Cut cut) {
    return call([this, cut] { WhiteFlash_Effect(cut); });
}

// For the drawer, the view shows at 0.7s and the full toy box comes at 2.2s (0.7s + 1.5s). After
// hide() the pause and the arrival still run on the hidden view, so its actions must not be
// stopped before they are through.
void ToyCleanRoomView::switchView(Layer& view, const Action& change, Seconds pause, Arrival next) {
    view.run(sequence(delay(kWhiteOut), change, delay(pause), thenBring(next)));
}

}  // namespace sudsworth
