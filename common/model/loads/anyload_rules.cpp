#include "common/model/loads/anyload_rules.h"

#include "common/model/loads/calc_case_base.h"
#include "common/model/soil/water_level_info.h"

int DirectionDeadLoadState(int direction) {
    return direction == 0 ? AnyloadLoadingState::AxisDeadLoad : AnyloadLoadingState::AcrossDeadLoad;
}

int AnyloadDisplayMask(int form) {
    switch (form) {
    case AnyloadForm::VerticalConcentrated:
    case AnyloadForm::VerticalOnColumn: return AnyloadKindBits::Vertical;
    case AnyloadForm::HorizontalConcentrated: return AnyloadKindBits::Horizontal;
    case AnyloadForm::ConcentratedMoment: return AnyloadKindBits::Moment;
    case AnyloadForm::HorizontalOnColumn: return AnyloadKindBits::HorizontalDistribution;
    case AnyloadForm::VerticalOnFooting: return AnyloadKindBits::FootingDistribution;
    default: return 0;
    }
}

int IsArbitraryLoadForTarget(int directionPass, int target, const CAnyloadInfo& load, int assignmentTarget) {
    const int used = directionPass != 0 ? load.m_nTarget : assignmentTarget;
    const auto targetIs = [&](int a) { return used == AnyloadTarget::All || used == a; };
    switch (target) {
    case AnyloadCalcTarget::Footing:
        return (load.m_nLoadForm != AnyloadForm::VerticalOnColumn && targetIs(AnyloadTarget::FootingOnly)) ? 1 : 0;
    case AnyloadCalcTarget::Column:
        return (load.m_nLoadForm != AnyloadForm::VerticalOnFooting && targetIs(AnyloadTarget::ColumnOnly)) ? 1 : 0;
    case AnyloadCalcTarget::Stability:
        return targetIs(AnyloadTarget::StabilityOnly) ? 1 : 0;
    default:
        return 1;
    }
}

bool AnyloadWaterRuleFits(int rule, const CWaterLevelInfo& water) {
    if (rule == AnyloadWaterRule::WithBuoyancy) return water.m_nBuoyancy != 0;
    if (rule == AnyloadWaterRule::WithoutBuoyancy) return water.m_nBuoyancy == 0 || water.m_nCalcWithoutBuoyancy != 0;
    return true;
}

bool AnyloadTargetFits(int stored, int target) { return stored == 0 || stored == target || target == 0; }

bool CaseAppliesAnyload(const AnyloadCaseSource& source, const CTarvoCalcCaseBase& loadCase, int loadNumber,
                        const CAnyloadInfo& load, int target) {
    CWaterLevelInfo water;
    source.GetCaseWaterLevel(loadCase, water);
    if (!AnyloadWaterRuleFits(load.m_nWaterCondition, water)) return false;
    for (std::int32_t i = 0; i < loadCase.GetAssignCount(); ++i) {
        CAssignAnyloadInfo slot;
        if (loadCase.GetAssignedAnyload(i, slot) == loadNumber && AnyloadTargetFits(slot.m_nTarget, target))
            return true;
    }
    return false;
}

// Named, not anonymous: the library builds its files together.
namespace anyload_rules_detail {

int LoadCount(const AnyloadCaseSource& source) {
    int count = 0;
    CAnyloadInfo load;
    while (source.GetAnyload(load, count)) ++count;
    return count;
}

bool IsDirectionDeadLoadUnder(const CAnyloadInfo& load, int direction, int target) {
    return load.m_nLoadingState == DirectionDeadLoadState(direction) && AnyloadTargetFits(load.m_nTarget, target);
}

// Whether some case of the direction applies load n.
bool SomeCaseApplies(const AnyloadCaseSource& source, int direction, int n, const CAnyloadInfo& load, int target) {
    for (int c = 0; c < source.GetCaseCount(direction); ++c) {
        const CTarvoCalcCaseBase* loadCase = source.GetCase(direction, c);
        if (loadCase != nullptr && CaseAppliesAnyload(source, *loadCase, n, load, target)) return true;
    }
    return false;
}

}  // namespace anyload_rules_detail

int CountCaseAnyloads(const AnyloadCaseSource& source, int direction, int caseIndex, int& directionDeadLoads,
                      int target) {
    directionDeadLoads = 0;
    int assigned = 0;
    const int loads = anyload_rules_detail::LoadCount(source);
    for (int d = 0; d < 2; ++d) {
        if (direction >= 0 && d != (direction == 0 ? 0 : 1)) continue;
        const int cases = source.GetCaseCount(d);
        if (cases == 0) continue;
        if (caseIndex >= cases) return -1;
        CAnyloadInfo load;
        for (int n = 0; n < loads; ++n) {
            if (!source.GetAnyload(load, n)) return -1;
            if (anyload_rules_detail::IsDirectionDeadLoadUnder(load, d, target)) ++directionDeadLoads;
            for (int i = 0; i < cases; ++i) {
                if (caseIndex >= 0 && i != caseIndex) continue;
                const CTarvoCalcCaseBase* loadCase = source.GetCase(d, i);
                if (loadCase == nullptr) return -1;
                if (CaseAppliesAnyload(source, *loadCase, n, load, target)) ++assigned;
            }
        }
    }
    return directionDeadLoads + assigned;
}

int FindDirectionDeadLoadUnderTarget(const AnyloadCaseSource& source, int direction, int n, int target) {
    if (n < 0) return -1;
    int found = 0;
    CAnyloadInfo load;
    for (int i = 0; source.GetAnyload(load, i); ++i) {
        if (!anyload_rules_detail::IsDirectionDeadLoadUnder(load, direction, target)) continue;
        if (found++ == n) return i;
    }
    return -1;
}

int FindAssignedArbitraryLoad(const AnyloadCaseSource& source, int direction, int n, int target) {
    if (n < 0) return -1;
    int found = 0;
    CAnyloadInfo load;
    for (int i = 0; source.GetAnyload(load, i); ++i)
        if (anyload_rules_detail::SomeCaseApplies(source, direction, i, load, target) && found++ == n) return i;
    return -1;
}

int FindCaseAnyloadApplication(const AnyloadCaseSource& source, int direction, int n, int target) {
    if (n < 0) return -1;
    int found = 0;
    CAnyloadInfo load;
    for (int i = 0; source.GetAnyload(load, i); ++i) {
        for (int c = 0; c < source.GetCaseCount(direction); ++c) {
            const CTarvoCalcCaseBase* loadCase = source.GetCase(direction, c);
            if (loadCase == nullptr || !CaseAppliesAnyload(source, *loadCase, i, load, target)) continue;
            if (found++ == n) return i;
        }
    }
    return -1;
}

int FindDirectionListLoad(const AnyloadCaseSource& source, int direction, int position, int groupCount, int target) {
    if (position < 0) return -1;
    if (position >= groupCount) return FindAssignedArbitraryLoad(source, direction, position - groupCount, target);
    return FindDirectionDeadLoadUnderTarget(source, direction, position, target);
}

int CountDirectionListLoads(const AnyloadCaseSource& source, int direction, int target, int& groupCount) {
    groupCount = 0;
    if (source.GetCaseCount(direction) == 0) return 0;
    CAnyloadInfo load;
    for (int i = 0; source.GetAnyload(load, i); ++i)
        if (anyload_rules_detail::IsDirectionDeadLoadUnder(load, direction, target)) ++groupCount;
    int assigned = 0;
    for (int i = 0; source.GetAnyload(load, i); ++i)
        if (anyload_rules_detail::SomeCaseApplies(source, direction, i, load, target)) ++assigned;
    return groupCount + assigned;
}
