#pragma once
// Model root of an abutment document: every input value, option, load case, stored result and
// report setting of one abutment, as member records in the order the document file stores them.
// The document owns one for the life of the process, resets it for a new document and lets it read
// itself for an opened one. Forms, dialogs, calculations and report chapters reach the members
// through the operations below.
//
// Directions: 0 the bridge axis, any other value the direction across it. Footing check sections:
// 0 A-A (start side), 1 B-B (end side), 2 C-C (left), 3 D-D (right); bar sides 0 upper, 1 lower.

#include "abutment/model/footing/footing_option.h"
#include "abutment/model/footing/horizont_endurance.h"
#include "abutment/model/loads/calc_case_lists.h"
#include "abutment/model/loads/overload_info.h"
#include "abutment/model/loads/superload_method.h"
#include "abutment/model/parapet/parapet_info.h"
#include "abutment/model/pile/pile_arrangement.h"
#include "common/model/pile/pile_draw_elements.h"
#include "abutment/model/root/earth_press_tables.h"
#include "abutment/model/root/tarvo_body_option.h"
#include "abutment/model/root/tarvo_option_info.h"
#include "abutment/model/structure/struct_wall.h"
#include "abutment/model/structure/volume.h"
#include "abutment/model/wall/wall_info.h"
#include "common/model/forces/force_total.h"
#include "common/model/geometry/footing_plan.h"
#include "common/model/geometry/step_footing_shape.h"
#include "common/model/loads/anyload_list.h"
#include "common/model/soil/earth_press_info.h"
#include "common/model/soil/water_level_info.h"
#include "common/model/stability/safety_basic_info.h"
#include "common/model/stability/safety_direct_info.h"
#include "common/pile/stability/eq_case_root.h"
#include "common/pile/stability/safety_results.h"
#include "common/rc/materials/rc_member.h"
#include "common/rc/positions/footing_check_root_set.h"
#include "common/report/format/print_form_info.h"
#include "common/report/order/print_order.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class Archive;
}

namespace abutment {

class PostLoadCalculations;

// The stored soil-on-footing block (上載土): the user's description of the soil resting on the
// footing and the backfill slope, with the validity flag of the outline built from it.
struct SoilOnFootingBlock {
    std::int32_t m_nShape = 0;         // 0 "上載土なし", 1 "一定勾配", 2 "一定高さ"
    std::int32_t m_nRange = 2;         // 0 "つま先側考慮", 1 "背面側考慮", 2 "全て考慮"
    double m_dHd = 0.0;                // height at the wall centre, m
    double m_dThetaD = 0.0;            // slope of the surface, degrees
    std::int32_t m_nInertia = 0;       // 0 "考慮しない", 1 "全て考慮する", 2 "考慮する範囲を制限する"
    double m_dHdLimit = 0.0;           // Hd', the limit height of inertia option 2, m
    double m_dAlpha = 0.0;             // α, slope of the backfill, degrees
    std::int32_t m_nOutlineValid = 0;  // 1 while the outline below is current

    friend bool operator==(const SoilOnFootingBlock&, const SoilOnFootingBlock&) = default;
};

// One stretch of the soil surface over the footing: x along the step direction from the profile
// origin, y in the frame of the footing's upper-face heights.
struct SoilSegment {
    std::int32_t m_nFlag = 0;  // 1 present and considered; 0 unused or not considered
    double m_dXStart = 0.0;
    double m_dYStart = 0.0;
    double m_dXEnd = 0.0;
    double m_dYEnd = 0.0;

    friend bool operator==(const SoilSegment&, const SoilSegment&) = default;
};

// The footing check lists (four level-1 and two level-2 sections) and their shared accessors come
// from FootingCheckRootSet; they are stored as items 30 to 33 of the document.
class CTarvoACalc : public platform::PersistentObject, public FootingCheckRootSet<4, 2> {
    ZW_DECLARE_PERSISTENT()

public:
    // Calculation groups by their mask bits. The parapet's (0x1, 0x2) and the wall's (0x4, 0x8) done
    // flags live in their design data; the other groups in the nine state ints of the root.
    static constexpr std::int32_t kParapetBending = 0x1;
    static constexpr std::int32_t kParapetShear = 0x2;
    static constexpr std::int32_t kWallBending = 0x4;
    static constexpr std::int32_t kWallShear = 0x8;
    static constexpr std::int32_t kFootingBending = 0x20;
    static constexpr std::int32_t kFootingShear = 0x40;
    static constexpr std::int32_t kFootingEqBending = 0x80;
    static constexpr std::int32_t kFootingEqShear = 0x100;
    static constexpr std::int32_t kStability = 0x200;
    static constexpr std::int32_t kGroundReaction = 0x400;
    static constexpr std::int32_t kQuantities = 0x800;
    static constexpr std::int32_t kCost = 0x1000;
    static constexpr std::int32_t kAllResults = 0x1FFF;

