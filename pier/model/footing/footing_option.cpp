/*
 * Keeps the footing design options as one array of int32 and reads every layout in which documents
 * have stored them. Storing writes the newest layout; loading goes by file version either to the
 * versioned record or to the older unversioned one. Both readers fill a temporary, give options
 * absent from the file the values of that time, check the result and only then overwrite the
 * record. One option depends on the design edition and is settled by a separate step after the
 * whole document is read. The rest passes options on to the RC member and names their values.
 */
#include "pier/model/footing/footing_option.h"

#include "common/model/globals.h"
#include "common/model/text/name_tables.h"
#include "common/rc/materials/rc_member.h"
#include "pier/model/tarvo_option_info.h"
#include "platform/core/archive.h"

#include <initializer_list>
#include <string>

namespace pier {

ZW_IMPLEMENT_PERSISTENT(CFootingOption, platform::PersistentObject, 0)

static_assert(kFootingOptionCount == 36);

namespace {

using OptionIds = std::initializer_list<FootingOptionId>;
using footing_options::SetEach;
using footing_options::TransferEach;

// Defaults in option order; the value counts are the shared list's.
constexpr std::array<std::int32_t, kFootingOptionCount> kOptionDefaults{
    0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 1, 0, 1, 0, 0, 1, 0, 1, 0, 2, 0, 0, 1, 0, 1, 0, 0, 1, 0, 0, 1, 0, 1};

// Options 0 to 12 and 14 to 32: the run that every layout from object version 0 on begins with,
// except for options 18 and 19, which version 1 inserted after option 17.
constexpr OptionIds kOptionsFirst{kFootMemberEnvironment,   kFootCoverReference,       kFootDimensionInput,
                    kFootUpperTensionWidth,   kFootLowerTensionWidth,    kFootLowerSurcharge,
                    kFootGroundReaction,      kFootShearSpanForces,      kFootPassiveLeftOut,
                    kFootShearDirectionMoment, kFootShearSpanCorrection, kFootLevel1ShearForces,
                    kFootLevel1RefersLevel2Bars, kFootPileHeadForces,    kFootSameRowReaction,
                    kFootLevel2InertiaDirection, kFootColumnLevel2Data};
// Kept apart because a version 0 record runs straight from option 17 to option 20; reading these
// two there would shift every later value.
constexpr OptionIds kOptionsOfVersion1{kFootKhcInput, kFootHgFormula};
constexpr OptionIds kOptionsMiddle{kFootTotalVSurcharge,    kFootTotalVBuoyancy,      kFootLevel2EarthPressure,
                      kFootTotalVEarthPressure, kFootBuoyancySurcharge,  kFootDeadAnyloads,
                      kFootMemberBuoyancy,     kFootLowerBarsSurcharge,  kFootLevel2ShearForces,
                      kFootLevel2ShearPosition, kFootLevel2RefersLevel1Bars, kFootSlabBarSource,
                      kFootSlabSsTimesCds};

}  // namespace

CFootingOption::CFootingOption() : m_nOptions(kOptionDefaults) {}

// The id is an index in the pier's own order, so it is first mapped to the shared option that
// knows the count.
std::int32_t CFootingOption::ValueCount(FootingOptionId id) { return footing_options::ValueCount(kFootingNumbering[id]); }

void CFootingOption::CheckValues() const { footing_options::CheckValues(m_nOptions, kFootingNumbering, "footing option"); }

void CFootingOption::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) {
        ar << kVersion;
        TransferEach(ar, m_nOptions, kOptionsFirst);
        TransferEach(ar, m_nOptions, kOptionsOfVersion1);
        TransferEach(ar, m_nOptions, kOptionsMiddle);
        // Options 13 and 33 joined in version 3, 34 and 35 in version 4, so they stand at the end
        // whatever their index. The record is thus 31 values long in version 0, 33 in versions 1
        // and 2, 35 in version 3 and 37 in version 4, the version number included.
        TransferEach(ar, m_nOptions, {kFootLevel1SpanLimit, kFootLevel2SpanLimit, kFootFoundationReaction,
                             kFootHorizontalReactionSplit});
        return;
    }
    // Starts from today's defaults, so an option that the file lacks must be set below wherever
    // its value of that time differs.
    CFootingOption read;
    ar >> read.m_nVersion;
    // Checked before anything else is read, since the version decides how many values follow.
    if (read.m_nVersion < 0 || read.m_nVersion > kVersion)
        platform::ThrowArchive(platform::ArchiveException::Cause::Generic,
                               "footing options of version " + std::to_string(read.m_nVersion));
    TransferEach(ar, read.m_nOptions, kOptionsFirst);
    if (read.m_nVersion >= 1) TransferEach(ar, read.m_nOptions, kOptionsOfVersion1);
    // Version 1 does store options 18 and 19: they are read above to keep the archive in step,
    // then replaced here along with option 17.
    if (read.m_nVersion < 2) {
        read.Set(kFootColumnLevel2Data, 0);
        read.Set(kFootKhcInput, 1);
        read.Set(kFootHgFormula, 0);
    }
    TransferEach(ar, read.m_nOptions, kOptionsMiddle);
    if (read.m_nVersion >= 3) {
        TransferEach(ar, read.m_nOptions, {kFootLevel1SpanLimit, kFootLevel2SpanLimit});
    } else {
        // A new document has both limits on (1); older records get 0, so loading does not bring in
        // a limit they were calculated without.
        SetEach(read, {kFootLevel1SpanLimit, kFootLevel2SpanLimit}, 0);
    }
    if (read.m_nVersion >= 4) {
        TransferEach(ar, read.m_nOptions, {kFootFoundationReaction, kFootHorizontalReactionSplit});
    } else {
        read.Set(kFootFoundationReaction, 0);
        read.Set(kFootHorizontalReactionSplit, 1);
    }
    read.CheckValues();
    read.m_nVersion = kVersion;
    *this = read;
}

