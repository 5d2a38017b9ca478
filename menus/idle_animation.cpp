#include "menus/idle_animation.h"

#include <utility>

namespace sudsworth {
namespace {

Action iconPulse() {
    return repeat(2, sequence(scaleTo(0.25s, 1.1), scaleTo(0.25s, 1)));
}

}  // namespace

Action jellyBounce() {
    return sequence(scaleTo(0.1s, {0.8, 1}), scaleTo(0.1s, {1, 0.8}), scaleTo(0.1s, 1),
                    scaleTo(0.1s, {1.1, 0.9}), scaleTo(0.1s, {0.9, 1}), scaleTo(0.1s, 1));
}

void UIBtnRandomScale(Node& screen, std::vector<Node*> buttons, Node* iconFrame) {
    std::vector<Node*> choices = std::move(buttons);
    if (iconFrame != nullptr) choices.push_back(iconFrame);

    screen.schedule("UIBtnRandomScale", 4s, kForever, 1s, [choices, iconFrame] {
        Node* chosen = choices[randomInt(1, static_cast<int>(choices.size())) - 1];
        chosen->run(chosen == iconFrame ? iconPulse() : jellyBounce());
    });
}

}  // namespace sudsworth
