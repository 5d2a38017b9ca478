/*
 * Turns a draw list into pictures ordered back to front, and tells how solid each is at a screen
 * point. `Frame::of` stores every picture's transform both ways; `Pixels::alphaAt` then takes a
 * screen point back into the picture, tests the drawn part, the stencil and the sweep, and reads
 * the alpha last. Image files are read on first use and kept as long as the `Pixels` object.
 * `Targets` stands apart: it loads named marks from a JSON file once, in its constructor. The
 * pointers that `all` and `front` return point into `Frame::items`, so they last only as long as
 * that vector is left alone.
 */
#include "tests/sight/screen.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

namespace sudsworth::sight {

// The mark stays in the picture's own units; the transform goes with it to place it on the screen.
std::optional<PlacedMark> Shown::mark() const {
    if (picture == nullptr || !picture->mark) return std::nullopt;
    return PlacedMark{*picture->mark, toScreen};
}

bool Shown::isUnmaskedAt(Vec2 point) const {
    if (!stencil || stencil->mask == nullptr) return true;
    const std::optional<Affine> toMask = stencil->maskToScreen.inverse();
    // A mask whose transform cannot be inverted hides nothing, just like no mask.
    if (!toMask) return true;
    const Vec2 cell = (*toMask)(point);
    // Rounded down, not cut off: a cell at -0.3 must become -1, outside the mask, where a plain
    // cast would give 0.
    const bool drawn = stencil->mask->coverage(static_cast<int>(std::floor(cell.x)),
                                               static_cast<int>(std::floor(cell.y))) > 0;
    // A plain stencil shows the picture where the mask is drawn on, an inverted one where it is
    // not.
    return drawn != stencil->inverted;
}

// Area of the drawn part over the whole, times the sweep: a 200 by 20 bar drawn 50 wide gives
// 0.25. The test for an empty size keeps the division from zero.
double Shown::shownShare() const {
    if (picture == nullptr || picture->size.width <= 0 || picture->size.height <= 0) return 0;
    const Rect whole = Rect::of(picture->size);
    return part.width() * part.height() / (whole.width() * whole.height()) * sweep;
}

Targets::Targets(const std::string& folder) {
    std::ifstream file(folder + "/targets.json");
    // Without the file there are no marks and `of` finds nothing; a file that is not valid JSON
    // throws in the parse.
    if (!file) return;
    const nlohmann::json all = nlohmann::json::parse(file);
    for (const auto& [picture, parts] : all.items()) {
        for (const auto& [name, mark] : parts.items()) {
            const auto box = mark.at("box").get<std::array<double, 4>>();
            marks_[picture].emplace_back(
                name, Mark{mark.at("shape") == "ellipse" ? Mark::Shape::Ellipse : Mark::Shape::Box,
                           {box[0], box[1], box[2], box[3]}});
        }
    }
}

std::vector<Mark> Targets::of(const std::string& picture, const std::string& name) const {
    std::vector<Mark> found;
    const auto parts = marks_.find(picture);
    if (name.empty() || parts == marks_.end()) return found;
    for (const auto& [each, mark] : parts->second) {
        // The hyphen keeps longer names out: "cap" takes "cap" and "cap-2", but not "capsule".
        if (each == name || each.starts_with(name + "-")) found.push_back(mark);
    }
    return found;
}

const Pixels::Sheet& Pixels::sheet(const std::string& name) {
    const auto known = sheets_.find(name);
    if (known != sheets_.end()) return known->second;
    // The entry is made before loading, so a file that fails to load stays known as a 0 by 0
    // sheet: it is not tried again, and every point of it reads as alpha 0. References to sheets
    // stay good as the map grows.
    Sheet& sheet = sheets_[name];
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> loaded(
        IMG_Load((folder_ + '/' + name).c_str()), SDL_FreeSurface);
    if (!loaded) return sheet;
    // In this format the bytes lie as R, G, B, A on every machine, which is why the alpha below is
    // byte 3 of each pixel.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> rgba(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return sheet;
    sheet.width = rgba->w;
    sheet.height = rgba->h;
    sheet.alpha.resize(static_cast<std::size_t>(sheet.width) * static_cast<std::size_t>(sheet.height));
    for (int y = 0; y < sheet.height; ++y) {
        // Stepped by `pitch`, as SDL may pad a row beyond its pixels.
        const auto* row =
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < sheet.width; ++x) {
            sheet.alpha[(static_cast<std::size_t>(y) * static_cast<std::size_t>(sheet.width)) +
                        static_cast<std::size_t>(x)] = row[(x * 4) + 3];
        }
    }
    return sheet;
}

