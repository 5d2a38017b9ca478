/*
 * Follows the drawn shape of a picture from its pixels to overlaps on the screen. deriveShape
 * turns alpha values into a grid of filled cells, toJson writes such grids as text, and a separate
 * program does this for picture files. The engine reads shapes.json from its assets folder, and a
 * sprite places the grid by its own position, scale, turn and flip. Pictures count rows from the
 * top while the screen counts upward, so a picture's top cells end up at the larger y.
 */
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/engine/engine_fixture.h"
#include "tools/marks/shapes.h"

namespace sudsworth::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A picture of `width` x `height` pixels whose alpha is `clear` but for the box of `filled` pixels, counted
/// from the top-left corner.
std::vector<std::uint8_t> alphaWith(std::size_t width, std::size_t height, Rect filled,
                                    std::uint8_t clear = 0) {
    std::vector<std::uint8_t> alpha(width * height, clear);
    for (std::size_t y = 0; y < height; ++y) {
        for (std::size_t x = 0; x < width; ++x) {
            // Each pixel is judged by its middle, so a box from 0 to 8 takes pixels 0 to 7 and
            // none lies on its edge.
            const Vec2 middle{static_cast<double>(x) + 0.5, static_cast<double>(y) + 0.5};
            if (filled.contains(middle)) alpha[(y * width) + x] = 255;
        }
    }
    return alpha;
}

TEST(DrawnShapes, ACellIsFilledWhereAnEighthOfItsPixelsCanBeSeen) {
    // 20 x 12: three columns of cells (the last 4 wide) and two rows (the last 4 high).
    std::vector<std::uint8_t> alpha(std::size_t{20} * 12, 0);
    const auto set = [&](std::size_t x, std::size_t y, std::uint8_t value) { alpha[(y * 20) + x] = value; };
    // A full cell has 64 pixels and so needs 8, exactly what this thread has.
    for (std::size_t y = 0; y < 8; ++y) set(3, y, 255);                  // a thread through the first cell
    // One short of 8. If the smear below counted, its 4 pixels would make 11 and fill the cell.
    for (std::size_t x = 8; x < 15; ++x) set(x, 2, 255);                 // a speck of 7 pixels in the second
    for (std::size_t y = 0; y < 8; ++y) set(9 + y % 4, 5 + y % 2, 100);  // and a faint smear
    // A cell cut off by the picture's edge is measured by the pixels it has: an eighth of 4 x 8 =
    // 32 is 4.
    for (std::size_t y = 0; y < 4; ++y) set(16 + y, y, 255);             // 4 of the narrow cell's 32
    for (std::size_t y = 8; y < 12; ++y) {
        // All pixels of this cell and the next are set, so alpha alone decides: 127 is not seen,
        // 128 is.
        for (std::size_t x = 0; x < 8; ++x) set(x, y, 127);  // not quite half opaque
        for (std::size_t x = 8; x < 16; ++x) set(x, y, 128);
    }
    const Shape shape = marks::deriveShape(alpha, 20, 12);
    EXPECT_EQ(shape.cell, 8);
    EXPECT_EQ(shape.columns, 3);
    EXPECT_EQ(shape.rows, 2);
    // Cells are listed row by row from the top.
    EXPECT_THAT(shape.filled, ElementsAre(1, 0, 1, 0, 1, 0));
}

TEST(DrawnShapes, TheGatheredFileHoldsFourCellsAHexDigitFromTheLeft) {
    const Shape shape = marks::deriveShape(alphaWith(40, 16, {0, 0, 8, 8}), 40, 16);  // 5 x 2 cells
    const auto json = nlohmann::json::parse(marks::toJson({{"splat.png", shape}}));
    EXPECT_EQ(json["splat.png"]["cell"], 8);
    EXPECT_EQ(json["splat.png"]["columns"], 5);
    // Five columns need two digits. The first cell is the highest bit of the first digit, binary
    // 1000, hence 8. The fifth column is the highest bit of the second, whose spare bits stay 0.
    EXPECT_EQ(json["splat.png"]["rows"], nlohmann::json::array({"80", "00"}));
}

