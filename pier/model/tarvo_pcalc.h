#pragma once
// Model root of a pier document: every input value, option, load case, stored result and report
// setting of one pier, as member records; the document writes and reads them in one fixed order.
// Forms and dialogs reach them through the operations below, the calculations (pier/calc) through
// the operations that delegate to them.
//
// Directions: 0 the bridge axis, 1 perpendicular to it.

#include "common/model/forces/force_list.h"
#include "common/model/forces/force_total.h"
#include "common/model/loads/anyload_list.h"
#include "common/model/loads/calc_case_root.h"
#include "common/model/soil/earth_press_info.h"
#include "common/pile/import/pile_reaction_import.h"
#include "common/model/soil/surcharge_soil.h"
#include "common/model/soil/water_level_info.h"
#include "common/report/format/print_form_info.h"
#include "common/report/order/print_order.h"
#include "common/model/loads/kh_info.h"
#include "common/model/loads/unit_weight.h"
#include "common/rc/materials/rc_member.h"
#include "common/rc/positions/footing_check_root_set.h"
#include "pier/model/beam/pier_beam_info.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/footing/footing_option.h"
#include "pier/model/footing_force_recalc.h"
#include "pier/model/footing/footing_shape.h"
#include "pier/model/footing/footing_slab_root.h"
#include "pier/model/loads/shoe_load_position.h"
#include "pier/model/loads/superload_method.h"
#include "pier/model/loads/wind_force_info.h"
#include "pier/model/pile/pile_draw_elements.h"
#include "pier/model/pile/tarvo_pile_arrangement.h"
#include "pier/model/seat/pier_shoe_seat_info.h"
#include "pier/model/seismic/eq_case_root.h"
#include "pier/model/seismic/eq_lv2_super_struct_weight_info.h"
#include "pier/model/stability/safety_basic_info.h"
#include "pier/model/stability/safety_direct_info.h"
#include "pier/model/stability/safety_results.h"
#include "pier/model/structure/tarvo_body_option.h"
#include "pier/model/structure/tarvo_struct_pier.h"
#include "pier/model/structure/tarvo_volume.h"
#include "pier/model/tarvo_calc_flag.h"
#include "pier/model/tarvo_option_info.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Archive;
class CalcProgressHost;
}

namespace pier {

class CColumnChangeInfo;
class CColumnMomentRoot;
class CColumnMrListRoot;
class CPierBeamMomentRoot;
class CPierBeamShearPosition;

namespace calc {
struct ColumnChangeArrangement;
}  // namespace calc

// The footing check lists (sections A-A to D-D at both levels) and their shared accessors come
// from FootingCheckRootSet.
class CTarvoPCalc : public FootingCheckRootSet<4, 4> {
public:
    // --- The document's stream and a new document (tarvo_pcalc_document.cpp) ---
    // The values of a new document: file version 0, the globals from the options, the default page
    // format with the chapters' contents levels, and the print order of a new document.
    void InitNewData();
    // Every input and stored result loaded, the steel-bar table loaded once for the process, and
    // the values of a new document.
    CTarvoPCalc();
    CTarvoPCalc(const CTarvoPCalc&) = delete;
    CTarvoPCalc& operator=(const CTarvoPCalc&) = delete;
    // The members in the document file's order. The document sets the file version before loading;
    // reading takes each member in the layout of that version and ends with the repairs that older
    // documents need.
    void Serialize(platform::Archive& ar);
    // One step profile as its eight doubles.
    static void SerializeStepProfile(platform::Archive& ar, StepProfileValues& profile);
    // major × 100 + minor of the document being read; 0 in a new one.
    std::int32_t GetFileVersion() const { return m_nFileVersion; }
    void SetFileVersion(std::int32_t version) { m_nFileVersion = version; }

    // The report's page format and print order, saved with the document.
    CPrintFormInfo& GetPrintForm() { return m_printForm; }
    const CPrintFormInfo& GetPrintForm() const { return m_printForm; }
    PrintOrder& GetPrintOrder() { return m_printOrder; }
    const PrintOrder& GetPrintOrder() const { return m_printOrder; }
    // The page format's contents levels: both levels of each chapter 0..10 set to the depth that
    // chapter offers.
    void SetDefaultContentsLevels();

