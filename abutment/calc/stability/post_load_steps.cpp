/*
 * Each method hands one post-load step of the model root on to a calculation, so the derived data
 * stays in the model and the class itself holds just the optional pile drawing builder. Every step
 * but the case-kind table first asks Computable; when that refuses, the void steps leave the model
 * as it was read and the int steps return 0. The footing position step goes further: it finds a
 * stored position, builds its force tables afresh and writes them into the position's results.
 */
#include "abutment/calc/stability/post_load_steps.h"

#include "abutment/calc/checks/abutment_input_bounds.h"
#include "abutment/calc/earth/earth_press_selection.h"
#include "abutment/calc/earth/earth_press_tables.h"
#include "abutment/calc/footing/section_force_tables.h"
#include "abutment/calc/sketch/pile_draw_build.h"
#include "abutment/calc/stability/stability_forces.h"
#include "abutment/calc/stability/stability_result_fields.h"
#include "common/rc/positions/check_position_root.h"
#include "common/rc/positions/rc_position.h"

namespace abutment::calc {

namespace {
// The steps after reading compute on the input as the calculations do: not at all on a stored value
// that no dialog accepts (the document names it once it is open), so that a width of 1e300 m leaves
// no overflowed number behind. The case-kind table reads the stored results only.
bool Computable(const CTarvoACalc& model) { return AbutmentInputWithinDialogs(model); }
}  // namespace

void StabilityPostLoad::RebuildSafetyCaseFlags(CTarvoACalc& model) { BuildCaseKindTable(model); }

void StabilityPostLoad::RefreshSafetyResultForces(CTarvoACalc& model) {
    if (!Computable(model)) return;
    BuildEarthPressFlagTables(model, ReadResultEarthPressKinds);
}

void StabilityPostLoad::BuildPileDrawElements(CTarvoACalc& model) {
    if (!Computable(model)) return;
    // An empty std::function tests false here; calling it would throw std::bad_function_call.
    if (pileDraw_) {
        pileDraw_(model);
        return;
    }
    calc::BuildPileDrawElements(model, model.GetPileArrangement().m_dDiameter);
}

void StabilityPostLoad::UpdateEarthPressCoefficients(CTarvoACalc& model, int selection) {
    if (!Computable(model)) return;
    // The coefficient routine numbers the records the other way round: selection 0 becomes 1
    // (abutment back), selection 1 becomes 0 (step back).
    calc::UpdateEarthPressCoefficients(model, selection == 0 ? 1 : 0, -1, 1, nullptr);
}

int StabilityPostLoad::CalcStabilityForces(CTarvoACalc& model, int direction) {
    // Returning here keeps the direction's stored results, whereas a run that fails inside the
    // calculation removes them.
    if (!Computable(model)) return 0;
    // Without the qualifier the name would find this member, which has the same parameters, and
    // recurse without end.
    return calc::CalcStabilityForces(model, direction);
}

int StabilityPostLoad::RecalcFootingPositionForces(CTarvoACalc& model, int shear, int section, int side,
                                                   std::ptrdiff_t index) {
    if (!Computable(model)) return 0;
    CCheckPositionRoot* root = shear != 0 ? static_cast<CCheckPositionRoot*>(model.GetShearCheckRoot(section, side))
                                          : model.GetMomentCheckRoot(section, side);
    CRcPosition* position = root != nullptr ? root->GetPosition(index) : nullptr;
    if (position == nullptr) return 0;
    FootingTableRequest request;
    request.section = section;
    request.lowerTension = side != 0 ? 1 : 0;
    request.x = position->m_dDistance;
    request.referenceD = position->m_dY;
    request.referenceE = position->m_dY;
    request.pileOption = shear;  // a shear position's piles as its check takes them
    SectionForceTables tables;
    CForceListRoot sums;
    if (BuildFootingForceTables(model, TablesOf(tables, 0), request, &sums) == 0) return 0;
    const std::size_t count = position->GetResultCount();
    // Results and tables pair by index: 3 results against 4 tables take the first three, 5 against
    // 4 are refused.
    if (count > tables.GetCount()) return 0;
    // This pass just checks, so that a gap at a later case cannot leave the earlier results
    // already overwritten.
    for (std::size_t k = 0; k < count; ++k) {
        CRcResultBase* result = position->GetResult(static_cast<std::ptrdiff_t>(k), 0);
        const CForceList* forces = sums.GetAt(static_cast<std::ptrdiff_t>(k));
        const CForceTableRoot* table = tables.GetAt(k);
        if (result == nullptr || forces == nullptr || table == nullptr) return 0;
    }
    for (std::size_t k = 0; k < count; ++k) {
        CRcResultBase* result = position->GetResult(static_cast<std::ptrdiff_t>(k), 0);
        const CForceList* forces = sums.GetAt(static_cast<std::ptrdiff_t>(k));
        // The qualified call copies the force table base alone; moment and shear are set
        // separately from the sums.
        result->CForceTableRoot::CopyFrom(*tables.GetAt(k));
        result->SetMoment(forces->m_dMx);
        result->SetShear(forces->m_dV);
    }
    return 1;
}

}  // namespace abutment::calc
