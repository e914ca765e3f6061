#pragma once
// Everything the pier needs for the design of its column: the options of the level-1
// (allowable-stress) checks and of the level-2 section calculation, the member and material, the
// level-2 basic data and the two level-2 direction records, the earth pressure behind the footing
// step acting on the column (level 1 and level 2), the superstructure weights of the level-2 check,
// and the check data with their results: the check sections (the base and every section change),
// the bending check positions, the shear cases, the governing shear cases, the lateral confining
// ties of both levels and the level-2 section list.
//
// Directions: 0 the bridge axis, 1 across it. Kind of a bending list: the two sides of a direction;
// kind 1 only for a rectangle with asymmetric bars in that direction. Sign of a governing shear
// record: side 0 takes the cases whose design moment at the column base is not positive, side 1
// those whose moment is not negative. Heights are in m above the column base.
//
// The record owns every object of its lists. Clearing the bending status deletes the sections with
// their results, the bending positions, the shear cases and the case summaries; the first section
// is always the base section.

#include "common/model/loads/anyload_number_set.h"
#include "common/model/soil/earth_press_info.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "common/rc/level2/rc_segment_records.h"
#include "common/rc/materials/rc_member.h"
#include "pier/model/column/column_figure_layout.h"
#include "pier/model/column/level2/column_eq_basic_info.h"
#include "pier/model/column/level2/column_eq_direction_info.h"
#include "pier/model/column/level2/column_level2_sections.h"
#include "pier/model/column/positions/column_moment_positions.h"
#include "pier/model/column/positions/column_shear_positions.h"
#include "pier/model/column/sections/column_moment_root.h"
#include "pier/model/seismic/eq_lv2_super_struct_weight_info.h"
#include "platform/core/persistent_object.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CForceListRoot;
class CRcSectionCalc;
class CRcStressAnswerInfo;

namespace graphics {
class DrawingSurface;
}

namespace pier {

class CTarvoStructPier;

class CPierColumnInfo : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    static constexpr int kMaxCheckSections = 10;  // the wizard makes no change at this index or above
    static constexpr const char* kTooManyChanges = "これ以上断面変化できません";
    static constexpr const char* kLevel1TiesMissing = "柱(ﾚﾍﾞﾙ1地震時)の横拘束筋が設定されていません";
    static constexpr const char* kLevel2TiesMissing = "柱(ﾚﾍﾞﾙ2地震時)の横拘束筋が設定されていません";

    // The member takes the column's settings (La 30.0, α 0.8, column-member minimum rebar), both
    // earth-pressure records their options, and every list starts empty.
    CPierColumnInfo();
    ~CPierColumnInfo() override;
    CPierColumnInfo(const CPierColumnInfo&) = delete;
    CPierColumnInfo& operator=(const CPierColumnInfo&) = delete;

    // The thirteen option ints, the weld bar size, three shear options, the level-2 settings, the
    // extra heights, height basis, shape, hollow switch and hollow ends, the spare ints, the level-2
    // basic data and directions, the level-2 sections and ties, member, both earth pressures, the
    // superstructure weights, the sections, the bending lists, the shear cases, the level-1 ties and
    // the governing records. Reading empties every list first and rebuilds the case summaries.
    void Serialize(platform::Archive& ar) override;
    // Deep copy of everything stored (new objects, same contents and order); the summaries are not
    // copied. Forms and dialogs restore the column from a backup with it.
    void CopyFrom(const CPierColumnInfo& other);

    // ---- status (calculation bits 0x4, 0x8, 0x10) ----
    // 1 when the program's design-code edition is above 2.
    int IsLaterStandard() const;
    // 1 when the edition is above 2 and the confined-concrete curve is chosen (which needs ties).
    int UsesLateralTies() const;
    // 0 also deletes the sections, positions, shear cases and summaries. Either way a confirmed
    // level-2 calculation loses its confirmation (and mark); returns the former confirmation.
    int SetMomentDone(std::int32_t done);
    // 0 also deletes the shear cases; returns done.
    int SetShearDone(std::int32_t done);
    // 0 also marks every level-2 result of both directions as not present.
    void SetLevel2Done(std::int32_t done);
    std::int32_t IsMomentDone() const { return m_bMomentDone; }
    std::int32_t IsShearDone() const { return m_bShearDone; }
    std::int32_t IsLevel2Done() const { return m_bLevel2Done; }