int Pixels::alphaAtLocal(const std::string& name, Vec2 local) {
    const Sheet& pixels = sheet(name);
    const int x = static_cast<int>(std::floor(local.x));
    // Local y runs up and rows run down: in a picture 100 high, y 0.5 falls in row 99, the lowest,
    // and y 99.5 in row 0.
    const int y = static_cast<int>(std::floor(pixels.height - local.y));
    if (x < 0 || y < 0 || x >= pixels.width || y >= pixels.height) return 0;
    return pixels.alpha[(static_cast<std::size_t>(y) * static_cast<std::size_t>(pixels.width)) +
                        static_cast<std::size_t>(x)];
}

// The picture's own alpha only: `shown.opacity` is not counted in, so a picture drawn invisible
// still reads as solid here.
int Pixels::alphaAt(const Shown& shown, Vec2 point) {
    const Vec2 local = shown.fromScreen(point);
    if (!shown.part.contains(local) || !shown.isUnmaskedAt(point)) return 0;
    if (shown.sweep < 1) {
        // A radial timer shows a share of a turn clockwise from twelve o'clock, about the picture's centre.
        const Vec2 centre = shown.picture->size.centre();
        // With x before y the angle starts at the top and grows clockwise: a point straight right
        // of the centre gives 0.25, one straight left gives -0.25, which the next line makes 0.75.
        double turn = std::atan2(local.x - centre.x, local.y - centre.y) / (2 * std::numbers::pi);
        if (turn < 0) turn += 1;
        if (turn > shown.sweep) return 0;
    }
    return alphaAtLocal(shown.name, local);
}

Frame Frame::of(const DrawList& list) {
    Frame frame;
    std::vector<const DrawItem*> order;
    for (const DrawItem& item : list.items) order.push_back(&item);
    // Stable, because items of equal `globalZ` must keep the order of the list, in which later
    // ones lie in front.
    std::stable_sort(order.begin(), order.end(),
                     [](const DrawItem* a, const DrawItem* b) { return a->globalZ < b->globalZ; });
    for (const DrawItem* item : order) {
        const auto* drawn = std::get_if<PictureDraw>(&item->content);
        if (drawn == nullptr || drawn->picture == nullptr) continue;
        const std::optional<Affine> back = item->toScreen.inverse();
        // Without an inverse no screen point can be taken back into the picture, so it is left out
        // of the frame.
        if (!back) continue;
        frame.items.push_back({drawn->picture->name, drawn->picture, item->toScreen, *back, drawn->part,
                               drawn->sweep, item->opacity, item->clip.stencil});
    }
    return frame;
}

std::vector<const Shown*> Frame::all(const std::vector<std::string>& names) const {
    std::vector<const Shown*> found;
    for (const Shown& shown : items) {
        if (contains(names, shown.name)) found.push_back(&shown);
    }
    return found;
}

// Relies on `all` keeping the back to front order. Opacity is not looked at, so the picture may be
// an invisible one.
const Shown* Frame::front(const std::vector<std::string>& names) const {
    const std::vector<const Shown*> found = all(names);
    return found.empty() ? nullptr : found.back();
}

bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace sudsworth::sight
