#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/scene/actions.h"
#include "tests/support/rig.h"

namespace sudsworth::test {

/// An empty running scene, and a list of notes that callbacks leave.
class EngineTest : public testing::Test, public Rig {
protected:
    explicit EngineTest(const RigOptions& options = {}) : Rig(options) {
        show(Scene::holding<Layer>());
        layer = screen<Layer>();
    }

    std::function<void()> noting(const std::string& text) {
        return [this, text] { notes.push_back(text); };
    }
    Action note(const std::string& text) { return call(noting(text)); }
    std::vector<std::string> takeNotes() { return std::exchange(notes, {}); }

    void frames(int count) { wait(count * kFrame); }
    /// 48 x 48.
    Sprite* addSquare(Node& parent, Vec2 position = {}, const engine::Setup& setup = {}) {
        return parent.addSprite("CloseNormal.png", position, setup);
    }

    Layer* layer;
    std::vector<std::string> notes;
};

}  // namespace sudsworth::test
