#pragma once
// The result of one level-2 case of the pile-foundation program's analysis: the scalar results, the
// pile data, response and shear check, one record per pile row with its members, one state record
// per analysis step, the joint result, and the event texts that tell step by step which pile rows
// reached a limit and whether the foundation yielded.

#include "common/pile/level2/he_pile_column.h"
#include "common/pile/level2/he_pile_records.h"
#include "common/pile/level2/he_pile_status.h"
#include "common/pile/level2/lv2_pile_joint.h"
#include "platform/core/persistent_object.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Archive;
}
class CLV2PileMomentFaiRoot;

// One event text.
class CLV2SafetyTopicInfo : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // Event kinds: 0 and 8 at the last step, 2 when the foundation yields, 4 and the pile-row
    // events 16, 32, 64, 128 (the state bits of the step).
    static constexpr std::int32_t kNotYielded = 0;
    static constexpr std::int32_t kDesignSeismicCoefficient = 8;

    // Setting, event number, kind, the six doubles, the text; no version.
    void Serialize(platform::Archive& ar) override;
    // The text "%d列の杭が%s" with the row and the event's words, only for a row above 0.
    void FormatRowText(std::int32_t row, const std::string& text);

    std::int32_t m_nSetting = 0;
    std::int32_t m_nEventNumber = -1;
    std::int32_t m_nKind = 0;
    double m_dStepValue = 0.0;
    double m_dResponse = 0.0;
    std::array<double, 4> m_dResponses{};
    std::string m_strText;
};

class CLV2PileResultInfo : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    using RowList = std::vector<std::unique_ptr<CHePileColumnInfo>>;
    using StepList = std::vector<std::unique_ptr<CHePileStatusInfo>>;
    using TextList = std::vector<std::unique_ptr<CLV2SafetyTopicInfo>>;
    using ObjectList = std::vector<std::unique_ptr<platform::PersistentObject>>;
    static constexpr double kDepthTolerance = 0.0001;

    CLV2PileResultInfo() = default;
    CLV2PileResultInfo(const CLV2PileResultInfo&) = delete;
    CLV2PileResultInfo& operator=(const CLV2PileResultInfo&) = delete;

    // Written as version 11. Reading follows the result's layout history (see the .cpp), then
    // upgrades the response of results before version 2 and computes the resultants of results
    // before version 7; a result of version 0 that holds an analysis asks for its texts to be
    // rebuilt.
    void Serialize(platform::Archive& ar) override;

    void ClearRows() { m_rows.clear(); }
    void ClearSteps() { m_steps.clear(); }
    void ClearTexts() { m_texts.clear(); }
    void ClearFourthList();
    CHePileColumnInfo* GetRow(std::ptrdiff_t index) const;
    CHePileStatusInfo* GetStep(std::ptrdiff_t index) const;
    std::size_t GetRowCount() const { return m_rows.size(); }
    std::size_t GetStepCount() const { return m_steps.size(); }
    const TextList& GetTexts() const { return m_texts; }
    void AddRow(std::unique_ptr<CHePileColumnInfo> row) {
        if (row) m_rows.push_back(std::move(row));
    }
    void AddStep(std::unique_ptr<CHePileStatusInfo> step) {
        if (step) m_steps.push_back(std::move(step));
    }

    // The resultant vertical force, horizontal force and moment of the rows' pile-head forces.
    void ComputeResultants();
    // The signed pile-head moment of the row with the largest magnitude (the first on ties) and that
    // row's number; 0.0 and -1 without rows.
    double GetLargestHeadMoment(std::int32_t& rowNumber) const;
    int IsFoundationYielded() const { return (m_caseState.m_nBits & CHePileStatusInfo::kFoundationYielded) != 0 ? 1 : 0; }
    // Rebuilds the event texts from the steps for the structure kind (1 or another); 1 on success.
    int BuildEventTexts(std::int32_t structureKind);
    // Appends one text of that event number and kind from the state record (row index 0..3 names
    // the pile event whose row the text reports); 0, with the texts emptied, when it cannot be made.
    int AddEventText(std::int32_t eventNumber, std::int32_t kind, int rowIndex, const CHePileStatusInfo& state,
                     std::int32_t structureKind);
    // Fills the diagram values of every row from its members and the direction's moment-curvature
    // root; 0 when a member's curve is missing.
    int ScanRowExtremes(const CLV2PileMomentFaiRoot& curves, double referenceDepth);

    std::int32_t m_nVersion = 11;
    std::int32_t m_nPresent = 0;
    std::int32_t m_nSetting3 = 2;
    std::array<std::int32_t, 3> m_nSettings4{};
    std::int32_t m_nJointSetting = 0;
    std::array<std::int32_t, 5> m_nSettings8{};
    std::int32_t m_nFactorSwitch = 0;
    std::int32_t m_nSetting14 = 0;
    std::array<double, 17> m_dValues15{};  // value n at n − 1
    std::int32_t m_nSetting32 = 0;
    std::array<double, 2> m_dValues33{};
    std::int32_t m_nSetting35 = 0;
    std::array<double, 2> m_dValues36{};
    double m_dDerived38 = 0.0;
    double m_dValue39 = 0.0;
    std::array<double, 17> m_dValues40{};
    double m_dValue57 = 0.0;
    std::array<double, 3> m_dResultants{};  // vertical, horizontal, moment
    std::array<std::int32_t, 2> m_nFourthIndexes{-1, -1};
    CHePileStatusInfo m_caseState;
    CHePileData m_pileData;
    CHePileResponceResult m_response;
    CHePileShearResult m_shear;
    CLV2SafetyPileJointResult m_jointResult;
    std::int32_t m_nTextsToRebuild = 0;  // never stored

private:
    void UpgradeOldResponse();

    RowList m_rows;
    StepList m_steps;
    TextList m_texts;
    ObjectList m_fourthList;
};
