#include "pier/calc/footing/level2_cases.h"

#include "common/model/forces/force_kind.h"
#include "common/model/text/name_tables.h"
#include "common/pile/arrangement/pile_row_layout.h"
#include "pier/calc/calc_messages.h"
#include "pier/calc/earth/step_earth_pressure.h"
#include "pier/calc/footing/footing_check_access.h"
#include "pier/calc/footing/footing_options_of.h"
#include "pier/calc/footing/footing_section_geometry.h"
#include "pier/calc/footing/level2_foundation.h"
#include "pier/calc/stability/stability_forces.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/calc_status_bits.h"
#include "pier/model/footing/footing_option.h"
#include "pier/model/tarvo_pcalc.h"

#include <memory>
#include <string>

namespace pier::calc {

namespace {

constexpr int kEqInertiaAllDirections = 0;
constexpr int kEqInertiaOwnSide = 1;
constexpr int kEqInertiaAsTheCases = 2;

// A range of variant values, first to last.
struct VariantRange {
    int first;
    int last;
    int Count() const { return last - first + 1; }
};

VariantRange SoilVariantRange(std::int32_t& rule) {
    switch (rule) {
    case 1: return {0, 0};
    case 2: return {1, 1};
    default: rule = 0; return {0, 1};
    }
}

// Any entry of a table in the ranges (-1 both).
int AnyFlagInRanges(const CTarvoPCalc::CaseFlags& table, int i, int j, int k) {
    for (int a = 0; a < 2; ++a)
        for (int b = 0; b < 2; ++b)
            for (int c = 0; c < 2; ++c) {
                if ((i != -1 && i != a) || (j != -1 && j != b) || (k != -1 && k != c)) continue;
                if (table[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)][static_cast<std::size_t>(c)] != 0)
                    return 1;
            }
    return 0;
}

}  // namespace

void GetEqInertiaDirectionRange(const CTarvoPCalc& model, int section, int& first, int& last) {
    const int ownSide = (section == 1 || section == 3) ? 1 : 0;
    switch (FootingOptionsOf(model).Get(kFootLevel2InertiaDirection)) {
    case kEqInertiaOwnSide:
        first = last = ownSide;
        return;
    case kEqInertiaAsTheCases: {
        const int direction = GetFootingSectionDirection(section);
        bool towardsStart = false;
        bool towardsEnd = false;
        for (std::size_t i = 0; i < model.GetCalcCaseCount(direction); ++i) {
            const auto inertia = model.GetCalcCase(direction, static_cast<std::ptrdiff_t>(i))->m_inertiaDirection;
            towardsStart = towardsStart || inertia == CaseInertiaDirection::Both || inertia == CaseInertiaDirection::Left;
            towardsEnd = towardsEnd || inertia == CaseInertiaDirection::Both || inertia == CaseInertiaDirection::Right;
        }
        if (!towardsStart && !towardsEnd) {
            first = last = ownSide;
        } else {
            first = towardsStart ? 0 : 1;
            last = towardsEnd ? 1 : 0;
        }
        return;
    }
    case kEqInertiaAllDirections:
    default:
        first = 0;
        last = 1;
        return;
    }
}

