/*
 * Turns a minimum-rebar rule and a design-code edition into the row layout of a bending check
 * table. The rule picks a form, with the edition deciding where no numbered rule applies, and the
 * form alone settles the block's row count and whether the judgement takes two lines. The header
 * flags set where the block starts. The member overload passes its material's rule and the global
 * edition to the plain one.
 */
#include "common/report/rc/bending_table_shape.h"

#include "common/model/globals.h"
#include "common/rc/materials/rc_member.h"

#include "common/report/rc/min_rebar_rows.h"

namespace report {

MinRebarForm MinRebarFormOf(int rule, int edition) {
    switch (rule) {
    case 1: return MinRebarForm::FailureMoment;
    case 2: return MinRebarForm::FourThirds;
    case 3: return MinRebarForm::CrackingMoment;
    case 4: return MinRebarForm::UltimateMoment;
    default: break;
    }
    // The highway-bridge design code by its edition: S55, then H2 and H6, then from H8.
    if (edition <= 0) return MinRebarForm::FourThirds;
    // A rule outside 1 to 4 gets here: editions 1 and 2 take this form, 3 and above the next.
    if (edition <= 2) return MinRebarForm::CrackingMoment;
    return MinRebarForm::UltimateMoment;
}

int MinRebarRowsOf(MinRebarForm form) {
    switch (form) {
    case MinRebarForm::FourThirds: return MinRebarRows::kFourThirdsRows;
    case MinRebarForm::CrackingMoment: return MinRebarRows::kCrackingMomentRows;
    case MinRebarForm::UltimateMoment: return MinRebarRows::kUltimateMomentRows;
    case MinRebarForm::FailureMoment: return MinRebarRows::kFailureMomentRows;
    }
    return MinRebarRows::kFourThirdsRows;
}

bool HasTwoLineJudgement(MinRebarForm form) {
    return form == MinRebarForm::UltimateMoment || form == MinRebarForm::FailureMoment;
}

BendingTableShape GetBendingTableShape(int rule, int edition, bool fourHeaderRows, bool twoHeaderRows) {
    BendingTableShape shape;
    shape.headerRows = fourHeaderRows ? 4 : (twoHeaderRows ? 2 : 1);
    // Row indices count from 0: four header rows and seven stress rows fill 0 to 10, so the block
    // starts at 11.
    shape.minFirstRow = shape.headerRows + RcCaseRows::kStressRows;
    shape.form = MinRebarFormOf(rule, edition);
    shape.minRows = MinRebarRowsOf(shape.form);
    shape.twoLineJudgement = HasTwoLineJudgement(shape.form);
    return shape;
}

BendingTableShape GetBendingTableShape(const CRcMember& member, bool fourHeaderRows, bool twoHeaderRows) {
    return GetBendingTableShape(member.m_material.m_nMinRebarStandard, g_CodeEdition, fourHeaderRows, twoHeaderRows);
}

}  // namespace report
