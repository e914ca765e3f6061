/*
 * Builds the moment and shear that each level-2 case puts on the slab strip of one side.
 * CalcSlabForces empties the record and the lists, then has CalcSlabCaseForces fill one result and
 * one force list per case. That function works out the load parts one by one and passes them to
 * SlabCaseTotals, which records them in the result's table and keeps the signed sums.
 * AddSlabPileReactions reads the mid level and, through CountPilesInSlabZone, the face thicknesses
 * from the slab record, so CalcFootingSlab has to run first.
 */
#include "pier/calc/footing/slab_forces.h"

#include "common/model/forces/force_kind.h"
#include "common/model/forces/force_list.h"
#include "common/model/soil/water_level_info.h"
#include "common/model/units.h"
#include "pier/calc/calc_rounding.h"
#include "pier/calc/footing/footing_section_forces.h"
#include "pier/calc/footing/footing_section_geometry.h"
#include "pier/calc/footing/level2_cases.h"
#include "pier/calc/footing/level2_foundation.h"
#include "pier/calc/footing/section_overhang.h"
#include "pier/calc/footing/slab_fields.h"
#include "pier/calc/footing/slab_preparation.h"
#include "pier/calc/loads/overhang_anyloads.h"
#include "pier/model/footing/footing_option.h"
#include "pier/model/footing/footing_slab_result.h"
#include "pier/model/seismic/eq_case_root.h"
#include "pier/model/tarvo_pcalc.h"

#include <cmath>

