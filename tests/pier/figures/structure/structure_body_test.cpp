// The cap beam, column and hollow part of the structure figure, drawn on the recording surface for
// variants of the test piers (structure_fixtures.h).

#include "pier/figures/structure/pier_body.h"
#include "pier/figures/structure/structure_figure.h"
#include "pier/figures/structure/structure_layout.h"
#include "pier/figures/structure/structure_strokes.h"

#include "common/graphics/figure/figure_context.h"
#include "common/graphics/surface/coordinates.h"
#include "pier/figures/figure_model.h"
#include "structure_fixtures.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace structure_figure_test {
namespace {

using graphics::GetFigureContext;
using pier::CTarvoPCalc;
using pier::figures::DottedPen;
using pier::figures::OutlinePen;
using pier::figures::ThinPen;
using Kind = RecordingSurface::CallKind;

int Fig(double metres) { return graphics::ToCoordinate(metres * GetFigureContext().scale); }

class StructureBody : public ::testing::Test {
protected:
    void SetUp() override { UseViewFont(surface); }
    void Draw() {
        surface.Clear();
        pier::figures::DrawStructureFigure(model, surface, {0, 2250, 2250, 0}, {2250, 2250});
    }
    void Change(const std::function<void(pier::CTarvoStructPier&)>& change) {
        pier::CTarvoStructPier pier = model.GetStructPier();
        change(pier);
        model.SetStructPier(pier);
    }
    const graphics::FigureAnchors& Anchors() const { return GetFigureContext().anchors; }
    // Lines across y between x1 and x2 (in either direction) drawn with the pen.
    int Across(const graphics::Pen& pen, int y, int x1, int x2) const {
        int n = 0;
        for (const auto& line : LinesWith(surface, pen))
            if (line.points[0].y == y && line.points[1].y == y &&
                std::min(line.points[0].x, line.points[1].x) == x1 && std::max(line.points[0].x, line.points[1].x) == x2)
                ++n;
        return n;
    }
    test_support::GlobalsScope globals;
    CTarvoPCalc model;
    RecordingSurface surface{graphics::MapMode::LoMetric};
};

TEST_F(StructureBody, AWallTypePierHasNoColumnTopLineInView1) {
    BuildPierA(model);
    Draw();
    // Pier A: the column top (11.5 − 2.0 above the base) between the faces c1 ∓ (int)(s).
    const int yc = Anchors().upperRowBase + Fig(9.5), c1 = Anchors().firstViewCentre, half = Fig(1.0);
    EXPECT_EQ(Across(OutlinePen(), yc, c1 - half, c1 + half), 1);
    // A beam across the bridge axis as long as the column is wide (L2 = L3 = L1L + L1R = 3.0).
    Change([](pier::CTarvoStructPier& p) {
        p.m_dL1 = 3.0;
        p.m_dL2 = 3.0;
    });
    Draw();
    EXPECT_EQ(Across(OutlinePen(), Anchors().upperRowBase + Fig(9.5), Anchors().firstViewCentre - Fig(1.0),
                     Anchors().firstViewCentre + Fig(1.0)),
              0);
    // View 2 still shows its column top: B2 = B3 but B1 is wider.
    EXPECT_EQ(Across(OutlinePen(), Anchors().upperRowBase + Fig(9.5), Anchors().secondViewCentre - Fig(1.5),
                     Anchors().secondViewCentre + Fig(1.5)),
              1);
}

TEST_F(StructureBody, AProtrusionOnTheStartSideLeavesTheUnraisedTopDottedInView2) {
    BuildPierA(model);
    pier::CTarvoBodyOption body;
    model.GetBodyOption(body);
    body.m_nTopShape = 1;
    model.SetBodyOption(body);
    Change([](pier::CTarvoStructPier& p) {
        p.m_dHT = 0.3;
        p.m_dBT = 1.0;
    });
    Draw();
    const int yt = Anchors().upperRowBase + Fig(11.5), c2 = Anchors().secondViewCentre;
    EXPECT_EQ(Across(DottedPen(), yt, c2 - Fig(4.0), c2 + Fig(4.0)), 1);
    // The raised top runs over the beam's whole length 0.3 higher.
    EXPECT_EQ(Across(OutlinePen(), Anchors().upperRowBase + Fig(11.8), c2 - Fig(4.0), c2 + Fig(4.0)), 1);
    // Protruding on the end side, the unraised top is a solid line.
    model.GetBodyOption(body);
    body.m_nTopShape = 2;
    model.SetBodyOption(body);
    Change([](pier::CTarvoStructPier& p) {
        p.m_dHT = 0.3;
        p.m_dBT = 1.0;
    });
    Draw();
    EXPECT_EQ(Across(DottedPen(), yt, c2 - Fig(4.0), c2 + Fig(4.0)), 0);
    EXPECT_EQ(Across(OutlinePen(), yt, c2 - Fig(4.0), c2 + Fig(4.0)), 1);
}

TEST_F(StructureBody, ACircularColumnShowsItsRoundnessAtAQuarterThreeEighthsAndSevenSixteenths) {
    BuildPierC(model);
    Draw();
    // Pier C: s = 1811/21 = 86.238, D·s = 172.48; the lines lie (int)(43.12), (int)(64.68) and
    // (int)(75.46) from view 1's axis 632, from the column top 1157 + (int)(8.7 s) = 1907 down to the
    // footing top (1.5 under the whole column: 1157 + 129).
    for (int offset : {43, 64, 75}) {
        for (int x : {632 - offset, 632 + offset})
            EXPECT_EQ(CountLinesAt(surface, {x, 1907}, {x, 1286}), 1) << "view 1 at " << x;
    }
    // Seen across the step (view 2, axis 1660) the same three pairs and the sides.
    for (int offset : {43, 64, 75, 86}) {
        for (int x : {1660 - offset, 1660 + offset})
            EXPECT_EQ(CountLinesAt(surface, {x, 1907}, {x, 1286}), 1) << "view 2 at " << x;
    }
}

TEST_F(StructureBody, AHollowPartNeedsAHeight) {
    BuildPierC(model);
    Draw();
    const auto texts = SortedTexts(surface);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "中空部"), 1);
    // Dotted in both elevations of the upper row and in the lower row's view 1 (8 strokes each),
    // solid in the lower row's own figure, whose column is dotted around it (4 strokes); besides
    // them the footing's thin-end level seen across the step.
    EXPECT_EQ(LinesWith(surface, DottedPen()).size(), 8u + 8u + 8u + 4u + 1u);
    Change([](pier::CTarvoStructPier& p) { p.m_dHV = 0.0; });
    Draw();
    const auto none = SortedTexts(surface);
    EXPECT_EQ(std::count(none.begin(), none.end(), "中空部"), 0);
    EXPECT_EQ(LinesWith(surface, DottedPen()).size(), 1u) << "only the footing's hidden step line is left";
}

