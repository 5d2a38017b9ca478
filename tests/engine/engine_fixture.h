/*
 * Gives a test a running scene with an empty layer, and a list of strings in which callbacks
 * record that they ran and in what order. The constructor has to show the scene before it can ask
 * for the layer on it. Texts become callbacks or actions that add to the list, and takeNotes hands
 * the list over and leaves it empty. OwnAssets adds a folder of its own, made before the test and
 * removed after it.
 */
#pragma once

#include <gmock/gmock.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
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

    // Copies the text but points at the fixture, which must outlive the callback.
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

/// An engine on an assets folder that holds one 48 x 48 picture and whatever a test writes there.
class OwnAssets : public EngineTest {
protected:
    OwnAssets() : EngineTest({.assets = folder()}) {
        std::filesystem::create_directories(folder());
        std::filesystem::copy(builtAssets() + "/CloseNormal.png", folder());
    }
    ~OwnAssets() override { std::filesystem::remove_all(folder()); }

    // Static, since the base's options need it before this object exists. The process id keeps
    // test programs running side by side apart.
    static std::string folder() {
        return testing::TempDir() + "sudsworth-assets-" + std::to_string(getpid());
    }
    static void write(const std::string& name, const std::string& text) {
        std::ofstream(folder() + '/' + name) << text;
    }
    // The hand sits 100 above the root, and wave turns the root from 0 to 90 degrees in 2 seconds.
    void writeArm() {
        write("arm.atlas", R"({"page": "CloseNormal.png", "regions": {"hand": [0, 0, 20, 10]}})");
        write("arm.json", R"({
            "bones": [{"name": "root"}, {"name": "wrist", "parent": "root", "y": 100}],
            "slots": [{"name": "hand", "bone": "wrist", "region": "hand"}],
            "animations": {"wave": {"duration": 2, "bones": {"root": {"rotation": [[0, 0], [2, 90]]}}}}})");
    }
};

}  // namespace sudsworth::test
