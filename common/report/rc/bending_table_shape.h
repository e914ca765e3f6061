#pragma once
// The shape of a bending check table: header rows, where the minimum-rebar block starts, its rows
// and whether its judgement takes two lines. The member's minimum-rebar rule (and, for the
// highway-bridge design code, the design-standard edition) picks the form of the block; the same
// choice picks the writer that fills it.

class CRcMember;

namespace report {

// The forms of the minimum-rebar block of a bending table (min_rebar_rows.h).
enum class MinRebarForm {
    FourThirds,      // As ≥ As,min or As ≥ 4/3·Asn, with "0.002･b･d"
    CrackingMoment,  // As ≥ As,min or Md ≤ 3/4·Mc
    UltimateMoment,  // (Mu ≥ Mc or 1.7·Md ≤ Mc) and As ≥ As5
    FailureMoment,   // (Mu ≥ Mc or Md ≤ 3/4·Mc) and As ≥ As5
};

struct BendingTableShape {
    int headerRows = 1;
    int minFirstRow = 8;  // the header rows and the seven stress rows
    int minRows = 5;
    bool twoLineJudgement = false;
    MinRebarForm form = MinRebarForm::FourThirds;
};

// The form of the minimum-rebar block for a rule (0 the highway-bridge design code, 1 the national
// ministry's guide, 2 to 4 the expressway manual of S55, H2, H9) and an edition index (0 S55 .. 4 H14).
MinRebarForm MinRebarFormOf(int rule, int edition);
int MinRebarRowsOf(MinRebarForm form);
bool HasTwoLineJudgement(MinRebarForm form);

// With fourHeaderRows: 4 header rows and the block from row 11; else with twoHeaderRows: 2 and 9;
// else 1 and 8. The rule is the member material's, the edition the run's.
BendingTableShape GetBendingTableShape(const CRcMember& member, bool fourHeaderRows, bool twoHeaderRows);
BendingTableShape GetBendingTableShape(int rule, int edition, bool fourHeaderRows, bool twoHeaderRows);

}  // namespace report
