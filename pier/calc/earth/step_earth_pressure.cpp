/*
 * Turns the soil pressure behind the step into a force list, from entered forces or from
 * coefficients. CalcStepEarthPressureForces decides: it computes the active side, weighs its
 * moment against the case's, and then keeps it, clears it or replaces it with a limited passive
 * pressure. CalcStepEarthPressureSide picks the source; the coefficient route runs through
 * MakeStepPressureParameters, StepEarthPressureProfileOf and StepEarthPressureDiagram. The record
 * found by GetStepEarthPressInfo is shared state: unit weights and missing coefficients are
 * written into it along the way.
 */
#include "pier/calc/earth/step_earth_pressure.h"

#include "common/model/geometry/angles.h"
#include "common/model/soil/earth_press_info.h"
#include "common/model/soil/earth_pressure_diagram.h"
#include "pier/calc/calc_rounding.h"
#include "pier/calc/shapes/footing_profile.h"
#include "pier/model/tarvo_pcalc.h"

#include <algorithm>
#include <cmath>

namespace pier::calc {

namespace step_pressure_detail {

// Active/passive rules of the record.
constexpr int kDecideSide = 0;     // 主働/受働土圧を判定する
constexpr int kAlwaysActive = 1;   // 常に主働土圧として取扱う
// Differs from kDecideSide when the active pressure fails the moment test: nothing acts then, and
// the passive side is not tried.
constexpr int kActiveOnly = 2;     // 主働土圧時のみ考慮する
constexpr int kLargerMoment = 3;   // 合計ﾓｰﾒﾝﾄが大となる場合

// Any other value of m_nInputMethod sends CalcStepEarthPressureSide through the coefficients.
constexpr int kInputForces = 1;    // 土圧力を入力する

bool IsColumn(int member) { return member == StepPressureMember::Column; }

double ColumnWidthAlongStep(const CTarvoPCalc& model) {
    const CTarvoStructPier& pier = model.GetStructPier();
    return model.GetStepDirection() == 1 ? pier.m_dL3 : pier.m_dB3;
}

double ColumnWidthAcrossStep(const CTarvoPCalc& model) {
    const CTarvoStructPier& pier = model.GetStructPier();
    return model.GetStepDirection() == 1 ? pier.m_dB3 : pier.m_dL3;
}

// The soil behind the step takes the unit weights of the model.
void TakeUnitWeights(const CTarvoPCalc& model, CEarthPressInfo& record) {
    // MakeStepPressureParameters reads both weights from the record and does not refresh them, so
    // this has to run before it.
    record.m_dGamma = model.GetUnitWeight().m_dStepSoil;
    record.m_dGammaSubmerged = model.GetUnitWeight().m_dStepSoilSubmerged;
}

double ActingWidth(const CTarvoPCalc& model, const CEarthPressInfo& record, int member) {
    // The footing ignores the record's width rule. For the column, a rule other than 0 and 1 means
    // the width held in block 0.
    if (!IsColumn(member)) return model.GetFootingShapeRecord().m_dWidth;
    switch (record.m_nLoadWidthRule) {
    case 0: return ColumnWidthAcrossStep(model);
    case 1: return model.GetFootingShapeRecord().m_dWidth;
    default: return record.m_blocks[0].m_dValue1;
    }
}

// One trapezoid of the pressure diagram (common/model/soil/earth_pressure_diagram.h).
EpTrapezoidPart Trapezoid(double pTop, double pBottom, double height, double bottomLevel) {
    return CalcEpTrapezoidPart(pTop, pBottom, height, bottomLevel);
}

}  // namespace step_pressure_detail

using namespace step_pressure_detail;

const CEarthPressInfo* GetStepEarthPressInfo(const CTarvoPCalc& model, int member, int level1) {
    if (IsColumn(member))
        return level1 != 0 ? &model.GetColumnInfo().m_earthPress : &model.GetColumnInfo().m_earthPressLevel2;
    CFootingOption options;
    model.GetFootingOption(options);
    // For the footing, level1 matters only with option 3; otherwise both levels return record 0
    // and share its coefficients.
    const bool separateLevel2 = level1 == 0 && options.Get(kFootLevel2EarthPressure) == 3;
    return model.GetStepEarthPressRecord(separateLevel2 ? 1 : 0);
}

CEarthPressInfo* GetStepEarthPressInfo(CTarvoPCalc& model, int member, int level1) {
    // The model is the caller's to change: the record found in it is too.
    return const_cast<CEarthPressInfo*>(GetStepEarthPressInfo(static_cast<const CTarvoPCalc&>(model), member, level1));
}

bool IsStepPressureComputed(const CEarthPressInfo& record) {
    if (record.m_nInputMethod != 0) return true;
    // Looks at slot 0 alone, so a missing coefficient in slot 1 does not make the set pending
    // again. The negated comparison also counts NaN as missing.
    for (int kind = 0; kind < 4; ++kind)
        if (!(record.GetCoefficient(kind, 0) > 0.0)) return false;
    return true;
}

int IsStepEarthPressDone(CTarvoPCalc& model, int member, int level1) {
    const CEarthPressInfo* record = GetStepEarthPressInfo(model, member, level1);
    return record != nullptr && IsStepPressureComputed(*record) ? 1 : 0;
}

bool GetStepEarthPressInput(CTarvoPCalc& model, int passive, int seismic, int member, int level1, CEpInputInfo& out) {
    const CEarthPressInfo* record = GetStepEarthPressInfo(model, member, level1);
    if (record == nullptr) return false;
    out.CopyFrom(record->m_input[static_cast<std::size_t>(CEarthPressInfo::KindOf(passive, seismic))]);
    return true;
}

double StepEarthPressureIntensity(const StepPressureParameters& p, double z, double gamma, double coefficient) {
    // The default of -1 selects the formula with cohesion below; a value from -0.1 up replaces k
    // and leaves cohesion out. With coefficient 0.5, q 10, gamma 18 and z 2 the result is 0.5 *
    // (10 + 36) = 23 before rounding.
    if (coefficient >= -0.1) return RoundIntensity(coefficient * (p.q + gamma * z));
    const double sigma = p.passive != 0 ? -1.0 : 1.0;
    // Active example with k 0.25, gamma 18, z 4, c 5 and q 10: 18 - 5 + 2.5 = 15.5. On the passive
    // side the cohesion term is added instead, giving 25.5.
    return RoundIntensity(p.k * gamma * z - 2.0 * std::sqrt(p.k) * p.c * sigma + p.k * p.q);
}

StepPressureProfile StepEarthPressureProfileOf(const StepPressureParameters& p) {
    StepPressureProfile profile;
    // Set ahead of the early returns, so an empty profile still carries its lower level; layers
    // stays 0, which StepEarthPressureDiagram takes as nothing to add.
    profile.base = p.lower;
    if (!(p.k > 0.0 && p.gamma > 0.0)) return profile;
    const double zone = std::max(p.top - p.lower, 0.0);
    if (zone <= 0.0) return profile;
    // Depth of the water level below the top: the soil below it weighs γ'.
    const bool water = p.water > 0.0 && p.water > p.lower;
    // Without water zw equals the zone, so there is a single wet layer. Water at or above the top
    // gives zw 0, and the whole zone is weighed as submerged.
    const double zw = water ? std::max(p.top - p.water, 0.0) : zone;
    const double sigma = p.passive != 0 ? -1.0 : 1.0;
    // Effective overburden at depth z, and the intensity there.
    const auto overburden = [&](double z) { return p.gamma * std::min(z, zw) + p.gammaSub * std::max(z - zw, 0.0); };
    // The intensity by the effective overburden: K·σv ∓ 2·c·√K + K·q.
    const auto intensity = [&](double z) { return StepEarthPressureIntensity(p, overburden(z), 1.0); };

    double start = 0.0;
    if (p.passive == 0 && p.c > 0.0) {
        // Down to the tension depth the active pressure would be negative: it starts there.
        const double needed = (2.0 * std::sqrt(p.k) * p.c * sigma - p.k * p.q) / p.k;
        // needed is the effective overburden at which the active intensity reaches 0. With k 0.25,
        // c 10 and q 10 it is (10 - 2.5) / 0.25 = 30. When the surcharge outweighs the cohesion it
        // is not positive and the diagram starts at the top.
        if (needed > 0.0) {
            double z0 = needed / p.gamma;
            // The first guess assumes wet soil all the way down; beyond the water level the
            // remainder is divided by the submerged weight. With needed 30, gamma 18, gammaSub 9
            // and zw 1, the guess 1.67 passes zw, so z0 = 1 + 12 / 9 = 2.33 before rounding.
            if (z0 > zw) z0 = p.gammaSub > 0.0 ? zw + (needed - p.gamma * zw) / p.gammaSub : zone;
            z0 = RoundLength(z0);
            // The tension depth takes up the whole zone, so no layer is added.
            if (z0 >= zone) return profile;
            start = z0;
        }
    }
    // The layers from the top: above the water level, then below it.
    const double pStart = start > 0.0 ? 0.0 : intensity(0.0);
    // Neighbouring layers share a boundary value: the first layer stores its top in p[0], and each
    // layer stores its bottom in p[i + 1]. The arrays hold two layers at most, which the two calls
    // below keep to.
    const auto add = [&](double pTop, double pBottom, double height, double bottomLevel) {
        const std::size_t i = static_cast<std::size_t>(profile.layers);
        if (i == 0) profile.p[0] = pTop;
        profile.p[i + 1] = pBottom;
        profile.h[i] = height;
        const EpTrapezoidPart part = Trapezoid(pTop, pBottom, height, bottomLevel);
        profile.resultant[i] = part.force;
        profile.level[i] = part.level;
        ++profile.layers;
    };
    // Skipped when the tension depth reaches the water level or zw is 0; the layer below the water
    // is then the only one.
    if (start < zw) {
        const double end = std::min(zw, zone);
        add(pStart, intensity(end), end - start, p.top - end);
    }
    if (zw < zone) {
        const double from = std::max(zw, start);
        // A layer that begins at start takes pStart, which keeps the exact 0 at the tension depth
        // that the triangle test compares with.
        add(from == start ? pStart : intensity(from), intensity(zone), zone - from, p.lower);
    }
    const bool triangle = profile.p[0] == 0.0;
    profile.kind = profile.layers == 1 ? (triangle ? 1 : 2) : (triangle ? 3 : 4);
    return profile;
}

void StepEarthPressureDiagram(const StepPressureParameters& p, CForceList& out) {
    const StepPressureProfile profile = StepEarthPressureProfileOf(p);
    if (profile.layers == 0) return;
    double force = 0.0, moment = 0.0;
    for (int i = 0; i < profile.layers; ++i) {
        force += profile.resultant[static_cast<std::size_t>(i)];
        moment += profile.resultant[static_cast<std::size_t>(i)] * profile.level[static_cast<std::size_t>(i)];
    }
    const double delta = p.delta * kRadiansPerDegree;
    // The resultants are per metre until multiplied by the width. With force 40, delta 30 degrees
    // and width 5, H is 173.2 and V is 100; with delta -30, V becomes -100 while H stays the same.
    out.m_dH += RoundForce(force * std::cos(delta) * p.width);
    const double v = RoundForce(force * std::sin(delta) * p.width);
    out.m_dV += v;
    out.m_dMy += RoundForce(moment * std::cos(delta) * p.width);
    out.m_dMx += RoundForce(v * p.lever);
}

StepPressureDirectValues ComputeStepEarthPressureDirect(CTarvoPCalc& model, int side, int seismic, int buoyancy,
                                                        int member, int level1) {
    StepPressureDirectValues values;
    const CEarthPressInfo* record = GetStepEarthPressInfo(model, member, level1);
    if (record == nullptr) return values;
    const CEpInputInfo& input = record->m_input[static_cast<std::size_t>(CEarthPressInfo::KindOf(side, seismic))];
    const std::size_t variant = buoyancy != 0 ? 1 : 0;
    const double base = IsColumn(member) ? model.GetStructPier().m_dColumnBaseLevel : 0.0;
    values.pv = input.m_dPv[variant];
    values.ph = input.m_dPh[variant];
    values.width = IsColumn(member) ? 1.0 : model.GetFootingShapeRecord().m_dWidth;
    values.lever = IsColumn(member) ? ColumnWidthAlongStep(model) / 2.0 : model.GetFootingShapeRecord().m_dLength;
    // The entered height is a level, so the column's base level is taken off to get the lever arm
    // of H; for the footing base is 0.
    values.height = input.m_dY[variant] - base;
    // On this return the entered values, width, lever and height are already filled in, but acts
    // stays false and no force is set.
    if ((IsColumn(member) && record->m_dH <= base) || values.height < 0.0) return values;
    values.acts = true;
    CForceList& out = values.forces;
    // With pv 10, ph 20, width 6, lever 4 and height 1.5: V = 60, Mx = 240, H = 120 and My = 180.
    // The moments use the rounded forces.
    out.m_dV = RoundForce(values.pv * values.width);
    out.m_dMx = RoundForce(out.m_dV * values.lever);
    out.m_dH = RoundForce(values.ph * values.width);
    out.m_dMy = RoundForce(out.m_dH * values.height);
    return values;
}

void CalcStepEarthPressureFromInput(CTarvoPCalc& model, CForceList& out, int seismic, int side, int buoyancy,
                                    int member, int level1) {
    // The passive sign change is not made here; CalcStepEarthPressureSide does it afterwards.
    out = ComputeStepEarthPressureDirect(model, side, seismic, buoyancy, member, level1).forces;
}

bool MakeStepPressureParameters(CTarvoPCalc& model, int side, int seismic, int member, int slot, int level1,
                                double waterLevel, int noSurcharge, StepPressureParameters& p) {
    p = StepPressureParameters{};
    CEarthPressInfo* record = GetStepEarthPressInfo(model, member, level1);
    if (record == nullptr) return false;
    // At level 2 the seismic argument carries the motion type, so 0 there still means an
    // earthquake and the seismic water switch applies. kind keeps the raw value, which selects the
    // coefficient of that motion type.
    const int situation = level1 == 0 ? 1 : seismic;
    const bool waterActs = situation != 0 ? record->m_bWaterSeismic != 0 : record->m_bWaterOrdinary != 0;
    const int kind = CEarthPressInfo::KindOf(side, seismic);
    // Fills in a coefficient that is still missing; entered methods are left as they are. The
    // return value is not checked: if k stays at 0 or below, the profile comes out empty. m_dKh is
    // not written here, unlike in CalcStepEarthPressures.
    if (record->m_dK[static_cast<std::size_t>(kind)][static_cast<std::size_t>(slot)] <= 0.0 && record->m_nInputMethod == 0)
        record->CalcCoefficient(side, seismic, slot, 1, level1);

    const double base = IsColumn(member) ? model.GetStructPier().m_dColumnBaseLevel : 0.0;
    p.k = record->m_dK[static_cast<std::size_t>(kind)][static_cast<std::size_t>(slot)];
    p.gamma = record->m_dGamma;
    p.gammaSub = record->m_dGammaSubmerged;
    p.c = record->m_dC;
    p.q = noSurcharge != 0 ? 0.0 : (seismic != 0 ? record->m_dQSeismic : record->m_dQ);
    // The column's H is the level of the soil's top above the footing underside; the step set's H is
    // the height of soil over which the pressure acts, standing on its lower end Ho.
    if (IsColumn(member)) {
        // With m_dH 8, base 2 and a lower end of 3, the zone runs from 1 to 6 above the column
        // base.
        p.top = record->m_dH - base;
        p.lower = std::max(record->m_blocks[0].m_dValue2 - base, 0.0);
    } else {
        p.lower = std::max(record->m_blocks[0].m_dValue2, 0.0);
        // With a lower end of 1 and m_dH 5, the zone again runs from 1 to 6, since the height is
        // added here and not read as a level.
        p.top = p.lower + record->m_dH;
    }
    // The level is passed on without a shift, so it has to be measured from the same origin as top
    // and lower. The -1 switches water off in the profile.
    p.water = waterActs ? waterLevel : -1.0;
    p.width = ActingWidth(model, *record, member);
    p.lever = IsColumn(member) ? ColumnWidthAlongStep(model) / 2.0 : model.GetFootingShapeRecord().m_dLength;
    // The passive wedge's friction acts the other way (−|δ|): its vertical force comes out upward,
    // in the block and in the sums alike.
    p.delta = record->ActingWallFriction(side, seismic, 0, level1);
    p.passive = side;
    return true;
}

void CalcStepEarthPressureFromCoefficients(CTarvoPCalc& model, int side, int seismic, int /*buoyancy*/, int member,
                                           int slot, int level1, double waterLevel, CForceList& out, int noSurcharge) {
    // StepEarthPressureDiagram adds to the list, so it has to start from zero; it also stays
    // cleared when there is no record.
    out.Clear();
    StepPressureParameters p;
    if (MakeStepPressureParameters(model, side, seismic, member, slot, level1, waterLevel, noSurcharge, p))
        StepEarthPressureDiagram(p, out);
}

bool ComputeStepEarthPressureProfile(CTarvoPCalc& model, int side, int seismic, int buoyancy, int member, int slot,
                                     int level1, double waterLevel, StepPressureCase& out) {
    out = StepPressureCase{};
    CEarthPressInfo* record = GetStepEarthPressInfo(model, member, level1);
    if (record == nullptr) return false;
    TakeUnitWeights(model, *record);
    if (!MakeStepPressureParameters(model, side, seismic, member, slot, level1, waterLevel, 0, out.parameters))
        return false;
    out.profile = StepEarthPressureProfileOf(out.parameters);
    // Takes the same arguments, with the surcharge on as in the parameters above. If the record
    // holds entered forces, these come from the entries and not from the profile.
    CalcStepEarthPressureSide(model, side, seismic, buoyancy, member, slot, level1, waterLevel, out.forces, 0);
    return true;
}

void CalcStepEarthPressureSide(CTarvoPCalc& model, int side, int seismic, int buoyancy, int member, int slot,
                               int level1, double waterLevel, CForceList& out, int noSurcharge) {
    out.Clear();
    CEarthPressInfo* record = GetStepEarthPressInfo(model, member, level1);
    if (record == nullptr) return;
    TakeUnitWeights(model, *record);
    if (record->m_nInputMethod == kInputForces)
        CalcStepEarthPressureFromInput(model, out, seismic, side, buoyancy, member, level1);
    else
        CalcStepEarthPressureFromCoefficients(model, side, seismic, buoyancy, member, slot, level1, waterLevel, out,
                                              noSurcharge);
    // Entered forces are entered for the active side: the passive side turns their vertical force
    // round. A pressure from coefficients carries its direction in its wall friction angle.
    if (side != 0 && record->m_nInputMethod == kInputForces) {
        // V and Mx turn round together, so Mx remains V times its lever; H and My keep their
        // signs.
        out.m_dV = -out.m_dV;
        out.m_dMx = -out.m_dMx;
    }
}

double StepEarthPressureToeMoment(int member, const CForceList& pressure, double stepSign, double length) {
    // The column's Mx is already V times half the column width. The footing's Mx uses the full
    // length, so the arm is formed from V and half the length instead. With My 180, V 60 and
    // length 4 the footing gives 180 - 120 = 60, times the step sign.
    const double arm = IsColumn(member) ? pressure.m_dMx : pressure.m_dV * length / 2.0;
    return RoundForce(stepSign * (pressure.m_dMy - arm));
}

double LimitPassiveStepEarthPressure(double stepSign, double caseMoment, double pressureMoment, CForceList& pressure,
                                     const CForceList& caseForces, int withH) {
    // The pier's rule: a force counts as turned round only once it is clearly negative, and the
    // start value 2 comes back when nothing limits.
    return LimitPassiveEarthPressure(stepSign, caseMoment, pressureMoment, pressure, caseForces, withH,
                                     PassiveLimitRule{-0.0001, false});
}

StepPressureResult CalcStepEarthPressureForces(CTarvoPCalc& model, int direction, int seismic, int buoyancy,
                                               int member, int slot, int level1, double waterLevel,
                                               const CForceList& caseForces, CForceList& out, int mode,
                                               int surchargeSwitch) {
    StepPressureResult result;
    out.Clear();
    // For any other direction the caller gets a cleared list and acts 0, the same as when there is
    // no record.
    if (!IsStepDirection(model, direction)) return result;
    const CEarthPressInfo* record = GetStepEarthPressInfo(model, member, level1);
    if (record == nullptr) return result;
    const double s = model.GetStepSign(direction);
    // Surcharge: in case mode the case's switch; in dead-load mode only on the footing's set at
    // level 1 with the dead-load surcharge option.
    const bool withSurcharge =
        surchargeSwitch != 0 && (mode == StepPressureMode::Case || (!IsColumn(member) && level1 != 0));
    const int noSurcharge = withSurcharge ? 0 : 1;
    // The active side is computed whatever the rule, because the tests below compare its moment
    // with the case's.
    CalcStepEarthPressureSide(model, 0, seismic, buoyancy, member, slot, level1, waterLevel, out, noSurcharge);

    const double length = IsColumn(member) ? ColumnWidthAlongStep(model) : model.GetFootingShapeRecord().m_dLength;
    // Brings the case to the same reference as StepEarthPressureToeMoment. For a footing with s 1,
    // V 500, length 4 and Mx -1100 this is 1000 - 1100 = -100.
    const double caseMoment =
        IsColumn(member) ? caseForces.m_dMx : s * RoundForce(caseForces.m_dV * length / 2.0) + caseForces.m_dMx;
    const double pressureMoment = StepEarthPressureToeMoment(member, out, s, length);

    CTarvoBodyOption options;
    model.GetBodyOption(options);
    const bool towardsStart = options.m_nStepPosition == 0 || options.m_nStepPosition == 1;
    switch (record->m_nActivePassiveRule) {
    case kDecideSide:
    case kActiveOnly: {
        const double total = pressureMoment + caseMoment;
        // The step position decides which sign of the total keeps the active pressure; a total of
        // exactly 0 keeps it either way. With towardsStart true, a pressure moment of 60 and a
        // case moment of -100 give -40, so the test fails.
        if (towardsStart ? total >= 0.0 : total <= 0.0) {
            result.acts = 1;
        } else if (record->m_nActivePassiveRule == kDecideSide) {
            result.acts = 1;
            result.side = 1;
            // Overwrites the active forces in out. pressureMoment still belongs to the active
            // side, so the limit gets a moment formed anew from the passive forces.
            CalcStepEarthPressureSide(model, 1, seismic, buoyancy, member, slot, level1, waterLevel, out, noSurcharge);
            LimitPassiveStepEarthPressure(s, caseMoment, StepEarthPressureToeMoment(member, out, s, length), out,
                                          caseForces, mode == StepPressureMode::Case ? 1 : 0);
        }
        break;
    }
    case kLargerMoment:
        // The pressure acts only if it enlarges the total moment. A case moment of -100 with 60
        // from the pressure gives 100 against 40, so it is dropped; a case moment of 50 gives 50
        // against 110, so it acts.
        result.acts = std::fabs(caseMoment) >= std::fabs(pressureMoment + caseMoment) ? 0 : 1;
        break;
    case kAlwaysActive:
    default:
        result.acts = 1;
        break;
    }
    // Missing or zero data give no earth pressure.
    const bool empty = std::fabs(out.m_dV) + std::fabs(out.m_dH) + std::fabs(out.m_dMx) + std::fabs(out.m_dMy) <= 0.00001;
    // Checked after the switch so that it also covers a passive pressure after limiting; side goes
    // back to 0 together with acts.
    if (empty) result = StepPressureResult{};
    // A pressure the rule turned down is still in out at this point and must not reach the caller.
    if (result.acts == 0) out.Clear();
    return result;
}

}  // namespace pier::calc
