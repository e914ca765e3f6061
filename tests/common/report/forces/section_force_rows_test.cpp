// The rows both programs' footing chapters print for a case at a check section: the caption of the
// case's totals and the sums' row of its arbitrary loads.

#include "common/report/forces/section_force_tables.h"
#include "common/report/table/print_table.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using report::SectionForceTables;

TEST(SectionForceCaption, NamesTheCaseItsInertiaAndItsBuoyancy) {
    struct Row {
        int caseIndex;
        int inertia;
        int buoyancy;
        const char* caption;
    };
    const Row rows[] = {
        {0, 0, 0, "[1ｹｰｽ]常時 (浮力無視)"},
        {2, 1, 1, "[3ｹｰｽ]常時 (慣性力:←左) (浮力考慮)"},
        {9, 2, 0, "[10ｹｰｽ]常時 (慣性力:右→) (浮力無視)"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(SectionForceTables::CaseCaption(row.caseIndex, "常時", row.inertia, row.buoyancy), row.caption)
            << "case " << row.caseIndex << ": the number counts from 1, the inertia mark only for a direction, "
            << "the buoyancy word last";
}

TEST(SectionForceAnyloadSums, PutTheSumsUnderVAndMxAndADashUnderX) {
    for (const bool merge : {false, true}) {
        CPrintTable table(2, SectionForceTables::kAnyloadColumns, 10.0, 1);
        SectionForceTables::SetAnyloadSumRow(table, 1, "120.5", "-36.2", merge);
        EXPECT_EQ(table.Cell(1, 1).m_strText, "合計");
        EXPECT_NE(table.Cell(1, 1).m_nFlags & cell::kMergeRight, 0) << "the word spans the case's name and the load's";
        EXPECT_EQ(table.Cell(1, 4).m_strText, "120.5") << "the sum of V belongs under V (column 4)";
        EXPECT_EQ(table.Cell(1, 5).m_strText, "-") << "a sum has no lever X";
        EXPECT_EQ(table.Cell(1, 6).m_strText, "-36.2") << "the sum of Mx belongs under Mx (column 6)";
        EXPECT_EQ((table.Cell(1, 2).m_nFlags & cell::kMergeRight) != 0, merge)
            << "the load's name joins its form's column only when asked";
    }
}

}  // namespace
