// The lateral confining ties of the column, per direction and level, ordered by the height from
// which each arrangement applies.

#include "pier/model/column/pier_column_info.h"

#include "platform/core/message_service.h"

#include <algorithm>

namespace pier {

CRcShearConfinedArrInfo* CPierColumnInfo::TieAt(const TieList& ties, std::ptrdiff_t i) {
    if (i < 0 || static_cast<std::size_t>(i) >= ties.size()) return nullptr;
    return ties[static_cast<std::size_t>(i)].get();
}

CRcShearConfinedArrInfo* CPierColumnInfo::TieAbove(const TieList& ties, double h) {
    for (const auto& tie : ties) {
        if (TieHeight(*tie) > h) return tie.get();
    }
    return ties.empty() ? nullptr : ties.back().get();
}

void CPierColumnInfo::InsertTieInto(TieList& ties, std::unique_ptr<CRcShearConfinedArrInfo> tie, std::ptrdiff_t i) {
    if (tie == nullptr) return;
    if (i >= 0 && static_cast<std::size_t>(i) < ties.size()) {
        ties.insert(ties.begin() + i, std::move(tie));
    } else {
        ties.push_back(std::move(tie));
    }
}

int CPierColumnInfo::GetTieCount(int direction) const {
    if (direction < 0) return static_cast<int>(std::min(m_ties[0].size(), m_ties[1].size()));
    return IsDirection(direction) ? static_cast<int>(m_ties[direction].size()) : 0;
}

CRcShearConfinedArrInfo* CPierColumnInfo::GetTie(int direction, std::ptrdiff_t i) const {
    return IsDirection(direction) ? TieAt(m_ties[direction], i) : nullptr;
}

void CPierColumnInfo::InsertTie(int direction, std::unique_ptr<CRcShearConfinedArrInfo> tie, std::ptrdiff_t i) {
    if (IsDirection(direction)) InsertTieInto(m_ties[direction], std::move(tie), i);
}

CRcShearConfinedArrInfo* CPierColumnInfo::FindTieAbove(int direction, double h) const {
    return IsDirection(direction) ? TieAbove(m_ties[direction], h) : nullptr;
}

CRcShearConfinedArrInfo* CPierColumnInfo::FindLevel2TieAbove(int direction, double h) const {
    return IsDirection(direction) ? TieAbove(m_level2Ties[direction], h) : nullptr;
}

void CPierColumnInfo::RemoveTiesFrom(double columnHeight) {
    for (TieList& ties : m_ties) {
        while (!ties.empty() && TieHeight(*ties.back()) >= columnHeight) ties.pop_back();
    }
}

int CPierColumnInfo::GetLevel2TieCount(int direction) const {
    if (direction < 0) return static_cast<int>(std::min(m_level2Ties[0].size(), m_level2Ties[1].size()));
    return IsDirection(direction) ? static_cast<int>(m_level2Ties[direction].size()) : 0;
}

CRcShearConfinedArrInfo* CPierColumnInfo::GetLevel2Tie(int direction, std::ptrdiff_t i) const {
    return IsDirection(direction) ? TieAt(m_level2Ties[direction], i) : nullptr;
}

void CPierColumnInfo::InsertLevel2Tie(int direction, std::unique_ptr<CRcShearConfinedArrInfo> tie,
                                      std::ptrdiff_t i) {
    if (IsDirection(direction)) InsertTieInto(m_level2Ties[direction], std::move(tie), i);
}

int CPierColumnInfo::CopyTiesToLevel2() {
    for (int d = 0; d < 2; ++d) {
        m_level2Ties[d].clear();
        for (const auto& tie : m_ties[d]) {
            auto copy = std::make_unique<CRcShearConfinedArrInfo>();
            copy->Copy(*tie);
            m_level2Ties[d].push_back(std::move(copy));
        }
    }
    return 1;
}

int CPierColumnInfo::CheckLateralTies(int needTies, int level1) const {
    if (m_member.m_material.Validate() == 0) return 0;
    if (needTies == 0 || UsesLateralTies() == 0) return 1;
    const std::array<TieList, 2>& lists = level1 != 0 ? m_ties : m_level2Ties;
    for (const TieList& ties : lists) {
        for (const auto& tie : ties) {
            // A tie without a tie area confines nothing.
            if (!(tie->m_dTieBarArea > 0.0)) {
                platform::ShowMessage(level1 != 0 ? kLevel1TiesMissing : kLevel2TiesMissing);
                return 0;
            }
        }
    }
    return 1;
}

}  // namespace pier