    // The nine state ints in stored order.
    enum CalcState {
        kStateDirectStability = 0,
        kStateGroundReaction,
        kStateFootingBending,
        kStateFootingShear,
        kStateQuantities,
        kStateCost,
        kStateFootingEqBending,
        kStateFootingEqShear,
        kStatePileStability,
        kCalcStateCount
    };

    static constexpr int kUnitWeightCount = 11;
    static constexpr int kSeismicCoefficientCount = 12;
    // Unit weights by index: the ordinary weight of a soil, its submerged weight at the next index.
    enum UnitWeightIndex {
        kWeightWallConcrete = 0,
        kWeightFootingConcrete = 1,
        kWeightWater = 2,
        kWeightBearingGround = 3,
        kWeightSurchargeSoil = 5,
        kWeightBackfill = 7,
        kWeightStepBackSoil = 9,
    };
    // Seismic coefficient pairs by index (bridge axis at 2 × pair, across at 2 × pair + 1).
    enum SeismicPairIndex {
        kPairWallConcrete = 0,
        kPairFootingConcrete = 1,
        kPairBearingGround = 2,
        kPairSurchargeSoil = 3,
        kPairBackfill = 4,
        kPairStepBackSoil = 5,
    };
    static constexpr int kSoilSegmentCount = 4;
    static constexpr int kEarthPressCount = 4;
    static constexpr int kChapterCount = 10;          // report chapters 0 入力データ .. 9 概算工費
    static constexpr int kQuantityChapter = 8;        // 数量計算
    static constexpr int kCostChapter = 9;            // 概算工費

    // --- Construction, reset and the document's stream (tarvo_acalc.cpp, tarvo_acalc_load.cpp) ---
    // Every member constructed, the steel-bar table loaded once for the process, then the values of
    // a new document.
    CTarvoACalc();
    ~CTarvoACalc() override;
    CTarvoACalc(const CTarvoACalc&) = delete;
    CTarvoACalc& operator=(const CTarvoACalc&) = delete;

    // Every member to the values of a new document; the globals follow the default options.
    void ResetToDefaults();
    void Reset() { ResetToDefaults(); }

    // The members in the document file's order. Storing writes the current layout whatever the
    // file version held; loading reads the layout of the file version the document set, then runs
    // the steps after loading (RunPostLoadSteps).
    void Serialize(platform::Archive& ar) override;
    // major × 100 + minor of the document being read (4.06 is 406); 0 after a reset.
    std::int32_t GetFileVersion() const { return m_nFileVersion; }
    void SetFileVersion(std::int32_t version) { m_nFileVersion = version; }

    // The calculations that loading runs on the derived data (the stability case flags and stored
    // forces, the pile drawing, the earth-pressure coefficients of older files). They live in the
    // calculation library; the document hands them over. Null: those steps leave the data as read.
    void SetPostLoadCalculations(PostLoadCalculations* calculations) { m_postLoad = calculations; }

    static void SerializeSoilSegment(platform::Archive& ar, SoilSegment& segment);
    static void SerializeStepProfile(platform::Archive& ar, StepProfileValues& profile);
    // Seven ints and four doubles, without a version.
    static void SerializeBasicDataRecord(platform::Archive& ar, CTarvoSafetyBasicInfo& record);

    // --- Calculation states (tarvo_acalc_states.cpp) ---
    // Marks the groups of the mask not done and empties their results; unknown bits are ignored.
    void ClearCalcDone(std::int32_t mask);
    // on nonzero marks the groups done (stability: the int of the foundation type); on = 0 clears.
    void SetCalcDone(std::int32_t mask, std::int32_t on);
    // Nonzero when a group of the mask is done; the first group of the mask in the checking order
    // decides. 0x200 reads the direct-foundation int whatever the type when anyFoundation is
    // nonzero; 0x400 is always done on piles.
    std::int32_t IsCalcDone(std::int32_t mask, std::int32_t anyFoundation) const;
    // The state int by its stored index; 0 for an index outside 0..8.
    std::int32_t GetCalcState(int index) const;
    // Puts back a state int read earlier by GetCalcState (a cancelled run leaving the document as it
    // was); an index outside 0..8 is ignored.
    void RestoreCalcState(int index, std::int32_t value);

