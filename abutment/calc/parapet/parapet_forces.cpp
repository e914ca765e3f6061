/*
 * Works out the forces on a section of the parapet term by term and stores them as a check result.
 * CalcParapetDesignForces empties the old results, makes one result and one force list, and lets
 * CalcParapetCaseTerms pick the terms for the face; AddParapetForceElement then copies a term into
 * the result's table. The report accessors rerun the same term routines at the report's own
 * section height, so they depend on the model and not on a stored result. The runs share state
 * through the model: they rewrite its body blocks and the parapet's earth-pressure record. The
 * fall-prevention device's force is worked out separately.
 */
#include "abutment/calc/parapet/parapet_forces.h"

#include "abutment/calc/blocks/block_records.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "common/model/forces/force_kind.h"
#include "common/model/forces/force_table.h"
#include "common/model/globals.h"
#include "common/model/loads/superload_quantity.h"
#include "common/model/text/calc_rounding.h"
#include "common/rc/positions/rc_result_base.h"
#include "common/rc/positions/rc_result_root.h"
#include "common/rc/section/rc_base.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace abutment::calc {

namespace {

using calc_rounding::RoundForce;
using calc_rounding::RoundLength;

// The tolerance of lengths; the small margin keeps a depth worked out as HP − a at exactly the
// tolerance (1.2 − 1.1999) on the side it was entered.
constexpr double kParapetTolerance = 0.0001;
constexpr double kParapetFloatMargin = 1e-9;

// The two tests differ only at the tolerance itself: a length of 0.0001 fails this one, which
// needs more than 0.000100001, and passes ParapetLengthAtLeast, which needs 0.000099999.
bool ParapetLengthAbove(double x) { return x > kParapetTolerance + kParapetFloatMargin; }
bool ParapetLengthAtLeast(double x) { return x >= kParapetTolerance - kParapetFloatMargin; }

// The arbitrary-load entry's report columns: a horizontal concentrated load (H, its height, its moment).
constexpr std::int32_t kParapetAnyloadColumns =
    CForceTableAnyloadInfo::kColumnH | CForceTableAnyloadInfo::kColumnY | CForceTableAnyloadInfo::kColumnMy;

// The index is one of the model's kWeight constants; it is used unchecked and must be below
// kUnitWeightCount.
double ParapetUnitWeight(const CTarvoACalc& model, int index) {
    std::array<double, CTarvoACalc::kUnitWeightCount> weights{};
    model.GetUnitWeights(weights);
    return weights[static_cast<std::size_t>(index)];
}

// The wall concrete's horizontal seismic coefficient along the bridge axis.
double ParapetWallSeismicCoefficient(const CTarvoACalc& model) {
    std::array<double, CTarvoACalc::kSeismicCoefficientCount> kh{};
    model.GetSeismicCoefficients(kh);
    // The coefficients lie two to a pair, so the pair index times 2 is the first of the pair, the
    // one along the bridge axis.
    return kh[static_cast<std::size_t>(CTarvoACalc::kPairWallConcrete) * 2];
}

// The coefficient and wall friction of the parapet's earth pressure: entered (mode 1) or computed
// on the parapet's own record for the case, active side, first coefficient, level 1.
void ParapetEarthPressureCoefficient(CTarvoACalc& model, int seismic, double& k, double& delta) {
    // In the computed mode this runs the calculation on the parapet's own record, so the call
    // changes the model; with entered values the record is left alone.
    CParapetInfo& parapet = model.GetParapetInfo();
    if (parapet.m_nEarthPressureMode == 1) {
        k = seismic != 0 ? parapet.m_dKEA : parapet.m_dKA;
        delta = seismic != 0 ? parapet.m_dDeltaE : parapet.m_dDelta;
        return;
    }
    CEarthPressInfo& record = parapet.m_earthPressure;
    // Must run before the two reads below, which take their values from the record it fills for
    // this seismic state.
    record.CalcCoefficient(0, seismic, 0, 1, 1);
    k = record.GetCoefficient(CEarthPressInfo::KindOf(0, seismic), 0);
    delta = record.GetWallFriction(0, seismic, 0, 1);
}

// The distance of the front bars' first layer from the front face (m), as the front face's bending
// section gives it while that check is on (frontOn); 0.1 m while it is off, 0 for a section that
// keeps no single bar layout.
double ParapetFrontBarDistance(const CTarvoACalc& model, bool frontOn) {
    const CParapetInfo& parapet = model.GetParapetInfo();
    if (!frontOn) return 0.1;
    const CRcBase* section = parapet.GetMomentRoot(0).GetBars().GetSection();
    if (section == nullptr) return 0.0;
    // The cover comes in section units, mm in SI and cm in gravitational units, and is brought to
    // metres: 100 mm / 1000 and 10 cm / 100 both give 0.1.
    return section->GetLayerCover(0) / (IsSI() ? 1000.0 : 100.0);
}

// An approach-slab reaction per metre of the abutment's width; nothing over a zero width.
double ParapetPerMetre(double total, double width) {
    // The quotient is rounded here, so later moments build on the rounded value: 100 over 12 m in
    // SI gives 8.3, not 8.333.
    return width > kParapetTolerance ? RoundForce(total / width) : 0.0;
}

// Declared ahead because the public wrappers call these two before their definitions. Both take
// frontOn as an argument so that a design run can pass the state it read before deleting the
// results.
void CalcParapetCushionSlabTerm(CTarvoACalc& model, int seismic, CForceList& force, double a, CCushionSlabTerm& term,
                                bool frontOn);
int CalcParapetCaseTerms(CTarvoACalc& model, int face, int seismic, double a, CForceList& total,
                         CRcResultBase* result, bool frontOn);

bool ParapetFrontCheckOn(const CTarvoACalc& model) { return model.GetParapetInfo().IsMomentCheckOn(0) != 0; }

}  // namespace