    // Bits 0 and 1 of the check, after loading, for footing shear cases whose check target or shear
    // span changed: once both are set the check is not run again for the document. 3 in a new one.
    std::int32_t GetPostLoadState() const { return m_nPostLoadState; }
    // 1 when every bit of the mask is set.
    std::int32_t IsPostLoadStateSet(std::int32_t mask) const { return (m_nPostLoadState & mask) == mask ? 1 : 0; }
    void SetPostLoadState(std::int32_t mask) { m_nPostLoadState |= mask; }

    // --- Repairs of older documents after loading (tarvo_pcalc_repairs.cpp) ---
    // Up to 3.02 the force position of a level-1 footing shear position was kept apart from its
    // results: it becomes shear value 40 of the first case's result.
    void FixOldShearPositions();
    // 0 when an arbitrary load of a document before 4.01 was re-assigned on reading, else 1.
    int CheckAnyloadAssignment() const;
    // Before 3.00 the forces at the footing's underside and at the footing check positions were
    // computed without passive earth pressure: recomputes them (with the calculations lent for the
    // reading), and before 2.09 asks whether the level-1 footing results that took passive step
    // pressure are to be marked not done.
    void RecalcOldFootingForces();
    // The calculations that reading a document and a change of the foundation type run (the
    // document gives its model root the program's); null: none are run.
    void SetForceRecalc(FootingForceRecalc* recalc) { m_forceRecalc = recalc; }
    // 1 when the check position lies at the section on the step side and a case result of it
    // holds a step earth-pressure element with a negative V.
    int IsStepPressurePassive(int shear, int section, int side, std::ptrdiff_t position, int level1) const;

    // --- Readers of older documents (tarvo_pcalc_old_readers.cpp) ---
    // Each reads its part of the stream in the layout of the file version held, at the place the
    // stream reader calls it, and puts the old values where the current members keep them.
    // The first earth-pressure record behind the step; before 3.07 its rule and input method come
    // from the general options' old earth-pressure settings.
    void ReadStepEarthPressure(platform::Archive& ar);
    // Both load-case lists of documents before 4.11, emptied first.
    void ReadOldCalcCases(platform::Archive& ar);
    // The arbitrary loads, emptied first (before 3.00 behind an unused int).
    void ReadAnyloads(platform::Archive& ar);
    // Before 4.01 a concentrated force or moment acted at the footing top and a column load had no
    // lower end: the fifth value becomes minus the footing thickness, the fourth value 0.
    void FixOldAnyloads();
    void ReadDirectFoundationData(platform::Archive& ar);
    // The four level-2 superstructure weights; before 4.07 the second of a direction is a copy of
    // the first. Needs the load cases read.
    void ReadLevel2SuperWeights(platform::Archive& ar);
    // Stability results of documents before 3.04, converted and appended to the direction's list.
    void ReadSafetyResultsV200(platform::Archive& ar, int direction);
    void ReadSafetyResultsV210(platform::Archive& ar, int direction);
    void ReadSafetyResultsV300(platform::Archive& ar, int direction);
    // The page format, the print-order head and the chapters' records; before 4.01 eight
    // chapters in the old numbering.
    void ReadPrintSettings(platform::Archive& ar);
    // The page format of documents before 2.09, which also holds the print-order head.
    void ReadOldPageFormat(platform::Archive& ar);
    // Chapter index of documents before 4.01 in today's numbering.
    static int MapOldChapter(int chapter);

    // Options are edited on a copy and handed back; setting them also sets the globals.
    void GetOptionInfo(CTarvoOptionInfo& out) const { out.CopyFrom(m_optionInfo); }
    void SetOptionInfo(const CTarvoOptionInfo& in);

    // Result validity by the bits of CalcBit; bits above 0x4000 are passed over.
    // Marks the calculations of the mask as not done and resets their results.
    void ClearCalcDone(std::int32_t mask);
    // Calculations report their success here: done = 0 clears like ClearCalcDone and returns 0,
    // else marks the mask as done, touching no results, and returns mask.
    std::int32_t SetCalcDone(std::int32_t mask, std::int32_t done);
    // Nonzero when any calculation of the mask is done. With directFlag set, bit 0x400 reads the
    // direct-foundation stability flag whatever the foundation type.
    std::int32_t IsCalcDone(std::int32_t mask, std::int32_t directFlag) const;

