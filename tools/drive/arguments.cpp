/*
 * Cuts a command line into words and numbers by moving the front of one view over the caller's
 * text, which must outlive it. Reads go through `take`, which trims what is left, so the next read
 * starts on a word and an empty view means that nothing but spaces remained.
 */
#include "tools/drive/arguments.h"

#include <charconv>
#include <stdexcept>

namespace sudsworth::drive {
namespace {

constexpr std::string_view kSpaces = " \t\r";

template <class Number>
Number parse(const std::string& text, const char* kind, int low, int high) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // An overflowing number such as 99999999999 is consumed whole, so it passes this check and
    // gets the range message below; 12x stops at the x and fails here.
    if (end != text.data() + text.size()) throw std::invalid_argument(text + " is not " + kind);
    if (error == std::errc() && value >= low && value <= high) return value;
    throw std::invalid_argument(text + " is not between " + std::to_string(low) + " and " +
                                std::to_string(high));
}

}  // namespace

std::string Arguments::word(std::string_view what) {
    return take(what, left_.find_first_of(kSpaces));
}

std::string Arguments::rest(std::string_view what) {
    return take(what, left_.size());
}

int Arguments::integer(std::string_view what, int low, int high) {
    return parse<int>(word(what), "a whole number", low, high);
}

double Arguments::number(std::string_view what, int low, int high) {
    return parse<double>(word(what), "a number", low, high);
}

void Arguments::expectEnd() const {
    if (!isEmpty()) throw std::invalid_argument("unexpected " + std::string(left_));
}

std::string Arguments::take(std::string_view what, std::size_t length) {
    if (isEmpty()) throw std::invalid_argument(std::string(what) + " is missing");
    std::string taken(left_.substr(0, length));
    // `length` may be npos when no space follows, so the view moves by what was really taken.
    left_.remove_prefix(taken.size());
    trim();
    return taken;
}

void Arguments::trim() {
    while (!isEmpty() && kSpaces.find(left_.front()) != std::string_view::npos) left_.remove_prefix(1);
    while (!isEmpty() && kSpaces.find(left_.back()) != std::string_view::npos) left_.remove_suffix(1);
}

}  // namespace sudsworth::drive
