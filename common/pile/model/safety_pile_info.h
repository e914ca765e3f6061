#pragma once
// The analysis model of a pile foundation as the pile-foundation program keeps it in its documents:
// the whole input (pile section and segments, soil strata, arrangement, springs, options, allowable
// values, level-2 data, lateral flow) and the stored results (level-1 results per load case and
// direction in the base's lists, level-2 results per case and direction, the pile-head joint
// checks). The pier program reads it from imported documents and copies its pile-row reactions; the
// analyses that fill the results are run by the pile-foundation program.
//
// Lengths are metres, pile diameters millimetres. Directions 0 (bridge axis) and 1; spring states
// 0 normal, 1 seismic, 2 seismic with reduced soil constants; head conditions 0 rigid, 1 hinged.

#include "common/model/soil/boring_log_info.h"
#include "common/pile/model/calc_progress_dlg.h"
#include "common/pile/flow/lateral_flow.h"
#include "common/pile/joint/pile_joint_info.h"
#include "common/pile/level2/lv2_model_records.h"
#include "common/pile/level2/lv2_moment_fai_root.h"
#include "common/pile/level2/lv2_pile_joint.h"
#include "common/pile/level2/lv2_pile_result.h"
#include "common/pile/model/safety_pile_settings.h"
#include "common/pile/sections/pile_base.h"
#include "common/pile/soil/formed_stratum_info.h"
#include "common/pile/soil/stratum_info.h"
#include "common/pile/springs/horizontal_spring.h"
#include "common/pile/springs/pile_bane_root.h"
#include "common/pile/stability/safety_base.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Archive;
}
class CSafetyPileResult;
namespace pile_analysis {
enum class LoadingWidthOutcome;
}

class CSafetyPileInfo : public CSafetyBase, public SafetyPileSettings {
    ZW_DECLARE_PERSISTENT()

public:
    static constexpr std::int32_t kCurrentVersion = 25;
    // The largest pile layout whose spacings the reader of the oldest files searches pile by pile:
    // far beyond any footing (every crossing of 64 rows by 64 rows), small enough for the pairwise
    // search to stay quick. A file of version 0 or 1 with a larger layout is refused as damaged.
    static constexpr long kMaxSpacingSearchCrossings = 64 * 64;
    using Level2ResultList = std::vector<std::unique_ptr<CLV2PileResultInfo>>;
    // Shear, moment and displacement at one depth of one pile (the other two values stay 0).
    struct DepthRecord {
        std::array<double, 5> values{};
    };
    // Per head condition, one entry per load case, each with its depth records.
    using DepthRecordLists = std::array<std::vector<std::vector<DepthRecord>>, 2>;

    CSafetyPileInfo();
    ~CSafetyPileInfo() override;

    // The model's layout of version 25 (safety_pile_info_stream.cpp); every older version is read
    // and brought up to date after loading.
    void Serialize(platform::Archive& ar) override;

    // ---- the virtual interface of the stability base ----
    // Deep copy; the level-2 results are emptied, the moment-curvature roots and depth records kept.
    void CopyFrom(const CSafetyBase& other) override;
    double GetArrangementValue0() const override { return m_arrangement.GetRows(0).m_dAxisValue; }
    void SetArrangementValue0(double value) override { m_arrangement.GetRows(0).m_dAxisValue = value; }
    double GetArrangementValue1() const override { return m_arrangement.GetRows(1).m_dAxisValue; }
    void SetArrangementValue1(double value) override { m_arrangement.GetRows(1).m_dAxisValue = value; }
    void SetPileBodyCheckDone(std::int32_t flag) override;
    void SetJointCheckDone(std::int32_t flag) override { m_joint.SetCheckDone(flag); }
    std::int32_t IsPileBodyCheckDone() const override { return m_pileBodyCheckDone; }
    std::int32_t IsJointCheckDone() const override { return m_joint.m_nCheckDone; }
    std::int32_t IsLevel2Done() const override { return m_level2Done; }
    std::int32_t IsLevel2JointCheckDone() const override { return m_level2Joint.m_nCheckDone; }
    void SetLevel2JointCheckDone(std::int32_t flag) override { m_level2Joint.m_nCheckDone = flag; }
    std::int32_t IsBearingCheckDone() const override { return m_bearing.IsCheckDone(); }
    void SetBearingCheckDone(std::int32_t flag) override { m_bearing.SetCheckDone(flag); }
    std::int32_t IsLateralMovementDone() const override { return m_lateralFlow.m_nExamined; }
    void SetLateralMovementDone(std::int32_t flag) override { m_lateralFlow.m_nExamined = flag; }
    std::int32_t GetE0Method() const override { return m_e0Method; }
    void SetE0Method(std::int32_t value) override { m_e0Method = value; }
    // Clears or sets the level-1 results: the segments are cut to one (its computed position unset),
    // the pile-body and joint checks invalidated; flag 0 also empties the pile-body diagrams.
    void SetLevel1Done(std::int32_t flag) override;
    void SetLevel2Done(std::int32_t flag) override { m_level2Done = flag; }
    std::unique_ptr<CSafetyResultBase> CreateResult() const override;
    std::int32_t IsReducedStateActive() const override { return m_reducedStateActive; }
    std::int32_t IsReducibleLayerPresent() const override { return m_reducibleLayerPresent; }
    std::int32_t CanCheckJointAsRC() const override;
    void SetLevel2SettingD(std::int32_t value) override { m_level2SettingD = value; }
    // Resets the spacing limits for g_pileAnalysisKind; kind 0 also sets level-2 setting D to 1.
    // Returns the kind.
    std::int32_t InitSpacingLimit() override;