void CFootingOption::ReadOldFormat(platform::Archive& ar, int fileVersion, std::int32_t foundationType,
                                   CTarvoOptionInfo& generalOptions) {
    // Every option is either read or set explicitly below, so no default of today shows through.
    // The file holds 20 values before 2.10, 22 from there, 29 from 3.00 and 30 from 3.04, the
    // minimum-rebar rule included. The order is the file's own, not that of the option numbers.
    CFootingOption read;
    std::int32_t minRebarRule = 0;
    TransferEach(ar, read.m_nOptions, {kFootMemberEnvironment, kFootCoverReference});
    ar >> minRebarRule;
    TransferEach(ar, read.m_nOptions,
                 {kFootDimensionInput, kFootUpperTensionWidth, kFootLowerTensionWidth, kFootShearDirectionMoment,
                  kFootShearSpanCorrection, kFootLevel1RefersLevel2Bars, kFootLowerSurcharge, kFootGroundReaction,
                  kFootTotalVSurcharge, kFootDeadAnyloads, kFootLowerBarsSurcharge, kFootLevel2RefersLevel1Bars,
                  kFootTotalVEarthPressure, kFootLevel2EarthPressure, kFootLevel2ShearForces,
                  kFootLevel2InertiaDirection, kFootLevel2ShearPosition});
    if (fileVersion >= 210) {
        TransferEach(ar, read.m_nOptions, {kFootPileHeadForces, kFootSameRowReaction});
    } else {
        read.Set(kFootPileHeadForces, 0);
        read.Set(kFootSameRowReaction, 1);
    }
    const OptionIds kSince300{kFootBuoyancySurcharge, kFootTotalVBuoyancy, kFootMemberBuoyancy, kFootSlabBarSource,
                            kFootSlabSsTimesCds,    kFootPassiveLeftOut};
    if (fileVersion >= 300) {
        TransferEach(ar, read.m_nOptions, kSince300);
        TransferEach(ar, read.m_nOptions, {kFootShearSpanForces});
    } else {
        SetEach(read, kSince300, 0);
        // Differs from today's default of 0: these documents count all actions in the shear span.
        read.Set(kFootShearSpanForces, 1);
    }
    if (fileVersion >= 304) {
        TransferEach(ar, read.m_nOptions, {kFootLevel1ShearForces});
    } else {
        // Pile foundations that took all pile-head actions took all actions in the shear check too.
        const bool allActions = foundationType == 1 && read.Get(kFootPileHeadForces) != 0;
        // Needs option 14, so it must follow the 2.10 branch. Foundation type 1 with option 14 at
        // 1 gives 0, all actions; a file before 2.10 has option 14 at 0 and gets 1, vertical
        // forces only.
        read.Set(kFootLevel1ShearForces, allActions ? 0 : 1);
    }
    read.Set(kFootColumnLevel2Data, 0);
    read.Set(kFootKhcInput, 1);
    read.Set(kFootHgFormula, 0);
    SetEach(read, {kFootLevel1SpanLimit, kFootLevel2SpanLimit, kFootFoundationReaction}, 0);
    read.Set(kFootHorizontalReactionSplit, 1);
    read.CheckValues();
    // The rule is no footing option, so CheckValues does not cover it. Both checks precede both
    // assignments, so a refused file changes neither this record nor the general options.
    if (minRebarRule < 0 || minRebarRule > 4)
        platform::ThrowArchive(platform::ArchiveException::Cause::Generic,
                               "minimum-rebar rule " + std::to_string(minRebarRule));
    *this = read;
    generalOptions.m_nMinRebarRule = minRebarRule;
}

