#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/services/platform.h"

namespace engine {

/// Keys that last between runs. Each change is written at once. An absent key reads as 0 or false.
class UserDefaults {
public:
    explicit UserDefaults(Storage& storage);

    int getInt(const std::string& key) const;
    bool getBool(const std::string& key) const { return getInt(key) != 0; }
    void setInt(const std::string& key, int value) { set(key, value); }
    void setBool(const std::string& key, bool value) { set(key, value); }

private:
    using Value = std::variant<int, bool>;

    bool parse(const std::string& text);
    void set(const std::string& key, Value value);

    Storage& storage_;
    std::map<std::string, Value> values_;
};

}  // namespace engine
