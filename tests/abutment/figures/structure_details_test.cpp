// Details of the abutment's structure and force figures on the recorder: the soil resting on the
// footing, the heights beside the wall faces, the taper width, the extension lines of the footing
// chains, the force section's additions to the earth-pressure diagram and the names of a footing
// load's band ends. The small abutments of the calculation tests (全幅 6, 全高 1.5 with HA1 1.0,
// BA1 2.0, SA1 1.0, HA2 0.5; HB1 0.5; H 7, HP 1.2, LW 4; wall centre 1.0 toward the start).

#include "abutment/figures/figure_model.h"
#include "abutment/figures/loads/anyload_figure.h"
#include "abutment/figures/loads/earth_pressure_diagram.h"
#include "abutment/figures/structure/structure_figure.h"
#include "abutment/figures/structure/structure_fit.h"
#include "abutment/figures/structure/structure_flags.h"

#include "abutment/calc/earth/earth_press_selection.h"
#include "abutment/calc/support/small_abutments.h"
#include "common/graphics/figure/figure_context.h"
#include "common/graphics/figure/figure_primitives.h"
#include "common/graphics/pdf/pdf_surface.h"
#include "common/graphics/surface/recording_surface.h"
#include "common/model/loads/anyload_info.h"
#include "common/model/soil/earth_press_info.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

