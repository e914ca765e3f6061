#include "common/rc/rc_moment_results.h"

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

// A record of an int32 version followed by `records`, in the direction of the archive.
void SerializeNeedAsPair(platform::Archive& ar, std::int32_t& version, CRcNeedAs (&records)[2]) {
    if (ar.IsStoring()) version = 0;
    ar.Transfer(version);
    records[0].Serialize(ar);
    records[1].Serialize(ar);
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
    if (ar.IsStoring()) m_nMomentVersion = writtenVersion;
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

void CRcWallMomentResult::Serialize(platform::Archive& ar) {
    CRcWallMomentResult0::Serialize(ar);
    SerializeNeedAsPair(ar, m_nWallVersion, m_needAs);
}

void CRcWallMomentResult::Copy(const CRcResultBase& other) {
    CRcWallMomentResult0::Copy(other);
    if (const auto* o = SameKind<CRcWallMomentResult>(this, other)) {
        m_nWallVersion = o->m_nWallVersion;
        m_needAs[0] = o->m_needAs[0];
        m_needAs[1] = o->m_needAs[1];
    }
}

std::unique_ptr<CRcResultBase> CRcWallMomentResult::CreateNew() const {
    return std::make_unique<CRcWallMomentResult>();
}

CRcNeedAs* CRcWallMomentResult::GetNeedAs(int which) {
    return which == 0 || which == 1 ? &m_needAs[which] : nullptr;
}

void CRcWallMomentChangeResult::Serialize(platform::Archive& ar) {
    CRcWallMomentResult::Serialize(ar);
    if (ar.IsStoring()) m_nChangeVersion = 0;
    ar.Transfer(m_nChangeVersion);
    m_changeResult.Serialize(ar);
}

void CRcWallMomentChangeResult::Copy(const CRcResultBase& other) {
    CRcWallMomentResult::Copy(other);
    if (const auto* o = SameKind<CRcWallMomentChangeResult>(this, other)) {
        m_nChangeVersion = o->m_nChangeVersion;
        m_changeResult.Copy(o->m_changeResult);
    }
}

std::unique_ptr<CRcResultBase> CRcWallMomentChangeResult::CreateNew() const {
    return std::make_unique<CRcWallMomentChangeResult>();
}

CRcResultBase* CRcWallMomentChangeResult::GetPart(int main) { return main == 0 ? &m_changeResult : this; }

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

void CRcColumnMomentResult::Serialize(platform::Archive& ar) {
    CRcColumnMomentResult0::Serialize(ar);
    SerializeNeedAsPair(ar, m_nColumnVersion, m_needAs);
}

void CRcColumnMomentResult::Copy(const CRcResultBase& other) {
    CRcColumnMomentResult0::Copy(other);
    if (const auto* o = SameKind<CRcColumnMomentResult>(this, other)) {
        m_nColumnVersion = o->m_nColumnVersion;
        m_needAs[0] = o->m_needAs[0];
        m_needAs[1] = o->m_needAs[1];
    }
}

std::unique_ptr<CRcResultBase> CRcColumnMomentResult::CreateNew() const {
    return std::make_unique<CRcColumnMomentResult>();
}

CRcNeedAs* CRcColumnMomentResult::GetNeedAs(int which) {
    return which == 0 || which == 1 ? &m_needAs[which] : nullptr;
}

void CRcColumnMomentChangeResult::Serialize(platform::Archive& ar) {
    CRcColumnMomentResult::Serialize(ar);
    if (ar.IsStoring()) m_nChangeVersion = 0;
    ar.Transfer(m_nChangeVersion);
    m_changeResult.Serialize(ar);
}

void CRcColumnMomentChangeResult::Copy(const CRcResultBase& other) {
    CRcColumnMomentResult::Copy(other);
    if (const auto* o = SameKind<CRcColumnMomentChangeResult>(this, other)) {
        m_nChangeVersion = o->m_nChangeVersion;
        m_changeResult.Copy(o->m_changeResult);
    }
}

std::unique_ptr<CRcResultBase> CRcColumnMomentChangeResult::CreateNew() const {
    return std::make_unique<CRcColumnMomentChangeResult>();
}

CRcResultBase* CRcColumnMomentChangeResult::GetPart(int main) { return main == 0 ? &m_changeResult : this; }
