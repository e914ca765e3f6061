/*
 * Runs the calculations a document needs on its data after reading, by passing each request on to
 * the calculation functions of the stability, footing, earth pressure and pile code. The public
 * calculations first test the stored input with Computable and do nothing, or return false, when
 * it fails. Footing forces go through SectionForcesAt, and StoreCaseForces writes them into the
 * position's results. Footing checks go through RerunPosition, which also refreshes the count of
 * the list that holds the position. Results stay in the model, apart from the force lists handed
 * back by CalcSectionCaseForces.
 */
#include "pier/calc/document/document_calculations.h"

#include "common/model/forces/force_list.h"
#include "common/rc/positions/check_position_root.h"
#include "common/rc/positions/level2_check_roots.h"
#include "common/rc/positions/rc_position.h"
#include "pier/calc/checks/pier_input_bounds.h"
#include "pier/calc/earth/step_earth_coefficients.h"
#include "pier/calc/footing/footing_check_access.h"
#include "pier/calc/footing/footing_check_runs.h"
#include "pier/calc/footing/footing_section_data.h"
#include "pier/calc/footing/footing_section_forces.h"
#include "pier/calc/footing/level2_cases.h"
#include "pier/calc/footing/level2_foundation.h"
#include "pier/calc/sketch/pile_draw_build.h"
#include "pier/calc/stability/stability_forces.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/tarvo_pcalc.h"

