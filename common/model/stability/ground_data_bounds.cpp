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

void AddAllowables(const CTarvoSafetyDirectInfo& record, int unitSystem, std::vector<input_bounds::BoundedValue>& out) {
    using input_bounds::Range;
    const Range pressure{0.0, 1000000.0, true, true, true};
    const Range factor{0.0, 1000.0, true, true, true};
    const char* stress = unitSystem == 1 ? "kN/m2" : "tf/m2";
    const struct {
        const char* state;
        const CTarvoSafetyDirectAllow& allow;
    } states[] = {{"常時", record.m_ordinaryAllow}, {"地震時", record.m_seismicAllow}};
    for (const auto& s : states) {
        const std::string prefix = std::string("許容値 ") + s.state + " ";
        out.push_back({prefix + "許容地盤反力度 qa", s.allow.m_dQa, pressure, stress});
        out.push_back({prefix + "せん断抵抗の安全率 Fs", s.allow.m_dFs, factor, ""});
        out.push_back({prefix + "合力の偏心作用位置 n", s.allow.m_dEccentricityDivisor, factor, ""});
        if (record.m_bBearingCapacityCheck != 0)
            out.push_back({prefix + "極限支持力の安全率 Fq", s.allow.m_dFq, factor, ""});
        if (record.m_bStepSurfaceCheck != 0) out.push_back({prefix + "段切り面の安全率 Fc", s.allow.m_dFc, factor, ""});
    }
}

}  // namespace ground_data_bounds
