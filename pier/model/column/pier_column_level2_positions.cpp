// Positions of the column's level-2 check: the discontinuities along the height (base, top, hollow
// ends, level-2 section changes, tie zones) in a position list, and the stress-strain records of
// a direction at the heights where a column section begins.

#include "pier/model/column/pier_column_info.h"

namespace pier {

using namespace ColumnKind;

namespace {

int Insert(CColumnPositionListRoot& list, double height, std::int32_t kinds, std::int32_t region = 0) {
    auto position = std::make_unique<CColumnPositionBase>(height);
    position->m_nRegion = region;
    return list.InsertPosition(std::move(position), kinds);
}

}  // namespace

int CPierColumnInfo::BuildLevel2Positions(int direction, double h, CColumnPositionListRoot& list) {
    if (direction != 0 && direction != 1) return 0;
    if (Insert(list, 0.0, kBase) == 0 || Insert(list, h, kTop) == 0) return 0;
    if (m_dHollowBottom < m_dHollowTop && h > m_dHollowBottom) {
        if (Insert(list, m_dHollowBottom, kHollowBottomSolid) == 0 ||
            Insert(list, m_dHollowBottom, kHollowBottomHollow, 1) == 0) {
            return 0;
        }
        if (h > m_dHollowTop &&
            (Insert(list, m_dHollowTop, kHollowTopHollow, 1) == 0 || Insert(list, m_dHollowTop, kHollowTopSolid) == 0)) {
            return 0;
        }
    }
    for (std::size_t i = 1; i < m_level2Sections.size(); ++i) {
        const double y = m_level2Sections[i]->m_dStartHeight;
        if (Insert(list, y, kChangeBelow) == 0 || Insert(list, y, kChangeAbove) == 0) return 0;
    }
    for (std::size_t i = 1; i < m_level2Ties[direction].size(); ++i) {
        const double y = TieHeight(*m_level2Ties[direction][i]);
        if (Insert(list, y, kTieBelow) == 0 || Insert(list, y, kTieAbove) == 0) return 0;
    }
    return NumberLevel2Positions(direction, list);
}

int CPierColumnInfo::NumberLevel2Positions(int direction, CColumnPositionListRoot& list) {
    if (direction != 0 && direction != 1) return 0;
    int zone = m_level2Ties[direction].empty() ? -1 : 0;
    int region = 0;
    int section = 0;
    for (std::size_t i = 0; i < list.GetCount(); ++i) {
        CColumnPositionBase* position = list.GetAt(static_cast<std::ptrdiff_t>(i));
        if (position->Has(kHollowBottomHollow)) region = 1;
        if (position->Has(kHollowTopSolid)) region = 0;
        if (position->Has(kChangeAbove)) ++section;
        if (position->Has(kTieAbove)) ++zone;
        position->m_nRegion = region;
        position->m_nSectionIndex = section;
        position->m_nTieZone = zone;
    }
    return 1;
}

int CPierColumnInfo::BuildLevel2LinePoints(int direction, double h) {
    if (direction != 0 && direction != 1) return 0;
    CColumnEqDirectionInfo& records = m_eqDir[direction];
    records.RemoveAllItems();
    auto add = [&](double height, std::int32_t kinds) {
        auto record = std::make_unique<CColumnStressStrainLineInfo>();
        record->m_dHeight = height;
        record->m_nKinds = kinds;
        records.AddItemSorted(std::move(record));
    };
    add(0.0, kBase);

    if (m_bHollow != 0 && m_dHollowBottom < m_dHollowTop) {
        const bool rigidBeam = (direction == 0 ? m_eqBasic.m_nBeamStiffnessAxis : m_eqBasic.m_nBeamStiffnessPerp) == 1;
        // A hollow part that starts above the top of a column under a rigid beam changes nothing.
        const bool beyondTop = m_dHollowBottom >= h && rigidBeam;
        const bool entered = m_segment.m_nSectionFactorInput != 0;
        const bool distinct = entered ? (m_segment.m_dAlpha[1] != m_segment.m_dAlpha[0] ||
                                         m_segment.m_dBeta[1] != m_segment.m_dBeta[0])
                                      : (m_segment.m_nSolidHollowDistinct != 0 && m_nColumnShape == 1);
        if (!beyondTop && distinct) {
            if (m_dHollowBottom > 0.0) {
                add(m_dHollowBottom, kHollowBottomHollow);
            } else {
                CColumnStressStrainLineInfo* base = records.GetItem(0);
                base->m_nKinds |= kHollowBottomHollow;
                base->m_nRegion = 1;
            }
            if (!(h <= m_dHollowTop && rigidBeam)) add(m_dHollowTop, kHollowTopSolid);
        }
    }

    for (std::size_t i = 1; i < m_level2Ties[direction].size(); ++i) {
        const double y = TieHeight(*m_level2Ties[direction][i]);
        if (CColumnStressStrainLineInfo* existing = records.FindItemByHeight(y)) {
            existing->m_nKinds |= kTieAbove;
        } else {
            add(y, kTieAbove);
        }
    }

    int zone = m_level2Ties[direction].empty() ? -1 : 0;
    int region = 0;
    for (std::size_t i = 0; i < records.GetItemCount(); ++i) {
        CColumnStressStrainLineInfo* record = records.GetItem(static_cast<std::ptrdiff_t>(i));
        if (record->Has(kHollowBottomHollow)) region = 1;
        if (record->Has(kHollowTopSolid)) region = 0;
        if (record->Has(kTieAbove)) ++zone;
        record->m_nRegion = region;
        record->m_nTieZone = zone;
    }
    return 1;
}

}  // namespace pier
