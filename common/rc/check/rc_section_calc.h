#pragma once
// The working object through which the member checks and the reinforcement dialogs run bending
// calculations on one section for one member: stresses of load cases, required tension bars (by
// trial stress solutions or by the yield moment), yield state and balanced reinforcement, and the
// resisting moment at which the allowable stresses are reached. A caller makes one on the stack,
// attaches a section, sets direction, forces and options, runs operations and discards it.
//
// Moments kN·m and axial forces kN with mm, mm², N/mm² (SI), or tf·m, tf, cm, cm², kgf/cm².
// Failures show their message where one is named and return 0.

#include "common/rc/check/rc_need_as_table.h"

#include <array>
#include <cstdint>
#include <span>

class CForceList;
class CForceListRoot;
class CRcBase;
class CRcEffectiveWidthInfo;
class CRcFootingYieldMomentInfo;
class CRcLevel2Calc;
class CRcMember;
class CRcNeedAs;
class CRcSegmentBase;
class CRcStressAnswerInfo;
struct CRcCoverPair;

// A section with the forces of one point, as the list operations walk them; `result` receives σs
// or the resisting moment.
struct CRcSectionForces {
    double N = 0.0;
    double M = 0.0;
    double result = 0.0;
    CRcBase* section = nullptr;
};

// The sign filter of the required-rebar and arrangement designs: 0 takes every case, 1 only cases
// with M >= 0, 2 only cases with M <= 0.
inline bool PassesSignFilter(int filter, double M) {
    return !((filter == 1 && M < 0.0) || (filter == 2 && M > 0.0));
}

// Bars taken as one area at one depth from the compression edge.
struct CRcLumpedSteel {
    double area = 0.0;
    double depth = 0.0;
};

class CRcSectionCalc {
public:
    static constexpr const char* kNotConverged = "必要鉄筋量の計算が収束しませんでした";
    static constexpr const char* kRequiredRebarFailed = "必要鉄筋量の計算に失敗しました";
    static constexpr const char* kYieldMomentFailed = "降伏曲げﾓｰﾒﾝﾄの計算に失敗しました";
    static constexpr const char* kResistingMomentFailed = "抵抗ﾓｰﾒﾝﾄの計算に失敗しました";

    CRcSectionCalc() = default;
    virtual ~CRcSectionCalc() = default;

    // Turns the section, sums its bars for M and solves into the answer.
    int CalcStresses(const CRcMember& member, CRcStressAnswerInfo* answer);
    // The same at the sums and direction the section already has.
    int CalcStressesAtMoment(const CRcMember& member, CRcStressAnswerInfo* answer);
    // σs of every record's section under its forces; 1 for an empty list.
    int CalcStressesForCases(const CRcMember& member, std::span<CRcSectionForces* const> records);
    // Required tension bars of one case (caseIndex >= 0) or of every case of the list; the largest
    // goes to maxArea (pre-set by the caller) and its case to m_nGoverningCase. signFilter 1 takes
    // only M >= 0, 2 only M <= 0. Without a list, `single` is the one case.
    int CalcNeedAsForCases(const CRcMember& member, const CForceListRoot* cases, int caseIndex, int signFilter,
                           double& maxArea, const CForceList* single);
    // Smallest tension area, from the record's As,req up, at which σs <= σsa and σc <= σca.
    int SearchRequiredRebar(const CRcMember& member, CRcStressAnswerInfo* answer, const CRcCoverPair* covers,
                            CRcNeedAs* record);
    // As,req at which the yield moment reaches |M|.
    int CalcYieldMomentRebar(const CRcMember& member, const CRcCoverPair* covers, CRcNeedAs* record);
    // State in which the tension bars at the record's d just yield: x, εc, My and φy into the record.
    // The bars are `steel` when face < 0, else the layers of that face.
    int CalcYieldState(const CRcMember& member, CRcFootingYieldMomentInfo* record, const CRcLumpedSteel* steel,
                       int face);
    // Lumped area (steel->area) whose yield moment equals |M|.
    int SearchYieldRebar(const CRcMember& member, CRcFootingYieldMomentInfo* record, CRcLumpedSteel* steel);
    // Balanced reinforcement of a face into the record.
    int CalcBalancedRebar(const CRcMember& member, CRcFootingYieldMomentInfo* record, int face);
    // Moment (left in m_dM, signed; sign 2 = negative moment) at which σs reaches σsa, lowered until
    // σc <= σca; the answer holds its stresses.
    int CalcResistingMoment(const CRcMember& member, CRcStressAnswerInfo* answer, int sign);
    int CalcResistingMomentForCases(const CRcMember& member, std::span<CRcSectionForces* const> records, int sign);

