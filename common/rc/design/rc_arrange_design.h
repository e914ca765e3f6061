#pragma once
// The design of a member section's main reinforcement: the required-rebar tables are built over
// the bending directions and over one or two sections that are to carry the same bars (two check
// sections of a column, say); the direction and section with the largest requirement are kept and
// the selection dialog of the section's shape lets the user choose; the chosen bars end up in the
// section (and, with two sections, in both). While the dialog is open its pages call back into
// the design object. A caller makes one on the stack for one design and discards it.
//
// Lengths mm (SI) or cm, areas mm² or cm², forces kN and kN·m or tf and tf·m.

#include "common/rc/check/rc_need_as_table.h"
#include "common/rc/check/rc_section_calc.h"

#include <array>
#include <functional>
#include <cstdint>
#include <string>

class CRcBase;
class CRcBentStArrInfo;
class CRcEffectiveWidthInfo;
class CRcFootingYieldMomentInfo;
class CRcMember;
class CRcStressAnswerInfo;
class CSteelBar;

class CRcArrangeDesign {
public:
    static constexpr const char* kNoLoadCases = "荷重ｹｰｽが設定されていません";
    // No candidate of a face can be laid: every pitch is below its bar's own diameter.
    static constexpr const char* kNoArrangement = "鉄筋径以上のﾋﾟｯﾁで配筋できる組合せがありません";

    // Bars laid at a pitch below their own diameter would overlap: no arrangement. The pitch in mm;
    // the bar as the steel-bar table hands it out (diameter in mm under SI, else in cm).
    static bool PitchFitsBar(double pitchMm, const CSteelBar& bar);
    // The first layer of the face of the section whose pitch is below its bar's diameter, or -1
    // (layers without bars, and shapes whose layers have no pitch, are not looked at).
    int FindOverlappingLayer(const CRcBase& section, int face) const;
    // False when a candidate's bars would lie closer than their diameter (its pitch in mm below the
    // bar's diameter); a candidate without a pitch, or with a bar the table does not know, fits.
    // `bar` receives the candidate's bar when the table knows it.
    bool CandidateFits(const CRcNeedAsRecord& candidate, CSteelBar* bar = nullptr) const;

    CRcArrangeDesign() = default;
    CRcArrangeDesign(const CRcArrangeDesign&) = delete;
    CRcArrangeDesign& operator=(const CRcArrangeDesign&) = delete;

    // The whole design with the selection dialog: 1 when the user confirmed an arrangement; 0 with
    // *cancelled = 1 when the user cancelled (sections unchanged); 0 with *cancelled = 0 on a
    // failure (no load case, a table that cannot be built, missing member or sections).
    //
    // The requirement tables work on the sections under design (direction, unit width, widths,
    // depths) and the dialogs edit them in place (layers, widths, the records' pitch input); the
    // design keeps a copy of every section record it designs, taken before anything is changed, and
    // puts it back on any end but a confirmed arrangement (a cancel or a failure), so that such a
    // design leaves the sections as it found them. The sections keep their addresses.
    int SelectArrangement(int* cancelled);

    // ---- called by the selection dialogs while they are open ----
    // Required area and governing case of every face of the chosen section(s) with the bars they
    // now hold. 0 when a case calculation fails or a case is missing.
    int UpdateRequiredAreas();
    // Stresses of the face's governing case with the bars as they are. direction -1: 0 for faces 0
    // and 1, 1 for faces 2 and 3; section -1: the chosen section of that direction.
    int CalcGoverningStresses(int face, CRcStressAnswerInfo* answer, int direction, int section);
    // Balanced reinforcement of the face in the governing direction.
    int CalcFaceBalancedRebar(int face, CRcFootingYieldMomentInfo* record, int section);
    // Section width ← the effective width for the face's effective depth, then direction 0. 0
    // without an effective-width record.
    int UpdateLayoutValue(int face, int section);
    // Bar centroid of face 0 from its layers, then the width for H minus that centroid. Nothing
    // without an effective-width record; a face without bars keeps its centroid and width.
    void UpdateFaceCentroidAndWidth(CRcBentStArrInfo* record);
    // 1 when required areas come from the lever-arm formula (mode 0 with the lever-arm flag).
    int IsSimpleMode() const;
    // 0..6, an RcArrangeDialogKind, by the section's shape.
    int GetDialogKind() const;
    // Face table shown in the slot-th arrangement of a dialog; -1 when the shape has no such slot.
    int GetRebarGroupIndex(int slot) const;

