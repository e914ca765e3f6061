/*
 * Stores, copies and converts the stability results of direct and pile foundations. In each of
 * these operations the derived class runs the shared base part first and then adds its own: the
 * check record or the pile reactions. Reading relies on the same fixed order as storing, with the
 * version numbers settling the layout. Records of older documents arrive as a CTarvoSafetyInfoV3,
 * whose single record is split between the base and the derived part.
 */
#include "common/pile/stability/safety_results.h"

#include "common/model/document/record_version.h"
#include "common/model/text/name_tables.h"
#include "common/pile/stability/safety_old_records.h"
#include "platform/core/archive.h"


ZW_IMPLEMENT_ABSTRACT(CTarvoSafetyBase, CForceTableRoot, 0)
ZW_IMPLEMENT_PERSISTENT(CTarvoSafetyFoundResult, CTarvoSafetyBase, 0)
ZW_IMPLEMENT_PERSISTENT(CTarvoSafetyPileResult, CTarvoSafetyBase, 0)

const char* GetFoundationTypeName(int type) {
    // Indexed by the value of GetFoundationType, so the order must stay; the base's -1 has no
    // entry and is left to NameAt.
    static const char* const names[] = {"直接基礎", "杭基礎"};
    return NameAt(names, type);
}

void CTarvoSafetyBase::Serialize(platform::Archive& ar) {
    CForceTableRoot::Serialize(ar);
    PrepareStoredVersion(ar, m_nVersion, 1);
    ar.Transfer(m_nVersion);
    ar.Transfer(m_nSafetyLegacy);
    for (double* value : {&m_dB, &m_dSumM, &m_dSlidingSumM, &m_dSumMDash, &m_dSlidingSumMDash, &m_dSlidingSumV,
                          &m_dSlidingSumH, &m_dSlidingV0, &m_dSlidingM0})
        ar.Transfer(*value);
    m_permanentTable.Serialize(ar);
    m_permanentTableAcross.Serialize(ar);
    // Level 3 from version 1 on, 2 before: both are the case record's full layout.
    m_caseRecord.Serialize(ar, SafetyCaseRecord::kCurrentLevel);
}

void CTarvoSafetyBase::CopyFrom(const CTarvoSafetyBase& other) {
    if (&other == this) return;
    CForceTableRoot::CopyFrom(other);
    // The abutment program stores the version it holds, so a copy there is written with the
    // version of its source.
    m_nVersion = other.m_nVersion;
    m_nSafetyLegacy = other.m_nSafetyLegacy;
    m_dB = other.m_dB;
    m_dSumM = other.m_dSumM;
    m_dSlidingSumM = other.m_dSlidingSumM;
    m_dSumMDash = other.m_dSumMDash;
    m_dSlidingSumMDash = other.m_dSlidingSumMDash;
    m_dSlidingSumV = other.m_dSlidingSumV;
    m_dSlidingSumH = other.m_dSlidingSumH;
    m_dSlidingV0 = other.m_dSlidingV0;
    m_dSlidingM0 = other.m_dSlidingM0;
    m_permanentTable.CopyFrom(other.m_permanentTable);
    m_permanentTableAcross.CopyFrom(other.m_permanentTableAcross);
    m_caseRecord.CopyFrom(other.m_caseRecord);
}

void CTarvoSafetyBase::ConvertBaseFromV3(const CTarvoSafetyInfoV3& old) {
    CForceTableRoot::CopyFrom(old);
    m_nSafetyLegacy = old.GetLegacyValue();
    double* sums[] = {&m_dB, &m_dSumM, &m_dSlidingSumM, &m_dSumMDash, &m_dSlidingSumMDash, &m_dSlidingSumV,
                      &m_dSlidingSumH, &m_dSlidingV0, &m_dSlidingM0};
    // Pairs by position: m_dSums[0] goes to m_dB, m_dSums[5] to m_dSlidingSumV. The bound is the
    // old array's size, so the pointer list must keep nine entries in that order.
    for (std::size_t i = 0; i < old.m_dSums.size(); ++i) *sums[i] = old.m_dSums[i];
    m_permanentTable.CopyFrom(old.m_permanentTable);
    m_permanentTableAcross.CopyFrom(old.m_permanentTableAcross);
    m_caseRecord.CopyFrom(old.m_caseRecord);
}

void CTarvoSafetyFoundResult::Serialize(platform::Archive& ar) {
    CTarvoSafetyBase::Serialize(ar);
    PrepareStoredVersion(ar, m_nFoundVersion, 1);
    ar.Transfer(m_nFoundVersion);
    // The abutment program's check record ends before Ru, whatever the version.
    const bool withRu = g_AbutmentProgram == 0 && (ar.IsStoring() || m_nFoundVersion >= 1);
    // The reader derives the level from the program and the version just read: in the pier program
    // version 0 gives level 2, version 1 the current level.
    m_checkRecord.Serialize(ar, withRu ? DirectCheckRecord::kCurrentLevel : 2);
}

std::unique_ptr<CForceTableRoot> CTarvoSafetyFoundResult::Clone() const {
    auto copy = std::make_unique<CTarvoSafetyFoundResult>();
    copy->CopyFrom(*this);
    return copy;
}

void CTarvoSafetyFoundResult::CopyFrom(const CTarvoSafetyBase& other) {
    CTarvoSafetyBase::CopyFrom(other);
    // A result of another class passes on its base part only. The test against this is needed here
    // too, because the base's early return on self-copy leaves only the base function.
    if (const auto* o = dynamic_cast<const CTarvoSafetyFoundResult*>(&other); o && o != this) {
        m_nFoundVersion = o->m_nFoundVersion;
        m_checkRecord.CopyFrom(o->m_checkRecord);
    }
}

void CTarvoSafetyFoundResult::ConvertFromV3(const CTarvoSafetyInfoV3& old) {
    ConvertBaseFromV3(old);
    m_checkRecord.CopyFrom(old.m_checkRecord);
}

void CTarvoSafetyPileResult::Serialize(platform::Archive& ar) {
    CTarvoSafetyBase::Serialize(ar);
    // This part has no version of its own, so the attribute and the reactions are expected in
    // every stored pile result.
    ar.Transfer(m_nPileAttribute);
    m_pileReacts.Serialize(ar);
}

std::unique_ptr<CForceTableRoot> CTarvoSafetyPileResult::Clone() const {
    auto copy = std::make_unique<CTarvoSafetyPileResult>();
    copy->CopyFrom(*this);
    return copy;
}

void CTarvoSafetyPileResult::CopyFrom(const CTarvoSafetyBase& other) {
    CTarvoSafetyBase::CopyFrom(other);
    if (const auto* o = dynamic_cast<const CTarvoSafetyPileResult*>(&other); o && o != this) {
        m_nPileAttribute = o->m_nPileAttribute;
        m_pileReacts.CopyFrom(o->m_pileReacts);
    }
}

void CTarvoSafetyPileResult::ConvertFromV3(const CTarvoSafetyInfoV3& old) {
    ConvertBaseFromV3(old);
    // The pile rows in their order, replacing those held.
    m_pileReacts.m_rows = old.m_rows;
}