// The edition is an argument here, whereas the force routines read g_CodeEdition; the limit of 3
// must stay in step with the branch on R in CalcParapetCushionSlabTerm.
bool ParapetTakesTLoadWidth(const CParapetInfo& parapet, int edition) {
    return parapet.m_nApproachSlab == 0 || edition >= 3;
}

bool ParapetTakesTLoadLengths(const CParapetInfo& parapet) { return parapet.m_nApproachSlab == 0; }

void CalcParapetTLoadForce(CTarvoACalc& model, CForceList& force, double a, CParapetTLoadTerm& term) {
    force.Clear();
    term = CParapetTLoadTerm{};
    // A section at the parapet top or above it leaves both force and term all zero, because they
    // are cleared before this test.
    const double h = model.GetStructWallRecord().m_dHP - a;
    if (!ParapetLengthAbove(h)) return;
    CParapetInfo& parapet = model.GetParapetInfo();
    double ka = parapet.m_dKA;
    // Only the ordinary active coefficient is wanted, hence seismic 0. The friction angle that
    // comes with it is dropped, as the T-load formula has no cos δ factor.
    if (parapet.m_nEarthPressureMode != 1) {
        double delta = 0.0;
        ParapetEarthPressureCoefficient(model, 0, ka, delta);
    }
    const CTLoadInfo& load = parapet.m_tLoad;
    const double halfW = load.m_dW / 2.0;
    const double aT = load.m_dA;
    // The inputs are recorded before the width test, so a T-load that spreads nothing still
    // reports KA, T and h beside zero Sp and Mp.
    term.KA = ka;
    term.T = load.m_dT;
    term.halfW = halfW;
    term.a = aT;
    term.h = h;
    // A T-load without a loaded length or an occupied width spreads nothing onto the parapet.
    if (!ParapetLengthAbove(halfW) || !ParapetLengthAbove(aT)) return;
    // The pressure at depth z is q/(aT + z). With KA 0.3, T 100, W/2 3, aT 1 and h 1, q is 10 and
    // ln 2 is 0.693, so Sp = 6.9.
    const double q = ka * load.m_dT / halfW;
    const double ln = std::log((aT + h) / aT);
    term.Sp = RoundForce(q * ln);
    // The moment about the section integrates q(h − z)/(aT + z) from 0 to h. For the same numbers
    // it is 10 · (2 · 0.693 − 1) = 3.9. It uses the unrounded q and ln, not the rounded Sp.
    term.Mp = RoundForce(q * ((h + aT) * ln - h));
    force.m_dH = term.Sp;
    force.m_dM = term.Mp;
}

