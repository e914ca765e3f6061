/*
 * Appends the column's level-2 options to the caller's list: the division count always, the rest
 * as the switches of the basic record and the global edition allow. One basic record governs both
 * directions, while the safety factors and the damping are read from each direction's own record.
 */
#include "pier/calc/checks/pier_level2_option_bounds.h"

#include "common/model/globals.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/tarvo_pcalc.h"

#include <string>

namespace pier::calc {

void AddPierLevel2Options(const CTarvoPCalc& model, std::vector<input_bounds::BoundedValue>& out) {
    const CPierColumnInfo& column = model.GetColumnInfo();
    const CColumnEqBasicInfo& basic = column.m_eqBasic;
    out.push_back({"ﾚﾍﾞﾙ2 橋脚の高さ方向分割数", static_cast<double>(basic.m_nDivisions), kLevel2Divisions, ""});
    if (g_CodeEdition <= 2 && basic.m_bLimitDuctility != 0)
        out.push_back({"ﾚﾍﾞﾙ2 μaの上限", basic.m_dMuLimit, kLevel2MuLimit, ""});
    const char* const directions[2] = {"橋軸方向", "橋軸直角方向"};
    // In edition 3, with the factors entered and isolation on, each direction adds three values,
    // so the list grows by 1 + 2 × 3 = 7.
    for (std::size_t d = 0; d < 2; ++d) {
        const CColumnEqDirectionInfo& direction = column.m_eqDir[d];
        const std::string name = std::string("ﾚﾍﾞﾙ2 ") + directions[d];
        if (basic.m_nSafetyFactorMode != 0) {
            out.push_back({name + " 安全係数 ﾀｲﾌﾟⅠ", direction.m_dAlpha[0], kLevel2SafetyFactor, ""});
            if (g_CodeEdition >= 3)
                out.push_back({name + " 安全係数 ﾀｲﾌﾟⅡ", direction.m_dAlpha[1], kLevel2SafetyFactor, ""});
        }
        if (basic.m_bIsolation != 0) out.push_back({name + "の減衰定数", direction.m_dDamping, kLevel2Damping, ""});
    }
}

}  // namespace pier::calc
