// The cap-beam figures on the recorder (member_fixtures.h: m = 1.5 lines = 42, mm(3) = 30,
// mm(4) = 40, mm(1.5) = 15, mm(0.8) = 8) for pier A of the structure figure's tests
// (structure_fixtures.h: H1 = H2 = 1.0 m, no protrusion, beam 4.0 m each side, L2 4.0, L3 3.0).

#include "pier/figures/members/beam/beam_figures.h"

#include "../member_fixtures.h"
#include "common/graphics/figure/figure_context.h"
#include "common/rc/section/rc_rectangle.h"
#include "common/rc/section/rc_vtrapezoid.h"
#include "pier/model/beam/pier_beam_info.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

namespace beam_figures_test {

using namespace member_test;

void SetBearings(pier::CTarvoPCalc& model, int line, std::vector<double> xs) {
    pier::CPierShoeLoadPositionArr positions = model.GetShoeLoadPositions(line);
    positions.SetCount(static_cast<std::ptrdiff_t>(xs.size()));
    for (std::size_t i = 0; i < xs.size(); ++i) {
        pier::CShoeLoadPosition p;
        p.m_dX = xs[i];
        positions.SetPosition(static_cast<std::ptrdiff_t>(i), p);
    }
    model.SetShoeLoadPositions(positions, line);
}

class BeamFigure : public ::testing::Test {
protected:
    void SetUp() override {
        g_UnitSystem = 1;
        structure_figure_test::BuildPierA(model);
    }
    double Draw() {
        surface.Clear();
        graphics::Rect box{0, 600, 1400, 0};
        pier::figures::DrawBeamFigure(surface, box, model);
        return graphics::GetFigureContext().scale;
    }
    int DashedLines() const {
        int n = 0;
        for (const auto& line : surface.CallsOf(Kind::DrawLine)) n += line.pen.style == graphics::LineStyle::Dash ? 1 : 0;
        return n;
    }
    test_support::GlobalsScope globals;
    pier::CTarvoPCalc model;
    MemberSurface surface;
};

TEST_F(BeamFigure, EveryBearingRowTakesItsRoomAndNoRowStillOne) {
    model.GetBeamInfo().m_dSupportOffset = 1.5;  // the check position at the column face
    // The vertical scale (600 − 3m − (4 mm + 2m)·r − (m + 3 mm) − 1.5 mm − 0.8 mm) / 2.0 beats the
    // horizontal (1400 − 4m) / 8 = 154: 127.5 for r = 1, 65.5 for r = 2.
    EXPECT_DOUBLE_EQ(Draw(), 127.5);
    SetBearings(model, 0, {-2.5, 0.0, 2.5});
    EXPECT_DOUBLE_EQ(Draw(), 127.5);
    // Two equal spacings of 2.5 m in one link, the ends alone.
    EXPECT_EQ(CountText(surface, "2 @ 2500=5000"), 1);
    EXPECT_EQ(CountText(surface, "1500"), 2);
    EXPECT_EQ(CountText(surface, "4000"), 2);  // the beam's lengths from the column centre
    SetBearings(model, 1, {-1.0, 1.0});
    EXPECT_DOUBLE_EQ(Draw(), 65.5);
    EXPECT_EQ(CountText(surface, "2000"), 1);
    EXPECT_EQ(CountText(surface, "3000"), 2);
}

TEST_F(BeamFigure, ACheckPositionAtTheColumnFaceHasNoDashedLineNorFaceDistance) {
    model.GetBeamInfo().m_dSupportOffset = 2.0;
    Draw();
    EXPECT_EQ(DashedLines(), 2);
    EXPECT_EQ(CountText(surface, "2000"), 2);  // from the check position to each end
    EXPECT_EQ(CountText(surface, "2500"), 2);  // from each column face to its end
    EXPECT_EQ(CountText(surface, "ﾓｰﾒﾝﾄ照査位置"), 2);
    EXPECT_EQ(CountText(surface, "1000"), 4);  // H2 and H1 beside each end
    model.GetBeamInfo().m_dSupportOffset = 1.5;  // L3 / 2
    Draw();
    EXPECT_EQ(DashedLines(), 0);
    EXPECT_EQ(CountText(surface, "2500"), 2);  // the one distance to each end
    EXPECT_EQ(CountText(surface, "2000"), 0);
}

TEST(BearingGroups, WholeMillimetresRoundedDown) {
    EXPECT_EQ(pier::figures::BearingGroupText(2, 2.5), "2 @ 2500=5000");
    EXPECT_EQ(pier::figures::BearingGroupText(3, 1.2345), "3 @ 1234=3703");
    // 0.0001 guards a spacing that lies a hair below its millimetre.
    EXPECT_EQ(pier::figures::BearingGroupText(2, 0.7 - 1e-12), "2 @ 700=1400");
}

class BeamSection : public ::testing::Test {
protected:
    void SetUp() override { g_UnitSystem = 1; }
    void Draw(const CRcBase& section, int bothFaces) {
        surface.Clear();
        pier::figures::DrawBeamStressSectionFigure(surface, {0, 600, 1400, 0}, &section, bothFaces);
    }
    test_support::GlobalsScope globals;
    MemberSurface surface;
};

TEST_F(BeamSection, ARectangleHasNoWidthAboveNorLeftChainAndBothFacesThreeLinks) {
    CRcRectangleDbl rectangle(1000.0, 800.0, 0.0, 0.0);
    rectangle.SetFaceBarCentroid(0, 100.0);
    rectangle.SetFaceBarCentroid(1, 150.0);
    Draw(rectangle, 1);
    // Right: 150 from the bottom, 750 between, 100 at the top; the height and the bottom width.
    EXPECT_EQ(SortedTexts(surface), Sorted({"150", "750", "100", "1000", "800"}));
    Draw(rectangle, 0);
    EXPECT_EQ(SortedTexts(surface), Sorted({"900", "100", "1000", "800"}));
    pier::figures::DrawBeamStressSectionFigure(surface, {0, 600, 1400, 0}, nullptr, 1);
    EXPECT_EQ(SortedTexts(surface), Sorted({"900", "100", "1000", "800"}));
}

TEST_F(BeamSection, AHaunchedSectionWithARaisedPart) {
    // Raised part 200 × 600 on 600 of full width 1000 and a taper of 400 down to 800.
    CRcVTrapezoid section(200.0, 600.0, 400.0, 600.0, 1000.0, 800.0, 0);
    section.SetFaceBarCentroid(0, 100.0);
    Draw(section, 0);
    EXPECT_EQ(CountText(surface, "1100"), 1);  // the right chain: h − 100 and 100
    // The overall width and the raised part's above; the heights 400, 600, 200 on the left.
    EXPECT_EQ(CountText(surface, "1000"), 1);  // the overall width
    EXPECT_EQ(CountText(surface, "600"), 2);   // the raised part's width and P2
    EXPECT_EQ(CountText(surface, "400"), 1);
    EXPECT_EQ(CountText(surface, "1200"), 1);  // the height h = 200 + 600 + 400
    EXPECT_EQ(CountText(surface, "800"), 1);   // the bottom width
}

class BeamShear : public BeamFigure {
protected:
    void DrawSide(int kind) {
        surface.Clear();
        pier::CPierBeamInfo& beam = model.GetBeamInfo();
        beam.m_dColumnWidth = 3.0;
        beam.m_dSupportOffset = 1.5;
        beam.m_dLeftLength = 4.0;
        pier::figures::DrawBeamShearPositionFigure(surface, {0, 550, 1400, 0}, model.GetStructPier(), beam, 0, kind);
    }
};

TEST_F(BeamShear, AnEmptyRootDrawsTheBeamAlone) {
    DrawSide(0);
    EXPECT_TRUE(surface.CallsOf(Kind::DrawText).empty());
    EXPECT_EQ(surface.CallsOf(Kind::DrawLine).size(), 5u);  // top, end, haunch, bottom, column face
    for (const double distance : {2.0, 3.0}) {
        auto position = std::make_unique<pier::CPierBeamShearPosition>();
        position->m_dDistance = distance;
        model.GetBeamInfo().GetShearRoot(0, 0)->InsertPosition(-1, std::move(position));
    }
    DrawSide(0);
    // The depth at 2.0 m: the full 2.0 m (the haunch starts at L2 / 2); at 3.0 m: 2.0 − 1.0·1.0/2.0.
    EXPECT_EQ(SortedTexts(surface), Sorted({"1", "2", "2000", "1500"}));
}

}  // namespace beam_figures_test