    // ---- bookkeeping of the selection: local copies of the best tables ----
    // The larger required area of the first candidates of tables 2·direction and 2·direction + 1.
    double GetStoredMaxArea(int direction, const CRcNeedAsTableSet& tables) const;
    int StoreDirectionTables(int direction, CRcNeedAsTableSet& tables) const;
    int RestoreTables(const CRcNeedAsTableSet& tables);

    std::int32_t m_nDirectionSelection = 1;  // 0 both, 1 direction 0 only, 2 direction 1 only
    std::int32_t m_nSectionSelection = 1;    // 0 both sections, 1 the first only, 2 the second only
    std::array<std::int32_t, 2> m_nCallerInts{};  // kept for the callers
    std::array<std::string, 2> m_strCaptions;     // per section record: the decision dialogs' heading
    std::array<std::string, 4> m_strTexts;        // per face: its name in labels, tabs and messages
    CRcSectionCalc m_calc;                        // direction, case lists, options and the four tables
    const CRcMember* m_pMember = nullptr;         // not owned
    std::array<CRcBentStArrInfo*, 2> m_pSections{};        // not owned; each owns its section
    const CRcEffectiveWidthInfo* m_pEffectiveWidth = nullptr;  // optional; not owned
    std::int32_t m_nStressCheck = 1;   // the decision's check: 1 stresses ("応力計算結果"), 0 the yield moment
    // What the member's run checks of the bars besides the stresses (the footing's minimum bars), so
    // that the decision's verdict is the run's: the name of what the bars of the face fail on the
    // section as shown ("最小鉄筋量"), empty when they pass or the member checks nothing more.
    std::function<std::string(const CRcBase& section, int face)> m_failedBesidesStresses;
    std::int32_t m_nPitchPriority = 0; // 1: the dialogs open on pitches (counts follow); 0: on bar counts
    std::int32_t m_nDetailAllowed = 0; // four-face sections: 1 lets the decision edit the bars' detailed positions
    std::int32_t m_nSignFilter = 0;     // 0 every case, 1 only M >= 0, 2 only M <= 0
    std::int32_t m_nGroupCount = 0;     // groups of the shown tables (9)
    std::int32_t m_nCandidateCount = 0; // candidates of their first group (bars of the grade)
    std::int32_t m_nTableArgument = -1; // handed on to the table build
    std::int32_t m_nGoverningDirection = 0;  // direction whose tables are shown; -1 while selecting
    std::array<std::int32_t, 2> m_nChosenSection{0, 0};  // per direction; -1 while undecided
    std::array<std::array<std::int32_t, 2>, 2> m_nGoverningCases{{{-1, -1}, {-1, -1}}};  // per direction and face slot

private:
    // The section record of a direction (section index -1: the chosen one, 0 while undecided);
    // null when it or its section is missing.
    CRcBentStArrInfo* SectionRecord(int direction, int section) const;
    // The same, with the calculation turned to that direction, case list and section.
    CRcBentStArrInfo* UseSection(int direction, int section);
    int UsesCompressionBarFlag() const;

    // Steps of UpdateRequiredAreas. Over all cases: the largest required area and the largest |M|
    // with their cases; per face slot of one direction: the largest area and the case of the
    // largest |M|.
    struct OverallRequirement {
        double area = -1.0;
        double moment = -1.0;
        int areaCase = -1;
        int momentCase = -1;
    };
    struct SlotRequirement {
        std::array<double, 2> area{0.0, 0.0};
        std::array<int, 2> momentCase{-1, -1};
    };
    // Every face table of the direction in use: no required area, no governing or largest-moment
    // case.
    void ClearFaceRequirements(CRcBase& section);
    // The required area of every case that passes the sign filter, kept where it governs; 0 when a
    // case calculation fails.
    int CollectCaseRequirements(int direction, CRcBase& section, SlotRequirement& slots, OverallRequirement& overall);
    // Faces without a governing case take their largest moment's case.
    void TakeLargestMomentCases(int direction, CRcBase& section, const SlotRequirement& slots);
    // A round section's one value: the overall largest area, on face 0 of the governing direction.
    int StoreRoundRequirement(int governing, const OverallRequirement& overall);
};
