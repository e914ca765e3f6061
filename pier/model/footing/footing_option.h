#pragma once
// The design options of the footing checks of one pier: how the footing is taken as a member,
// which actions enter its section forces, how its shear is checked, and the level-2 (large
// earthquake) settings. Every option is a small enumeration or a 0/1 flag, stored as an int32.

#include "common/model/footing/footing_option_list.h"
#include "platform/core/persistent_object.h"

#include <array>
#include <cstddef>
#include <cstdint>

class CRcMember;

namespace platform {
class Archive;
}

namespace pier {

class CTarvoOptionInfo;

// Option numbers; the comments give the stored values.
enum FootingOptionId : std::size_t {
    kFootMemberEnvironment = 0,   // 0 "気中部材", 1 "水中部材"
    kFootCoverReference,          // 0 "最外縁鉄筋位置", 1 "鉄筋図心位置"
    kFootDimensionInput,          // 0 "自動設定", 1 "部材高のみ入力", 2 "全て入力"
    kFootUpperTensionWidth,       // 0 "柱幅のみ", 1 "柱幅＋有効高", 2 "底版全幅有効"
    kFootLowerTensionWidth,       // 0 "柱幅＋2･有効高", 1 "底版全幅有効"
    kFootLowerSurcharge,          // flag: surcharge soil acts when the lower side is in tension
    kFootGroundReaction,          // flag: the ground reaction acts (a pile foundation always)
    kFootShearSpanForces,         // 0 vertical reactions only, 1 all actions
    kFootPassiveLeftOut,          // flag, shown inverted: 1 leaves passive earth pressure out
    kFootShearDirectionMoment,    // 0 at the column face, 1 at the shear check position
    kFootShearSpanCorrection,     // flag
    kFootLevel1ShearForces,       // 0 all actions, 1 vertical forces only
    kFootLevel1RefersLevel2Bars,  // flag: the level-1 shear check takes the level-2 bars
    kFootLevel1SpanLimit,         // flag: upper limit of the shear span (option 10, edition 4 or more)
    kFootPileHeadForces,          // 0 vertical reactions only, 1 all actions (pile foundation)
    kFootSameRowReaction,         // 0 different reactions per pile, 1 one reaction per row
    kFootLevel2InertiaDirection,  // 0 all, 1 towards the position only, 2 as the load case
    kFootColumnLevel2Data,        // flag: the column's level-2 data are referred to
    kFootKhcInput,                // 0 computed, 1 entered (khcF/khcG)
    kFootHgFormula,               // 0 "式-1", 1 "式-2(水平震度含む)"
    kFootTotalVSurcharge,         // flag
    kFootTotalVBuoyancy,          // flag
    kFootLevel2EarthPressure,     // 0 none .. 3 the separate level-2 earth-pressure data
    kFootTotalVEarthPressure,     // flag
    kFootBuoyancySurcharge,       // flag
    kFootDeadAnyloads,            // flag
    kFootMemberBuoyancy,          // flag
    kFootLowerBarsSurcharge,      // flag
    kFootLevel2ShearForces,       // 0 all actions, 1 vertical forces only
    kFootLevel2ShearPosition,     // 0 B/20 from the footing edge, 1 H/2 from the column face
    kFootLevel2RefersLevel1Bars,  // flag
    kFootSlabBarSource,           // 0 from the beam check, 1 entered apart
    kFootSlabSsTimesCds,          // flag, kept and stored only
    kFootLevel2SpanLimit,         // flag
    kFootFoundationReaction,      // 0 "自動設定", 1 "入力する"
    kFootHorizontalReactionSplit, // 0 by distribution width, 1 by vertical reaction
    kFootingOptionCount
};

// The pier's order of the shared footing options: the option at each index of m_nOptions (the
// enumeration above, the document's order).
inline constexpr footing_options::Numbering<kFootingOptionCount> kFootingNumbering = footing_options::NumberingOf<kFootingOptionCount>({
    {kFootMemberEnvironment,       footing_options::Option::MemberEnvironment},
    {kFootCoverReference,          footing_options::Option::CoverReference},
    {kFootDimensionInput,          footing_options::Option::MemberDimensions},
    {kFootUpperTensionWidth,       footing_options::Option::UpperTensionWidth},
    {kFootLowerTensionWidth,       footing_options::Option::LowerTensionWidth},
    {kFootLowerSurcharge,          footing_options::Option::LowerSurcharge},
    {kFootGroundReaction,          footing_options::Option::GroundReaction},
    {kFootShearSpanForces,         footing_options::Option::ShearSpanForces},
    {kFootPassiveLeftOut,          footing_options::Option::PassiveLeftOut},
    {kFootShearDirectionMoment,    footing_options::Option::ShearDirectionMoment},
    {kFootShearSpanCorrection,     footing_options::Option::ShearSpanCorrection},
    {kFootLevel1ShearForces,       footing_options::Option::Level1ShearForces},
    {kFootLevel1RefersLevel2Bars,  footing_options::Option::Level1RefersLevel2Bars},
    {kFootLevel1SpanLimit,         footing_options::Option::Level1SpanLimit},
    {kFootPileHeadForces,          footing_options::Option::PileHeadForces},
    {kFootSameRowReaction,         footing_options::Option::SameRowReaction},
    {kFootLevel2InertiaDirection,  footing_options::Option::Level2InertiaDirection},
    {kFootColumnLevel2Data,        footing_options::Option::ColumnLevel2Data},
    {kFootKhcInput,                footing_options::Option::KhcInput},
    {kFootHgFormula,               footing_options::Option::HgFormula},
    {kFootTotalVSurcharge,         footing_options::Option::TotalVSurcharge},
    {kFootTotalVBuoyancy,          footing_options::Option::TotalVBuoyancy},
    {kFootLevel2EarthPressure,     footing_options::Option::Level2EarthPressure},
    {kFootTotalVEarthPressure,     footing_options::Option::TotalVEarthPressure},
    {kFootBuoyancySurcharge,       footing_options::Option::BuoyancySurcharge},
    {kFootDeadAnyloads,            footing_options::Option::DeadAnyloads},
    {kFootMemberBuoyancy,          footing_options::Option::MemberBuoyancy},
    {kFootLowerBarsSurcharge,      footing_options::Option::LowerBarsSurcharge},
    {kFootLevel2ShearForces,       footing_options::Option::Level2ShearForces},
    {kFootLevel2ShearPosition,     footing_options::Option::Level2ShearPosition},
    {kFootLevel2RefersLevel1Bars,  footing_options::Option::Level2RefersLevel1Bars},
    {kFootSlabBarSource,           footing_options::Option::SlabBarSource},
    {kFootSlabSsTimesCds,          footing_options::Option::SlabSsTimesCds},
    {kFootLevel2SpanLimit,         footing_options::Option::Level2SpanLimit},
    {kFootFoundationReaction,      footing_options::Option::FoundationReaction},
    {kFootHorizontalReactionSplit, footing_options::Option::HorizontalReactionSplit}});

class CFootingOption : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    static constexpr std::int32_t kVersion = 4;