int BuildLevel2Cases(CTarvoPCalc& model) {
    CEqCaseRoot& cases = model.GetEqCaseRoot();
    CWaterLevelInfo water;
    model.GetWaterLevel(water, 1);
    const bool waterActs = water.m_nBuoyancy != 0;
    const bool buoyancyConsidered = FootingOptionsOf(model).Get(kFootMemberBuoyancy) != 0;
    const bool alsoWithout = water.m_nCalcWithoutBuoyancy != 0;
    if (buoyancyConsidered && waterActs)
        cases.m_nBuoyancyRule = alsoWithout ? 0 : 2;
    else
        cases.m_nBuoyancyRule = 1;

    if (model.GetFoundationType() != 0) return cases.UpdateAllCases(&model.GetPileArrangement());

    const VariantRange buoyancy = (waterActs && buoyancyConsidered) ? VariantRange{alsoWithout ? 0 : 1, 1} : VariantRange{0, 0};
    const VariantRange soil = SoilVariantRange(cases.m_nSoilRule);
    for (int direction = 0; direction < 2; ++direction) {
        VariantRange inertia{0, 1};
        GetEqInertiaDirectionRange(model, direction == 0 ? 0 : 2, inertia.first, inertia.last);
        const int count = soil.Count() * buoyancy.Count() * inertia.Count();
        while (cases.GetCaseCount(direction) > count) cases.RemoveTail(direction);
        while (cases.GetCaseCount(direction) < count)
            cases.AddTail(direction, std::make_unique<CTarvoSafetyLV2FoundResult>());
        int index = 0;
        for (int i = inertia.first; i <= inertia.last; ++i)
            for (int s = soil.first; s <= soil.last; ++s)
                for (int b = buoyancy.first; b <= buoyancy.last; ++b) {
                    CTarvoSafetyLV2Base& eqCase = *cases.GetCase(direction, index++);
                    eqCase.SetInertiaDirection(i);
                    eqCase.SetBuoyancy(b);
                    eqCase.SetGroundMotionType(0);
                    eqCase.SetSoilConstantCase(s);
                }
    }
    return 1;
}

int FitPileReactions(CTarvoPCalc& model, int direction) {
    if (model.GetFoundationType() == 0) return 0;
    const int count = model.GetSafetyResultCount(direction);
    for (int i = 0; i < count; ++i) model.GetSafetyResult(direction, i)->MatchPileArrangement(&model.GetPileArrangement(), direction);
    return 1;
}

int HasDependentShearPosition(const CTarvoPCalc& model) {
    if (model.IsCalcDone(CalcBit::FootingShear1, 0) == 0) return 0;
    for (int section = 0; section < 4; ++section)
        for (int side = 0; side < 2; ++side) {
            const CCheckPositionRoot* root = GetFootingCheckRoot(model, 1, section, side, 1);
            if (root->m_nCalculated == 0) continue;
            for (std::ptrdiff_t i = 0; const CRcPosition* p = root->GetPosition(i); ++i)
                if (p->IsEnabled() != 0 && p->GetBarPositionSide() == 0) return 1;
        }
    return 0;
}

void ClearStabilityCaseTable(CTarvoPCalc& model) { model.GetStabilityCaseFlags() = {}; }

void RebuildStabilityCaseTable(CTarvoPCalc& model) {
    ClearStabilityCaseTable(model);
    auto& table = model.GetStabilityCaseFlags();
    for (int direction = 0; direction < 2; ++direction) {
        const int count = model.GetSafetyResultCount(direction);
        for (int i = 0; i < count; ++i) {
            const CTarvoSafetyBase* result = model.FindSafetyResult(direction, i);
            const std::size_t seismic = result->GetInertiaDirection() != 0 ? 1 : 0;
            const std::size_t buoyancy = result->GetBuoyancy() != 0 ? 1 : 0;
            table[static_cast<std::size_t>(direction)][seismic][buoyancy] = 1;
        }
    }
}

int AnyFlagInTable(const CTarvoPCalc& model, int i, int j, int k) {
    return AnyFlagInRanges(model.GetStabilityCaseFlags(), i, j, k);
}

int HasBuoyancyCases(const CTarvoPCalc& model, int direction) {
    return AnyFlagInTable(model, direction != 0 ? 1 : 0, -1, 1);
}

std::int32_t UsesStabilityPileReactions(const CTarvoPCalc& model, int level1) {
    if (level1 != 0) return FootingOptionsOf(model).Get(kFootPileHeadForces);
    return model.GetEqCaseRoot().m_nPileHeadForces;
}

std::int32_t ReactionsByPileRow(const CTarvoPCalc& model, int level1) {
    if (level1 != 0) return FootingOptionsOf(model).Get(kFootSameRowReaction);
    return model.GetEqCaseRoot().m_nRowReaction;
}

