#pragma once
// The footing's shear check positions: besides the common position data each carries the
// member-section values of the member-section dialog (slopes of the lower and upper edge, the
// additional increase factor K), the bending position whose axial bars give d and pt, the diagonal
// tension bars with their section, and the shear result (CRcBeamShearResult) of every load case.
// The level-1 positions of one section side form a CShearCheckRoot.
//
// Documents before file version 3.04 stored these positions in two older layouts; they are read
// and converted here, and always written back in the current layout.

#include "common/rc/positions/footing_check_root.h"
#include "common/rc/positions/rc_position.h"
#include "common/rc/check/rc_shear_arrangement.h"

#include <cstdint>
#include <memory>
#include <vector>

class CShearCheckPosition;
class CShearCheckPositionV2;
class CTarvoRcShearStArrInfo;
class CShearCheckPositionV2Abut;

namespace platform {
class Archive;
}

class CRcShearPosition : public CRcPosition, public RcShearPositionValues {
    ZW_DECLARE_PERSISTENT()

public:
    // A single-reinforced rectangle of the position's H and B (both 0) as the arrangement's section.
    CRcShearPosition();
    ~CRcShearPosition() override;

    // The position part, version, bars-arranged flag, bar-position index, bar-position side
    // (int32), tanβ, tanγ, K, pt (doubles), the arrangement.
    void Serialize(platform::Archive& ar) override;
    std::unique_ptr<CRcResultBase> CreateResult() const override;
    // The bars-arranged flag: with 1 the footing shear check counts the arranged diagonal bars.
    std::int32_t GetPositionInt() const override { return m_nBarsArranged; }
    void SetPositionInt(std::int32_t value) override { m_nBarsArranged = value; }
    CRcShearStArrInfo* GetShearArrangement() override { return &m_arrangement; }
    void CopyPosition(const CRcPosition& other) override;
    std::unique_ptr<CRcPosition> Duplicate() const override;
    void SetBarPositionIndex(std::int32_t index) override { m_nBarPositionIndex = index; }
    std::int32_t GetBarPositionIndex() const override { return m_nBarPositionIndex; }
    void SetBarPositionSide(std::int32_t side) override { m_nBarPositionSide = side; }
    std::int32_t GetBarPositionSide() const override { return m_nBarPositionSide; }
    void SetSlopeUpper(double value) override { m_dTanGamma = value; }
    void SetSlopeLower(double value) override { m_dTanBeta = value; }
    void SetIncreaseFactor(double value) override { m_dK = value; }
    double GetSlopeLower() const override { return m_dTanBeta; }
    double GetSlopeUpper() const override { return m_dTanGamma; }
    double GetIncreaseFactor() const override { return m_dK; }
    double GetBarRatio() const override { return m_dPt; }
    void SetBarRatio(double value) override { m_dPt = value; }
    void CopyFrom(const CRcShearPosition& other) { CopyPosition(other); }

    // Replace the position's content by a converted older position (results included).
    virtual void LoadFromV2(const CShearCheckPositionV2& old);
    virtual void LoadFromCheckPosition(const CShearCheckPosition& old);
    // The same from the abutment program's record of files before 3.00, whose words after its
    // version are the print mode, the reserved word, the bars-arranged flag, the calculated flag,
    // the position-OK flag and the bar-position index; the bar position lies in the level-1 list.
    void LoadFromV2Abut(const CShearCheckPositionV2Abut& old);
    // Takes the older diagonal-bar record and gives the arrangement a new section of H and B.
    void RebuildArrangement(const CTarvoRcShearStArrInfo& old);

    std::int32_t m_nShearVersion = 0;
    double m_dPt = 0.0;  // tension bar ratio, %
    CRcShearStArrInfo m_arrangement;

private:
    // Each older result through the intermediate record (convert fills it) into a current one,
    // counted; the last one's bar ratio stays the position's.
    template <class OldResult, class Convert>
    void AddOlderResults(const std::vector<std::unique_ptr<OldResult>>& results, Convert convert);
};

// A level-2 shear position.
class CRcEqShearPosition : public CRcShearPosition {
    ZW_DECLARE_PERSISTENT()

public:
    // The level-1 position, int32 version.
    void Serialize(platform::Archive& ar) override;
    void CopyPosition(const CRcPosition& other) override;
    std::unique_ptr<CRcPosition> Duplicate() const override;
    void LoadFromV2(const CShearCheckPositionV2& old) override;
    void LoadFromCheckPosition(const CShearCheckPosition& old) override;

    std::int32_t m_nEqVersion = 0;
};

// Made once, in shear_check_position.cpp.
extern template class CFootingCheckRoot<CRcShearPosition, CShearCheckPositionV2, CShearCheckPosition>;

class CShearCheckRoot : public CFootingCheckRoot<CRcShearPosition, CShearCheckPositionV2, CShearCheckPosition> {
    ZW_DECLARE_PERSISTENT()

public:
    // The list, then its int32 version.
    void Serialize(platform::Archive& ar) override;
    void Copy(const CCheckPositionRoot& other) override;
    std::unique_ptr<CCheckPositionRoot> Duplicate() const override;
    void CopyFrom(const CShearCheckRoot& other) { Copy(other); }

    std::int32_t m_nShearRootVersion = 0;

    // Reads a root of the abutment program's files before 3.00 and replaces the positions by
    // converted ones (user positions, in stored order).
    void LoadV2AbutFormat(platform::Archive& ar);

    // Documents before 3.02 kept a position's tension bar ratio only with its results: when the
    // root is switched on, every switched-on position takes the ratio of its first case's result.
    void KeepFirstCaseBarRatios();

protected:
    std::int32_t& ListInt() override { return m_nShearRootVersion; }
    const char* ListName() const override { return "shear position list"; }
};
