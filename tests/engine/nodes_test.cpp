/*
 * Builds small trees of nodes on an empty layer and checks where they land on the screen, in what
 * order they are painted and what is left out. Results are read from the nodes' boxes or from the
 * items of a paint, which drawn turns into a list of numbers. Painting moves no time on, so a
 * particle test can change a node between two paints and compare the same particles. In the
 * expected numbers y grows upward and rotation is clockwise.
 */
#include <array>

#include "engine/nodes/clipping_node.h"
#include "engine/nodes/particle_system.h"
#include "engine/nodes/progress_timer.h"
#include "tests/engine/engine_fixture.h"

namespace sudsworth::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Nodes : public EngineTest {
protected:
    /// The x of each thing drawn, which the tests use as its name.
    std::vector<int> drawn() {
        std::vector<int> names;
        for (const DrawItem& item : engine.paint().items) {
            // (24, 24) is the middle of a 48 x 48 picture, so a square placed by its middle at x 4
            // is named 4.
            names.push_back(static_cast<int>(std::lround(item.toScreen({24, 24}).x)));
        }
        return names;
    }
};

// The tolerance allows edges written to two decimals, such as 66.06 for 100 - 33.94.
void expectBox(const Rect& box, const Rect& expected) {
    EXPECT_NEAR(box.left, expected.left, 0.01);
    EXPECT_NEAR(box.bottom, expected.bottom, 0.01);
    EXPECT_NEAR(box.right, expected.right, 0.01);
    EXPECT_NEAR(box.top, expected.top, 0.01);
}

TEST_F(Nodes, ABoundingBoxFollowsAnchorScaleAndRotation) {
    struct Case {
        engine::Setup setup;
        Rect box;
    };
    // With the anchor at the top left, a scale of (2, 3) spreads the square 96 to the right and
    // 144 down, from 100 to -44. At 45 degrees half the diagonal, 33.94, lies on each side. Being
    // unseen, the flip and the far-off child change no box.
    const auto cases = std::to_array<Case>({
        {{.opacity = 0, .visible = false}, {76, 76, 124, 124}},
        {{.scale = {2, 3}, .anchor = Vec2{0, 1}}, {100, -44, 196, 100}},
        {{.scale = {-1, 1}, .anchor = Vec2{0, 0}}, {52, 100, 100, 148}},
        {{.rotation = 90, .anchor = Vec2{0, 0}}, {100, 52, 148, 100}},
        {{.rotation = 45}, {66.06, 66.06, 133.94, 133.94}},
        {{.scale = 0}, {100, 100, 100, 100}},
    });
    for (const auto& each : cases) {
        Sprite* square = addSquare(*layer, {100, 100}, each.setup);
        square->setFlippedX(true);
        addSquare(*square, {500, 500});
        expectBox(square->boundingBox(), each.box);
    }
}

TEST_F(Nodes, ChildrenCountFromTheCornerAndALayersAnchorIsOnlyItsPivot) {
    // The parent's corner is at 100 - 24 = 76. A child at (0, 0) has its middle there and reaches
    // from 52 to 100.
    const Sprite* child = addSquare(*addSquare(*layer, {100, 100}), {0, 0});
    layer->setAnchor({0.5, 0});
    expectBox(child->screenBox(), {52, 52, 100, 100});
    // The pivot is on the bottom edge, so heights above it halve, 52 to 26 and 100 to 50, while x
    // stays.
    layer->setScale({1, 0.5});
    expectBox(child->screenBox(), {52, 26, 100, 50});
    EXPECT_EQ(layer->fromScreen({512, 384}), (Vec2{512, 768}));
}

