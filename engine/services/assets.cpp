/*
 * Opens pictures by name and remembers each through a weak pointer, so that callers share one
 * object while anything holds it and the file is measured again after that. Opening takes the size
 * from the PNG header, then the mark, the shape and the parts from three optional JSON tables,
 * which are parsed at first use and kept. Faults in these files do not reach the caller as
 * exceptions: they go through `reportFault`, and an empty size or table takes the place of the
 * data.
 */
#include "engine/services/assets.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "engine/services/log.h"

namespace engine {
namespace {

/// Pictures opened by every `Assets` of the process.
std::atomic<int> openings = 0;

// Every PNG file starts with these bytes, followed by its width and its height.
constexpr std::string_view kPngStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};

/// One row of a shape: a hex digit for every four cells, the leftmost in the digit's highest bit.
void readRow(std::string_view digits, int columns, std::vector<std::uint8_t>& filled) {
    // Ten columns take (10 + 3) / 4 = 3 digits; the two spare bits of the last digit are ignored.
    if (digits.size() != static_cast<std::size_t>((columns + 3) / 4))
        throw std::invalid_argument("row length");
    for (int column = 0; column < columns; ++column) {
        const char digit = digits[static_cast<std::size_t>(column / 4)];
        int value = 0;
        if (digit >= '0' && digit <= '9') {
            value = digit - '0';
        } else if (digit >= 'a' && digit <= 'f') {
            value = digit - 'a' + 10;
        } else {
            throw std::invalid_argument("not a hex digit");
        }
        // Column 5 is the second cell of the second digit, so its bit is shifted down by 3 - 1 =
        // 2.
        filled.push_back(static_cast<std::uint8_t>((value >> (3 - column % 4)) & 1));
    }
}

Shape readShape(const nlohmann::json& entry) {
    Shape shape;
    shape.cell = entry.at("cell").get<double>();
    const auto& rows = entry.at("rows");
    shape.columns = entry.at("columns").get<int>();
    shape.rows = static_cast<int>(rows.size());
    if (shape.cell <= 0 || shape.columns <= 0 || shape.rows == 0) throw std::invalid_argument("empty shape");
    shape.filled.reserve(shape.cellCount());
    // Rows are appended one after another, so the cell at row r and column c lands at index r *
    // columns + c. The length check in `readRow` keeps that true.
    for (const auto& row : rows) readRow(row.get<std::string>(), shape.columns, shape.filled);
    return shape;
}

Mark readMark(const nlohmann::json& entry) {
    const auto box = entry.at("box").get<std::array<double, 4>>();
    const std::string shape = entry.at("shape").get<std::string>();
    // The exception leaves the loop that reads the table, so one unknown shape costs the whole
    // file.
    if (shape != "ellipse" && shape != "box") throw std::invalid_argument(shape);
    return {shape == "ellipse" ? Mark::Shape::Ellipse : Mark::Shape::Box, {box[0], box[1], box[2], box[3]}};
}

/// The part a target mark belongs to: `NAME` for `NAME`, `NAME-2`, `NAME-3` and so on.
std::string partOf(const std::string& mark) {
    // `tap-12` gives `tap`, while `tap-left` and `tap-` stay as they are.
    const std::size_t dash = mark.rfind('-');
    if (dash == std::string::npos || dash + 1 == mark.size()) return mark;
    const bool numbered = std::all_of(mark.begin() + static_cast<std::ptrdiff_t>(dash + 1), mark.end(),
                                      [](char c) { return c >= '0' && c <= '9'; });
    return numbered ? mark.substr(0, dash) : mark;
}

/// The side of the cells of a part of a picture that the build gave no shape, as the build's own.
constexpr double kWholeCell = 8;

double bigEndian(std::string_view bytes) {
    double value = 0;
    // Where char is signed, the byte 0xFF would count as -1 without the cast. The bytes 0, 0, 1,
    // 44 give 300.
    for (const char byte : bytes) value = value * 256 + static_cast<unsigned char>(byte);
    return value;
}

}  // namespace

bool Assets::has(const std::string& name) {
    // With an error code the check does not throw on a file system error; such a path counts as
    // missing.
    std::error_code ignored;
    if (std::filesystem::is_regular_file(pathOf(name), ignored)) return true;
    reportFault(name, "missing");
    return false;
}

std::optional<std::string> Assets::readText(const std::string& name) {
    if (!has(name)) return std::nullopt;
    std::ostringstream text;
    // Inserting a stream buffer that yields no characters sets the fail bit, so an empty file
    // counts as damaged, just like one that cannot be opened.
    if (text << std::ifstream(pathOf(name), std::ios::binary).rdbuf()) return text.str();
    reportFault(name, "damaged");
    return std::nullopt;
}

