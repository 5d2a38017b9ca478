/*
 * Finds marked elements in an SVG by their id and converts them to the picture's design units.
 * Both readers parse the text, select elements by XPath and hand each to `placed`, which checks
 * it, takes its extent in the viewBox's space and maps that to a y-up rectangle. Whatever cannot
 * be mapped exactly throws `BadMark`. The JSON writers share one helper, so a mark looks the same
 * in both output files.
 */
#include "tools/marks/marks.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <vector>

namespace marks {
namespace {

constexpr std::string_view kTargetPrefix = "target-";

double number(const pugi::xml_node& element, const char* name) {
    const pugi::xml_attribute attribute = element.attribute(name);
    if (!attribute) throw BadMark(std::string(element.name()) + " has no " + name);
    const std::string_view text = attribute.value();
    double value = 0;
    // The whole text must be consumed, so "12px", "50%" and " 5" are all refused.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) {
        throw BadMark(std::string(name) + "=\"" + std::string(text) + "\" is not a plain number");
    }
    return value;
}

std::array<double, 4> viewBoxOf(const pugi::xml_node& root, double width, double height) {
    const pugi::xml_attribute attribute = root.attribute("viewBox");
    // Without a viewBox the user space is the picture itself, which gives a scale of 1 and no
    // shift.
    if (!attribute) return {0, 0, width, height};
    std::string text = attribute.value();
    // SVG allows commas between the numbers. Literal tabs and line breaks already arrive as
    // spaces, since pugixml converts them in attribute values by default, so a space is all the
    // loops below have to skip.
    std::replace(text.begin(), text.end(), ',', ' ');
    std::array<double, 4> box{};
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    for (double& value : box) {
        while (at < end && *at == ' ') ++at;
        const auto [next, error] = std::from_chars(at, end, value);
        if (error != std::errc{}) throw BadMark("viewBox=\"" + text + "\" is not four numbers");
        at = next;
    }
    while (at < end && *at == ' ') ++at;
    // Catches a fifth number or trailing text, and sizes that `placed` could not divide by.
    if (at != end || box[2] <= 0 || box[3] <= 0)
        throw BadMark("viewBox=\"" + text + "\" is not four numbers");
    return box;
}

/// The mark's extent in the viewBox's space, y down, and its shape.
engine::Mark markInViewBox(const pugi::xml_node& element) {
    const std::string_view kind = element.name();
    if (kind == "circle" || kind == "ellipse") {
        // `cx` and `cy` must be written out: SVG would take a missing one as 0, but here it is an
        // error.
        const double cx = number(element, "cx");
        const double cy = number(element, "cy");
        const double rx = kind == "circle" ? number(element, "r") : number(element, "rx");
        const double ry = kind == "circle" ? rx : number(element, "ry");
        if (rx <= 0 || ry <= 0) throw BadMark(std::string(kind) + " has no size");
        return {engine::Mark::Shape::Ellipse, {cx - rx, cy - ry, cx + rx, cy + ry}};
    }
    if (kind == "rect") {
        const double x = number(element, "x");
        const double y = number(element, "y");
        const double width = number(element, "width");
        const double height = number(element, "height");
        if (width <= 0 || height <= 0) throw BadMark("rect has no size");
        return {engine::Mark::Shape::Box, {x, y, x + width, y + height}};
    }
    throw BadMark("the mark is a <" + std::string(kind) + ">, not a circle, an ellipse or a rect");
}

// With no transform on the mark, and none on a group around it because it must be a child of the
// root, the viewBox is the one mapping left to apply.
void expectInvisible(const pugi::xml_node& element) {
    if (element.attribute("transform")) throw BadMark("the mark has a transform");
    for (const char* paint : {"fill", "stroke"}) {
        // A missing attribute reads as an empty string and fails as well, since SVG fills shapes
        // in black unless told otherwise.
        if (std::strcmp(element.attribute(paint).as_string(), "none") != 0) {
            throw BadMark(std::string("the mark is not drawn invisibly: it needs ") + paint + "=\"none\"");
        }
    }
}

/// A mark element of `root` in the picture's design units, y up from its bottom-left corner.
engine::Mark placed(const pugi::xml_node& root, const pugi::xml_node& element) {
    // A mark inside a group could be moved by the group's transform, which is not followed here.
    if (element.parent() != root) throw BadMark("the mark is not a direct child of <svg>");
    expectInvisible(element);

    const double width = number(root, "width");
    const double height = number(root, "height");
    const std::array<double, 4> viewBox = viewBoxOf(root, width, height);
    const double left = viewBox[0];
    const double top = viewBox[1];
    const double boxWidth = viewBox[2];
    const double boxHeight = viewBox[3];
    // As SVG places a viewBox by default: scaled evenly to fit, and centred.
    const std::string_view aspect = root.attribute("preserveAspectRatio").as_string("xMidYMid");
    double scaleX = width / boxWidth;
    double scaleY = height / boxHeight;
    if (aspect.starts_with("xMidYMid")) {
        // The smaller scale lets the whole viewBox fit. With "none" both scales stay as they are
        // and the shifts below come out as 0.
        scaleX = scaleY = std::min(scaleX, scaleY);
    } else if (aspect != "none") {
        throw BadMark("preserveAspectRatio=\"" + std::string(aspect) + "\" is not handled");
    }
    // A 200 x 100 picture with viewBox "0 0 100 100" has scale min(2, 1) = 1, so shiftX is 50 and
    // shiftY is 0. A circle at 10, 20 with radius 5 spans x 5 to 15 and lands on 55 to 65.
    const double shiftX = (width - boxWidth * scaleX) / 2;
    const double shiftY = (height - boxHeight * scaleY) / 2;

    engine::Mark mark = markInViewBox(element);
    const engine::Rect box = mark.bounds;  // y down, in the viewBox
    const auto across = [&](double x) { return (x - left) * scaleX + shiftX; };
    // Flips the axis: in the same example y 15 to 25 from the top becomes 75 to 85 from the
    // bottom.
    const auto up = [&](double y) { return height - ((y - top) * scaleY + shiftY); };
    mark.bounds = {across(box.left), up(box.top), across(box.right), up(box.bottom)};
    return mark;
}

// The node returned is a handle into `document`, so the caller owns the document and must keep it
// alive while using the node.
pugi::xml_node rootOf(pugi::xml_document& document, std::string_view svg) {
    const pugi::xml_parse_result parsed = document.load_buffer(svg.data(), svg.size());
    if (!parsed) throw BadMark(std::string("not XML: ") + parsed.description());
    const pugi::xml_node root = document.child("svg");
    if (!root) throw BadMark("no <svg> root");
    return root;
}

}  // namespace

