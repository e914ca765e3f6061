#include "abutment/calc/wall/wall_design_forces.h"

#include "abutment/model/tolerances.h"
#include "abutment/calc/blocks/body_blocks.h"
#include "abutment/calc/earth/back_earth_pressure.h"
#include "abutment/calc/earth/earth_press_selection.h"
#include "abutment/calc/loads/arbitrary_loads.h"
#include "abutment/calc/loads/model_distributed_terms.h"
#include "abutment/calc/loads/overload_forces.h"
#include "abutment/calc/loads/superstructure_forces.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/text/abutment_names.h"
#include "common/model/forces/force_kind.h"
#include "common/model/forces/force_table.h"
#include "common/model/loads/anyload_info.h"
#include "common/model/loads/anyload_rules.h"
#include "common/model/loads/assign_anyload_info.h"
#include "common/model/text/calc_rounding.h"
#include "common/rc/positions/rc_result_base.h"
#include "platform/core/message_service.h"

#include <cmath>
#include <memory>

namespace abutment::calc {

namespace {

constexpr double kWallForceTiny = 1e-5;

// The wall's second sums V2 and M2 of a section, held in the force list's dead-share fields: the
// dead-load shares of the superstructure reaction and of the arbitrary loads, and the earth
// pressure. The moment methods rescale M2 beside M; both go to one metre of wall width.
double& SecondSumV(CForceList& total) { return total.m_dVs; }
double& SecondSumM(CForceList& total) { return total.m_dMs; }

// Element of one term of a wall section; the flags say which components the table shows.
std::unique_ptr<CForceTableElement> MakeWallElement(int kind, double v, bool useV, double h, bool useH, double third,
                                                    bool useThird, double m, bool useM) {
    auto element = std::make_unique<CForceTableElement>();
    element->m_nKind = kind;
    element->m_dV = useV ? v : 0.0;
    element->m_dH = useH ? h : 0.0;
    element->m_dMx = useThird ? third : 0.0;
    element->m_dMy = useM ? m : 0.0;
    element->m_bUseV = useV ? 1 : 0;
    element->m_bUseH = useH ? 1 : 0;
    element->m_bUseMx = useThird ? 1 : 0;
    element->m_bUseMy = useM ? 1 : 0;
    return element;
}

// The water level of the case kind (0 normal, 1 seismic) above the footing underside.
double WallWaterLevelOfKind(const CTarvoACalc& model, int seismic) {
    CWaterLevelInfo water;
    model.GetWaterLevel(water, seismic);
    return water.m_dHw;
}

// Earth pressure of the wall's record with the pressure height he (the record's height restored).
void WallEarthPressureWithHeight(CTarvoACalc& model, int caseIndex, int seismic, int water, double waterHeight,
                                 double he, CForceList& out) {
    CEarthPressInfo& record = GetEarthPressInfo(model, EarthPressMember::Wall, 1, 1);
    const double kept = record.m_dH;
    record.m_dH = he;
    const CTarvoCalcCaseInfo* loadCase = model.GetCalcCases().GetCalcCase(0, caseIndex);
    const int overloadLeftOut = loadCase != nullptr && loadCase->m_nOverload != 0 ? 0 : 1;
    out.Clear();
    // Entered pressures are read from the record's input blocks; otherwise the wall's own face of
    // the abutment-back record (its backfill weights, lever BW/2) over the height he.
    constexpr int kWallEnteredPressures = 1;  // 土圧力を入力する
    if (record.m_nInputMethod == kWallEnteredPressures) {
        CalcEnteredEarthPressure(model, out, seismic, water, EarthPressMember::Wall, 1, 1);
    } else {
        CalcWallEarthPressure(model, 0, seismic, water, -1, EarthPressMember::Wall, 1, waterHeight, out, kEpBothPasses,
                              overloadLeftOut, &record);
    }
    record.m_dH = kept;
}

}  // namespace

WallForceTerms MakeModelWallForceTerms(CTarvoACalc& model) {
    WallForceTerms terms;
    CTarvoACalc* m = &model;
    terms.superstructure = [m](int caseIndex, int sign, double level, CForceList& out) {
        return CalcSuperstructureForce(*m, 0, caseIndex, sign, out, level, 0);
    };
    terms.body = [m](double level, CForceList& out) { CalcWallWeightForces(*m, 0, out, level, 1); };
    terms.parapetTopOverload = [m](int seismic, CForceList& out) {
        OverloadForceRecord record;
        CalcParapetTopOverload(*m, seismic, record);
        out.Clear();
        out.m_dV = record.v;
        out.m_dMx = record.m;
    };
    terms.anyloads = [m](CForceTableRoot* table, int caseIndex, int sign, int water, double level, int sectionFlag,
                         CForceList& out) {
        const ModelDistributedLoadTerms distributed(*m);
        const ArbitraryLoadForces loads(*m, distributed);
        return loads.CollectCaseAnyloadForces(table, 0, caseIndex, sign, water, out, level,
                                              AnyloadCalcTarget::Column, sectionFlag != 0 ? 0 : 1);
    };
    terms.baseEarthPressure = [m](int seismic, int water, double waterHeight, double he, const CForceList& given,
                                  CForceList& out) {
        CEarthPressInfo& record = GetEarthPressInfo(*m, EarthPressMember::Wall, 1, 1);
        record.m_dH = he;
        const CTarvoCalcCaseInfo* loadCase = m->GetCalcCases().GetCalcCase(0, given.m_nCaseIndex);
        const int overload = loadCase != nullptr ? loadCase->m_nOverload : 0;
        const EarthPressDecision decision = CalcEarthPressureTerms(*m, 0, seismic, water, EarthPressMember::Wall, 1,
                                                                   waterHeight, given, out, nullptr, 0, overload);
        if (decision.abutmentPresent == 0) return 0;
        return decision.abutmentState != 0 ? 2 : 1;
    };
    terms.earthPressureAt = [m](int seismic, int water, double waterHeight, double /*level*/, double he,
                                CForceList& out) {
        WallEarthPressureWithHeight(*m, out.m_nCaseIndex, seismic, water, waterHeight, he, out);
    };
    terms.enteredPressureHeight = [m]() { return GetEarthPressHeight(*m, EarthPressMember::Wall); };
    return terms;
}

double GetWallInertiaSign(const CTarvoACalc& model) {
    // The wall's own inertia takes the same sense as the bridge's horizontal force at the wall
    // (CalcSuperstructureReaction measured from the wall: negated on the start side), so that in the
    // sub-case whose inertia pushes the wall toward its front the bridge force, the wall's inertia and
    // the earth pressure all act together, as they do in the stability of the same case.
    return model.GetBodyOptionRecord().m_nAbutmentSide != 0 ? 1.0 : -1.0;
}

int AddWallForceElement(const CTarvoACalc& model, CForceTableRoot& table, int kind, const CForceList& force,
                        double s1, double s2, int seismic) {
    const CAbutTWallInfo& wall = model.GetWallInfo();
    const bool eccentric = wall.m_nVerticalEccentricity != 0;
    const bool vertical = wall.m_nEarthPressureVertical != 0;
    std::unique_ptr<CForceTableElement> element;
    switch (kind) {
    case ForceKind::SuperstructureReaction:
        element = MakeWallElement(kind, force.m_dV, true, force.m_dH, true, force.m_dMx, eccentric, force.m_dMy, true);
        break;
    case ForceKind::Body:
        if (force.m_dV < kWallForceTiny) return 1;
        element = MakeWallElement(kind, force.m_dV, true, force.m_dH * s1 * s2, seismic != 0, force.m_dMx, eccentric,
                                  force.m_dMy * s1 * s2, seismic != 0);
        break;
    case ForceKind::AbutmentSurchargeLoad:
        if (force.m_dV < kWallForceTiny) return 1;
        element = MakeWallElement(kind, force.m_dV, true, 0.0, false, -force.m_dMx, eccentric, 0.0, false);
        break;
    case ForceKind::AbutmentEarthPressure:
    case ForceKind::StepEarthPressure:
        element = MakeWallElement(kind, force.m_dV, vertical, force.m_dH, true, -force.m_dMx, vertical, force.m_dMy,
                                  true);
        break;
    case ForceKind::WaterPressure:
        element = MakeWallElement(kind, force.m_dV, vertical, force.m_dH, true, force.m_dMx, vertical, force.m_dMy,
                                  true);
        break;
    case ForceKind::Anyload:
        element = MakeWallElement(kind, force.m_dV, true, force.m_dH, true, force.m_dMx,
                                  wall.m_nAnyloadEccentricity != 0, force.m_dMy, true);
        break;
    default:
        return 1;
    }
    if (!element) return 0;
    table.AddOrReplaceForce(std::move(element));
    return 1;
}

namespace wall_force_steps {

// One section's sums as the terms add up: the force list, the six moments the line methods
// rescale, and T, the moment of every term about the section (eccentric moments included) that the
// earth pressure at the base weighs against. The terms are worked one after another in one list,
// cleared between them, which carries the case index and the values that ride along.
struct WallSectionSums {
    CForceList& total;
    WallForceSummary& summary;
    double T = 0.0;
    CForceList term;
};

// What every term of one section reads: the case, the section's level and the inertia signs.
struct WallTermContext {
    CTarvoACalc& model;
    const WallForceTerms& terms;
    const WallSectionRequest& request;
    const CTarvoCalcCaseInfo& loadCase;
    bool eccentric;  // the eccentric moments of the vertical forces count
    double z;        // the section above the wall base
    double zw;       // the wall base (footing top) above the footing underside
    double y;        // the section above the footing underside
    int sign;        // the inertia sense: 0 none, 1 positive, 2 negative
    int seismic;
    double s1;  // the abutment's sign
    double s2;  // the inertia sign