    // Parts of the yield state at the record's x and εc.
    double CalcConcreteForce(const CRcMember& member, const CRcFootingYieldMomentInfo* record) const;
    double CalcConcreteMoment(const CRcMember& member, const CRcFootingYieldMomentInfo* record) const;
    double CalcYieldResidual(const CRcMember& member, const CRcFootingYieldMomentInfo* record,
                             const CRcLumpedSteel* steel, int face) const;
    double CalcSteelMoment(const CRcFootingYieldMomentInfo* record, const CRcLumpedSteel* steel, int face) const;
    double CalcYieldStateMoment(const CRcMember& member, const CRcFootingYieldMomentInfo* record,
                                const CRcLumpedSteel* steel, int face) const;
    // Over the face's layers of at least 0.00001: the area sum (flag 0) or the largest depth (flag 1).
    double GetFaceLayerSum(int face, int flag) const;

    // ---- minimum and maximum reinforcement (min_rebar_check.cpp) ----
    // Runs the checks of the member's range (check 0 beam member, check 1 column member) on a moment
    // result into its required-rebar records and judges them; clears the result's check flag when
    // a record is not satisfied. Recomputes the member's σbt. 0 when a record, the section or an
    // ultimate moment is missing.
    int CheckMinRebar(CRcMember& member, CRcStressAnswerInfo* result);
    // Minimum and maximum areas, Mc and Mu of one check by the member's standard (or the edition).
    int CalcMinRebarByStandard(int check, const CRcMember& member, CRcStressAnswerInfo* result, CRcNeedAs* record);
    int CalcMinRebarEdition0(int check, const CRcMember& member, CRcStressAnswerInfo* result, CRcNeedAs* record);
    int CalcMinRebarS55(int check, const CRcMember& member, CRcStressAnswerInfo* result, CRcNeedAs* record);
    int CalcMinRebarS57(int check, const CRcMember& member, CRcStressAnswerInfo* result, CRcNeedAs* record);
    int CalcMinRebarH2(int check, const CRcMember& member, CRcStressAnswerInfo* result, CRcNeedAs* record);
    int CalcMinRebarH9(int check, const CRcMember& member, CRcStressAnswerInfo* result, CRcNeedAs* record);
    // N, N2 or N3 by the member's axial-force selector.
    double GetMinRebarAxialForce(const CRcMember& member) const;
    // A member check hands the case's design axial force to the minimum-rebar check as N and as
    // the second axial force N2, which the column formula of the older standards reads (the
    // ministry's S57 and the expressway manuals S55 and H2): their A' is the concrete area that the
    // case's own axial force needs, as under the road-bridge code's editions. Left at 0, N2 would
    // judge a column's minimum with no axial force at all.
    void SetCaseAxialForce(double N) {
        m_dN = N;
        m_dN2 = N;
    }
    void GetAreaAndModulus(const CRcMember& member, CRcStressAnswerInfo* result, double& Ac, double& Zc);
    // Mc = (σbt + 1000·N'/Ac)·Zc, N' the compressive part of N; kN·m or tf·m.
    double CalcCrackingMoment(const CRcMember& member, CRcStressAnswerInfo* result, CRcNeedAs* record, double N);
    // Bars of 0.8 % of the concrete area that the axial force needs (first or second formula).
    double CalcColumnMinRebar(const CRcMember& member, CRcNeedAs* record, int first);
    // 500 mm² per metre of the rule width (check 0) or of the perimeter or twice the width (check 1).
    double CalcWidthMinRebar(int check, const CRcMember& member);
    // Ultimate moment of the beam check at N3, kN·m or tf·m; 0 when none is found.
    int CalcMinRebarUltimateMoment(const CRcMember& member, double& Mu);

