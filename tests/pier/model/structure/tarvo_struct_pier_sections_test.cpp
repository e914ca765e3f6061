#include "pier/model/structure/tarvo_struct_pier.h"

#include "common/model/globals.h"
#include "common/rc/section/rc_base.h"
#include "common/rc/section/rc_htrapezoid.h"
#include "common/rc/section/rc_vtrapezoid.h"
#include "pier/model/structure/hollow_column_pier.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

namespace pier {
namespace {

// Beam of B1 = 2.0 on top, B2 = 1.6 underneath, H1 = H2 = 1.0, full height over L2 = 4.0, left
// overhang 5.0, raised part 0.3 × 1.0. At 3.5 m from the axis the beam is 1 + 1.5/3 = 1.5 high and
// 1.6 + 0.4·1.5/3 = 1.8 wide underneath.
CTarvoStructPier Beam() {
    CTarvoStructPier pier;
    pier.m_dB1 = 2.0;
    pier.m_dB2 = 1.6;
    pier.m_dH1 = 1.0;
    pier.m_dH2 = 1.0;
    pier.m_dL2 = 4.0;
    pier.m_dL1L = 5.0;
    pier.m_dHT = 0.3;
    pier.m_dBT = 1.0;
    return pier;
}

struct VerticalCase {
    const char* what;
    double bt;
    int withRaisedPart;
    double heights[3];  // from the beam top, mm
    double widths[3];
};

TEST(TarvoStructPierSections, VerticalBeamSectionInMillimetres) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    const VerticalCase cases[] = {
        {"raised part", 1.0, 1, {300, 1000, 500}, {1000, 2000, 1800}},
        {"without it", 1.0, 0, {0, 1000, 500}, {2000, 2000, 1800}},
        // A raised part as wide as the beam top adds to the full-width layer.
        {"full-width raised part", 2.0, 1, {0, 1300, 500}, {2000, 2000, 1800}},
    };
    for (const VerticalCase& c : cases) {
        CTarvoStructPier pier = Beam();
        pier.m_dBT = c.bt;
        CRcVTrapezoid section;
        ASSERT_TRUE(pier.FillBeamSection(0, 0, section, 3.5, c.withRaisedPart)) << c.what;
        // The stored order: the three heights, then the three widths.
        EXPECT_DOUBLE_EQ(section.GetBottomHeight(), c.heights[0]) << c.what;
        EXPECT_DOUBLE_EQ(section.GetMiddleHeight(), c.heights[1]) << c.what;
        EXPECT_DOUBLE_EQ(section.GetTrapezoidHeight(), c.heights[2]) << c.what;
        EXPECT_DOUBLE_EQ(section.GetBottomWidth(), c.widths[0]) << c.what;
        EXPECT_DOUBLE_EQ(section.GetMiddleWidth(), c.widths[1]) << c.what;
        EXPECT_DOUBLE_EQ(section.GetTopWidth(), c.widths[2]) << c.what;
    }
}

TEST(TarvoStructPierSections, HorizontalBeamSectionInCentimetres) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 0;
    const CTarvoStructPier pier = Beam();
    CRcHTrapezoid section;
    ASSERT_TRUE(pier.FillBeamSection(0, 1, section, 3.5, 1));
    // r = (2.0 − 1.8)·100/2 = 10 cm of haunch each side, k = H1 = 100 cm; stored B1 − r, r, h, k.
    EXPECT_DOUBLE_EQ(section.GetRectangleHeight(), 190.0);
    EXPECT_DOUBLE_EQ(section.GetTaperHeight(), 10.0);
    EXPECT_DOUBLE_EQ(section.GetWidth(), 150.0);
    EXPECT_DOUBLE_EQ(section.GetTopWidth(), 100.0);

    // Over the full-height part the underside is B2 wide: r = (2.0 − 1.6)·100/2 = 20 cm.
    ASSERT_TRUE(pier.FillBeamSection(0, 1, section, 1.0, 1));
    EXPECT_DOUBLE_EQ(section.GetRectangleHeight(), 180.0);
    EXPECT_DOUBLE_EQ(section.GetTaperHeight(), 20.0);
    EXPECT_DOUBLE_EQ(section.GetWidth(), 200.0);

