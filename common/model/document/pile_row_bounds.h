#pragma once
// The pile rows of a pile arrangement with the ranges the arrangement dialog and its row dialog
// "杭の座標/斜角の設定" accept (common/model/document/input_bounds.h): from 1 to 200 rows a direction
// (none yet on a new pile foundation, which the pile calculations ask for themselves), each row's
// inclination from −45 to 45 degrees, and its coordinate within the footing's base, which no footing
// the dimension dialogs accept makes wider than 1000 m. The row dialog holds a coordinate to the
// current footing; a footing narrowed after the piles were placed leaves them where they were, so
// only a coordinate beyond every footing is named.

#include <string>
#include <vector>

#include "common/model/document/input_bounds.h"
#include "common/model/text/name_tables.h"

namespace pile_row_bounds {

inline constexpr input_bounds::Range kRowCount{1.0, 200.0, false, false, false};
inline constexpr input_bounds::Range kInclination{-45.0, 45.0, false, false, true};
inline constexpr input_bounds::Range kCoordinate{-input_bounds::kDimension.upper / 2.0,
                                                 input_bounds::kDimension.upper / 2.0, false, false, true};

// "杭列数 橋軸方向", "杭列 橋軸方向 第2列 座標" ...; direction 0 the bridge axis.
template <class Arrangement>
void AddPileRows(const Arrangement& piles, std::vector<input_bounds::BoundedValue>& out) {
    for (int axis = 0; axis < 2; ++axis) {
        const std::string direction = GetDirectionName(axis, 1);
        const int rows = piles.GetRowCount(axis);
        out.push_back({"杭列数 " + direction, static_cast<double>(rows), kRowCount, "列"});
        for (int row = 0; row < rows && row < static_cast<int>(kRowCount.upper); ++row) {
            const std::string name = "杭列 " + direction + " 第" + std::to_string(row + 1) + "列 ";
            out.push_back({name + "座標", piles.GetRowPosition(axis, row), kCoordinate, "m"});
            out.push_back({name + "斜角", piles.GetRowInclination(axis, row), kInclination, "度"});
        }
    }
}

}  // namespace pile_row_bounds