    // ---- lists ----
    // The segment (its index member set to i), null outside the list.
    CPileBase* GetSegment(std::ptrdiff_t i);
    std::size_t GetSegmentCount() const { return m_segments.size(); }
    void AddSegment(std::unique_ptr<CPileBase> segment) {
        if (segment) m_segments.push_back(std::move(segment));
    }
    CStratumInfo* GetStratum(std::ptrdiff_t i) const;
    std::size_t GetStratumCount() const { return m_strata.size(); }
    // Index count appends, an index inside the list replaces; 0 beyond the list or for a null object.
    int SetStratum(std::unique_ptr<CStratumInfo> stratum, std::ptrdiff_t i);
    CFormedStratumInfo* GetFormedStratum(std::ptrdiff_t i) const;
    std::size_t GetFormedStratumCount() const { return m_formedStrata.size(); }
    int SetFormedStratum(std::unique_ptr<CFormedStratumInfo> stratum, std::ptrdiff_t i);
    CPileStirrupInfo* GetStirrup(std::ptrdiff_t i) const;
    std::size_t GetStirrupCount() const { return m_stirrups.size(); }
    std::size_t GetShearPositionCount() const { return m_shearPositions.size(); }
    void AddShearPosition(std::unique_ptr<CPileShearPositionInfo> position) {
        if (position) m_shearPositions.push_back(std::move(position));
    }
    // The level-2 result of a case, null for a direction other than 0 and 1 or a case outside.
    CLV2PileResultInfo* GetLevel2Result(int direction, std::ptrdiff_t caseIndex) const;
    std::size_t GetLevel2ResultCount(int direction) const;
    void AddLevel2Result(int direction, std::unique_ptr<CLV2PileResultInfo> result);
    // Deletes segments from the tail until at most n remain.
    void ResizeSegments(std::size_t n);
    // Appends default ties or deletes from the tail until there are n.
    void ResizeStirrups(std::size_t n);
    void ClearStrata();
    void ClearFormedStrata() { m_formedStrata.clear(); }
    void ClearShearPositions() { m_shearPositions.clear(); }
    void ClearLevel2Results();
    void ClearDepthRecords();
    const DepthRecordLists& GetDepthRecords(int direction) const { return direction != 0 ? m_depthRecordsB : m_depthRecordsA; }

    // ---- design ground surfaces: kind 2 addresses the second kind, any other the first ----
    std::int32_t GetGroundLayer(int kind, bool primary, int index) const;
    void SetGroundLayer(int kind, std::int32_t value, bool primary, int index);
    double GetGroundDepth(int kind, bool primary, int index) const;
    void SetGroundDepth(int kind, double value, bool primary, int index);
    void AddGroundDepth(int kind, double value, bool primary, int index);

    // ---- allowable values of a case: situation 0 takes the normal block, otherwise the reduced
    // block for state 2 and the seismic block for any other state ----
    double GetAllowablePush(std::int32_t situation, int state) const;
    double GetAllowablePull(std::int32_t situation, int state) const;
    double GetAllowableDisplacement(std::int32_t situation, int state) const;