// The caller's seismic flag selects the coefficient and the friction angle only; the pressure is a
// triangle over he in both states.
void CalcParapetEarthPressureForce(CTarvoACalc& model, int seismic, CForceList& force, double a,
                                   CParapetEpTerm& term) {
    force.Clear();
    term = CParapetEpTerm{};
    const CParapetInfo& parapet = model.GetParapetInfo();
    double he = model.GetStructWallRecord().m_dHP - a;
    // With a slab the pressure starts HR1 below the parapet top, so HP 2.0, HR1 0.4 and a 0 leave
    // he 1.6, and a section above that level gets no earth pressure.
    if (parapet.m_nApproachSlab != 0) he -= parapet.m_dHR1;
    if (!ParapetLengthAbove(he)) return;
    double k = 0.0;
    double delta = 0.0;
    ParapetEarthPressureCoefficient(model, seismic, k, delta);
    const double gamma = ParapetUnitWeight(model, CTarvoACalc::kWeightBackfill);
    constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;
    term.he = he;
    term.gamma = gamma;
    term.K = k;
    term.delta = delta;
    term.P = RoundForce(0.5 * gamma * he * he * k * std::cos(delta * kRadiansPerDegree));
    // Taken from the rounded P, so the moment can be reproduced from the recorded values: γ 19, he
    // 2, K 0.3 and δ 0 give P = 11.4 and ME = 11.4 · 2 / 3 = 7.6.
    term.ME = RoundForce(term.P * he / 3.0);
    force.m_dH = term.P;
    force.m_dM = term.ME;
}

// Describes the concrete above the section as blocks one metre long, then sums them. The blocks
// live on the model, so this run replaces whatever body blocks were there before.
void CalcParapetSelfWeightForce(CTarvoACalc& model, CForceList& force, double a) {
    force.Clear();
    // Comes before the depth test so that a section with nothing above it leaves empty blocks and
    // not those of an earlier run.
    ClearBodyBlocks(model);
    const double h = model.GetStructWallRecord().m_dHP - a;
    if (!ParapetLengthAtLeast(h)) return;
    const CParapetInfo& parapet = model.GetParapetInfo();
    const double bp = model.GetStructWallRecord().m_dBP;
    const double gammaC = ParapetUnitWeight(model, CTarvoACalc::kWeightWallConcrete);

    int next = 0;
    // A slice whose weight rounds to zero is still put as a block, but an empty one. For example h
    // 0.0001, BP 0.5 and a unit weight of 24.5 weigh about 0.001, which rounds to 0.0 in SI.
    const bool parapetWeighs = RoundForce(h * bp * gammaC) > kParapetTolerance;
    next = PutBodyBlock(model, next,
                        MakeBlock(parapetWeighs ? BlockType::Rectangle : BlockType::Empty, h, bp, 1.0, 0.0,
                                  RoundLength(h / 2.0)));

    const double br = parapet.m_dBR;
    // Depth of the section below the seat top. At zero or less the section passes above the seat,
    // and only the parapet itself is weighed.
    const double t = h - parapet.m_dHR1;
    if (parapet.m_nApproachSlab != 0 && ParapetLengthAbove(t) && ParapetLengthAbove(br)) {
        // The seat's rectangular part, cut at the section.
        const double seat = std::min(t, parapet.m_dHR2);
        // The lever is the height of the part's centroid above the section: h 2.0, HR1 0.4 and HR2
        // 0.3 give 2.0 − 0.4 − 0.15 = 1.45.
        next = PutBodyBlock(model, next,
                            MakeBlock(BlockType::Rectangle, seat, br, 1.0, 0.0,
                                      RoundLength(h - parapet.m_dHR1 - seat / 2.0)));
        // Its haunch: a triangle wide BR under the seat, narrowing to nothing over HR3; a section
        // through it keeps the triangle it cuts off and the rectangle beside it.
        const double e = t - parapet.m_dHR2;
        const double hr3 = parapet.m_dHR3;
        if (ParapetLengthAbove(e) && ParapetLengthAbove(hr3)) {
            // The section cuts the haunch when it lies less than HR3 below the haunch's top. With
            // BR 0.4, HR3 0.4 and e 0.3 the triangle is 0.3 high and 0.3 · 0.4 / 0.4 = 0.3 wide,
            // and a rectangle 0.1 wide remains. Their areas, 0.045 + 0.030, equal the trapezoid
            // (0.4 + 0.1) / 2 · 0.3.
            const bool cut = hr3 > e;
            const double height = cut ? e : hr3;
            const double width = cut ? RoundLength(e * br / hr3) : br;
            const double top = h - parapet.m_dHR1 - parapet.m_dHR2;
            // The wide side is at the top, so the triangle's centroid lies a third of its height
            // below the haunch's top.
            next = PutBodyBlock(model, next,
                                MakeBlock(BlockType::Triangle, height, width, 1.0, 0.0,
                                          RoundLength(top - height / 3.0)));
            // For a haunch that is not cut, width equals BR and nothing is left beside the
            // triangle.
            if (ParapetLengthAbove(br - width)) {
                PutBodyBlock(model, next,
                             MakeBlock(BlockType::Rectangle, height, br - width, 1.0, 0.0,
                                       RoundLength(top - height / 2.0)));
            }
        }
    }
    CForceList sum;
    // Runs after the last block is put, as it works on the model's block records. Its My is the
    // inertia's moment about the section, since the block levers are measured from there.
    SumBodyBlocks(model, gammaC, ParapetWallSeismicCoefficient(model), sum);
    // The weight enters V only: its own moment (levers x are 0) is none.
    force.m_dV = sum.m_dV;
    force.m_dH = sum.m_dH;
    force.m_dM = sum.m_dMy;
}