/// Runs the asset build's program over `pictures`, into `output`; its exit status and what it said.
std::pair<int, std::string> deriveShapes(const std::string& output,
                                         const std::vector<std::string>& pictures) {
    const std::string said = output + ".said";
    // The program is looked for beside the running test, whose own path Linux gives as the link
    // /proc/self/exe.
    std::string command =
        std::filesystem::read_symlink("/proc/self/exe").replace_filename("sudsworth-shapes").string() + " " +
        output;
    for (const std::string& picture : pictures) command += " " + picture;
    // system hands back nothing but a status, so what the program writes to standard error goes
    // through a file.
    const int status = std::system((command + " 2>" + said).c_str());
    std::ostringstream text;
    text << std::ifstream(said).rdbuf();
    // system returns a wait status, from which WEXITSTATUS takes the exit code.
    return {WEXITSTATUS(status), text.str()};
}

using ShapesBuild = OwnAssets;

TEST_F(ShapesBuild, StopsOnAPictureThatCannotBeReadAndNamesIt) {
    write("broken.png", "\x89PNG but not really");
    const std::string good = folder() + "/CloseNormal.png";
    const std::string output = folder() + "/shapes.json";
    // The good picture comes first, so a program that wrote its output as it went would leave a
    // file behind. Both bad ones must be named, so the first must not end the reading.
    const auto [status, said] =
        deriveShapes(output, {good, folder() + "/broken.png", folder() + "/gone.png"});
    EXPECT_NE(status, 0);
    EXPECT_THAT(said, HasSubstr("broken.png"));
    EXPECT_THAT(said, HasSubstr("gone.png"));
    EXPECT_FALSE(std::filesystem::exists(output));

    // The same output path now works with the good picture alone, which has 48 / 8 = 6 columns.
    EXPECT_EQ(deriveShapes(output, {good}).first, 0);
    std::ifstream written(output);
    const auto json = nlohmann::json::parse(written);
    EXPECT_EQ(json["CloseNormal.png"]["columns"], 6);
}

// The shape file is made with deriveShape and toJson, so that the engine's reader is tested on
// what the writer really produces.
class DrawnShapesOnSprites : public OwnAssets {
protected:
    /// CloseNormal.png, 48 x 48, drawn only in its top-left 16 x 16 (four cells of 8).
    static void writeTopLeftShape() {
        const Shape shape = marks::deriveShape(alphaWith(48, 48, {0, 0, 16, 16}), 48, 48);
        write("shapes.json", marks::toJson({{"CloseNormal.png", shape}}));
    }
};

TEST_F(DrawnShapesOnSprites, GoWhereTheSpriteIsPutScaledTurnedAndFlipped) {
    writeTopLeftShape();
    struct Case {
        engine::Setup setup;
        bool flipped;
        Vec2 drawn;  // the middle of the drawn quarter on the screen
        Vec2 clear;  // the opposite quarter's middle
    };
    // The drawn part's middle lies 16 to the left of and 16 above the sprite's middle, at (184,
    // 216). Doubling the width makes that 32, at x 168. A clockwise quarter turn takes the offset
    // (-16, 16) to (16, 16), at (216, 216).
    const auto cases = std::to_array<Case>({
        {{}, false, {184, 216}, {216, 184}},
        {{.anchor = Vec2{0, 0}}, false, {208, 240}, {240, 208}},
        {{.scale = {2, 1}}, false, {168, 216}, {232, 184}},
        {{.scale = {-1, 1}}, false, {216, 216}, {184, 184}},
        {{}, true, {216, 216}, {184, 184}},
        {{.rotation = 90}, false, {216, 216}, {184, 184}},
    });
    for (const Case& each : cases) {
        Sprite* sprite = addSquare(*layer, {200, 200}, each.setup);
        sprite->setFlippedX(each.flipped);
        const std::optional<PlacedShape> shape = sprite->shapeOnScreen();
        ASSERT_TRUE(shape.has_value());
        EXPECT_TRUE(shape->contains(each.drawn));
        EXPECT_FALSE(shape->contains(each.clear));
        // A circle of radius 3 fits inside the drawn part and, put opposite, stays clear of it
        // while still on the picture, so the cells decide and not the picture's box.
        const PlacedMark over{{Mark::Shape::Ellipse, {-3, -3, 3, 3}}, Affine::placing(each.drawn)};
        const PlacedMark beside{{Mark::Shape::Ellipse, {-3, -3, 3, 3}}, Affine::placing(each.clear)};
        EXPECT_TRUE(shape->meets(over));
        EXPECT_FALSE(shape->meets(beside));
    }
    EXPECT_THAT(recording.missing(), IsEmpty());
}

