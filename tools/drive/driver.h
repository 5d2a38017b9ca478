#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/sdl/offscreen.h"
#include "tests/support/game.h"
#include "tools/drive/arguments.h"
#include "tools/drive/describe.h"

namespace sudsworth::drive {

/// Works the real game by lines of text: see README.md in this folder.
class Driver {
public:
    explicit Driver(const test::RigOptions& options = {});

    /// Obeys one command and returns its answer, one line of JSON. A bad command changes nothing.
    std::string execute(std::string_view line);

private:
    void obey(const std::string& command, Arguments& arguments);
    Json report();

    // Each reads all its arguments before it acts.
    void launch(Arguments& arguments);
    void level(Arguments& arguments);
    void answer(Arguments& arguments);
    void reward(Arguments& arguments);
    void down(Arguments& arguments);
    void move(Arguments& arguments);
    void up(Arguments& arguments);
    void cancel(Arguments& arguments);
    void wait(Arguments& arguments);
    void background(Arguments& arguments);
    void foreground(Arguments& arguments);
    void solve(Arguments& arguments);
    void shot(Arguments& arguments);
    void dump(Arguments& arguments);

    /// Made for the first shot. It must outlive the game's engine.
    std::optional<platform::Offscreen> offscreen_;
    test::Game game_;
    /// What the command under way adds to its answer.
    Json findings_;
};

}  // namespace sudsworth::drive