void CalcParapetCushionSlabForce(CTarvoACalc& model, int seismic, CForceList& force, double a,
                                 CCushionSlabTerm& term) {
    // Reads the front check as it stands at this call. After the root's results are deleted the
    // check is off and the lever falls back to the 0.1 m distance, so a design run calls the inner
    // routine with its saved state instead.
    CalcParapetCushionSlabTerm(model, seismic, force, a, term, ParapetFrontCheckOn(model));
}

namespace {

void CalcParapetCushionSlabTerm(CTarvoACalc& model, int seismic, CForceList& force, double a, CCushionSlabTerm& term,
                                bool frontOn) {
    force.Clear();
    term = CCushionSlabTerm{};
    const CTarvoStructWall& wall = model.GetStructWallRecord();
    const CParapetInfo& parapet = model.GetParapetInfo();
    // Without an approach slab there is no seat and nothing rests on it: the front face carries no
    // slab reaction (the slab's dimensions a user entered before switching it off stay unused).
    if (parapet.m_nApproachSlab == 0) return;
    // Only a section at or below the seat top carries the slab.
    if (wall.m_dHP - a - parapet.m_dHR1 < -kParapetTolerance - kParapetFloatMargin) return;
    const bool entered = parapet.m_nApproachSlabForces == 1;
    // Half of (W1 + W2)·L goes to the seat: W1 10, W2 5 and L 5 give 37.5.
    const double computedRf = RoundForce(0.5 * (parapet.m_dW1 + parapet.m_dW2) * parapet.m_dL);
    term.w1 = parapet.m_dW1;
    term.w2 = parapet.m_dW2;
    term.L = parapet.m_dL;
    term.LW = wall.m_dLW;
    term.T = parapet.m_tLoad.m_dT;

    if (seismic != 0) {
        term.kH = parapet.m_dKh;
        term.Rh = parapet.m_dRh;
        if (entered) {
            // An entered reaction is a total over the width and is brought to one metre; Rf stays
            // 0 in the record because it plays no part.
            term.R = ParapetPerMetre(parapet.m_dRh, wall.m_dLW);
        } else {
            term.Rf = computedRf;
            // The factor 2 undoes the half in Rf, so the inertia of the whole slab acts here: kh
            // 0.2 and Rf 37.5 give 15.0.
            term.R = RoundForce(2.0 * parapet.m_dKh * computedRf);
        }
        const double yR = wall.m_dHP - parapet.m_dHR1 - a;
        // The level test above lets through a section up to the tolerance above the seat top,
        // where yR is slightly negative. The lever is then 0, and the force acts without a moment.
        term.lever = ParapetLengthAbove(yR) ? RoundLength(yR) : 0.0;
        term.M = RoundForce(term.R * term.lever);
        force.m_dH = term.R;
        force.m_dM = term.M;
        return;
    }

    term.Rv = parapet.m_dRv;
    term.Rf = entered ? ParapetPerMetre(parapet.m_dRv, wall.m_dLW) : computedRf;
    // Lever from the section's centroid, or from the front bars (first layer of the front face's
    // bending section, 0.1 m while that check is off).
    const double bp = wall.m_dBP;
    // With BR 0.4, BP 0.5 and bars 0.1 from the front face the lever is 0.8; from the centroid it
    // is 0.65.
    term.lever = parapet.m_nMomentPosition == 1 ? RoundLength(parapet.m_dBR + bp - ParapetFrontBarDistance(model, frontOn))
                                                : RoundLength(parapet.m_dBR + bp / 2.0);
    // With Rf 37.5, T 100 and W 5 the older editions give R = 137.5, and edition index 3 on gives
    // 37.5 + 100 / 2.5 = 77.5.
    if (g_CodeEdition < 3) {
        // Adds the T-load's one-side load T (a total) to Rf (per metre), as the older editions'
        // design of the seat does.
        term.R = RoundForce(term.Rf + term.T);
    } else {
        const double halfW = parapet.m_tLoad.m_dW / 2.0;
        term.halfW = halfW;
        term.R = RoundForce(term.Rf + (ParapetLengthAbove(halfW) ? term.T / halfW : 0.0));
    }
    // Negative because the reaction on the seat puts the front bars in tension. Only M goes into
    // force; R itself is found in the term alone, and V and H stay 0.
    term.M = -RoundForce(term.R * term.lever);
    force.m_dM = term.M;
}

}  // namespace