TEST_F(StructureBody, ACircularColumnAcrossASlopeMeetsItInFourPiecesOnEachSide) {
    // Pier C solid, stepping from the start side, the column centre 2.5 from the thin end, over the
    // slope from 2 (top 1.0) to 3 (top 1.5).
    BuildPierC(model);
    pier::CTarvoBodyOption body;
    model.GetBodyOption(body);
    body.m_nStepPosition = 0;
    body.m_bHollow = 0;
    model.SetBodyOption(body);
    model.SetColumnCenterPosition({-1.5, 0.0});
    Draw();
    const int b = Anchors().upperRowBase, c2 = Anchors().secondViewCentre;
    // Where the slope's ends cross the circle of radius 1 about 2.5: acos(0.5) = 60° (far side) and
    // 120°; the points at 60, 75, 90, 105, 120° lie at 2.5 + cos θ along the step, where the top
    // is 1.0 + 0.5·(z − 2), and sin θ across.
    const double angles[] = {60.0, 75.0, 90.0, 105.0, 120.0};
    const auto point = [&](double degrees, int side) {
        const double theta = degrees * std::numbers::pi / 180.0;
        const double z = 2.5 + std::cos(theta);
        return Point{c2 + side * Fig(std::sin(theta)), b + Fig(1.0 + 0.5 * (z - 2.0))};
    };
    for (int side : {-1, 1}) {
        for (int i = 0; i < 4; ++i) {
            // The far half (below 90°) hidden behind the column, dotted; the near half thin (seen
            // from the start side, where the footing is thin).
            const graphics::Pen pen = angles[i] < 90.0 ? DottedPen() : ThinPen();
            int found = 0;
            for (const auto& line : LinesWith(surface, pen))
                if (line.points[0] == point(angles[i], side) && line.points[1] == point(angles[i + 1], side)) ++found;
            EXPECT_EQ(found, 1) << "side " << side << " piece " << i;
        }
    }
}

TEST_F(StructureBody, ALineAcrossARectangularColumnIsLeftOutOnTheFootingsStepLines) {
    BuildPierB(model);
    Draw();
    // Pier B seen across the step (view 1): the column's faces along the step stand at 2.7 (top
    // 1.4 = h1 + h2) and 5.1 (1.8) from the thin end. The footing draws its step line at h1 + h2,
    // so only the higher level is drawn across the column, dotted.
    const int b = Anchors().upperRowBase, c1 = Anchors().firstViewCentre, half = Fig(0.8);
    EXPECT_EQ(Across(DottedPen(), b + Fig(1.8), c1 - half, c1 + half), 1);
    EXPECT_EQ(Across(DottedPen(), b + Fig(1.4), c1 - half, c1 + half), 0);
    // Moved to 2.5 from the thin end: the faces at 1.3 (top h1 = 1.0) and 3.7 (1.4 + 0.4·0.4).
    model.SetColumnCenterPosition({0.2, 1.0});
    Draw();
    const int b2 = Anchors().upperRowBase, cx = Anchors().firstViewCentre;
    EXPECT_EQ(Across(DottedPen(), b2 + Fig(1.0), cx - half, cx + half), 0);
    EXPECT_EQ(Across(DottedPen(), b2 + Fig(1.56), cx - half, cx + half), 1);
}

}  // namespace
}  // namespace structure_figure_test