    void ClearSections();
    void ClearMomentPositions();
    void ClearShearCases();
    void ClearTies(int direction);        // −1 both
    void ClearLevel2Sections();
    void ClearLevel2Ties(int direction);  // −1 both
    // Water-pressure flags, arbitrary-load numbers and the step-earth-pressure table from the base
    // section's case results (all empty without bending results).
    void RebuildCaseSummary();

    // ---- summaries of the level-1 cases (not stored) ----
    // Null for a direction other than 0 or 1.
    const CAnyloadNumberSet* GetAnyloadSet(int direction) const;
    int HasWaterPressure(int direction) const;
    // Whether the step earth pressure acted in the cases of group g (0, 1), with inertia force
    // (i 1) or without, with buoyancy (b 1) or without. 0 out of range.
    int GetStepEarthPressFlag(int group, int inertia, int buoyancy) const;

    // ---- check sections (pier_column_sections.cpp) ----
    std::size_t GetSectionCount() const { return m_sections.size(); }
    // The number of sections when all is set; else less the extra section at the lower end of the
    // hollow part, when there is one.
    int GetCheckSectionCount(int all) const;
    // List position of a check-section index (all set: the index itself).
    int MapSectionIndex(int index, int all) const;
    // Null for an index outside the matching count.
    CColumnMomentRoot* GetSection(int index, int all) const;
    // 1 when the section's results are valid and no case fails in either direction.
    int IsSectionOk(int index, int all) const;
    CRcBentStArrInfo* GetSectionBentRecord(int index) const;
    std::int32_t GetSectionResultFlag(int index) const;
    // The section's result flag; a valid result also sets the bending status; shear results are
    // always cleared.
    void SetSectionResult(int index, std::int32_t ok);
    CRcResultBase* GetSectionCaseResult(int index, int direction, std::ptrdiff_t i) const;
    // A section change computed by the wizard (change set) or a plain section.
    static std::unique_ptr<CColumnMomentRoot> CreateSection(int change);
    void AddSection(std::unique_ptr<CColumnMomentRoot> section);
    void RemoveSection(int listPosition);
    void RemoveHollowSections();
    void TruncateSections(int index, int all);
    int HasHollowSectionAfter(int listPosition) const;
    // Whether the change record of the section changes a face of the direction (0: faces 0 and 1,
    // else faces 2 and 3).
    static int HasChangeResult(const CColumnMomentRoot& section, int direction);
    int CountChangeSections(int direction, int withHollow) const;
    CColumnMomentRoot* FindChangeSection(int direction, int n, int withHollow) const;
    int IsSectionChecked(int direction, int listPosition) const;
    int CountComputedChanges(int direction, int last) const;

    // ---- lateral confining ties (pier_column_ties.cpp); height = the record's start position ----
    // Smaller count of the two directions for a negative direction.
    int GetTieCount(int direction) const;
    CRcShearConfinedArrInfo* GetTie(int direction, std::ptrdiff_t i) const;
    // Before position i when 0 ≤ i < count, else at the end.
    void InsertTie(int direction, std::unique_ptr<CRcShearConfinedArrInfo> tie, std::ptrdiff_t i);
    // The first tie that starts above h, the last tie when none does; null without ties.
    CRcShearConfinedArrInfo* FindTieAbove(int direction, double h) const;
    CRcShearConfinedArrInfo* FindLevel2TieAbove(int direction, double h) const;
    // Deletes, per direction, the ties from the last one down while they start at or above H.
    void RemoveTiesFrom(double columnHeight);
    int GetLevel2TieCount(int direction) const;
    CRcShearConfinedArrInfo* GetLevel2Tie(int direction, std::ptrdiff_t i) const;
    void InsertLevel2Tie(int direction, std::unique_ptr<CRcShearConfinedArrInfo> tie, std::ptrdiff_t i);
    // The level-2 ties become copies of the level-1 ties.
    int CopyTiesToLevel2();
    // The material must be valid; with needTies set and the confined curve in use, every tie of the
    // level (level 1 when level1 is set) must carry a tie area, else its message and 0.
    int CheckLateralTies(int needTies, int level1) const;
    static double TieHeight(const CRcShearConfinedArrInfo& tie) { return tie.m_dStoredValue; }