int CalcParapetAnyloadForce(CTarvoACalc& model, CForceTableRoot* table, int set, CForceList& force, double a,
                            CParapetAnyloadTerm& term) {
    force.Clear();
    term = CParapetAnyloadTerm{};
    // Done before the early returns, so a table used again does not keep the entry of a load that
    // no longer acts.
    if (table != nullptr) table->DeleteAllAnyloads();
    const CParapetInfo& parapet = model.GetParapetInfo();
    if (parapet.m_nAnyloads == 0) return 0;
    const CParapetAnyloadInfo& load = parapet.m_anyloads[set == 0 ? 0u : 1u];
    // A load below the section does not act on it. One at the section's own level does, with a
    // lever of about 0, and still counts as acting.
    if (a - load.m_dY > kParapetTolerance + kParapetFloatMargin) return 0;
    const double lw = model.GetStructWallRecord().m_dLW;
    term.H = load.m_dH;
    term.LW = lw;
    // With H 50, LW 10, the load at 1.5 and the section at 0.5, RA is 5.0, the lever 1.0 and MA
    // 5.0. Over a zero width RA and MA are 0, yet the return value is still 1.
    term.RA = ParapetPerMetre(load.m_dH, lw);
    term.lever = load.m_dY - a;
    term.MA = RoundForce(term.RA * term.lever);
    force.m_dH = term.RA;
    force.m_dM = term.MA;
    if (table != nullptr) {
        CForceList entry;
        entry.m_dH = force.m_dH;
        // The entry wants the moment under My, the column selected above, while the term keeps it
        // in m_dM.
        entry.m_dMy = force.m_dM;
        table->AddAnyloadEntry(0, kParapetAnyloadColumns, 0, entry, term.lever);
    }
    return 1;
}

