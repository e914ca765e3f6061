#pragma once
// The result of a foundation's stability analysis for one load case in one direction: first the
// force table of the case, then the case's attributes, its spring state and twenty summary values.
// The pile-foundation result derives from it.

#include "common/model/forces/force_table.h"

#include <array>
#include <cstdint>
#include <memory>

namespace platform {
class Archive;
}

class CSafetyResultBase : public CForceTableRoot {
    ZW_DECLARE_PERSISTENT()

public:
    static constexpr std::size_t kValueCount = 20;
    // Where the forces at the footing origin that the displacement method applies stand among the
    // summary values.
    static constexpr std::size_t kVerticalForceValue = 2;
    static constexpr std::size_t kHorizontalForceValue = 3;
    static constexpr std::size_t kMomentValue = 4;

    CSafetyResultBase() = default;

    // The force table, then int32 version (written as 1), case index, inertia direction, buoyancy,
    // an int, situation, an int, double factor, first key present, first key, spring state, the
    // twenty values, and from version 1 on the second key present and the second key (an older
    // result reads 0 and 0).
    void Serialize(platform::Archive& ar) override;

    std::int32_t GetCaseIndex() const override { return m_nCaseIndex; }
    void SetCaseIndex(std::int32_t value) override { m_nCaseIndex = value; }
    std::int32_t GetInertiaDirection() const override { return m_nInertiaDirection; }
    void SetInertiaDirection(std::int32_t value) override { m_nInertiaDirection = value; }
    std::int32_t GetBuoyancy() const override { return m_nBuoyancy; }
    void SetBuoyancy(std::int32_t value) override { m_nBuoyancy = value; }
    // Null here; a derived result answers a new copy of itself in its own class.
    std::unique_ptr<CForceTableRoot> Clone() const override { return nullptr; }

    // The force table and every field below (a derived result adds its own part).
    virtual void CopyFrom(const CSafetyResultBase& other);
    // The judgement of the case (1 holds) and the governing value of the derived result.
    virtual std::int32_t GetJudgement() const { return 0; }
    virtual void SetJudgement(std::int32_t) {}
    virtual double GetGoverningValue() const { return 0.0; }
    virtual void SetGoverningValue(double) {}

    // 1 for a seismic case (the inertia force acts in one of its two directions).
    bool IsSeismic() const { return m_nInertiaDirection != 0; }

    std::int32_t m_nVersion = 1;
    std::int32_t m_nCaseIndex = 0;
    std::int32_t m_nInertiaDirection = 0;  // 0 none, 1 and 2 the two directions of the inertia force
    std::int32_t m_nBuoyancy = 0;
    std::int32_t m_nValue5 = 2;            // stored and copied only
    std::int32_t m_nSituation = 0;         // load situation: 0 ordinary
    std::int32_t m_nValue7 = 0;            // stored and copied only
    double m_dFactor = 1.0;                // stored and copied only
    std::int32_t m_nFirstKeyPresent = 0;
    std::int32_t m_nFirstKey = 0;          // 0 or 1
    std::int32_t m_nSpringState = 0;       // 0 normal, 1 seismic, 2 seismic with reduced soil constants
    std::array<double, kValueCount> m_dValues{};
    std::int32_t m_nSecondKeyPresent = 0;
    std::int32_t m_nSecondKey = 0;         // 0 or 1
};
