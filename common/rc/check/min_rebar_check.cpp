// Minimum and maximum reinforcement of a member section after its stress check: the areas, the
// cracking and ultimate moments and the axial forces they use, by the member's minimum-rebar
// standard (or, for the highway-bridge code, by its edition), then the judgement.
// Areas mm² (SI) or cm², forces kN or tf, moments kN·m or tf·m.

#include "common/model/globals.h"
#include "common/model/text/design_rounding.h"
#include "common/model/units.h"
#include "common/rc/section/rc_base.h"
#include "common/rc/level2/rc_level2_calc.h"
#include "common/rc/materials/rc_member.h"
#include "common/rc/check/rc_need_as.h"
#include "common/rc/check/rc_section_calc.h"
#include "common/rc/level2/rc_segment_records.h"
#include "common/rc/check/rc_stress_answer.h"

#include <algorithm>
#include <cmath>

namespace {

// Effective area s = b·d less the hollow, rule width b and perimeter u of the section for the sign
// of the design moment.
struct ShearSectionValues {
    double s = 0.0;
    double ruleWidth = 0.0;
    double perimeter = 0.0;
};

ShearSectionValues GetShearSectionValues(CRcBase& section, const CRcMember& member, double M) {
    double width = 0.0, height = 0.0, hollowWidth = 0.0, hollowHeight = 0.0;
    ShearSectionValues v;
    v.s = section.GetShearSection(member, M < 0.0 ? 1 : 0, width, height, hollowWidth, hollowHeight, v.ruleWidth,
                                  v.perimeter);
    return v;
}

// p·s of the older beam rules: 0.2 % when the required area comes from the yield moment, else 0.5 %.
double OlderBeamRatio(int mode) { return mode == 2 ? 0.002 : 0.005; }

}  // namespace

int CRcSectionCalc::CheckMinRebar(CRcMember& member, CRcStressAnswerInfo* result) {
    if (result == nullptr || m_pSection == nullptr) return 0;
    result->SetCheckFlag(1);
    int first = 0, last = 0;
    member.GetMinRebarFlags(first, last);
    // σbt enters every cracking moment; without a concrete strength there is none to judge by.
    if (!member.CalcSigmaBt()) return 0;
    const double absMd = std::fabs(result->GetMoment());
    for (int check = first, k = 0; check <= last; ++check, ++k) {
        CRcNeedAs* record = result->GetNeedAs(k);
        if (record == nullptr) return 0;
        record->m_dAsProvided =
            m_pSection->GetRebarPair(member, check, m_dM, record->m_dAsTension, record->m_dAsCompression);
        if (CalcMinRebarByStandard(check, member, result, record) == 0) return 0;
        record->CheckMinimumRebar(member, check, absMd);
        if (record->m_nSatisfied == 0) result->SetCheckFlag(0);
    }
    return 1;
}

int CRcSectionCalc::CalcMinRebarByStandard(int check, const CRcMember& member, CRcStressAnswerInfo* result,
                                           CRcNeedAs* record) {
    for (double* value : {&record->m_dAsMin1, &record->m_dAsMin2, &record->m_dAsMinLast, &record->m_dMu,
                          &record->m_dMc, &record->m_dValue12, &record->m_dAsMin, &record->m_dAsMax}) {
        *value = 0.0;
    }
    switch (member.m_material.m_nMinRebarStandard) {
    case 1: return CalcMinRebarS57(check, member, result, record);
    case 2: return CalcMinRebarS55(check, member, result, record);
    case 3: return CalcMinRebarH2(check, member, result, record);
    case 4: return CalcMinRebarH9(check, member, result, record);
    default: break;
    }
    switch (g_CodeEdition) {
    case 0: return CalcMinRebarEdition0(check, member, result, record);
    case 1:
    case 2: return CalcMinRebarH2(check, member, result, record);
    default: return CalcMinRebarH9(check, member, result, record);
    }
}

// ---- building blocks ----

double CRcSectionCalc::GetMinRebarAxialForce(const CRcMember& member) const {
    switch (member.m_nMinRebarAxialForce) {
    case 1: return m_dN2;
    case 2: return m_dN3;
    default: return m_dN;
    }
}

void CRcSectionCalc::GetAreaAndModulus(const CRcMember& member, CRcStressAnswerInfo* result, double& Ac,
                                       double& Zc) {
    m_pSection->CalcSectionProperties(member, result);
    Ac = result->m_dAc;
    Zc = result->m_dZc;
}

