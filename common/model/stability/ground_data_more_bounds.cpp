#include "common/model/stability/ground_data_more_bounds.h"

#include <string>

#include "common/model/stability/safety_direct_info.h"

namespace ground_data_bounds {

namespace {
constexpr int kNewestEdition = 4;
}  // namespace

GroundForm GroundFormOf(int edition, const CTarvoSafetyDirectInfo& record) {
    const int level = record.m_nLevelCapacityMethod;
    const int slope = record.m_nSlopeCapacityMethod;
    if (level == 0 && slope == 0) return edition < kNewestEdition ? GroundForm::Plain : GroundForm::SizeEffect;
    if (level > 1 || slope > 1) return GroundForm::Reference;
    return GroundForm::Slope;
}

bool SlopeOnPage(const CTarvoSafetyDirectInfo& record, int stepDirection, int direction) {
    return (direction != 0) == (stepDirection != 0) || record.m_nSlopePosition != 0;
}

void AddGroundExtras(const CTarvoSafetyDirectInfo& record, int edition, int stepDirection, int unitSystem,
                     std::vector<input_bounds::BoundedValue>& out) {
    using input_bounds::Range;
    const auto between = [](double lower, double upper) { return Range{lower, upper, false, false, true}; };
    const char* stress = unitSystem == 1 ? "kN/m2" : "tf/m2";
    const GroundForm form = GroundFormOf(edition, record);
    const Range exponent = between(-100.0, 100.0);
    if (form == GroundForm::Reference) {
        out.push_back({"寸法効果の係数 λ", record.m_dLambda, exponent, ""});
        out.push_back({"寸法効果の係数 μ", record.m_dMu, exponent, ""});
        // "Ｃ*,Ｂ*: 1.0に固定" leaves Ｃo blank and unchecked.
        if (record.m_nSizeEffectFixed == 0)
            out.push_back({"基礎の粘着力の基準値 Ｃo", record.m_dCo, between(0.0, 10000.0), stress});
        out.push_back({"基礎幅の補正の基準値 Ｂo", record.m_dBo, between(0.0, 10000.0), "m"});
    } else if (form == GroundForm::SizeEffect) {
        // "-1/3とする" shows the exponents as -1/3 and keeps what they held unchecked.
        if (record.GetSizeExponentsEntered() != 0) {
            out.push_back({"寸法効果の係数 λ", record.m_dLambda, exponent, ""});
            out.push_back({"寸法効果の係数 υ", record.m_dNu, exponent, ""});
            out.push_back({"寸法効果の係数 μ", record.m_dMu, exponent, ""});
        }
        out.push_back({"基礎の粘着力の基準値 Ｃo", record.m_dCo, between(0.0, 100000.0), stress});
        out.push_back({"上載荷重の補正の基準値 ｑo", record.m_dQo, between(0.0, 100000.0), stress});
        out.push_back({"基礎幅の補正の基準値 Ｂo", record.m_dBo, between(0.0, 10000.0), "m"});
    }
    const bool slopePages = form == GroundForm::Slope || form == GroundForm::Reference;
    for (std::size_t direction = 0; direction < 2; ++direction) {
        const CTarvoSafetySlopeBase& page = record.m_slopes[direction];
        const std::string name = direction == 0 ? "橋軸方向 " : "橋軸直角方向 ";
        out.push_back({name + "上載土への根入れ深さ ｈ1", page.m_dH1, between(0.0, 10000.0), "m"});
        out.push_back({name + "支持地盤への根入れ深さ ｈ2", page.m_dH2, between(0.0, 10000.0), "m"});
        if (!slopePages || !SlopeOnPage(record, stepDirection, static_cast<int>(direction))) continue;
        out.push_back({name + "斜面の傾斜角 β", page.m_dBeta, between(0.0, 85.0), "度"});
        out.push_back({name + "斜面上の前面余裕幅 ｂ", page.m_dB, between(0.0, 10000.0), "m"});
    }
}

}  // namespace ground_data_bounds