    // Switch the chosen footing check roots off, deleting their results (section 0-3 or -1 for all,
    // side 0-1 or -1 for both; level1 1 for level 1, 0 for level 2), and clear the matching done
    // flag whatever the choice.
    void ResetFootingMomentChecks(std::int32_t section, std::int32_t side, std::int32_t level1);
    void ResetFootingShearChecks(std::int32_t section, std::int32_t side, std::int32_t level1);
    // Slab 0-3, or -1 for all four, which also clears the slab done flag.
    void ResetFootingSlabChecks(std::int32_t slab);

    // 0 direct foundation, 1 pile foundation.
    std::int32_t GetFoundationType() const { return m_nFoundationType; }
    // A change of the foundation type discards the stability results and level-2 cases (their
    // summary counts go back to "not calculated"); a direct foundation then rebuilds its level-2
    // cases. Setting the type held changes nothing.
    void SetFoundationType(std::int32_t type);

    // --- Where the footing steps (tarvo_pcalc_step.cpp) ---
    // 0 when the footing steps along the bridge axis (step position 0 起点方向 or 2 終点方向), else 1.
    int GetStepDirection() const;
    // -1.0 for the step direction when the footing steps towards the end or the right side (step
    // position 2 or 3), else +1.0. For the sign and the offset any direction other than 0 is the
    // perpendicular one.
    double GetStepSign(int direction) const;
    // The column-centre offset from the footing centre: o0 for direction 0, -o1 for any other.
    double GetColumnOffset(int direction) const;

    void GetBodyOption(CTarvoBodyOption& out) const { out.CopyFrom(m_bodyOption); }
    // Offsets o0 (along the bridge axis) and o1 (across it) as stored.
    const std::array<double, 2>& GetColumnOffsets() const { return m_dColumnOffset; }

    // Takes the body options, copies the pier's shape choices into the pier dimensions, the cap
    // beam and the column, brings the footing shape up to date, empties the second bearing line of
    // a level beam top, and gives the first step earth-pressure records the step direction's kh.
    void SetBodyOption(const CTarvoBodyOption& in);
    static void ClearStepProfile(StepProfileValues& profile) { profile.fill(0.0); }
    static void CopyStepProfile(const StepProfileValues& from, StepProfileValues& to) { to = from; }
    // The column width along the bridge axis (direction 0) or across it, as entered or (entered 0)
    // the width the column checks use.
    double GetStructDimension(int direction, int entered) const;
    // Half the entered column width B3 of a circular column, else 0.
    double GetColumnRadius() const;
    // Sets the third dimension of the ten solids of the force calculations.
    void SetForceTotalDepth(double value);
    // Sets the done flag of the footing slab checks (slab nonzero), else of the level-1 (level1
    // nonzero) or level-2 shear (shear nonzero) or bending checks from their lists: done when a
    // check position is switched on, else cleared with its results. SetCalcDone's answer.
    std::int32_t RefreshFootingDoneFlag(int shear, int level1, int slab);

    // The bearing loads of every cap-beam case sized to the bearings of line 1 and, where the beam
    // top is not level (two bearing lines), of line 2, else none.
    void SyncBeamShoeLoadCounts();
    // Bearing positions of bearing line 0 or (any other line) 1.
    const CPierShoeLoadPositionArr& GetShoeLoadPositions(int line) const { return m_shoeLoadPositions[Side(line)]; }
    void SetShoeLoadPositions(const CPierShoeLoadPositionArr& in, int line) {
        m_shoeLoadPositions[Side(line)].CopyFrom(in);
    }
    CTarvoVolume& GetVolume() { return m_volume; }
    const CTarvoVolume& GetVolume() const { return m_volume; }
    // The wind force data: set by the load-case forms and never stored.
    CWindForceInfo& GetWindForceInfo() { return m_windForce; }
    const CWindForceInfo& GetWindForceInfo() const { return m_windForce; }
    // When the bridge-seat data take their seats from the bearing positions: two seat lines when both
    // bearing lines hold a bearing, else one.
    void UpdateSeatLineRule();

    // --- Unit weights and seismic coefficients (tarvo_pcalc_weights.cpp) ---
    // Readers copy what they need from these.
    const CUnitWeight& GetUnitWeight() const { return m_unitWeight; }
    const CKhInfo& GetKhInfo() const { return m_khInfo; }
    // Takes the unit weights and copies the step-soil pair (normal, submerged) into the soil
    // weights of both earth-pressure records behind the step and both of the column.
    void SetUnitWeight(const CUnitWeight& in);
    // Takes the coefficients of one direction, then copies the step-soil coefficient of the step
    // direction into the seismic coefficient (slot 0) of the first earth-pressure record behind
    // the step and of the column's level-1 record. False, and nothing changed, for a direction
    // other than 0 or 1.
    bool SetKhDirectionInfo(int direction, const CKhDirectionInfo& in);

