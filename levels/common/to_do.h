#pragma once

// Which of a chore's things are done. A piece put away or a dirt counted clean is marked done here, by the
// level, when the chore counts it; that flag is the whole of it. Opacity and visibility only draw: a piece
// may fade, fly off or be drawn faint, and dirt may be rubbed down to nothing, without being done, and a
// done thing may be drawn however the level likes. Ask `isDone` rather than looking at how it is drawn.
//
// A level keeps one list a chore, in the order its hint goes through them:
//
//     garbage_ = ToDoList(addNumbered("QE_Garbage_0%d.png", kGarbageSpots));
//     if (const auto picked = garbage_.firstLeft([&](const Sprite& piece) { return fingerIsOn(piece); })) ...
//     garbage_.markDone(index);
//     if (garbage_.allDone()) ...
//
// The players read the same list, through the level, to pick their next touch.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "app/prelude.h"

namespace sudsworth {

class ToDoList {
public:
    ToDoList() = default;
    /// None of them done yet.
    explicit ToDoList(std::span<Sprite* const> things)
        : things_(things.begin(), things.end()), done_(things.size()) {}
    template <std::size_t Count>
    explicit ToDoList(const std::array<Sprite*, Count>& things)
        : ToDoList(std::span<Sprite* const>(things)) {}

    std::size_t size() const { return things_.size(); }
    Sprite& operator[](std::size_t index) const { return *things_.at(index); }
    /// All of them, done or not, in order.
    std::span<Sprite* const> sprites() const { return things_; }

    bool isDone(std::size_t index) const { return done_.at(index) != 0; }
    /// False for a sprite that is not on the list.
    bool isDone(const Sprite& thing) const {
        const std::optional<std::size_t> index = indexOf(thing);
        return index && isDone(*index);
    }
    void markDone(std::size_t index) { done_.at(index) = 1; }
    /// For a level that starts a chore again from the beginning.
    void markAllLeft() { std::ranges::fill(done_, 0); }

    std::size_t doneCount() const { return static_cast<std::size_t>(std::ranges::count(done_, 1)); }
    bool allDone() const { return doneCount() == size(); }
    /// The first that is not done, if any.
    std::optional<std::size_t> firstLeft() const {
        return firstLeft([](const Sprite&) { return true; });
    }
    /// The first that is not done, or null when all are.
    Sprite* firstSpriteLeft() const {
        const std::optional<std::size_t> left = firstLeft();
        return left ? things_[*left] : nullptr;
    }
    /// The first that is not done and of which `test` holds, if any.
    template <class Test>
    std::optional<std::size_t> firstLeft(Test test) const {
        for (std::size_t i = 0; i < size(); ++i) {
            if (!isDone(i) && test(static_cast<const Sprite&>(*things_[i]))) return i;
        }
        return std::nullopt;
    }
    std::optional<std::size_t> indexOf(const Sprite& thing) const {
        for (std::size_t i = 0; i < size(); ++i) {
            if (things_[i] == &thing) return i;
        }
        return std::nullopt;
    }

private:
    std::vector<Sprite*> things_;
    std::vector<std::uint8_t> done_;
};

}  // namespace sudsworth
