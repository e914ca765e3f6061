#include "pier/model/column/positions/column_change_info.h"

#include "platform/core/archive.h"

namespace pier {

ZW_IMPLEMENT_PERSISTENT(CColumnChangeInfo, platform::PersistentObject, 0)

int GetColumnFaceIndex(int direction, int kind) {
    if (direction == 0) return kind == 0 ? 1 : 0;
    return kind == 0 ? 2 : 3;
}

CColumnChangeInfo::CColumnChangeInfo() {
    m_dValues[0].fill(-1.0);  // ho not found
}

void CColumnChangeInfo::TransferFace(platform::Archive& ar, int face) {
    ar.Transfer(m_nChangeType[face]);
    ar.Transfer(m_nFaceActive[face]);
    for (auto& row : m_dValues) ar.Transfer(row[face]);
}

void CColumnChangeInfo::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) m_nVersion = 2;
    ar.Transfer(m_nVersion);
    ar.Transfer(m_nWord1);
    ar.Transfer(m_nWord2);
    // The first records knew the two faces of the bridge axis only.
    const int faces = ar.IsStoring() || m_nVersion >= 1 ? kFaces : 2;
    for (int face = 0; face < faces; ++face) TransferFace(ar, face);
    ar.Transfer(m_dValue0);
    ar.Transfer(m_dValue1);
    for (auto& checks : m_results) {
        for (CRcColumnMomentResult0& result : checks) result.Serialize(ar);
    }
    if (ar.IsStoring() || m_nVersion >= 2) {
        for (int face = 0; face < kFaces; ++face) {
            m_stressData[face].Serialize(ar);
            m_answers[face].Serialize(ar);
        }
    }
    m_nVersion = 2;
}

void CColumnChangeInfo::CopyFrom(const CColumnChangeInfo& other) {
    if (&other == this) return;
    m_nVersion = other.m_nVersion;
    m_nWord1 = other.m_nWord1;
    m_nWord2 = other.m_nWord2;
    m_dValue0 = other.m_dValue0;
    m_nChangeType = other.m_nChangeType;
    m_nFaceActive = other.m_nFaceActive;
    m_dValues = other.m_dValues;
    m_dValue1 = other.m_dValue1;
    for (int face = 0; face < kFaces; ++face) {
        for (int k = 0; k < 2; ++k) m_results[face][k].Copy(other.m_results[face][k]);
        m_stressData[face].Copy(other.m_stressData[face]);
        m_answers[face].Copy(other.m_answers[face]);
    }
}

void CColumnChangeInfo::CopyFaceResult(int from, int to) {
    if (from < 0 || from >= kFaces || to < 0 || to >= kFaces) return;
    m_nChangeType[to] = m_nChangeType[from];
    m_nFaceActive[to] = m_nFaceActive[from];
    for (auto& row : m_dValues) row[to] = row[from];
}

}  // namespace pier
