#pragma once
// Footing shear results of one load case as documents before file version 3.04 stored them: the
// record of files before 3.00 (pier and abutment layouts), the level-1 record of 3.00 to 3.03 and
// the level-2 record. They are read only to be converted into CRcBeamShearResult.

#include "common/model/forces/eq_found_react_info.h"
#include "common/model/forces/force_table.h"
#include "platform/core/persistent_object.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class CRcBeamShearResult;

namespace platform {
class Archive;
}

// The pier's record of files before 3.00: words[0] is the version, words[k] the word u(k+1).
class CTarvoShearResultV2 : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    static constexpr std::size_t kWordCount = 13;
    static constexpr std::size_t kValueCount = 32;
    static constexpr std::size_t kBarRatio = 28;  // d28: the tension bar ratio pt, %

    CTarvoShearResultV2();
    // The thirteen words, name, case index, inertia direction, d0 to d31, two extra words.
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CTarvoShearResultV2& other) { *this = other; }

    std::array<std::int32_t, kWordCount> m_nWords{};
    std::string m_strName;
    std::int32_t m_nCaseIndex = -1;
    std::int32_t m_nInertiaDirection = 0;
    std::array<double, kValueCount> m_dValues{};
    std::int32_t m_nExtra1 = 0;
    std::int32_t m_nExtra2 = 0;
};

// The same record in the abutment program's layout: twelve leading words.
class CTarvoShearResultV2Abut : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    static constexpr std::size_t kWordCount = 12;

    CTarvoShearResultV2Abut();
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CTarvoShearResultV2Abut& other) { *this = other; }

    std::array<std::int32_t, kWordCount> m_nWords{};
    std::string m_strName;
    std::int32_t m_nCaseIndex = -1;
    std::int32_t m_nInertiaDirection = 0;
    std::array<double, CTarvoShearResultV2::kValueCount> m_dValues{};
    std::int32_t m_nExtra1 = 0;
    std::int32_t m_nExtra2 = 0;
};

class CTarvoShearResult : public CForceTableRoot {
    ZW_DECLARE_PERSISTENT()

public:
    static constexpr std::size_t kWordCount = 12;
    static constexpr std::size_t kValueCount = 36;

    CTarvoShearResult();
    // The force table, w0 to w11, name, case index, inertia direction, s0 to s35.
    void Serialize(platform::Archive& ar) override;

    std::int32_t GetCaseIndex() const override { return m_nCaseIndex; }
    void SetCaseIndex(std::int32_t index) override { m_nCaseIndex = index; }
    std::int32_t GetInertiaDirection() const override { return m_nInertiaDirection; }
    void SetInertiaDirection(std::int32_t direction) override { m_nInertiaDirection = direction; }
    std::int32_t GetBuoyancy() const override { return m_nWords[3]; }
    void SetBuoyancy(std::int32_t buoyancy) override { m_nWords[3] = buoyancy; }
    double GetResultValueA() const override { return m_dValues[0]; }
    void SetResultValueA(double value) override { m_dValues[0] = value; }
    double GetResultValueB() const override { return m_dValues[1]; }
    void SetResultValueB(double value) override { m_dValues[1] = value; }
    std::int32_t GetResultFlag() const override { return m_nWords[9]; }
    void SetResultFlag(std::int32_t flag) override { m_nWords[9] = flag; }
    std::unique_ptr<CForceTableRoot> Clone() const override;
    // s4: the moment whose sign decides the shear direction.
    virtual double GetResultValueC() const { return m_dValues[4]; }
    virtual void SetResultValueC(double value) { m_dValues[4] = value; }
    using CForceTableRoot::CopyFrom;
    // The force table and every own field.
    void CopyFrom(const CTarvoShearResult& other);
    // CopyFrom here; the level-2 record copies its own part too when the other is one.
    virtual void Assign(const CTarvoShearResult& other) { CopyFrom(other); }

    // Takes the values of a pier record of files before 3.00; the force table stays empty and
    // carries the record's pass word u13 in its legacy value. s2, s3, s4 and s32 have no source and
    // keep what they hold.
    void ConvertFromV2(const CTarvoShearResultV2& old);
    // Takes the values of an abutment record of files before 3.00: w0 and w7 become 0, the other
    // words its words in order, its twelfth word the pass word; the values as ConvertFromV2 maps
    // them (s2, s3, s4 and s32 keep what they hold). Its two final ints have no place.
    void LoadFromV2Abut(const CTarvoShearResultV2Abut& old);

    std::array<std::int32_t, kWordCount> m_nWords{};  // w0 the version, w3 buoyancy, w9 result flag
    std::string m_strName;
    std::int32_t m_nCaseIndex = -1;
    std::int32_t m_nInertiaDirection = 0;
    std::array<double, kValueCount> m_dValues{};

private:
    // The older records' 32 values: s0, s1, then s5 to s31 and s33 to s35 in their order.
    void MapOldShearValues(const std::array<double, CTarvoShearResultV2::kValueCount>& d);
};

class CTarvoEqShearResult : public CTarvoShearResult {
    ZW_DECLARE_PERSISTENT()

public:
    // The level-1 layout, version, ground-motion type, soil-constant case, the companion table and
    // the foundation reactions (their own layouts).
    void Serialize(platform::Archive& ar) override;

    std::int32_t GetGroundMotionType() const override { return m_nGroundMotion; }
    void SetGroundMotionType(std::int32_t type) override { m_nGroundMotion = type; }
    std::int32_t GetSoilConstantCase() const override { return m_nSoilConstant; }
    void SetSoilConstantCase(std::int32_t value) override { m_nSoilConstant = value; }
    const CEqFoundReactInfo* GetFoundReactInfo() const override { return &m_foundReact; }
    const CForceTableRoot* GetCompanionTable() const override { return &m_companion; }
    std::unique_ptr<CForceTableRoot> Clone() const override;
    using CTarvoShearResult::CopyFrom;
    // The level-1 part, the own words, the companion table and the foundation reactions.
    void CopyFrom(const CTarvoEqShearResult& other);
    void Assign(const CTarvoShearResult& other) override;
    virtual std::unique_ptr<CTarvoEqShearResult> CreateEmpty() const;

    // The level-1 conversion, the version word 0.
    void ConvertFromV2(const CTarvoShearResultV2& old);
    // The conversion of ConvertOldShearResult; the level-2 words, the companion table and the
    // foundation reactions have no place in a beam shear result.
    void ToBeamShearResult(CRcBeamShearResult& result) const;

    std::int32_t m_nEqVersion = 0;
    std::int32_t m_nGroundMotion = 0;
    std::int32_t m_nSoilConstant = 0;
    CForceTableRoot m_companion;
    CEqFoundReactInfo m_foundReact;
};

// Fills a freshly made current result from an older record.
void ConvertOldShearResult(const CTarvoShearResult& old, CRcBeamShearResult& result);
// The abutment's older shear result into the intermediate record (CTarvoShearResult::LoadFromV2Abut).
inline void ConvertAbutShearResult(CTarvoShearResult& result, const CTarvoShearResultV2Abut& old) {
    result.LoadFromV2Abut(old);
}