double CRcSectionCalc::CalcCrackingMoment(const CRcMember& member, CRcStressAnswerInfo* result, CRcNeedAs* record,
                                          double N) {
    double Ac = 0.0, Zc = 0.0;
    GetAreaAndModulus(member, result, Ac, Zc);
    const double compression = N >= 0.0 ? N : 0.0;  // a tensile force does not delay cracking
    double sigmaBt = member.m_material.m_dTensileStrength;
    // The abutment's report prints σbt to its stress digits and Mc to its moment digits, and an
    // engineer checks Mc = σbt·Zc with the printed σbt: its blocks take σbt as printed and round Mc
    // by the program's rule (σbt 1.914 × Zc 4.1250 m³ gives Mc 7895.3 kN·m, not 7893.9 of the
    // unrounded 1.9137).
    const bool asPrinted = g_AbutmentProgram != 0;
    const bool si = g_UnitSystem != 0;
    if (asPrinted) sigmaBt = RoundDesignValue(sigmaBt, si ? 3 : 2);
    record->m_dSigmaCaN = sigmaBt;
    record->m_dValue12 = compression;
    const double Mc = (sigmaBt + 1000.0 * compression / Ac) * Zc / MomentFactor();
    return asPrinted ? RoundDesignValue(Mc, si ? 1 : 2) : Mc;
}

double CRcSectionCalc::CalcColumnMinRebar(const CRcMember& member, CRcNeedAs* record, int first) {
    const CRcMaterial& material = member.m_material;
    const double sigmaSy = material.m_rebarAllow.GetValue(kSteelAllowYield);
    const double sigmaCk = material.m_dDesignStrength;
    // 0.8 % of the concrete area that the axial force needs: 0.008 × 1000 (kN to N) = 8.
    double N = 0.0;
    double area = 0.0;
    switch (material.m_nMinRebarStandard) {
    case 1:
        N = m_dN2;
        area = 8.0 * 3.0 * N / (0.008 * sigmaSy + 0.85 * sigmaCk);
        break;
    case 2:
    case 3:
        N = m_dN2;
        area = 8.0 * N / (0.008 * record->m_dSigmaSaC + record->m_dSigmaCa);
        break;
    default:
        if (first != 0) {
            N = GetMinRebarAxialForce(member);
            area = 8.0 * N / (0.008 * record->m_dSigmaSaC + record->m_dSigmaCa);
        } else {
            N = m_dN3;
            area = 8.0 * N / (0.008 * sigmaSy + sigmaCk);
        }
        break;
    }
    if (N <= 0.0) area = 0.0;
    (first != 0 ? record->m_dValue15 : record->m_dValue16) = N;
    return area;
}

double CRcSectionCalc::CalcWidthMinRebar(int check, const CRcMember& member) {
    const ShearSectionValues v = GetShearSectionValues(*m_pSection, member, m_dM);
    double width = v.ruleWidth;
    // A column calculated per unit width (a wall's 1 m strip) has its bars on its two faces: the
    // strip's perimeter would count the two cut sides as faces (2·(b + h), 2700 mm²/m for a 1.7 m
    // wall, where its two faces need 2·b·0.5 = 1000).
    const bool perUnitWidth = member.m_nUnitWidth != 0 || m_nStripOfUnitWidth != 0;
    if (check != 0) width = perUnitWidth ? 2.0 * v.ruleWidth : v.perimeter;
    // 500 mm² per metre: 0.5 mm² per mm, or 0.05 cm² per cm.
    return width * (IsSI() ? 0.5 : 0.05);
}

int CRcSectionCalc::CalcMinRebarUltimateMoment(const CRcMember& member, double& Mu) {
    if (m_pSection->SupportsLevel2() == 0) {
        CRcSegmentAnswerInfo answer;
        answer.m_dN = 1000.0 * m_dN3;
        answer.m_dM = m_dM;
        if (m_pSection->CalcUltimateMomentByStrain(member, &answer) == 0) return 0;
        Mu = answer.m_dM / MomentFactor();
        return std::isfinite(Mu) ? 1 : 0;
    }
    if (m_pLevel2Calc == nullptr || m_pLevel2Segment == nullptr) return 0;
    CRcLevel2Calc& calc = *m_pLevel2Calc;
    CRcSegmentBase& segment = *m_pLevel2Segment;
    // The ultimate moment of the minimum-rebar check is that of the unconfined section without
    // concrete in tension; the document's level-2 settings are restored afterwards.
    const std::int32_t tensionZone = segment.m_nTensionZone;
    const std::int32_t law = segment.m_nStressStrainLaw;
    segment.m_nTensionZone = 0;
    segment.m_nStressStrainLaw = 0;
    calc.m_nSideBars = 0;
    calc.m_pSection = m_pSection;
    calc.m_nLumpedFaces = member.m_material.m_nRebarCheckPosition;
    calc.m_dN = m_dN3;
    CRcSegmentStressData data;
    CRcSegmentAnswerInfo answer;
    const int solved = calc.CalcUltimatePoint(segment, data, answer, 1);
    segment.m_nTensionZone = tensionZone;
    segment.m_nStressStrainLaw = law;
    if (solved == 0) return 0;
    Mu = answer.m_dM;
    return 1;
}

// ---- rules ----

