/*
 * Reads and writes the stability records of older documents and converts them to
 * CTarvoSafetyInfoV3. The classes share a case record and a check record, whose stored layout
 * depends on the level passed to their Serialize. ReadSafeInfoOldElements runs the whole path for
 * the oldest form: count, check, read, convert.
 */
#include "common/pile/stability/safety_old_records.h"

#include "common/model/document/element_count.h"
#include "platform/core/archive.h"


ZW_IMPLEMENT_PERSISTENT(CTarvoSafeInfoOld, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CTarvoSafetyInfo, CCaseWithPileReactV2, 0)
ZW_IMPLEMENT_PERSISTENT(CTarvoSafetyInfoV3, CCaseWithPileReact, 0)

namespace {
// Documents of 2.10 to 3.03 hold both records in the layout of level 2.
constexpr int kOldRecordLevel = 2;
}  // namespace

// Version, the case record of level 0 (8 ints, 13 doubles), the check record of level 0 (11 ints,
// 52 doubles, two step faces of 2 ints and 16 doubles).
const std::size_t CTarvoSafeInfoOld::kMinStoredSize = 4 + (8 * 4 + 13 * 8) + (11 * 4 + 52 * 8 + 2 * (2 * 4 + 16 * 8));

// The version must be transferred first, because it is also the layout level of both records.
// Storing uses level 2; loading follows whatever the stream says.
void CTarvoSafeInfoOld::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) m_nVersion = 2;
    ar.Transfer(m_nVersion);
    m_caseRecord.Serialize(ar, m_nVersion);
    m_checkRecord.Serialize(ar, m_nVersion);
}

// Neither reads nor writes a count: the span's size decides how many records are taken from the
// stream.
void SerializeSafeInfoOldArray(platform::Archive& ar, std::span<CTarvoSafeInfoOld> records) {
    for (CTarvoSafeInfoOld& record : records) record.Serialize(ar);
}

void CTarvoSafetyInfo::Serialize(platform::Archive& ar) {
    CCaseWithPileReactV2::Serialize(ar);
    ar.Transfer(m_nAttribute);
    // No version precedes the records here, so the level is fixed instead of read.
    m_caseRecord.Serialize(ar, kOldRecordLevel);
    m_checkRecord.Serialize(ar, kOldRecordLevel);
}

void CTarvoSafetyInfo::CopyFrom(const CCaseWithPileReactV2& other) {
    if (&other == this) return;
    CCaseWithPileReactV2::CopyFrom(other);
    // A source that is only a CCaseWithPileReactV2 passes on its base part, and the attribute and
    // both records here stay as they are.
    if (const auto* o = dynamic_cast<const CTarvoSafetyInfo*>(&other)) {
        m_nAttribute = o->m_nAttribute;
        m_caseRecord.CopyFrom(o->m_caseRecord);
        m_checkRecord.CopyFrom(o->m_checkRecord);
    }
}

void CTarvoSafetyInfoV3::Serialize(platform::Archive& ar) {
    CCaseWithPileReact::Serialize(ar);
    ar.Transfer(m_nInfoAttribute);
    for (double& sum : m_dSums) ar.Transfer(sum);
    m_permanentTable.Serialize(ar);
    m_permanentTableAcross.Serialize(ar);
    m_caseRecord.Serialize(ar, kOldRecordLevel);
    m_checkRecord.Serialize(ar, kOldRecordLevel);
}

std::unique_ptr<CForceTableRoot> CTarvoSafetyInfoV3::Clone() const {
    auto copy = std::make_unique<CTarvoSafetyInfoV3>();
    copy->CopyFrom(*this);
    return copy;
}

void CTarvoSafetyInfoV3::CopyFrom(const CTarvoSafetyInfoV3& other) {
    if (&other == this) return;
    CCaseWithPileReact::CopyFrom(other);
    m_nInfoAttribute = other.m_nInfoAttribute;
    m_dSums = other.m_dSums;
    m_permanentTable.CopyFrom(other.m_permanentTable);
    m_permanentTableAcross.CopyFrom(other.m_permanentTableAcross);
    m_caseRecord.CopyFrom(other.m_caseRecord);
    m_checkRecord.CopyFrom(other.m_checkRecord);
}

// Only the two records are taken over and the pile rows emptied. The force table, sums and
// permanent tables keep what they hold, which for a newly made object is their initial state.
void CTarvoSafetyInfoV3::ConvertFromOld(const CTarvoSafeInfoOld& old) {
    m_rows.m_rows.clear();
    m_caseRecord.CopyFrom(old.m_caseRecord);
    m_checkRecord.CopyFrom(old.m_checkRecord);
}

// The old record's m_nAttribute is not carried over.
void CTarvoSafetyInfoV3::ConvertFromInfo(const CTarvoSafetyInfo& old) {
    m_rows.m_rows.clear();
    m_caseRecord.CopyFrom(old.m_caseRecord);
    m_checkRecord.CopyFrom(old.m_checkRecord);
}

std::vector<CTarvoSafetyInfoV3> ReadSafeInfoOldElements(platform::Archive& ar) {
    const std::size_t count = ar.ReadCount();
    // Must come before the vectors are sized, since a damaged count would otherwise decide the
    // allocation. The smallest record is 4 + 136 + 732 = 872 bytes, so 1000 records need at least
    // 872,000.
    CheckFixedCount(ar, count, CTarvoSafeInfoOld::kMinStoredSize, "old stability result count");
    std::vector<CTarvoSafeInfoOld> old(count);
    SerializeSafeInfoOldArray(ar, old);
    std::vector<CTarvoSafetyInfoV3> converted(count);
    // Conversion goes index by index, so the results keep the stored order.
    for (std::size_t i = 0; i < count; ++i) converted[i].ConvertFromOld(old[i]);
    return converted;
}