std::optional<engine::Mark> readMark(std::string_view svg) {
    pugi::xml_document document;
    const pugi::xml_node root = rootOf(document, svg);
    // Searches the whole tree and not just the root's children, so that a misplaced mark is
    // reported by `placed` instead of being overlooked.
    const pugi::xpath_node_set all = document.select_nodes("//*[@id='working-end']");
    if (all.empty()) return std::nullopt;
    if (all.size() > 1) throw BadMark("more than one mark");
    return placed(root, all.first().node());
}

Targets readTargets(std::string_view svg) {
    pugi::xml_document document;
    const pugi::xml_node root = rootOf(document, svg);
    Targets targets;
    for (const pugi::xpath_node& found : document.select_nodes("//*[starts-with(@id, 'target-')]")) {
        // The XPath ensures the prefix, so the cut stays in range: "target-knob" gives "knob", and
        // a bare "target-" gives the empty name refused below.
        const std::string name =
            std::string(found.node().attribute("id").value()).substr(kTargetPrefix.size());
        if (name.empty()) throw BadMark("a target mark without a name");
        targets.emplace_back(name, placed(root, found.node()));
    }
    return targets;
}

namespace {

nlohmann::ordered_json asJson(const std::vector<std::pair<std::string, engine::Mark>>& marks) {
    // An explicit object, so that an empty list is written as {} and not as null.
    nlohmann::ordered_json all = nlohmann::ordered_json::object();
    for (const auto& [name, mark] : marks) {
        const engine::Rect& box = mark.bounds;
        // Assigned by key, so of two marks with the same name the later one stays.
        all[name] = {{"shape", mark.shape == engine::Mark::Shape::Ellipse ? "ellipse" : "box"},
                     {"box", {box.left, box.bottom, box.right, box.top}}};
    }
    return all;
}

}  // namespace

std::string toJson(const std::vector<std::pair<std::string, engine::Mark>>& marks) {
    return asJson(marks).dump(1) + '\n';
}

std::string toJson(const std::vector<std::pair<std::string, Targets>>& targets) {
    nlohmann::ordered_json all = nlohmann::ordered_json::object();
    for (const auto& [name, marks] : targets) all[name] = asJson(marks);
    return all.dump(1) + '\n';
}

}  // namespace marks
