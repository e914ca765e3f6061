#pragma once
// Model root of a pier document. For now it holds the general options, the result-validity flags,
// the foundation type, the body options and the column-centre offsets, the footing shape, the pier
// dimensions, the surcharge soil and the water levels (which the document's stream does not carry
// yet), the unit weights and seismic
// coefficients, the two earth-pressure records behind the footing step, the load cases, the
// superstructure-load input and the arbitrary loads, the cap-beam and column records, the
// bridge-seat check data, the stability data and results, the level-2 superstructure weights and
// cases, and the pile arrangement with its drawing lists; every other input, result and report
// setting of the pier joins it as its records are built.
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
#include "common/rc/positions/level2_check_roots.h"
#include "pier/model/beam/pier_beam_info.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/footing/footing_option.h"
#include "pier/model/footing/footing_shape.h"
#include "pier/model/footing/footing_slab_root.h"
#include "pier/model/loads/superload_method.h"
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
}

namespace pier {

class CTarvoPCalc {
public:
    // --- The document's stream and a new document (tarvo_pcalc_document.cpp) ---
    // The values of a new document: file version 0, the globals from the options, the default page
    // format with the chapters' contents levels, and the print order of a new document.
    void InitNewData();
    // The members in the document file's order. The document sets the file version before loading.
    void Serialize(platform::Archive& ar);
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

    // Reset the chosen footing check roots (section 0-3 or -1 for all, side 0-1 or -1 for both; level1
    // 1 for level 1, 0 for level 2) and clear the matching done flag. Setting the roots back to
    // their default positions needs the footing calculations, which are not built yet, so today
    // only the flags change.
    void ResetFootingMomentChecks(std::int32_t section, std::int32_t side, std::int32_t level1);
    void ResetFootingShearChecks(std::int32_t section, std::int32_t side, std::int32_t level1);
    // Slab 0-3, or -1 for all four, which also clears the slab done flag.
    void ResetFootingSlabChecks(std::int32_t slab);

    // 0 direct foundation, 1 pile foundation.
    std::int32_t GetFoundationType() const { return m_nFoundationType; }
    void SetFoundationType(std::int32_t type) { m_nFoundationType = type; }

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
    // Direct access to the body options and the offsets, until the footing shape and the pier
    // dimensions that their setters keep up to date are held here. A change made through these
    // updates nothing else.
    CTarvoBodyOption& GetBodyOptionRecord() { return m_bodyOption; }
    std::array<double, 2>& GetColumnOffsetRecord() { return m_dColumnOffset; }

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
    // Takes the shape, then brings the derived values up to date (T and L of in do not survive).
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

    // --- Arbitrary loads (tarvo_pcalc_loads.cpp) ---
    // Copies load index (from 0) into out; false, out untouched, when index is negative or not
    // below the number of loads.
    bool GetAnyload(CAnyloadInfo& out, std::ptrdiff_t index) const;
    // Replaces load index by a copy of in; false, nothing changed, for an index out of range.
    bool SetAnyload(const CAnyloadInfo& in, std::ptrdiff_t index);
    void AddAnyload(const CAnyloadInfo& in);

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
    // Section 0-3 (A-A to D-D), side 0 upper and 1 lower bars; null for another section or side.
    CEqMomentCheckRoot* GetEqMomentCheckRoot(int section, int side);
    const CEqMomentCheckRoot* GetEqMomentCheckRoot(int section, int side) const;
    CEqShearCheckRoot* GetEqShearCheckRoot(int section, int side);
    const CEqShearCheckRoot* GetEqShearCheckRoot(int section, int side) const;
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

private:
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
    // Index section × 2 + side.
    std::array<CEqMomentCheckRoot, 8> m_eqMomentRoots;
    std::array<CEqShearCheckRoot, 8> m_eqShearRoots;
    std::array<CFootingSlabRoot, 4> m_slabRoots;
    CPierShoeSeatInfo m_shoeSeat;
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
    CPrintFormInfo m_printForm;
    PrintOrder m_printOrder;
};

}  // namespace pier