    // A prismatic beam (B1 = B2) has no haunch: r = 0 and k = h.
    CTarvoStructPier prismatic = Beam();
    prismatic.m_dB2 = 2.0;
    ASSERT_TRUE(prismatic.FillBeamSection(0, 1, section, 3.5, 1));
    EXPECT_DOUBLE_EQ(section.GetRectangleHeight(), 200.0);
    EXPECT_DOUBLE_EQ(section.GetTaperHeight(), 0.0);
    EXPECT_DOUBLE_EQ(section.GetTopWidth(), 150.0);

    // A section of the other shape is left alone.
    CRcVTrapezoid vertical;
    EXPECT_FALSE(pier.FillBeamSection(0, 1, vertical, 3.5, 1));
    EXPECT_FALSE(pier.FillBeamSection(0, 0, section, 3.5, 1));
}

using pier_test::HollowColumn;

TEST(TarvoStructPierSections, RectangularColumnSection) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    const CTarvoStructPier pier = HollowColumn(0);
    std::unique_ptr<CRcBase> section = pier.CreateColumnSection(4.0, 1);
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->GetShapeKind(), kRcRectangle);
    // The height is the depth of the bridge-axis check: B3 = 2.0 m along the bridge axis; the width
    // is L3 = 3.0 m across it; the hollow likewise BV = 1.2 m along and LV = 2.0 m across.
    EXPECT_DOUBLE_EQ(section->GetShapeHeight(), 2000.0);
    EXPECT_DOUBLE_EQ(section->GetShapeWidth(), 3000.0);
    EXPECT_DOUBLE_EQ(section->GetShapeHollowHeight(), 1200.0);
    EXPECT_DOUBLE_EQ(section->GetShapeHollowWidth(), 2000.0);
    // Turned to each direction, the depth in use is the column's width in that direction.
    section->SetDirection(0);
    EXPECT_DOUBLE_EQ(section->GetHeight(), 2000.0);
    EXPECT_DOUBLE_EQ(section->GetWidth(), 3000.0);
    section->SetDirection(1);
    EXPECT_DOUBLE_EQ(section->GetHeight(), 3000.0);
    EXPECT_DOUBLE_EQ(section->GetWidth(), 2000.0);
    EXPECT_EQ(section->IsHollow(), 1);

    // Below the hollow, or asked without it, the section is solid.
    for (const auto& solid : {pier.CreateColumnSection(0.5, 1), pier.CreateColumnSection(4.0, 0)}) {
        ASSERT_NE(solid, nullptr);
        EXPECT_EQ(solid->IsHollow(), 0);
        EXPECT_DOUBLE_EQ(solid->GetShapeHollowWidth(), 0.0);
    }
}

TEST(TarvoStructPierSections, CircularColumnSectionRadiusByUnitSystem) {
    test_support::GlobalsScope globals;
    const CTarvoStructPier pier = HollowColumn(1);
    struct Case {
        std::int32_t unitSystem;
        double radius;  // 2.0 m / 2 in mm or cm
        double hollowRadius;
    };
    for (const Case c : {Case{1, 1000.0, 600.0}, Case{0, 100.0, 60.0}}) {
        g_UnitSystem = c.unitSystem;
        std::unique_ptr<CRcBase> section = pier.CreateColumnSection(4.0, 1);
        ASSERT_NE(section, nullptr);
        EXPECT_EQ(section->GetShapeKind(), kRcCircle);
        EXPECT_DOUBLE_EQ(section->GetRadius(), c.radius);
        EXPECT_DOUBLE_EQ(section->GetHollowRadius(), c.hollowRadius);
        EXPECT_EQ(section->IsHollow(), 1);
    }
    // Diameter 3.0 m in SI units: radius 1500 mm.
    CTarvoStructPier large = pier;
    large.m_dB3 = large.m_dL3 = 3.0;
    g_UnitSystem = 1;
    EXPECT_DOUBLE_EQ(large.CreateColumnSection(4.0, 1)->GetRadius(), 1500.0);
}

TEST(TarvoStructPierSections, OtherColumnShapesHaveNoSection) {
    CTarvoStructPier pier = HollowColumn(0);
    pier.m_nColumnShape = 2;
    EXPECT_EQ(pier.CreateColumnSection(4.0, 1), nullptr);
}

}  // namespace
}  // namespace pier
