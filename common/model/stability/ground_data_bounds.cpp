#include "common/model/stability/ground_data_bounds.h"

#include "common/model/stability/safety_direct_info.h"

namespace ground_data_bounds {

void AddSoilConstants(const CTarvoSafetyDirectInfo& record, int unitSystem,
                      std::vector<input_bounds::BoundedValue>& out) {
    using input_bounds::Range;
    const auto upTo = [](double upper) { return Range{0.0, upper, false, false, true}; };
    const char* stress = unitSystem == 1 ? "kN/m2" : "tf/m2";
    out.push_back({"支持地盤の内部摩擦角 φ", record.m_dPhi, upTo(85.0), "度"});
    out.push_back({"支持地盤の粘着力 Ｃ", record.m_dC, upTo(10000.0), stress});
    out.push_back({"地盤と基礎底面の摩擦係数 tanφB", record.m_dTanPhiB, upTo(100.0), ""});
    out.push_back({"基礎底面の粘着力 ＣB", record.m_dCB, upTo(10000.0), stress});
}

}  // namespace ground_data_bounds
