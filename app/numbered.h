#pragma once

#include <string>

namespace sudsworth {

/// "QE_Leaf_0%d.png" and 3 give "QE_Leaf_03.png". A name without "%d" comes back as it is.
inline std::string numbered(std::string pattern, int number) {
    const std::size_t place = pattern.find("%d");
    return place == std::string::npos ? pattern : pattern.replace(place, 2, std::to_string(number));
}

}  // namespace sudsworth
