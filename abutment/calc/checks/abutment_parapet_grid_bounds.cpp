/*
 * Lists the parapet's earth-pressure coefficients and arbitrary loads with their ranges, each
 * group only while its own option is on. The two functions are independent and append to the
 * caller's list, leaving what it already holds.
 */
#include "abutment/calc/checks/abutment_parapet_grid_bounds.h"

#include "abutment/model/parapet/parapet_info.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "common/model/globals.h"

#include <string>

namespace abutment::calc {

void AddParapetEpCoefficients(const CTarvoACalc& model, std::vector<input_bounds::BoundedValue>& out) {
    const CParapetInfo& p = model.GetParapetInfo();
    if (p.m_nEarthPressureMode == 0) return;
    const char* states[] = {"ﾊﾟﾗﾍﾟｯﾄ 土圧係数 常時 ", "ﾊﾟﾗﾍﾟｯﾄ 土圧係数 地震時 "};
    // The arrays run parallel to the labels: index 0 ordinary, 1 seismic. Reordering one alone
    // would name the wrong state.
    const double ka[] = {p.m_dKA, p.m_dKEA};
    const double delta[] = {p.m_dDelta, p.m_dDeltaE};
    for (int s = 0; s < 2; ++s) {
        out.push_back({std::string(states[s]) + "主働土圧係数 KA", ka[s], kParapetKa, ""});
        out.push_back({std::string(states[s]) + "壁面摩擦角 δ", delta[s], kParapetDelta, "度"});
    }
}

void AddParapetAnyloads(const CTarvoACalc& model, std::vector<input_bounds::BoundedValue>& out) {
    const CParapetInfo& p = model.GetParapetInfo();
    if (p.m_nAnyloads == 0) return;
    const char* sets[] = {"ﾊﾟﾗﾍﾟｯﾄ 任意荷重 前面鉄筋計算用 ", "ﾊﾟﾗﾍﾟｯﾄ 任意荷重 背面鉄筋計算用 "};
    for (std::size_t set = 0; set < 2; ++set) {
        out.push_back({std::string(sets[set]) + "作用力 H", p.m_anyloads[set].m_dH, kParapetAnyloadForce,
                       g_UnitSystem == 1 ? "kN" : "tf"});
        // The bounds are half open: y = 0 passes, y = 10000 is outside.
        out.push_back({std::string(sets[set]) + "作用位置 y", p.m_anyloads[set].m_dY, kParapetAnyloadHeight, "m"});
    }
}

}  // namespace abutment::calc