    // Every option at its default.
    CFootingOption();
    void CopyFrom(const CFootingOption& other) { *this = other; }

    // 37 int32: version 4, options 0 to 12, 14 to 32, 13, 33, 34, 35. Reads object versions 0 to
    // 4: options that an older version lacks take their defaults of that time (17, 18, 19 before
    // version 2; 13 and 33 before 3; 34 and 35 before 4). Another version, or an option outside
    // its values, is a damaged document: the archive's error, and the record keeps what it held.
    void Serialize(platform::Archive& ar) override;
    // Documents before file version 3.06: no version; the third value is the minimum-rebar rule of
    // the general options, which it is stored into; options that the file version lacks take
    // their defaults of that time. Checked like Serialize.
    void ReadOldFormat(platform::Archive& ar, int fileVersion, std::int32_t foundationType,
                       CTarvoOptionInfo& generalOptions);
    // Writes the current layout; reads that of the document's file version (major·100+minor):
    // Serialize from 3.06 on (before 4.01 the column's level-2 data were never referred to:
    // option 17 becomes 0), else ReadOldFormat.
    void SerializeForFileVersion(platform::Archive& ar, int fileVersion, std::int32_t foundationType,
                                 CTarvoOptionInfo& generalOptions);
    // After the whole document of the file version is read: before 4.06 the horizontal reaction is
    // split by vertical reaction from edition index 4 on and by distribution width before.
    void RepairAfterLoad(int fileVersion);

    std::int32_t Get(FootingOptionId id) const { return m_nOptions[id]; }
    void Set(FootingOptionId id, std::int32_t value) { m_nOptions[id] = value; }
    // The number of values option id takes (2 for a flag).
    static std::int32_t ValueCount(FootingOptionId id);

    std::int32_t m_nVersion = kVersion;
    std::array<std::int32_t, kFootingOptionCount> m_nOptions{};

private:
    // Refuses a record holding an option outside its values.
    void CheckValues() const;
};

// The footing as an RC member follows the options: its material's environment (option 0), cover
// reference (option 1) and minimum-rebar standard (the general options' rule).
void ApplyFootingOptions(CRcMember& member, const CFootingOption& options, const CTarvoOptionInfo& generalOptions);
// The footing member of a new document: the class defaults with the minimum-rebar check of beam
// members ("梁部材"), under the default options.
CRcMember NewFootingMember();

// Texts of the level-2 values; an index outside the table gives an empty text.
const char* GetLV2EarthPressureName(int index);  // option 22, 0..3
const char* GetLV2FormulaName(int index);        // option 19, 0..1
const char* GetAutoOrInputName(int index);       // option 34, 0..1
const char* GetReactionSplitName(int index);     // option 35, 0..1

}  // namespace pier
