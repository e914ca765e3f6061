#include "abutment/calc/earth/back_earth_pressure.h"

#include "abutment/calc/earth/earth_press_selection.h"
#include "abutment/calc/earth/earth_press_tables.h"
#include "abutment/calc/earth/step_face_segments.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "common/model/geometry/angles.h"
#include "common/model/soil/earth_press_info.h"
#include "common/model/soil/earth_pressure_diagram.h"
#include "common/model/text/calc_rounding.h"
#include "common/model/units.h"

#include <array>
#include <cmath>
#include <vector>

namespace abutment::calc {

namespace {

constexpr int kDecideSide = 0;     // 主働/受働土圧を判定する
// 1 常に主働土圧として取扱う: none of the branches below, the active pressure stays.
constexpr int kActiveOnly = 2;     // 主働土圧時のみ考慮する
constexpr int kLargerMoment = 3;   // 合計ﾓｰﾒﾝﾄが大となる場合
constexpr int kInputPressures = 1;  // 土圧力を入力する

// The abutment limits a passive pressure once the given force has fallen to zero.
constexpr PassiveLimitRule kAbutmentLimit{0.0001, true};

// Depth of the water level below the top of the face (0 when the face lies wholly under water).
double WaterDepth(const EpFace& f) { return std::max(f.zb + f.h - f.zw, 0.0); }
bool WaterWithin(const EpFace& f) { return f.zw > f.zb && f.zw < f.zb + f.h; }

// The diagram's parts, bottom level and intensities each.
struct Part {
    double pt, pb, hp, zp;
};

void AddComputedParts(const EpFace& f, const std::vector<Part>& parts, CForceList& out) {
    double sumP = 0.0;
    double sumPy = 0.0;
    for (const Part& part : parts) {
        const EpTrapezoidPart r = CalcEpTrapezoidPart(part.pt, part.pb, part.hp, part.zp);
        sumP += r.force;
        sumPy += r.force * r.level;
    }
    const double d = f.delta * kRadiansPerDegree;
    out.m_dH += calc_rounding::RoundForce(std::cos(d) * sumP * f.b);
    out.m_dV += calc_rounding::RoundForce(std::sin(d) * sumP * f.b);
    out.m_dMy += calc_rounding::RoundForce(std::cos(d) * f.b * sumPy);
    out.m_dMx += calc_rounding::RoundForce(std::sin(d) * sumP * f.x * f.b);
}

// Hands the diagram to the report: its kind, where it starts and where the water cuts it, and its
// parts (a plain face's with its full width).
void DescribeEpDiagram(EpDiagramReport* report, int kind, double startDepth, double waterDepth,
                       std::vector<EpLayer> parts) {
    if (report == nullptr) return;
    report->kind = kind;
    report->startDepth = startDepth;
    report->waterDepth = waterDepth;
    report->pTop = parts.empty() ? 0.0 : parts.front().pTop;
    report->pWater = parts.size() > 1 ? parts.front().pBottom : 0.0;
    report->pBottom = parts.empty() ? 0.0 : parts.back().pBottom;
    report->parts = std::move(parts);
}

void DescribeEpParts(EpDiagramReport* report, int kind, double startDepth, double waterDepth, const EpFace& f,
                     const std::vector<Part>& parts) {
    if (report == nullptr) return;
    std::vector<EpLayer> layers;
    for (const Part& part : parts) layers.push_back({part.zp, part.hp, f.b, f.b, part.pt, part.pb});
    DescribeEpDiagram(report, kind, startDepth, waterDepth, std::move(layers));
}

double DeadLoadSurchargeAllowed(const CTarvoACalc& model, int member, int level1) {
    return member == EarthPressMember::Footing && level1 != 0 && model.GetSafetyDirectRecord().m_bDeadLoadOverload != 0;
}

// The water level the record lets act on the face: level 1 by the ordinary flag in every case,
// level 2 by the flag of the situation.
double FaceWaterLevel(const CEarthPressInfo& record, int seismic, int level1, double waterLevel) {
    const int flag = level1 != 0 || seismic == 0 ? record.m_bWaterOrdinary : record.m_bWaterSeismic;
    return flag != 0 ? waterLevel : -1.0;
}

void SetUnitWeights(const CTarvoACalc& model, CEarthPressInfo& record, int firstIndex) {
    std::array<double, CTarvoACalc::kUnitWeightCount> weights{};
    model.GetUnitWeights(weights);
    record.m_dGamma = weights[static_cast<std::size_t>(firstIndex)];
    record.m_dGammaSubmerged = weights[static_cast<std::size_t>(firstIndex) + 1];
}

// Coefficient and wall friction of (state, seismic) of a record that computes them, the seismic
// coefficient slot set for the computation. The record then gets its own seismic coefficient back:
// the slot is the backfill's design value that the report prints and the next refresh of the
// record's coefficients computes with, which an ordinary face (kh 0) run last must not leave at 0.
void TakeComputedCoefficient(CEarthPressInfo& record, int state, int seismic, int level1, double kh, EpFace& face) {
    const double own = record.m_dKh[0];
    record.m_dKh[0] = kh;
    record.CalcCoefficient(state, seismic, 0, 1, level1);
    record.m_dKh[0] = own;
    face.k = record.GetCoefficient(CEarthPressInfo::KindOf(state, seismic), 0);
    face.delta = record.ActingWallFriction(state, seismic, 0, level1);
}

}  // namespace

double EpIntensity(const EpFace& face, double z, double gammaX, double coefficient) {
    if (coefficient >= 0.0) return calc_rounding::RoundIntensity(coefficient * (face.q + gammaX * z));
    const double sigma = face.state == 0 ? 1.0 : -1.0;
    const double k = std::max(face.k, 0.0);
    return calc_rounding::RoundIntensity(k * gammaX * z - 2.0 * face.c * std::sqrt(k) * sigma + k * face.q);
}

bool EpZeroPressureDepth(const EpFace& f, double& z0) {
    // z0 divides by γ·K: without a coefficient or a unit weight there is no pressure.
    if (f.k <= 0.0 || f.gamma <= 0.0) return false;
    const double sigma = f.state == 0 ? 1.0 : -1.0;
    const double numerator = 2.0 * std::sqrt(f.k) * f.c * sigma - f.k * f.q;
    const double hw = WaterDepth(f);
    if (hw <= 0.0 && f.zw > f.zb) {
        // The face lies wholly under water.
        if (f.gammaSub <= 0.0) return false;
        z0 = std::max(calc_rounding::RoundLength(numerator / (f.gammaSub * f.k)), 0.0);
        return z0 < f.h;
    }
    z0 = calc_rounding::RoundLength(numerator / (f.gamma * f.k));
    if (z0 < hw) {
        z0 = std::max(z0, 0.0);
    } else {
        // Still no pressure at the water level: below it the submerged weight builds it up.
        if (hw >= f.h || f.gammaSub <= 0.0) return false;
        z0 = hw - calc_rounding::RoundLength(EpIntensity(f, hw, f.gamma) / (f.k * f.gammaSub));
    }
    return z0 < f.h;
}

void AddEpBlockPressure(const EpFace& f, CForceList& out, EpDiagramReport* report) {
    DescribeEpDiagram(report, 0, 0.0, -1.0, {});
    if (f.b <= 0.0 || f.gamma <= 0.0 || f.h <= 0.0) return;
    if (f.zw > f.zb && f.gammaSub <= 0.0) return;
    double z0 = 0.0;
    if (!EpZeroPressureDepth(f, z0)) return;
    const double hw = WaterDepth(f);
    const double k = f.k;
    std::vector<Part> parts;
    int kind = 0;
    double waterCut = -1.0;
    if (z0 > 0.0 && z0 <= hw && f.zw > f.zb) {
        const double pw = calc_rounding::RoundIntensity(f.gamma * k * (hw - z0));
        parts.push_back({0.0, pw, hw - z0, f.zw});
        parts.push_back({pw, calc_rounding::RoundIntensity(f.gammaSub * k * (f.zw - f.zb) + pw), f.zw - f.zb, f.zb});
        kind = 3;
        waterCut = hw;
    } else if (z0 > 0.0 && z0 <= hw) {
        parts.push_back({0.0, calc_rounding::RoundIntensity(f.gamma * k * (f.h - z0)), f.h - z0, f.zb});
        kind = 1;
    } else if (z0 <= 0.0 && !WaterWithin(f)) {
        const double bottomGamma = f.zw > f.zb ? f.gammaSub : f.gamma;
        parts.push_back({EpIntensity(f, 0.0, f.gamma), EpIntensity(f, f.h, bottomGamma), f.h, f.zb});
        kind = 2;
    } else if (z0 <= 0.0) {
        const double pw = EpIntensity(f, hw, f.gamma);
        parts.push_back({EpIntensity(f, 0.0, f.gamma), pw, hw, f.zw});
        parts.push_back({pw, calc_rounding::RoundIntensity(f.gammaSub * k * (f.zw - f.zb) + pw), f.zw - f.zb, f.zb});
        kind = 4;
        waterCut = hw;
    } else {
        parts.push_back({0.0, calc_rounding::RoundIntensity(f.gammaSub * k * (f.h - z0)), f.h - z0, f.zb});
        kind = 1;
    }
    AddComputedParts(f, parts, out);
    DescribeEpParts(report, kind, std::max(z0, 0.0), waterCut, f, parts);
}

void AddEpBlockPressureSplit(const EpFace& f, CForceList& out, int vertical, EpDiagramReport* report) {
    DescribeEpDiagram(report, 0, 0.0, -1.0, {});
    if (f.h <= 0.0 || f.b <= 0.0 || f.gamma <= 0.0) return;
    if (f.zw > f.zb && f.gammaSub <= 0.0) return;
    const double kx = vertical != 0 ? f.kv : f.kh;
    const double p0 = calc_rounding::RoundIntensity(kx * f.q);
    std::vector<Part> parts;
    if (!WaterWithin(f)) {
        parts.push_back({p0, EpIntensity(f, f.h, f.zw > f.zb ? f.gammaSub : f.gamma, kx), f.h, f.zb});
    } else {
        const double hw = WaterDepth(f);
        const double pw = EpIntensity(f, hw, f.gamma, kx);
        parts.push_back({p0, pw, hw, f.zw});
        parts.push_back({pw, calc_rounding::RoundIntensity(f.gammaSub * kx * (f.zw - f.zb) + pw), f.zw - f.zb, f.zb});
    }
    double sumP = 0.0;
    double sumPy = 0.0;
    for (const Part& part : parts) {
        if (part.pt + part.pb <= 0.0) continue;
        const EpTrapezoidPart r = CalcEpTrapezoidPart(part.pt, part.pb, part.hp, part.zp);
        sumP += r.force;
        sumPy += r.force * r.level;
    }
    if (vertical != 0) {
        out.m_dV += calc_rounding::RoundForce(f.b * sumP);
        out.m_dMx += calc_rounding::RoundForce(f.x * f.b * sumP);
    } else {
        out.m_dH += calc_rounding::RoundForce(sumP * f.b);
        out.m_dMy += calc_rounding::RoundForce(sumPy * f.b);
    }
    DescribeEpParts(report, parts.size() > 1 ? 4 : 2, 0.0, parts.size() > 1 ? WaterDepth(f) : -1.0, f, parts);
}

void AddEpBlockForces(const EpFace& face, CForceList& out, int entered) {
    if (entered != 0) {
        AddEpBlockPressureSplit(face, out, 1);
        AddEpBlockPressureSplit(face, out, 0);
    } else {
        AddEpBlockPressure(face, out);
    }
}

double EpTrapezoidResultant(const EpFace& face, const EpLayer& l, CForceList& out, int entered, int vertical,
                            double* level) {
    const double d = 2.0 * l.pTop * l.wTop + 2.0 * l.pBottom * l.wBottom + l.pTop * l.wBottom + l.pBottom * l.wTop;
    const double p = calc_rounding::RoundForce(l.hl * d / 6.0);
    const double y = d > 0.0 ? calc_rounding::RoundLength(l.z + l.hl * (3.0 * l.pTop * l.wTop + l.pBottom * l.wBottom +
                                                      l.pTop * l.wBottom + l.pBottom * l.wTop) /
                                                 (2.0 * d))
                             : l.z;
    if (level != nullptr) *level = y;
    if (entered == 0) {
        const double delta = face.delta * kRadiansPerDegree;
        out.m_dH += calc_rounding::RoundForce(std::cos(delta) * p);
        out.m_dV += calc_rounding::RoundForce(std::sin(delta) * p);
        out.m_dMy += calc_rounding::RoundForce(std::cos(delta) * y * p);
        out.m_dMx += calc_rounding::RoundForce(std::sin(delta) * face.x * p);
    } else if (vertical != 0) {
        out.m_dV += p;
        out.m_dMx += calc_rounding::RoundForce(face.x * p);
    } else {
        out.m_dH += p;
        out.m_dMy += calc_rounding::RoundForce(y * p);
    }
    return p;
}

namespace {

// The layers of the sloped part whose top intensity is pR (the pressure reaching down to the top
// of the sloped part), with the coefficient k.
// Adds the layers (one or two) of a sloped part and hands them to the report, its pressure starting
// at startDepth below the top of the face.
void AddEpLayers(const EpFace& f, const std::vector<EpLayer>& layers, double startDepth, CForceList& out, int entered,
                 int vertical, EpDiagramReport* report) {
    for (const EpLayer& layer : layers) EpTrapezoidResultant(f, layer, out, entered, vertical);
    const double waterCut = layers.size() > 1 ? WaterDepth(f) : -1.0;
    DescribeEpDiagram(report, layers.size() > 1 ? 4 : 2, startDepth, waterCut, layers);
}

void AddSlopedLayers(const EpFace& f, double pR, double k, CForceList& out, int entered, int vertical,
                     EpDiagramReport* report) {
    const double hw = WaterDepth(f);
    const double r0 = f.h - f.slope;
    if (f.zw > f.zb && f.zw < f.zb + f.slope) {
        const double ww = calc_rounding::RoundLength(f.b * (f.zw - f.zb) / f.slope);
        const double pm = pR + calc_rounding::RoundIntensity(f.gamma * k * (hw - r0));
        AddEpLayers(f,
                    {{f.zw, hw - r0, f.b, ww, pR, pm},
                     {f.zb, f.zw - f.zb, ww, 0.0, pm, pm + calc_rounding::RoundIntensity(f.gammaSub * k * (f.zw - f.zb))}},
                    r0, out, entered, vertical, report);
    } else {
        const double gx = f.zw > f.zb ? f.gammaSub : f.gamma;
        AddEpLayers(f, {{f.zb, f.slope, f.b, 0.0, pR, pR + calc_rounding::RoundIntensity(gx * k * f.slope)}}, r0, out,
                    entered, vertical, report);
    }
}

// Nothing to integrate: no height, width, unit weight or slope height (the width at a height
// divides by it), or water above the bottom without a submerged weight.
bool IsEmptySteppedFace(const EpFace& f) {
    if (f.h <= 0.0 || f.b <= 0.0 || f.gamma <= 0.0 || f.slope <= 0.0) return true;
    return f.zw > f.zb && f.gammaSub <= 0.0;
}

}  // namespace

void AddEpLayerPressure(const EpFace& f, CForceList& out, EpDiagramReport* report) {
    DescribeEpDiagram(report, 0, 0.0, -1.0, {});
    if (IsEmptySteppedFace(f)) return;
    double z0 = 0.0;
    if (!EpZeroPressureDepth(f, z0)) return;
    const double hw = WaterDepth(f);
    const double r0 = f.h - f.slope;
    const double k = f.k;
    if (z0 > r0) {
        // The pressure starts within the sloped part.
        const double h0 = f.h - z0;
        const double wz = calc_rounding::RoundLength(f.b * h0 / f.slope);
        if (f.zw > f.zb && f.zw < f.zb + h0) {
            const double ww = calc_rounding::RoundLength(f.b * (f.zw - f.zb) / f.slope);
            const double pw = calc_rounding::RoundIntensity(f.gamma * k * (hw - z0));
            AddEpLayers(f,
                        {{f.zw, hw - z0, wz, ww, 0.0, pw},
                         {f.zb, f.zw - f.zb, ww, 0.0, pw, pw + calc_rounding::RoundIntensity(f.gammaSub * k * (f.zw - f.zb))}},
                        z0, out, 0, 0, report);
        } else {
            const double gx = f.zw > f.zb ? f.gammaSub : f.gamma;
            AddEpLayers(f, {{f.zb, h0, wz, 0.0, 0.0, calc_rounding::RoundIntensity(gx * k * h0)}}, z0, out, 0, 0, report);
        }
        return;
    }
    double pR = 0.0;
    if (z0 > 0.0 && z0 < hw)
        pR = hw > r0 ? calc_rounding::RoundIntensity(f.gamma * k * (r0 - z0))
                     : calc_rounding::RoundIntensity(f.gamma * k * (hw - z0)) + calc_rounding::RoundIntensity(f.gammaSub * k * (r0 - hw));
    else if (z0 > 0.0)
        pR = calc_rounding::RoundIntensity(f.gammaSub * k * (r0 - z0));
    else
        pR = hw > r0 ? EpIntensity(f, r0, f.gamma) : EpIntensity(f, hw, f.gamma) + calc_rounding::RoundIntensity(f.gammaSub * k * (r0 - hw));
    AddSlopedLayers(f, pR, k, out, 0, 0, report);
}

void AddEpLayerPressureSplit(const EpFace& f, CForceList& out, int vertical, EpDiagramReport* report) {
    DescribeEpDiagram(report, 0, 0.0, -1.0, {});
    if (IsEmptySteppedFace(f)) return;
    const double kx = vertical != 0 ? f.kv : f.kh;
    const double hw = WaterDepth(f);
    const double r0 = f.h - f.slope;
    const double pR = hw > r0 ? EpIntensity(f, r0, f.gamma, kx)
                              : EpIntensity(f, hw, f.gamma, kx) + calc_rounding::RoundIntensity((r0 - hw) * f.gammaSub * kx);
    AddSlopedLayers(f, pR, kx, out, 1, vertical, report);
}

void AddSteppedEpBlock(const EpFace& f, CForceList& out, int entered) {
    if (IsEmptySteppedFace(f)) return;
    if (entered != 0) {
        AddEpLayerPressureSplit(f, out, 1);
        AddEpLayerPressureSplit(f, out, 0);
    } else {
        AddEpLayerPressure(f, out);
    }
}

EnteredEpValues GetEnteredEpValues(const CTarvoACalc& model, int seismic, int k, int member, int level1,
                                   int abutmentBack) {
    const CEarthPressInfo& record = GetEarthPressInfo(model, member, abutmentBack, level1);
    const CEpInputInfo& input = record.m_input[seismic != 0 ? 1 : 0];
    const std::size_t slot = k != 0 ? 1 : 0;
    EnteredEpValues v;
    v.pv = input.m_dPv[slot];
    v.ph = input.m_dPh[slot];
    v.y = input.m_dY[slot];
    const CTarvoFootingShape& footing = model.GetFootingShapeRecord();
    if (member == EarthPressMember::Wall) {
        const CTarvoStructWall& wall = model.GetStructWallRecord();
        v.width = GetEarthPressWidth(model, EarthPressMember::Wall, level1);
        v.x = wall.m_dBW / 2.0;
        v.base = wall.m_dFootingTopLevel;
        if (wall.m_dH <= v.base) v.base = v.y + 1.0;  // no wall above the footing: nothing acts
    } else if (abutmentBack != 0) {
        v.width = GetEarthPressWidth(model, member, level1);
        // The vertical force acts where the computed pressure's does: on the abutment's back, at the
        // footing's low end when the step lies on the back side, else at its far end.
        if (model.GetStepDirection() != 0) v.x = calc_rounding::RoundLength(footing.m_dWidth / 2.0);
        else v.x = model.IsStepOnBackSide() ? 0.0 : footing.m_dLength;
    } else {
        v.width = footing.m_dWidth;
        v.x = footing.m_dLength;
    }
    if (v.y - v.base < 0.0) return v;
    v.acts = true;
    v.forces.m_dV = calc_rounding::RoundForce(v.pv * v.width);
    v.forces.m_dMx = calc_rounding::RoundForce(v.forces.m_dV * v.x);
    v.forces.m_dH = calc_rounding::RoundForce(v.ph * v.width);
    v.forces.m_dMy = calc_rounding::RoundForce(v.forces.m_dH * (v.y - v.base));
    return v;
}

void CalcEnteredEarthPressure(CTarvoACalc& model, CForceList& out, int seismic, int k, int member, int level1,
                              int abutmentBack) {
    const EnteredEpValues v = GetEnteredEpValues(model, seismic, k, member, level1, abutmentBack);
    if (!v.acts) return;
    out.m_dV = v.forces.m_dV;
    out.m_dMx = v.forces.m_dMx;
    out.m_dH = v.forces.m_dH;
    out.m_dMy = v.forces.m_dMy;
}

namespace {

// The loading width is kept in the width slot of the record's first block (the abutment's records
// enter no width of their own).
void KeepEarthPressLoadingWidth(CEarthPressInfo& record, double width) { record.m_blocks[0].m_dValue1 = width; }

// Whether an earlier case of the run already computed the coefficient of (state, seismic): only at
// level 1, whose tables are rebuilt by every stability run, and only while the coefficient is there.
bool EarthPressCoefficientStillCurrent(const CTarvoACalc& model, const CEarthPressInfo& record, int state, int seismic, int k,
                             int member, int level1, int abutmentBack) {
    if (level1 == 0) return false;
    // The wall's case flags are those of its stored bending results, not of this run: a wall run
    // after its backfill changed must compute the coefficients of the backfill as it now is.
    if (member == EarthPressMember::Wall) return false;
    if (!(record.GetCoefficient(CEarthPressInfo::KindOf(state, seismic), 0) > 0.0)) return false;
    return HasEarthPressCases(model, state != 0 ? 1 : 0, seismic != 0 ? 1 : 0, k != 0 ? 1 : 0, member, level1,
                              abutmentBack);
}

// The stability member's signs follow the abutment side: an end-side abutment negates Mv, a
// start-side one H and Mh.
void ApplyAbutmentSideSigns(const CTarvoACalc& model, CForceList& out) {
    if (model.GetBodyOptionRecord().m_nAbutmentSide != 0) {
        out.m_dMx = -out.m_dMx;
    } else {
        out.m_dH = -out.m_dH;
        out.m_dMy = -out.m_dMy;
    }
}

}  // namespace

double GetKeptLoadingWidth(const CEarthPressInfo& record) { return record.m_blocks[0].m_dValue1; }

int CalcWallEarthPressure(CTarvoACalc& model, int state, int seismic, int k, int segment, int member, int level1,
                          double waterLevel, CForceList& out, int component, int overloadLeftOut,
                          CEarthPressInfo* given, EpDiagramReport* report, EpFace* faceOut) {
    const int abutmentBack = given != nullptr ? 1 : 0;
    CEarthPressInfo& record = given != nullptr ? *given : GetEarthPressInfo(model, member, 0, level1);
    const CTarvoStructWall& wall = model.GetStructWallRecord();
    const CTarvoFootingShape& footing = model.GetFootingShapeRecord();
    EpFace face;
    face.state = state;
    face.zw = FaceWaterLevel(record, seismic, level1, waterLevel);
    face.c = record.m_dC;
    if (abutmentBack != 0) {
        SetUnitWeights(model, record, CTarvoACalc::kWeightBackfill);
        face.b = GetEarthPressWidth(model, member, level1);
        face.zb = GetStepBackHeight(model, member, level1);
        if (member == EarthPressMember::Wall) {
            face.h = record.m_dH;
            face.x = calc_rounding::RoundLength(wall.m_dBW / 2.0);
        } else {
            face.h = wall.m_dH - face.zb + GetBackfillRiseAt(model, record.m_dAlpha);
            face.x = model.IsStepOnBackSide() ? 0.0 : footing.m_dLength;
        }
    } else {
        SetUnitWeights(model, record, CTarvoACalc::kWeightStepBackSoil);
        face.b = footing.m_dWidth;
        face.zb = record.m_blocks[0].m_dValue2;
        face.h = record.m_dH;
        face.x = footing.m_dLength;
    }
    face.gamma = record.m_dGamma;
    face.gammaSub = record.m_dGammaSubmerged;
    KeepEarthPressLoadingWidth(record, face.b);
    if (overloadLeftOut == 0) face.q = (level1 == 0 || seismic != 0) ? record.m_dQSeismic : record.m_dQ;

    const bool entered = record.m_nInputMethod == 2;
    if (entered) {
        face.c = 0.0;
        face.kh = record.m_dKH[seismic != 0 ? 1 : 0];
        face.kv = record.m_dKV[seismic != 0 ? 1 : 0];
    } else {
        // At level 2 the slot takes khcG. A record that level 1 reads as well (no separate level-2
        // records) gets its own seismic coefficient back, so that a later level-1 face does not
        // take khcG for it.
        const double levelOneSlot = record.m_dKh[0];
        const bool sharedWithLevel1 = &record == &GetEarthPressInfo(model, member, abutmentBack, 1);
        if (level1 == 0) record.m_dKh[0] = GetEqEarthPressKh(model, model.GetStepDirection(), seismic);
        if (!EarthPressCoefficientStillCurrent(model, record, state, seismic, k, member, level1, abutmentBack))
            record.CalcCoefficient(state, seismic, 0, 1, level1);
        if (level1 == 0 && sharedWithLevel1) record.m_dKh[0] = levelOneSlot;
        face.k = record.GetCoefficient(CEarthPressInfo::KindOf(state, seismic), 0);
        face.delta = record.ActingWallFriction(state, seismic, 0, level1);
    }

    int sloped = 0;
    if (faceOut != nullptr) *faceOut = face;
    if (segment >= 0) {
        StepFaceSegment geometry;
        GetStepEarthPressSegment(model, member, level1, segment, geometry);
        face.b = geometry.length;
        face.zb = geometry.bottom;
        face.h = geometry.depth;
        face.slope = geometry.kind == 1 ? geometry.slope : 0.0;
        face.x = geometry.lever;
        sloped = geometry.kind == 1 ? 1 : 0;
    }
    if (!entered) {
        if (sloped != 0) AddEpLayerPressure(face, out, report);
        else AddEpBlockPressure(face, out, report);
        return sloped;
    }
    const bool vertical = component != kEpHorizontalPass;
    const bool horizontal = component == kEpBothPasses || component == kEpHorizontalPass;
    const auto pass = [&](int isVertical) {
        if (sloped != 0) AddEpLayerPressureSplit(face, out, isVertical, report);
        else AddEpBlockPressureSplit(face, out, isVertical, report);
    };
    if (vertical) pass(1);
    if (horizontal) pass(0);
    return sloped;
}

namespace {

// The abutment back's face of the stability member: its width, unit weights, bottom level, lever,
// height up to the backfill surface and surcharge, and either the entered coefficients or the
// coefficient and wall friction computed for (state, seismic) with the backfill's seismic
// coefficient, which kh receives (0 for entered coefficients).
void BuildAbutmentBackFace(CTarvoACalc& model, CEarthPressInfo& record, int state, int seismic, int member, int level1,
                           double waterLevel, bool overloadLeftOut, EpFace& face, double& kh) {
    SetUnitWeights(model, record, CTarvoACalc::kWeightBackfill);
    face = EpFace{};
    kh = 0.0;
    face.state = state;
    face.zw = FaceWaterLevel(record, seismic, level1, waterLevel);
    face.b = GetEarthPressWidth(model, member, level1);
    face.gamma = record.m_dGamma;
    face.gammaSub = record.m_dGammaSubmerged;
    face.zb = GetStepBackHeight(model, member, level1);
    face.x = model.IsStepOnBackSide() ? 0.0 : model.GetFootingShapeRecord().m_dLength;
    face.h = model.GetStructWallRecord().m_dH - face.zb + GetBackfillRiseAt(model, record.m_dAlpha);
    face.q = overloadLeftOut ? 0.0 : (seismic != 0 ? record.m_dQSeismic : record.m_dQ);
    if (record.m_nInputMethod == 2) {
        face.kh = record.m_dKH[seismic != 0 ? 1 : 0];
        face.kv = record.m_dKV[seismic != 0 ? 1 : 0];
    } else {
        face.c = record.m_dC;
        std::array<double, CTarvoACalc::kSeismicCoefficientCount> coefficients{};
        model.GetSeismicCoefficients(coefficients);
        kh = level1 == 0 ? GetEqEarthPressKh(model, 0, seismic)
                         : (seismic != 0 ? coefficients[CTarvoACalc::kPairBackfill * 2] : 0.0);
        TakeComputedCoefficient(record, state, seismic, level1, kh, face);
    }
}

}  // namespace

void CalcBackEarthPressure(CTarvoACalc& model, int state, int seismic, int k, int member, int level1,
                           double waterLevel, CForceList& out, int abutmentBack, int deadLoadMode,
                           int caseOverload) {
    const bool overloadLeftOut =
        caseOverload == 0 || (deadLoadMode != 0 && !DeadLoadSurchargeAllowed(model, member, level1));
    out.Clear();
    CEarthPressInfo& record = GetEarthPressInfo(model, member, abutmentBack, level1);
    if (abutmentBack == 0) {
        SetUnitWeights(model, record, CTarvoACalc::kWeightStepBackSoil);
        // Entered coefficients are coefficients, not pressures: only entered pressures are read
        // from the input blocks.
        if (record.m_nInputMethod == kInputPressures)
            CalcEnteredEarthPressure(model, out, seismic, k, member, level1, 0);
        else
            CalcWallEarthPressure(model, state, seismic, k, -1, member, level1, waterLevel, out, kEpBothPasses,
                                  overloadLeftOut ? 1 : 0, nullptr);
    } else if (record.m_nInputMethod == kInputPressures) {
        SetUnitWeights(model, record, CTarvoACalc::kWeightBackfill);
        CalcEnteredEarthPressure(model, out, seismic, k, member, level1, 1);
        // The entered pressure is the same force as the computed one and takes its signs.
        if (member != EarthPressMember::Wall) ApplyAbutmentSideSigns(model, out);
    } else if (member == EarthPressMember::Wall) {
        CalcWallEarthPressure(model, state, seismic, k, -1, member, level1, waterLevel, out, kEpBothPasses,
                              overloadLeftOut ? 1 : 0, &record);
    } else {
        EpFace face;
        double kh = 0.0;
        BuildAbutmentBackFace(model, record, state, seismic, member, level1, waterLevel, overloadLeftOut, face, kh);
        const int entered = record.m_nInputMethod == 2 ? 1 : 0;
        if (model.GetStepDirection() != 0) {
            // The underside steps across the back: one face per step face.
            const int count = GetStepEarthPressSegmentCount(model, member, level1);
            for (int i = 0; i < count; ++i) {
                StepFaceSegment geometry;
                GetStepEarthPressSegment(model, member, level1, i, geometry);
                EpFace part = face;
                part.b = geometry.length;
                part.zb = geometry.bottom;
                part.h = geometry.depth;
                part.x = geometry.lever;
                if (geometry.kind == 1) {
                    part.slope = geometry.slope;
                    AddSteppedEpBlock(part, out, entered);
                } else {
                    AddEpBlockForces(part, out, entered);
                }
            }
        } else {
            AddEpBlockForces(face, out, entered);
        }
        ApplyAbutmentSideSigns(model, out);
    }
    // A computed passive pressure carries its upward friction in its δ (−|δ|); an entered vertical
    // coefficient is entered for the active side and is turned round here.
    if (state == 1 && record.m_nInputMethod == 2) {
        out.m_dV = -out.m_dV;
        out.m_dMx = -out.m_dMx;
    }
}

namespace {

// What the decision needs of one case.
struct DecisionContext {
    CTarvoACalc& model;
    int seismic, k, member, level1;
    double waterLevel;
    int deadLoadMode, caseOverload;
    int withH() const { return deadLoadMode != 0 ? 0 : 1; }
    void Recompute(CForceList& out, int abutmentBack) const {
        CalcBackEarthPressure(model, 1, seismic, k, member, level1, waterLevel, out, abutmentBack, deadLoadMode,
                              caseOverload);
    }
};

}  // namespace

namespace {

// How a back's rule decides one back alone: by the side its moment falls on (kDecideSide: active
// on the side that pushes against it, else passive and limited by makePassive, which marks it
// present itself; kActiveOnly: active there, else nothing), by the larger moment (kLargerMoment:
// present when the moment with the pressure exceeds the one without it) or always.
template <class MakePassive>
void DecideOneBack(int rule, bool activeSide, bool largerWithPressure, int& present, MakePassive makePassive) {
    if (rule == kDecideSide || rule == kActiveOnly) {
        if (activeSide) present = 1;
        else if (rule == kDecideSide) makePassive();
    } else if (rule == kLargerMoment) {
        present = largerWithPressure ? 1 : 0;
    } else {
        present = 1;
    }
}

// Both backs facing the bridge axis, decided together by the abutment back's rule from the moments
// about the toe: mo of the forces given, um() with the abutment-back pressure, sm() with the step's.
// kDecideSide: both present, the one on the passive side made passive against the other's moment
// and horizontal force; kActiveOnly: only the back on the active side; kLargerMoment: the back whose
// pressure gives the larger moment, or none; else both.
template <class BackMoment, class StepMoment, class PassiveBack, class PassiveStep>
void DecideBothBacks(int rule, bool endSide, double stepSign, double mo, const BackMoment& um, const StepMoment& sm,
                     const CForceList& given, const CForceList& U, const CForceList& S, EarthPressDecision& result,
                     const PassiveBack& passiveBack, const PassiveStep& passiveStep) {
    switch (rule) {
    case kDecideSide: {
        result.abutmentPresent = result.stepPresent = 1;
        const double w = um() + sm() + mo;
        const bool stepPassive = endSide ? w >= 0.0 : w <= 0.0;
        if (stepPassive) {
            CForceList against = given;
            against.m_dH += U.m_dH;
            passiveStep(stepSign, um() + mo, sm, against);
        } else {
            CForceList against = given;
            against.m_dH += stepSign * S.m_dH;
            passiveBack(1.0, sm() + mo, um, against);
        }
        break;
    }
    case kActiveOnly: {
        const double q = um() + sm() + mo;
        if (endSide ? q >= 0.0 : q <= 0.0) result.abutmentPresent = 1;
        else result.stepPresent = 1;
        break;
    }
    case kLargerMoment: {
        const double r = std::fabs(um() + mo);
        const double s0 = std::fabs(mo);
        const double t = std::fabs(mo + sm());
        if (r <= s0) result.stepPresent = s0 < t ? 1 : 0;
        else if (r >= t) result.abutmentPresent = 1;
        else result.stepPresent = 1;
        break;
    }
    default:
        result.abutmentPresent = result.stepPresent = 1;
        break;
    }
}

}  // namespace

EarthPressDecision CalcEarthPressureTerms(CTarvoACalc& model, int direction, int seismic, int k, int member,
                                          int level1, double waterLevel, const CForceList& given, CForceList& back,
                                          CForceList* step, int deadLoadMode, int caseOverload) {
    EarthPressDecision result;
    const DecisionContext ctx{model, seismic, k, member, level1, waterLevel, deadLoadMode, caseOverload};
    const bool stability = member != EarthPressMember::Wall && member != EarthPressMember::Parapet;
    const bool stepDirection = direction == model.GetStepDirection();
    back.Clear();
    if (!(stability && direction != 0))
        CalcBackEarthPressure(model, 0, seismic, k, member, level1, waterLevel, back, 1, deadLoadMode, caseOverload);
    CForceList stepOwn;
    CForceList& S = step != nullptr ? *step : stepOwn;
    S.Clear();
    if (step != nullptr && stepDirection)
        CalcBackEarthPressure(model, 0, seismic, k, member, level1, waterLevel, S, 0, deadLoadMode, caseOverload);

    const double s = model.GetStepSign(direction);
    const int ru = GetEarthPressInfo(model, member, 1, level1).m_nActivePassiveRule;
    const int rs = GetEarthPressInfo(model, member, 0, level1).m_nActivePassiveRule;
    const bool endSide = model.GetBodyOptionRecord().m_nAbutmentSide != 0;
    const double gm = given.m_dMy;
    CForceList& U = back;

    // Makes the abutment-back pressure passive, limited against the moment given and its own.
    const auto passiveBack = [&](double sign, double givenMoment, auto pressureMoment, const CForceList& against) {
        ctx.Recompute(U, 1);
        LimitPassiveEarthPressure(sign, givenMoment, pressureMoment(), U, against, ctx.withH(), kAbutmentLimit);
        result.abutmentPresent = 1;
        result.abutmentState = 1;
    };
    const auto passiveStep = [&](double sign, double givenMoment, auto pressureMoment, const CForceList& against) {
        ctx.Recompute(S, 0);
        LimitPassiveEarthPressure(sign, givenMoment, pressureMoment(), S, against, ctx.withH(), kAbutmentLimit);
        result.stepPresent = 1;
        result.stepState = 1;
    };

    if (member == EarthPressMember::Wall) {
        const double d = U.m_dMy - U.m_dMx + gm;
        DecideOneBack(ru, d >= 0.0, std::fabs(d) > std::fabs(gm), result.abutmentPresent,
                      [&] { passiveBack(1.0, gm, [&] { return U.m_dMy - U.m_dMx; }, given); });
        return result;
    }
    if (!stepDirection) {
        if (direction != 0) return result;
        const double d = U.m_dMy + U.m_dMx + gm;
        DecideOneBack(ru, endSide ? d >= 0.0 : d <= 0.0, std::fabs(d) > std::fabs(gm), result.abutmentPresent,
                      [&] { passiveBack(1.0, gm, [&] { return U.m_dMy + U.m_dMx; }, given); });
        return result;
    }

    // Moments about the centre of the underside, as the stability sums its elements: an element's Mx
    // and My about the footing's low end, and its V carried to the centre (s·V·B/2). The abutment
    // back's element is U itself, the step back's takes V, s·H, −s·Mx and s·My.
    const double length = model.GetFootingShapeRecord().m_dLength;
    const auto toCentre = [&](double v) { return s * calc_rounding::RoundForce(v * length * 0.5); };
    const double mo = toCentre(given.m_dV) + gm;
    const auto um = [&] { return U.m_dMx + U.m_dMy + toCentre(U.m_dV); };
    const auto sm = [&] { return s * (S.m_dMy - S.m_dMx) + toCentre(S.m_dV); };

    if (!UsesStepEarthPressure(model, level1)) {
        const double d = um() + mo;
        DecideOneBack(ru, endSide ? d >= 0.0 : d <= 0.0, std::fabs(d) > std::fabs(mo), result.abutmentPresent,
                      [&] { passiveBack(1.0, mo, um, given); });
        return result;
    }
    if (direction != 0) {
        const double c = sm() + mo;
        const bool active = model.GetBodyOptionRecord().m_nStepPosition == 1 ? c >= 0.0 : c <= 0.0;
        DecideOneBack(rs, active, std::fabs(mo + sm()) > std::fabs(mo), result.stepPresent,
                      [&] { passiveStep(s, mo, sm, given); });
        return result;
    }
    // Both backs face the bridge axis.
    DecideBothBacks(ru, endSide, s, mo, um, sm, given, U, S, result, passiveBack, passiveStep);
    return result;
}

int GetEpBlockCount(const CTarvoACalc& model, int member, int level1) {
    if (member == EarthPressMember::Wall || model.GetStepDirection() == 0) return 1;
    return GetStepEarthPressSegmentCount(model, member, level1);
}

bool DescribeEarthPressureCase(CTarvoACalc& model, int state, int seismic, int k, int member, int level1,
                               double waterLevel, int abutmentBack, int block, int component, EpCaseDescription& out) {
    out = EpCaseDescription{};
    CEarthPressInfo& record = GetEarthPressInfo(model, member, abutmentBack, level1);
    if (record.m_nInputMethod == kInputPressures) return false;
    const bool entered = record.m_nInputMethod == 2;
    const int vertical = component != kEpHorizontalPass ? 1 : 0;
    CForceList forces;
    if (abutmentBack == 0 || member == EarthPressMember::Wall) {
        CalcWallEarthPressure(model, state, seismic, k, -1, member, level1, waterLevel, forces,
                              vertical != 0 ? 1 : kEpHorizontalPass, 0, abutmentBack != 0 ? &record : nullptr,
                              &out.diagram, &out.face);
        out.kh = !entered && seismic != 0 ? record.m_dKh[0] : 0.0;
        return true;
    }
    BuildAbutmentBackFace(model, record, state, seismic, member, level1, waterLevel, false, out.face, out.kh);
    EpFace& face = out.face;
    if (block >= 0 && model.GetStepDirection() != 0) {
        StepFaceSegment geometry;
        GetStepEarthPressSegment(model, member, level1, block, geometry);
        face.b = geometry.length;
        face.zb = geometry.bottom;
        face.h = geometry.depth;
        face.x = geometry.lever;
        if (geometry.kind == 1) {
            face.slope = geometry.slope;
            out.varying = 1;
        }
    }
    if (out.varying != 0) {
        if (entered) AddEpLayerPressureSplit(face, forces, vertical, &out.diagram);
        else AddEpLayerPressure(face, forces, &out.diagram);
    } else {
        if (entered) AddEpBlockPressureSplit(face, forces, vertical, &out.diagram);
        else AddEpBlockPressure(face, forces, &out.diagram);
    }
    return true;
}

}  // namespace abutment::calc
