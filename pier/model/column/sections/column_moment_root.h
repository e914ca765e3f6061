#pragma once
// One check section of the column: the column section with its main bars (held by the bent-bar
// record, which also gives the height from which the section applies), the level-1 bending result
// of every load case per direction (side 0 the bridge axis, side 1 across it), and the level-2
// values of the section. A section change that the wizard computed also keeps its calculation.

#include "common/rc/design/section_arrangement.h"
#include "common/rc/level2/rc_segment_records.h"
#include "common/rc/positions/rc_result_root.h"
#include "pier/model/column/positions/column_change_info.h"

#include <array>
#include <cstdint>
#include <memory>

namespace pier {

// Kind bits of a check section.
namespace ColumnSectionKind {
inline constexpr std::int32_t kBaseSection = 0x1;     // the column base section
inline constexpr std::int32_t kHollowSection = 0x2;  // the section at the lower end of the hollow part
inline constexpr std::int32_t kChangeSection = 0x4;  // a section change computed by the wizard
}  // namespace ColumnSectionKind

class CColumnMomentRoot : public CRcResultRootDblBase {
    ZW_DECLARE_PERSISTENT()

public:
    CColumnMomentRoot();
    ~CColumnMomentRoot() override;

    // The two-sided result part; version (written as 2), section kind, the largest axial force per
    // direction; the bent-bar record with its section; per direction the stress data and the two
    // answers (version 1: the first answer only; version 0: neither). The version is 2 afterwards.
    void Serialize(platform::Archive& ar) override;
    // A copy slot of the result root: the whole section when the other is a column section.
    void Copy(const CRcResultRootBase& other) override;
    // Results deep-copied, the section's own values, stress data, answers and the bent-bar record
    // (its section cloned). A section change also takes the change word and the change record from
    // another section change.
    virtual void CopyFrom(const CColumnMomentRoot& other);
    // Null for a plain section.
    virtual CColumnChangeInfo* GetChangeInfo() { return nullptr; }
    const CColumnChangeInfo* GetChangeInfo() const { return const_cast<CColumnMomentRoot*>(this)->GetChangeInfo(); }
    // A new section of the same class holding a copy.
    virtual std::unique_ptr<CColumnMomentRoot> Clone() const;

    // A new case result of the kind this section keeps.
    std::unique_ptr<CRcResultBase> CreateResult() const override;
    CRcBentStArrInfo* GetBentBarArrangement() override { return &m_bentRecord; }
    CRcBentStArrInfo* GetBentRecord() { return &m_bentRecord; }
    const CRcBentStArrInfo* GetBentRecord() const { return &m_bentRecord; }
    // The RC section of the check section; null when none is held.
    CRcBase* GetSection() const { return m_bentRecord.GetSection(); }
    // Height above the column base from which the section applies.
    double GetStartHeight() const { return m_bentRecord.m_dValues[0]; }
    void SetStartHeight(double height) { m_bentRecord.m_dValues[0] = height; }
    // The result-valid flag of the section.
    std::int32_t GetResultFlag() const { return IsEnabled(); }
    void SetResultFlag(std::int32_t flag) { CRcResultRootBase::SetEnabled(flag, 0); }
    bool HasKind(std::int32_t bits) const { return (m_nSectionKind & bits) != 0; }

    std::int32_t m_nSectionVersion = 2;
    std::int32_t m_nSectionKind = 0;
    std::array<double, 2> m_dMaxAxialForce{};  // per direction, stored by the bending check
    std::array<CRcSegmentStressData, 2> m_stressData;
    std::array<std::array<CRcSegmentAnswerInfo, 2>, 2> m_answers;  // [direction][answer]

private:
    CRcBentStArrInfo m_bentRecord;
};

class CColumnMomentChangeRoot : public CColumnMomentRoot {
    ZW_DECLARE_PERSISTENT()

public:
    // The section part, int32 change word, the change record.
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CColumnMomentRoot& other) override;
    CColumnChangeInfo* GetChangeInfo() override { return &m_changeInfo; }
    std::unique_ptr<CColumnMomentRoot> Clone() const override;
    std::unique_ptr<CRcResultBase> CreateResult() const override;

    std::int32_t m_nChangeWord = 0;
    CColumnChangeInfo m_changeInfo;
};

}  // namespace pier
