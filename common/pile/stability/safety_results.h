#pragma once
// The stability results of one direction, one per evaluated combination of load case, inertia
// direction and buoyancy variant: a force table of the combination's forces at the centre of the
// footing's underside by load kind, the sums that the checks use, the forces of the permanent loads
// in both directions, and the case record. A direct foundation's result adds the check record, a
// pile foundation's result the pile reactions of the combination by pile row. The model root keeps
// one list per direction; the stability calculation fills them, the result pages and the report
// read them.

#include "common/model/forces/force_table.h"
#include "common/model/globals.h"
#include "common/pile/reactions/pile_react_info.h"
#include "common/model/stability/safety_check_records.h"

#include <cstdint>
#include <memory>

class PileRowLayout;

namespace platform {
class Archive;
}


class CTarvoSafetyInfoV3;

class CTarvoSafetyBase : public CForceTableRoot {
    ZW_DECLARE_PERSISTENT()

public:
    // The force table, version (the pier program writes 1, the abutment program the version it holds,
    // 0 in a new result), legacy int, the nine sums, the permanent-load tables of this direction and
    // across, the case record (the full layout whatever the version).
    void Serialize(platform::Archive& ar) override;

    // The case attributes live in the case record.
    std::int32_t GetCaseIndex() const override { return m_caseRecord.m_nCaseIndex; }
    void SetCaseIndex(std::int32_t index) override { m_caseRecord.m_nCaseIndex = index; }
    std::int32_t GetInertiaDirection() const override { return m_caseRecord.m_nInertiaDirection; }
    void SetInertiaDirection(std::int32_t direction) override { m_caseRecord.m_nInertiaDirection = direction; }
    std::int32_t GetBuoyancy() const override { return m_caseRecord.m_nBuoyancy; }
    void SetBuoyancy(std::int32_t buoyancy) override { m_caseRecord.m_nBuoyancy = buoyancy; }

    // Copies a result of the same class: force table, version, legacy int, sums, both tables and the
    // case record; the derived results add their own part.
    virtual void CopyFrom(const CTarvoSafetyBase& other);
    // Takes over a record of documents before 3.04; the base ignores it.
    virtual void ConvertFromV3(const CTarvoSafetyInfoV3&) {}
    // Stores the load inclination of a direct foundation's check; others ignore it.
    virtual void SetLoadInclination(double) {}
    // Step faces filled by a direct foundation's step check; 0 for others.
    virtual std::int32_t GetStepFaceCount() const { return 0; }
    // The pile reactions of a pile foundation's result; null for others.
    virtual CPileReactRoot* GetPileReactRoot() { return nullptr; }
    virtual const CPileReactRoot* GetPileReactRoot() const { return nullptr; }
    // Sizes a pile foundation's reaction rows to the arrangement's rows of a direction (null empties
    // them); others ignore it.
    virtual void MatchPileArrangement(const PileRowLayout*, int) {}
    // -1 for the base, 0 direct foundation, 1 pile foundation.
    virtual std::int32_t GetFoundationType() const { return -1; }

    std::int32_t m_nVersion = g_AbutmentProgram != 0 ? 0 : 1;
    std::int32_t m_nSafetyLegacy = 0;
    double m_dB = 0.0;                // the footing length in the step direction, the width across
    double m_dSumM = 0.0;             // ΣMx + ΣMy over the elements but kind 10
    double m_dSlidingSumM = 0.0;      // the same over the sliding/overturning elements
    double m_dSumMDash = 0.0;         // ΣM' about the footing centre
    double m_dSlidingSumMDash = 0.0;
    double m_dSlidingSumV = 0.0;
    double m_dSlidingSumH = 0.0;
    double m_dSlidingV0 = 0.0;        // superstructure reaction V for sliding and overturning
    double m_dSlidingM0 = 0.0;        // its moment
    CForceTableRoot m_permanentTable;        // permanent loads of this direction
    CForceTableRoot m_permanentTableAcross;  // the same in the other direction
    SafetyCaseRecord m_caseRecord;

protected:
    // The base part of ConvertFromV3 for both derived results.
    void ConvertBaseFromV3(const CTarvoSafetyInfoV3& old);
};

// "直接基礎" (0) or "杭基礎" (1).
const char* GetFoundationTypeName(int type);

class CTarvoSafetyFoundResult : public CTarvoSafetyBase {
    ZW_DECLARE_PERSISTENT()

public:
    // The base part, version (written as 1), the check record (layout level 3 from version 1 on,
    // else 2). The abutment program writes the version it holds (0 in a new result) and always the
    // check record of level 2, which has no Ru.
    void Serialize(platform::Archive& ar) override;
    std::unique_ptr<CForceTableRoot> Clone() const override;
    void CopyFrom(const CTarvoSafetyBase& other) override;
    void Assign(const CTarvoSafetyFoundResult& other) { CopyFrom(other); }
    void ConvertFromV3(const CTarvoSafetyInfoV3& old) override;
    void SetLoadInclination(double theta) override { m_checkRecord.m_dTheta = theta; }
    std::int32_t GetStepFaceCount() const override { return m_checkRecord.m_nStepFaceCount; }
    std::int32_t GetFoundationType() const override { return 0; }

    std::int32_t m_nFoundVersion = g_AbutmentProgram != 0 ? 0 : 1;
    DirectCheckRecord m_checkRecord;
};

class CTarvoSafetyPileResult : public CTarvoSafetyBase {
    ZW_DECLARE_PERSISTENT()

public:
    // The base part, the attribute, the pile reactions.
    void Serialize(platform::Archive& ar) override;
    std::unique_ptr<CForceTableRoot> Clone() const override;
    void CopyFrom(const CTarvoSafetyBase& other) override;
    void Assign(const CTarvoSafetyPileResult& other) { CopyFrom(other); }
    // The base part, then the V3 record's pile rows in their order.
    void ConvertFromV3(const CTarvoSafetyInfoV3& old) override;
    CPileReactRoot* GetPileReactRoot() override { return &m_pileReacts; }
    const CPileReactRoot* GetPileReactRoot() const override { return &m_pileReacts; }
    void MatchPileArrangement(const PileRowLayout* arrangement, int direction) override {
        m_pileReacts.MatchArrangement(arrangement, direction);
    }
    std::int32_t GetFoundationType() const override { return 1; }

    std::int32_t m_nPileAttribute = 0;
    CPileReactRoot m_pileReacts;
};

