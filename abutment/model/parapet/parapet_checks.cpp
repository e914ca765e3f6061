// The parapet's check runs for one face at a time, and the three checks of the fall-prevention
// device on the back face under the newer editions (the device case): the ultimate moment of the
// parapet base, the punching shear around the device and the shear capacity of the parapet.

#include "abutment/model/parapet/parapet_info.h"

#include "common/model/forces/force_list.h"
#include "common/model/globals.h"
#include "common/model/text/design_rounding.h"
#include "common/rc/check/rc_section_calc.h"
#include "common/rc/check/rc_shear_answer.h"
#include "common/rc/check/rc_shear_rebar_data.h"
#include "common/rc/check/rc_stress_check_values.h"
#include "common/rc/check/stress_limits.h"
#include "common/rc/positions/rc_moment_results.h"
#include "common/rc/section/rc_base.h"

#include <cmath>

namespace abutment {

namespace {

// π as the device's resisting area takes it.
constexpr double kDevicePi = 3.141592653589796;

// The front face checks the cases whose value is at most 0, the back face those of at least 0.
bool FaceTakesCase(int face, double value) { return face == 0 ? value <= 0.0 : value >= 0.0; }

}  // namespace

int CParapetInfo::PrepareChecks() {
    if (m_member.m_material.Validate() == 0) return 0;
    // The shear check section: at the parapet root, or half the member height above it.
    const double x = m_nShearPosition == 1 ? 0.0 : RoundDesignValue(m_dBP * 0.5, 3);
    for (CParapetShearRoot& root : m_shearRoots) root.m_nInsideParapet = x < m_dHP ? 1 : 0;
    return 1;
}

int CParapetInfo::CalcMomentCheck(const CForceListRoot& forces, int face) {
    if (face != 0 && face != 1) return 0;
    CParapetMomentRoot& root = GetMomentRoot(face);
    CRcBase* section = root.GetBentBarArrangement()->GetSection();
    if (section == nullptr) return 0;
    CRcSectionCalc calc;
    calc.m_pSection = section;
    if (face == 0) calc.m_addedCompression = FrontFaceCompressionBars();

    std::int32_t checked = 0;
    std::int32_t failing = 0;
    for (std::size_t c = 0; c < root.GetResultCount(); ++c) {
        const auto index = static_cast<std::ptrdiff_t>(c);
        auto* result = dynamic_cast<CRcBeamMomentResult*>(root.GetResult(index, 1));
        const CForceList* force = forces.GetAt(index);
        if (result == nullptr || force == nullptr) return 0;
        const double M = force->m_dM;
        result->SetMoment(M);
        result->SetCalculated(0);
        if (!FaceTakesCase(face, M)) continue;

        double sigmaCa = 0.0, sigmaCaN = 0.0, sigmaSa = 0.0, sigmaSaC = 0.0;
        m_member.GetAllowableStresses(*force, sigmaCa, sigmaCaN, sigmaSa, sigmaSaC);
        result->m_dSigmaCa = sigmaCa;
        result->m_dSigmaSa = sigmaSa;
        result->m_dSigmaSaC = sigmaSaC;
        result->m_dAxialForce = 0.0;
        calc.m_dM = M;
        calc.m_dN = 0.0;
        if (calc.CalcStresses(m_member, result) == 0) return 0;
        result->SetCalculated(1);
        result->m_nSigmaCOk = StressWithin(result->m_dSigmaC, sigmaCa) ? 1 : 0;
        result->m_nSigmaSOk = StressWithin(result->m_dSigmaS, sigmaSa) ? 1 : 0;
        bool pass = result->m_nSigmaCOk != 0 && result->m_nSigmaSOk != 0;

        double required = 0.0;
        if (calc.CalcNeedAsForCases(m_member, nullptr, static_cast<int>(c), face == 1 ? 1 : 2, required, force) == 0)
            return 0;
        CRcNeedAs& need = result->m_needAs;
        need.m_dSigmaCa = sigmaCa;
        need.m_dSigmaCaN = sigmaCaN;
        need.m_dSigmaSa = sigmaSa;
        need.m_dSigmaSaC = sigmaSaC;
        need.m_dAsRequired = required;
        // The minimum rebar of the section (σbt, the cracking and ultimate moments, the minimum
        // areas), judged by the member's rule as the footing's sections are: the parapet fails on it
        // as on its stresses.
        section->CalcRebarSums(m_member, M);
        calc.m_dM = M;
        if (calc.CheckMinRebar(m_member, result) == 0) return 0;
        if (result->GetCheckFlag() == 0) pass = false;
        // The resisting moment of the section at the case's allowables, solved on a copy so that
        // the result keeps the case's own stresses; it is kept in the result's free value.
        CRcBeamMomentResult resisting;
        resisting.Copy(*result);
        calc.m_dSigmaCa = sigmaCa;
        calc.m_dSigmaSa = sigmaSa;
        calc.m_dSigmaSaC = sigmaSaC;
        if (calc.CalcResistingMoment(m_member, &resisting, M < 0.0 ? 2 : 1) == 0) return 0;
        result->m_dValue1 = std::fabs(calc.m_dM);
        if (result->IsOk() == 0) pass = false;
        result->m_nJudgement = pass ? 1 : 0;
        ++checked;
        if (!pass) ++failing;
    }
    if (face == 1 && HasDevice() != 0) {
        m_device.m_nMomentOk = m_device.m_dMo <= m_device.m_dMu ? 1 : 0;
        m_device.m_nAllOk = m_device.m_nMomentOk;
    }
    root.SetCalculatedCount(checked);
    root.SetNgCount(failing);
    return 1;
}

CRcLumpedSteel CParapetInfo::FrontFaceCompressionBars() const {
    CRcLumpedSteel bars;
    const CParapetMomentRoot& back = GetMomentRoot(1);
    const CRcBase* section = back.GetBars().GetSection();
    if (HasDevice() == 0 || back.IsEnabled() == 0 || section == nullptr) return bars;
    bars.area = 0.5 * section->GetFaceBarArea(0);
    bars.depth = section->GetFaceBarCentroid(0);
    return bars;
}

int CParapetInfo::CalcShearCheck(CRcShearRebarData& work, int face) {
    if (face != 0 && face != 1) return 0;
    CParapetShearRoot& root = GetShearRoot(face);
    CRcShearStArrInfo& bars = *root.GetShearArrangement();
    CRcBase* section = bars.GetSection();
    if (section == nullptr) return 0;
    // The section values of the shear check: the gross section of the bars' section.
    CRcStressCheckValues values;
    {
        CRcSectionCalc calc;
        calc.m_pSection = section;
        CRcStressAnswerInfo answer;
        if (calc.CalcStresses(m_member, &answer) == 0) return 0;
        answer.GetCheckValues(values);
    }
    // The shear section is the face's bending section taken per metre: its one bar layout holds the
    // face's tension bars, whose centroid lies d' inside the face (d = H − d') and whose area gives
    // the tension bar ratio of the concrete's share.
    work.m_dCover = section->GetFaceBarCentroid(0);
    work.m_dAs = section->GetFaceBarArea(0);
    if (!std::isfinite(work.m_dCover) || !(work.m_dAs >= 0.0)) return 0;
    root.m_nCheckAtRoot = m_nShearPosition;
    work.ResetResults();
    work.m_nCurrentIndices[1] = face;
    work.m_nCallerInt = root.m_nCheckAtRoot;
    work.m_pArrangement = &bars;
    root.SetCalculatedCount(0);
    root.SetNgCount(0);
    const bool withBars = root.m_nDiagonalBars != 0;
    // Without diagonal bars the required area is shown per 100 mm (SI) or 10 cm of the member.
    const double perLength = g_UnitSystem == 1 ? 100.0 : 10.0;

    std::int32_t checked = 0;
    std::int32_t failing = 0;
    for (std::size_t i = 0; i < root.GetResultCount(); ++i) {
        auto* result = dynamic_cast<CRcBeamShearResult*>(root.GetResult(static_cast<std::ptrdiff_t>(i), 1));
        if (result == nullptr) return 0;
        result->SetCalculated(0);
        result->m_dAw = withBars ? bars.m_dAw : 0.0;
        if (!FaceTakesCase(face, result->GetShear())) continue;
        work.m_dM = result->GetMoment();
        work.m_dN = result->m_dAxialForce;
        work.m_dS = result->GetShear();
        work.m_nCurrentIndices[0] = result->GetCaseIndex();
        // The allowable of the bars is the case's own, stored in its result by the run that asked
        // the member for it; a result without one keeps the record's.
        if (result->m_dSigmaSa > 0.0) work.m_dSigmaSa = result->m_dSigmaSa;
        if (work.CalcShearRebar(m_member, &values, result, withBars ? 1 : 0) == 0) return 0;
        result->SetCalculated(1);
        const double tauM = result->m_dTauM;
        bool pass = true;
        result->m_nTauA1Ok = result->m_dTauA1 >= tauM ? 1 : 0;
        if (result->m_nTauA1Ok == 0 && result->m_dAwn > result->m_dAw) pass = false;
        result->m_nTauA2Ok = result->m_dTauA2 >= tauM ? 1 : 0;
        if (result->m_nTauA2Ok == 0) pass = false;
        if (!withBars) result->m_dAwn *= perLength;
        result->m_nJudgement = pass ? 1 : 0;
        ++checked;
        if (!pass) ++failing;
    }
    root.SetCalculatedCount(checked);
    root.SetNgCount(failing);

    if (face == 1 && HasDevice() != 0) {
        m_device.m_nPunchingOk = m_device.m_dTau <= m_device.m_dTauA3 ? 1 : 0;
        m_device.CalcShearCapacity(&m_deviceShearBars);
        m_device.m_nCapacityOk = m_device.m_dHF <= m_device.m_dPs ? 1 : 0;
        // All three device checks: a failing punching or capacity check clears the flag, and a
        // passing re-run sets it again when the bending check's moment passed too (a flag that only
        // ever fell would report an earlier failure after the bars had been mended).
        m_device.m_nAllOk = m_device.m_nMomentOk != 0 && m_device.m_nPunchingOk != 0 && m_device.m_nCapacityOk != 0;
    }
    return 1;
}

void CParapetInfo::CalcDevicePunching() {
    const bool si = g_UnitSystem == 1;
    const double lengthDivisor = si ? 1000.0 : 100.0;
    const double stressDivisor = si ? 1000.0 : 10.0;
    const int forceDigits = si ? 1 : 2;
    const int stressDigits = si ? 3 : 2;
    const double d = m_device.m_dD / lengthDivisor;  // m

    if (m_nPunchingForceMode == 0 && m_nDeviceCount > 0)
        m_dSp = RoundDesignValue(m_device.m_dHF / m_nDeviceCount, forceDigits);
    double tauA3 = m_member.m_material.m_concreteAllow.GetAllowableStress(kConcretePunchingTauA3);
    if (g_CodeEdition == 4) tauA3 *= 1.5;
    m_device.m_dTauA3 = tauA3;

    // The device's diagonal bars start from the back face's bars when those are considered.
    bool spacingTaken = false;
    const CParapetShearRoot& back = GetShearRoot(1);
    if (back.m_nDiagonalBars != 0) {
        m_deviceShearBars.m_dTheta = back.GetBars().m_dTheta;
        if (back.GetBars().m_dSpacing > 0.0) {
            m_deviceShearBars.m_dSpacing = back.GetBars().m_dSpacing;
            spacingTaken = true;
        }
    } else {
        m_deviceShearBars.m_dTheta = 90.0;
    }
    if (!spacingTaken) m_deviceShearBars.m_dSpacing = 0.1 * lengthDivisor;

    m_device.m_dBufferSize = m_dBufferH;
    const double Ab = m_nBufferShape == 0 ? d * (kDevicePi * (m_dBufferH + d) + 2.0 * m_dLs)
                                          : d * (2.0 * (m_dBufferH + m_dBufferB + m_dLs) + kDevicePi * d);
    m_device.m_dAb = RoundDesignValue(Ab, 4);
    m_device.m_dTau = m_device.m_dAb > 0.0 ? RoundDesignValue(m_dSp / m_device.m_dAb / stressDivisor, stressDigits) : 0.0;
    m_device.m_nPunchingOk = m_device.m_dTau <= m_device.m_dTauA3 ? 1 : 0;
    m_device.m_dTauC = m_member.m_material.m_concreteAllow.GetAllowableStress(kConcreteShearTauC);

    const double required = m_device.CalcConcreteShare();
    m_deviceShearBars.m_dAreaByForce = required;
    m_deviceShearBars.m_dRequiredArea = required;
    m_deviceShearBars.m_dMinimumArea = 0.0;
    m_deviceShearBars.m_dAw = 0.0;
}

}  // namespace abutment
