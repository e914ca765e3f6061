#include "common/rc/positions/rc_moment_results.h"

#include "common/model/document/record_version.h"
#include "platform/core/archive.h"

ZW_IMPLEMENT_PERSISTENT(CRcBeamMomentResult, CRcMomentResultBase, 0)
ZW_IMPLEMENT_PERSISTENT(CRcWallMomentResult0, CRcMomentResultBase, 0)
ZW_IMPLEMENT_PERSISTENT(CRcWallMomentResult, CRcWallMomentResult0, 0)
ZW_IMPLEMENT_PERSISTENT(CRcWallMomentChangeResult, CRcWallMomentResult, 0)
ZW_IMPLEMENT_PERSISTENT(CRcColumnMomentResult0, CRcMomentResultBase, 0)
ZW_IMPLEMENT_PERSISTENT(CRcColumnMomentResult, CRcColumnMomentResult0, 0)
ZW_IMPLEMENT_PERSISTENT(CRcColumnMomentChangeResult, CRcColumnMomentResult, 0)

namespace {
// The other record as the class T when it is one (and not this record itself).
template <class T>
const T* SameKind(const T* self, const CRcResultBase& other) {
    const T* typed = dynamic_cast<const T*>(&other);
    return typed != self ? typed : nullptr;
}

template <class T>
std::unique_ptr<CRcResultBase> CopyOf(const T& source) {
    auto copy = std::make_unique<T>();
    copy->Copy(source);
    return copy;
}
}  // namespace

// ---- the common head

void CRcMomentResultBase::Copy(const CRcResultBase& other) {
    CRcStressAnswerInfo::Copy(other);
    if (const auto* o = SameKind<CRcMomentResultBase>(this, other)) {
        m_nMomentVersion = o->m_nMomentVersion;
        m_nSigmaCOk = o->m_nSigmaCOk;
        m_nSigmaSOk = o->m_nSigmaSOk;
        m_nSigmaSCOk = o->m_nSigmaSCOk;
        m_nMinRebarOk = o->m_nMinRebarOk;
    }
}

std::int32_t CRcMomentResultBase::IsOk() const {
    return m_nSigmaCOk == 1 && m_nSigmaSOk == 1 && m_nSigmaSCOk == 1 ? 1 : 0;
}

void CRcMomentResultBase::SerializeFlags(platform::Archive& ar, std::int32_t writtenVersion) {
    // The layouts that the abutment keeps as held (version 0) write their word; those it sets to 1
    // after reading write 1 in both programs.
    if (writtenVersion == 0)
        PrepareStoredVersion(ar, m_nMomentVersion, 0);
    else if (ar.IsStoring())
        m_nMomentVersion = writtenVersion;
    ar.Transfer(m_nMomentVersion);
    for (std::int32_t* flag : {&m_nSigmaCOk, &m_nSigmaSOk, &m_nSigmaSCOk, &m_nMinRebarOk}) ar.Transfer(*flag);
}

// ---- beams

void CRcBeamMomentResult::Serialize(platform::Archive& ar) {
    CRcStressAnswerInfo::Serialize(ar);
    SerializeFlags(ar, 0);
    m_needAs.Serialize(ar);
}

void CRcBeamMomentResult::Copy(const CRcResultBase& other) {
    CRcMomentResultBase::Copy(other);
    if (const auto* o = SameKind<CRcBeamMomentResult>(this, other)) m_needAs = o->m_needAs;
}

std::unique_ptr<CRcResultBase> CRcBeamMomentResult::CreateNew() const {
    return std::make_unique<CRcBeamMomentResult>();
}

std::unique_ptr<CRcResultBase> CRcBeamMomentResult::Duplicate() const { return CopyOf(*this); }

// ---- what walls and columns share

template <class Head>
void CRcFaceMomentResult<Head>::Serialize(platform::Archive& ar) {
    Head::Serialize(ar);
    PrepareStoredVersion(ar, m_nNeedAsVersion, 0);
    ar.Transfer(m_nNeedAsVersion);
    m_needAs[0].Serialize(ar);
    m_needAs[1].Serialize(ar);
}

