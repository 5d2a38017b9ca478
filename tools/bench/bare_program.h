#pragma once

#include <sys/types.h>

#include <string>

namespace sudsworth::bench {

/// A bare program beside the game: a process of its own, with a window of its own on the same display, that
/// draws the yardstick straight onto that window when asked and says what it cost. Its OpenGL is set up as a
/// program that asks for nothing gets it, whatever the game's window chose for itself: where OpenGL is drawn
/// by the CPU, one rasteriser thread a core, unless the user gave their number. It stops with this object.
class BareProgram {
public:
    /// `rasteriserThreads` is what the user gave, or empty. Throws if the program cannot be started.
    explicit BareProgram(const std::string& rasteriserThreads);
    ~BareProgram();
    BareProgram(const BareProgram&) = delete;
    BareProgram& operator=(const BareProgram&) = delete;

    /// The CPU time, in milliseconds, of all of the bare program's threads, from before it draws the
    /// yardstick until its last pixel is done. Throws if the program has stopped.
    double drawPicture();

private:
    pid_t pid_ = -1;
    int requests_ = -1;
    int answers_ = -1;
};

/// What the bare program runs: draws the yardstick each time a byte arrives on standard input, and answers
/// each with its cost on standard output, until standard input ends.
void answerPictures();

}  // namespace sudsworth::bench
