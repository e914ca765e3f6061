/*
 * Fills 2x2x2 flag tables that record which combinations of direction or pressure state, situation
 * and buoyancy occur in the results, and answers questions from them. BuildCaseKindTable and
 * BuildEarthPressFlagTables walk the stability results of both directions; the latter then refills
 * the level-2 tables from the stored footing checks. The queries read the tables as they stand and
 * never rebuild them, so the builders have to run again after the results change. The wall is the
 * exception: its flags come from the wall's own record.
 */
#include "abutment/calc/earth/earth_press_tables.h"

#include "abutment/calc/earth/earth_press_selection.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/wall/wall_info.h"
#include "common/model/soil/earth_press_info.h"
#include "common/rc/positions/rc_position.h"
#include "common/rc/positions/rc_result_base.h"

#include <array>
#include <cstddef>

namespace abutment::calc {

namespace {

using Table = EarthPressCaseTables::Table;

constexpr int kAbutmentBackKind = 7;  // 橋台背面土圧
constexpr int kStepBackKind = 9;      // 段差背面土圧

// Assigning a fresh table resets all eight flags at once.
void Clear(Table& table) { table = Table{}; }

// Whether an index lies in a range (-1 both values).
bool InRange(int range, int index) { return range < 0 || range == index; }

// Arguments 0, -1, 1 test the entries [0][0][1] and [0][1][1]; three times -1 asks whether the
// table holds a flag at all.
bool AnyInRanges(const Table& table, int first, int second, int third) {
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            for (int k = 0; k < 2; ++k)
                if (InRange(first, i) && InRange(second, j) && InRange(third, k) && table[i][j][k] != 0) return true;
    return false;
}

// Folds a flag to 0 or 1 so that a nonzero value other than 1 cannot index past a table of two.
int Index(int value) { return value != 0 ? 1 : 0; }

// The load case of a result: null when the result names no case of the direction.
const CTarvoCalcCaseInfo* CaseOf(const CTarvoACalc& model, int direction, const CTarvoSafetyBase& result) {
    return model.GetCalcCases().GetCalcCase(direction, result.GetCaseIndex());
}

// Whether the record lets the water level act on the pressure of the situation.
bool TakesWater(const CEarthPressInfo& record, int seismic) {
    return (seismic != 0 ? record.m_bWaterSeismic : record.m_bWaterOrdinary) != 0;
}

// Marks table from the results of the enabled positions of one enabled root; true once a position
// marked an entry. Level-2 results are seismic and do not record a passive state: state 0.
bool MarkFromRoot(const CCheckPositionRoot* root, int kind, Table& table) {
    // A root that is absent or not calculated marks nothing, and the false result lets the caller
    // try the other side.
    if (root == nullptr || root->m_nCalculated == 0) return false;
    for (std::size_t p = 0; p < root->GetPositionCount(0); ++p) {
        const CRcPosition* position = root->GetPosition(static_cast<std::ptrdiff_t>(p));
        if (position == nullptr || position->IsEnabled() == 0) continue;
        bool marked = false;
        for (std::size_t r = 0; r < position->GetResultCount(); ++r) {
            const CRcResultBase* result = position->GetResult(static_cast<std::ptrdiff_t>(r), 0);
            if (result == nullptr || result->FindElement(kind) == nullptr) continue;
            // Only the buoyancy index varies here. A buoyant result sets [0][1][1], one without
            // buoyancy [0][1][0].
            table[0][1][Index(result->GetBuoyancy())] = 1;
            marked = true;
        }
        // The test stands after the result loop, so the results of this position are all seen and
        // can set both buoyancy entries before the walk stops.
        if (marked) return true;
    }
    return false;
}

}  // namespace

int BuildCaseKindTable(CTarvoACalc& model) {
    Table& table = model.GetEarthPressTables().caseKind;
    Clear(table);
    for (int direction = 0; direction < 2; ++direction) {
        for (int i = 0; i < model.GetSafetyResultCount(direction); ++i) {
            const CTarvoSafetyBase* result = model.FindSafetyResult(direction, i);
            const CTarvoCalcCaseInfo* calcCase = result != nullptr ? CaseOf(model, direction, *result) : nullptr;
            // One unreadable result voids the whole table, so a partly filled table is never left
            // behind. Callers must check the return value, since a cleared table otherwise looks
            // like one without cases.
            if (calcCase == nullptr) {
                Clear(table);
                return 0;
            }
            // A buoyant result of direction 1 in the ordinary situation sets [1][0][1]; further
            // results of the same kind set the same flag again.
            table[direction][Index(calcCase->m_nStabilitySituation)][Index(result->GetBuoyancy())] = 1;
        }
    }
    return 1;
}

void ClearCaseKindTable(CTarvoACalc& model) { Clear(model.GetEarthPressTables().caseKind); }

bool AnyFlagInTable(const CTarvoACalc& model, int direction, int seismic, int buoyancy) {
    // Direction is folded to 0 or 1 and cannot be a range here, while seismic and buoyancy are
    // passed on unchanged so that -1 keeps its meaning.
    return AnyInRanges(model.GetEarthPressTables().caseKind, Index(direction), seismic, buoyancy);
}

bool HasBuoyancyCase(const CTarvoACalc& model, int direction) { return AnyFlagInTable(model, direction, -1, 1); }

int GetCaseKindFlag(const CTarvoACalc& model, int seismic, int buoyancy, int direction0) {
    const int direction = direction0 != 0 ? 0 : model.GetStepDirection();
    return model.GetEarthPressTables().caseKind[Index(direction)][Index(seismic)][Index(buoyancy)];
}

int IsFirstCaseKind(const CTarvoACalc& model, int direction, int seismic, int buoyancy) {
    const auto& kinds = model.GetEarthPressTables().caseKind[Index(direction)];
    // Numbers the four kinds 0 to 3. Seismic without buoyancy is 1 * 2 + 0 = 2, so the loop looks
    // at kinds 0 and 1, that is [0][0] and [0][1].
    const int order = Index(seismic) * 2 + Index(buoyancy);
    for (int earlier = 0; earlier < order; ++earlier)
        if (kinds[earlier / 2][earlier % 2] != 0) return 0;
    // The kind's own flag is not tested: 1 is also returned for a kind that does not occur, and
    // kind 0 always gets 1.
    return 1;
}

void ClearEarthPressFlagTables(CTarvoACalc& model) {
    Clear(model.GetEarthPressTables().abutmentBack);
    Clear(model.GetEarthPressTables().stepBack);
}

void ClearEqEarthPressFlagTables(CTarvoACalc& model) {
    Clear(model.GetEarthPressTables().eqAbutmentBack);
    Clear(model.GetEarthPressTables().eqStepBack);
}

int BuildEarthPressFlagTables(CTarvoACalc& model, const ResultEarthPressReader& reader) {
    ClearEarthPressFlagTables(model);
    EarthPressCaseTables& tables = model.GetEarthPressTables();
    // Both records are the level-1 ones, for these two tables describe level 1 only.
    const CEarthPressInfo& back = GetEarthPressInfo(model, EarthPressMember::Footing, 1, 1);
    const CEarthPressInfo& step = GetEarthPressInfo(model, EarthPressMember::Footing, 0, 1);
    for (int direction = 0; direction < 2; ++direction) {
        for (int i = 0; i < model.GetSafetyResultCount(direction); ++i) {
            const CTarvoSafetyBase* result = model.FindSafetyResult(direction, i);
            const CTarvoCalcCaseInfo* calcCase = result != nullptr ? CaseOf(model, direction, *result) : nullptr;
            // Declared inside the loop so that each result starts from zeros and nothing carries
            // over from the one before.
            ResultEarthPressKinds kinds;
            // The order of the tests matters: a case found implies a result to dereference, and an
            // empty reader is caught before the call, which would throw. On failure the level-2
            // tables keep what they held.
            if (calcCase == nullptr || !reader || !reader(*result, kinds)) {
                ClearEarthPressFlagTables(model);
                return 0;
            }
            const int seismic = Index(calcCase->m_nStabilitySituation);
            const int buoyancy = Index(result->GetBuoyancy());
            if (kinds.abutmentPresent != 0) {
                // The two faces differ for entered coefficients. With input method 2, no water and
                // a buoyant result, the abutment back is filed under buoyancy 0, but the step back
                // below stays under 1.
                const bool dry = back.m_nInputMethod != 1 && !TakesWater(back, seismic);
                tables.abutmentBack[Index(kinds.abutmentState)][seismic][dry ? 0 : buoyancy] = 1;
            }
            if (kinds.stepPresent != 0) {
                const bool dry = step.m_nInputMethod == 0 && !TakesWater(step, seismic);
                tables.stepBack[Index(kinds.stepState)][seismic][dry ? 0 : buoyancy] = 1;
            }
        }
    }
    // Marking only sets flags, so the old ones must go first. This comes after the loop because a
    // failed build returns before it.
    ClearEqEarthPressFlagTables(model);
    const int section = model.GetBodyOptionRecord().m_nStepPosition == 2 ? 0 : 1;
    MarkEqEarthPressFlags(model, section, 0);
    MarkEqEarthPressFlags(model, section, 1);
    return 1;
}

void MarkEqEarthPressFlags(CTarvoACalc& model, int section, int abutmentBack) {
    // The section is used to look up the roots below, so a value out of range leaves before that.
    if (section < 0 || section >= CTarvoACalc::kFootingEqSectionCount) return;
    EarthPressCaseTables& tables = model.GetEarthPressTables();
    Table& table = abutmentBack != 0 ? tables.eqAbutmentBack : tables.eqStepBack;
    const int kind = abutmentBack != 0 ? kAbutmentBackKind : kStepBackKind;
    const CTarvoACalc& constModel = model;
    // Side 1 is tried only when side 0 marked nothing.
    for (int side = 0; side < 2; ++side)
        if (MarkFromRoot(constModel.GetEqMomentCheckRoot(section, side), kind, table)) break;
    // The shear roots are walked even when a bending root has marked, and their flags add to those
    // already set.
    for (int side = 0; side < 2; ++side)
        if (MarkFromRoot(constModel.GetEqShearCheckRoot(section, side), kind, table)) break;
}

bool HasEarthPressCases(const CTarvoACalc& model, int state, int seismic, int buoyancy, int member, int level1,
                        int abutmentBack) {
    if (member == EarthPressMember::Wall) {
        // The wall's own cases: the flags its wall-base results left, [state][seismic][buoyancy].
        // Only the backfill presses on the wall, and only at level 1.
        if (level1 == 0 || abutmentBack == 0) return false;
        const CAbutTWallInfo& wall = model.GetWallInfo();
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j)
                for (int k = 0; k < 2; ++k)
                    if (InRange(state, i) && InRange(seismic, j) && InRange(buoyancy, k) &&
                        wall.GetSummaryFlag(i, j, k) != 0)
                        return true;
        return false;
    }
    if (member != EarthPressMember::Footing) return false;
    const EarthPressCaseTables& tables = model.GetEarthPressTables();
    if (level1 != 0)
        return AnyInRanges(abutmentBack != 0 ? tables.abutmentBack : tables.stepBack, state, seismic, buoyancy);
    // The option is checked before the tables, so flags left from an earlier build do not count
    // while it is 0.
    if (model.GetFootingOptionRecord().Get(kFootLevel2EarthPressure) == 0) return false;
    return AnyInRanges(abutmentBack != 0 ? tables.eqAbutmentBack : tables.eqStepBack, state, seismic, buoyancy);
}

}  // namespace abutment::calc
