/*
 * Puts fingers down on a running scene, moves and lifts them, and reads from the notes which nodes
 * heard of it. Nodes are asked from front to back, the last added first, until one that swallows
 * touches also claims this one. A node that claimed a touch hears of its moves and its end, and
 * one that declined does not. The last tests drag and fling a scroll view, with and without
 * buttons in it.
 */
#include "engine/nodes/button.h"
#include "engine/nodes/scroll_view.h"
#include "tests/engine/engine_fixture.h"

namespace sudsworth::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes each touch event that reaches it.
class Listener : public Node {
public:
    // Keeps a reference to the caller's list, which must outlive the node.
    Listener(std::string name, std::vector<std::string>& notes, Touches mode, bool claims)
        : name_(std::move(name)), notes_(notes), claims_(claims) {
        listenToTouches(mode);
    }

private:
    bool onTouchBegan(const Touch& /*touch*/) override {
        notes_.push_back(name_ + " began");
        return claims_;
    }
    void onTouchMoved(const Touch& touch) override {
        // Written as previous>current with the fractions cut off, such as 10>30.
        notes_.push_back(name_ + " " + std::to_string(static_cast<int>(touch.previous.x)) + ">" +
                         std::to_string(static_cast<int>(touch.point.x)));
    }
    void onTouchEnded(const Touch& /*touch*/) override { notes_.push_back(name_ + " ended"); }

    std::string name_;
    std::vector<std::string>& notes_;
    bool claims_;
};

class Touching : public EngineTest {
protected:
    Listener* listen(Node& parent, const std::string& name, Touches mode = Touches::Shared,
                     bool claims = true) {
        return parent.add<Listener>(name, notes, mode, claims);
    }
    /// 48 x 48.
    Button* addButton(Node& parent, Vec2 position) {
        auto* button = parent.add<Button>("CloseNormal.png", [this](Button&, Button::Event event) {
            if (event == Button::Event::Ended) notes.emplace_back("tapped");
            if (event == Button::Event::Cancelled) notes.emplace_back("cancelled");
        });
        button->setPosition(position);
        return button;
    }
    /// Shows y 0..200 of the screen, and holds 1000.
    ScrollView* addList() {
        return layer->add<ScrollView>(ScrollView::Direction::Vertical, Size{200, 200}, Size{200, 1000});
    }
};

TEST_F(Touching, ListenersAreAskedFrontToBackUntilOneSwallows) {
    listen(*layer, "buried");
    Listener* parent = listen(*layer, "parent", Touches::Swallowed);
    // Shared, so its claim does not keep the touch from its parent.
    listen(*parent, "child");
    // In front of the others and set to swallow, but without a claim nothing is swallowed, and it
    // hears of no end.
    listen(*layer, "declines", Touches::Swallowed, false);
    tap({10, 10});
    EXPECT_THAT(notes,
                ElementsAre("declines began", "child began", "parent began", "child ended", "parent ended"));
}

TEST_F(Touching, AFingerMovesAtMostOnceAFrameAndKeepsItsOwnPreviousPoint) {
    listen(*layer, "a");
    down({10, 0}, 0);
    down({500, 0}, 1);
    takeNotes();
    // Twenty moves of each finger arrive before a frame runs. The step reports them as one, from
    // the last reported point to the newest.
    for (int x = 11; x <= 30; ++x) {
        engine.touches().move(0, {x, 0});
        engine.touches().move(1, {x + 500, 0});
    }
    step();
    // Finger 0 is at 30 already, so this leaves no note. Finger 7 never went down, and after the
    // cancel there is no touch left for up to end.
    move({30, 0}, 0);
    move({40, 0}, 0);
    move({99, 0}, 7);
    cancel(0);
    up(0);
    EXPECT_THAT(notes, ElementsAre("a 10>30", "a 500>530", "a 30>40"));
}

