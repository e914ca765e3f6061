#pragma once
// The footing's bending check positions: each carries the section at the position with its bar
// arrangement and the bending result of every load case, allowable-stress results at level 1
// (CRcBeamMomentResult) and yield-moment results at level 2 (CRcFootingYieldMomentInfo). The
// level-1 positions of one section side form a CMomentCheckRoot.
//
// Documents before file version 3.04 stored these positions in two older layouts; they are read
// and converted here, and always written back in the current layout.

#include "common/rc/positions/footing_check_root.h"
#include "common/rc/positions/rc_position.h"
#include "common/rc/design/section_arrangement.h"

#include <cstdint>
#include <memory>

class CMomentCheckPosition;
class CMomentCheckPositionV2;
class CTarvoRcBentStArrInfo;

namespace platform {
class Archive;
}

class CRcMomentPosition : public CRcPosition {
    ZW_DECLARE_PERSISTENT()

public:
    // A single-reinforced rectangle of dimensions 0 as the section.
    CRcMomentPosition();
    ~CRcMomentPosition() override;

    // The position part, int32 version, the arrangement.
    void Serialize(platform::Archive& ar) override;
    std::unique_ptr<CRcResultBase> CreateResult() const override;
    CRcBentStArrInfo* GetBentBarArrangement() override { return &m_arrangement; }
    void CopyPosition(const CRcPosition& other) override;
    std::unique_ptr<CRcPosition> Duplicate() const override;

    // Replace the position's content by a converted older position (results included). An older
    // arrangement that the section cannot take is a damaged document: the archive's error.
    virtual void LoadFromV2(const CMomentCheckPositionV2& old);
    virtual void LoadFromCheckPosition(const CMomentCheckPosition& old);
    // Builds the arrangement's section from an older arrangement: a single-reinforced rectangle of
    // its height and width with its face values and up to three layers. A layer count outside 0..3,
    // or a layer in use without bars, is refused with the archive's error.
    void RebuildSection(const CTarvoRcBentStArrInfo& old);

    std::int32_t m_nMomentVersion = 0;
    CRcBentStArrInfo m_arrangement;

protected:
    // The position values and the section of an older record of files before 3.00; no results.
    void TakeV2Values(const CMomentCheckPositionV2& old);
    // The position values and the section of an older record of 3.00 to 3.03; no results.
    void TakeCheckPositionValues(const CMomentCheckPosition& old);
};

// A level-2 bending position.
class CRcEqMomentPosition : public CRcMomentPosition {
    ZW_DECLARE_PERSISTENT()

public:
    // The level-1 position, int32 version.
    void Serialize(platform::Archive& ar) override;
    std::unique_ptr<CRcResultBase> CreateResult() const override;
    void CopyPosition(const CRcPosition& other) override;
    std::unique_ptr<CRcPosition> Duplicate() const override;
    // The results become yield-moment results; a 3.00 to 3.03 record must hold level-2 results.
    void LoadFromV2(const CMomentCheckPositionV2& old) override;
    void LoadFromCheckPosition(const CMomentCheckPosition& old) override;

    std::int32_t m_nEqVersion = 0;
};

// Made once, in moment_check_position.cpp.
extern template class CFootingCheckRoot<CRcMomentPosition, CMomentCheckPositionV2, CMomentCheckPosition>;

class CMomentCheckRoot : public CFootingCheckRoot<CRcMomentPosition, CMomentCheckPositionV2, CMomentCheckPosition> {
    ZW_DECLARE_PERSISTENT()

public:
    // The list, then int32 0.
    void Serialize(platform::Archive& ar) override;
    void Copy(const CCheckPositionRoot& other) override;
    std::unique_ptr<CCheckPositionRoot> Duplicate() const override;
    void CopyFrom(const CMomentCheckRoot& other) { Copy(other); }
    // After an older root of the abutment program was read: every stored result of every position
    // (switched on or not) takes the member's σbt into its first required-rebar record and a fresh
    // minimum-rebar verdict (beam check, |M|). Returns the number of positions.
    int RecheckMinRebar(const CRcMember& member);

    std::int32_t m_nMomentRootVersion = 0;

protected:
    std::int32_t& ListInt() override { return m_nMomentRootVersion; }
    const char* ListName() const override { return "bending position list"; }
};