TEST_F(Nodes, ANewPictureChangesOnlyTheSize) {
    Sprite* blank = layer->addSprite("", {100, 100});
    EXPECT_EQ(blank->tag(), kNoTag);
    blank->setPicture("CloseNormal.png");
    expectBox(blank->boundingBox(), {76, 76, 124, 124});

    Sprite* sprite = addSquare(*layer, {100, 100}, {.anchor = Vec2{0, 0}, .opacity = 0, .tag = 5});
    const Sprite* child = addSquare(*sprite, {10, 10});
    // This picture is 72 x 72. The anchor is the bottom-left corner, which stays put as the size
    // grows, and so the child keeps its place at 100 + 10 - 24 = 86.
    sprite->setPicture("CloseSelected.png");
    expectBox(sprite->boundingBox(), {100, 100, 172, 172});
    EXPECT_EQ(sprite->tag(), 5);
    EXPECT_EQ(child->parent(), sprite);
    expectBox(child->screenBox(), {86, 86, 134, 134});
    sprite->setOpacity(sprite->opacity() - 1);
    EXPECT_EQ(sprite->opacity(), 255) << "opacity wraps";
}

TEST_F(Nodes, DrawOrderIsGlobalZThenTheTree) {
    Sprite* first = addSquare(*layer, {1, 100});
    // The first square's corner is at x 1 - 24 = -23, so children at 25 and 26 land on 2 and 3.
    addSquare(*first, {25, 24}, {.z = -1});
    addSquare(*first, {26, 24});
    Sprite* second = addSquare(*layer, {4, 100});
    addSquare(*layer, {5, 100}, {.z = -3});
    EXPECT_THAT(drawn(), ElementsAre(5, 2, 1, 3, 4));
    // Setting the z a node already has leaves it in its place. Going to 1 and back puts it after
    // its siblings of equal z, so it and its children are then painted after 4.
    first->setZ(0);
    EXPECT_THAT(drawn(), ElementsAre(5, 2, 1, 3, 4));
    first->setZ(1);
    first->setZ(0);
    EXPECT_THAT(drawn(), ElementsAre(5, 4, 2, 1, 3));
    // Global z is not handed down: the children 2 and 3 keep theirs and are painted before both of
    // the raised squares.
    second->setGlobalZ(2);
    first->setGlobalZ(1);
    EXPECT_THAT(drawn(), ElementsAre(5, 2, 3, 1, 4));
}

TEST_F(Nodes, WhatCannotBeSeenIsNotDrawnButOpacityDoesNotCascade) {
    addSquare(*addSquare(*layer, {1, 100}, {.visible = false}));
    addSquare(*addSquare(*layer, {2, 100}, {.scale = {0, 1}}));
    addSquare(*layer, {10000, 10000});
    layer->addSprite("", {3, 100});
    // The one square that is drawn, at 4 - 24 + 25 = 5, although its parent is fully transparent.
    addSquare(*addSquare(*layer, {4, 100}, {.opacity = 0}), {25, 24});
    EXPECT_THAT(drawn(), ElementsAre(5));
}

TEST_F(Nodes, AProgressTimerIsClampedAndFillsUpward) {
    auto* bar = layer->add<ProgressTimer>("CloseNormal.png", ProgressTimer::Fill::Upward);
    bar->setPosition({100, 100});
    bar->setPercentage(-5);
    EXPECT_THAT(drawn(), IsEmpty());
    // The -5 was held at 0, so this makes 25 and not 20, and a quarter of 48 is the height of 12
    // below. 25 + 90 is held at 100 in the same way.
    bar->addPercentage(25);
    EXPECT_EQ(std::get<PictureDraw>(engine.paint().items.at(0).content).part, (Rect{0, 0, 48, 12}));
    bar->addPercentage(90);
    EXPECT_EQ(bar->percentage(), 100);
}

