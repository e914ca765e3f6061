// "軸方向主鉄筋の配筋" without its windows: the dialog of each shape kind, the circle's labels and its
// bar radius (worked by hand), the layer rows, the real counts, the number formats of both unit
// systems, the straight parts of the two ovals, and the dimension lines with their padding.

#include "common/model/globals.h"
#include "common/rc/section/rc_circle.h"
#include "common/rc/section/rc_general_rectangle.h"
#include "common/rc/section/rc_rectangle.h"
#include "common/rc/section/rc_koban.h"
#include "common/rc/section/rc_koban_bar_layout.h"
#include "common/rc/section/rc_rounded_rectangle.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "pier/ui/dialogs/main_bar_display/main_bar_arrange_presenter.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

namespace {

using pier::MainBarArrangePresenter;

// `n` layers on face 0: D25, 7 bars (real count 7.26), covers 100, 200, ..., area 3547.0 each.
void AddLayers(CRcBase& section, int n) {
    // The layers must exist before GetBarLayer can hand them out, so the count is set first.
    section.SetLayerCount(0, n);
    for (int i = 0; i < n; ++i) {
        CRcSteelBarInfo* layer = section.GetBarLayer(0, i);
        // A failed ASSERT leaves only this helper, not the calling test, which would carry on with
        // layers partly filled in.
        ASSERT_NE(layer, nullptr);
        layer->SetBarName("D25");
        layer->SetBarCount(7);
        // The real count differs from the whole count on purpose, so a test can tell which of the
        // two the grid shows.
        layer->SetRealCount(7.26);
        layer->SetCover(100.0 * (i + 1));
        layer->SetLayerArea(3547.0);
    }
}

// The lookup returns an optional: kinds without a dialog give nullopt, not a zero id, and callers
// have to test for it.
TEST(MainBarArrange, EachShapeKindHasItsDialogOrNone) {
    const std::pair<int, std::optional<int>> cases[] = {
        {kRcRectangleSingle, std::nullopt}, {kRcRectangleDbl, std::nullopt}, {kRcRectangle, 764}, {kRcCircle, 737},
        {kRcHKoban, 758}, {kRcVKoban, 758}, {kRcRRectangle, 760}, {kRcRRectZero, 764}, {kRcVTrapezoid, std::nullopt},
        {kRcHTrapezoid, std::nullopt}};
    for (const auto& [kind, id] : cases) EXPECT_EQ(pier::MainBarArrangeTemplateOf(kind), id) << kind;
}

// gtest builds a new fixture object for every test, so each one has its own GlobalsScope around
// it. The test of the area formats writes g_UnitSystem and needs this.
class CircleDisplay : public ::testing::Test {
protected:
    test_support::GlobalsScope globals;
};

TEST_F(CircleDisplay, ASolidCircleHasNoWidthAndItsBarRadiusIsTheDepthLessHalfTheDiameter) {
    // The constructor takes radii, while the dialog shows diameters: 600 becomes "1200.0".
    CRcCircle circle(600.0, 0.0);
    AddLayers(circle, 1);
    circle.SetFaceBarCentroid(0, 100.0);
    MainBarArrangePresenter display;
    display.CopyIn(&circle, 1);
    EXPECT_EQ(display.TemplateId(), 737);
    const auto height = display.HeightRow();
    EXPECT_EQ(height.label, "部材直径");
    EXPECT_EQ(height.symbol, "Ｄ");
    EXPECT_EQ(height.value, "1200.0");
    const auto width = display.WidthRow();
    // A solid circle disables the width row and blanks its value, so no "0.0" is shown for the
    // missing hollow.
    EXPECT_FALSE(width.enabled);
    EXPECT_EQ(width.value, "");
    // d = D − centroid = 1200 − 100 = 1100; Rs = d − D/2 = 1100 − 600 = 500.
    const auto depth = display.DepthRow();
    EXPECT_EQ(depth.label, "鉄筋半径");
    EXPECT_EQ(depth.symbol, "Ｒs");
    EXPECT_EQ(depth.value, "500.0");
}

TEST_F(CircleDisplay, AHollowCircleShowsTheHollowDiameter) {
    // The inner radius 250 appears as the diameter 500.0. The hollow flag is set separately from
    // the radius.
    CRcCircle circle(600.0, 250.0);
    circle.SetHollowFlag(1);
    MainBarArrangePresenter display;
    display.CopyIn(&circle, 1);
    const auto width = display.WidthRow();
    EXPECT_TRUE(width.enabled);
    EXPECT_EQ(width.label, "中空部直径");
    EXPECT_EQ(width.symbol, "Ｄo");
    EXPECT_EQ(width.value, "500.0");
}

// The grid has one heading row plus at least three layer rows, that is max(3, layers) + 1: one or
// two layers give 4 rows and five give 6.
TEST_F(CircleDisplay, AtLeastThreeLayerRowsAndTheCountsWholeOrReal) {
    struct Case {
        int layers;
        bool real;
        int rows;
        std::string count;
    };
    // The cap beam's rectangle, as its bending page shows it in 737 with its real counts.
    for (const Case& c : {Case{1, false, 4, "7"}, Case{2, true, 4, "       7.3"}, Case{5, false, 6, "7"}}) {
        CRcRectangleSingle section(1000.0, 1000.0, 0.0, 0.0);
        AddLayers(section, c.layers);
        MainBarArrangePresenter display;
        // The third argument selects the real count. 7.26 is then shown as 7.3, right-aligned in
        // ten characters, while the whole count 7 has no padding.
        display.CopyIn(&section, 1, c.real);
        EXPECT_EQ(display.TemplateId(), 737);
        const editgrid::StyledLayout grid = display.LayerGrid();
        EXPECT_EQ(grid.rows, c.rows) << c.layers;
        EXPECT_EQ(grid.cols, 7);
        EXPECT_EQ(grid.colWidths, (std::vector<int>{500, 800, 700, 800, 900, 900, 1000}));
        EXPECT_EQ(grid.Text(1, 3), c.count);
        EXPECT_EQ(grid.Text(c.layers, 0), std::to_string(c.layers) + "段");
        // With one or two layers this is an unused row inside the grid. With five it is row 6 of a
        // grid whose last row is 5, so Text must answer an empty string beyond the end too.
        EXPECT_EQ(grid.Text(c.layers + 1, 0), "");
    }
}

// The unit system changes only the number of decimals and the heading, not the value: 3547.0 stays
// 3547 in both. The ratio 1.23412 is cut to 1.234 either way.
TEST_F(CircleDisplay, AreasHaveOneDecimalInMillimetresAndThreeInCentimetresTheRatioAlwaysThree) {
    struct Case {
        int units;
        std::string as;
        std::string ratio;
        std::string heading;
    };
    for (const Case& c : {Case{1, "3547.0", "1.234", "As(mm2)"}, Case{0, "3547.000", "1.234", "As(cm2)"}}) {
        // The global and the argument of CopyIn are kept equal, so the expected formats hold
        // whichever of the two a step reads.
        g_UnitSystem = c.units;
        CRcCircle circle(600.0, 0.0);
        AddLayers(circle, 1);
        circle.SetFaceBarArea(0, 3547.0);
        circle.SetFaceRebarRatio(0, 1.23412);
        MainBarArrangePresenter display;
        display.CopyIn(&circle, c.units);
        EXPECT_EQ(display.FaceValues(0).as, c.as);
        EXPECT_EQ(display.FaceValues(0).ratio, c.ratio);
        EXPECT_EQ(display.LayerGrid().Text(0, 6), c.heading);
    }
}

// A ring of 5 arc spaces (spacing 150), 3 bars on each horizontal part (200) and 2 on each vertical
// part (250).
void AddRing(CRcBase& section) {
    section.SetLayerCount(0, 1);
    // The ring fields exist only on CRcSteelBarKobanInfo, so the section passed in must create its
    // layers as that type. For another section the cast gives null and the check below stops the
    // helper.
    auto* ring = dynamic_cast<CRcSteelBarKobanInfo*>(section.GetBarLayer(0, 0));
    ASSERT_NE(ring, nullptr);
    ring->SetBarName("D29");
    ring->m_nSpacesPerArc = 5;
    ring->m_dArcSpacing = 150.0;
    ring->m_nHorizontalBars = 3;
    ring->m_dHorizontalSpacing = 200.0;
    ring->m_nVerticalBars = 2;
    ring->m_dVerticalSpacing = 250.0;
    ring->SetLayerArea(12345.6);
}

// Both ovals get the same ring with horizontal and vertical values filled in, so the presenter has
// to choose. The wide one must list 3 parts at 200.0 and the tall one 2 at 250.0.
TEST(RingDisplay, AnOvalListsTheStraightPartsAlongItsLongAxis) {
    test_support::GlobalsScope globals;
    CRcHKoban horizontal(1200.0, 3000.0, 0.0, 0.0);
    CRcVKoban vertical(3000.0, 1200.0, 0.0, 0.0);
    AddRing(horizontal);
    AddRing(vertical);
    // The casts give both tuples the same type, which the braced list needs to be deduced.
    for (const auto& [section, parts, pitch] : {std::tuple{static_cast<CRcBase*>(&horizontal), "3", "     200.0"},
                                                std::tuple{static_cast<CRcBase*>(&vertical), "2", "     250.0"}}) {
        MainBarArrangePresenter display;
        display.CopyIn(section, 1);
        EXPECT_EQ(display.TemplateId(), 758);
        const editgrid::StyledLayout grid = display.LayerGrid();
        EXPECT_EQ(grid.cols, 8);
        EXPECT_EQ(grid.fixedRows, 2);
        // Two heading rows and the minimum of three layer rows make 5, although only one layer is
        // set. The data therefore starts in row 2.
        EXPECT_EQ(grid.rows, 5);
        EXPECT_EQ(grid.Text(0, 5), "直線部(片側分)");
        EXPECT_EQ(grid.Text(1, 5), "分割");
        EXPECT_EQ(grid.Text(0, 3), "Ｒ部(半円分)");
        EXPECT_EQ(grid.Text(2, 3), "5");
        EXPECT_EQ(grid.Text(2, 5), parts);
        EXPECT_EQ(grid.Text(2, 6), pitch);
        EXPECT_EQ(grid.Text(2, 7), "12345.6");
    }
}

// Here the horizontal and the vertical part are both listed, each with two columns, which brings
// the oval's 8 columns to 10. The arc part counts a quarter circle instead of a half.
TEST(RingDisplay, TheRoundedRectangleListsBothPartsAndItsDimensionsAlways) {
    test_support::GlobalsScope globals;
    CRcRRectangle section(1200.0, 2000.0, 300.0, 0.0, 0.0, 0.0);
    AddRing(section);
    MainBarArrangePresenter display;
    display.CopyIn(&section, 1);
    const editgrid::StyledLayout grid = display.LayerGrid();
    EXPECT_EQ(grid.cols, 10);
    EXPECT_EQ(grid.Text(0, 3), "Ｒ部(90度分)");
    EXPECT_EQ(grid.Text(0, 5), "水平部(片側分)");
    EXPECT_EQ(grid.Text(0, 7), "鉛直部(片側分)");
    EXPECT_EQ(grid.Text(2, 5), "3");
    EXPECT_EQ(grid.Text(2, 7), "2");
    // Each number is right-aligned in ten characters, and every line ends in \r\n, the last one
    // included, so the whole string has to match to the character.
    EXPECT_EQ(display.DimensionText(), "部材高 H =    1200.0 mm\r\n部材幅 B =    2000.0 mm\r\n半径 R =     300.0 mm\r\n");
}

TEST(RectangleDisplay, TheDimensionLinesKeepTheirPaddingAndEachFaceItsOwnValues) {
    test_support::GlobalsScope globals;
    CRcRectangle section(1200.0, 1500.0, 400.0, 600.0);
    section.SetHollowFlag(1);
    // Faces 0 and 2 get different areas, so a mix-up of the faces would show. In this dialog the
    // areas are padded to ten characters, unlike the circle's "3547.0".
    section.SetFaceBarArea(0, 5000.0);
    section.SetFaceBarArea(2, 3000.0);
    MainBarArrangePresenter display;
    display.CopyIn(&section, 1);
    EXPECT_EQ(display.TemplateId(), 764);
    EXPECT_EQ(display.DimensionText(),
              "部材高 H =    1200.0 mm\r\n部材幅 B =    1500.0 mm\r\n中空高 Ho =     400.0 mm\r\n中空幅 Bo =     600.0 mm\r\n");
    EXPECT_EQ(display.FaceValues(0).as, "    5000.0");
    EXPECT_EQ(display.FaceValues(2).as, "    3000.0");
    EXPECT_FALSE(display.DetailEnabled());
    // The flag changes on the section after CopyIn, and the presenter must follow without a second
    // call. It thus reads the caller's section and not a snapshot, so the section has to outlive
    // the presenter's use of it.
    section.SetUseLevel2Layouts(1);
    EXPECT_TRUE(display.DetailEnabled());
}

}  // namespace