namespace abutment_structure_details_test {
namespace {

using abutment::CTarvoACalc;
using graphics::GetFigureContext;
using graphics::MapMode;
using graphics::RecordingSurface;
using Kind = graphics::RecordingSurface::CallKind;
namespace figures = abutment::figures;

constexpr int kDetailBoxWidth = 2000;
constexpr int kDetailBoxHeight = 1500;

std::vector<std::string> DetailTexts(const RecordingSurface& surface) {
    std::vector<std::string> texts;
    for (const auto& call : surface.CallsOf(Kind::DrawText)) texts.push_back(call.text);
    std::sort(texts.begin(), texts.end());
    return texts;
}

// What the second list has beyond the first (both sorted).
std::vector<std::string> AddedTexts(const std::vector<std::string>& before, const std::vector<std::string>& after) {
    std::vector<std::string> added;
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(added));
    return added;
}

std::vector<std::string> Sorted(std::vector<std::string> texts) {
    std::sort(texts.begin(), texts.end());
    return texts;
}

class AbutmentStructureDetails : public ::testing::Test {
protected:
    void SetUp() override { GetFigureContext() = graphics::FigureContext{}; }
    int FitDetails(CTarvoACalc& m) {
        figures::LoadFigureModel(m);
        return figures::FitStructureFigure(m, surface, kDetailBoxWidth, kDetailBoxHeight, 0);
    }
    // One row of the overview as the overview draws it, its texts sorted.
    std::vector<std::string> RowTexts(CTarvoACalc& m, bool upper) {
        if (FitDetails(m) != 1) return {};
        surface.Clear();
        const graphics::FigureAnchors& a = GetFigureContext().anchors;
        if (upper)
            figures::DrawStructureView(m, surface, a.upperRowBase, a.upperRowTop,
                                       figures::kFigureGroundLine | figures::kFigureUpperRow, 0);
        else
            figures::DrawStructureView(m, surface, a.lowerRowBase, a.lowerRowTop,
                                       figures::kFigureGroundLine | figures::kFigureLowerRowStepAlong, 1);
        return DetailTexts(surface);
    }
    test_support::GlobalsScope globals;
    RecordingSurface surface{MapMode::LoMetric};
};

TEST_F(AbutmentStructureDetails, SoilOnTheFootingAndItsHeightsAtTheViewEnds) {
    // The lower row (the view along the step) with the soil on the footing. Its dimensions from the
    // underside at both ends of the view:
    // - constant height 0.5: at the first end the first step top with a width (BA1 2.0 at HA1 1.0)
    //   plus 0.5 = 1500, at the far end 全高 1.5 + 0.5 = 2000;
    // - constant slope 10° with 2.5 at the wall centre (2.0 from the first end, 3 + (−1)):
    //   2.5 − 2 tan 10° = 2.5 − 0.352654 = 2.147 → 2147 at the first end, 2.5 + 4 × 0.176327 = 3.205
    //   → 3205 at the far end, and the slope's angle "10.00" with its unit;
    // - constant height 0 draws nothing, nor does the option without soil.
    struct Case {
        const char* name;
        int shape;
        double height, slope;
        std::vector<std::string> added;
        bool soilLines;
    };
    const Case cases[] = {
        {"constant height", 2, 0.5, 0.0, {"1500", "2000"}, true},
        {"constant slope", 1, 2.5, 10.0, {"2147", "3205"}, true},
        {"constant height 0", 2, 0.0, 0.0, {}, false},
        {"no soil", 0, 0.5, 0.0, {}, false},
    };
    const graphics::Colour soilColour = graphics::ColourFromRgbValue(0x000080);
    for (const Case& c : cases) {
        CTarvoACalc model;
        abutment::test::ConfigureSmallAbutment(model, {1, 0, false, 0});
        const std::vector<std::string> bare = RowTexts(model, false);
        ASSERT_FALSE(bare.empty()) << c.name;
        abutment::SoilOnFootingBlock soil;
        model.GetSoilOnFooting(soil);
        soil.m_nShape = c.shape;
        soil.m_dHd = c.height;
        soil.m_dThetaD = c.slope;
        model.SetSoilOnFooting(soil);
        model.SetSoilOutlineMode(0);
        model.BuildSoilOutline();
        std::vector<std::string> added = AddedTexts(bare, RowTexts(model, false));
        // The angle's text carries the unit of its kind; its number is what counts here.
        std::vector<std::string> angles;
        for (auto it = added.begin(); it != added.end();) {
            if (it->rfind("10.00", 0) == 0) {
                angles.push_back(*it);
                it = added.erase(it);
            } else {
                ++it;
            }
        }
        EXPECT_EQ(added, Sorted(c.added)) << c.name;
        EXPECT_EQ(angles.size(), c.slope > 0.0 ? 1u : 0u) << c.name;
        std::size_t soilLines = 0;
        for (const auto& call : surface.CallsOf(Kind::DrawLine))
            if (call.pen.colour == soilColour) ++soilLines;
        EXPECT_EQ(soilLines > 0, c.soilLines) << c.name;
        if (c.shape == 2 && c.soilLines)
            EXPECT_EQ(soilLines, 3u) << c.name << ": BA1, the riser over SA1 and BA2 raised, no end face";
    }
}

TEST_F(AbutmentStructureDetails, HeightsBesideTheWallFacesOfTheSteppedView) {
    // A start-side abutment stepping toward the start: the back on the left of the first view, the
    // seat on its right face. The footing top under each wall face on the profile from the start:
    // constant wall (BW 1.2, faces at 1.4 and 2.6): 1.0 on BA1, 1.0 + 0.6 × 0.5 = 1.3 on the riser
    // SA1; outside the left face 1000 and 7 − 1 = 6000; outside the right face 1300 and 5700, then
    // the wall up to the seat 7 − 1.2 − 1.3 = 4500 and HP 1200.
    // Tapered wall (BW 1.0, faces at 1.5 and 2.5, H1 3, H2 1): left 1000 and 6000 and the back's
    // 7 − 4 − 1 = 2000, H2 1000, H1 3000; right 1.0 + 0.5 × 0.5 = 1.25: 1250, 5750, 4550, 1200.
    struct Case {
        const char* name;
        bool tapered;
        std::vector<std::string> left, right;
    };
    const Case cases[] = {
        {"constant wall", false, {"1000", "6000"}, {"1200", "1300", "4500", "5700"}},
        {"tapered wall", true, {"1000", "1000", "2000", "3000", "6000"}, {"1200", "1250", "4550", "5750"}},
    };
    for (const Case& c : cases) {
        CTarvoACalc model;
        abutment::test::ConfigureSmallAbutment(model, {1, 0, c.tapered, 0});
        ASSERT_FALSE(RowTexts(model, true).empty()) << c.name;
        const graphics::FigureContext& fc = GetFigureContext();
        const int left = fc.anchors.firstViewLeft, right = fc.anchors.firstViewRight;
        const int u = fc.lineHeight;
        std::vector<std::string> outsideLeft, outsideRight;
        for (const auto& call : surface.CallsOf(Kind::DrawText)) {
            const int x = call.points[0].x;
            if (x < left && x > left - 6 * u) outsideLeft.push_back(call.text);
            if (x > right && x < right + 4 * u) outsideRight.push_back(call.text);
        }
        EXPECT_EQ(Sorted(outsideLeft), Sorted(c.left)) << c.name;
        EXPECT_EQ(Sorted(outsideRight), Sorted(c.right)) << c.name;
    }
}

TEST_F(AbutmentStructureDetails, TaperWidthBelowTheTapersLowerEnd) {
    // The taper width BS + BP − BW = 0.8 + 0.4 − 1.0 = 0.2 → "200", only for the tapered wall; its
    // dimension line lies 1.5 line heights below the taper's lower end, 7 − 3 − 1 = 3 m up:
    // (int)(3 s) − (int)(1.5 u) above the underside, its length (int)(0.2 s).
    for (const bool tapered : {false, true}) {
        CTarvoACalc model;
        abutment::test::ConfigureSmallAbutment(model, {1, 0, tapered, 0});
        const std::vector<std::string> texts = RowTexts(model, true);
        const graphics::FigureContext& fc = GetFigureContext();
        const int y = fc.anchors.upperRowBase + static_cast<int>(3.0 * fc.scale) - static_cast<int>(1.5 * fc.lineHeight);
        const int length = static_cast<int>(0.2 * fc.scale);
        bool found = false;
        for (const auto& call : surface.CallsOf(Kind::DrawLine)) {
            // The fit alone leaves the origin at 0 and y upward: the recorded points are figure points.
            const graphics::Point a = call.points[0], b = call.points[1];
            if (a.y == y && b.y == y && std::abs(b.x - a.x) == length) found = true;
        }
        EXPECT_EQ(found, tapered) << tapered;
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "200"), tapered ? 1 : 0) << tapered;
    }
}

