// The shear cases of the column built from the base section's level-1 cases, the numbering of
// their positions and the governing records' flags.

#include "pier/model/column/column_fixture.h"
#include "pier/model/column/pier_column_info.h"

#include <gtest/gtest.h>

#include <vector>

namespace pier_column_shear_test {

using column_model_test::CaseResult;
using column_model_test::Section;
using pier::CPierColumnInfo;

TEST(PierColumnShear, CasesFollowTheBaseSectionsResults) {
    CPierColumnInfo column;
    EXPECT_EQ(column.BuildShearCases(), 0);  // no bending results
    auto base = Section(0x1, 0.0);
    // The two directions get different numbers of cases, 2 and 1, so a case stored under the wrong
    // direction shows up in the counts below.
    base->AddResult(0, CaseResult({.caseIndex = 4, .inertia = 2, .buoyancy = 1, .sigmaSa = 270.0}));
    base->AddResult(0, CaseResult({.caseIndex = 5}));
    base->AddResult(1, CaseResult({.caseIndex = 0, .sigmaSa = 160.0}));
    column.AddSection(std::move(base));
    EXPECT_EQ(column.BuildShearCases(), 0);  // the bending status is not set yet
    // Storing a valid outcome for the base section sets the bending status; the same call to
    // BuildShearCases that has just returned 0 now succeeds.
    column.SetSectionResult(0, 1);
    ASSERT_EQ(column.BuildShearCases(), 1);
    ASSERT_EQ(column.GetShearCaseCount(0), 2u);
    ASSERT_EQ(column.GetShearCaseCount(1), 1u);
    const pier::CColumnShearCaseInfo* first = column.GetShearCase(0, 0);
    // The shear case carries the case index of the bending result, here 4, and not its position 0
    // in the list.
    EXPECT_EQ(first->m_nCaseIndex, 4);
    EXPECT_EQ(first->m_nInertiaDirection, 2);
    EXPECT_EQ(first->m_nBuoyancy, 1);
    EXPECT_EQ(first->m_dCaseValue, 270.0);
    EXPECT_EQ(column.GetShearCase(1, 0)->m_dCaseValue, 160.0);
    EXPECT_EQ(column.GetShearCase(0, 2), nullptr);
    EXPECT_EQ(column.GetShearCase(2, 0), nullptr);
    EXPECT_EQ(column.GetShearCaseCount(-1), 0u);
}

// The defaulted comparison lets a whole numbering be checked at once, so the rows below must keep
// the field order number, section, zone, region.
struct Numbered {
    std::int32_t number, section, zone, region;
    bool operator==(const Numbered&) const = default;
};

std::vector<Numbered> Numbering(const pier::CColumnShearCaseInfo& shearCase) {
    std::vector<Numbered> numbers;
    for (std::size_t i = 0; i < shearCase.GetCount(); ++i) {
        const pier::CColumnShearInfo* p = shearCase.GetPosition(static_cast<std::ptrdiff_t>(i));
        numbers.push_back({p->m_nPositionNumber, p->m_nSectionIndex, p->m_nTieZone, p->m_nRegion});
    }
    return numbers;
}

TEST(PierColumnShear, PositionNumbersSectionsZonesAndRegions) {
    CPierColumnInfo column;
    auto base = Section(0x1, 0.0);
    base->AddResult(0, CaseResult({}));
    base->AddResult(1, CaseResult({}));
    column.AddSection(std::move(base));
    // This must come before BuildShearCases, which otherwise builds nothing, and GetShearCase(0,
    // 0) would then give no case to dereference below.
    column.SetSectionResult(0, 1);
    column.BuildShearCases();

    // Base, a division point, a section change (both sides), a division point and the top.
    pier::CColumnShearCaseInfo& plain = *column.GetShearCase(0, 0);
    for (auto [y, kinds] : {std::pair{0.0, 0x2}, {1.0, 0x1}, {3.0, 0x80}, {3.0, 0x100}, {5.0, 0x1}, {9.0, 0x4}})
        plain.AddShearPosition(y, kinds);
    ASSERT_EQ(column.NumberShearPositions(0, 0), 1);
    // Division points (0x1) get -1 and use up no number, so 3.0 m follows the base with 1. The
    // section index rises only at 0x100: the two positions at 3.0 m carry sections 0 and 1. The
    // column itself holds just the base section, so the index comes from the position kinds.
    // Without ties in this direction the zone stays -1.
    EXPECT_EQ(Numbering(plain), (std::vector<Numbered>{
                                    {0, 0, -1, 0}, {-1, 0, -1, 0}, {1, 0, -1, 0}, {2, 1, -1, 0}, {-1, 1, -1, 0}, {3, 1, -1, 0}}));
    // Six positions less the two division points.
    EXPECT_EQ(plain.m_nNumberedCount, 4);

    // Across the bridge axis with ties: a hollow part from 2 m to 6 m begins a section of its own,
    // a tie zone starts at 4 m.
    column.InsertTie(1, std::make_unique<CRcShearConfinedArrInfo>(), -1);
    pier::CColumnShearCaseInfo& hollow = *column.GetShearCase(1, 0);
    for (auto [y, kinds] : {std::pair{0.0, 0x2}, {2.0, 0x8}, {2.0, 0x10}, {4.0, 0x800}, {4.0, 0x1000}, {6.0, 0x20},
                           {6.0, 0x40}, {9.0, 0x4}})
        hollow.AddShearPosition(y, kinds);
    ASSERT_EQ(column.NumberShearPositions(1, 0), 1);
    // At each shared height the first position still belongs to the part below. Section and region
    // go to 1 at 0x10, the zone to 1 at 0x1000. At 6 m the region returns to 0 with 0x40, while
    // the section index stays 1.
    EXPECT_EQ(Numbering(hollow), (std::vector<Numbered>{{0, 0, 0, 0},
                                                         {1, 0, 0, 0},
                                                         {2, 1, 0, 1},
                                                         {3, 1, 0, 1},
                                                         {4, 1, 1, 1},
                                                         {5, 1, 1, 1},
                                                         {6, 1, 1, 0},
                                                         {7, 1, 1, 0}}));
    EXPECT_EQ(column.NumberShearPositions(1, 5), 0);
}

TEST(PierColumnShear, GoverningFlags) {
    CPierColumnInfo column;
    EXPECT_EQ(column.AnyGoverningShearFlag(-1), 0);
    column.GetGoverningShear(1, 1)->m_nResultFlag = 1;  // without a governing case it does not count
    EXPECT_EQ(column.AnyGoverningShearFlag(-1), 0);
    // Index 0 is a real case, so "no governing case" cannot be tested as zero.
    column.GetGoverningShear(1, 1)->m_nShearCase = 0;
    // Direction -1 asks for both directions together; 0 and 1 ask for one alone.
    EXPECT_EQ(column.AnyGoverningShearFlag(-1), 1);
    EXPECT_EQ(column.AnyGoverningShearFlag(1), 1);
    EXPECT_EQ(column.AnyGoverningShearFlag(0), 0);
    EXPECT_EQ(column.GetGoverningShear(2, 0), nullptr);
    EXPECT_EQ(column.GetGoverningShear(0, -1), nullptr);
}

}  // namespace pier_column_shear_test
