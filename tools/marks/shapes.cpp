/*
 * Reduces a picture's alpha to a grid of filled and empty cells, and writes such grids as rows of
 * hex digits. Cells are stored row by row from the top, the order in which the writer asks for
 * them.
 */
#include "tools/marks/shapes.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string_view>

namespace marks {

engine::Shape deriveShape(std::span<const std::uint8_t> alpha, int width, int height) {
    engine::Shape shape{.cell = kCell,
                        .columns = (width + kCell - 1) / kCell,
                        .rows = (height + kCell - 1) / kCell,
                        .filled = {}};
    shape.filled.reserve(shape.cellCount());
    for (int row = 0; row < shape.rows; ++row) {
        for (int column = 0; column < shape.columns; ++column) {
            const int right = std::min(width, (column + 1) * kCell);
            const int bottom = std::min(height, (row + 1) * kCell);
            int seen = 0;
            int all = 0;
            for (int y = row * kCell; y < bottom; ++y) {
                for (int x = column * kCell; x < right; ++x) {
                    ++all;
                    if (alpha[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width)) +
                              static_cast<std::size_t>(x)] >= kSeen)
                        ++seen;
                }
            }
            // Measured against the pixels the cell really has: a full cell of 64 needs 8 seen, an
            // edge cell of 4 x 8 needs 4.
            shape.filled.push_back(seen > 0 && seen * 8 >= all ? 1 : 0);
        }
    }
    return shape;
}

std::string toJson(const std::vector<std::pair<std::string, engine::Shape>>& shapes) {
    static constexpr std::string_view kDigits = "0123456789abcdef";
    nlohmann::ordered_json all = nlohmann::ordered_json::object();
    for (const auto& [name, shape] : shapes) {
        nlohmann::ordered_json rows = nlohmann::ordered_json::array();
        for (int row = 0; row < shape.rows; ++row) {
            std::string digits;
            for (int column = 0; column < shape.columns; column += 4) {
                int value = 0;
                // Cells 1, 0, 1, 0 give binary 1010, the digit a. If the columns are no multiple
                // of four, the last digit asks for cells beyond the row: with 5 columns it reads 4
                // to 7, so `isFilled` has to accept those.
                for (int bit = 0; bit < 4; ++bit)
                    value = value * 2 + (shape.isFilled(column + bit, row) ? 1 : 0);
                digits += kDigits[static_cast<std::size_t>(value)];
            }
            rows.push_back(digits);
        }
        all[name] = {{"cell", shape.cell}, {"columns", shape.columns}, {"rows", rows}};
    }
    return all.dump(0) + '\n';
}

}  // namespace marks