PictureRef Assets::picture(const std::string& name) {
    // A nameless picture is made anew for each call, and is neither remembered nor counted.
    if (name.empty()) return std::make_shared<Picture>();
    std::weak_ptr<const Picture>& known = pictures_[name];
    if (PictureRef held = known.lock()) return held;

    auto opened = std::make_shared<Picture>();
    opened->name = name;
    opened->size = measure(name);
    opened->mark = markOf(name);
    opened->shape = shapeOf(name);
    // Must come last: it reads the name, size and shape set above.
    cutParts(*opened);
    known = opened;
    picturesOpened_ = ++openings;
    return opened;
}

// The plain rendering has one pixel a design unit, so its header gives the size whatever density is drawn.
Size Assets::measure(const std::string& name) {
    if (!has(name)) return {};
    // The 16 bytes of the fixed start, then 4 of width and 4 of height. A file shorter than these
    // 24 fails the read and is reported as damaged.
    std::array<char, kPngStart.size() + 8> bytes{};
    std::ifstream file(pathOf(name), std::ios::binary);
    file.read(bytes.data(), bytes.size());
    const std::string_view header(bytes.data(), bytes.size());
    if (!file || !header.starts_with(kPngStart)) {
        reportFault(name, "damaged");
        return {};
    }
    return {bigEndian(header.substr(kPngStart.size(), 4)), bigEndian(header.substr(kPngStart.size() + 4))};
}

std::optional<Mark> Assets::markOf(const std::string& name) {
    if (!marks_) {
        // Set before the file is looked for, so that a missing or damaged table is not tried again
        // at every picture.
        marks_.emplace();
        std::error_code ignored;
        if (!std::filesystem::is_regular_file(pathOf(kMarks), ignored)) return std::nullopt;
        const std::optional<std::string> text = readText(kMarks);
        try {
            const nlohmann::json all = nlohmann::json::parse(text.value_or(""));
            for (const auto& [picture, entry] : all.items()) {
                (*marks_)[picture] = readMark(entry);
            }
        } catch (const std::exception&) {
            // Entries read before the faulty one go too: the table is either complete or empty.
            marks_->clear();
            reportFault(kMarks, "damaged");
        }
    }
    const auto found = marks_->find(name);
    if (found == marks_->end()) return std::nullopt;
    return found->second;
}

std::shared_ptr<const Shape> Assets::shapeOf(const std::string& name) {
    if (!shapes_) {
        shapes_.emplace();
        std::error_code ignored;
        if (!std::filesystem::is_regular_file(pathOf(kShapes), ignored)) return nullptr;
        const std::optional<std::string> text = readText(kShapes);
        try {
            const nlohmann::json all = nlohmann::json::parse(text.value_or(""));
            for (const auto& [picture, entry] : all.items()) {
                (*shapes_)[picture] = std::make_shared<const Shape>(readShape(entry));
            }
        } catch (const std::exception&) {
            shapes_->clear();
            reportFault(kShapes, "damaged");
        }
    }
    // The table holds the shapes strongly, so a picture that is opened again gets the same shape
    // object as before.
    const auto found = shapes_->find(name);
    return found == shapes_->end() ? nullptr : found->second;
}

void Assets::cutParts(Picture& picture) {
    if (!targets_) {
        targets_.emplace();
        std::error_code ignored;
        if (!std::filesystem::is_regular_file(pathOf(kTargets), ignored)) return;
        const std::optional<std::string> text = readText(kTargets);
        try {
            const nlohmann::json all = nlohmann::json::parse(text.value_or(""));
            for (const auto& [name, marks] : all.items()) {
                // Marks named `tap` and `tap-2` both end up in the list of the one part `tap`.
                for (const auto& [mark, entry] : marks.items()) {
                    (*targets_)[name][partOf(mark)].push_back(readMark(entry));
                }
            }
        } catch (const std::exception&) {
            targets_->clear();
            reportFault(kTargets, "damaged");
        }
    }
    const auto found = targets_->find(picture.name);
    if (found == targets_->end()) return;
    const Shape drawn = picture.shape ? *picture.shape : Shape::whole(picture.size, kWholeCell);
    for (const auto& [part, marks] : found->second) {
        picture.parts[part] = std::make_shared<const Shape>(drawn.partIn(marks, picture.size));
    }
}

std::vector<PictureRef> Assets::livePictures() const {
    std::vector<PictureRef> live;
    // Names whose picture has gone stay in the map and are skipped here.
    for (const auto& [name, known] : pictures_) {
        if (PictureRef held = known.lock()) live.push_back(std::move(held));
    }
    return live;
}

void Assets::reportFault(const std::string& name, const char* what) {
    // One report a name, whatever the fault: a file logged as missing is not logged later as
    // damaged. The name is noted before the listener is called, so a listener that asks for the
    // same file causes no second report.
    if (std::find(faults_.begin(), faults_.end(), name) != faults_.end()) return;
    faults_.push_back(name);
    logWarning("%s asset: %s", what, name.c_str());
    if (onFault_) onFault_(name);
}

}  // namespace engine
