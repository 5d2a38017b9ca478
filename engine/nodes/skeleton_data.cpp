/*
 * Loads a skeleton in two passes: the atlas gives the page and its named regions, then the figure
 * file is read against them. Names become indices here, so that drawing needs no lookups. The
 * readers do not handle errors themselves: a missing field, wrong type or unknown name throws, and
 * readFile() turns that into one report and no result. Track::at() later samples the loaded keys.
 */
#include "engine/nodes/skeleton_data.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/services.h"

namespace engine {
namespace {

using Json = nlohmann::json;

struct Atlas {
    PictureRef page;
    std::map<std::string, Rect> regions;
};

/// Hands a file's JSON to `read`, which throws at whatever it cannot make sense of.
template <class Read>
auto readFile(const std::string& name, Read read) -> std::optional<decltype(read(Json{}))> {
    const std::optional<std::string> text = assets().readText(name);
    if (!text) return std::nullopt;
    try {
        // Parsing and reading share one try block, so a syntax error and a bad reference end
        // alike.
        return read(Json::parse(*text));
    } catch (const std::exception&) {
        assets().reportFault(name, "damaged");
        return std::nullopt;
    }
}

std::size_t indexOf(const auto& named, const std::string& name) {
    const auto found =
        std::find_if(named.begin(), named.end(), [&](const auto& each) { return each.name == name; });
    if (found == named.end()) throw std::out_of_range(name);
    return static_cast<std::size_t>(found - named.begin());
}

Vec2 positionOf(const Json& json) {
    return {json.value("x", 0.0), json.value("y", 0.0)};
}

Atlas readAtlas(const Json& json) {
    Atlas atlas{assets().picture(json.at("page").get<std::string>()), {}};
    for (const auto& [name, box] : json.at("regions").items()) {
        const auto [left, down, width, height] = box.get<std::array<double, 4>>();
        // The file measures down from the page's top, while a Rect measures up. On a page 256
        // high, the box 10, 20, 30, 40 has its top at 236, its bottom at 196 and its right edge at
        // 40.
        const double top = atlas.page->size.height - down;
        atlas.regions[name] = {left, top - height, left + width, top};
    }
    return atlas;
}

Track readTrack(const Json& tracks, const char* name) {
    Track track{tracks.value(name, decltype(Track::keys){})};
    // An absent track is empty and passes. Equal times pass too, and make the value jump.
    if (!std::is_sorted(track.keys.begin(), track.keys.end(),
                        [](const auto& a, const auto& b) { return a.first < b.first; })) {
        throw std::invalid_argument(name);
    }
    return track;
}

SkeletonAnimation readAnimation(const Json& json, const SkeletonData& figure) {
    SkeletonAnimation animation;
    animation.duration = json.at("duration").get<double>();
    // Sized from the figure, so that bones and slots the animation does not name still have an
    // entry, with empty tracks.
    animation.bones.resize(figure.bones.size());
    animation.slotAlphas.resize(figure.slots.size());
    // Kept in a variable because items() only refers to its object, which must outlive the loop.
    const Json bones = json.value("bones", Json::object());
    for (const auto& [name, tracks] : bones.items()) {
        animation.bones[indexOf(figure.bones, name)] = {
            readTrack(tracks, "x"), readTrack(tracks, "y"), readTrack(tracks, "rotation"),
            readTrack(tracks, "scaleX"), readTrack(tracks, "scaleY")};
    }
    const Json slots = json.value("slots", Json::object());
    for (const auto& [name, tracks] : slots.items()) {
        animation.slotAlphas[indexOf(figure.slots, name)] = readTrack(tracks, "alpha");
    }
    return animation;
}

SkeletonData readFigure(const Json& json, const Atlas& atlas) {
    SkeletonData figure;
    figure.page = atlas.page;
    for (const Json& bone : json.at("bones")) {
        std::optional<std::size_t> parent;
        // Only the bones read so far are searched, so a parent listed later, or the bone itself,
        // throws. Skeleton::draw() relies on this order.
        if (bone.contains("parent")) parent = indexOf(figure.bones, bone.at("parent").get<std::string>());
        figure.bones.push_back(
            {bone.at("name").get<std::string>(), parent, positionOf(bone), bone.value("rotation", 0.0)});
    }
    for (const Json& slot : json.at("slots")) {
        // The region's centre is what lands on the slot's position, and what the slot turns about.
        const Rect region = atlas.regions.at(slot.at("region").get<std::string>());
        figure.slots.push_back(
            {slot.at("name").get<std::string>(), indexOf(figure.bones, slot.at("bone").get<std::string>()),
             region, Affine::placing(positionOf(slot), 1, slot.value("rotation", 0.0), region.centre()),
             slot.value("alpha", 1.0)});
    }
    // Must follow both loops above, since animations are sized and indexed by the finished bones
    // and slots.
    for (const auto& [name, animation] : json.at("animations").items()) {
        figure.animations[name] = readAnimation(animation, figure);
    }
    return figure;
}

}  // namespace

// Finds the first key later than `time` and eases towards it from the key before; outside the
// keys, the nearest one's value holds. Since that key is strictly later, the division is never by
// zero. With keys (0, 0) and (2, 10), time 0.5 gives a share of 0.25, eased to 0.15625, and so the
// value 1.5625.
double Track::at(double time, double rest) const {
    if (keys.empty()) return rest;
    const auto next =
        std::find_if(keys.begin(), keys.end(), [time](const auto& key) { return key.first > time; });
    if (next == keys.begin()) return next->second;
    const auto [start, from] = *std::prev(next);
    if (next == keys.end()) return from;
    const double share = (time - start) / (next->first - start);
    return std::lerp(from, next->second, share * share * (3 - 2 * share));
}

SkeletonData SkeletonData::load(const std::string& file, const std::string& atlas) {
    const std::optional<Atlas> regions = readFile(atlas, readAtlas);
    // Slots cannot be resolved without regions, so the figure file is not even read.
    if (!regions) return {};
    return readFile(file, [&](const Json& json) { return readFigure(json, *regions); })
        .value_or(SkeletonData{});
}

}  // namespace engine
