#pragma once

#include <algorithm>
#include <ctime>
#include <utility>
#include <vector>

#include "engine/services.h"

namespace sudsworth::bench {

enum class Clock : clockid_t {
    /// What a child waits.
    Wall = CLOCK_MONOTONIC,
    /// The work of the calling thread.
    Thread = CLOCK_THREAD_CPUTIME_ID,
    /// The work of all threads, those of the graphics driver and the decoders too.
    Process = CLOCK_PROCESS_CPUTIME_ID,
};

class Stopwatch {
public:
    explicit Stopwatch(Clock clock) : clock_(clock), start_(now()) {}

    double milliseconds() const { return now() - start_; }

private:
    double now() const {
        timespec time{};
        clock_gettime(static_cast<clockid_t>(clock_), &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    }

    Clock clock_;
    double start_;
};

double millisecondsOf(Clock clock, auto work) {
    const Stopwatch watch(clock);
    work();
    return watch.milliseconds();
}

class Samples {
public:
    void add(double value) { values_.insert(std::ranges::upper_bound(values_, value), value); }

    double percentile(std::size_t rank) const { return values_.at((values_.size() - 1) * rank / 100); }
    double median() const { return percentile(50); }
    double most() const { return percentile(100); }

private:
    std::vector<double> values_;
};

/// Picks the frames to draw, since drawing them all takes many minutes without a GPU: one in so many, and
/// each that loads a picture.
class Sampler {
public:
    explicit Sampler(int period) : period_(period) {}

    bool takesFrame() {
        const int opened = engine::assets().picturesOpened();
        return std::exchange(picturesSeen_, opened) != opened || ++frames_ % period_ == 0;
    }

private:
    int period_;
    int frames_ = 0;
    int picturesSeen_ = 0;
};

}  // namespace sudsworth::bench
