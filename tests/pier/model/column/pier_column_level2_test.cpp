// The level-2 section list of the column and the helpers of the level-2 check: sections from the
// check sections and from the pier's dimensions, the shape, the damping and material preparation,
// and when the seismic input is needed.

#include "common/model/globals.h"
#include "common/rc/level2/rc_section_level2_rectangle.h"
#include "common/rc/section/rc_circle.h"
#include "pier/model/column/column_fixture.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/structure/hollow_column_pier.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

namespace pier_column_level2_test {

using column_model_test::Section;
using pier::CPierColumnInfo;

TEST(PierColumnLevel2, SeismicInputIsNeededByEditionAndOptions) {
    test_support::GlobalsScope globals;
    struct Case {
        int edition, axis, perp, residual, importance, direction;
        int expected;
    };
    // Handling 0 computes and 2 compares: both need the input; 1 and 3 need it only for the
    // residual displacement of an importance-1 bridge.
    const Case cases[] = {
        {2, 0, 0, 1, 1, 0, 0},  // the older editions never
        {4, 0, 1, 0, 0, 0, 1},  {4, 0, 1, 0, 0, 1, 0},  {4, 1, 2, 0, 0, 1, 1},
        {4, 1, 3, 0, 0, -1, 0}, {4, 1, 2, 0, 0, -1, 1},
        {4, 1, 1, 1, 1, 0, 1},  {4, 1, 1, 1, 0, 0, 0},  {4, 1, 1, 0, 1, -1, 0},
        {3, 3, 1, 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        g_CodeEdition = c.edition;
        CPierColumnInfo column;
        column.m_eqBasic.m_nKhcInputAxis = c.axis;
        column.m_eqBasic.m_nKhcInputPerp = c.perp;
        column.m_eqBasic.m_bResidualCheck = c.residual;
        column.m_eqBasic.m_nImportance = c.importance;
        EXPECT_EQ(column.NeedsLevel2SeismicInput(c.direction), c.expected)
            << c.edition << " " << c.axis << c.perp << " " << c.residual << c.importance << " d" << c.direction;
    }
}

TEST(PierColumnLevel2, RectangularShape) {
    CPierColumnInfo column;
    EXPECT_EQ(column.IsRectangularLevel2(), 1);
    column.m_nColumnShape = 1;
    EXPECT_EQ(column.IsRectangularLevel2(), 0);
    for (auto [kind, expected] : {std::pair{kRcRectangle, 1}, {kRcRRectZero, 1}, {kRcCircle, 0}}) {
        column.ClearLevel2Sections();
        auto record = std::make_unique<pier::CColumnSteelArrangeInfoLevel2>();
        record->SetSection(pier::CreateLevel2Section(kind));
        column.AddLevel2Section(std::move(record));
        EXPECT_EQ(column.IsRectangularLevel2(), expected) << kind;
    }
    EXPECT_EQ(column.AddLevel2Section(nullptr), 0);
    column.RemoveLevel2Section(3);
    column.RemoveLevel2Section(0);
    EXPECT_EQ(column.GetLevel2SectionCount(), 0u);
    EXPECT_EQ(column.GetLevel2Section(0), nullptr);
}

TEST(PierColumnLevel2, DampingAndMaterial) {
    CPierColumnInfo column;
    column.m_eqDir[0].m_dDamping = 0.13;
    column.m_eqDir[1].m_dDamping = 0.2;
    column.m_eqDir[1].m_dCD = 0.5;
    column.UpdateDampingFactors();
    EXPECT_EQ(column.m_eqDir[0].m_dCD, 1.0);  // without isolation cD is 1.0
    EXPECT_EQ(column.m_eqDir[1].m_dCD, 1.0);
    column.m_eqBasic.m_bIsolation = 1;
    column.UpdateDampingFactors();
    EXPECT_EQ(column.m_eqDir[0].m_dCD, 0.8);
    EXPECT_EQ(column.m_eqDir[1].m_dCD, 0.7);

    // The factors are refreshed even when the material cannot be loaded.
    column.m_eqBasic.m_nZone = 2;
    column.m_eqBasic.m_nImportance = 1;
    column.m_member.m_material.m_dDesignStrength = 0.0;
    EXPECT_EQ(column.PrepareLevel2Material(), 0);
    EXPECT_EQ(column.m_eqBasic.m_dZoneFactor, 0.7);
    EXPECT_EQ(column.m_eqBasic.m_dImportanceFactor, 0.8);
    column.m_member.m_material.Reset();
    column.m_member.m_material.m_rebarAllow.SetValue(kSteelAllowYield, 345.0);
    EXPECT_EQ(column.PrepareLevel2Material(), 1);
    EXPECT_EQ(column.m_segment.m_dSigmaSy, 345.0);
}

TEST(PierColumnLevel2, StandardCoefficientOfASidesPeriod) {
    CPierColumnInfo column;
    column.m_eqBasic.m_nGroundType = 1;
    column.m_eqDir[1].m_dT = {0.3, 1.0};
    // Ground Ⅱ type II: 1.75 from 0.4 s to 1.2 s; below, 3.22·T^(2/3).
    EXPECT_DOUBLE_EQ(column.GetStandardCoefficient(1, 1, 1), 1.75);
    EXPECT_NEAR(column.GetStandardCoefficient(1, 1, 0), 3.22 * std::pow(0.3, 2.0 / 3.0), 1e-12);
    EXPECT_EQ(column.GetStandardCoefficient(2, 1, 0), 0.0);
    EXPECT_EQ(column.GetLevel2Result(0, 1, 1), &column.m_eqDir[0].m_results[1][1]);
    EXPECT_EQ(column.GetLevel2Result(0, 1, 2), nullptr);
    EXPECT_EQ(column.GetLevel2Result(2, 0, 0), nullptr);
}

TEST(PierColumnLevel2, SectionsFromTheCheckSections) {
    CPierColumnInfo column;
    column.AddSection(Section(0x1, 0.0));
    column.AddSection(Section(0x2, 1.0));  // the extra hollow section has no level-2 section
    column.AddSection(Section(0x4, 4.5));
    ASSERT_EQ(column.BuildLevel2Sections(), 1);
    ASSERT_EQ(column.GetLevel2SectionCount(), 2u);
    EXPECT_EQ(column.GetLevel2Section(1)->m_dStartHeight, 4.5);
    EXPECT_NE(dynamic_cast<CRcSectionLevel2Rectangle*>(column.GetLevel2Section(0)->GetSection()), nullptr);
    EXPECT_EQ(column.GetLevel2Section(0)->GetSectionKind(), kRcRectangle);

    // A check section without its RC section leaves no level-2 sections.
    column.GetSection(2, 1)->GetBentRecord()->SetSection(nullptr);
    EXPECT_EQ(column.BuildLevel2Sections(), 0);
    EXPECT_EQ(column.GetLevel2SectionCount(), 0u);
}

TEST(PierColumnLevel2, SectionsFromThePiersDimensions) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    const pier::CTarvoStructPier pier = pier_test::HollowColumn(0);
    CPierColumnInfo column;
    ASSERT_EQ(column.InsertLevel2Section(-1, 0.0, pier), 1);  // solid at the base
    ASSERT_EQ(column.InsertLevel2Section(0, 4.0, pier), 1);   // before the first: hollow at 4 m
    ASSERT_EQ(column.GetLevel2SectionCount(), 2u);
    const CRcBase* hollow = column.GetLevel2Section(0)->GetSection();
    ASSERT_NE(dynamic_cast<const CRcSectionLevel2Rectangle*>(hollow), nullptr);
    EXPECT_EQ(column.GetLevel2Section(0)->m_dStartHeight, 4.0);
    // Height along the bridge axis (B3 = 2.0 m, BV = 1.2 m), width across it (L3 = 3.0 m, LV = 2.0 m).
    EXPECT_EQ(hollow->GetShapeHeight(), 2000.0);
    EXPECT_EQ(hollow->GetShapeWidth(), 3000.0);
    EXPECT_EQ(hollow->GetShapeHollowHeight(), 1200.0);
    EXPECT_EQ(hollow->GetShapeHollowWidth(), 2000.0);
    EXPECT_EQ(hollow->IsHollow(), 1);
    EXPECT_EQ(column.GetLevel2Section(1)->GetSection()->IsHollow(), 0);

    // Moving the solid section into the hollow part takes the dimensions and the flag there and
    // keeps its bars.
    CRcBase* moved = column.GetLevel2Section(1)->GetSection();
    moved->GetBarLayout(kFaceUpper)->SetLayerCount(2);
    column.UpdateLevel2Section(1, 5.0, pier);
    EXPECT_EQ(column.GetLevel2Section(1)->m_dStartHeight, 5.0);
    EXPECT_EQ(moved->GetShapeHollowHeight(), 1200.0);
    EXPECT_EQ(moved->GetShapeHollowWidth(), 2000.0);
    EXPECT_EQ(moved->IsHollow(), 1);
    EXPECT_EQ(moved->GetBarLayout(kFaceUpper)->GetLayerCount(), 2);
    column.UpdateLevel2Section(7, 5.0, pier);  // no such section: nothing

    const pier::CTarvoStructPier circular = pier_test::HollowColumn(1);
    ASSERT_EQ(column.InsertLevel2Section(9, 4.0, circular), 1);
    EXPECT_NE(dynamic_cast<CRcCircle*>(column.GetLevel2Section(2)->GetSection()), nullptr);
    EXPECT_EQ(column.GetLevel2Section(2)->GetSection()->GetRadius(), 1000.0);

    pier::CTarvoStructPier other = pier_test::HollowColumn(0);
    other.m_nColumnShape = 2;  // no section of that shape
    EXPECT_EQ(column.InsertLevel2Section(0, 1.0, other), 0);
    EXPECT_EQ(column.GetLevel2SectionCount(), 3u);
}

}  // namespace pier_column_level2_test