    // Records the term in the request's table, when there is one; false when it cannot be recorded.
    bool Record(int kind, const CForceList& term) const {
        return request.table == nullptr ||
               AddWallForceElement(model, *request.table, kind, term, s1, s2, seismic) != 0;
    }
};

// A term's dead-load share into the section's second sums.
void AddDeadShare(CForceList& total, const CForceList& term) {
    SecondSumV(total) += term.DeadShareV();
    SecondSumM(total) += term.DeadShareM();
}

bool AddSuperstructureReaction(const WallTermContext& c, WallSectionSums& sums) {
    CForceList& L = sums.term;
    if (!c.terms.superstructure || c.terms.superstructure(sums.total.m_nCaseIndex, c.sign, c.y, L) == 0) return true;
    sums.T = L.m_dMy + L.m_dMx;
    if (!c.eccentric) L.m_dMx = L.DeadShareM() = 0.0;
    if (!c.Record(ForceKind::SuperstructureReaction, L)) return false;
    CForceList& total = sums.total;
    total.m_dV = L.m_dV;
    total.m_dH = L.m_dH;
    total.m_dM = L.m_dMy + L.m_dMx;
    SecondSumV(total) = L.DeadShareV();
    SecondSumM(total) = L.DeadShareM();
    sums.summary[2] = total.m_dM;
    sums.summary[3] = L.DeadShareM();
    return true;
}

bool AddBody(const WallTermContext& c, WallSectionSums& sums) {
    CForceList& L = sums.term;
    L.Clear();
    if (c.terms.body) c.terms.body(c.y, L);
    sums.T += L.m_dMx;
    if (!c.eccentric) L.m_dMx = L.DeadShareM() = 0.0;
    if (!c.Record(ForceKind::Body, L)) return false;
    CForceList& total = sums.total;
    total.m_dV += L.m_dV;
    total.m_dM += L.m_dMx;
    sums.summary[0] = L.m_dMx;
    sums.summary[1] = L.DeadShareM();
    if (c.seismic != 0) {
        total.m_dH += L.m_dH * c.s2 * c.s1;
        const double X = L.m_dMy * c.s2 * c.s1;
        total.m_dM += X;
        sums.summary[0] += X;
        sums.T += X;
    }
    AddDeadShare(total, L);
    return true;
}

// The overload on the parapet top, in a case that takes the overload: V and its eccentric moment only.
bool AddParapetTopOverload(const WallTermContext& c, WallSectionSums& sums) {
    COverloadInfo overload;
    c.model.GetOverload(overload);
    if (c.loadCase.m_nOverload == 0 || overload.m_nParapetLoading == 0 || c.model.GetWallInfo().m_nParapetOverload == 0 ||
        !c.terms.parapetTopOverload)
        return true;
    CForceList& L = sums.term;
    L.Clear();
    c.terms.parapetTopOverload(c.seismic, L);
    L.m_dH = L.m_dMy = 0.0;
    sums.T -= L.m_dMx;
    if (!c.eccentric) L.m_dMx = 0.0;
    if (!c.Record(ForceKind::AbutmentSurchargeLoad, L)) return false;
    sums.total.m_dV += L.m_dV;
    sums.total.m_dM -= L.m_dMx;
    sums.summary[4] -= L.m_dMx;
    return true;
}

bool AddArbitraryLoads(const WallTermContext& c, WallSectionSums& sums) {
    sums.term.Clear();
    if (!c.terms.anyloads) return true;
    CForceList& L = sums.term;
    CForceList& total = sums.total;
    const int acted = c.terms.anyloads(c.request.table, total.m_nCaseIndex, c.sign, total.m_nBuoyancy, c.y,
                                       c.request.sectionFlag, L);
    if (acted < 0) return false;
    if (acted == 0) return true;
    if (!c.Record(ForceKind::Anyload, L)) return false;
    sums.T += L.m_dMx + L.m_dMy;
    total.m_dV += L.m_dV;
    total.m_dH += L.m_dH;
    total.m_dM += L.m_dMy + L.m_dMx;
    AddDeadShare(total, L);
    sums.summary[4] += L.m_dMy + L.m_dMx;
    sums.summary[5] += L.DeadShareM();
    return true;
}

// At the wall base the earth pressure is decided against the other terms' V, H and T; the decision
// goes into the request's base record and into the result the table belongs to. True when it acts.
bool DecideBaseEarthPressure(const WallTermContext& c, const WallSectionSums& sums, double hw, CForceList& E) {
    const CForceList& total = sums.total;
    CForceList given;
    given.m_nCaseIndex = total.m_nCaseIndex;
    given.m_dV = total.m_dV;
    given.m_dH = total.m_dH;
    given.m_dMy = sums.T;
    const double he = c.model.GetStructWallRecord().m_dHw;
    int decided =
        c.terms.baseEarthPressure ? c.terms.baseEarthPressure(c.seismic, total.m_nBuoyancy, hw, he, given, E) : 0;
    // A pressure that yields no force (entered pressures left empty, or acting below the wall
    // base) is no earth-pressure case of the wall: the report would print it as one.
    const auto none = [](double v) { return std::fabs(v) < 1e-9; };
    if (decided != 0 && none(E.m_dV) && none(E.m_dH) && none(E.m_dMx) && none(E.m_dMy)) decided = 0;
    const bool acts = decided != 0;
    if (c.request.baseRecord != nullptr) {
        *c.request.baseRecord = WallBaseEarthPressure{};
        if (acts) *c.request.baseRecord = WallBaseEarthPressure{1, he, E.m_dV, E.m_dH, -E.m_dMx, E.m_dMy};
    }
    if (c.request.table != nullptr) {
        // The result keeps whether the backfill's pressure acts and whether it acts passively: the
        // wall's earth-pressure cases are read from them.
        if (CRcResultBase* result = dynamic_cast<CRcResultBase*>(c.request.table)) {
            result->SetAuxInt1(1, acts ? 1 : 0);
            result->SetAuxInt2(1, decided == 2 ? 1 : 0);
        }
    }
    return acts;
}

// Above the base the earth pressure acts when it acts at the base of the same sub-case. 0 for a
// missing base result, else 1 with acts set.
int EarthPressureAboveBase(const WallTermContext& c, const WallSectionSums& sums, double hw, CForceList& E,
                           bool& acts) {
    const CForceTableRoot* base = c.request.baseResult;
    if (base == nullptr) return 0;
    const CForceTableElement* baseElement = base->FindElement(ForceKind::AbutmentEarthPressure);
    const CRcResultBase* baseRc = dynamic_cast<const CRcResultBase*>(base);
    const bool baseActs = baseElement != nullptr && (baseRc == nullptr || baseRc->GetAuxInt1(1) != 0);
    if (!baseActs) return 1;
    // The pressure above the base is worked out for the section itself whether or not the
    // base kept its own: a pressure growing with depth gives a force that falls with the square
    // of the height left above the section and a moment with its cube, so the base values
    // scaled in proportion to that height would overstate the ordinary moment and understate
    // the seismic one. The bending and the shear checks thus see the same pressure.
    const CTarvoStructWall& structure = c.model.GetStructWallRecord();
    const int water = sums.total.m_nBuoyancy;
    acts = true;
    if (GetEarthPressMode(c.model, EarthPressMember::Wall, 1, 1) == 1) {
        const double He = c.terms.enteredPressureHeight ? c.terms.enteredPressureHeight() : 0.0;
        CForceList atBase;
        atBase.m_nCaseIndex = sums.total.m_nCaseIndex;
        if (c.terms.earthPressureAt) c.terms.earthPressureAt(c.seismic, water, hw, c.zw, He, atBase);
        double Q = He > 0.0 ? (He - c.z) / He : 0.0;
        if (Q < 0.0) Q = 0.0;
        E.m_dV = calc_rounding::RoundForce(atBase.m_dV * Q * Q);
        E.m_dH = calc_rounding::RoundForce(atBase.m_dH * Q * Q);
        E.m_dMy = calc_rounding::RoundForce(atBase.m_dMy * Q);
        E.m_dMx = calc_rounding::RoundForce(E.m_dV * calc_rounding::RoundLength(structure.m_dBW / 2.0));
    } else if (c.terms.earthPressureAt) {
        c.terms.earthPressureAt(c.seismic, water, hw, c.y, structure.m_dHw - c.z, E);
    }
    return 1;
}

// The earth pressure into the sums (its vertical part only when the wall takes it), or out of the
// table when it does not act.
bool AddEarthPressure(const WallTermContext& c, WallSectionSums& sums, bool acts, const CForceList& E) {
    if (!acts) {
        if (c.request.table != nullptr) c.request.table->RemoveForcesOfKind(ForceKind::AbutmentEarthPressure);
        return true;
    }
    if (!c.Record(ForceKind::AbutmentEarthPressure, E)) return false;
    CForceList& total = sums.total;
    total.m_dH += E.m_dH;
    total.m_dM += E.m_dMy;
    SecondSumM(total) += E.m_dMy;
    sums.summary[4] += E.m_dMy;
    sums.summary[5] += E.m_dMy;
    if (c.model.GetWallInfo().m_nEarthPressureVertical != 0) {
        total.m_dV += E.m_dV;
        total.m_dM -= E.m_dMx;
        SecondSumV(total) += E.m_dV;
        SecondSumM(total) -= E.m_dMx;
        sums.summary[4] -= E.m_dMx;
        sums.summary[5] -= E.m_dMx;
    }
    return true;
}

}  // namespace wall_force_steps

std::string WallCaseMissingText(int direction, int caseCount, std::ptrdiff_t index) {
    const std::string cases = std::string(direction == 0 ? "橋軸方向" : "橋軸直角方向") + "の荷重ケース";
    if (caseCount <= 0) return cases + "が設定されていません";
    return cases + " " + std::to_string(index + 1) + " がありません";
}

int GetForceOfWallByCase0(CTarvoACalc& model, const WallForceTerms& terms, const WallSectionRequest& request,
                          CForceList& total, WallForceSummary& summary) {
    using namespace wall_force_steps;
    total.Clear();
    summary = {};
    const CTarvoCalcCaseInfo* loadCase = model.GetCalcCases().GetCalcCase(total.m_nDirection, total.m_nCaseIndex);
    if (loadCase == nullptr) {
        platform::Messages().Show(WallCaseMissingText(total.m_nDirection,
                                                      model.GetCalcCases().GetCalcCaseCount(total.m_nDirection),
                                                      total.m_nCaseIndex),
                                  GetProgramTitle(), platform::MessageIcon::Warning, platform::MessageButtons::Ok);
        return 0;
    }
    total.m_dCaseFactor = loadCase->m_dIncreaseFactor;

    const double zw = model.GetStructWallRecord().m_dFootingTopLevel;
    const int sign = total.m_nInertiaDirection;
    const WallTermContext c{model,
                            terms,
                            request,
                            *loadCase,
                            model.GetWallInfo().m_nVerticalEccentricity != 0,
                            request.z,
                            zw,
                            zw + request.z,
                            sign,
                            sign != 0 ? 1 : 0,
                            GetWallInertiaSign(model),
                            sign == 1 ? 1.0 : (sign == 2 ? -1.0 : 0.0)};
    WallSectionSums sums{total, summary, 0.0, {}};
    sums.term.m_nCaseIndex = total.m_nCaseIndex;

    if (!AddSuperstructureReaction(c, sums) || !AddBody(c, sums) || !AddParapetTopOverload(c, sums)) return 0;
    // The earth pressure's element keeps its place in the table ahead of the arbitrary loads.
    if (request.table != nullptr)
        request.table->AddOrReplaceForce(
            MakeWallElement(ForceKind::AbutmentEarthPressure, 0.0, true, 0.0, true, 0.0, true, 0.0, true));
    if (!AddArbitraryLoads(c, sums)) return 0;

    // The water height above the section; -1 without water.
    const double hw = total.m_nBuoyancy != 0 ? WallWaterLevelOfKind(model, c.seismic) - zw - c.z : -1.0;
    CForceList E;
    E.m_nCaseIndex = total.m_nCaseIndex;
    bool acts = false;
    if (c.z < tolerance::kLength)
        acts = DecideBaseEarthPressure(c, sums, hw, E);
    else if (EarthPressureAboveBase(c, sums, hw, E, acts) == 0)
        return 0;
    if (!AddEarthPressure(c, sums, acts, E)) return 0;
    total.m_dMx = 0.0;
    total.m_dMy = 0.0;
    return 1;
}

int GetWallForceAtHeight(CTarvoACalc& model, const WallForceTerms& terms, const WallSectionRequest& request,
                         CForceList& total) {
    WallForceSummary summary{};
    if (GetForceOfWallByCase0(model, terms, request, total, summary) == 0) return 0;
    const CTarvoStructWall& structure = model.GetStructWallRecord();
    const CAbutTWallInfo& wall = model.GetWallInfo();
    const double z = request.z;
    const int method = wall.m_nMomentMethod;
    if (z > tolerance::kLength && method != 0) {
        const double V = total.m_dV, H = total.m_dH, V2 = SecondSumV(total);
        double A = summary[4], B = summary[5];
        // The base of the same sub-case, without a table: its elements stay the section's.
        WallSectionRequest atBase;
        atBase.z = 0.0;
        atBase.sectionFlag = request.sectionFlag;
        WallBaseEarthPressure scratch;
        atBase.baseRecord = &scratch;
        if (GetForceOfWallByCase0(model, terms, atBase, total, summary) == 0) return 0;
        if (method == 1) {
            const double Hs = structure.m_dHw;
            if (Hs > tolerance::kLength) {
                A += calc_rounding::RoundForce((Hs - z) * summary[0] / Hs);
                B += calc_rounding::RoundForce((Hs - z) * summary[1] / Hs);
            }
            const double Hr = structure.m_dHw - structure.m_dHP + wall.m_dZeroMomentHeight;
            if (Hr > tolerance::kLength && z < Hr) {
                A += calc_rounding::RoundForce((Hr - z) * summary[2] / Hr);
                B += calc_rounding::RoundForce((Hr - z) * summary[3] / Hr);
            }
            total.m_dM = A;
            SecondSumM(total) = B;
        } else if (method == 2) {
            const double Hr = wall.m_dZeroMomentHeight + structure.m_dHw;
            if (Hr > tolerance::kLength) {
                total.m_dM = calc_rounding::RoundForce(total.m_dM * (Hr - z) / Hr);
                SecondSumM(total) = calc_rounding::RoundForce(SecondSumM(total) * (Hr - z) / Hr);
            }
        }
        total.m_dV = V;
        total.m_dH = H;
        SecondSumV(total) = V2;
    }
    const double LW = structure.m_dLW;
    if (LW > tolerance::kLength) {
        total.m_dV = calc_rounding::RoundForce(total.m_dV / LW);
        total.m_dH = calc_rounding::RoundForce(total.m_dH / LW);
        total.m_dM = calc_rounding::RoundForce(total.m_dM / LW);
        SecondSumM(total) = calc_rounding::RoundForce(SecondSumM(total) / LW);
        SecondSumV(total) = calc_rounding::RoundForce(SecondSumV(total) / LW);
    } else {
        // No wall width: no force per metre.
        total.m_dV = total.m_dH = total.m_dM = SecondSumM(total) = SecondSumV(total) = 0.0;
    }
    total.m_dMx = total.m_dM;
    return 1;
}

namespace {

// The inertia senses a case is run in (1 left, 2 right, 0 none); a case of another direction is
// taken as one without inertia, and so marked.
std::vector<int> CaseInertiaSigns(CTarvoCalcCaseInfo& loadCase) {
    switch (loadCase.m_inertiaDirection) {
    case CaseInertiaDirection::Both: return {1, 2};
    case CaseInertiaDirection::Left: return {1};
    case CaseInertiaDirection::Right: return {2};
    default:
        loadCase.m_inertiaDirection = CaseInertiaDirection::None;
        return {0};
    }
}

// The water states (0 without, 1 with buoyancy) of the wall's choice for the inertia sense: 1 with
// buoyancy only, 2 both, else without.
std::vector<int> WallWaterStates(int choice) {
    if (choice == 1) return {1};
    if (choice == 2) return {0, 1};
    return {0};
}

// The check result of sub-case `index` (case j, inertia n, water w): made and added when the
// results are new, else the one held, emptied to be rebuilt from its own terms. Null with no check
// root; false when the result cannot be made or is missing.
bool SubCaseResult(CWallMomentRoot* checkRoot, int newResults, std::size_t index, int j, int n, int w,
                   double increaseFactor, CRcResultBase*& result) {
    result = nullptr;
    if (checkRoot == nullptr) return true;
    if (newResults != 0) {
        std::unique_ptr<CRcResultBase> made = checkRoot->CreateResult();
        if (!made) return false;
        result = made.get();
        checkRoot->AddResult(std::move(made));
    } else {
        result = checkRoot->GetResult(static_cast<std::ptrdiff_t>(index), 1);
        if (result == nullptr) return false;
    }
    result->SetCaseIndex(j);
    result->SetInertiaDirection(n);
    result->SetBuoyancy(w);
    result->m_dIncreaseFactor = increaseFactor;
    return true;
}

// The request of sub-case `index` at height z: at the base it fills a new base record; above it
// reads the base record and the wall-base result of the same sub-case.
WallSectionRequest SubCaseRequest(const CAbutTWallInfo& wall, double z, bool atBase, std::size_t index,
                                  CRcResultBase* result, std::vector<WallBaseEarthPressure>& baseRecords) {
    WallSectionRequest request;
    request.z = z;
    request.sectionFlag = 0;
    request.table = result;
    if (atBase) {
        baseRecords.emplace_back();
        request.baseRecord = &baseRecords.back();
    } else {
        if (index < baseRecords.size()) request.baseRecord = &baseRecords[index];
        const CWallMomentRoot* baseRoot = wall.GetMomentRoot(0);
        request.baseResult =
            baseRoot != nullptr ? baseRoot->GetResult(static_cast<std::ptrdiff_t>(index), 1) : nullptr;
    }
    return request;
}

}  // namespace

int CalcWallSectionForces(CTarvoACalc& model, const WallForceTerms& terms, CWallMomentRoot* checkRoot,
                          CForceListRoot& forceLists, double z, int newResults,
                          std::vector<WallBaseEarthPressure>& baseRecords) {
    forceLists.RemoveAll();
    if (checkRoot != nullptr && newResults != 0) checkRoot->DeleteResults();
    const bool atBase = z <= tolerance::kLength;
    if (atBase) baseRecords.clear();
    CAbutTWallInfo& wall = model.GetWallInfo();
    // Results refilled in place are restored from this copy when a sub-case fails.
    std::unique_ptr<CWallMomentRoot> before;
    if (checkRoot != nullptr && newResults == 0) {
        before = checkRoot->Clone();
        if (!before) return 0;
    }
    const auto fail = [&]() {
        forceLists.RemoveAll();
        if (atBase) baseRecords.clear();
        if (checkRoot != nullptr) {
            if (newResults != 0) {
                checkRoot->DeleteResults();
                // The results the bending state stood for are gone.
                wall.m_nBendingDone = 0;
            } else {
                checkRoot->Copy(*before);
            }
        }
        return 0;
    };

    std::size_t i = 0;
    const int count = model.GetCalcCases().GetCalcCaseCount(0);
    for (int j = 0; j < count; ++j) {
        CTarvoCalcCaseInfo* loadCase = model.GetCalcCases().GetCalcCase(0, j);
        if (loadCase == nullptr) {
            platform::Messages().Show(WallCaseMissingText(0, count, j), GetProgramTitle(), platform::MessageIcon::Warning,
                                      platform::MessageButtons::Ok);
            return fail();
        }
        for (const int n : CaseInertiaSigns(*loadCase)) {
            for (const int w : WallWaterStates(wall.m_nWaterState[n == 0 ? 0 : 1])) {
                auto forces = std::make_unique<CForceList>();
                forces->m_nDirection = 0;
                forces->m_nCaseIndex = j;
                forces->m_nInertiaDirection = n;
                forces->m_nBuoyancy = w;
                forces->m_dCaseFactor = loadCase->m_dIncreaseFactor;
                CForceList& total = *forces;
                if (!forceLists.AddForceList(std::move(forces))) return fail();

                CRcResultBase* result = nullptr;
                if (!SubCaseResult(checkRoot, newResults, i, j, n, w, loadCase->m_dIncreaseFactor, result))
                    return fail();
                const WallSectionRequest request = SubCaseRequest(wall, z, atBase, i, result, baseRecords);
                if (result != nullptr && newResults == 0) {
                    // A refilled result is rebuilt from its own terms.
                    result->RemoveAll();
                }
                if (GetWallForceAtHeight(model, terms, request, total) == 0) return fail();
                if (result != nullptr) {
                    result->m_dMoment = total.m_dM;
                    result->m_dShear = total.m_dH;
                    result->m_dAxialForce = total.m_dV;
                }
                ++i;
            }
        }
    }
    return 1;
}

int UpdateWallWaterCases(CTarvoACalc& model) {
    CAbutTWallInfo& wall = model.GetWallInfo();
    const double zw = model.GetStructWallRecord().m_dFootingTopLevel;
    const bool entered = GetEarthPressMode(model, EarthPressMember::Wall, 1, 1) == 1;
    std::array<std::int32_t, 2> states{};
    for (int kind = 0; kind < 2; ++kind) {
        CWaterLevelInfo water;
        model.GetWaterLevel(water, kind);
        std::int32_t& state = states[static_cast<std::size_t>(kind)];
        if (water.m_nBuoyancy == 0) {
            state = 0;
            continue;
        }
        if (water.m_nCalcWithoutBuoyancy == 0) {
            state = 1;
            continue;
        }
        bool with = false;
        const int count = model.GetCalcCases().GetCalcCaseCount(0);
        for (int j = 0; j < count; ++j) {
            const CTarvoCalcCaseInfo* loadCase = model.GetCalcCases().GetCalcCase(0, j);
            if (loadCase == nullptr) return 0;
            if ((loadCase->m_inertiaDirection != CaseInertiaDirection::None ? 1 : 0) != kind) continue;
            if ((!entered && water.m_dHw - zw > tolerance::kLength) || (wall.m_nBackWaterPressure != 0 && zw < water.m_dHw))
                with = true;
            for (std::int32_t a = 0; a < loadCase->GetAssignCount(); ++a) {
                CAssignAnyloadInfo slot;
                const std::int32_t number = loadCase->GetAssignedAnyload(a, slot);
                CAnyloadInfo load;
                if (number < 0 || model.GetAnyload(load, number) == 0) return 0;
                if (load.m_nLoadForm == AnyloadForm::VerticalOnFooting) continue;
                if (load.m_nWaterCondition == AnyloadWaterRule::Always) continue;
                const double y = load.m_nLoadForm == AnyloadForm::HorizontalOnColumn ||
                                         load.m_nLoadForm == AnyloadForm::VerticalOnColumn
                                     ? load.m_dValues[3]
                                     : load.m_dValues[4];
                if (y < -tolerance::kLength) continue;
                // Without water is asked for already; a load on buoyancy asks for with water.
                if (load.m_nWaterCondition != AnyloadWaterRule::WithoutBuoyancy) with = true;
            }
        }
        state = with ? 2 : 0;
    }
    wall.m_nWaterState = states;
    return 1;
}

std::size_t GetWallBaseCaseCount(const CTarvoACalc& model) {
    const CAbutTWallInfo& wall = model.GetWallInfo();
    if (wall.IsBendingDone() == 0) return 0;
    const CWallMomentRoot* base = wall.GetMomentRoot(0);
    return base != nullptr ? base->GetResultCount() : 0;
}

int IsParapetTopOverloadActive(const CTarvoACalc& model, int kind) {
    COverloadInfo overload;
    model.GetOverload(overload);
    const CAbutTWallInfo& wall = model.GetWallInfo();
    if (overload.m_nParapetLoading == 0 || wall.m_nParapetOverload == 0) return 0;
    const auto active = [&](int k) {
        return wall.GetCaseKindPresent(k) != 0 && (k == 0 ? overload.m_dQ : overload.m_dQE) > 0.0;
    };
    if (kind == 0 || kind == 1) return active(kind) ? 1 : 0;
    return kind == -1 && (active(0) || active(1)) ? 1 : 0;
}

}  // namespace abutment::calc