    // The earth-pressure record behind the footing step: 0 the one of the stability and footing
    // checks, 1 the second one; null for another index.
    const CEarthPressInfo* GetStepEarthPressRecord(int which) const;
    // The same for the calculations, which compute its coefficients when they need them.
    CEarthPressInfo* GetStepEarthPressRecord(int which);

    // --- Footing, pier dimensions, soil and water (tarvo_pcalc_geometry.cpp) ---
    // Positions x run along the step direction from the footing's toe end (x = 0) to its heel end
    // (x = L); levels are heights above the footing's lowest underside.
    void GetFootingShape(CTarvoFootingShape& out) const { out = m_footingShape; }
    // Takes the shape, brings the derived values up to date (T and L of in do not survive), then
    // gives the pile rows the plan L by W.
    void SetFootingShape(const CTarvoFootingShape& in);
    const CTarvoFootingShape& GetFootingShapeRecord() const { return m_footingShape; }
    // T and L from the profiles (a one-step footing has its second-step values cleared), the
    // column base level from the column's height basis, then the pier's derived dimensions.
    void UpdateFootingShape();
    // Stores o0 (along the bridge axis) and o1 (across it), then UpdateFootingShape.
    void SetColumnCenterPosition(const std::array<double, 2>& offsets);
    double GetFootingThickness() const { return m_footingShape.m_dThickness; }
    // L for the step direction, W for the other one.
    double GetFootingLength(int direction) const;
    // The column centre in the direction: the offset; in the step direction measured from the toe
    // end with the step sign, s·L/2 + o, rounded to 3 decimals.
    double GetColumnCentreOffset(int direction) const;
    // Height of the top surface at x; at a vertical step face lowerSide chooses the lower level.
    double GetFootingDepthAt(double x, int lowerSide) const;
    // Height of the underside above its lowest level at x.
    double GetFootingUndersideAt(double x) const;
    // Ground line of the surcharge soil through the column centre, not rounded.
    double GetGroundLevelAt(double x) const;
    // Distance from the column face to the footing edge on side 1-4 (1 and 3 across the bridge
    // axis, any other along it), with the column check widths or the entered widths; rounded to 3.
    double GetEdgeDistance(int side, int useCheckWidths) const;
    // Distance from a point x of footing check section 0-3 (0 and 1 along the bridge axis) to the
    // footing edge on that section's side; x below -0.0001 means the column face (check widths).
    double GetEdgeDistanceFrom(int section, double x) const;
    // The same measured from the column centre line less the offset: the query the section forces use.
    double GetSideEdgeDistance(int side, double offset) const { return GetEdgeDistanceFrom(side, offset); }
    // The pier dimensions, edited on a copy; setting them re-derives the footing shape.
    const CTarvoStructPier& GetStructPier() const { return m_struct; }
    void SetStructPier(const CTarvoStructPier& in);
    CTarvoStructPier& GetStructPierRecord() { return m_struct; }
    // Surcharge soil; setting it drops the cached stretches of the footing top under it.
    const CTarvoSoilData& GetSoilData() const { return m_soil; }
    void SetSoilData(const CTarvoSoilData& in);
    // The stretches of the footing top under the soil's ground line, a cache built on demand.
    void ClearSoilPositions() { m_soil.DeleteAll(); }
    void BuildSoilPositions();
    int HasSoilPositions() const { return m_soil.GetPositionCount() != 0 ? 1 : 0; }
    // Water level 0 (ordinary, "常時") or, for any other which, 1 (seismic, "地震時").
    void GetWaterLevel(CWaterLevelInfo& out, int which) const { out.Copy(m_waterLevel[which != 0 ? 1 : 0]); }
    void SetWaterLevel(const CWaterLevelInfo& in, int which) { m_waterLevel[which != 0 ? 1 : 0].Copy(in); }

