#pragma once

#include <string>

#include "engine/draw/draw_list.h"
#include "engine/scene/node.h"

namespace engine {

/// One line of TrueType text in the node's colour, anchored at its centre. It has no hit box.
class Label : public Node {
public:
    Label(std::string text, TextStyle style);

    const std::string& text() const { return text_.line; }
    void setText(std::string text);

private:
    void draw(const Painter& painter) const override;

    Text text_;
    bool hasFont_;
};

}  // namespace engine
