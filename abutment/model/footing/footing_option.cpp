/*
 * Stores and loads the footing options as a flat run of ints, and gives the display texts for some
 * of their values. The field lists fix the archive order, and both readers fill a temporary
 * record, check it against the shared option list and only then assign it. Fields that an older
 * layout lacks get explicit values in the reader, not the constructor's defaults.
 */
#include "abutment/model/footing/footing_option.h"

#include "common/model/text/name_tables.h"
#include "platform/core/archive.h"

#include <initializer_list>
#include <string>

namespace abutment {

ZW_IMPLEMENT_PERSISTENT(CFootingOption, platform::PersistentObject, 0)

namespace {

using FootingFields = std::initializer_list<FootingOptionField>;
using footing_options::SetEach;
using footing_options::TransferEach;

// Defaults by field number (index 0 unused, field 1 the version); the value counts are the shared
// list's.
constexpr std::array<std::int32_t, kFootFieldCount> kFootingDefaults{
    0, 2, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 1, 0, 0, 1, 1, 1, 1, 2, 0, 0, 1, 0, 0, 1};

// The stored run that every version begins with: fields 2 to 10, 12, 13, 14 to 23.
constexpr FootingFields kFootingFirstRun{kFootMemberState,         kFootRebarCheckPosition,  kFootMinRebarRule,
                           kFootMemberDimensions,    kFootUpperTensionWidth,   kFootLowerTensionWidth,
                           kFootShearDirectionMoment, kFootShearSpanCorrection, kFootLevel1RefersLevel2Bars,
                           kFootLowerSurcharge,      kFootGroundReaction,      kFootPassiveEarthPressure,
                           kFootPileHeadForces,      kFootSameRowReaction,     kFootDeadAnyloads,
                           kFootLowerBarsSurcharge,  kFootLevel2RefersLevel1Bars, kFootLevel2EarthPressure,
                           kFootBuoyancySurcharge,   kFootMemberBuoyancy,      kFootShearSpanForces};
// The order inside these lists is the order in the archive, so a new field needs a list of its own
// behind a new version; inserting it here would shift every later value.
constexpr FootingFields kFootingOfVersion1{kFootLevel1ShearForces, kFootLevel2ShearForces};
constexpr FootingFields kFootingOfVersion2{kFootLevel1SpanLimit, kFootLevel2SpanLimit};
// The ten ints of documents before 3.00.
constexpr FootingFields kFootingOldFormat{kFootMemberState,      kFootRebarCheckPosition, kFootMinRebarRule,
                            kFootMemberDimensions, kFootUpperTensionWidth,  kFootLowerTensionWidth,
                            kFootShearDirectionMoment, kFootShearSpanCorrection, kFootLowerSurcharge,
                            kFootGroundReaction};

}  // namespace

CFootingOption::CFootingOption() : m_nFields(kFootingDefaults) {}

// The abutment's field number is first turned into the shared option, whose list knows the count;
// the same numbering serves CheckValues.
std::int32_t CFootingOption::ValueCount(FootingOptionField field) {
    return footing_options::ValueCount(kFootingNumbering[field]);
}

void CFootingOption::CheckValues() const {
    footing_options::CheckValues(m_nFields, kFootingNumbering, "footing option field");
}

void CFootingOption::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) {
        // All three runs are written whatever this number says, so it must be 2 when storing: a
        // record marked 1 would be read back two ints short and leave the archive out of step.
        ar.Transfer(m_nFields[kFootVersion]);
        TransferEach(ar, m_nFields, kFootingFirstRun);
        TransferEach(ar, m_nFields, kFootingOfVersion1);
        TransferEach(ar, m_nFields, kFootingOfVersion2);
        return;
    }
    // Reading goes into a local record, so an exception from the archive or from the value check
    // leaves this object untouched.
    CFootingOption read;
    ar >> read.m_nFields[kFootVersion];
    const std::int32_t version = read.m_nFields[kFootVersion];
    // The version decides how many ints follow, 21 for version 0, 23 for 1 and 25 for 2, so it has
    // to be settled before the first run is read.
    if (version < 0 || version > kCurrentVersion)
        platform::ThrowArchive(platform::ArchiveException::Cause::Generic,
                               "footing options of version " + std::to_string(version));
    TransferEach(ar, read.m_nFields, kFootingFirstRun);
    if (version >= 1) TransferEach(ar, read.m_nFields, kFootingOfVersion1); else SetEach(read, kFootingOfVersion1, 0);
    // The explicit 0 matters: fields 11 and 26 start as 1 in a new record, and an older document
    // would otherwise come up with the span limits switched on.
    if (version >= 2) TransferEach(ar, read.m_nFields, kFootingOfVersion2); else SetEach(read, kFootingOfVersion2, 0);
    read.m_nFields[kFootVersion] = kCurrentVersion;
    read.CheckValues();
    *this = read;
}

void CFootingOption::ReadOldFormat(platform::Archive& ar) {
    CFootingOption read;
    // The old layout holds no version, and the final assignment replaces the whole record, so the
    // number held so far is carried over first.
    read.m_nFields[kFootVersion] = m_nFields[kFootVersion];
    TransferEach(ar, read.m_nFields, kFootingOldFormat);
    // This flag is inverted: 0 means the passive earth pressure is taken into account.
    read.Set(kFootPassiveEarthPressure, 0);
    read.Set(kFootLevel1RefersLevel2Bars, 1);
    read.Set(kFootPileHeadForces, 0);
    SetEach(read, {kFootSameRowReaction, kFootDeadAnyloads, kFootLowerBarsSurcharge, kFootLevel2RefersLevel1Bars}, 1);
    read.Set(kFootLevel2EarthPressure, 2);
    SetEach(read, {kFootBuoyancySurcharge, kFootMemberBuoyancy}, 0);
    read.Set(kFootShearSpanForces, 1);
    // With these two lists, the ten ints read and the single settings above, each of fields 2 to
    // 26 is given a value; a field added later needs its line here too.
    SetEach(read, kFootingOfVersion1, 0);
    SetEach(read, kFootingOfVersion2, 0);
    read.CheckValues();
    *this = read;
}

// The position in the array is the stored value, so the texts can't be reordered. The 2 that
// ReadOldFormat sets, for example, shows as "地震時土圧(ﾚﾍﾞﾙ1地震動)".
const char* GetLV2EarthPressureName(int index) {
    static const char* const names[] = {"考慮しない", "常時土圧(ﾚﾍﾞﾙ1地震動)", "地震時土圧(ﾚﾍﾞﾙ1地震動)",
                                        "別途ﾚﾍﾞﾙ2用の土圧ﾃﾞｰﾀを用いる"};
    return NameAt(names, index);
}

const char* GetMemberHeightInputName(int index) {
    static const char* const names[] = {"自動設定", "部材高のみ入力", "全て入力"};
    return NameAt(names, index);
}

const char* GetEffectiveWidthName(int index) {
    static const char* const names[] = {"壁幅のみ", "壁幅＋有効高", "底版全幅有効"};
    return NameAt(names, index);
}

// Not interchangeable with GetEffectiveWidthName: the full footing width is value 1 here but value
// 2 there.
const char* GetEffectiveWidth2Name(int index) {
    static const char* const names[] = {"壁幅＋2･有効高", "底版全幅有効"};
    return NameAt(names, index);
}

const char* GetCheckPositionModeName(int index) {
    static const char* const names[] = {"壁付け根位置", "せん断照査位置と同じ"};
    return NameAt(names, index);
}

}  // namespace abutment