    // Switch the chosen footing check roots off, deleting their positions (section or side −1: all)
    // and clear the matching state int.
    void ResetFootingMomentChecks(int section, int side, int level1);
    void ResetFootingShearChecks(int section, int side, int level1);

    // --- Options and foundation ---
    const CTarvoOptionInfo& GetOptionRecord() const { return m_optionInfo; }
    const CTarvoBodyOption& GetBodyOptionRecord() const { return m_bodyOption; }
    // 0 direct foundation, 1 pile foundation.
    std::int32_t GetFoundationType() const { return m_nFoundationType; }
    // 1 once the stored footing shear checks agree with the current shear-span rule.
    std::int32_t GetShearRecheckFlag() const { return m_nShearRecheckFlag; }
    void SetShearRecheckFlag(std::int32_t flag) { m_nShearRecheckFlag = flag; }

    // Read access for the forms, calculations and report; the setters of the record accessors keep
    // the propagations into the earth-pressure records.
    const CTarvoStructWall& GetStructWallRecord() const { return m_structWall; }
    const CTarvoFootingShape& GetFootingShapeRecord() const { return m_footingShape; }
    const SoilOnFootingBlock& GetSoilBlock() const { return m_soil; }
    const std::array<SoilSegment, kSoilSegmentCount>& GetSoilSegments() const { return m_soilSegments; }
    // Earth-pressure record 0..3 (1st/3rd backfill, 2nd/4th behind the step); null for another index.
    const CEarthPressInfo* GetEarthPressRecord(int index) const;
    CEarthPressInfo* GetEarthPressRecord(int index);
    CalcCaseLists& GetCalcCases() { return m_calcCases; }
    const CalcCaseLists& GetCalcCases() const { return m_calcCases; }
    const CAnyloadList& GetAnyloadList() const { return m_anyloads; }
    CAbutTWallInfo& GetWallInfo() { return m_wallInfo; }
    const CAbutTWallInfo& GetWallInfo() const { return m_wallInfo; }
    CParapetInfo& GetParapetInfo() { return m_parapetInfo; }
    const CParapetInfo& GetParapetInfo() const { return m_parapetInfo; }
    CFootingOption& GetFootingOptionRecord() { return m_footingOption; }
    const CFootingOption& GetFootingOptionRecord() const { return m_footingOption; }
    CRcMember& GetFootingMemberRecord() { return m_footingMember; }
    const CRcMember& GetFootingMemberRecord() const { return m_footingMember; }
    CHorizontEnduranceInfo& GetHorizontEnduranceInfo() { return m_horizontEndurance; }
    const CHorizontEnduranceInfo& GetHorizontEnduranceInfo() const { return m_horizontEndurance; }
    CTarvoVolume& GetVolume() { return m_volume; }
    const CTarvoVolume& GetVolume() const { return m_volume; }
    CPileArrangement& GetPileArrangement() { return m_pileArrangement; }
    const CPileArrangement& GetPileArrangement() const { return m_pileArrangement; }
    // The pile drawing list of a direction (0 along the bridge axis, any other across it), rebuilt
    // after loading and whenever the footing, the wall or the piles change; never stored.
    CPileDrawElementRoot& GetPileDrawElementRoot(int direction) { return m_pileDrawRoots[direction != 0 ? 1 : 0]; }
    const CPileDrawElementRoot& GetPileDrawElementRoot(int direction) const {
        return m_pileDrawRoots[direction != 0 ? 1 : 0];
    }
    // Copies the list of a direction into target (the root's copy); 1.
    int CopyPileDrawElements(int direction, CPileDrawElementRoot& target) const {
        target.CopyFrom(GetPileDrawElementRoot(direction));
        return 1;
    }
    CEqCaseRoot& GetEqCaseRoot() { return m_eqCaseRoot; }
    const CEqCaseRoot& GetEqCaseRoot() const { return m_eqCaseRoot; }
    const CTarvoSafetyDirectInfo& GetSafetyDirectRecord() const { return m_safetyDirectInfo; }
    void SetSafetyDirectInfo(const CTarvoSafetyDirectInfo& in) { m_safetyDirectInfo.CopyFrom(in); }
    CPrintFormInfo& GetPrintForm() { return m_printForm; }
    const CPrintFormInfo& GetPrintForm() const { return m_printForm; }
    // The head and the ten chapters' records (chapter 0..9; another index has no record).
    PrintOrder& GetPrintOrder() { return m_printOrder; }
    const PrintOrder& GetPrintOrder() const { return m_printOrder; }
    // The page format's contents levels: ten, one per chapter, at the depth each chapter offers.
    void ResetContentsLevels();
    // The print data of a document before 4.00 (file version as set): for 3.xx the page format, the
    // head and eight chapters' records; before 3.00 the older page format holding the head and seven
    // chapters' records. Head, records and their next links go to today's chapters; chapters without
    // an older counterpart keep their records.
    void ReadOlderPrintData(platform::Archive& ar);
    // An older document's chapter in today's numbering; −1 where it has none.
    static std::int32_t MapOlderChapter(std::int32_t chapter, std::int32_t fileVersion);
    // Earth-pressure records 1 (backfill) and 2 (step back face) of a document before 2.00, read
    // into the values the older layouts held; every other value keeps what it held. The backfill's
    // reading first turns the options' first legacy int (the active/passive rule) into today's
    // numbering; the records' soil unit weights are the model's.
    void ReadPre200Backfill(platform::Archive& ar);
    void ReadPre200StepBack(platform::Archive& ar);
    // The stability results of a document before 3.00, appended to each direction's list as results
    // of a direct foundation: a direction's records are stored only when its old count (read with the
    // basic data) is above 0 and the direct foundation's stability had been checked.
    void ReadPre300StabilityResults(platform::Archive& ar, const std::array<std::int32_t, 2>& oldCounts);