TEST_F(Touching, ATouchThatEndsUnderAPushedSceneIsLostAndBlocksNothing) {
    listen(*layer, "a");
    addButton(*layer, {100, 100});
    down({10, 0}, 0);
    down({100, 100}, 1);
    // The listener holds finger 0 and the button finger 1. The push takes both touches away, which
    // the button notes, while Listener overrides nothing that would note it.
    director().push(Scene::holding<Layer>());
    step();
    move({20, 0}, 0);
    up(0);
    up(1);
    director().pop();
    step();
    EXPECT_THAT(takeNotes(), ElementsAre("a began", "cancelled"));
    // The same finger numbers work again, so nothing of the lost touches was kept.
    tap({10, 0}, 0);
    tap({100, 100}, 1);
    EXPECT_THAT(notes, ElementsAre("a began", "a ended", "tapped"));
}

TEST_F(Touching, AClaimantMayGoWhileTheFingerIsDown) {
    listen(*layer, "a");
    down({10, 0});
    // The claimant's scene gives way while the finger is down, so the move and the up have nobody
    // to go to.
    show(Scene::holding<Layer>());
    move({20, 0});
    up();
    EXPECT_THAT(notes, ElementsAre("a began"));
}

TEST_F(Touching, AButtonSwallowsAtAnyOpacityButNotHiddenOrAtScaleZero) {
    listen(*layer, "under");
    Node* holder = layer->add<Node>();
    holder->add<Button>("CloseNormal.png")->setUp({100, 100}, {.opacity = 0});
    tap({100, 100});
    EXPECT_THAT(notes, IsEmpty());
    for (const engine::Setup& setup : {engine::Setup{.scale = 0}, engine::Setup{.visible = false}}) {
        holder->setUp({100, 100}, setup);
        // Under the hidden holder the button's place is 100 + 100 = 200. At scale 0 all that the
        // holder has falls together on (100, 100), so the tap goes there.
        tap(setup.visible ? Vec2{100, 100} : Vec2{200, 200});
        EXPECT_THAT(takeNotes(), ElementsAre("under began", "under ended"));
    }
}

TEST_F(Touching, InAListAWobbleIsATapADragIsNotAndWhatIsClippedIsNotHit) {
    ScrollView* list = addList();
    // The list starts at offset -800 and shows 800..1000 of its content. This button appears at y
    // 100. The next would be at 300, above the window, where it is neither painted nor hit.
    addButton(list->container(), {100, 900});
    addButton(list->container(), {100, 1100});
    EXPECT_EQ(engine.paint().items.size(), 1U);
    tap({100, 300});
    EXPECT_THAT(notes, IsEmpty());

    down({100, 100});
    // A move of (4, 8) still counts as a tap, while the 60 further down is a drag and cancels the
    // button.
    move({104, 108});
    up();
    EXPECT_THAT(takeNotes(), ElementsAre("tapped"));

    // Sets out from -800 whatever the wobble did, so the finger's 60 leads to -740.
    list->setOffset(list->farOffset());
    down({100, 100});
    move({100, 160});
    EXPECT_EQ(list->offset(), -740);
    up();
    EXPECT_THAT(notes, ElementsAre("cancelled"));
}

TEST_F(Touching, AFlungListCoastsBouncesPastItsEndAndSettlesThere) {
    ScrollView* list = addList();
    double furthest = 0;
    double latest = 0;
    list->setScrollCallback([&] {
        latest = list->percentage();
        furthest = std::max(furthest, latest);
    });
    // The percentage runs from 0 at offset -800 to 100 at offset 0, so -400 is 50.
    list->scrollTo(-400, 0.5s);
    wait(0.5s);
    EXPECT_EQ(furthest, 50);

    down({100, 10});
    // The finger takes the list 160 further, to -240 or 70 percent. Only the speed it has when let
    // go can carry it past 100.
    for (const int y : {50, 90, 130, 170}) move({100, y});
    up();
    wait(3s);
    EXPECT_GT(furthest, 100);
    EXPECT_EQ(list->percentage(), 100);
    list->setOffset(list->farOffset());
    EXPECT_EQ(latest, 0) << "moving the container by code tells the list";
}

}  // namespace
}  // namespace sudsworth::test
