/*
 * Cuts the hollow off at the column base and stores both ends: a bottom of −0.5 with height 3.0
 * gives 0 to 2.5, with height 0.5 both become 0.
 */
#include "pier/calc/column/column_hollow_range.h"

#include "pier/model/column/pier_column_info.h"
#include "pier/model/structure/tarvo_struct_pier.h"

#include <algorithm>

namespace pier::calc {

void SetColumnHollowRange(CPierColumnInfo& column, const CTarvoStructPier& pier) {
    const double hollowTop = pier.m_dHollowBottom + pier.m_dHV;
    if (pier.m_bHollow != 0 && hollowTop > 0.0) {
        column.m_dHollowBottom = std::max(pier.m_dHollowBottom, 0.0);
        column.m_dHollowTop = hollowTop;
    } else {
        column.m_dHollowBottom = column.m_dHollowTop = 0.0;
    }
}

}  // namespace pier::calc
