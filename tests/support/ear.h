#pragma once

#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/rig.h"

namespace sudsworth::test {

/// Listens to a game as a child would, frame by frame, and notes what sounds wrong: a word of praise spoken
/// over another, one sound started twice in the same frame, or a loop that goes on while the level waits for
/// a touch with nothing in use. It listens from its making to its end; a rig has one at a time.
class Ear {
public:
    using Lengths = std::function<Seconds(const std::string& file)>;

    /// `lengthOf` says how long a file sounds when played to its end.
    Ear(Rig& rig, Lengths lengthOf);
    ~Ear();
    Ear(const Ear&) = delete;
    Ear& operator=(const Ear&) = delete;

    /// What was heard wrong, each once, in order, with the game time.
    const std::vector<std::string>& faults() const { return faults_; }

    static bool isPraise(const std::string& file);

private:
    struct Speaking {
        SoundId id;
        std::string file;
        Seconds until;
    };

    void hear(SoundId id, const SoundEvent& sound);
    void afterFrame();
    void note(Seconds when, std::initializer_list<std::string_view> words);

    Rig& rig_;
    Lengths lengthOf_;
    std::function<void()> step_;
    std::vector<Speaking> praise_;
    Seconds frame_{-1};
    std::set<std::string> startedThisFrame_;
    std::vector<std::string> faults_;
    std::set<std::string> noted_;
};

}  // namespace sudsworth::test