TEST_F(Nodes, AStencilBakesItsStrokesAndAnEmptyOneShowsAllOrNothing) {
    auto* clip = layer->add<ClippingNode>();
    addSquare(*clip, {7, 100});
    EXPECT_THAT(drawn(), IsEmpty());
    clip->setInverted(true);
    EXPECT_THAT(drawn(), ElementsAre(7));

    const Mask& mask = clip->stencil().mask();
    // (16, 16) is 22.6 from the dot's middle, within its 25, and (20, 20) is 28.3 away, outside.
    // The second dot lies far off the screen and must do no harm.
    clip->stencil().drawDot({0, 0}, 25);
    clip->stencil().drawDot({5000, -5000}, 25);
    const auto seen = mask.revision();
    // The corners come in reverse order, which must not matter. The one changed area takes in the
    // outline, 100 to 120, with a margin, and not the dots, drawn before the revision was read.
    clip->stencil().drawRect({120, 120}, {100, 100});
    EXPECT_EQ(mask.coverage(16, 16), 255);
    EXPECT_EQ(mask.coverage(20, 20), 0);
    EXPECT_EQ(mask.coverage(100, 110), 255);
    EXPECT_EQ(mask.coverage(110, 110), 0) << "an outline is not filled";
    EXPECT_THAT(mask.changedSince(seen), ElementsAre(Rect{96, 96, 128, 128}));
    clip->stencil().clear();
    EXPECT_EQ(mask.coverage(16, 16), 0);
}

TEST_F(Nodes, ABurstEmitsWhileHiddenStaysWhenOverAndBurstsAgainOnReset) {
    ParticleSystem* burst = layer->addParticles("toolsParticle_3.plist", {500, 400}, {.visible = false});
    frames(2);
    EXPECT_GT(burst->liveParticles(), 0);
    EXPECT_THAT(drawn(), IsEmpty());
    wait(5s);
    EXPECT_EQ(burst->liveParticles(), 0);

    // With a negative duration the emitting does not end: particles still live after the 5 s that
    // outlasted the first burst. The reset comes from an action that the system itself runs.
    burst->setDuration(-1s);
    burst->run(call([burst] { burst->reset(); }));
    wait(5s);
    EXPECT_GT(burst->liveParticles(), 0);
    burst->stop();
    burst->removeWhenFinished();
    wait(5s);
    // The system has left the tree with its last particle, so burst must not be used from here on.
    EXPECT_THAT(nodes(), IsEmpty());
}

TEST_F(Nodes, ParticlesTakeTheScaleAndVisibilityOfTheirParents) {
    Node* holder = layer->add<Node>();
    ParticleSystem* stars = holder->addParticles("toolsParticle_3.plist", {500, 400});
    frames(3);
    const auto sizes = [this] {
        std::vector<double> each;
        for (const DrawItem& item : engine.paint().items) each.push_back(item.toScreen.xAxis.length());
        return each;
    };
    const std::vector<double> whole = sizes();
    ASSERT_FALSE(whole.empty());
    holder->setScale(0.5);
    const std::vector<double> halved = sizes();
    // The loop reads both lists by one index, so unequal lengths have to stop the test first.
    ASSERT_EQ(halved.size(), whole.size());
    for (std::size_t i = 0; i < whole.size(); ++i) EXPECT_NEAR(halved[i], whole[i] / 2, 1e-9);
    holder->setVisible(false);
    EXPECT_THAT(drawn(), IsEmpty());

    stars->setDuration(-1s);
    stars->reset();
    stars->stop();
    wait(3s);
    EXPECT_EQ(stars->liveParticles(), 0);
    EXPECT_THAT(nodes(), testing::Contains(stars)) << "a stopped system stays";
    stars->reset();
    frames(2);
    EXPECT_GT(stars->liveParticles(), 0) << "and bursts again on reset";
}

TEST_F(Nodes, ParticlesAreLeftBehindUnlessGrouped) {
    ParticleSystem* bubbles = layer->addParticles("spongeBubbles.plist", {300, 400});
    wait(0.5s);
    // For a particle the number is just the x of one fixed point on it. That is enough, since the
    // test compares shifts: 0 while ungrouped, then 700 - 300 = 400.
    const int before = drawn().at(0);
    bubbles->setPosition({700, 400});
    EXPECT_EQ(drawn().at(0), before);
    bubbles->setGrouped(true);
    EXPECT_EQ(drawn().at(0), before + 400);
}

}  // namespace
}  // namespace sudsworth::test