namespace pier::calc {

namespace {

// Lets a pile row standing on the column centre line still count as lying on the checked side
// despite small coordinate errors.
constexpr double kSlabRowTolerance = 0.0001;

// Reduces a part worked out for the whole footing width to the strip. V and Mx are the two
// components that SlabCaseTotals sums.
void ScaleSlabPart(CForceList& part, double share) {
    part.m_dV *= share;
    part.m_dMx *= share;
}

// Running totals of one case on the slab strip: every part goes into the result's table; the
// totals take it with its sign (reactions and buoyancy taken away) unless it is only recorded.
struct SlabCaseTotals {
    CForceTableRoot* table;
    double v = 0.0;
    double m = 0.0;
    // The table receives the part with its own sign; the sign for uplift is applied to the totals
    // alone. A body of 500 and pile reactions of 1800 leave v at -1300.
    void Add(int kind, const CForceList& part, bool takenAway, bool recordOnly) {
        AddSectionForceElement(table, kind, part);
        if (recordOnly) return;
        const double sign = takenAway ? -1.0 : 1.0;
        v += sign * part.m_dV;
        m += sign * part.m_dMx;
    }
};

CTarvoSafetyLV2Base* SlabCase(CTarvoPCalc& model, int side, int caseIndex) {
    return model.GetEqCaseRoot().GetCase(GetFootingSectionDirection(side), caseIndex);
}

}  // namespace

int AddSlabPileReactions(const CTarvoPCalc& model, int side, int caseIndex, CForceList& forces) {
    const int direction = GetFootingSectionDirection(side);
    CTarvoSafetyLV2Base* eqCase = SlabCase(const_cast<CTarvoPCalc&>(model), side, caseIndex);
    const CPileReactRoot* reactions = eqCase != nullptr ? eqCase->GetPileReactRoot() : nullptr;
    if (reactions == nullptr) return 0;
    const CTarvoPileArrangement& piles = model.GetPileArrangement();
    // When reactions are kept by pile row, index 0 serves every pile of the row; otherwise the
    // index runs over the piles that exist.
    const bool byRow = ReactionsByPileRow(model, 0) != 0;
    const bool allForces = UsesStabilityPileReactions(model, 0) != 0;
    const double sign = (side == 1 || side == 3) ? 1.0 : -1.0;
    const double offset = model.GetColumnOffset(direction);
    const double halfColumn = GetColumnWidth(model, side) / 2.0;
    const CFootingSlabRoot& root = *model.GetFootingSlabRoot(side);
    const double midLevel = root.m_dValue11;
    const int other = 1 - direction;
    double v = 0.0, m = 0.0, h = 0.0;
    for (int row = 0; row < piles.GetRowCount(direction); ++row) {
        // Distance from the column centre, positive towards the checked side. Rows behind the
        // centre are skipped, while the lever below is measured from the column face: a row at 3.0
        // with a half column of 1.0 has a lever of 2.0.
        const double distance = (piles.GetRowPosition(direction, row) - offset) * sign;
        if (distance <= -kSlabRowTolerance) continue;
        const double lever = distance - halfColumn;
        int present = 0;
        for (int k = 0; k < piles.GetRowCount(other); ++k) {
            const bool stands = direction == 0 ? piles.IsPilePresent(row, k) != 0 : piles.IsPilePresent(k, row) != 0;
            if (!stands) continue;
            // Since one pile index is passed, the count is 0 or 1 and acts as a switch for this
            // pile.
            const int counted = CountPilesInSlabZone(model, side, row, k);
            CPileReactInfo reaction;
            if (counted > 0 && reactions->GetReact(row, byRow ? 0 : present, reaction) != 0) {
                v += reaction.m_dR * counted;
                m += reaction.m_dR * counted * lever;
                if (allForces) {
                    h += reaction.m_dH * counted;
                    // With R 1000 at a lever of 2.0, H 100 at a mid level of 1.0 and a head moment
                    // of 50, the pile adds 2000 + 100 + 50 = 2150.
                    m += reaction.m_dH * counted * midLevel + reaction.m_dM * counted;
                }
            }
            // Advances for piles inside the band as well, because the index must follow all
            // existing piles of the row. With piles at k = 0 and 2 and a gap at 1, the pile at k =
            // 2 has index 1.
            ++present;
        }
    }
    // Adds to the caller's values instead of replacing them, and rounds once after the summation
    // so that rounding errors of single piles do not pile up.
    forces.m_dV += RoundForce(v);
    forces.m_dH += RoundForce(h);
    forces.m_dMx += RoundForce(m);
    return 1;
}

int CalcSlabCaseForces(CTarvoPCalc& model, int side, int caseIndex, CForceList& forces, CFootingSlabRoot& root,
                       std::ptrdiff_t resultIndex) {
    CTarvoSafetyLV2Base* eqCase = SlabCase(model, side, caseIndex);
    auto* result = dynamic_cast<CFootingSlabResult*>(root.GetResult(resultIndex, 0));
    if (eqCase == nullptr || result == nullptr) return 0;
    result->SetCaseIndex(caseIndex);
    result->SetInertiaDirection(eqCase->GetInertiaDirection());
    result->SetBuoyancy(eqCase->GetBuoyancy());
    result->SetGroundMotionType(eqCase->GetGroundMotionType());
    result->SetSoilConstantCase(eqCase->GetSoilConstantCase());
    result->m_dIncreaseFactor = 1.0;

    const int direction = GetFootingSectionDirection(side);
    const double fullWidth = model.GetFootingLength(1 - direction);
    // The strip width is in section units and the footing length in metres, hence the division by
    // LengthPerMetre. A strip of 4000 mm in a footing 10 m wide gives 4000 / 1000 / 10 = 0.4.
    const double share = fullWidth > 0.0 ? slab::SlabWidth(root) / LengthPerMetre() / fullWidth : 0.0;
    CFootingOption options;
    model.GetFootingOption(options);
    const bool buoyancy = eqCase->GetBuoyancy() != 0;
    SlabCaseTotals totals{result};

    CForceList body;
    CalcOverhangNetForces(model, side, -1.0, body);
    ScaleSlabPart(body, share);
    totals.Add(ForceKind::Body, body, false, false);
    // Under buoyancy the soil counts only if both options are set. The buoyancy part below gets
    // the same flag, so the two parts agree on whether soil is present.
    const bool soilOnSlab = options.Get(kFootLowerBarsSurcharge) != 0 &&
                            (!buoyancy || options.Get(kFootBuoyancySurcharge) != 0);
    if (soilOnSlab) {
        CForceList soil;
        CalcOverhangSoilForces(model, side, 1, -1.0, soil, model.GetUnitWeight().m_dSurcharge, -1.0);
        ScaleSlabPart(soil, share);
        totals.Add(ForceKind::SurchargeSoil, soil, false, false);
    }
    if (buoyancy) {
        CWaterLevelInfo water;
        model.GetWaterLevel(water, 1);
        CForceList lift;
        CalcOverhangBuoyancyForces(model, side, soilOnSlab ? 1 : 0, -1.0, water, lift);
        ScaleSlabPart(lift, share);
        totals.Add(ForceKind::Buoyancy, lift, true, false);
    }
    CForceList pressure;
    if (CalcLevel2StepPressureForces(model, side, -1.0, pressure, *eqCase) != 0) {
        ScaleSlabPart(pressure, share);
        totals.Add(ForceKind::StepEarthPressure, pressure, false, true);
    }
    // These are sums over individual piles, so they are not multiplied by the strip share. A case
    // without pile reactions is not a failure here; the part is simply left out.
    CForceList pileReactions;
    if (AddSlabPileReactions(model, side, caseIndex, pileReactions) != 0)
        totals.Add(ForceKind::PileReaction, pileReactions, true, false);
    int sourceDirection = direction, sourceCase = -1;
    GetLevel2CaseSource(model, side, sourceDirection, sourceCase);
    // A source case of -1 or one beyond the case count means that no arbitrary loads are added,
    // without failing the case.
    if (sourceCase >= 0 && static_cast<std::size_t>(sourceCase) < model.GetCalcCaseCount(direction)) {
        CForceList anyloads;
        const int loads = CalcOverhangAnyloadForces(model, nullptr, side, SectionDistance(model, side, -1.0), sourceCase,
                                                    eqCase->GetInertiaDirection() != 0 ? 2 : 1,
                                                    eqCase->GetBuoyancy(), anyloads);
        // A negative count is an error and ends the case before its moment and shear are stored;
        // zero means there is nothing to add.
        if (loads < 0) return 0;
        if (loads > 0) totals.Add(ForceKind::Anyload, anyloads, false, false);
    }
    forces = CForceList{};
    forces.m_nDirection = direction;
    forces.m_nCaseIndex = caseIndex;
    forces.m_nInertiaDirection = eqCase->GetInertiaDirection();
    forces.m_nBuoyancy = eqCase->GetBuoyancy();
    // The moment keeps its sign because CalcSlabShearCapacity asks for no bar area when the moment
    // value is positive. The shear is stored as a magnitude, since the check compares it directly
    // with the capacity.
    forces.m_dMx = RoundForce(totals.m);
    result->SetMoment(forces.m_dMx);
    result->SetShear(std::fabs(RoundForce(totals.v)));
    return 1;
}

int CalcSlabForces(CTarvoPCalc& model, int side, CFootingSlabRoot& root, CForceListRoot& lists) {
    // Starting from an empty record makes result i belong to case i, which the call below relies
    // on when it passes i for both. With no cases both containers stay empty and the function
    // returns 1.
    root.DeleteResults();
    lists.RemoveAll();
    const int cases = model.GetEqCaseRoot().GetCaseCount(GetFootingSectionDirection(side));
    for (int i = 0; i < cases; ++i) {
        root.AddResult(root.CreateResult());
        CForceList forces;
        // A failure stops the loop without undoing anything: the results and lists of the earlier
        // cases stay, together with the partly filled result of this one.
        if (CalcSlabCaseForces(model, side, i, forces, root, i) == 0) return 0;
        if (!lists.AddForceList(forces)) return 0;
    }
    return 1;
}

}  // namespace pier::calc
