#pragma once

#include <string>
#include <string_view>

namespace sudsworth::drive {

/// The words of a command line, taken from the left. Whatever is missing, malformed or left over throws.
class Arguments {
public:
    explicit Arguments(std::string_view line) : left_(line) { trim(); }

    bool isEmpty() const { return left_.empty(); }

    /// `what` names the argument in the error if it is missing.
    std::string word(std::string_view what);
    /// The rest of the line, spaces and all.
    std::string rest(std::string_view what);
    int integer(std::string_view what, int low, int high);
    double number(std::string_view what, int low, int high);
    void expectEnd() const;

private:
    std::string take(std::string_view what, std::size_t length);
    void trim();

    std::string_view left_;
};

}  // namespace sudsworth::drive