int GetReactionEntryCount(const CTarvoPCalc& model, int direction, int level1) {
    const CTarvoPileArrangement& piles = model.GetPileArrangement();
    if (ReactionsByPileRow(model, level1) != 0) return piles.GetRowCount(direction);
    return piles.m_nTotalPileCount;
}

void MapPileRange(const CTarvoPCalc& model, int direction, int& first, int& firstInRow, int& last, int& lastInRow,
                  int level1) {
    if (ReactionsByPileRow(model, level1) != 0) {
        firstInRow = lastInRow = 0;
        return;
    }
    const CTarvoPileArrangement& piles = model.GetPileArrangement();
    const int firstPile = first;
    const int lastPile = last;
    LocatePileInRows(piles, direction, firstPile, first, firstInRow);
    LocatePileInRows(piles, direction, lastPile, last, lastInRow);
}

namespace {

// The section on the step's side (the one carrying the step earth pressure).
int StepSideSection(const CTarvoPCalc& model) {
    CTarvoBodyOption options;
    model.GetBodyOption(options);
    switch (options.m_nStepPosition) {
    case 1: return 3;
    case 2: return 0;
    case 3: return 2;
    default: return 1;
    }
}

// Marks the level-2 results of the list's enabled positions that hold a step earth-pressure force;
// false when a position has no results.
bool MarkEqStepPressure(CTarvoPCalc& model, const CCheckPositionRoot& root) {
    auto& table = model.GetEqStepPressureCaseFlags();
    for (std::ptrdiff_t i = 0; const CRcPosition* position = root.GetPosition(i); ++i) {
        if (position->IsEnabled() == 0) continue;
        if (position->GetResultCount() == 0) return false;
        for (std::size_t r = 0; r < position->GetResultCount(); ++r) {
            const CRcResultBase* result = position->GetResult(static_cast<std::ptrdiff_t>(r), 0);
            if (result == nullptr || result->FindElement(ForceKind::StepEarthPressure) == nullptr) continue;
            const std::size_t side = result->GetInertiaDirection() != 0 ? 1 : 0;
            const std::size_t buoyancy = result->GetBuoyancy() != 0 ? 1 : 0;
            table[side][buoyancy][0] = 1;
        }
    }
    return true;
}

// The first table over the stability results; false (the table cleared) on a missing result or
// load case.
bool MarkStepPressureCases(CTarvoPCalc& model) {
    // Where the coefficients are not computed the water rule of the record decides the buoyancy.
    const CEarthPressInfo* record = model.GetStepEarthPressRecord(0);
    const bool computed = record != nullptr && IsStepPressureComputed(*record);
    auto& table = model.GetStepPressureCaseFlags();
    for (int direction = 0; direction < 2; ++direction) {
        for (int i = 0; i < model.GetSafetyResultCount(direction); ++i) {
            const CTarvoSafetyBase* result = model.FindSafetyResult(direction, i);
            if (result == nullptr) return false;
            const SafetyCaseRecord& caseRecord = result->m_caseRecord;
            if (caseRecord.m_nSeismicStepPressure == 0) continue;
            if (model.GetCalcCase(direction, result->GetCaseIndex()) == nullptr) return false;
            const int seismic = result->GetInertiaDirection() != 0 ? 1 : 0;
            int buoyancy = result->GetBuoyancy() != 0 ? 1 : 0;
            if (!computed && record != nullptr &&
                (seismic != 0 ? record->m_bWaterSeismic : record->m_bWaterOrdinary) == 0)
                buoyancy = 0;
            const int side = caseRecord.m_nStepPressureState != 0 ? 1 : 0;
            table[static_cast<std::size_t>(side)][static_cast<std::size_t>(seismic)][static_cast<std::size_t>(buoyancy)] = 1;
        }
    }
    return true;
}

}  // namespace