    // --- Working records of the calculations, never stored ---
    // The ten block records (prisms of the body, the soil, the water) that the block builders of
    // the calculations overwrite and sum; the report reads the last blocks built.
    static constexpr int kBodyBlockCount = 10;
    std::array<CForceTotal, kBodyBlockCount>& GetBodyBlocks() { return m_bodyBlocks; }
    const std::array<CForceTotal, kBodyBlockCount>& GetBodyBlocks() const { return m_bodyBlocks; }
    // The case-kind and earth-pressure tables of the stability and level-2 results (rebuilt by
    // the calculations after every stability run and after loading).
    EarthPressCaseTables& GetEarthPressTables() { return m_earthPressTables; }
    const EarthPressCaseTables& GetEarthPressTables() const { return m_earthPressTables; }

    // Deletes every stability result of both directions and the level-2 case root's cases.
    void ClearStabilityResults();
    // The stability results of a direction that a reader may look at: null past the last one (never
    // appends, unlike GetSafetyResult of the record accessors).
    const CTarvoSafetyBase* FindSafetyResult(int direction, std::ptrdiff_t index) const;

    // --- Steps after loading (tarvo_acalc_load.cpp), in the order loading runs them ---
    // Steps 1, 3 and 7 and the recalculations of step 4 are the calculations' (PostLoadCalculations);
    // without them the derived data stay as they are. Step 4 belongs to documents before 3.00, step 6
    // to those before 3.02, step 7 to those before 4.00.
    void RunPostLoadSteps();
    // Step 1: the stability case flags per direction and the stored forces of each stability result.
    void RebuildSafetyCaseFlags();
    void RefreshSafetyResultForces();
    // Step 2: the pile arrangement's plan lengths from the footing shape and the step direction.
    void FitPileArrangementToFooting();
    // Step 3: the pile drawing of both directions.
    void BuildPileDrawElements();
    // Step 4, documents before 3.00: passive pressure taken again (footing option 14 to 0), the
    // stability forces and the section forces of every position of the switched-on level-1 lists
    // recomputed; results that a passive earth pressure now enters are either dropped or kept with
    // passive pressure left out, as the user answers.
    void RecalcPre300FootingForces();
    // 1 when a case result of the level-1 position holds a passive earth pressure (a term of the
    // abutment's or the step back's earth pressure below 0) and the section is the one the
    // abutment's own earth pressure or the step's earth pressure acts on.
    int IsPassivePressureTaken(int shear, int section, int side, std::ptrdiff_t position) const;
    // Step 5: each footing check state set when a position of its roots is switched on, else
    // cleared with its roots emptied.
    void RefreshFootingCheckStates();
    // Step 7: the coefficients of the earth-pressure records that compute them; selection 0 first.
    void UpdateEarthPressCoefficients(int selection);