    // --- Working records of the force calculations, never stored ---
    // The solid table: ten solids that the weight builders fill and sum.
    std::array<CForceTotal, 10>& GetShapeTable() { return m_forceTotals; }
    const std::array<CForceTotal, 10>& GetShapeTable() const { return m_forceTotals; }
    // Which (seismic, buoyancy) combinations the last stability calculation made, per direction, and
    // with which earth-pressure side behind the step; the report reads them.
    using CaseFlags = std::array<std::array<std::array<std::int32_t, 2>, 2>, 2>;
    CaseFlags& GetStabilityCaseFlags() { return m_stabilityCaseFlags; }
    const CaseFlags& GetStabilityCaseFlags() const { return m_stabilityCaseFlags; }
    CaseFlags& GetStepPressureCaseFlags() { return m_stepPressureCaseFlags; }
    const CaseFlags& GetStepPressureCaseFlags() const { return m_stepPressureCaseFlags; }
    // Which level-2 footing results on the step's side carry the step earth pressure, by the
    // result's inertia side and buoyancy ([side][buoyancy][0]); the report reads it.
    CaseFlags& GetEqStepPressureCaseFlags() { return m_eqStepPressureCaseFlags; }
    const CaseFlags& GetEqStepPressureCaseFlags() const { return m_eqStepPressureCaseFlags; }

    // --- Arbitrary loads (tarvo_pcalc_loads.cpp) ---
    // Copies load index (from 0) into out; false, out untouched, when index is negative or not
    // below the number of loads.
    bool GetAnyload(CAnyloadInfo& out, std::ptrdiff_t index) const;
    // Replaces load index by a copy of in; false, nothing changed, for an index out of range.
    bool SetAnyload(const CAnyloadInfo& in, std::ptrdiff_t index);
    void AddAnyload(const CAnyloadInfo& in);
    std::size_t GetAnyloadCount() const { return m_anyloads.GetCount(); }
    // Empties the list (the arbitrary-load form replaces it as a whole).
    void RemoveAllAnyloads() { m_anyloads.RemoveAll(); }

    // --- Load cases of the stability and column design (tarvo_pcalc_loads.cpp) ---
    // Zero for a direction other than 0 or 1.
    std::size_t GetCalcCaseCount(int direction) const;
    // Null for an index out of range or a direction other than 0 or 1.
    CTarvoCalcCaseBase* GetCalcCase(int direction, std::ptrdiff_t index);
    const CTarvoCalcCaseBase* GetCalcCase(int direction, std::ptrdiff_t index) const;
    // Appends the case, which the list then owns. False, the case discarded, for a null case or a
    // direction other than 0 or 1.
    bool AddCalcCase(int direction, std::unique_ptr<CTarvoCalcCaseBase> calcCase);
    // Empties both lists, deleting their cases.
    void RemoveAllCalcCases();
    // True when a case of the direction has an inertia force; false for another direction.
    bool HasInertiaForceCase(int direction) const;

    // --- Superstructure-load input per direction (tarvo_pcalc_loads.cpp) ---
    // Both copy the whole record; false, nothing copied, for a direction other than 0 or 1.
    bool GetSuperloadMethod(CSuperloadMethod& out, int direction) const;
    bool SetSuperloadMethod(const CSuperloadMethod& in, int direction);

    // --- Footing options, level-2 footing check roots and slab checks (tarvo_pcalc_footing.cpp) ---
    void GetFootingOption(CFootingOption& out) const { out.CopyFrom(m_footingOption); }
    // Takes the options; the footing member's environment, cover reference and minimum-rebar
    // standard follow them and the general options.
    void SetFootingOption(const CFootingOption& in);
    // 1 for a pile foundation, else the option that the ground reaction acts.
    std::int32_t ConsidersGroundReaction() const;
    const CRcMember& GetFootingMember() const { return m_footingMember; }
    // The footing member as the footing checks set it up before a run.
    CRcMember& GetFootingMemberRecord() { return m_footingMember; }
    // Slab 0-3, one per check section; null, or a switched-off flag 0, for another index.
    CFootingSlabRoot* GetFootingSlabRoot(int index);
    const CFootingSlabRoot* GetFootingSlabRoot(int index) const;
    std::int32_t GetFootingSlabFlag(int index) const;

    const CTarvoCalcFlag& GetCalcFlag() const { return m_calcFlag; }
    CPierBeamInfo& GetBeamInfo() { return m_beam; }
    const CPierBeamInfo& GetBeamInfo() const { return m_beam; }
    CPierColumnInfo& GetColumnInfo() { return m_column; }
    const CPierColumnInfo& GetColumnInfo() const { return m_column; }
    // The bridge-seat check data; its done flag is bit 0x1000. Not stored in the document.
    CPierShoeSeatInfo& GetShoeSeatInfo() { return m_shoeSeat; }
    const CPierShoeSeatInfo& GetShoeSeatInfo() const { return m_shoeSeat; }

