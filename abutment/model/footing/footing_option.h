#pragma once
// The settings of the abutment's footing (底版) checks at level 1 and level 2: the member state and
// rebar check position, how member dimensions and effective widths are set, which actions enter
// the section forces, the shear-span rules and the treatment of pile-head forces.

#include "common/model/footing/footing_option_list.h"
#include "platform/core/persistent_object.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace platform {
class Archive;
}

namespace abutment {

// Fields of the record by their numbers (field 1 is the object version); the comments give the
// texts of the values.
enum FootingOptionField : std::size_t {
    kFootVersion = 1,
    kFootMemberState = 2,            // "部材の状態": 0 "気中部材", 1 "水中部材"
    kFootRebarCheckPosition = 3,     // 0 "最外縁鉄筋位置", 1 "鉄筋図心位置"
    kFootMinRebarRule = 4,           // the footing's minimum-rebar rule
    kFootMemberDimensions = 5,       // GetMemberHeightInputName, 0..2
    kFootUpperTensionWidth = 6,      // GetEffectiveWidthName, 0..2
    kFootLowerTensionWidth = 7,      // GetEffectiveWidth2Name, 0..1
    kFootShearDirectionMoment = 8,   // GetCheckPositionModeName, 0..1
    kFootShearSpanCorrection = 9,    // 0 "行わない", 1 "行う"
    kFootLevel1RefersLevel2Bars = 10,// 0 "参照しない", 1 "参照する"
    kFootLevel1SpanLimit = 11,       // 0 "行わない", 1 "行う" (edition 4 with field 9 on)
    kFootLowerSurcharge = 12,        // "下側引張時の上載土による作用力": 考慮する / 考慮しない
    kFootGroundReaction = 13,        // "地盤反力による作用力"
    kFootPassiveEarthPressure = 14,  // shown inverted: 0 "考慮する", 1 "考慮しない"
    kFootPileHeadForces = 15,        // 0 "鉛直反力のみ", 1 "全ての作用力を使用する"
    kFootSameRowReaction = 16,       // 0 "異なる杭反力とする", 1 "同じ杭反力とする"
    kFootDeadAnyloads = 17,          // level 2, "任意荷重(死荷重)の取扱"
    kFootLowerBarsSurcharge = 18,    // level 2, "下側鉄筋計算時の上載土"
    kFootLevel2RefersLevel1Bars = 19,// 0 "参照しない", 1 "参照する"
    kFootLevel2EarthPressure = 20,   // GetLV2EarthPressureName, 0..3
    kFootBuoyancySurcharge = 21,     // level 2, "浮力考慮時の上載土"
    kFootMemberBuoyancy = 22,        // level 2, "部材計算での浮力による作用力"
    kFootShearSpanForces = 23,       // 0 "鉛直反力のみ考慮する", 1 "全作用力を考慮する"
    kFootLevel1ShearForces = 24,     // 0 "全作用力を考慮", 1 "鉛直力による作用力のみ"
    kFootLevel2ShearForces = 25,     // the same texts
    kFootLevel2SpanLimit = 26,       // 0 "行わない", 1 "行う" (edition 4)
    kFootFieldCount = 27             // fields 1..26; index 0 unused
};

// The abutment's order of the shared footing options: the option at each field number (index 0 and
// the version field hold none), the document's order.
inline constexpr footing_options::Numbering<kFootFieldCount> kFootingNumbering = footing_options::NumberingOf<kFootFieldCount>({
    {kFootMemberState,            footing_options::Option::MemberEnvironment},
    {kFootRebarCheckPosition,     footing_options::Option::CoverReference},
    {kFootMinRebarRule,           footing_options::Option::MinRebarRule},
    {kFootMemberDimensions,       footing_options::Option::MemberDimensions},
    {kFootUpperTensionWidth,      footing_options::Option::UpperTensionWidth},
    {kFootLowerTensionWidth,      footing_options::Option::LowerTensionWidth},
    {kFootShearDirectionMoment,   footing_options::Option::ShearDirectionMoment},
    {kFootShearSpanCorrection,    footing_options::Option::ShearSpanCorrection},
    {kFootLevel1RefersLevel2Bars, footing_options::Option::Level1RefersLevel2Bars},
    {kFootLevel1SpanLimit,        footing_options::Option::Level1SpanLimit},
    {kFootLowerSurcharge,         footing_options::Option::LowerSurcharge},
    {kFootGroundReaction,         footing_options::Option::GroundReaction},
    {kFootPassiveEarthPressure,   footing_options::Option::PassiveLeftOut},
    {kFootPileHeadForces,         footing_options::Option::PileHeadForces},
    {kFootSameRowReaction,        footing_options::Option::SameRowReaction},
    {kFootDeadAnyloads,           footing_options::Option::DeadAnyloads},
    {kFootLowerBarsSurcharge,     footing_options::Option::LowerBarsSurcharge},
    {kFootLevel2RefersLevel1Bars, footing_options::Option::Level2RefersLevel1Bars},
    {kFootLevel2EarthPressure,    footing_options::Option::Level2EarthPressure},
    {kFootBuoyancySurcharge,      footing_options::Option::BuoyancySurcharge},
    {kFootMemberBuoyancy,         footing_options::Option::MemberBuoyancy},
    {kFootShearSpanForces,        footing_options::Option::ShearSpanForces},
    {kFootLevel1ShearForces,      footing_options::Option::Level1ShearForces},
    {kFootLevel2ShearForces,      footing_options::Option::Level2ShearForces},
    {kFootLevel2SpanLimit,        footing_options::Option::Level2SpanLimit}});

class CFootingOption : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    static constexpr std::int32_t kCurrentVersion = 2;

    CFootingOption();
    void CopyFrom(const CFootingOption& other) { *this = other; }

    // The 26 ints: fields 1 to 10, 12 to 25, then 11 and 26. Reads object versions 0 to 2: fields
    // 24 and 25 come with version 1, 11 and 26 with version 2, and are 0 before. A version the
    // program never wrote, or a field outside its values, is a damaged document: the archive's
    // error, and the record keeps what it held.
    void Serialize(platform::Archive& ar) override;
    // Documents before file version 3.00: ten ints into fields 2 to 9, 12 and 13; the others take
    // the values of that time. The version stays. Checked like Serialize.
    void ReadOldFormat(platform::Archive& ar);

    std::int32_t Get(FootingOptionField field) const { return m_nFields[field]; }
    void Set(FootingOptionField field, std::int32_t value) { m_nFields[field] = value; }
    // The number of values a field takes (2 for a flag).
    static std::int32_t ValueCount(FootingOptionField field);

    std::array<std::int32_t, kFootFieldCount> m_nFields{};

private:
    void CheckValues() const;
};

const char* GetLV2EarthPressureName(int index);   // field 20
const char* GetMemberHeightInputName(int index);  // field 5
const char* GetEffectiveWidthName(int index);     // field 6
const char* GetEffectiveWidth2Name(int index);    // field 7
const char* GetCheckPositionModeName(int index);  // field 8

}  // namespace abutment
