#include "common/pile/joint/pile_joint_results.h"

#include "platform/core/archive.h"

#include <cstddef>

ZW_IMPLEMENT_PERSISTENT(CPileJointResult2, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CPileJointStressResult, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CPileJointResult, platform::PersistentObject, 0)

namespace pile_joint_numbered {
// Transfers the elements first..last (numbered from 1) of an array.
template <class Array>
void TransferNumbered(platform::Archive& ar, Array& values, int first, int last) {
    for (int n = first; n <= last; ++n) ar.Transfer(values[static_cast<std::size_t>(n - 1)]);
}
template <class Array>
void ClearNumbered(Array& values, int first, int last) {
    for (int n = first; n <= last; ++n) values[static_cast<std::size_t>(n - 1)] = 0;
}
}  // namespace pile_joint_numbered
using pile_joint_numbered::TransferNumbered;
using pile_joint_numbered::ClearNumbered;

void CPileJointResult2::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) m_nVersion = 0;
    ar.Transfer(m_nVersion);
    TransferNumbered(ar, m_nJ, 1, 12);
    TransferNumbered(ar, m_dS, 1, 6);
    TransferNumbered(ar, m_nJ, 13, 18);
    TransferNumbered(ar, m_dS, 7, 21);
    TransferNumbered(ar, m_nJ, 19, 19);
}

void CPileJointStressResult::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) m_nVersion = 0;
    ar.Transfer(m_nVersion);
    TransferNumbered(ar, m_nK, 1, 3);
    TransferNumbered(ar, m_dT, 1, 2);
    TransferNumbered(ar, m_nK, 4, 4);
    TransferNumbered(ar, m_dT, 3, 9);
    TransferNumbered(ar, m_nK, 5, 8);
}

void CPileJointResult::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) m_nVersion = 2;
    ar.Transfer(m_nVersion);
    TransferNumbered(ar, m_nI, 1, 4);
    TransferNumbered(ar, m_dR, 1, 8);
    if (ar.IsStoring() || m_nVersion >= 2) {
        TransferNumbered(ar, m_dR, 9, 11);
        TransferNumbered(ar, m_nI, 5, 5);
    } else {
        ClearNumbered(m_dR, 9, 11);
        ClearNumbered(m_nI, 5, 5);
    }
    TransferNumbered(ar, m_dR, 12, 14);
    TransferNumbered(ar, m_nI, 6, 6);
    TransferNumbered(ar, m_dR, 15, 21);
    TransferNumbered(ar, m_nI, 7, 15);
    if (ar.IsStoring() || m_nVersion >= 1) {
        TransferNumbered(ar, m_dR, 22, 24);
        TransferNumbered(ar, m_nI, 16, 16);
    } else {
        ClearNumbered(m_dR, 22, 24);
        ClearNumbered(m_nI, 16, 16);
    }
}