    // --- Stability, piles and level-2 cases (tarvo_pcalc_stability.cpp) ---
    // In these a direction other than 0 is the perpendicular one.
    CTarvoSafetyDirectInfo& GetSafetyDirectInfo() { return m_safetyDirectInfo; }
    const CTarvoSafetyDirectInfo& GetSafetyDirectInfo() const { return m_safetyDirectInfo; }
    // The slope position across the step of the direct-foundation data.
    std::int32_t GetDirectFoundationOption() const { return m_safetyDirectInfo.m_nSlopePosition; }
    CTarvoSafetyBasicInfo& GetSafetyBasicInfo(int direction) { return m_safetyBasicInfo[Side(direction)]; }
    const CTarvoSafetyBasicInfo& GetSafetyBasicInfo(int direction) const { return m_safetyBasicInfo[Side(direction)]; }
    int GetSafetyResultCount(int direction) const;
    // The result at index; null out of range (never appends).
    const CTarvoSafetyBase* FindSafetyResult(int direction, std::ptrdiff_t index) const;
    // The result at index; index = count appends a new result of the foundation type (pile result
    // for a pile foundation) and answers it; null for any other index.
    CTarvoSafetyBase* GetSafetyResult(int direction, std::ptrdiff_t index);
    // Appends the result, which the list then owns, and sets the direction's result count to the
    // list's size: 1; 0 for a null result.
    int AppendSafetyResult(std::unique_ptr<CTarvoSafetyBase> result, int direction);
    // Deletes the results from index n on; the result count of the basic data stays.
    void TruncateSafetyResults(int direction, std::ptrdiff_t n);
    // Empties both result lists and both level-2 case lists.
    void RemoveSafetyResults();
    // Level-2 superstructure weights [direction][index 0 or 1].
    CEqLV2SuperStructWeightInfo& GetLevel2SuperWeight(int direction, int index) {
        return m_level2SuperWeight[Side(direction)][index != 0 ? 1 : 0];
    }
    const CEqLV2SuperStructWeightInfo& GetLevel2SuperWeight(int direction, int index) const {
        return m_level2SuperWeight[Side(direction)][index != 0 ? 1 : 0];
    }
    CTarvoPileArrangement& GetPileArrangement() { return m_pileArrangement; }
    const CTarvoPileArrangement& GetPileArrangement() const { return m_pileArrangement; }
    // The quantities' pile item follows the foundation: on piles it is counted with the pile
    // diameter, the length of one pile, the number of piles and the arrangement's title; otherwise
    // it is not counted and keeps its values.
    void CopyPileDataToVolume();
    CEqCaseRoot& GetEqCaseRoot() { return m_eqCaseRoot; }
    const CEqCaseRoot& GetEqCaseRoot() const { return m_eqCaseRoot; }
    // The pile drawing list of a direction, rebuilt from the arrangement; not stored.
    CPileDrawElementRoot& GetPileDrawElementRoot(int direction) { return m_pileDrawRoots[Side(direction)]; }
    // Copies the direction's drawing list into out; returns 1.
    int CopyPileDrawElements(int direction, CPileDrawElementRoot& out) const;

    // --- Pile reactions taken over from a file (tarvo_pcalc_pile_import.cpp) ---
    static constexpr int kImportPileDocument = 0;  // a document of the pile-foundation program
    static constexpr int kImportTextFile = 1;      // the text exchange file of pile reactions
    // Reads the file, checks its pile layout against this model's and its case counts against the
    // lists, and takes its reactions (level 1 or level 2) into the reaction tables of the cases of
    // both directions, converted into this document's unit system. Everything or nothing: the
    // tables and the rows' inclinations change only when the whole file was taken over, and then 1 is
    // returned; every failure is shown in a message and returns 0 with nothing changed.
    int ImportPileReactions(int source, const std::string& path, int level2, int sameRow,
                            const PileReactionCases& cases0, const PileReactionCases& cases1);
    // The reactions of a direction from the imported model into the tables, times the unit factor.
    int CopyImportedReactions(int direction, const CSafetyPileInfo& model, const PileReactionCases& cases, int level2,
                              int sameRow, double unitFactor) const;
    // The reactions of a direction from the text file, row by row of this model's pile arrangement.
    int ReadTextReactions(int direction, TextLineReader& file, const std::string& path, const std::string& title,
                          const PileReactionCases& cases, int level2, int sameRow) const;

