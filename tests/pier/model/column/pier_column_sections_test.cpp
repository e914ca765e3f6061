// The check sections of the column: indices that skip the extra section at the lower end of the
// hollow part, indices out of range, the list operations of the wizard, and the sections that count
// as changes of a direction.

#include "pier/model/column/column_fixture.h"
#include "pier/model/column/pier_column_info.h"

#include <gtest/gtest.h>

#include <vector>

namespace pier_column_sections_test {

using column_model_test::Section;
using pier::CPierColumnInfo;

void AddSections(CPierColumnInfo& column, const std::vector<std::int32_t>& kinds) {
    double height = 0.0;
    for (std::int32_t kind : kinds) {
        column.AddSection(Section(kind, height));
        height += 2.0;
    }
}

TEST(PierColumnSections, CheckSectionIndicesSkipTheExtraHollowSection) {
    struct Case {
        std::vector<std::int32_t> kinds;
        int checkCount;
        std::vector<int> positions;  // list position of check-section index 0, 1, ...
    };
    const Case cases[] = {
        {{0x1, 0x2, 0x4}, 2, {0, 2}},             // the hollow section at position 1 is skipped
        {{0x1, 0x4, 0x2, 0x4}, 3, {0, 1, 3}},
        {{0x3, 0x4, 0x4}, 3, {0, 1, 2}},          // hollow part from the base: nothing skipped
        {{0x1, 0x4}, 2, {0, 1}},
        {{0x1, 0x6}, 2, {0, 1}},                  // a change that is also the hollow end counts
    };
    for (const Case& c : cases) {
        CPierColumnInfo column;
        AddSections(column, c.kinds);
        EXPECT_EQ(column.GetCheckSectionCount(0), c.checkCount);
        EXPECT_EQ(column.GetCheckSectionCount(1), static_cast<int>(c.kinds.size()));
        for (int i = 0; i < c.checkCount; ++i) {
            EXPECT_EQ(column.MapSectionIndex(i, 0), c.positions[i]);
            EXPECT_EQ(column.GetSection(i, 0), column.GetSection(c.positions[i], 1));
        }
        // Indices beyond either count name no section.
        EXPECT_EQ(column.GetSection(c.checkCount, 0), nullptr);
        EXPECT_EQ(column.GetSection(static_cast<int>(c.kinds.size()), 1), nullptr);
        EXPECT_EQ(column.GetSection(-1, 1), nullptr);
        EXPECT_EQ(column.GetSectionBentRecord(99), nullptr);
        EXPECT_EQ(column.GetSectionCaseResult(99, 0, 0), nullptr);
        EXPECT_EQ(column.GetSectionResultFlag(99), 0);
        EXPECT_EQ(column.IsSectionOk(99, 0), 0);
    }
    CPierColumnInfo empty;
    EXPECT_EQ(empty.GetSection(0, 0), nullptr);
    empty.SetSectionResult(0, 1);  // nothing to set
    EXPECT_EQ(empty.IsMomentDone(), 0);
}

TEST(PierColumnSections, ResultFlagAndFailedCases) {
    CPierColumnInfo column;
    AddSections(column, {0x1, 0x4});
    column.SetShearDone(1);
    column.SetSectionResult(1, 0);
    EXPECT_EQ(column.IsMomentDone(), 0);
    EXPECT_EQ(column.IsShearDone(), 0);  // every stored outcome invalidates the shear check
    column.SetSectionResult(0, 1);
    EXPECT_EQ(column.IsMomentDone(), 1);
    EXPECT_EQ(column.IsSectionOk(0, 1), 1);
    column.GetSection(0, 1)->SetNgCount(1, 2);
    EXPECT_EQ(column.IsSectionOk(0, 1), 0);
    EXPECT_EQ(column.IsSectionOk(1, 1), 0);  // no valid results
}

TEST(PierColumnSections, WizardListOperations) {
    CPierColumnInfo column;
    AddSections(column, {0x1, 0x4, 0x2, 0x4, 0x4});
    EXPECT_EQ(column.HasHollowSectionAfter(1), 1);
    EXPECT_EQ(column.HasHollowSectionAfter(2), 0);
    // Cut from check-section 3 on (list position 4).
    column.TruncateSections(3, 0);
    EXPECT_EQ(column.GetSectionCount(), 4u);
    column.RemoveHollowSections();
    EXPECT_EQ(column.GetSectionCount(), 3u);
    EXPECT_EQ(column.HasHollowSectionAfter(-1), 0);
    column.RemoveSection(5);  // no such position
    column.RemoveSection(1);
    EXPECT_EQ(column.GetSectionCount(), 2u);
    column.TruncateSections(-4, 1);  // from the first section on
    EXPECT_EQ(column.GetSectionCount(), 0u);
    EXPECT_NE(dynamic_cast<pier::CColumnMomentChangeRoot*>(CPierColumnInfo::CreateSection(1).get()), nullptr);
    EXPECT_EQ(dynamic_cast<pier::CColumnMomentChangeRoot*>(CPierColumnInfo::CreateSection(0).get()), nullptr);
}

TEST(PierColumnSections, ChangesOfADirection) {
    // Base; a change of faces 0/1 (bridge axis); the hollow section; a change of face 3 (across);
    // a change that changes nothing.
    CPierColumnInfo column;
    AddSections(column, {0x1, 0x4, 0x2, 0x4, 0x4});
    column.GetSection(1, 1)->GetChangeInfo()->m_nChangeType[1] = 2;
    column.GetSection(3, 1)->GetChangeInfo()->m_nChangeType[3] = 1;
    EXPECT_EQ(CPierColumnInfo::HasChangeResult(*column.GetSection(1, 1), 0), 1);
    EXPECT_EQ(CPierColumnInfo::HasChangeResult(*column.GetSection(1, 1), 1), 0);
    EXPECT_EQ(CPierColumnInfo::HasChangeResult(*column.GetSection(0, 1), 0), 0);

    EXPECT_EQ(column.CountChangeSections(0, 0), 2);  // base, change 1
    EXPECT_EQ(column.CountChangeSections(0, 1), 3);  // and the hollow section
    EXPECT_EQ(column.CountChangeSections(1, 1), 3);  // base, hollow, change 3
    EXPECT_EQ(column.FindChangeSection(1, 2, 1), column.GetSection(3, 1));
    EXPECT_EQ(column.FindChangeSection(1, 1, 0), column.GetSection(3, 1));
    EXPECT_EQ(column.FindChangeSection(0, 0, 0), column.GetSection(0, 1));
    EXPECT_EQ(column.FindChangeSection(0, 3, 1), nullptr);

    const int checkedAxis[] = {1, 1, 1, 0, 0};
    const int checkedPerp[] = {1, 0, 1, 1, 0};
    for (int p = 0; p < 5; ++p) {
        EXPECT_EQ(column.IsSectionChecked(0, p), checkedAxis[p]) << p;
        EXPECT_EQ(column.IsSectionChecked(1, p), checkedPerp[p]) << p;
    }
    EXPECT_EQ(column.IsSectionChecked(0, 5), 0);
    EXPECT_EQ(column.CountComputedChanges(0, 2), 1);  // base, change 1, hollow
    EXPECT_EQ(column.CountComputedChanges(1, 1), 0);  // base, hollow
    EXPECT_EQ(column.CountComputedChanges(1, 2), 1);
}

}  // namespace pier_column_sections_test
