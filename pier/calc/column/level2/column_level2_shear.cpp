// The shear capacity of the column at level 2, Ps = Sc + Ss: the concrete's share
// Sc = Cc·Ce·Cpt·τc·(b·d − Ah) and the diagonal tension bars' share
// Ss = σsy·Aw·d·(sin θ + cos θ)/(1.15·a), at every level-2 shear position; the smallest governs.
// Ps0 takes Cc = 1.0, Ps the factor of the motion type's alternating loading.

#include "pier/calc/column/level2/column_level2_check.h"

#include "common/model/geometry/angles.h"
#include "common/model/globals.h"
#include "common/model/text/design_rounding.h"
#include "common/model/units.h"
#include "common/rc/check/rc_stress_answer.h"
#include "common/rc/check/shear_correction_factors.h"
#include "common/rc/level2/level2_factors.h"
#include "common/rc/materials/concrete_allow_info.h"
#include "common/rc/materials/steel_bar_allow_info.h"
#include "common/rc/section/rc_base.h"
#include "pier/model/column/pier_column_info.h"

#include <cmath>

namespace pier::calc {

namespace level2_shear {

// The face in tension when the other one is compressed.
int TensionFace(int compressionFace) { return compressionFace ^ 1; }

}  // namespace level2_shear

int ColumnLevel2Check::CalcColumnShearCapacityAt(int a, int s, const CColumnPositionBase& position, double Cc,
                                                 CColumnLV2ShearResult& record) {
    const std::unique_ptr<CRcBase> section = CreateColumnLevel2Section(position, a, s);
    if (section == nullptr) return 0;
    const CRcSegmentBase& segment = column_.m_segment;
    const CRcMaterial& material = column_.m_member.m_material;
    const int face = CompressionFace(a, s);
    const double ratio = segment.m_nBarAreaInConcrete == 0 ? segment.m_dModularRatio - 1.0 : segment.m_dModularRatio;
    double A = 0.0, I = 0.0, yc = 0.0;
    section->CalcLevel2SectionProperties(face, segment.m_nBarModel, 1, ratio, A, I, yc);
    CRcStressAnswerInfo gross;
    gross.SetMoment(s == 0 ? 1.0 : -1.0);
    if (section->CalcSectionProperties(column_.m_member, &gross) == 0) return 0;

    const double u = LengthPerMetre();
    const int nF = ForceDecimals();
    double b = gross.m_dB;
    double hollowArea = 0.0;
    if (column_.m_nHollowShearWidth == 0) {
        b -= gross.m_dHollowWidth;
    } else {
        hollowArea = gross.m_dHollowArea;
    }
    const double d = gross.m_dH - section->GetFaceBarCentroid(level2_shear::TensionFace(face));
    const CRcShearConfinedArrInfo* ties = column_.GetLevel2Tie(a, position.m_nTieZone);
    const double theta = ties != nullptr ? ties->m_dTheta : 90.0;
    const double Aw = ties != nullptr ? ties->m_dAw : 0.0;
    const double spacing = ties != nullptr ? ties->m_dSpacing : 1.0;
    // The main bars beyond the section's centroid.
    const double At = section->GetTensionRebarArea(a, 0, segment.m_nBarModel, gross.m_dY, s == 0 ? 1.0 : -1.0);
    const double area = b * d - hollowArea;
    double pt = At / area * 100.0;
    if (pt < 0.0) pt = 0.0;

    const bool newer = IsNewerEdition();
    const double tauC = record.m_dTauC;
    record.m_dHeight = position.m_dHeight;
    record.m_dAs = At;
    record.m_dPt = pt;
    record.m_dB = b;
    record.m_dD = d;
    record.m_dAw = Aw;
    record.m_dA = spacing;
    record.m_dTheta = theta;
    record.m_dCc = Cc;
    record.m_dCe = newer ? ShearCorrectionCe(d / u) : 1.0;
    record.m_dCpt = newer ? ShearCorrectionCpt(pt) : 1.0;
    record.m_dSc = RoundDesignValue(Cc * record.m_dCe * record.m_dCpt * tauC * area / 1000.0, nF);
    record.m_dLengthLimit = PierHeight() * u;
    record.m_bDLimited = 0;
    record.m_dSs = 0.0;
    if (Aw > 0.00001) {
        double lever = d / 1.15;
        if (newer && record.m_dLengthLimit < lever) {
            lever = record.m_dLengthLimit;
            record.m_bDLimited = 1;
        }
        const double sigmaSy = material.m_rebarAllow.GetValue(kSteelAllowYield);
        const double t = theta * kRadiansPerDegree;
        record.m_dSs = RoundDesignValue(sigmaSy * (std::sin(t) + std::cos(t)) * Aw * lever / spacing / 1000.0, nF);
    }
    record.m_dPs = record.m_dSc + record.m_dSs;
    return std::isfinite(record.m_dPs) ? 1 : 0;
}

int ColumnLevel2Check::CalcColumnLevel2ShearCapacity(int a, int s, int t, int withCcOne) {
    CColumnLevel2Result& result = *Result(a, s, t);
    CColumnLV2ShearResult& record = withCcOne != 0 ? result.m_ps0 : result.m_ps;
    const bool newer = IsNewerEdition();
    record = CColumnLV2ShearResult{};
    record.m_dTauC = column_.m_member.m_material.m_concreteAllow.GetAllowableStress(newer ? kConcreteShearTauC
                                                                                          : kConcreteShearTauA1);
    const double Cc = !newer || withCcOne != 0 ? 1.0 : CyclicLoadingFactor(t);
    record.m_dHeight = -100.0;

    CColumnPositionListRoot positions;
    if (column_.BuildLevel2Positions(a, ColumnHeight(), positions) == 0) return 0;
    const CColumnPositionBase* governing = nullptr;
    double smallest = 0.0;
    for (std::size_t i = 0; i < positions.GetCount(); ++i) {
        const CColumnPositionBase& position = *positions.GetAt(static_cast<std::ptrdiff_t>(i));
        CColumnLV2ShearResult trial = record;
        if (CalcColumnShearCapacityAt(a, s, position, Cc, trial) == 0) return 0;
        if (governing == nullptr || trial.m_dPs < smallest) {
            governing = &position;
            smallest = trial.m_dPs;
        }
    }
    if (governing == nullptr) return 0;
    return CalcColumnShearCapacityAt(a, s, *governing, Cc, record);
}

}  // namespace pier::calc
