#pragma once
// What the abutment program keeps for the design of its wall (竪壁): the check options, the earth
// pressure of the backfill and of the surcharge soil on the wall, the member settings, the bending
// check sections with their results, the per-face bending records with the positions of the
// resisting-moment diagram, the shear cases, the shear-bar ranges and the per-face governing shear
// records. The wall dialogs work on a copy (CopyFrom) and copy it back on OK; the wall calculations
// of the model root call the operations below.

#include "abutment/model/wall/wall_position_lists.h"
#include "abutment/model/wall/wall_moment_roots.h"
#include "common/model/loads/anyload_number_set.h"
#include "common/model/soil/earth_press_info.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "common/rc/materials/rc_member.h"
#include "platform/core/persistent_object.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CForceListRoot;
class CRcSectionCalc;

namespace graphics {
class DrawingSurface;
}

namespace platform {
class Archive;
}

namespace abutment {

// Scales and positions of one wall diagram in a frame of a drawing surface, filled by the layouts
// of CAbutTWallInfo for the dialogs and the report to draw from. The caller sets the frame.
struct CWallDiagramLayout {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    double horizontalScale = 0.0;  // logical units per unit of moment or shear
    double verticalScale = 0.0;    // logical units per metre of wall height
    double unitsPerMm = 0.0;
    double tickStep = 0.0;         // shear: value between two ticks
    double valueMax = 0.0;         // shear: the largest diagram maximum
    std::int32_t lineHeight = 0;
    std::int32_t xAxis = 0;        // x of the value axis
    std::int32_t yTop = 0;         // y of the top of the checked range
    std::int32_t yBase = 0;        // y of the wall base
    std::int32_t textGap = 0;      // bending: 2 · 1.5 lines
    std::int32_t textGap2 = 0;     // bending: the second text gap; shear: the tick count (4 or 5)
    std::array<std::int32_t, 4> x{};  // bending: x0, x1, x3, x4
};

class CAbutTWallInfo : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    static constexpr int kMaxSections = 10;  // the bending dialog places at most this many

    CAbutTWallInfo();
    ~CAbutTWallInfo() override;
    CAbutTWallInfo(const CAbutTWallInfo&) = delete;
    CAbutTWallInfo& operator=(const CAbutTWallInfo&) = delete;

