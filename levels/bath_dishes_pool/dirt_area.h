#pragma once

#include <string_view>

#include "app/prelude.h"
#include "levels/common/working_end.h"

namespace sudsworth {

/// Where a large picture of dirt is drawn, so that a tool cleans it there and not over the clean gaps in its
/// box: a grid laid over the picture from its top-left corner, `cell` units a cell, one line of `rows` a row
/// (the first line break is skipped), '#' for a cell that holds dirt a child can see.
struct DirtShape {
    double cell;
    std::string_view rows;
};

/// What a scrubbing tool must reach: a picture of dirt where its shape says so, or anywhere in its box.
struct DirtArea {
    Sprite* dirt;
    const DirtShape* shape = nullptr;
};

/// Whether the tool's working end meets the dirt where it is drawn. A tool without a working end meets
/// nothing.
bool worksOn(const Sprite& tool, const DirtArea& area);

}  // namespace sudsworth
