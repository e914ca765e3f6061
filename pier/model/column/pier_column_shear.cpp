// The shear cases of the column (one per level-1 case of the base section and direction) with the
// numbering of their positions, and the governing shear records.

#include "pier/model/column/pier_column_info.h"

namespace pier {

int CPierColumnInfo::BuildShearCases() {
    ClearShearCases();
    if (m_bMomentDone == 0 || m_sections.empty()) return 0;
    const CColumnMomentRoot& base = *m_sections.front();
    for (int d = 0; d < 2; ++d) {
        for (std::size_t i = 0; i < base.GetResultCount(d); ++i) {
            const auto* result =
                dynamic_cast<const CRcStressAnswerInfo*>(base.GetResult(d, static_cast<std::ptrdiff_t>(i), 1));
            if (result == nullptr) {
                ClearShearCases();
                return 0;
            }
            auto shearCase = std::make_unique<CColumnShearCaseInfo>();
            shearCase->m_nCaseIndex = result->GetCaseIndex();
            shearCase->m_nInertiaDirection = result->GetInertiaDirection();
            shearCase->m_nBuoyancy = result->GetBuoyancy();
            shearCase->m_dCaseValue = result->m_dSigmaSa;
            m_shearCases[d].push_back(std::move(shearCase));
        }
    }
    return 1;
}

std::size_t CPierColumnInfo::GetShearCaseCount(int direction) const {
    return IsDirection(direction) ? m_shearCases[direction].size() : 0;
}

CColumnShearCaseInfo* CPierColumnInfo::GetShearCase(int direction, std::ptrdiff_t i) const {
    if (!IsDirection(direction) || i < 0 || static_cast<std::size_t>(i) >= m_shearCases[direction].size())
        return nullptr;
    return m_shearCases[direction][static_cast<std::size_t>(i)].get();
}

int CPierColumnInfo::NumberShearPositions(int direction, std::ptrdiff_t caseIndex) {
    using namespace ColumnKind;
    CColumnShearCaseInfo* shearCase = GetShearCase(direction, caseIndex);
    if (shearCase == nullptr) return 0;
    int zone = m_ties[direction].empty() ? -1 : 0;
    int section = 0;
    int region = 0;
    int number = 0;
    for (std::size_t i = 0; i < shearCase->GetCount(); ++i) {
        CColumnShearInfo* position = shearCase->GetPosition(static_cast<std::ptrdiff_t>(i));
        if (position == nullptr) return 0;
        if (region == 1 && position->Has(kHollowTopSolid)) region = 0;
        if (region == 0 && position->Has(kHollowBottomHollow)) {
            region = 1;
            // The hollow part begins a section of its own unless a section change is marked there.
            if (i > 0 && !position->Has(kChangeAbove)) ++section;
        }
        if (position->Has(kChangeAbove)) ++section;
        if (position->Has(kTieAbove)) ++zone;
        position->m_nRegion = region;
        position->m_nSectionIndex = section;
        position->m_nTieZone = zone;
        position->m_nPositionNumber = (position->m_nKinds & ~kDivision) != 0 ? number++ : -1;
    }
    shearCase->m_nNumberedCount = number;
    return 1;
}

CColumnSrListRoot* CPierColumnInfo::GetGoverningShear(int direction, int sign) {
    if (!IsDirection(direction) || !IsDirection(sign)) return nullptr;
    return &m_governingShear[direction][sign];
}

const CColumnSrListRoot* CPierColumnInfo::GetGoverningShear(int direction, int sign) const {
    return const_cast<CPierColumnInfo*>(this)->GetGoverningShear(direction, sign);
}

int CPierColumnInfo::AnyGoverningShearFlag(int direction) const {
    for (int d = 0; d < 2; ++d) {
        if (direction >= 0 && direction != d) continue;
        for (const CColumnSrListRoot& record : m_governingShear[d]) {
            if (record.m_nShearCase >= 0 && record.m_nResultFlag != 0) return 1;
        }
    }
    return 0;
}

int CPierColumnInfo::CountAnyloadNumbers(int direction) const {
    int count = 0;
    for (int d = 0; d < 2; ++d) {
        if (direction >= 0 && direction != d) continue;
        count += static_cast<int>(m_anyloadSets[d].GetFirstLength() + m_anyloadSets[d].GetSecondLength());
    }
    return count;
}

}  // namespace pier
