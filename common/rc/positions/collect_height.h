#pragma once
// Where a footing section's bending moments are collected when no height is entered: the stored
// height of the section's first bending position, once that position has been checked at the
// column (wall) face. Both programs fall back on the face section's mid-height otherwise.

#include "common/rc/positions/check_position_root.h"
#include "common/rc/positions/rc_position.h"

#include <cmath>

// True with the first position's stored height in y when it is switched on and stands at the face
// (within 1e-5 of it).
inline bool TakeFaceCollectHeight(const CRcPosition* first, double& y) {
    constexpr double kFaceTolerance = 0.00001;
    if (first == nullptr || first->IsEnabled() == 0 || std::fabs(first->m_dReference) > kFaceTolerance) return false;
    y = first->m_dY;
    return true;
}

// The same for the section's bending list: the list a check-position sheet edits when given (its
// face position may be checked on the page before the sheet's OK stores it), else the document's
// list, which each program looks up in its own footing.
inline bool TakeListFaceCollectHeight(const CCheckPositionRoot* edited, const CCheckPositionRoot* documents, double& y) {
    const CCheckPositionRoot* list = edited != nullptr ? edited : documents;
    return TakeFaceCollectHeight(list != nullptr ? list->GetPosition(0) : nullptr, y);
}
