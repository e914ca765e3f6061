#include "abutment/model/wall/wall_moment_roots.h"

#include "common/rc/section/rc_rectangle.h"
#include "platform/core/archive.h"

#include <new>

namespace abutment {

ZW_IMPLEMENT_PERSISTENT(CWallChangeInfo, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CWallMomentRoot, CRcResultRootBase, 0)
ZW_IMPLEMENT_PERSISTENT(CWallMomentChangeRoot, CWallMomentRoot, 0)

// ---- the section-change values

void CWallChangeInfo::Serialize(platform::Archive& ar) {
    for (std::int32_t& word : m_nWords) ar.Transfer(word);
    for (Face& face : m_faces) {
        ar.Transfer(face.changeType);
        ar.Transfer(face.word);
        ar.Transfer(face.ho);
        for (double& value : face.values) ar.Transfer(value);
    }
    ar.Transfer(m_dAdoptedHo);
    ar.Transfer(m_dDecidedAnchorage);
    for (auto& face : m_results) {
        for (CRcWallMomentResult0& result : face) result.Serialize(ar);
    }
}

void CWallChangeInfo::Copy(const CWallChangeInfo& other) {
    if (this == &other) return;
    m_nWords = other.m_nWords;
    m_dAdoptedHo = other.m_dAdoptedHo;
    m_faces = other.m_faces;
    m_dDecidedAnchorage = other.m_dDecidedAnchorage;
    for (std::size_t f = 0; f < 2; ++f) {
        for (std::size_t k = 0; k < 2; ++k) m_results[f][k].Copy(other.m_results[f][k]);
    }
}

// ---- the wall base

CWallMomentRoot::CWallMomentRoot() { m_arrangement.SetSection(std::make_unique<CRcRectangleDbl>()); }

void CWallMomentRoot::Serialize(platform::Archive& ar) {
    CRcResultRootBase::Serialize(ar);
    ar.Transfer(m_nWord);
    m_arrangement.Serialize(ar);
}

void CWallMomentRoot::Copy(const CRcResultRootBase& other) {
    if (this == &other) return;
    CRcResultRootBase::Copy(other);
    if (const auto* root = dynamic_cast<const CWallMomentRoot*>(&other)) {
        m_nWord = root->m_nWord;
        m_arrangement.Copy(&root->m_arrangement);
    }
}

std::unique_ptr<CRcResultBase> CWallMomentRoot::CreateResult() const {
    return std::unique_ptr<CRcResultBase>(new (std::nothrow) CRcWallMomentResult);
}

std::unique_ptr<CWallMomentRoot> CWallMomentRoot::Clone() const {
    std::unique_ptr<CWallMomentRoot> copy(new (std::nothrow) CWallMomentRoot);
    if (copy) copy->Copy(*this);
    return copy;
}

// ---- a section with a change of the wall bars

void CWallMomentChangeRoot::Serialize(platform::Archive& ar) {
    CWallMomentRoot::Serialize(ar);
    ar.Transfer(m_nChangeWord);
    m_change.Serialize(ar);
}

void CWallMomentChangeRoot::Copy(const CRcResultRootBase& other) {
    if (this == &other) return;
    CWallMomentRoot::Copy(other);
    if (const auto* root = dynamic_cast<const CWallMomentChangeRoot*>(&other)) {
        m_nChangeWord = root->m_nChangeWord;
        m_change.Copy(root->m_change);
    }
}

std::unique_ptr<CRcResultBase> CWallMomentChangeRoot::CreateResult() const {
    return std::unique_ptr<CRcResultBase>(new (std::nothrow) CRcWallMomentChangeResult);
}

std::unique_ptr<CWallMomentRoot> CWallMomentChangeRoot::Clone() const {
    std::unique_ptr<CWallMomentRoot> copy(new (std::nothrow) CWallMomentChangeRoot);
    if (copy) copy->Copy(*this);
    return copy;
}

}  // namespace abutment
