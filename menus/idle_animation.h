#pragma once

#include <vector>

#include "app/prelude.h"

namespace sudsworth {

/// Invites a tap, 1 s from now and then every 4 s: one of the `buttons` bounces or the `iconFrame`, if
/// there is one, pulses.
void UIBtnRandomScale(Node& screen, std::vector<Node*> buttons, Node* iconFrame = nullptr);

}  // namespace sudsworth