void CFootingOption::SerializeForFileVersion(platform::Archive& ar, int fileVersion, std::int32_t foundationType,
                                             CTarvoOptionInfo& generalOptions) {
    // The file version matters to reading only; storing does not touch the general options.
    if (ar.IsStoring()) return Serialize(ar);
    if (fileVersion < 306) return ReadOldFormat(ar, fileVersion, foundationType, generalOptions);
    Serialize(ar);
    // Files from 3.06 to 4.00 hold a value for option 17, which is read and then overridden.
    if (fileVersion < 401) Set(kFootColumnLevel2Data, 0);
}

void CFootingOption::RepairAfterLoad(int fileVersion) {
    // Reads the edition global, which must already be the loaded document's. It overrides whatever
    // the readers left in option 35: a 4.05 file becomes 1 with edition index 4 and 0 with index
    // 3.
    if (fileVersion < 406) Set(kFootHorizontalReactionSplit, g_CodeEdition >= 4 ? 1 : 0);
}

void ApplyFootingOptions(CRcMember& member, const CFootingOption& options, const CTarvoOptionInfo& generalOptions) {
    // Passes the present values, so a later change of either option object needs another call.
    SetFootingMaterialChoices(member, options.Get(kFootMemberEnvironment), options.Get(kFootCoverReference),
                              generalOptions.m_nMinRebarRule);
}

CRcMember NewFootingMember() {
    CRcMember member;
    member.m_nMinRebarRange = 1;
    // Uses throwaway default options; a document's own choices reach the member only through
    // another ApplyFootingOptions call.
    ApplyFootingOptions(member, CFootingOption{}, CTarvoOptionInfo{});
    return member;
}

const char* GetLV2EarthPressureName(int index) {
    // The position is the stored value, so entries must not be reordered; the default of 2 selects
    // the third text.
    static const char* const names[] = {"考慮しない", "常時土圧(ﾚﾍﾞﾙ1地震時)", "地震時土圧(ﾚﾍﾞﾙ1地震時)",
                                        "別途ﾚﾍﾞﾙ2用の土圧ﾃﾞｰﾀを用いる"};
    return NameAt(names, index);
}

const char* GetLV2FormulaName(int index) {
    static const char* const names[] = {"式-1", "式-2(水平震度含む)"};
    return NameAt(names, index);
}

const char* GetAutoOrInputName(int index) {
    static const char* const names[] = {"自動設定", "入力する"};
    return NameAt(names, index);
}

const char* GetReactionSplitName(int index) {
    static const char* const names[] = {"分布幅比で計算", "鉛直反力比で計算"};
    return NameAt(names, index);
}

}  // namespace pier