    // The pile length L of the axial spring by m_kvLengthMode.
    double GetKvLength() const;
    // m_compositeStiffness for a steel-pipe soil-cement first segment, else 0.
    std::int32_t HasCompositeStiffness() const;
    // 1 from edition index 4 on with the soil-cement construction method.
    std::int32_t UsesDesignDiameter() const;
    // The text followed by "が設定されていません", with the program's caption.
    static void ShowMissingInput(const std::string& item);

    // ---- operations the loader runs (safety_pile_info_load.cpp) ----
    // Level 1 (forLevel2 false): whether a stratum whose soil constants are reduced lies within the
    // embedment, and with it whether the third state is analysed. Level 2: the same for soil kind
    // 0 or 1. Nothing with entered kH. 0 for a level-2 kind other than 0 and 1.
    int TestReducibleLayer(bool forLevel2, int kind);
    // The axial spring constants of the three states (computed, or with useEntered the entered
    // normal value); 0 without a pile segment.
    int CalcPileAxialSpring(bool useEntered);
    // Weight per metre of a solid pile of diameter m_diameter.
    double CalcPileWeight() const;
    // The level-2 correction factors from the section and the smallest spacing of the piles; with
    // withWeight also the pile-head data and empty moment-curvature roots.
    void PrepareLevel2Base(bool withWeight);
    // One horizontal spring per analysis layer for the root's spring state (kH as both values);
    // 0 for a state outside 0..2.
    int BuildRowHorizontalSprings(CPileHorizontSpringRoot& root) const;
    // Rebuilds the event texts of the direction's level-2 results up to the first that does not ask
    // for it; 0 when a rebuild fails.
    int RebuildLevel2Texts(int direction);
    // The second level-2 setting, which selects the moment-curvature form of the joint check.
    std::int32_t GetJointByMomentCurvature() const { return m_level2SettingsG[1]; }

    // ---- the input check, the level-2 joint check and the joint geometry ----
    // Pile section, pile count, embedment, strata with the design ground surfaces of both kinds,
    // and the axial spring constants: 1, or 0 after the message of the first that is missing.
    std::int32_t CheckInput() override;
    // The level-2 check of the pile-head joint over the level-2 results: 1 when it ran, 0 after a
    // message or when a value it needs is missing.
    std::int32_t CheckLevel2Joint() override;
    // The largest yield moment over the moment-curvature lists 1 and 2 of the direction, with the
    // index of its curve (0.0 and -1 when there is none); -1 for a direction other than 0 and 1.
    double GetMaxCurvatureMoment(int direction, std::int32_t& curveIndex) const;
    // The yield moment of the curve (key, state) of the first holder of list 0; -1 when missing.
    double GetCurvatureMomentAt(int direction, std::int32_t key, std::int32_t state) const;
    // Element count of list 0, 1 or 2 of the direction's moment-curvature root.
    std::size_t GetMomentCurvatureCount(int direction, int list) const;
    // The rows, row positions and pile positions of the outer pile rows of each direction and the
    // head dimensions, handed to the level-1 joint check after an analysis.
    void UpdateJointGeometry();
    // Method B for a pile of kind 5 or a head embedded less than 0.0008 × its diameter, else A.
    void UpdateJointMethodFlag();

    // ---- the soil along the pile (safety_pile_info_subgrade.cpp) ----
    // α of E0 for a spring state: the ordinary situation's for state 0, the seismic one's otherwise.
    double GetAlpha(int state) const;
    // A steel-pipe soil-cement first segment whose axial spring is computed takes the soil-cement
    // strength (entered, or averaged over the strata down to the embedment) and its modulus.
    void SetSoilCementStrength();
    // The pieces of pile from the head down, cut at the ground, at the strata and at the segments:
    // 1, or 0 without a segment.
    int BuildFormedStrata();
    // kH, β and BH of every piece and state, with the loading width found first where the edition
    // asks for it: 1, or 0 (nonConvergence 1 when the loading width was not found).
    int CalcSubgradeReaction(std::int32_t& nonConvergence);