int AddParapetForceElement(int seismic, CForceTableRoot* table, int kind, const CForceList& force) {
    const bool optional = kind == ForceKind::Body || kind == ForceKind::ApproachSlab;
    if (!optional && kind != ForceKind::TLoad && kind != ForceKind::AbutmentEarthPressure &&
        kind != ForceKind::Anyload)
        return 0;
    if (table == nullptr) return 1;
    // A body or slab term without a moment is left out of the table and counts as success; an
    // element of that kind already there stays. The self weight with a zero seismic coefficient is
    // such a case. The other kinds are recorded even when zero.
    if (optional && std::fabs(force.m_dM) < kParapetTolerance) return 1;
    std::unique_ptr<CForceTableElement> element(new (std::nothrow) CForceTableElement);
    if (!element) return 0;
    element->m_nKind = kind;
    element->m_dV = force.m_dV;
    element->m_dH = force.m_dH;
    element->m_dMy = force.m_dM;
    // The vertical force is stored but switched off, as the parapet is designed for H and one
    // moment.
    element->m_bUseV = 0;
    element->m_bUseMx = 0;
    // The slab's vertical reaction has no horizontal part, so only its inertia shows H.
    element->m_bUseH = kind == ForceKind::ApproachSlab && seismic == 0 ? 0 : 1;
    element->m_bUseMy = 1;
    table->AddOrReplaceForce(std::move(element));
    return 1;
}

int CalcParapetCaseForces(CTarvoACalc& model, int face, int seismic, double a, CForceList& total,
                          CRcResultBase* result) {
    return CalcParapetCaseTerms(model, face, seismic, a, total, result, ParapetFrontCheckOn(model));
}

namespace {

int CalcParapetCaseTerms(CTarvoACalc& model, int face, int seismic, double a, CForceList& total,
                         CRcResultBase* result, bool frontOn) {
    CParapetInfo& parapet = model.GetParapetInfo();
    // The factor is recorded with the case and not multiplied into the terms.
    const double factor = parapet.m_tLoad.GetIncreaseFactor(seismic);
    total.Clear();
    total.m_nCaseIndex = 0;
    total.m_nDirection = 0;
    total.m_nInertiaDirection = seismic;
    total.m_dCaseFactor = factor;
    if (result != nullptr) {
        result->SetCaseIndex(0);
        result->SetInertiaDirection(seismic);
        result->m_dIncreaseFactor = factor;
    }
    if (parapet.m_nEarthPressureMode == 0) {
        // The record keeps the coefficient of the other state too: the design conditions print the
        // parapet's active coefficient of both states, and a seismic one never computed would print 0.
        parapet.m_earthPressure.CalcCoefficient(0, seismic != 0 ? 0 : 1, 0, 1, 1);
        parapet.m_earthPressure.CalcCoefficient(0, seismic, 0, 1, 1);
    }

    CForceList part;
    // All terms pass through the one part variable, so add has to follow its calculation directly,
    // before the next one clears it. V is not summed, which keeps the self weight out of the axial
    // force.
    auto add = [&](int kind, int termSeismic, bool withH) {
        if (withH) total.m_dH += part.m_dH;
        total.m_dM += part.m_dM;
        return AddParapetForceElement(termSeismic, result, kind, part);
    };
    // The branch is chosen by the face and the slab alone. The terms below are called with fixed
    // states, so the caller's seismic flag sets the labels, the factor and the earth-pressure runs
    // above but does not turn an ordinary term into a seismic one.
    if (face == 0) {
        CCushionSlabTerm slab;
        CalcParapetCushionSlabTerm(model, 0, part, a, slab, frontOn);
        if (add(ForceKind::ApproachSlab, 0, false) == 0) return 0;
    } else if (parapet.m_nApproachSlab == 0) {
        CParapetTLoadTerm tLoad;
        CalcParapetTLoadForce(model, part, a, tLoad);
        if (add(ForceKind::TLoad, seismic, true) == 0) return 0;
        CParapetEpTerm ep;
        // Ordinary pressure, because the back face without a slab is designed with the T-load
        // present.
        CalcParapetEarthPressureForce(model, 0, part, a, ep);
        if (add(ForceKind::AbutmentEarthPressure, seismic, true) == 0) return 0;
    } else {
        CalcParapetSelfWeightForce(model, part, a);
        if (add(ForceKind::Body, seismic, true) == 0) return 0;
        CCushionSlabTerm slab;
        CalcParapetCushionSlabTerm(model, 1, part, a, slab, frontOn);
        if (add(ForceKind::ApproachSlab, 1, true) == 0) return 0;
        CParapetEpTerm ep;
        CalcParapetEarthPressureForce(model, 1, part, a, ep);
        if (add(ForceKind::AbutmentEarthPressure, seismic, true) == 0) return 0;
    }
    CParapetAnyloadTerm anyload;
    // The face doubles as the index of the arbitrary load, 0 front and 1 back. When no load acts,
    // the call has still emptied the result's old entries.
    if (CalcParapetAnyloadForce(model, result, face, part, a, anyload) != 0) {
        if (add(ForceKind::Anyload, seismic, true) == 0) return 0;
    }
    total.m_dV = 0.0;
    return 1;
}

}  // namespace

