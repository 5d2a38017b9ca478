/*
 * Schedules a repeating step on the screen that animates one randomly chosen button or the icon
 * frame.
 */
#include "menus/idle_animation.h"

#include <utility>

#include "app/jelly_bounce.h"

namespace sudsworth {
namespace {

Action iconPulse() {
    return repeat(2, sequence(scaleTo(0.25s, 1.1), scaleTo(0.25s, 1)));
}

}  // namespace

void UIBtnRandomScale(Node& screen, std::vector<Node*> buttons, Node* iconFrame) {
    std::vector<Node*> choices = std::move(buttons);
    if (iconFrame != nullptr) choices.push_back(iconFrame);

    screen.schedule("UIBtnRandomScale", 4s, kForever, 1s, [choices, iconFrame] {
        // The draw runs from 1 to the size, so four choices give indexes 0 to 3. The list must not
        // be empty.
        Node* chosen = choices[randomInt(1, static_cast<int>(choices.size())) - 1];
        chosen->run(chosen == iconFrame ? iconPulse() : jellyBounce());
    });
}

}  // namespace sudsworth