TEST_F(DrawnShapesOnSprites, OverlapOnlyWhereBothAreDrawn) {
    writeTopLeftShape();
    const Sprite* still = addSquare(*layer, {200, 200});  // drawn over 176..192 x 208..224
    struct Case {
        const char* what;
        Vec2 where;
        engine::Setup setup;
        bool flipped;
        bool overlap;
    };
    // Flipped, the moving part covers 208..224 across, clear of 176..192. At (210, 190) it covers
    // 186..202 x 198..214 and shares 186..192 x 208..214 with the other. At (168, 200), turned, it
    // lands exactly on the other's. At a quarter of the size it is 4 x 4, first at 206..210 x
    // 190..194, then at 180..184 x 216..220.
    for (const Case& each : std::to_array<Case>({
             {"boxes over each other, drawn parts apart", {200, 200}, {}, true, false},
             {"drawn parts over each other", {210, 190}, {}, false, true},
             {"moved so that only the boxes meet", {220, 200}, {}, false, false},
             {"turned, its drawn part onto the other's", {168, 200}, {.rotation = 90}, false, true},
             {"a quarter as large, in the other's clear part", {212, 188}, {.scale = 0.25}, false, false},
             {"a quarter as large, on the other's drawn part", {186, 214}, {.scale = 0.25}, false, true},
         })) {
        SCOPED_TRACE(each.what);
        Sprite* moving = addSquare(*layer, each.where, each.setup);
        moving->setFlippedX(each.flipped);
        EXPECT_EQ(moving->shapeOnScreen()->overlaps(*still->shapeOnScreen()), each.overlap);
        EXPECT_EQ(still->shapeOnScreen()->overlaps(*moving->shapeOnScreen()), each.overlap)
            << "either way round";
        moving->setVisible(false);
    }
}

TEST_F(DrawnShapesOnSprites, CountOnlyTheirPartWithinABoxWhenGivenOne) {
    writeTopLeftShape();
    const PlacedShape drawn = *addSquare(*layer, {200, 200})->shapeOnScreen();  // 176..192 x 208..224
    const PlacedShape same = *addSquare(*layer, {200, 200})->shapeOnScreen();
    // Reaches from 217 to 223 in y, so a box up to 212 ends below it, and one up to 218 takes in
    // its lowest strip.
    const PlacedMark high{{Mark::Shape::Ellipse, {-3, -3, 3, 3}}, Affine::placing({184, 220})};
    EXPECT_TRUE(drawn.meets(high));
    EXPECT_FALSE(drawn.meets(high, Rect{0, 0, 1024, 212})) << "the mark meets it above the box only";
    EXPECT_TRUE(drawn.meets(high, Rect{0, 0, 1024, 218})) << "the mark's lower edge is within";
    // Both are drawn from 208 up, so they share 208..212 here, and a box that ends at 200 holds
    // nothing of either.
    EXPECT_TRUE(drawn.overlaps(same, Rect{0, 0, 1024, 212}));
    EXPECT_FALSE(drawn.overlaps(same, Rect{0, 0, 1024, 200}));
    // The lower row of cells, cut at 212; the upper row lies above the box.
    EXPECT_THAT(drawn.middles(Rect{0, 0, 1024, 212}), ElementsAre(Vec2{180, 210}, Vec2{188, 210}));
    EXPECT_EQ(drawn.middles().size(), 4);
}

// The first string of the pair names the case, the second is the text of the file.
class DamagedShapes : public OwnAssets,
                      public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(DamagedShapes, AreReportedAndShapeNothing) {
    write("shapes.json", GetParam().second);
    // Whatever is wrong with the file, the sprite itself is still made and just has no shape.
    EXPECT_FALSE(addSquare(*layer)->shape().has_value());
    EXPECT_THAT(recording.missing(), ElementsAre("shapes.json"));
}

// g is no hex digit, and 6 columns need two digits where the short row has one. One fault makes
// the whole file count as damaged. GoogleTest takes the case names into the test names, so they
// may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    ShapesFiles, DamagedShapes,
    testing::Values(
        std::pair{"NotJson", R"({"CloseNormal.png": {)"},
        std::pair{"ALetterPastF", R"({"CloseNormal.png": {"cell": 8, "columns": 4, "rows": ["g"]}})"},
        std::pair{"AShortRow", R"({"CloseNormal.png": {"cell": 8, "columns": 6, "rows": ["f"]}})"},
        std::pair{"NoCell", R"({"CloseNormal.png": {"columns": 4, "rows": ["f"]}})"},
        std::pair{"NoRows", R"({"CloseNormal.png": {"cell": 8, "columns": 4, "rows": []}})"}),
    [](const auto& info) { return std::string(info.param.first); });

}  // namespace
}  // namespace sudsworth::test