    // --- Calculations (defined in the calculation library pier/calc, which these delegate to) ---
    // Stability: the action forces of both directions (a failure shows the direction's message),
    // then the direct-foundation checks; the summaries back to "not calculated".
    int CalcStability();
    int CalcStabilityForces(int direction);
    int CheckDirectFoundation();
    void ResetSafetyBasicInfos();
    // 1 when the primed bearing-capacity factors Nc' and Nγ' apply in the direction: a slope method
    // of the ultimate bearing capacity is chosen, the direction is the step direction or the slope
    // lies across the step, and the direction's slope angle β exceeds 0.00001 degrees; else 0.
    int UsesSlopeFactors(int direction) const;
    // 1 when a calculation of the type (0 cap beam ... 6 quantities) may run; else its message.
    int CheckCalcPreconditions(int type);
    // The solid table as the weight builders left it, for the report's body-weight tables.
    void ResetShapes();
    int GetShapeCount() const;
    bool GetShape(int index, CForceTotal& out) const;
    // Force lists of the body parts, the surcharge soil, the buoyancy of a water level and the
    // superstructure of a case, about the footing's reference point.
    void CalcBeamWeightForces(int direction, CForceList& out, int aboutColumn, double cutLevel);
    void CalcColumnWeightForces(int direction, CForceList& out, int aboveSection, double cutLevel);
    void CalcFootingWeightForces(int direction, CForceList& out);
    void CalcFootingVoidWeightForces(int direction, CForceList& out);
    void CalcFootingNetWeightForces(int direction, CForceList& out);
    void CalcSurchargeSoilForces(int direction, CForceList& out);
    void CalcBuoyancyForces(int direction, const CWaterLevelInfo& water, CForceList& out);
    int CalcSuperstructureForces(int direction, int caseIndex, int inertiaDirection, CForceList& out,
                                 int aboutSection, double sectionLevel);
    void CalcSuperstructureDeadForces(int direction, int caseIndex, CForceList& out);
    // The column, on its own record or a form's working copy: the design forces of a level-1 case
    // at a height (F names the direction, case, inertia direction and buoyancy), the shear check of
    // a shear case, the governing shear cases of a direction, how the cases meet the water (into
    // the model's column), the section change n, and the level-2 check shown by host (a caller that
    // runs it without a window, where no question of the check can be answered, says so with a
    // null host); a failed level-2 run names its case in failedCase when given.
    int GetColumnDesignForce(const CPierColumnInfo& column, int sectionIndex, CForceList& F, double z, int anyloadFlag,
                             CForceTableRoot* table);
    int CalcColumnShearCase(CPierColumnInfo& column, int direction, int caseNumber, int& needsBars);
    int FindGoverningColumnShearCases(int direction, CPierColumnInfo& column);
    int CheckColumnWaterRelation();
    int CalcColumnSectionChange(CPierColumnInfo& column, int n, const calc::ColumnChangeArrangement& arrangement,
                                CColumnChangeInfo& record);
    // The steps of a check-section run of the bending check dialog, on the column given: the design
    // forces of every case variant of the direction at height z into forces and, when results is
    // given, into its case results of the direction (base: the base section whose case results tell
    // whether the step earth pressure acts above the base, for a base section not yet stored; null:
    // the column's first section); the stresses of a section change before H8.12; the first-yield
    // moments of a check section's sides; the arbitrary-load heights of a bending list; the
    // resisting (or first-yield) moments at every bending position.
    int CalcColumnSectionForces(CPierColumnInfo& column, const CColumnMomentRoot* base, CColumnMomentRoot* results,
                                CForceListRoot& forces, int direction, double z);
    int CalcColumnChangeStresses(CPierColumnInfo& column, int direction,
                                 const calc::ColumnChangeArrangement& arrangement, CColumnChangeInfo& record);
    int CalcColumnSectionYieldMoments(CPierColumnInfo& column, int direction, CColumnMomentRoot& section);
    int BuildColumnAnyloadPositions(CPierColumnInfo& column, int direction, CColumnMrListRoot& list);
    int CalcColumnResistingMoments(CPierColumnInfo& column);
    int RunColumnLevel2Check(CPierColumnInfo& column, platform::CalcProgressHost* host,
                             std::string* failedCase = nullptr);
    // Every quantity of the pier into its quantity record, then the record's cost; 0 after the
    // message when the excavation line cuts the footing underside.
    int CalcQuantities();
    // The cap beam with the model's bearings: the forces of every case of list kind at a moment
    // section x and at a shear position of side, its shear positions, and its ultimate results.
    int CalcBeamMomentForces(int side, int kind, double x, CPierBeamMomentRoot& root, CForceListRoot& forces);
    int CalcBeamShearForces(int side, int kind, CPierBeamShearPosition& position, CForceListRoot& forces,
                            CForceListRoot& supportForces);
    int SetBeamShearPositions();
    int CalcBeamUltimateResults();
    // The bridge-seat records from the model's bearings (or the entered ones checked again); 0
    // after its message when a bearing line cannot be sized.
    int InitShoeSeatData();

private:
    // The reading half of Serialize (tarvo_pcalc_load.cpp).
    void Load(platform::Archive& ar);
    // The pile rows span the footing's plan: L along the step direction, W across it.
    void FitPileArrangementToFooting();

