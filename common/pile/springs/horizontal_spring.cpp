#include "common/pile/springs/horizontal_spring.h"

#include "common/pile/lists/owned_lists.h"
#include "platform/core/archive.h"

ZW_IMPLEMENT_PERSISTENT(CPileHorizontSpring, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CPileHorizontSpringRoot, platform::PersistentObject, 0)

void CPileHorizontSpring::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) m_nVersion = 1;
    ar.Transfer(m_nVersion);
    ar.Transfer(m_nLayer);
    ar.Transfer(m_dTopDepth);
    ar.Transfer(m_dThickness);
    for (double& spring : m_dSprings) {
        if (ar.IsLoading() && m_nVersion < 1) {
            double skipped = 0.0;
            ar >> skipped;
        }
        ar.Transfer(spring);
    }
}

void CPileHorizontSpringRoot::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) m_nVersion = 1;
    ar.Transfer(m_nVersion);
    ar.Transfer(m_nRow);
    ar.Transfer(m_nSpringState);
    ar.Transfer(m_dInclination);
    ar.Transfer(m_dPosition);
    ar.Transfer(m_dGroupFactor);
    if (ar.IsLoading() && m_nVersion < 1) {
        ar >> m_dHeadDisplacement[0];
        m_dHeadDisplacement[1] = m_dHeadDisplacement[0];
        m_dDisplacementFactor = {1.0, 1.0};
    } else {
        for (std::size_t c = 0; c < 2; ++c) {
            ar.Transfer(m_dHeadDisplacement[c]);
            ar.Transfer(m_dDisplacementFactor[c]);
        }
    }
    m_springs.Serialize(ar);
    platform::SerializeObjectList(ar, m_layers);
}

void CPileHorizontSpringRoot::CopyFrom(const CPileHorizontSpringRoot& other) {
    if (&other == this) return;
    m_nVersion = other.m_nVersion;
    m_nRow = other.m_nRow;
    m_nSpringState = other.m_nSpringState;
    m_dInclination = other.m_dInclination;
    m_dPosition = other.m_dPosition;
    m_dGroupFactor = other.m_dGroupFactor;
    m_dHeadDisplacement = other.m_dHeadDisplacement;
    m_dDisplacementFactor = other.m_dDisplacementFactor;
    m_springs.CopyFrom(other.m_springs);
    pile_lists::CopyOwnedList(m_layers, other.m_layers);
}

std::unique_ptr<CPileHorizontSpringRoot> CPileHorizontSpringRoot::Clone() const {
    auto copy = std::make_unique<CPileHorizontSpringRoot>();
    copy->CopyFrom(*this);
    return copy;
}

CPileHorizontSpring* CPileHorizontSpringRoot::GetLayer(std::ptrdiff_t index) const {
    return pile_lists::ItemAt(m_layers, index);
}
