/*
 * Reads the saved JSON object into a map once, at construction; reads are then served from memory,
 * and each change writes the whole map back.
 */
#include "engine/services/user_defaults.h"

#include <nlohmann/json.hpp>

#include "engine/services/log.h"

namespace engine {

UserDefaults::UserDefaults(Storage& storage) : storage_(storage) {
    const std::optional<std::string> text = storage_.read();
    if (text && !parse(*text)) {
        logWarning("the saved keys are damaged; setting them aside and starting afresh");
        // `parse` stores keys as it goes, so those before the faulty one must be dropped.
        values_.clear();
        storage_.setAside();
    }
}

bool UserDefaults::parse(const std::string& text) {
    const auto keys = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!keys.is_object()) return false;
    // An integer too large for int changes in the conversion, so the comparison as double refuses
    // it: 3000000000 would come back negative.
    for (const auto& [key, value] : keys.items()) {
        if (value.is_boolean()) {
            values_[key] = value.get<bool>();
        } else if (value.is_number_integer() && value.get<double>() == value.get<int>()) {
            values_[key] = value.get<int>();
        } else {
            return false;
        }
    }
    return true;
}

int UserDefaults::getInt(const std::string& key) const {
    const auto found = values_.find(key);
    // A bool converts to int here, so true reads as 1.
    return found == values_.end() ? 0 : std::visit([](int value) { return value; }, found->second);
}

void UserDefaults::set(const std::string& key, Value value) {
    values_[key] = value;
    nlohmann::json keys;
    for (const auto& [name, each] : values_) {
        std::visit([&slot = keys[name]](auto plain) { slot = plain; }, each);
    }
    storage_.write(keys.dump(2) + '\n');
}

}  // namespace engine