    // Footing, step and wall geometry (tarvo_acalc_geometry.cpp). Lengths in metres; the profiles
    // run along the step direction from the edge the step option names (x = 0) to the far edge.
    void GetBodyOption(CTarvoBodyOption& out) const { out.CopyFrom(m_bodyOption); }
    // Takes the options, re-derives the footing and wall values, fits the pile rows to the plan and
    // gives the step-back earth pressure (record 2) the step-back coefficient of the step direction.
    void SetBodyOption(const CTarvoBodyOption& in);
    // The wall centre from the footing centre: X along the bridge axis, Y across it.
    void GetWallOffsets(std::array<double, 2>& out) const { out = m_dWallOffset; }
    void SetWallOffsets(const std::array<double, 2>& in);
    // The whole wall record; setting it re-derives nothing (HW, Hw stay until UpdateFootingShape).
    void GetStructWall(CTarvoStructWall& out) const { out.Copy(m_structWall); }
    void SetStructWall(const CTarvoStructWall& in) { m_structWall.Copy(in); }
    void GetFootingShape(CTarvoFootingShape& out) const { out = m_footingShape; }
    // Takes the shape, re-derives the totals and the wall values, then fits the pile rows to the
    // plan as it now stands.
    void SetFootingShape(const CTarvoFootingShape& in);
    // 0 one step ("１段段差"), 1 two steps ("２段段差"); the model takes any other stored value for
    // two steps.
    int GetStepCountOption() const { return m_bodyOption.m_nStepCount != 0 ? 1 : 0; }
    // 0 when the footing steps along the bridge axis (step option 0 or 2), else 1; an option outside
    // 0..3 counts as 1.
    int GetStepDirection() const;
    // -1.0 for the step direction when the step lies towards the end or the right side (option 2
    // or 3); else 1.0. Any direction other than 0 is the one across.
    double GetStepSign(int direction) const;
    // X for direction 0, -Y for any other.
    double GetWallOffset(int direction) const;
    // In the step direction the wall centre from the profile origin's centre line, signed and
    // rounded to 3 places; across it the plain offset.
    double GetWallCentreOffset(int direction) const;
    // The total width in the step direction, LF across it.
    double GetFootingLength(int direction) const;
    // Height of the footing's upper face (A profile) at x; at a vertical step's edge edgeFlag 0
    // answers the higher value, any other the lower; HA1 below 0, the total height beyond the far
    // edge.
    double GetFootingDepthAt(double x, int edgeFlag) const;
    // Rise of the footing's lower face (B profile) at x.
    double GetStepHeightAt(double x) const;
    // True when the footing steps down toward the abutment's own back: a start-side abutment
    // stepping toward the start (option 0) or an end-side one toward the end (option 2).
    bool IsStepOnBackSide() const;
    // Footing beyond the wall face on a side numbered like the step option (1 left, 2 end, 3
    // right, any other the start side), rounded to 3 places.
    double GetFootingOverhang(int side) const;
    // From the wall to the footing edge of a check section (1 B-B end side, 2 C-C left, 3 D-D right,
    // any other A-A start side), rounded to 3 places: from the point t off the wall centre, or from
    // the wall face when t < -0.0001.
    double GetWallToEdgeDistance(int section, double t) const;
    // The derived footing and wall values from the footing shape, body options and wall offsets:
    // a one-step footing drops its second step, the totals, HW, the wall's thickness values, the
    // footing top under the wall by the wall-height option, and Hw.
    void UpdateFootingShape();

