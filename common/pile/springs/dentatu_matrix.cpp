#include "common/pile/springs/dentatu_matrix.h"

#include "common/pile/arrangement/pile_position.h"
#include "common/pile/arrangement/row_matching.h"
#include "common/pile/lists/owned_lists.h"

#include <new>

ZW_IMPLEMENT_PERSISTENT(CDentatuMatrixInfo, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CDentatuMatrixRoot, platform::PersistentObject, 0)

CMatrix* CDentatuMatrixInfo::GetMatrix(int state, int condition) {
    if (!Valid(state, condition)) return nullptr;
    return &m_matrices[static_cast<std::size_t>(state)][static_cast<std::size_t>(condition)];
}

void CDentatuMatrixInfo::ClearMatrixLists(int state, int condition) {
    for (int s = 0; s < kStateCount; ++s)
        for (int c = 0; c < kConditionCount; ++c)
            if ((state == -1 || state == s) && (condition == -1 || condition == c))
                m_lists[static_cast<std::size_t>(s)][static_cast<std::size_t>(c)].clear();
}

int CDentatuMatrixInfo::ResizeMatrixList(int state, int condition, int count) {
    if (!Valid(state, condition)) return 0;
    MatrixList& list = m_lists[static_cast<std::size_t>(state)][static_cast<std::size_t>(condition)];
    list.clear();
    try {
        for (int i = 0; i < count; ++i) list.push_back(std::make_unique<CMatrix>(4, 4));
    } catch (const std::bad_alloc&) {
        return 0;
    }
    return 1;
}

CMatrix* CDentatuMatrixInfo::GetListMatrix(int state, int condition, std::ptrdiff_t index) const {
    if (!Valid(state, condition)) return nullptr;
    return pile_lists::ItemAt(m_lists[static_cast<std::size_t>(state)][static_cast<std::size_t>(condition)], index);
}

CDentatuMatrixInfo* CDentatuMatrixRoot::GetInfo(std::ptrdiff_t index) const {
    return pile_lists::ItemAt(m_infos, index);
}

CDentatuMatrixInfo* CDentatuMatrixRoot::AddInfo(const CPilePosition& rowRecord, std::unique_ptr<CDentatuMatrixInfo> info) {
    if (!info) return nullptr;
    info->m_dPosition = rowRecord.m_dPosition;
    info->m_dInclination = rowRecord.m_dInclination;
    info->m_dGroupFactor = rowRecord.m_dGroupFactor;
    m_infos.push_back(std::move(info));
    return m_infos.back().get();
}

CMatrix* CDentatuMatrixRoot::GetMatrix(std::ptrdiff_t index, int state, int condition) const {
    CDentatuMatrixInfo* info = GetInfo(index);
    return info != nullptr ? info->GetMatrix(state, condition) : nullptr;
}

int CDentatuMatrixRoot::FindInfo(const CPilePosition& rowRecord, int& found, int& groupFound) const {
    found = 0;
    groupFound = 0;
    for (const auto& info : m_infos) {
        const bool sameRow =
            IsSamePileRow(info->m_dGroupFactor, info->m_dInclination, info->m_dPosition, rowRecord, kPositionTolerance);
        if (m_nMatchingMode != kMatchByRow && IsSamePileGroup(info->m_dGroupFactor, rowRecord)) groupFound = 1;
        if (sameRow) {
            found = 1;
            groupFound = 1;
            return 1;
        }
    }
    return 0;
}

CMatrix* CDentatuMatrixRoot::FindMatrix(const CPilePosition& rowRecord, int state, int condition) const {
    for (const auto& info : m_infos) {
        const bool matches =
            m_nMatchingMode == kMatchByRow
                ? IsSamePileRow(info->m_dGroupFactor, info->m_dInclination, info->m_dPosition, rowRecord, kPositionTolerance)
                : IsSamePileGroup(info->m_dGroupFactor, rowRecord);
        if (matches) return info->GetMatrix(state, condition);
    }
    return nullptr;
}