TEST_F(AbutmentStructureDetails, FootingEndsCarryExtensionLinesDownToTheirChain) {
    // The lower row: the whole width's chain 4 line heights below the underside; at the first end
    // a line from the underside, at the far end from the raised underside HB1 0.5 up, both ending
    // 0.8 mm (8 units) below the chain.
    CTarvoACalc model;
    abutment::test::ConfigureSmallAbutment(model, {1, 0, false, 0});
    ASSERT_FALSE(RowTexts(model, false).empty());
    const graphics::FigureContext& fc = GetFigureContext();
    const int base = fc.anchors.lowerRowBase;
    const int end = base - static_cast<int>(4.0 * fc.lineHeight) - 8;
    const int raised = base + static_cast<int>(0.5 * fc.scale);
    std::vector<int> starts;
    for (const auto& call : surface.CallsOf(Kind::DrawLine)) {
        const graphics::Point a = call.points[0], b = call.points[1];
        if (a.x == b.x && b.y == end) starts.push_back(a.y);
    }
    std::sort(starts.begin(), starts.end());
    EXPECT_EQ(starts, (std::vector<int>{base, raised}));
}

TEST_F(AbutmentStructureDetails, ForceSectionsAddTheResultantAndTheLoadedLengths) {
    // The computed pressure on the abutment back of an end-side abutment stepping toward the start
    // (the step falls away from the back): in a force section beside the diagram the arrow "X", the
    // step height HB1 500 and the rest of the face 7 − 0.5 = 6500; below the structure the footing
    // length along the axis 6000 and the loaded width, the wall's LW 4000. The wall alone adds the
    // arrow, its face and its thickness BW 1200: the wall stands on the footing top at its centre line,
    // 2.0 from the start on the profile (3 − 1), where BA1 ends at HA1 1.0: 7 − 1 = 6000.
    struct Case {
        const char* name;
        int member, side, stepPosition;
        std::vector<std::string> added;
    };
    const Case cases[] = {
        {"whole structure", 3, 1, 0, {"4000", "500", "6000", "6500", "X"}},
        {"wall", 1, 0, 0, {"1200", "6000", "X"}},
        // Stepping to the left (across the axis): no step below the back, so the face 7000 from the
        // underside; the step-height chain HB1 500 and the rest 6500; half the length along the
        // axis, here LF 7 / 2 = 3500, and LW 4000.
        {"whole structure, step across", 3, 1, 1, {"3500", "4000", "500", "6500", "7000", "X"}},
    };
    for (const Case& c : cases) {
        CTarvoACalc model;
        abutment::test::ConfigureSmallAbutment(model, {1, c.side, false, c.stepPosition});
        CEarthPressInfo& record = abutment::calc::GetEarthPressInfo(model, c.member, 1, 0);
        record.m_nInputMethod = 0;
        record.m_dH = 5.5;
        std::vector<std::string> texts[2];
        for (const int force : {0, 1}) {
            RecordingSurface page{MapMode::Text, 254};
            graphics::Rect box{0, 0, 1600, 1000};
            ASSERT_EQ(figures::DrawEarthPressureDiagram(model, page, c.member, 0, box, {1600, 1000}, 1, force), 1);
            texts[force] = DetailTexts(page);
        }
        EXPECT_EQ(AddedTexts(texts[0], texts[1]), Sorted(c.added)) << c.name;
    }
}