template <class Head>
void CRcFaceMomentResult<Head>::Copy(const CRcResultBase& other) {
    Head::Copy(other);
    if (const auto* o = SameKind<CRcFaceMomentResult>(this, other)) {
        m_nNeedAsVersion = o->m_nNeedAsVersion;
        m_needAs[0] = o->m_needAs[0];
        m_needAs[1] = o->m_needAs[1];
    }
}

template <class Head>
CRcNeedAs* CRcFaceMomentResult<Head>::GetNeedAs(int which) {
    return which == 0 || which == 1 ? &m_needAs[which] : nullptr;
}

template <class Result>
void CRcSectionChangeMomentResult<Result>::Serialize(platform::Archive& ar) {
    Result::Serialize(ar);
    PrepareStoredVersion(ar, m_nChangeVersion, 0);
    ar.Transfer(m_nChangeVersion);
    m_changeResult.Serialize(ar);
}

template <class Result>
void CRcSectionChangeMomentResult<Result>::Copy(const CRcResultBase& other) {
    Result::Copy(other);
    if (const auto* o = SameKind<CRcSectionChangeMomentResult>(this, other)) {
        m_nChangeVersion = o->m_nChangeVersion;
        m_changeResult.Copy(o->m_changeResult);
    }
}

template <class Result>
CRcResultBase* CRcSectionChangeMomentResult<Result>::GetPart(int main) {
    return main == 0 ? &m_changeResult : this;
}

template class CRcFaceMomentResult<CRcWallMomentResult0>;
template class CRcFaceMomentResult<CRcColumnMomentResult0>;
template class CRcSectionChangeMomentResult<CRcWallMomentResult>;
template class CRcSectionChangeMomentResult<CRcColumnMomentResult>;

// ---- walls

void CRcWallMomentResult0::Serialize(platform::Archive& ar) {
    CRcStressAnswerInfo::Serialize(ar);
    SerializeFlags(ar, 1);
    ar.Transfer(m_nA1);
    ar.Transfer(m_nA2);
    if (ar.IsStoring() || m_nMomentVersion >= 1) {
        ar.Transfer(m_nB1);
        ar.Transfer(m_nB2);
    } else {
        m_nB1 = m_nB2 = 0;
    }
}

void CRcWallMomentResult0::Copy(const CRcResultBase& other) {
    CRcMomentResultBase::Copy(other);
    if (const auto* o = SameKind<CRcWallMomentResult0>(this, other)) {
        m_nA1 = o->m_nA1;
        m_nA2 = o->m_nA2;
        m_nB1 = o->m_nB1;
        m_nB2 = o->m_nB2;
    }
}

std::unique_ptr<CRcResultBase> CRcWallMomentResult0::CreateNew() const {
    return std::make_unique<CRcWallMomentResult0>();
}

std::unique_ptr<CRcResultBase> CRcWallMomentResult::CreateNew() const {
    return std::make_unique<CRcWallMomentResult>();
}

std::unique_ptr<CRcResultBase> CRcWallMomentChangeResult::CreateNew() const {
    return std::make_unique<CRcWallMomentChangeResult>();
}

// ---- columns

void CRcColumnMomentResult0::Serialize(platform::Archive& ar) {
    CRcStressAnswerInfo::Serialize(ar);
    SerializeFlags(ar, 1);
    ar.Transfer(m_dNd);
    if (ar.IsStoring() || m_nMomentVersion >= 1) {
        ar.Transfer(m_nAuxInt2);
        ar.Transfer(m_nAuxInt1);
    } else {
        m_nAuxInt2 = m_nAuxInt1 = 0;
    }
}

void CRcColumnMomentResult0::Copy(const CRcResultBase& other) {
    CRcMomentResultBase::Copy(other);
    if (const auto* o = SameKind<CRcColumnMomentResult0>(this, other)) {
        m_dNd = o->m_dNd;
        m_nAuxInt2 = o->m_nAuxInt2;
        m_nAuxInt1 = o->m_nAuxInt1;
    }
}

std::unique_ptr<CRcResultBase> CRcColumnMomentResult0::CreateNew() const {
    return std::make_unique<CRcColumnMomentResult0>();
}

std::unique_ptr<CRcResultBase> CRcColumnMomentResult::CreateNew() const {
    return std::make_unique<CRcColumnMomentResult>();
}

std::unique_ptr<CRcResultBase> CRcColumnMomentChangeResult::CreateNew() const {
    return std::make_unique<CRcColumnMomentChangeResult>();
}