    // ---- shear cases and governing records (pier_column_shear.cpp) ----
    // One case per case result of the base section and direction, with its identity and σsa.
    int BuildShearCases();
    std::size_t GetShearCaseCount(int direction) const;
    CColumnShearCaseInfo* GetShearCase(int direction, std::ptrdiff_t i) const;
    // Region, section index, tie zone and number of every position of the case.
    int NumberShearPositions(int direction, std::ptrdiff_t caseIndex);
    CColumnSrListRoot* GetGoverningShear(int direction, int sign);
    const CColumnSrListRoot* GetGoverningShear(int direction, int sign) const;
    int AnyGoverningShearFlag(int direction) const;
    int CountAnyloadNumbers(int direction) const;

    // ---- level-2 sections and helpers (pier_column_level2.cpp) ----
    std::size_t GetLevel2SectionCount() const { return m_level2Sections.size(); }
    // Null when i is out of range.
    CColumnSteelArrangeInfoLevel2* GetLevel2Section(std::ptrdiff_t i) const;
    int AddLevel2Section(std::unique_ptr<CColumnSteelArrangeInfoLevel2> record);
    void RemoveLevel2Section(std::ptrdiff_t i);
    // One level-2 section per check section, built from its RC section.
    int BuildLevel2Sections();
    // A level-2 section of the pier's column section at that height, before position i.
    int InsertLevel2Section(std::ptrdiff_t i, double height, const CTarvoStructPier& pier);
    // New start height and the pier's dimensions there for the record at i.
    void UpdateLevel2Section(std::ptrdiff_t i, double height, const CTarvoStructPier& pier);
    int IsRectangularLevel2() const;
    void UpdateDampingFactors();
    // The basic data's zone and importance factors, then the material into the level-2 settings.
    int PrepareLevel2Material();
    int NeedsLevel2SeismicInput(int direction) const;
    // The standard level-2 coefficient for the natural period of the side of the direction.
    double GetStandardCoefficient(int direction, int motionType, int side) const;
    CColumnEqDirectionInfo* GetLevel2Direction(int direction);
    const CColumnEqDirectionInfo* GetLevel2Direction(int direction) const;
    // The level-2 result of direction, side and motion type; null for indices out of range.
    CColumnLevel2Result* GetLevel2Result(int direction, int side, int motionType);

    // ---- bending check and check positions (pier_column_moment_check.cpp) ----
    // The positions of every bending list in use, from the sections, hollow ends and ties.
    int BuildAllMomentPositions();
    // Marks the record computed, solves it on the work record (solve set) and judges σc, σs and σs'
    // against their allowables.
    int CheckCaseStresses(CRcStressAnswerInfo& record, CRcSectionCalc& work, int solve);
    // The allowable-stress bending check of one section (index counting every section) for one
    // direction; forces holds the design forces of its case results in their order.
    int RunMomentCheck(int direction, const CForceListRoot& forces, int index);
    int CalcSectionMoment(int direction, const CForceListRoot& forces, int index);
    // After the section list changed: only the base and the hollow section remain, judged again.
    int RecheckAllSections();

    // ---- level-2 positions (pier_column_level2_positions.cpp) ----
    int BuildLevel2Positions(int direction, double h, CColumnPositionListRoot& list);
    int NumberLevel2Positions(int direction, CColumnPositionListRoot& list);
    int BuildLevel2LinePoints(int direction, double h);

    // ---- figure layouts (pier_column_figures.cpp) ----
    // 1 when the figure fits the layout's frame, else 0 (nothing to draw).
    int LayoutShearFigure(ColumnFigureLayout& layout, graphics::DrawingSurface& surface) const;
    int LayoutMomentSectionFigure(ColumnFigureLayout& layout, graphics::DrawingSurface& surface) const;
    // The largest number of bar layers of the list's face over all sections.
    int MaxBarLayerCount(int direction, int kind) const;

