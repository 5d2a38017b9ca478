/*
 * Checks how shapes with a reserved id in an SVG picture become a shape and a bounding box in the
 * picture's own units. SVG counts y downwards and the boxes count it upwards, so an expected
 * bottom is the height less the shape's lowest edge. A picture without a mark gives an empty
 * result, whereas a mark that breaks the format throws BadMark. The JSON tests parse the written
 * text again, so its spacing does not matter to them.
 */
#include "tools/marks/marks.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

namespace sudsworth::test {
namespace {

using engine::Mark;
using engine::Rect;

std::string svg(const std::string& root, const std::string& body) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" " + root + ">" + body + "</svg>";
}

// Begins with a space because it is pasted straight after another attribute. A mark has to carry
// both settings, or it counts as drawn and is refused.
constexpr const char* kInvisible = R"( fill="none" stroke="none")";

void expectMark(const std::optional<Mark>& mark, Mark::Shape shape, const Rect& box) {
    // Leaves this helper before an empty mark is read; the calling test itself goes on.
    ASSERT_TRUE(mark.has_value());
    EXPECT_EQ(mark->shape, shape);
    EXPECT_NEAR(mark->bounds.left, box.left, 1e-9);
    EXPECT_NEAR(mark->bounds.bottom, box.bottom, 1e-9);
    EXPECT_NEAR(mark->bounds.right, box.right, 1e-9);
    EXPECT_NEAR(mark->bounds.top, box.top, 1e-9);
}

// In the first case the circle spans 5 to 15 from the top of a picture 50 high, so its box spans
// 35 to 45 from the bottom.
TEST(Marks, EachShapeIsReadInDesignUnitsWithYUp) {
    struct Case {
        std::string root;
        std::string element;
        Mark::Shape shape;
        Rect box;
    };
    // A viewBox is taken off first and scaled after. In the room window, x is 414 - 150 = 264 and
    // y is 960 - (292 - 135) = 803, each 12 either way. At twice the size, x from 10 to 30 becomes
    // 20 to 60. A square fitted into 200 by 100 keeps scale 1 and leaves 50 on each side, while
    // stretching doubles x alone. The spray shows that boxes are not clipped to the canvas.
    const std::vector<Case> cases{
        // Without a viewBox, user space is the picture's: only y turns over.
        {R"(width="100" height="50")",
         R"(<circle cx="10" cy="10" r="5")",
         Mark::Shape::Ellipse,
         {5, 35, 15, 45}},
        {R"(width="100" height="50")",
         R"(<ellipse cx="50" cy="40" rx="20" ry="4")",
         Mark::Shape::Ellipse,
         {30, 6, 70, 14}},
        {R"(width="100" height="50")",
         R"(<rect x="0" y="0" width="100" height="10")",
         Mark::Shape::Box,
         {0, 40, 100, 50}},
        // A viewBox that is a window onto the room, and one that is centred on the picture.
        {R"(width="300" height="960" viewBox="150 135 300 960")",
         R"(<circle cx="414" cy="292" r="12")",
         Mark::Shape::Ellipse,
         {252, 791, 276, 815}},
        {R"(width="104" height="92" viewBox="-52 -46 104 92")",
         R"(<circle cx="0" cy="-43" r="6")",
         Mark::Shape::Ellipse,
         {46, 83, 58, 95}},
        // A viewBox drawn at twice its size, and one that reaches past the canvas, as a spray does.
        {R"(width="200" height="100" viewBox="0 0 100 50")",
         R"(<rect x="10" y="10" width="20" height="5")",
         Mark::Shape::Box,
         {20, 70, 60, 80}},
        {R"(width="100" height="100" viewBox="0 0 100 100")",
         R"(<ellipse cx="-40" cy="150" rx="30" ry="60")",
         Mark::Shape::Ellipse,
         {-70, -110, -10, 10}},
        // An uneven viewBox is fitted evenly and centred, unless told to stretch.
        {R"(width="200" height="100" viewBox="0 0 100 100")",
         R"(<rect x="0" y="0" width="100" height="100")",
         Mark::Shape::Box,
         {50, 0, 150, 100}},
        {R"(width="200" height="100" viewBox="0 0 100 100" preserveAspectRatio="none")",
         R"(<rect x="0" y="0" width="100" height="100")",
         Mark::Shape::Box,
         {0, 0, 200, 100}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.root + " " + each.element);
        // The elements in the table are left open, so that the id, the invisible paint and the
        // closing are added here alike for all.
        expectMark(marks::readMark(svg(each.root, each.element + R"( id="working-end")" + kInvisible + "/>")),
                   each.shape, each.box);
    }
}

TEST(Marks, APictureWithoutAMarkIsNoTool) {
    // An unreserved id is no error even on a visible shape: the result is empty and nothing is
    // thrown.
    EXPECT_EQ(
        marks::readMark(svg(R"(width="10" height="10")", R"(<circle id="bristles" cx="1" cy="1" r="1"/>)")),
        std::nullopt);
}

TEST(Marks, AMarkThatBreaksTheFormatStopsTheBuild) {
    const std::string root = R"(width="100" height="50")";
    // Left open, so that a case can slip in an attribute of its own before the ending that makes
    // it a mark.
    const std::string circle = R"(<circle cx="1" cy="1" r="1")";
    const std::string mark = R"( id="working-end" fill="none" stroke="none"/>)";
    // The transform has a raw string with its own delimiter, because its text contains a bracket
    // followed by a quote, which would end a plain one.
    const std::vector<std::pair<std::string, std::string>> broken{
        {"a transform", svg(root, circle + R"x( transform="scale(2)")x" + mark)},
        {"inside a group", svg(root, "<g>" + circle + mark + "</g>")},
        {"two marks", svg(root, circle + mark + R"(<rect x="0" y="0" width="1" height="1")" + mark)},
        {"a unit", svg(root, R"(<circle cx="1px" cy="1" r="1")" + mark)},
        {"a missing radius", svg(root, R"(<ellipse cx="1" cy="1" rx="1")" + mark)},
        {"no size", svg(root, R"(<rect x="0" y="0" width="0" height="4")" + mark)},
        {"another shape", svg(root, R"(<path d="M0 0h4")" + mark)},
        {"a visible mark", svg(root, circle + R"( id="working-end" fill="red" stroke="none"/>)")},
        {"a bad viewBox", svg(R"(width="10" height="10" viewBox="0 0 10")", circle + mark)},
        {"a size in percent", svg(R"(width="100%" height="10")", circle + mark)},
        {"no XML", R"(<svg width="10")"},
    };
    for (const auto& [fault, text] : broken) {
        SCOPED_TRACE(fault);
        // Another type of exception fails the test too, so broken XML must also be reported as
        // BadMark.
        EXPECT_THROW(marks::readMark(text), marks::BadMark);
    }
}

TEST(Marks, TargetsArePartsOfAPictureByNameBesideItsWorkingEnd) {
    const std::string root = R"(width="100" height="50")";
    const std::string text =
        svg(root, std::string(R"(<rect id="target-shelf" x="0" y="0" width="20" height="10")") + kInvisible +
                      R"(/><circle id="target-seat" cx="50" cy="40" r="5")" + kInvisible +
                      R"(/><circle id="working-end" cx="1" cy="1" r="1")" + kInvisible + "/>");
    const marks::Targets targets = marks::readTargets(text);
    // Stops the test here, as the lines below index both entries. The working end is not counted
    // among them.
    ASSERT_EQ(targets.size(), 2U);
    // The name is the id without its "target-" prefix, and the targets keep the order they have in
    // the picture.
    EXPECT_EQ(targets[0].first, "shelf");
    expectMark(targets[0].second, Mark::Shape::Box, {0, 40, 20, 50});
    EXPECT_EQ(targets[1].first, "seat");
    // The circle spans 35 to 45 from the top of 50, which is 5 to 15 from the bottom.
    expectMark(targets[1].second, Mark::Shape::Ellipse, {45, 5, 55, 15});
    // Targets in the same picture do not count as a second working end.
    EXPECT_TRUE(marks::readMark(text).has_value());
    // The same rules as for a working end: a target drawn, or nested, stops the build.
    EXPECT_THROW(marks::readTargets(svg(root, R"(<circle id="target-cap" cx="1" cy="1" r="1"/>)")),
                 marks::BadMark);
    EXPECT_THROW(
        marks::readTargets(svg(
            root, std::string(R"(<g><circle id="target-cap" cx="1" cy="1" r="1")") + kInvisible + "/></g>")),
        marks::BadMark);

    // Since toJson also takes lists of single marks, the type is spelled out for a picture with
    // several named targets.
    const auto json = nlohmann::json::parse(
        marks::toJson(std::vector<std::pair<std::string, marks::Targets>>{{"room.png", targets}}));
    EXPECT_EQ(json["room.png"]["seat"]["shape"], "ellipse");
    EXPECT_EQ(json["room.png"]["shelf"]["box"], nlohmann::json::array({0, 40, 20, 50}));
}

TEST(Marks, TheGatheredFileNamesEachPictureWithItsShapeAndBox) {
    const auto json =
        nlohmann::json::parse(marks::toJson({{"brush.png", {Mark::Shape::Box, {1, 2, 3, 4}}},
                                             {"sponge.png", {Mark::Shape::Ellipse, {0, 0, 8, 6}}}}));
    EXPECT_EQ(json["brush.png"]["shape"], "box");
    // Four different numbers, so that two edges written in the wrong order would be noticed.
    EXPECT_EQ(json["brush.png"]["box"], nlohmann::json::array({1, 2, 3, 4}));
    EXPECT_EQ(json["sponge.png"]["shape"], "ellipse");
}

}  // namespace
}  // namespace sudsworth::test