TEST_F(AbutmentStructureDetails, FootingLoadNamesStandAtTheirOwnBandEnds) {
    // A band on the footing with W1 20 and W2 10: its ends 6 mm and 3 mm high (60 and 30 units on a
    // page of 10 units a millimetre). Each name is centred on its own end's height, so W1 stands
    // (60 − 30) / 2 = 15 units higher than W2; W1 lies left of the band, W2 right of it.
    CTarvoACalc model;
    abutment::test::ConfigureSmallAbutment(model, {1, 0, false, 0});
    CAnyloadInfo load;
    load.m_nLoadForm = 5;
    load.m_dValues = {0, 20, 10, 0.5, 1.5, 0};
    model.AddAnyload(load);
    RecordingSurface page{MapMode::Text, 254};
    graphics::Rect box{0, 0, 1000, 800};
    ASSERT_EQ(figures::DrawAnyloadFigure(model, page, box, 0, 0), 1);
    const auto polygons = page.CallsOf(Kind::DrawPolygon);
    ASSERT_EQ(polygons.size(), 1u);
    const auto& band = polygons[0].points;
    EXPECT_EQ(band[0].y - band[1].y, 60);
    EXPECT_EQ(band[3].y - band[2].y, 30);
    graphics::Point w1{}, w2{};
    for (const auto& call : page.CallsOf(Kind::DrawText)) {
        if (call.text == "W1") w1 = call.points[0];
        if (call.text == "W2") w2 = call.points[0];
    }
    EXPECT_EQ(w2.y - w1.y, 15) << "page y grows downward";
    EXPECT_LT(w1.x, band[0].x);
    EXPECT_GE(w2.x, band[3].x);
}

TEST_F(AbutmentStructureDetails, FiguresAsPdfWhenAsked) {
    // For the eye: the dimension figure of a tapered end-side wall with sloped soil on a two-step
    // footing, and the force section's earth-pressure diagrams of the whole structure and the wall.
    const char* folder = std::getenv("ZW_REPORT_PDF");
    if (folder == nullptr) GTEST_SKIP() << "ZW_REPORT_PDF not set";
    graphics::PdfPaper paper;
    paper.dotsPerInch = 254;
    graphics::PdfSurface pdf(std::string(folder) + "/abutment_structure_details.pdf", paper);
    ASSERT_TRUE(pdf.IsOpen());
    CTarvoACalc model;
    abutment::test::ConfigureSmallAbutment(model, {2, 1, true, 0});
    abutment::SoilOnFootingBlock soil;
    model.GetSoilOnFooting(soil);
    soil.m_nShape = 1;
    soil.m_dHd = 2.5;
    soil.m_dThetaD = 10.0;
    model.SetSoilOnFooting(soil);
    model.SetSoilOutlineMode(0);
    model.BuildSoilOutline();
    pdf.BeginPage();
    pdf.SetFont(graphics::CreateFigureFont(8.0, 0.0));
    graphics::Rect overview{100, 100, 1900, 1500};
    pdf.DrawRectangle(overview);
    EXPECT_EQ(figures::DrawStructureDimensionFigure(model, pdf, overview, {1800, 1400}), 1);
    int top = 1550;
    for (const int member : {3, 1}) {
        CEarthPressInfo& record = abutment::calc::GetEarthPressInfo(model, member, 1, 0);
        record.m_nInputMethod = 0;
        record.m_dC = 5.0;
        graphics::Rect box{100, top, 1300, top + 800};
        pdf.DrawRectangle(box);
        EXPECT_EQ(figures::DrawEarthPressureDiagram(model, pdf, member, 0, box, {1200, 800}, 1, 1), 1);
        top += 850;
    }
    pdf.EndPage();
}

}  // namespace
}  // namespace abutment_structure_details_test