    // Soil on the footing and the surcharge outline (tarvo_acalc_soil.cpp).
    // The outline-valid flag and the four segments, as the figures and calculations read them.
    struct SoilOutline {
        std::int32_t m_nValid = 0;
        std::array<SoilSegment, kSoilSegmentCount> m_segments{};
    };
    void GetSoilOnFooting(SoilOnFootingBlock& out) const { out = m_soil; }
    // Takes the block but keeps the model's outline-valid flag; the backfill slope α goes into the
    // backfill earth-pressure records (1st and 3rd, the parapet's, the wall's backfill record).
    void SetSoilOnFooting(const SoilOnFootingBlock& in);
    // 0 toe side, 1 back side, 2 all.
    std::int32_t GetSoilRangeOption() const { return m_soil.m_nRange; }
    void GetSoilOutline(SoilOutline& out) const;
    // 0 marks the outline out of date (every change of the soil, the footing, the wall position or
    // the body options); BuildSoilOutline sets 1.
    void SetSoilOutlineMode(std::int32_t valid) { m_soil.m_nOutlineValid = valid; }
    // Height of the soil surface at x along the step: Hd at the wall centre, sloping by θd.
    double GetSurchargeSurfaceHeight(double x) const;
    // Rebuilds the segments from the footing's upper face and the surface unless the outline is
    // valid. Slots not used are all 0; a surface that falls below the footing ends where it meets
    // the upper face.
    void BuildSoilOutline();

    // Record accessors (tarvo_acalc_accessors.cpp). Any direction other than 0 is the one across.
    void GetOptionInfo(CTarvoOptionInfo& out) const { out.CopyFrom(m_optionInfo); }
    // Takes the options; the edition, unit system and gravity become the program's.
    void SetOptionInfo(const CTarvoOptionInfo& in);
    // Unit weights in stored order: wall and footing concrete, water, then (ordinary, submerged) of
    // the bearing ground, the surcharge soil, the backfill and the step-back soil.
    void GetUnitWeights(std::array<double, kUnitWeightCount>& out) const { out = m_dUnitWeights; }
    // Also the backfill pair into earth-pressure records 1 and 3, the parapet's and the wall's
    // backfill record, the step-back pair into records 2 and 4.
    void SetUnitWeights(const std::array<double, kUnitWeightCount>& in);
    // Six pairs (bridge axis, across): wall, footing, bearing ground, surcharge soil, backfill,
    // step-back soil.
    void GetSeismicCoefficients(std::array<double, kSeismicCoefficientCount>& out) const {
        out = m_dSeismicCoefficients;
    }
    // Also the backfill's bridge-axis value into record 1, the parapet's and the wall's backfill
    // record, the step-back value of the step direction into record 2.
    void SetSeismicCoefficients(const std::array<double, kSeismicCoefficientCount>& in);
    // which 0 the first water level, any other the second.
    void GetWaterLevel(CWaterLevelInfo& out, int which) const { out.Copy(m_waterLevel[Side(which)]); }
    void SetWaterLevel(const CWaterLevelInfo& in, int which) { m_waterLevel[Side(which)].Copy(in); }
    void GetOverload(COverloadInfo& out) const { out.CopyFrom(m_overload); }
    // Also the intensities (ordinary, seismic) into the surcharge of earth-pressure record 1.
    void SetOverload(const COverloadInfo& in);
    // Copies load index (from 0): 1; 0, out untouched, for an index outside the list.
    int GetAnyload(CAnyloadInfo& out, std::ptrdiff_t index) const;
    // Overwrites load index: 1; 0, nothing changed, for an index outside the list.
    int SetAnyload(const CAnyloadInfo& in, std::ptrdiff_t index);
    void AddAnyload(const CAnyloadInfo& in) { m_anyloads.AddAnyload(in); }
    // Deletes every arbitrary load (the loads' dialog then adds its list back).
    void RemoveAllAnyloads() { m_anyloads.RemoveAll(); }
    std::size_t GetAnyloadCount() const { return m_anyloads.GetCount(); }
    void GetSuperloadMethod(CSuperloadMethod& out, int direction) const {
        out.Copy(m_superloadMethod[Side(direction)]);
    }
    void SetSuperloadMethod(const CSuperloadMethod& in, int direction) {
        m_superloadMethod[Side(direction)].Copy(in);
    }
    // 0 direct foundation, any other value a pile foundation (stored as 1). A direct foundation
    // empties the level-2 case lists; a change of type deletes the stability results.
    void SetFoundationType(std::int32_t type);
    void GetSafetyBasicInfo(CTarvoSafetyBasicInfo& out, int direction) const {
        out.CopyFrom(m_safetyBasicInfo[Side(direction)]);
    }
    // The direct-foundation checks write the direction's summary back.
    void SetSafetyBasicInfo(const CTarvoSafetyBasicInfo& in, int direction) {
        m_safetyBasicInfo[Side(direction)].CopyFrom(in);
    }
    int GetSafetyResultCount(int direction) const;
    // The result at index; index = count appends a new result of the foundation type (the writer's
    // call: readers use FindSafetyResult); null for any other index.
    CTarvoSafetyBase* GetSafetyResult(int direction, std::ptrdiff_t index);
    // Appends the result, which the list then owns, and stores the new count in the direction's
    // basic data: 1; 0 for a null result.
    int AddSafetyResult(std::unique_ptr<CTarvoSafetyBase> result, int direction);
    // Deletes the direction's results from index from on (a negative from: all); the basic data's
    // count stays.
    void RemoveSafetyResults(int direction, std::ptrdiff_t from);
    // "段差直角方向の斜面位置" of the direct-foundation data.
    std::int32_t GetDirectFoundationOption() const { return m_safetyDirectInfo.m_nSlopePosition; }
    // The member state and rebar check position of the footing options and the minimum-rebar rule of
    // the options into the footing member's material.
    void SyncFootingMaterial();

private:
    // Builds the test documents with every member filled.
    friend struct TarvoACalcTestAccess;

