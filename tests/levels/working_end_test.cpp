/*
 * Checks, with small pictures and JSON files written for the purpose, that a tool acts on dirt
 * only where its working end touches the drawn part of the picture.
 */
#include "levels/common/working_end.h"

#include <filesystem>

#include "tests/engine/engine_fixture.h"

namespace sudsworth::test {
namespace {

using WorkingEnds = OwnAssets;

TEST_F(WorkingEnds, AWorkingEndReachesDirtOnlyWhereItIsDrawn) {
    // Drawn only in its top-left 16 x 16: four cells of 8.
    write("shapes.json",
          R"({"CloseNormal.png": {"cell": 8, "columns": 6, "rows": ["c0", "c0", "00", "00", "00", "00"]}})");
    // Shapes are listed by file name, so the same picture under another name has none.
    std::filesystem::copy(folder() + "/CloseNormal.png", folder() + "/plain.png");
    // The tool: the same picture, working in a small circle at its middle.
    std::filesystem::copy(folder() + "/CloseNormal.png", folder() + "/tool.png");
    write("marks.json", R"({"tool.png": {"shape": "ellipse", "box": [20, 20, 28, 28]}})");
    Sprite* dirt = addSquare(*layer, {200, 200});
    Sprite* plain = layer->addSprite("plain.png", {400, 200});
    Sprite* tool = layer->addSprite("tool.png", {});
    struct Case {
        const char* where;
        Vec2 end;
        bool reaches;
    };
    // The dirt is 48 wide around 200, so its box runs from 176 to 224 and the drawn quarter ends
    // at x 192. The tool's circle has a radius of 4: centred on 197 it starts at 193 and just
    // misses.
    for (const Case& each :
         {Case{"on the drawn quarter", {184, 216}, true},
          Case{"in a clear corner of the box", {216, 184}, false},
          Case{"just past the drawn edge", {197, 216}, false}, Case{"beside the box", {260, 200}, false}}) {
        SCOPED_TRACE(each.where);
        tool->setPosition(each.end);
        EXPECT_EQ(reachesDirt(*tool, *dirt), each.reaches);
    }
    tool->setPosition({216, 184});
    EXPECT_TRUE(worksOn(*tool, *dirt)) << "the box alone would count the clear corner";
    tool->setPosition({416, 184});
    EXPECT_TRUE(reachesDirt(*tool, *plain)) << "a picture without a shape counts its whole box";
    tool->setVisible(false);
    tool->setPosition({184, 216});
    EXPECT_FALSE(reachesDirt(*tool, *dirt)) << "a hidden tool works nowhere";
}

}  // namespace
}  // namespace sudsworth::test