int CalcParapetDesignForces(CTarvoACalc& model, int face, double a, CRcResultRootBase& root,
                            CForceListRoot& forceLists) {
    // Lists and results are emptied before anything can fail. A later failure can leave a result
    // without moment and shear or a partly summed list, so a return of 0 means that neither may be
    // used.
    forceLists.RemoveAll();
    // Deleting the results switches the root off: the front face's own run keeps the lever from its
    // bars when its check was on as the run began.
    const bool frontOn = ParapetFrontCheckOn(model);
    root.DeleteResults();
    // The seismic situation is designed only for the back face with an approach slab; the front
    // face and a parapet without a slab take the ordinary one.
    const int seismic = face == 1 && model.GetParapetInfo().m_nApproachSlab != 0 ? 1 : 0;
    std::unique_ptr<CRcResultBase> created = root.CreateResult();
    if (!created) return 0;
    // The plain pointer is taken before ownership moves to the root, which keeps the result alive
    // while it is filled. The force list below is handled the same way.
    CRcResultBase* result = created.get();
    root.AddResult(std::move(created));
    std::unique_ptr<CForceList> list(new (std::nothrow) CForceList);
    if (!list) return 0;
    CForceList* total = list.get();
    if (!forceLists.AddForceList(std::move(list))) return 0;
    if (CalcParapetCaseTerms(model, face, seismic, a, *total, result, frontOn) == 0) return 0;
    result->SetMoment(total->m_dM);
    result->SetShear(total->m_dH);
    result->m_dAxialForce = total->m_dV;
    return 1;
}

int CalcFallingBridgeForce(const CTarvoACalc& model, CFallingBridgeResult& out) {
    out.m_dMo = 0.0;
    out.m_nAllOk = 0;
    const CParapetInfo& parapet = model.GetParapetInfo();
    // Returns 1 as well, so a caller can't tell from the return value that no device was designed;
    // the remaining fields keep what they held.
    if (g_CodeEdition < 3 || parapet.m_nDevice == 0) return 1;
    const CRcMaterial& material = parapet.m_member.m_material;
    out.m_dSigmaCk = material.m_dDesignStrength;
    out.m_dSigmaSy = material.m_rebarAllow.GetValue(kSteelAllowYield);
    // Width in section units: 10 m becomes 10000 mm in SI or 1000 cm in gravitational units.
    out.m_dB = model.GetStructWallRecord().m_dLW * (IsSI() ? 1000.0 : 100.0);
    if (parapet.m_nDeviceForceMode == 0) {
        const CTarvoCalcCaseInfo* first = model.GetCalcCases().GetCalcCase(0, 0);
        // Without a first bridge-axis case Rd is 0, and so are HF and Mo.
        out.m_dRd = first != nullptr ? first->m_superload.GetValue(SuperloadQuantity::DeadLoadV) : 0.0;
        out.m_dHF = RoundForce(1.5 * out.m_dRd);
    } else {
        // An entered force is taken as it is, unrounded, and Rd is set to 0 because it was not
        // used.
        out.m_dHF = parapet.m_dHF;
        out.m_dRd = 0.0;
    }
    // For Rd 1000, HF is 1500, and with Y 0.5 Mo is 750.
    out.m_dMo = RoundForce(out.m_dHF * parapet.m_dY);
    return 1;
}