namespace {

// The beam-member part that the older rules share: p·s at least, 2 % of s at most.
void OlderBeamPart(CRcNeedAs* record, double ratio, double s) {
    record->m_dAsMin1 = record->m_dAsMin = ratio * s;
    record->m_dAsMax = 0.02 * s;
}

// The column-member part that the older rules share: 0.8 % of the needed concrete area (first
// formula) against 0.0015·Ac by the member's judgement rule, at most 6 %.
void OlderColumnPart(CRcSectionCalc& calc, const CRcMember& member, CRcStressAnswerInfo* result,
                     CRcNeedAs* record) {
    double Ac = 0.0, Zc = 0.0;
    calc.GetAreaAndModulus(member, result, Ac, Zc);
    const double columnArea = calc.CalcColumnMinRebar(member, record, 1);
    record->m_dAsMin1 = record->m_dAsMin = columnArea;
    record->m_dAsMin2 = 0.0015 * Ac;
    record->m_dAsMax = 0.06 * Ac;
    switch (member.m_nMinRebarRule) {
    case 1: record->m_dAsMin = std::min(columnArea, record->m_dAsMin2); break;
    case 2: break;
    default: record->m_dAsMin = std::max(columnArea, record->m_dAsMin2); break;
    }
}

}  // namespace

int CRcSectionCalc::CalcMinRebarEdition0(int check, const CRcMember& member, CRcStressAnswerInfo* result,
                                         CRcNeedAs* record) {
    if (check != 0) {
        OlderColumnPart(*this, member, result, record);
        return 1;
    }
    OlderBeamPart(record, OlderBeamRatio(m_nMode), GetShearSectionValues(*m_pSection, member, m_dM).s);
    record->m_dAsMin2 = record->m_dAsMin;
    return 1;
}

int CRcSectionCalc::CalcMinRebarS55(int check, const CRcMember& member, CRcStressAnswerInfo* result,
                                    CRcNeedAs* record) {
    if (check != 0) {
        OlderColumnPart(*this, member, result, record);
        return 1;
    }
    OlderBeamPart(record, OlderBeamRatio(m_nMode), GetShearSectionValues(*m_pSection, member, m_dM).s);
    return 1;
}

int CRcSectionCalc::CalcMinRebarH2(int check, const CRcMember& member, CRcStressAnswerInfo* result,
                                   CRcNeedAs* record) {
    if (check != 0) {
        OlderColumnPart(*this, member, result, record);
        return 1;
    }
    OlderBeamPart(record, 0.002, GetShearSectionValues(*m_pSection, member, m_dM).s);
    record->m_dMc = CalcCrackingMoment(member, result, record, GetMinRebarAxialForce(member));
    return 1;
}

int CRcSectionCalc::CalcMinRebarH9(int check, const CRcMember& member, CRcStressAnswerInfo* result,
                                   CRcNeedAs* record) {
    record->m_dAsMinLast = CalcWidthMinRebar(check, member);
    if (check == 0) {
        record->m_dMc = CalcCrackingMoment(member, result, record, GetMinRebarAxialForce(member));
        record->m_dValue16 = m_dN3;
        double Mu = 0.0;
        if (CalcMinRebarUltimateMoment(member, Mu) == 0) return 0;
        record->m_dMu = Mu;
        record->m_dAsMax = 0.02 * GetShearSectionValues(*m_pSection, member, m_dM).s;
        return 1;
    }
    const double first = CalcColumnMinRebar(member, record, 1);
    record->m_dAsMin1 = record->m_dAsMin = first;
    if (member.m_nSecondColumnFormula != 0) {
        const double second = CalcColumnMinRebar(member, record, 0);
        record->m_dAsMin2 = second;
        record->m_dAsMin = std::max(first, second);
    } else {
        record->m_dAsMin2 = 0.0;
    }
    double Ac = 0.0, Zc = 0.0;
    GetAreaAndModulus(member, result, Ac, Zc);
    record->m_dAsMax = 0.06 * Ac;
    return 1;
}

int CRcSectionCalc::CalcMinRebarS57(int check, const CRcMember& member, CRcStressAnswerInfo* result,
                                    CRcNeedAs* record) {
    record->m_dAsMinLast = CalcWidthMinRebar(check, member);
    record->m_dValue16 = m_dN3;
    record->m_dMc = CalcCrackingMoment(member, result, record, m_dN3);
    const std::optional<double> Mu = m_pSection->CalcUltimateMoment(member, m_dM, m_dN3);
    if (!Mu || !std::isfinite(*Mu)) return 0;  // no closed-form ultimate moment to judge by
    record->m_dMu = *Mu;
    if (check == 0) {
        record->m_dAsMin = record->m_dAsMinLast;
        record->m_dAsMax = 0.02 * GetShearSectionValues(*m_pSection, member, m_dM).s;
        return 1;
    }
    const double area = CalcColumnMinRebar(member, record, 1);
    record->m_dAsMin1 = record->m_dAsMin2 = record->m_dAsMin = area;
    double Ac = 0.0, Zc = 0.0;
    GetAreaAndModulus(member, result, Ac, Zc);
    record->m_dAsMax = 0.06 * Ac;
    return 1;
}