    // ---- lateral flow (safety_pile_info_flow.cpp) ----
    // 1 when the analysis takes the lateral flow: always in mode 2, in mode 1 the outcome of the
    // lateral-movement examination; when that examination is missing and messageShown is given, its
    // message is shown and *messageShown set.
    std::int32_t IsLateralFlowConsidered(std::int32_t* messageShown) const;
    // 1 for direction 0 when the lateral flow is considered, and for a seismic case only when the
    // lateral-flow data take it in seismic cases.
    std::int32_t UsesLateralFlow(int direction, const CSafetyResultBase* result) const;
    // The forces, their pressures where they are derived, their links and groups: 1, or 0.
    int PrepareLateralFlow();
    // The pile-head results of the case's rows for head conditions first..last: 1, or 0.
    int PrepareLateralFlowRows(CSafetyPileResult& result, int direction, int firstCondition, int lastCondition) const;

    // ---- the level-1 analysis (safety_pile_info_level1.cpp) ----
    // Invalidates the level-1 results, analyses every case and marks them valid after success, then
    // hands the joint geometry on. With a progress window: waits for it (a limited time), posts the
    // case counts and stops with 0 when it is cancelled. 1, or 0 after a message or on cancel.
    int Calculate(CCalcProgressDlg* progress) override;
    // The preparation (soil, springs, lateral flow, footing front) and the cases: 1, or 0.
    int RunLevel1Analysis(CCalcProgressDlg* progress);
    // Every case of both directions and every head condition of the range: 1, or 0. With a depth of
    // 0 or more, every pile-head result of the analysed cases is evaluated at that depth into the
    // depth records instead, and no result is written.
    int AnalyseLevel1Cases(CCalcProgressDlg* progress, double depth = -1.0);
    // Empty depth records, one entry per case of each direction and head condition.
    void PrepareDepthRecords();
    void AddDepthRecord(int direction, std::size_t caseIndex, int condition, const DepthRecord& record);

    // Members that a copy does not take by assignment; the others are in SafetyPileSettings.
    std::unique_ptr<CBoringLogInfo> m_boringLog;
    CAbutLateralFlowInfo m_lateralFlow;
    CPileBaneRoot m_springs;
    CPileStiffnessMatrix m_stiffness;
    CPileJointInfo m_joint;
    std::array<CLV2PileMomentFaiRoot, 2> m_momentCurvature;
    CLV2SafetyPileJointInfo m_level2Joint;
    CSafetyPileMrRoot m_mrRoot;

private:
    // The fix-ups after loading (safety_pile_info_load.cpp): those before the earth pressure, and
    // those at the end; v is the version read.
    void FixUpAfterLevel2Data(std::int32_t v);
    void FixUpAfterLoading(std::int32_t v);
    void UpgradeOldResponseFactors();
    void SetLevel2States();
    void RebuildMissingHorizontalSprings();
    void SerializeSectionBlock(platform::Archive& ar, std::int32_t v);
    void ReadOldSprings(platform::Archive& ar);
    // Sets the design-ground layers of both kinds (−1 where no run of supporting strata reaches
    // 3 m); false without strata or when either kind has no supporting stratum at all.
    bool FindDesignGroundLayers();
    // One direction, case and head condition of the level-1 analysis.
    class Level1Case;
    // The case's extremes, checks and design displacement from an analysed head condition.
    void RecordCase(CSafetyPileResult& result, const Level1Case& analysis, int condition, bool checked);
    // One root of section forces per row with piles, one group per pile-head result of the condition.
    void AddSectionForceRoots(CSafetyPileResult& result, int direction, int condition) const;
    // One spring root per row with piles with the layer springs of the case's spring state.
    bool AddSpringRoots(CSafetyPileResult& result, int direction) const;
    // The depth records of every case at the depth, from the stored pile-head forces.
    bool EvaluateCasesAtDepth(double depth, int firstCondition, int lastCondition);
    // The loading width BH of the soil averaged over 1/β, by iteration and, where that does not
    // settle, by bracketing; the averaged section and m_kh are left as found.
    pile_analysis::LoadingWidthOutcome FindLoadingWidth(double& bh);

    std::vector<std::unique_ptr<CStratumInfo>> m_strata;
    std::vector<std::unique_ptr<CFormedStratumInfo>> m_formedStrata;
    std::vector<std::unique_ptr<CPileBase>> m_segments;
    std::vector<std::unique_ptr<CPileStirrupInfo>> m_stirrups;
    std::vector<std::unique_ptr<CPileShearPositionInfo>> m_shearPositions;
    std::array<Level2ResultList, 2> m_level2Results;
    DepthRecordLists m_depthRecordsA;  // direction 0
    DepthRecordLists m_depthRecordsB;  // direction 1
};