double GetParapetReportSectionHeight(const CTarvoACalc& model, int atRoot) {
    const CParapetInfo& parapet = model.GetParapetInfo();
    if (atRoot != 0 || parapet.m_nShearPosition != 0) return 0.0;
    // Half the scaled input, rounded to length digits: 0.5 gives a section 0.25 above the parapet
    // base.
    return RoundLength(parapet.GetScaledInput(0, 0, 1) * 0.5);
}

void GetParapetSelfWeightTerm(CTarvoACalc& model, double a, CForceList& force) {
    CalcParapetSelfWeightForce(model, force, a);
}

void GetParapetWeightParts(CTarvoACalc& model, double a, CParapetWeightParts& out) {
    // Has to come first, as it fills the block records copied below. The copy then stays valid
    // when a later self-weight run rewrites the model's blocks.
    CalcParapetSelfWeightForce(model, out.total, a);
    const auto& blocks = model.GetBodyBlocks();
    out.blocks.assign(blocks.begin(), blocks.end());
    out.unitWeight = ParapetUnitWeight(model, CTarvoACalc::kWeightWallConcrete);
    out.kh = ParapetWallSeismicCoefficient(model);
}

// The force list is only a work area here; the report needs the term record.
void GetParapetTLoadTerm(CTarvoACalc& model, CParapetTLoadTerm& term, int atRoot) {
    CForceList force;
    CalcParapetTLoadForce(model, force, GetParapetReportSectionHeight(model, atRoot), term);
}

void GetParapetEarthPressureTerm(CTarvoACalc& model, CParapetEpTerm& term, int atRoot) {
    CForceList force;
    const int seismic = model.GetParapetInfo().m_nApproachSlab != 0 ? 1 : 0;
    CalcParapetEarthPressureForce(model, seismic, force, GetParapetReportSectionHeight(model, atRoot), term);
}

int GetParapetAnyloadTerm(CTarvoACalc& model, int set, CParapetAnyloadTerm& term, int atRoot) {
    CForceList force;
    // Passing no table keeps this query from deleting or adding entries in a stored result.
    return CalcParapetAnyloadForce(model, nullptr, set, force, GetParapetReportSectionHeight(model, atRoot), term);
}

void GetParapetCushionSlabTerm(CTarvoACalc& model, int seismic, CCushionSlabTerm& term, int atRoot) {
    CForceList force;
    // Uses the front check's present state, so the lever can differ from that of a design run if
    // the check has been switched since.
    CalcParapetCushionSlabForce(model, seismic, force, GetParapetReportSectionHeight(model, atRoot), term);
}

int ParapetResultHasForceKind(const CTarvoACalc& model, int index, int kind, int bending) {
    const CParapetInfo& parapet = model.GetParapetInfo();
    // The casts bring both roots to their common base so that one reference can stand for either
    // without a copy.
    const CRcResultRootBase& root = bending != 0 ? static_cast<const CRcResultRootBase&>(parapet.GetMomentRoot(index))
                                                 : static_cast<const CRcResultRootBase&>(parapet.GetShearRoot(index));
    const CRcResultBase* first = root.GetResult(0, 0);
    // No result gives 0. So does a body or slab term left out for its negligible moment, even
    // though it was part of the sum.
    return first != nullptr && first->FindElement(kind) != nullptr ? 1 : 0;
}

int IsFallPreventionBendingOn(const CTarvoACalc& model) {
    const CParapetInfo& parapet = model.GetParapetInfo();
    // The edition and device conditions match those under which CalcFallingBridgeForce works out a
    // moment; the back face's check is an extra one.
    return g_CodeEdition > 2 && parapet.m_nDevice != 0 && parapet.IsMomentCheckOn(1) != 0 ? 1 : 0;
}

}  // namespace abutment::calc