    std::int32_t m_nYieldMethod = 0;    // with mode 2: required area from the yield moment
    std::int32_t m_nBarGroupSetting = 0;
    std::int32_t m_nDirection = 0;      // bending direction of the section; selects the case lists
    std::int32_t m_nCaseListIndex = 0;
    std::int32_t m_nGoverningCase = 0;  // case of the largest required area; -1 once a case run starts
    std::int32_t m_nMode = 0;           // 0 ordinary, 2 required area by the yield moment
    std::array<std::int32_t, 2> m_nFacePairShared{1, 1};  // four-face sections: the pair of a direction shares one table
    double m_dM = 0.0;                  // design moment, signed
    double m_dN = 0.0;                  // design axial force, compression positive
    double m_dN2 = 0.0;                 // second axial force (minimum-rebar check)
    double m_dN3 = 0.0;                 // dead-load vertical force of the case
    double m_dTensionDepth = 0.0;       // d of the tension bars of the current case
    double m_dSigmaCa = 0.0;            // allowables of the resisting moment
    double m_dSigmaSa = 0.0;
    double m_dSigmaSaC = 0.0;           // σsa'
    double m_dMinAreaPerWidth = 0.0;    // lower bound handed to the arrangement
    double m_dFirstLayerCover = -1.0;   // negative: 100 mm (10 cm)
    std::int32_t m_nLeverArm = 0;       // 1: mode 0 takes As,req from the lever-arm formula
    std::int32_t m_nFullHeightLever = 0;  // with the lever arm: 0.85 H instead of 0.85 d
    // 1: the section is a strip of unit width of a wall calculated per metre, whatever the member's
    // own per-unit-width word says: the column check's width minimum takes its two faces (2·b).
    std::int32_t m_nStripOfUnitWidth = 0;
    CRcLevel2Calc* m_pLevel2Calc = nullptr;     // not owned
    CRcSegmentBase* m_pLevel2Segment = nullptr; // not owned
    CRcBase* m_pSection = nullptr;              // not owned
    // Bars that the stress solutions (stresses and resisting moment) take on the compression side
    // beyond the section's own, at their depth from the compression edge; none with area 0. The
    // required-area searches leave them out, which can only ask for more tension bars.
    CRcLumpedSteel m_addedCompression;
    std::array<const CForceListRoot*, 4> m_caseLists{};  // by direction and case-list index; not owned

    // ---- required-rebar tables (rc_section_calc_tables.cpp) ----
    static constexpr const char* kTablePrepareFailed = "必要鉄筋量ﾘｽﾄの準備に失敗しました";
    // Slot of m_caseLists for a direction and case-list index (0 or 1 each).
    static constexpr int CaseListSlot(int direction, int list) { return direction * 2 + list; }
    // Fills the four face tables for the current direction, case list and section: per bar-group
    // size 2..10 and bar of the member's grade one candidate arrangement. With `width` the section
    // width follows the effective depth of each group. The first argument is not read.
    int BuildRequiredRebarTables(int ignored, const CRcMember& member, int signFilter,
                                 const CRcEffectiveWidthInfo* width);
    // Empties the tables and gives each the groups 2..10; 0 when a group cannot be made.
    int PrepareTables();
    int PrepareTable(int table);
    // The case list of the current direction and case-list index; a missing list of direction 1
    // falls back to direction 0.
    const CForceListRoot* GetCaseList() const;
    // Case i of a list (negative direction or list: the current one); null out of range.
    const CForceList* GetCase(int i, int direction = -1, int list = -1) const;
    // Face table that receives a case's candidates in the current direction; -1 without a table.
    int GetTableForMoment(const CRcMember& member, double M) const;
    // Face table of the direction's ordinal-th face; -1 past the last face.
    int GetFaceTable(const CRcMember& member, int ordinal) const;
    // The candidate of a group and bar, appended when missing; null without such a table or group.
    CRcNeedAsRecord* GetTableRecord(int table, int key, int bar);
    CRcNeedAsRecord* GetFaceRecord(const CRcMember& member, int key, int bar, int ordinal, int* table);
    CRcNeedAsRecord* GetRecordForMoment(const CRcMember& member, int key, int bar, double M, int* table);
    void ResetLastCases();
    // Required area of the first candidate (group 2, first bar) of the current direction's tables.
    double GetDirectionMaxArea() const;
    int CopyTableTo(int table, CRcNeedAsTable* out) const;
    int CopyTableFrom(int table, const CRcNeedAsTable* in);

    CRcNeedAsTableSet m_needAsTables;  // per bar face: 0 upper, 1 lower, 2 left, 3 right

private:
    enum class PhaseEnd { Failed, SearchDone, PhaseDone };
    // One phase of the required-area search: adds area until the residual (σs − σsa or σc − σca)
    // changes sign, then halves the bracket.
    PhaseEnd RunSearchPhase(const CRcMember& member, CRcStressAnswerInfo* answer, const CRcCoverPair* covers,
                            CRcNeedAs* record, bool steelPhase, double& area);
    // The section's sums for a moment of M's sign, with the added compression bars; false when the
    // section cannot take them.
    bool SumSectionBars(const CRcMember& member, double M);
    double ApplyConcreteStrips(const CRcMember& member, const CRcFootingYieldMomentInfo* record, bool moment) const;
    double ApplySteel(const CRcFootingYieldMomentInfo* record, const CRcLumpedSteel* steel, int face,
                      bool moment) const;
};