    // No object version; see the .cpp for the order. Reading first empties the lists, and the
    // summary is rebuilt from the loaded wall-base results.
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CAbutTWallInfo& other);

    // ---- state (each returns the value set) ----
    // 0 also drops every check section, both bending records, all shear cases and the summary.
    std::int32_t SetBendingDone(std::int32_t value);
    // 0 also drops the shear cases.
    std::int32_t SetShearDone(std::int32_t value);
    std::int32_t IsBendingDone() const { return m_nBendingDone; }
    std::int32_t IsShearDone() const { return m_nShearDone; }
    void ClearBendingSections();
    void ClearShearCases() { m_shearCases.clear(); }
    void ClearShearBarRanges() { m_shearBarRanges.clear(); }

    // ---- check sections (0 the wall base) ----
    std::size_t GetSectionCount() const { return m_sections.size(); }
    CWallMomentRoot* GetMomentRoot(std::ptrdiff_t index) const;
    // Null for an index outside the list.
    CRcBentStArrInfo* GetSectionArrangement(std::ptrdiff_t index) const;
    std::int32_t IsSectionCalculated(std::ptrdiff_t index) const;
    // 1 when the section is checked and none of its cases failed.
    std::int32_t IsSectionOk(std::ptrdiff_t index) const;
    // Part 1 of the result of a load case of the section; null when either is missing.
    CRcStressAnswerInfo* GetMomentResult(std::ptrdiff_t index, std::ptrdiff_t caseIndex) const;
    // A new empty section: with a change of the wall bars when withChange is nonzero.
    static std::unique_ptr<CWallMomentRoot> CreateSectionRoot(int withChange);
    // Places the root at index: index = count appends; a smaller index inserts it there and deletes
    // every section after it. 1; any other index deletes the root and gives 0.
    int SetSection(std::unique_ptr<CWallMomentRoot> root, std::ptrdiff_t index);
    // The section's flag := ok (0 deletes its results); a passing check marks the bending done;
    // every check drops the shear state.
    void StoreSectionCheck(std::ptrdiff_t index, std::int32_t ok);
    // The bending check of the section with one force record per result, stored by
    // StoreSectionCheck; the wall base's check rebuilds the summary. The section's flag. A section
    // change also takes the forces of each case at its anchorage position (atAnchorage, one record
    // per result) into the result there ("定着位置") before its stresses are checked.
    std::int32_t CheckSection(const CForceListRoot& forces, std::ptrdiff_t index,
                              const CForceListRoot* atAnchorage = nullptr);
    // The stress, required-rebar and minimum-rebar check of every case of the section; 1/0.
    int CheckSectionCases(const CForceListRoot& forces, std::ptrdiff_t index,
                          const CForceListRoot* atAnchorage = nullptr);
    // The diagram positions of both faces with the section changes; 1/0.
    int BuildDiagramPositions();
    // The member's material check with its message; 1/0.
    int ValidateMaterial() const;

    // ---- shear ----
    // One shear case per wall-base result (its case words and allowable steel stress); 1/0.
    int BuildShearCases();
    std::size_t GetShearCaseCount() const { return m_shearCases.size(); }
    CWallShearCaseInfo* GetShearCase(std::ptrdiff_t index) const;
    // Segment and shear-bar range of every position of the list; 0 for a missing position.
    int NumberShearPositions(CWallPositionListRoot& list) const;
    std::size_t GetShearBarRangeCount() const { return m_shearBarRanges.size(); }
    CRcShearStArrInfo* GetShearBarRange(std::ptrdiff_t index) const;
    // index = count appends, a smaller one inserts before it; any other index leaves both alone.
    void InsertShearBarRange(std::unique_ptr<CRcShearStArrInfo> range, std::ptrdiff_t index);
    void DeleteShearBarRange(std::ptrdiff_t index);
    // From the last range back, deletes every range that does not start below the height.
    void TrimShearBarRanges(double height);
    // 1 when a face's governing shear case has its check flag set.
    std::int32_t HasShearFlag() const;

    // ---- summary of the wall-base results (not stored) ----
    void RebuildSummary();
    // [side][kind][w], each index 0 or 1; 0 (and no change) for another index.
    std::int32_t GetSummaryFlag(int side, int kind, int w) const;
    void SetSummaryFlag(int side, int kind, int w, std::int32_t value);
    std::int32_t GetWaterFlag(int kind) const { return kind == 0 || kind == 1 ? m_nWaterFlags[kind] : 0; }
    std::int32_t GetCaseKindPresent(int kind) const { return kind == 0 || kind == 1 ? m_nCaseKindPresent[kind] : 0; }
    const CAnyloadNumberSet& GetAnyloadNumbers() const { return m_anyloadNumbers; }
    void ResetAnyloadNumbers() { m_anyloadNumbers.RemoveAll(); }

    // ---- diagrams ----
    int LayoutResistMomentDiagram(graphics::DrawingSurface& surface, CWallDiagramLayout& layout) const;
    int LayoutShearCapacityDiagram(graphics::DrawingSurface& surface, CWallDiagramLayout& layout) const;

    // ---- stored values ----
    std::int32_t m_nTransient = 0;          // 0 after every load or save
    std::int32_t m_nBendingDone = 0;
    std::int32_t m_nShearDone = 0;
    std::int32_t m_nAxialCorrection = 0;    // "軸圧縮力による補正"
    std::int32_t m_nCompareHeight = 1;      // "d/1.15と橋脚高の比較"
    std::int32_t m_nMomentMethod = 0;       // GetMomentMethodName
    double m_dZeroMomentHeight = 0.0;       // "ﾓｰﾒﾝﾄ０位置　Ho", m (moment method not 0)
    std::int32_t m_nVerticalEccentricity = 0;  // "鉛直力による偏心ﾓｰﾒﾝﾄの取扱"
    std::int32_t m_nEarthPressureVertical = 0; // "土圧の鉛直成分の取扱"
    std::int32_t m_nAnyloadEccentricity = 0;   // "任意荷重の偏心ﾓｰﾒﾝﾄの取扱"
    std::int32_t m_nParapetOverload = 1;       // "ﾊﾟﾗﾍﾟｯﾄ天端の過載荷重の取扱"
    std::int32_t m_nBackWaterPressure = 0;     // "橋台背面水圧による作用力を考慮する"
    std::int32_t m_nChangeHandling = 0;        // GetCutPositionName
    std::string m_strWeldMinBar = "D29";       // "圧接を行なう最小鉄筋径"
    std::int32_t m_nCalcRange = 1;             // GetWallCalcRangeName
    std::array<std::int32_t, 2> m_nWaterState{};  // per water level, 0..2
    CEarthPressInfo m_backfill;                // first record: the backfill on the wall
    CEarthPressInfo m_surcharge;               // second record: the surcharge soil on the wall
    CRcMember m_member;
    std::array<CWallMrListRoot, 2> m_bending;  // per face: 0 front, 1 back
    std::array<CWallSrListRoot, 2> m_governingShear;

private:
    int CheckStresses(CRcSectionCalc& work, CRcStressAnswerInfo& part) const;

    std::vector<std::unique_ptr<CWallMomentRoot>> m_sections;
    std::vector<std::unique_ptr<CWallShearCaseInfo>> m_shearCases;
    std::vector<std::unique_ptr<CRcShearStArrInfo>> m_shearBarRanges;

    CAnyloadNumberSet m_anyloadNumbers;
    std::array<std::array<std::array<std::int32_t, 2>, 2>, 2> m_nSummary{};  // [side][kind][w]
    std::array<std::int32_t, 2> m_nWaterFlags{};
    std::array<std::int32_t, 2> m_nCaseKindPresent{};
};

// "計算上不要となる位置" / "定着位置" (edition 3 on) or "定着位置から逆算" (earlier); edition < 0
// reads the current edition.
const char* GetChangeHandlingName(int index, int edition);
const char* GetWallCalcRangeName(int index);  // "柱中心高", "最高部高", "最低部高", "入力する"
const char* GetMomentMethodName(int index);   // "逐次計算", "２つの直線分布", "１つの直線分布"
const char* GetCutPositionName(int index);    // "計算上不要となる位置", "定着位置から逆算した位置"

// The wall's member as its required tension area is found (the bar dialog's Asn and the
// required-rebar records of the check): no bars counted on the compressed face. The check of the
// chosen bars takes the bars the other face holds, which may be fewer than the tension face's: the
// trial's equal compression bars gave an area that leaves σs above σsa (1335.3 mm² meets σsa 450
// under M 1325.7 kN·m and N 568.0 kN with as much on the other face, σs 452.3 on its tension face
// alone). A copy: the stored member words stay as they are.
CRcMember WallRequiredAreaMember(const CRcMember& member);

}  // namespace abutment