    static bool IsDirection(int direction) { return direction == 0 || direction == 1; }
    // Array index of a direction where any value other than 0 is the perpendicular one.
    static std::size_t Side(int direction) { return direction != 0 ? 1 : 0; }
    // The step-soil seismic coefficient of the step direction into the first record behind the
    // step and the column's level-1 record.
    void ApplyStepSoilKh();

    std::int32_t m_nFileVersion = 0;
    CTarvoCalcFlag m_calcFlag;
    CTarvoOptionInfo m_optionInfo;
    std::int32_t m_nFoundationType = 0;
    std::int32_t m_nPostLoadState = 3;
    CTarvoBodyOption m_bodyOption;
    CUnitWeight m_unitWeight;
    CKhInfo m_khInfo;
    // Earth pressure behind the footing step: [0] for the stability and footing checks, [1] the
    // second record.
    std::array<CEarthPressInfo, 2> m_stepEarthPress{CEarthPressInfo{0, 0, 10.0},
                                                    CEarthPressInfo{0, 0, 10.0}};
    std::array<CCalcCaseRootBase, 2> m_calcCases;        // per direction
    std::array<CSuperloadMethod, 2> m_superloadMethod;  // per direction
    CAnyloadList m_anyloads;
    std::array<double, 2> m_dColumnOffset{};  // o0 along the bridge axis, o1 across it
    CPierBeamInfo m_beam;
    CPierColumnInfo m_column;
    CFootingOption m_footingOption;
    CRcMember m_footingMember = NewFootingMember();
    // The footing check lists: FootingCheckRootSet.
    std::array<CFootingSlabRoot, 4> m_slabRoots;
    CPierShoeSeatInfo m_shoeSeat;
    std::array<CPierShoeLoadPositionArr, 2> m_shoeLoadPositions;  // bearing line 1, 2
    CTarvoVolume m_volume;
    CWindForceInfo m_windForce;  // never stored
    CTarvoSafetyDirectInfo m_safetyDirectInfo;
    std::array<CTarvoSafetyBasicInfo, 2> m_safetyBasicInfo;                       // per direction
    std::array<std::array<CEqLV2SuperStructWeightInfo, 2>, 2> m_level2SuperWeight;  // [direction][index]
    std::array<std::vector<std::unique_ptr<CTarvoSafetyBase>>, 2> m_safetyResults;   // per direction
    CTarvoPileArrangement m_pileArrangement;
    CEqCaseRoot m_eqCaseRoot;
    std::array<CPileDrawElementRoot, 2> m_pileDrawRoots;  // per direction, not stored
    CTarvoSoilData m_soil;
    std::array<CWaterLevelInfo, 2> m_waterLevel;  // ordinary, seismic
    CTarvoStructPier m_struct;
    CTarvoFootingShape m_footingShape;
    std::array<CForceTotal, 10> m_forceTotals;
    CaseFlags m_stabilityCaseFlags{};    // [direction][seismic][buoyancy]
    CaseFlags m_stepPressureCaseFlags{};  // [side][seismic][buoyancy]
    CaseFlags m_eqStepPressureCaseFlags{};  // [inertia side][buoyancy][0]
    CPrintFormInfo m_printForm;
    PrintOrder m_printOrder;
    FootingForceRecalc* m_forceRecalc = nullptr;  // the document's, not owned
};

}  // namespace pier
