#pragma once
// The level-2 (large earthquake) check of the foundation, one result per level-2 case: a force table
// with the attributes of the case (inertia side, buoyancy, soil constants, ground-motion type). A
// direct foundation's result holds the values of the check of the footing's underside (weights and
// inertia heights, the base moments MO and ML, the distance eN of the ground reaction's resultant
// and the shear ground reaction HN) with a companion table of the vertical forces that make up V; a
// pile foundation's result holds the pile reactions of the case by pile row. The level-2 case lists
// (CEqCaseRoot) own them.

#include "common/model/forces/force_table.h"
#include "common/pile/reactions/pile_react_info.h"

#include <cstdint>
#include <memory>

class PileRowLayout;

namespace platform {
class Archive;
}

class CEqCaseInfo;

class CTarvoSafetyLV2Base : public CForceTableRoot {
    ZW_DECLARE_PERSISTENT()

public:
    // The force table, then the six ints.
    void Serialize(platform::Archive& ar) override;

    std::int32_t GetInertiaDirection() const override { return m_nInertiaDirection; }
    void SetInertiaDirection(std::int32_t side) override { m_nInertiaDirection = side; }
    std::int32_t GetGroundMotionType() const override { return m_nGroundMotion; }
    void SetGroundMotionType(std::int32_t type) override { m_nGroundMotion = type; }
    std::int32_t GetSoilConstantCase() const override { return m_nSoilConstant; }
    void SetSoilConstantCase(std::int32_t value) override { m_nSoilConstant = value; }
    std::int32_t GetBuoyancy() const override { return m_nBuoyancy; }
    void SetBuoyancy(std::int32_t buoyancy) override { m_nBuoyancy = buoyancy; }

    // Takes over a case record of documents 2.10 to 3.03; the base ignores it.
    virtual void ConvertFromEqCase(const CEqCaseInfo&) {}
    // The force table and the six ints; the derived results add their own part.
    virtual void CopyFrom(const CTarvoSafetyLV2Base& other);
    // A pile foundation's reactions; null for others.
    virtual CPileReactRoot* GetPileReactRoot() { return nullptr; }
    // Sizes a pile foundation's reaction rows to the arrangement's rows of a direction; others
    // ignore it.
    virtual void MatchPileArrangement(const PileRowLayout*, int) {}

    std::int32_t m_nLV2Attribute = 0;
    std::int32_t m_nLV2Legacy = 0;       // the case's force-table legacy int when built from a case
    std::int32_t m_nInertiaDirection = 0;
    std::int32_t m_nBuoyancy = 0;        // 1 with buoyancy
    std::int32_t m_nSoilConstant = 0;    // "土質常数": 0 not reduced, 1 reduced
    std::int32_t m_nGroundMotion = 0;    // "地震動": 0 type I, 1 type II

protected:
    // The base part of ConvertFromEqCase: the case's force table, its legacy int and its side,
    // buoyancy, soil constants and motion type.
    void ConvertBaseFromEqCase(const CEqCaseInfo& eqCase);
};

class CTarvoSafetyLV2FoundResult : public CTarvoSafetyLV2Base {
    ZW_DECLARE_PERSISTENT()

public:
    // The base part, version (written as 1), the sixteen check values, then fields 18 to 20 (from
    // version 1 on; an older result reads 1.0, 0, 0). The companion table is not stored.
    void Serialize(platform::Archive& ar) override;
    std::unique_ptr<CForceTableRoot> Clone() const override;
    // Everything but the companion table.
    void CopyFrom(const CTarvoSafetyLV2Base& other) override;
    void Assign(const CTarvoSafetyLV2FoundResult& other) { CopyFrom(other); }
    void ConvertFromEqCase(const CEqCaseInfo& eqCase) override { ConvertBaseFromEqCase(eqCase); }
    const CForceTableRoot* GetCompanionTable() const override { return &m_companion; }
    CForceTableRoot& GetCompanionTableRecord() { return m_companion; }

    // eN = MO/V × (3 − 12 / (√(6 (ML/MO)² − 2) + 4)) to 3 decimals: 1; 0 with eN = 0 when MO or V is
    // not positive or ML is below MO/√3.
    int CalcEN();
    // The least ML for which eN can be computed, MO/√3; negative when ML is below it.
    double GetENThreshold() const;

    std::int32_t m_nVersion = 1;
    double m_dWU = 0.0;    // "当該橋脚が支持している上部構造部分の重量"
    double m_dHU = 0.0;    // height of the superstructure inertia force above the underside
    double m_dKhcU = 0.0;  // khcF applied to WU
    double m_dWP = 0.0;    // "橋脚躯体の重量"
    double m_dHP = 0.0;    // height of the pier body's inertia force
    double m_dKhcP = 0.0;  // khcF applied to WP
    double m_dWF = 0.0;    // "フーチング重量"
    double m_dHF = 0.0;    // height of the footing's inertia force
    double m_dKhcF = 0.0;  // khcG applied to WF
    double m_dV = 0.0;     // "基礎底面に作用する鉛直荷重"
    double m_dHN = 0.0;    // "基礎底面に作用するせん断地盤反力"
    double m_dEN = 0.0;    // footing centre to the resultant of the ground reaction
    double m_dB = 0.0;     // "照査方向のフーチング長さ"
    double m_dMO = 0.0;    // base moment at which uplift of the footing edge begins, B·V/6
    double m_dML = 0.0;    // base moment without energy absorbed by uplift
    double m_dHG = 0.0;    // height of the centre of the inertia forces above the underside
    double m_dValue18 = 1.0;  // the level-2 check sets 1.1
    double m_dValue19 = 0.0;
    std::int32_t m_bMLEntered = 0;  // ML is the user's value

private:
    CForceTableRoot m_companion;  // the vertical forces that make up V, rebuilt by the check
};

class CTarvoSafetyLV2PileResult : public CTarvoSafetyLV2Base {
    ZW_DECLARE_PERSISTENT()

public:
    // The base part, the attribute, the pile reactions.
    void Serialize(platform::Archive& ar) override;
    std::unique_ptr<CForceTableRoot> Clone() const override;
    void CopyFrom(const CTarvoSafetyLV2Base& other) override;
    void Assign(const CTarvoSafetyLV2PileResult& other) { CopyFrom(other); }
    // The base part, then the case's pile rows in their order.
    void ConvertFromEqCase(const CEqCaseInfo& eqCase) override;
    CPileReactRoot* GetPileReactRoot() override { return &m_pileReacts; }
    void MatchPileArrangement(const PileRowLayout* arrangement, int direction) override {
        m_pileReacts.MatchArrangement(arrangement, direction);
    }

    std::int32_t m_nPileAttribute = 0;
    CPileReactRoot m_pileReacts;
};