    // The oldest file version whose members all stand in the current layout.
    static constexpr std::int32_t kFirstCurrentLayoutVersion = 400;
    // The oldest file version of the layouts of 3.00 to 3.99.
    static constexpr std::int32_t kFirstVersion3Layout = 300;

    void Store(platform::Archive& ar);
    void Load(platform::Archive& ar);
    // Documents of 3.00 to 3.99 (tarvo_acalc_older.cpp): the members in the layouts of those
    // versions, converted as they are read; then the steps after loading.
    void LoadVersion3Layout(platform::Archive& ar);
    // Documents before 3.00 (tarvo_acalc_pre300.cpp): the members in the layouts of 1.xx and 2.xx,
    // converted as they are read; then the steps after loading.
    void LoadVersion2Layout(platform::Archive& ar);
    // The soil block of a document before 2.00, which had no slope α (it becomes 0).
    void ReadPre200Soil(platform::Archive& ar);
    // After reading earth-pressure records 1 and 2 of a document before 4.00: their option ints
    // from the options' legacy ints, and records 3 and 4 built from them.
    void FixOlderEarthPressRecords();
    // Shared by the readers before 4.00: the arbitrary loads moved to today's reference levels
    // (after the footing shape), the wall and parapet data of a new document seeded from the soil,
    // and the footing member's material with the minimum-rebar rule from the footing options.
    void FixOlderAnyloads();
    void SeedOlderWallAndParapet();
    void ReadOlderFootingMaterial(platform::Archive& ar);
    // The print order of a document of 3.00 to 3.99: its head and eight chapters into the ten of
    // today's report.
    // The soil-on-footing block with its four segments, and the footing shape, in stored order.
    void SerializeSoil(platform::Archive& ar);
    void SerializeFootingShape(platform::Archive& ar);
    // The pile rows, the stability cases and results, and the footing check roots, stored and read
    // alike.
    void SerializePilesAndResults(platform::Archive& ar);
    // Which footing check families a reader of the stored file keeps: a level-1 family with its
    // state set and a level-2 family of a pile foundation, each only with a position switched on.
    struct FootingListsKept {
        bool bending, shear, eqBending, eqShear;
    };
    FootingListsKept KeptFootingLists() const;
    // Defaults of the four earth-pressure records, the wall's and parapet's seeding and the footing
    // member's material choices (shared by the reset and the conversion of older files).
    void ResetEarthPressRecords();
    void SeedWallAndParapet();
    void SeedFootingMember();
    // The wall's offsets and widths (BW along the bridge axis, LW across) for the plan distances.
    BodyOnFooting WallOnFooting() const;
    // The step-back soil's seismic coefficient in the step direction (the step-back earth pressure's).
    double StepBackSeismicCoefficient() const {
        return m_dSeismicCoefficients[static_cast<std::size_t>(kPairStepBackSoil) * 2 +
                                      static_cast<std::size_t>(GetStepDirection())];
    }
    // The soil's unit weights (ordinary, submerged) into an earth-pressure record.
    void ApplySoilWeights(CEarthPressInfo& record, UnitWeightIndex soil) const;
    // The bridge-axis value of a seismic coefficient pair.
    double AxisSeismicCoefficient(SeismicPairIndex pair) const {
        return m_dSeismicCoefficients[static_cast<std::size_t>(pair) * 2];
    }

    static std::size_t Side(int direction) { return direction != 0 ? 1 : 0; }