    // ---- options ----
    std::int32_t m_nVersion = 0;
    std::int32_t m_nCalcDirection = 0;      // GetCalcDirectionName
    std::int32_t m_nCalcPosition = 0;       // GetHollowCheckPositionName
    std::int32_t m_nMomentMethod = 0;       // GetDistributionMethodName
    std::int32_t m_nReserved = 0;
    std::int32_t m_bEarthPressForce = 1;    // the step earth pressure acts on the column
    std::int32_t m_bSymmetricAxis = 1;      // symmetric bars in the bridge-axis direction
    std::int32_t m_bSymmetricPerp = 1;
    std::int32_t m_nChangePositionRule = 1; // ColumnOptionNameByEdition
    std::int32_t m_nMethodBDepth = 0;       // GetSectionPropertyName
    std::string m_strWeldMinBar = "D29";    // smallest bar that is gas-pressure welded
    std::int32_t m_nTensionRebarRule = 0;   // 0 中立軸位置から引張側, 1 図心位置から引張側
    std::int32_t m_nHollowShearWidth = 0;   // 0 換算中実幅, 1 中空断面積控除
    std::int32_t m_bAxialCorrection = 0;
    CRcSegmentBase m_segment;               // options of the yield and ultimate calculation
    std::array<double, 2> m_dExtraHeight{}; // added to Hc for the lever arm of the horizontal forces
    std::int32_t m_nHeightBase = 1;         // GetColumnHeightBaseName
    std::int32_t m_nColumnShape = 0;        // 0 rectangular, 1 circular (from the body options)
    std::int32_t m_bHollow = 0;
    double m_dHollowBottom = 0.0;
    double m_dHollowTop = 0.0;
    CColumnEqBasicInfo m_eqBasic;
    std::array<CColumnEqDirectionInfo, 2> m_eqDir;
    std::array<std::array<std::int32_t, 2>, 2> m_nSpare{};
    CRcMember m_member;
    // Earth pressure behind the footing step acting on the column: level 1 and level 2. The model
    // root keeps their soil weights and the level-1 seismic coefficient in step with its own.
    CEarthPressInfo m_earthPress{0, 0, 10.0};
    CEarthPressInfo m_earthPressLevel2{0, 0, 10.0};
    std::array<CEqLV2SuperStructWeightInfo, 2> m_superWeight;
    std::array<std::array<CColumnMrListRoot, 2>, 2> m_momentPositions;  // [direction][kind]

private:
    static bool IsDirection(int direction) { return direction == 0 || direction == 1; }
    using TieList = std::vector<std::unique_ptr<CRcShearConfinedArrInfo>>;
    static CRcShearConfinedArrInfo* TieAt(const TieList& ties, std::ptrdiff_t i);
    static CRcShearConfinedArrInfo* TieAbove(const TieList& ties, double h);
    static void InsertTieInto(TieList& ties, std::unique_ptr<CRcShearConfinedArrInfo> tie, std::ptrdiff_t i);
    // The level-2 settings with the member's material loaded, for a bending check.
    int LoadLevel2Material(CRcSegmentBase& segment) const;
    // The measures and the vertical layout that both figures share; false when nothing fits.
    bool BeginFigure(ColumnFigureLayout& layout, graphics::DrawingSurface& surface, FigureMeasures& m) const;
    // Whether the section counts among the changes of the direction.
    static bool CountsAsChange(const CColumnMomentRoot& section, int direction, int withHollow);

    std::int32_t m_bMomentDone = 0;
    std::int32_t m_bShearDone = 0;
    std::int32_t m_bLevel2Done = 0;
    std::vector<std::unique_ptr<CColumnMomentRoot>> m_sections;
    std::array<std::vector<std::unique_ptr<CColumnShearCaseInfo>>, 2> m_shearCases;
    std::array<TieList, 2> m_ties;
    std::array<std::array<CColumnSrListRoot, 2>, 2> m_governingShear;  // [direction][sign]
    std::vector<std::unique_ptr<CColumnSteelArrangeInfoLevel2>> m_level2Sections;
    std::array<TieList, 2> m_level2Ties;
    // Not stored: rebuilt from the base section's case results.
    std::array<CAnyloadNumberSet, 2> m_anyloadSets;
    std::array<std::int32_t, 2> m_bWaterPressure{};
    std::array<std::array<std::array<std::int32_t, 2>, 2>, 2> m_nFlagTable{};
    std::array<std::array<std::array<std::int32_t, 2>, 2>, 2> m_bStepEarthPress{};  // [group][inertia][buoyancy]
};

}  // namespace pier
