// Failure mode, allowable ductility, seismic coefficients and horizontal capacity of a level-2
// result, and its judgement: khe·W ≤ Pa and, where required, the residual displacement.

#include "pier/calc/column/level2/column_level2_check.h"

#include "common/model/globals.h"
#include "common/model/text/design_rounding.h"
#include "common/model/units.h"
#include "common/rc/level2/level2_factors.h"
#include "pier/model/column/pier_column_info.h"

#include <cmath>

namespace pier::calc {

namespace level2_seismic {

double Round2(double v) { return RoundDesignValue(v, 2); }

// The lower bound of the seismic coefficients of a ground-motion type: 0.3 (type I), 0.6 (type II).
double MotionTypeKhFloor(int t) { return t == 1 ? 0.6 : 0.3; }

bool AllFinite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

}  // namespace level2_seismic

int ColumnLevel2Check::CalcColumnLevel2Seismic(int a, int s, int t) {
    if (SetLevel2Capacity(a, s, t) == 0) return 0;
    SetLevel2SeismicCoefficient(a, s, t);
    SetLevel2ColumnInertia(a, s, t);
    SetLevel2DesignCoefficient(a, s, t);
    const CColumnLevel2Result& r = *Result(a, s, t);
    return level2_seismic::AllFinite({r.m_dMua, r.m_dPa, r.m_dKy, r.m_dKhc, r.m_dKhUsed, r.m_dColumnInertia}) ? 1 : 0;
}

int ColumnLevel2Check::SetLevel2Capacity(int a, int s, int t) {
    CColumnLevel2Result& r = *Result(a, s, t);
    const CColumnEqDirectionInfo& dir = *column_.GetLevel2Direction(a);
    const CColumnEqBasicInfo& basic = column_.m_eqBasic;
    const bool newer = IsNewerEdition();
    const CColumnLV2MomentResult& ultimate = r.m_states[kLevel2Ultimate];
    const CColumnLV2MomentResult& yield = r.m_states[newer ? kLevel2Yield : kLevel2FirstYield];
    const double Pu = ultimate.m_dP, deltaU = ultimate.m_dDelta;
    const double Py = yield.m_dP, deltaY = yield.m_dDelta;
    const double Ps = r.m_ps.m_dPs, Ps0 = r.m_ps0.m_dPs;
    const double delta0 = r.m_dDelta0;

    // The failure mode: bending (0), bending turning into shear (1, from edition index 3), shear (2).
    if (newer) {
        r.m_nFailureMode = Pu <= Ps ? 0 : Pu <= Ps0 ? 1 : 2;
    } else {
        r.m_nFailureMode = Pu <= Ps ? 0 : 2;
    }
    const int mode = r.m_nFailureMode;
    r.m_dAlpha = dir.m_dAlpha[static_cast<std::size_t>(t)];
    if (basic.m_bIsolation != 0 && mode == 0) r.m_dAlpha *= 2.0;
    if (r.UpdateComputedDuctility() == 0) return 0;
    // The allowable ductility, limited before edition index 3 when asked, and the capacity Pa.
    r.m_dPu = Pu;
    r.m_bMuaLimited = 0;
    if (!newer && basic.m_bLimitDuctility != 0 && basic.m_dMuLimit < r.m_dMuaComputed) {
        r.m_bMuaLimited = 1;
        r.m_dMua = basic.m_dMuLimit;
        r.m_dPu = Py + (Pu - Py) * (deltaY - delta0) * (basic.m_dMuLimit - 1.0) / (deltaU - deltaY);
        r.m_dPa = mode == 0 ? r.m_dPu : Ps;
        AddColumnLevel2Message(a, s, t, nullptr, kLevel2DuctilityLimited);
    } else {
        r.m_dMua = r.m_dMuaComputed;
        if (newer)
            r.m_dPa = mode == 2 ? Ps0 : Pu;
        else
            r.m_dPa = mode == 0 ? Py + (Pu - Py) * 2.0 / 3.0 : Ps;
    }
    r.m_dPc = r.m_states[kLevel2Cracking].m_dP;
    r.m_bPcBelowPu = newer && mode == 0 ? (r.m_dPc < r.m_dPu ? 1 : 0) : 1;
    return 1;
}

void ColumnLevel2Check::SetLevel2SeismicCoefficient(int a, int s, int t) {
    using level2_seismic::Round2;
    CColumnLevel2Result& r = *Result(a, s, t);
    CColumnEqDirectionInfo& dir = *column_.GetLevel2Direction(a);
    const CColumnEqBasicInfo& basic = column_.m_eqBasic;
    const int edition = g_CodeEdition;
    const double delta0 = r.m_dDelta0;
    r.m_dCsFactor = edition == 4 ? dir.m_dCD / std::sqrt(2.0 * r.m_dMua - 1.0) : 1.0;
    const double cs = r.m_dCsFactor;
    const double cz = basic.m_dZoneFactor;
    if (IsNewerEdition()) {
        // The stiffness to the first yield; khc0 of the ground type at the entered period.
        const CColumnLV2MomentResult& firstYield = r.m_states[kLevel2FirstYield];
        const double floor = level2_seismic::MotionTypeKhFloor(t);
        r.m_dKy = firstYield.m_dP / (firstYield.m_dDelta - delta0);
        r.m_dKhc0 = StandardSeismicCoefficient(t, basic.m_nGroundType, dir.m_dT[static_cast<std::size_t>(s)]);
        r.m_dCzKhc0 = Round2(cz * r.m_dKhc0);
        r.m_dKhc = r.m_dKhcBounded = Round2(cs * cz * r.m_dKhc0);
        if (edition == 3 && r.m_dKhc < floor) r.m_dKhcBounded = floor;
        if (edition == 4 && r.m_dCzKhc0 < floor) r.m_dKhcBounded = Round2(cs * floor);
    } else {
        // The stiffness to the yield gives the period, written back into the direction's data.
        const CColumnLV2MomentResult& yield = r.m_states[kLevel2FirstYield];
        r.m_dKy = yield.m_dP / (yield.m_dDelta - delta0);
        r.m_dWtOverKy = dir.m_dWT[static_cast<std::size_t>(t)] / r.m_dKy;
        const double T = 2.01 * std::sqrt(r.m_dWtOverKy);
        dir.m_dT[static_cast<std::size_t>(s)] = T;
        r.m_dKhc0OrCr = VibrationFactorCr(basic.m_nGroundType, T);
        r.m_dKhc0 = basic.GetOlderStandardKhc0();
        r.m_dKhc = r.m_dKhcBounded = r.m_dCzKhc0 = Round2(basic.m_dImportanceFactor * cz * r.m_dKhc0 * r.m_dKhc0OrCr);
        if (r.m_dKhcBounded < 0.3) r.m_dKhcBounded = 0.3;
    }
}

void ColumnLevel2Check::SetLevel2ColumnInertia(int a, int s, int t) {
    // Moments of inertia of the column (and of a cap beam as stiff as it) for the report.
    CColumnLevel2Result& r = *Result(a, s, t);
    const auto ti = static_cast<std::size_t>(t);
    const double h = column_.GetLevel2Direction(a)->m_dHeight[ti];
    const double k = IsSI() ? 1000.0 : 10.0;
    const double Ec = column_.m_member.m_material.m_dConcreteModulus;
    const bool rigid = BeamRigid(a);
    if (column_.m_eqBasic.m_bYieldInertiaCorrection != 0) {
        const double hb = rigid ? h - ColumnHeight() : column_.m_superWeight[static_cast<std::size_t>(a)].m_dHU[ti];
        r.m_dColumnInertia = r.m_dKy * (h * h * h - hb * hb * hb) / (3.0 * Ec * k);
    } else {
        r.m_dColumnInertia = r.m_dKy * h * h * h / (3.0 * Ec * k);
    }
    r.m_dBeamInertia = rigid ? -1.0 : r.m_dColumnInertia;
}

void ColumnLevel2Check::SetLevel2DesignCoefficient(int a, int s, int t) {
    using level2_seismic::Round2;
    CColumnLevel2Result& r = *Result(a, s, t);
    const CColumnEqDirectionInfo& dir = *column_.GetLevel2Direction(a);
    const CColumnEqBasicInfo& basic = column_.m_eqBasic;
    const int edition = g_CodeEdition;
    const double cz = basic.m_dZoneFactor;
    // khcm of an isolated bridge, bounded below by the motion type's floor before edition index 4.
    if (edition < 4) {
        r.m_dCdKhc = r.m_dKhDesign = Round2(dir.m_dCD * r.m_dKhcBounded);
        if (r.m_dKhDesign < level2_seismic::MotionTypeKhFloor(t)) r.m_dKhDesign = level2_seismic::MotionTypeKhFloor(t);
    } else {
        r.m_dKhDesign = r.m_dKhcBounded;
    }
    // khe by the direction's handling: computed, entered, the larger of both, or 0.4·cz.
    const std::int32_t handling = a == 0 ? basic.m_nKhcInputAxis : basic.m_nKhcInputPerp;
    const double input = dir.m_dKhInput[static_cast<std::size_t>(s)][static_cast<std::size_t>(t)];
    if (handling == 0 || handling == 2) {
        r.m_dKheComputed = edition == 4 ? r.m_dKhDesign : Round2(r.m_dKhDesign / std::sqrt(2.0 * r.m_dMua - 1.0));
        r.m_dKhUsed = r.m_dKheComputed;
        const double lower = Round2(0.4 * cz);
        if (IsNewerEdition() && handling == 0 && r.m_dKhUsed < lower) r.m_dKhUsed = lower;
        if (handling == 2 && r.m_dKhUsed < input) {
            r.m_dKhUsed = input;
            AddColumnLevel2Message(a, s, t, nullptr,
                                   edition == 4 ? "設計水平震度は入力値を用いました。" : "等価水平震度は入力値を用いました。");
        }
    } else if (handling == 3) {
        r.m_dKhc = r.m_dKhcBounded = r.m_dKhDesign = r.m_dKheComputed = r.m_dKhUsed = Round2(0.4 * cz);
    } else {
        r.m_dKheComputed = r.m_dKhUsed = input;
    }
}

int ColumnLevel2Check::JudgeColumnLevel2(int a, int s, int t) {
    CColumnLevel2Result& r = *Result(a, s, t);
    CColumnEqDirectionInfo& dir = *column_.GetLevel2Direction(a);
    const CColumnEqBasicInfo& basic = column_.m_eqBasic;
    const auto ti = static_cast<std::size_t>(t);
    const int edition = g_CodeEdition;
    dir.ComputeEquivalentWeight(s, t, basic.m_bEquivalentWeight);
    r.m_dKhW = RoundDesignValue(r.m_dKhUsed * r.m_dW, ForceDecimals());
    r.m_bCapacityOk = r.m_dKhW <= r.m_dPa ? 1 : 0;
    if (r.m_bCapacityOk == 0) AddColumnLevel2Message(a, s, t, nullptr, kLevel2CapacityFails);

    const std::int32_t handling = a == 0 ? basic.m_nKhcInputAxis : basic.m_nKhcInputPerp;
    if (edition >= 3 && basic.m_bResidualCheck != 0 && basic.m_nImportance == 1 && handling != 1) {
        r.m_bResidualChecked = 1;
        r.m_dKhc0OrCr = 0.6;
        r.m_dR = 0.0;
        const double kb = edition == 3 ? r.m_dKhDesign : r.m_dCzKhc0;
        const double ratio = kb * r.m_dW / r.m_dPa;
        r.m_dMuR = (ratio * ratio + 1.0) / 2.0;
        r.m_dMuRForDeltaR = r.m_dMuR >= 1.0 ? r.m_dMuR : 1.0;
        r.m_dDeltaRa = dir.m_dHeight[ti] / 100.0;
        const double deltaY = r.m_states[kLevel2Yield].m_dDelta;
        r.m_dDeltaR = 0.6 * (r.m_dMuRForDeltaR - 1.0) * deltaY;
        if (!std::isfinite(r.m_dMuR) || !std::isfinite(r.m_dDeltaR)) return 0;
        r.m_bResidualOk = r.m_dDeltaRa < r.m_dDeltaR ? 0 : 1;
        if (r.m_bResidualOk == 0) AddColumnLevel2Message(a, s, t, nullptr, kLevel2ResidualFails);
    } else {
        r.m_bResidualChecked = 0;
        r.m_bResidualOk = 1;
    }
    r.m_nMotionType = t;
    r.SetResultPresent(1);
    r.m_bOverallOk = r.m_bCapacityOk != 0 && r.m_bResidualOk != 0 ? 1 : 0;
    return 1;
}

}  // namespace pier::calc