int PrepareFootingForces(CTarvoPCalc& model) {
    for (int direction = 0; direction < 2; ++direction) {
        if (CalcStabilityForces(model, direction) == 0) {
            ShowCalcMessage(std::string(GetDirectionName(direction, 1)) + "の作用力計算に失敗しました");
            return 0;
        }
        if (FitPileReactions(model, direction) == 0) return 0;
    }
    model.SetCalcDone(CalcBit::Stability, 1);
    return 1;
}

void RecomputeLevel2FoundationResults(CTarvoPCalc& model) {
    if (model.GetFoundationType() != 0 || model.ConsidersGroundReaction() == 0) return;
    // Every case that fails for one cause tells it once.
    const OneMessagePerCause once;
    for (int direction = 0; direction < 2; ++direction) {
        bool bendingOn = false;
        for (int section = 0; section < 4; ++section) {
            if (GetFootingSectionDirection(section) != direction) continue;
            for (int side = 0; side < 2; ++side)
                bendingOn = bendingOn || GetFootingCheckRoot(model, 0, section, side, 0)->m_nCalculated != 0;
        }
        if (!bendingOn) continue;
        CEqCaseRoot& cases = model.GetEqCaseRoot();
        for (int i = 0; i < cases.GetCaseCount(direction); ++i)
            if (auto* found = dynamic_cast<CTarvoSafetyLV2FoundResult*>(cases.GetCase(direction, i)))
                CalcLevel2FoundationForces(model, direction, *found, -1.0, i);
    }
}

void ClearEarthPressureTable(CTarvoPCalc& model) { model.GetStepPressureCaseFlags() = {}; }

void ClearEqEarthPressureTable(CTarvoPCalc& model) { model.GetEqStepPressureCaseFlags() = {}; }

void RebuildEarthPressureTables(CTarvoPCalc& model) {
    ClearEarthPressureTable(model);
    if (!MarkStepPressureCases(model)) {
        ClearEarthPressureTable(model);
        return;
    }
    ClearEqEarthPressureTable(model);
    const int section = StepSideSection(model);
    for (int side = 0; side < 2; ++side) {
        const CCheckPositionRoot& bending = *GetFootingCheckRoot(model, 0, section, side, 0);
        if (bending.m_nCalculated != 0 && !MarkEqStepPressure(model, bending)) return;
        if (!MarkEqStepPressure(model, *GetFootingCheckRoot(model, 1, section, side, 0))) return;
    }
}

int HasStepEarthPressCases(const CTarvoPCalc& model, int i, int j, int k, int level1) {
    if (level1 != 0) return AnyFlagInRanges(model.GetStepPressureCaseFlags(), i, j, k);
    CFootingOption options = FootingOptionsOf(model);
    if (options.Get(kFootLevel2EarthPressure) == 0 || options.Get(kFootTotalVEarthPressure) == 0) return 0;
    return AnyFlagInRanges(model.GetEqStepPressureCaseFlags(), i, j, 0);
}

int IsFirstVariant(const CTarvoPCalc& model, int i, int j, int k, int member) {
    const auto& table = model.GetStepPressureCaseFlags();
    const CPierColumnInfo& column = model.GetColumnInfo();
    const auto entry = [&](int n) -> int {
        if (member == StepPressureMember::Column) return column.GetStepEarthPressFlag(n / 4, (n / 2) % 2, n % 2);
        return table[static_cast<std::size_t>(n / 4)][static_cast<std::size_t>((n / 2) % 2)][static_cast<std::size_t>(n % 2)];
    };
    // An index outside 0..1 names no entry: every entry then counts as before it.
    const auto bit = [](int index) { return index == 0 || index == 1; };
    const int target = bit(i) && bit(j) && bit(k) ? i * 4 + j * 2 + k : 8;
    for (int n = 0; n < target; ++n)
        if (entry(n) != 0) return 0;
    return 1;
}

}  // namespace pier::calc