    std::int32_t m_nFileVersion = 0;  // not stored

    // Stored, in the file's order.
    std::array<std::int32_t, kCalcStateCount> m_nCalcState{};                   // 1
    CTarvoOptionInfo m_optionInfo;                                              // 2
    std::int32_t m_nFoundationType = 0;                                         // 3
    std::int32_t m_nShearRecheckFlag = 1;                                       // 4
    CTarvoBodyOption m_bodyOption;                                              // 5
    std::array<double, kUnitWeightCount> m_dUnitWeights{};                      // 6
    std::array<double, kSeismicCoefficientCount> m_dSeismicCoefficients{};      // 7 (axis, across) × 6
    SoilOnFootingBlock m_soil;                                                  // 8
    std::array<SoilSegment, kSoilSegmentCount> m_soilSegments{};                // 9
    std::array<CWaterLevelInfo, 2> m_waterLevel;                                // 10
    std::array<CEarthPressInfo, kEarthPressCount> m_earthPress{                 // 11
        CEarthPressInfo{0, 0, 10.0}, CEarthPressInfo{0, 0, 10.0}, CEarthPressInfo{0, 0, 10.0},
        CEarthPressInfo{0, 0, 10.0}};
    COverloadInfo m_overload;                                                   // 12
    CalcCaseLists m_calcCases;                                                  // 13
    std::array<CSuperloadMethod, 2> m_superloadMethod;                          // 14
    CAnyloadList m_anyloads;                                                    // 15
    std::array<double, 2> m_dWallOffset{};                                      // 16 X, Y
    CTarvoStructWall m_structWall;                                              // 17
    CTarvoFootingShape m_footingShape;                                          // 18
    CTarvoSafetyDirectInfo m_safetyDirectInfo;                                  // 19
    std::array<CTarvoSafetyBasicInfo, 2> m_safetyBasicInfo;                     // 20
    CAbutTWallInfo m_wallInfo;                                                  // 21 (stored before 22)
    CParapetInfo m_parapetInfo;                                                 // 22
    CFootingOption m_footingOption;                                             // 23
    CRcMember m_footingMember;                                                  // 24
    CHorizontEnduranceInfo m_horizontEndurance;                                 // 25
    CTarvoVolume m_volume;                                                      // 26
    CPileArrangement m_pileArrangement;                                         // 27
    CEqCaseRoot m_eqCaseRoot;                                                   // 28
    std::array<std::vector<std::unique_ptr<CTarvoSafetyBase>>, 2> m_safetyResults;  // 29
    // Index section × 2 + side.
    // 30 to 33: the footing check lists (FootingCheckRootSet).
    CPrintFormInfo m_printForm;                                                 // 34
    PrintOrder m_printOrder{kChapterCount, kQuantityChapter, kCostChapter};     // 35 head, 36 items

    PostLoadCalculations* m_postLoad = nullptr;  // the document's, not owned
    std::array<CForceTotal, kBodyBlockCount> m_bodyBlocks{};  // not stored
    std::array<CPileDrawElementRoot, 2> m_pileDrawRoots;      // not stored
    EarthPressCaseTables m_earthPressTables;                  // not stored
};

// The calculations that loading runs on a model root's derived data (see SetPostLoadCalculations).
class PostLoadCalculations {
public:
    virtual ~PostLoadCalculations() = default;
    virtual void RebuildSafetyCaseFlags(CTarvoACalc& model) = 0;
    virtual void RefreshSafetyResultForces(CTarvoACalc& model) = 0;
    virtual void BuildPileDrawElements(CTarvoACalc& model) = 0;
    virtual void UpdateEarthPressCoefficients(CTarvoACalc& model, int selection) = 0;
    // Documents before 3.00 only. The action forces at the footing centre of a direction afresh:
    // 1, or 0 on failure. Without a calculation nothing is recomputed.
    virtual int CalcStabilityForces(CTarvoACalc& /*model*/, int /*direction*/) { return 1; }
    // The section forces of every case of a level-1 footing position (bending or shear) afresh
    // into its case results: 1, or 0 when they cannot be computed (the results then stay).
    virtual int RecalcFootingPositionForces(CTarvoACalc& /*model*/, int /*shear*/, int /*section*/, int /*side*/,
                                            std::ptrdiff_t /*position*/) {
        return 1;
    }
};

}  // namespace abutment
