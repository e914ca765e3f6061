// The heights beside the earth-pressure diagram are a chain of dimensions from the footing's
// underside with an extension line at each upper level. A height whose text is longer than its
// link (the 0.5 m raised heel under the 9.5 m face) must not have its text straddle those lines:
// each turned text of the diagram, drawn on the recorder as the report draws it, stays clear of
// every horizontal and vertical line of the figure. The diagrams are those of the saved abutments
// (made through the program's own path), on both sides and for the step back.

#include "abutment/calc/earth/earth_press_selection.h"
#include "abutment/figures/loads/earth_pressure_diagram.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "common/graphics/figure/figure_context.h"
#include "common/graphics/surface/recording_surface.h"
#include "fixtures/saved/saved_abutments.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace abutment_earth_pressure_chain_labels_test {
namespace {

using graphics::RecordingSurface;
using Kind = RecordingSurface::CallKind;
using saved_abutments::Fixture;

struct Box {
    int left, top, right, bottom;
};

// The cell of a text turned by ±90 degrees on a surface whose y grows downward: read upward
// (900) from its reference point, the cell's top edge on the left; read downward (-900), on the right.
Box TurnedTextBox(RecordingSurface& surface, const RecordingSurface::Call& call) {
    const graphics::Size extent = surface.GetTextExtent(call.text);
    const graphics::Point p = call.points.at(0);
    if (call.font.angle == 900) return {p.x, p.y - extent.width, p.x + extent.height, p.y};
    return {p.x - extent.height, p.y, p.x, p.y + extent.width};
}

// The axis-parallel lines of the figure that pass through the inside of the box.
std::vector<std::string> LinesThrough(const RecordingSurface& surface, const Box& b) {
    std::vector<std::string> crossing;
    for (const auto& line : surface.CallsOf(Kind::DrawLine)) {
        const graphics::Point p = line.points.at(0), q = line.points.at(1);
        const bool horizontal = p.y == q.y, vertical = p.x == q.x;
        const bool through =
            (horizontal && p.y > b.top && p.y < b.bottom && std::max(p.x, q.x) > b.left && std::min(p.x, q.x) < b.right) ||
            (vertical && p.x > b.left && p.x < b.right && std::max(p.y, q.y) > b.top && std::min(p.y, q.y) < b.bottom);
        if (through)
            crossing.push_back("(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")-(" + std::to_string(q.x) + "," +
                               std::to_string(q.y) + ")");
    }
    return crossing;
}

struct DiagramCase {
    const char* name;
    Fixture fixture;
    bool stepTowardBack;  // the footing stepped down toward the abutment's back: a step back exists
    int abutmentBack;     // 1 the abutment back, 0 the step back
    int forceSection;
    std::vector<std::string> heights;  // the chain's texts (mm) the diagram must show
};

TEST(EarthPressureChainLabels, NoTurnedTextOfTheDiagramStraddlesALine) {
    // The saved abutments: H 10.0 m from the lowest underside, the heel's underside raised 0.5 m
    // (so the back face runs 9.5 m above it). Stepped toward the back instead, the step's face is
    // the 0.5 m rise of the underside.
    const DiagramCase cases[] = {
        {"start side, abutment back, forces", Fixture::StartDirect, false, 1, 1, {"500", "9500"}},
        {"end side, abutment back, forces", Fixture::EndDirect, false, 1, 1, {"500", "9500"}},
        {"start side, step back, conditions", Fixture::StartDirect, true, 0, 0, {"500"}},
        {"start side, step back, forces", Fixture::StartDirect, true, 0, 1, {"500"}},
    };
    for (const DiagramCase& c : cases) {
        SCOPED_TRACE(c.name);
        test_support::GlobalsScope globals;
        abutment::CTamsoloDoc doc;
        ASSERT_TRUE(saved_abutments::Open(c.fixture, doc));
        abutment::CTarvoACalc& model = doc.GetModel();
        if (c.stepTowardBack) {
            abutment::CTarvoBodyOption body;
            model.GetBodyOption(body);
            body.m_nStepPosition = 0;  // "起点方向" on the start side
            model.SetBodyOption(body);
            ASSERT_TRUE(abutment::calc::UsesStepEarthPressure(model, 1));
            // The step-back dialog's face: from the lowest underside up the 0.5 m rise.
            abutment::calc::GetEarthPressInfo(model, abutment::calc::EarthPressMember::Footing, 0, 1).m_dH = 0.5;
            std::string why;
            ASSERT_TRUE(saved_abutments::Recalculate(doc, &why)) << why;
        }
        graphics::GetFigureContext() = graphics::FigureContext{};
        // The report's box of the force sections, 120 × 50 mm, at 10 units a millimetre.
        RecordingSurface page{graphics::MapMode::Text, 254};
        graphics::Rect box{0, 0, 1200, 500};
        ASSERT_EQ(abutment::figures::DrawEarthPressureDiagram(model, page, 3, 1, box, {1200, 500}, c.abutmentBack,
                                                              c.forceSection),
                  1);
        std::vector<std::string> turned;
        for (const auto& text : page.CallsOf(Kind::DrawText)) {
            if (text.font.angle != 900 && text.font.angle != -900) continue;
            turned.push_back(text.text);
            const Box b = TurnedTextBox(page, text);
            for (const std::string& line : LinesThrough(page, b))
                ADD_FAILURE() << "the text " << text.text << " straddles the line " << line;
        }
        std::string shown;
        for (const std::string& t : turned) shown += " " + t;
        for (const std::string& height : c.heights)
            EXPECT_NE(std::find(turned.begin(), turned.end(), height), turned.end())
                << "the chain does not show the height " << height << "; turned texts:" << shown;
    }
}

}  // namespace
}  // namespace abutment_earth_pressure_chain_labels_test
