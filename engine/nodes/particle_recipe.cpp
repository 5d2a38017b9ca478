/*
 * Turns a property list into a ParticleRecipe. load() parses the text and wraps its root
 * dictionary in a Dictionary, from which read() fetches each value by key, with a default for an
 * absent one. The result is checked only once it is complete: one without textures, rate or life
 * is reported and replaced by the default recipe.
 */
#include "engine/nodes/particle_recipe.h"

#include <cstdlib>
#include <pugixml.hpp>
#include <string_view>

#include "engine/services.h"

namespace engine {
namespace {

/// The `<dict>` of a property list: each `<key>` is followed by its value.
class Dictionary {
public:
    explicit Dictionary(pugi::xml_node dict) : dict_(dict) {}

    double number(const std::string& key, double absent = 0) const {
        const double value = find(key).text().as_double(absent);
        // Text such as "inf" or "nan" also parses as a number, and would spread through the sums
        // made with it.
        return std::isfinite(value) ? value : absent;
    }
    ParticleRecipe::Spread spread(const std::string& key, double absent = 0) const {
        // "life" pairs with "lifeVariance", which falls back to 0 whatever the default of the
        // middle.
        return {number(key, absent), number(key + "Variance")};
    }
    // A boolean is an element without text, so its name is the value.
    bool flag(const std::string& key) const { return std::string_view(find(key).name()) == "true"; }
    auto strings(const std::string& key) const { return find(key).children("string"); }

private:
    pugi::xml_node find(const std::string& key) const {
        for (const pugi::xml_node each : dict_.children("key")) {
            if (key == each.child_value()) return each.next_sibling();
        }
        // An empty node has no text, name or children, so callers get their default, false or no
        // strings.
        return {};
    }

    pugi::xml_node dict_;
};

Color parseColor(const char* text) {
    if (*text != '#') return kWhite;
    const unsigned long rgb = std::strtoul(text + 1, nullptr, 16);
    // Each cast keeps the low eight bits: "#FF8000" gives 255, 128 and 0.
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
            static_cast<std::uint8_t>(rgb)};
}

ParticleRecipe read(const Dictionary& keys) {
    ParticleRecipe recipe;
    for (const pugi::xml_node name : keys.strings("textures")) {
        recipe.textures.push_back(assets().picture(name.child_value()));
    }
    for (const pugi::xml_node hex : keys.strings("colors"))
        recipe.colors.push_back(parseColor(hex.child_value()));
    // Particles pick a colour by random index, so the list must not be empty.
    if (recipe.colors.empty()) recipe.colors.push_back(kWhite);
    // A negative duration never ends.
    recipe.duration = keys.number("duration", -1);
    recipe.rate = keys.number("rate");
    recipe.life = keys.spread("life");
    recipe.x = keys.spread("x");
    recipe.y = keys.spread("y");
    recipe.angle = keys.spread("angle", 90);
    recipe.speed = keys.spread("speed");
    recipe.size = keys.spread("size", 16);
    recipe.rotation = keys.spread("rotation");
    recipe.spin = keys.spread("spin");
    recipe.gravity = {keys.number("gravityX"), keys.number("gravityY")};
    recipe.drag = keys.number("drag");
    recipe.sway = keys.number("sway");
    recipe.growth = keys.number("growth", 1);
    recipe.alignToMotion = keys.flag("alignToMotion");
    recipe.opacity = keys.number("opacity", 1);
    recipe.fadeIn = keys.number("fadeIn");
    recipe.fadeOut = keys.number("fadeOut", 0.3);
    return recipe;
}

}  // namespace

ParticleRecipe ParticleRecipe::load(const std::string& file) {
    const std::optional<std::string> text = assets().readText(file);
    if (!text) return {};
    pugi::xml_document document;
    if (document.load_buffer(text->data(), text->size())) {
        ParticleRecipe recipe = read(Dictionary(document.child("plist").child("dict")));
        if (!recipe.textures.empty() && recipe.rate > 0 && recipe.life.middle > 0) return recipe;
    }
    assets().reportFault(file, "damaged");
    return {};
}

}  // namespace engine