namespace pier::calc {

namespace {

constexpr int kColumnSet = 1, kFootingSet = 3;  // the members whose step earth-pressure sets are computed

// The section forces of every case (level 1) or level-2 case at the distance from the column
// centre (-1.0: the column face), at the level the footing checks take the moment.
bool SectionForcesAt(CTarvoPCalc& model, int section, int side, double distance, int level1,
                     SectionForceTables* tables, CForceListRoot& lists) {
    // The level for the moment is asked for with -1.0 and not with distance, so it stays the same
    // for every distance on a side.
    const SectionForceOptions options = SectionForceOptionsFor(
        model, side, level1, distance, GetMomentCollectLevel(model, section, side, -1.0, level1, 1));
    // Both functions take the same arguments and return nonzero on success, so only the choice
    // between them depends on the level.
    const auto compute = level1 != 0 ? CalcFootingSectionForces : CalcLevel2FootingSectionForces;
    return compute(model, tables, section, options, &lists) != 0;
}

// Each case's table, moment and shear into the position's result of that case.
void StoreCaseForces(CTarvoPCalc& model, int shear, int section, int side, int index, double distance, int level1) {
    // The position is looked up before anything is computed, and the forces are computed before
    // anything is written. A missing position or a failed calculation therefore leaves the stored
    // results as they were.
    CRcPosition* position = GetFootingCheckPosition(model, shear, section, side, index, level1);
    if (position == nullptr) return;
    SectionForceTables tables;
    CForceListRoot lists;
    if (!SectionForcesAt(model, section, side, distance, level1, &tables, lists)) return;
    // Result k belongs to force list k, so both must be in the same case order. The loop stops at
    // the first gap, because pairs after it could no longer be relied on to match.
    for (std::size_t k = 0; k < position->GetResultCount(); ++k) {
        CRcResultBase* result = position->GetResult(static_cast<std::ptrdiff_t>(k), 0);
        const CForceList* forces = lists.GetAt(static_cast<std::ptrdiff_t>(k));
        if (result == nullptr || forces == nullptr) break;
        // The qualified call copies only the force table part of the result, so the other stored
        // values, such as the verdict, are kept. A case without a table keeps its old one but
        // still gets the new moment and shear.
        if (const CForceTableRoot* table = tables.GetAt(k)) result->CForceTableRoot::CopyFrom(*table);
        result->SetMoment(forces->m_dMx);
        result->SetShear(forces->m_dV);
    }
}

// One position's check rerun, then its list's count of positions not satisfied.
template <class Run>
void RerunPosition(CTarvoPCalc& model, int shear, int section, int side, std::ptrdiff_t index, int level1, Run run) {
    // Nothing is run or counted when the position does not exist.
    CRcPosition* position = GetFootingCheckPosition(model, shear, section, side, index, level1);
    if (position == nullptr) return;
    run(*position);
    // The recount has to follow the run, since it reflects the verdict the run has just changed.
    // The list is found with the same arguments as the position.
    GetFootingCheckRoot(model, shear, section, side, level1)->CountActivePositions();
}

// The steps after reading compute on the input as the calculations do: not at all on a stored value
// that no dialog accepts (the document names it once it is open), so that a width of 1e300 m shows
// no message and leaves no overflowed number behind.
bool Computable(const CTarvoPCalc& model) { return PierInputWithinDialogs(model); }

}  // namespace

bool DocumentCalculations::CalcStabilityForces(CTarvoPCalc& model, int direction) {
    if (!Computable(model)) return false;
    // The calc:: prefix is needed: inside the class the plain name means this method, which would
    // call itself without end. The same holds for the other prefixed calls below.
    return calc::CalcStabilityForces(model, direction) != 0;
}

// The unnamed double is the reference point and has no effect on the forces; only distance places
// the section.
void DocumentCalculations::CalcFootingForcesLevel1(CTarvoPCalc& model, int shear, int section, int side, int position,
                                                   double, double distance) {
    if (!Computable(model)) return;
    StoreCaseForces(model, shear, section, side, position, distance, 1);
}

void DocumentCalculations::CalcFootingForcesLevel2(CTarvoPCalc& model, int shear, int section, int side, int position,
                                                   double, double distance, double) {
    if (!Computable(model)) return;
    // The final 0 selects level 2. Neither the reference point nor the force point is used.
    StoreCaseForces(model, shear, section, side, position, distance, 0);
}

void DocumentCalculations::BuildLevel2Cases(CTarvoPCalc& model) {
    if (Computable(model)) calc::BuildLevel2Cases(model);
}

void DocumentCalculations::RecheckLevel2DirectCases(CTarvoPCalc& model) {
    if (Computable(model)) RecomputeLevel2FoundationResults(model);
}

// Either both tables are rebuilt or, on input that cannot be computed, neither, so they do not end
// up based on different input.
void DocumentCalculations::RebuildCaseCombinations(CTarvoPCalc& model) {
    if (!Computable(model)) return;
    RebuildStabilityCaseTable(model);
    RebuildEarthPressureTables(model);
}

void DocumentCalculations::BuildPileDrawElements(CTarvoPCalc& model) {
    if (Computable(model)) calc::BuildPileDrawElements(model);
}

void DocumentCalculations::CalcStepEarthPressures(CTarvoPCalc& model) {
    if (!Computable(model)) return;
    calc::CalcStepEarthPressures(model, kColumnSet, 1);
    calc::CalcStepEarthPressures(model, kFootingSet, 1);
}

bool DocumentCalculations::CalcSectionCaseForces(CVelquinDoc& doc, int section, int side, double distance, int level1,
                                                 CForceListRoot& out) {
    if (!Computable(doc.GetModel())) return false;
    // No force tables are requested here, only the lists. On failure the method returns before
    // m_dM is set, so out must not be used.
    if (!SectionForcesAt(doc.GetModel(), section, side, distance, level1, nullptr, out)) return false;
    // GetAt returns null past the last list, which ends the loop. A caller that reads only m_dM
    // then gets the moment about the section.
    for (std::ptrdiff_t k = 0; CForceList* list = out.GetAt(k); ++k) list->m_dM = list->m_dMx;
    return true;
}

void DocumentCalculations::CheckShearPositionLevel1(CVelquinDoc& doc, int section, int side, std::ptrdiff_t position) {
    CTarvoPCalc& model = doc.GetModel();
    if (!Computable(model)) return;
    // The 1 after model selects the shear positions and the 1 after position selects level 1. The
    // lambda runs at once inside RerunPosition, so capturing locals by reference is enough.
    RerunPosition(model, 1, section, side, position, 1,
                  [&](CRcPosition& p) { RunShearCheck(model, section, side, p, 1); });
}

void DocumentCalculations::CheckShearPositionLevel2(CVelquinDoc& doc, int section, int side, std::ptrdiff_t position) {
    CTarvoPCalc& model = doc.GetModel();
    if (!Computable(model)) return;
    RerunPosition(model, 1, section, side, position, 0,
                  [&](CRcPosition& p) { RunEqShearCheck(model, section, side, p, 1); });
}

void DocumentCalculations::CalcFootingSectionForces(CVelquinDoc& doc, int section, int side, std::ptrdiff_t position,
                                                    CEqMomentCheckRoot& companion) {
    CTarvoPCalc& model = doc.GetModel();
    if (!Computable(model)) return;
    // The first 0 selects the bending positions and the second one level 2. Only the given
    // position is rerun, with companion handed to the check alongside it.
    RerunPosition(model, 0, section, side, position, 0, [&](CRcPosition& p) {
        RunEqBendingCheck(model, section, side, p, &companion, kEqBendingKeepBars);
    });
}

bool DocumentCalculations::ConfirmChangedCases(const CShearCalcCheckRoot& list) {
    // An empty std::function would throw when called, so it is tested first and gives false, which
    // leaves the listed cases as stored.
    return m_answer && m_answer(list);
}

}  // namespace pier::calc
