// The section sketch of the footing check pages on the recording surface, on the direct fixture
// (column 2 m along the bridge axis and 3 m across it): a mark at half the column width from the
// centre must stand on the column face that the sketch's own layout gives, on the section's side
// (A-A and C-C on the start, left, side; B-B and D-D on the end side); the highlighted mark is red,
// the others blue, and a mark at 0 is not drawn.

#include <gtest/gtest.h>

#include <cstdlib>

#include "../../forms/footing/footing_form_fixture.h"
#include "common/graphics/surface/recording_surface.h"
#include "common/graphics/surface/coordinates.h"
#include "pier/calc/footing/footing_section_geometry.h"
#include "pier/calc/sketch/footing_sketch.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/pile/pile_draw_elements.h"
#include "pier/ui/sheets/footing/position_sketch.h"
#include "support/globals_scope.h"

namespace pier {
namespace {

using graphics::RecordingSurface;

struct Mark {
    int x;
    graphics::Colour colour;
};

// The vertical marker lines (the marks' own strokes) as drawn, by pen colour red or blue.
std::vector<Mark> MarkLines(const RecordingSurface& surface) {
    std::vector<Mark> marks;
    for (const auto& call : surface.CallsOf(RecordingSurface::CallKind::DrawLine)) {
        const graphics::Colour c = call.pen.colour;
        const bool marker = c == graphics::Colour{255, 0, 0} || c == graphics::Colour{0, 0, 255};
        if (marker && call.points[0].x == call.points[1].x) marks.push_back({call.points[0].x, c});
    }
    return marks;
}

TEST(PositionSketch, AMarkAtHalfTheColumnWidthStandsOnTheSectionsColumnFace) {
    test_support::GlobalsScope globals;
    CVelquinDoc doc;
    ASSERT_TRUE(footing_form_test::OpenFixture(footing_form_test::kDirectFixture, doc));
    const CTarvoPCalc& model = doc.GetModel();
    const PositionSketchBox box{400, 260, 96.0 / 25.4};
    // By hand: half the column width 1.0 m across A-A and B-B, 1.5 m across C-C and D-D.
    const double halfWidths[] = {1.0, 1.0, 1.5, 1.5};
    for (int section = 0; section < 4; ++section) {
        SCOPED_TRACE(section);
        RecordingSurface surface;
        ASSERT_EQ(DrawPositionSketch(model, surface, box, section, 0,
                                     {{0.0, 0}, {halfWidths[section] + 0.5, 0}, {halfWidths[section], 1}}),
                  1);
        // The layout the page's sketch was drawn on, with the line height of the surface's font.
        CCalcPosDrawingData data;
        data.m_nCheckKind = 0;
        data.m_nSection = section;
        data.m_nDirection = calc::GetFootingSectionDirection(section);
        RecordingSurface measure;
        const auto m = measure.GetFontMetrics();
        const calc::FootingSketchLayout layout = calc::LayoutFootingSketch(
            model, data, {box.width, box.height, m->height + m->externalLeading, graphics::ToCoordinate(2.0 * box.unitsPerMm)}, 1);
        ASSERT_TRUE(layout.valid);
        const std::vector<Mark> marks = MarkLines(surface);
        ASSERT_EQ(marks.size(), 2u);  // the mark at 0 is left out
        const int face = section == 0 || section == 2 ? layout.faceLeftX : layout.faceRightX;
        EXPECT_LE(std::abs(marks[1].x - face), 1);
        EXPECT_EQ(marks[1].colour, (graphics::Colour{255, 0, 0}));
        EXPECT_EQ(marks[0].colour, (graphics::Colour{0, 0, 255}));
        // Half a metre further out, away from the column.
        const int outward = section == 0 || section == 2 ? -1 : 1;
        EXPECT_LE(std::abs(marks[0].x - (face + outward * graphics::ToCoordinate(0.5 * layout.scale))), 1);
    }
}

}  // namespace
}  // namespace pier
