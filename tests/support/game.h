#pragma once

#include "app/application_frame.h"
#include "tests/support/rig.h"

namespace sudsworth::test {

/// Holds the application, so that it outlives the rig's engine, and gives it a new process's shared state.
struct FreshApplication {
    FreshApplication();

    ApplicationFrame application;
};

/// The real game on a rig, as just installed unless it is given a storage.
class Game : private FreshApplication, public Rig {
public:
    enum class Reward { Loaded, Failed, Earned };

    using Rig::Rig;

    /// Starts the app as its host would. Does nothing a second time.
    void launch();
    /// Opens a level at once, alone on the stack, launching first if need be. False if there is none.
    bool openLevel(int number);
    /// Raises an event of the rewarded video, which the next frame delivers.
    void reward(Reward event);

private:
    bool launched_ = false;
};

}  // namespace sudsworth::test
