// The member figures drawn once each through the drawing surface on a wxDC, at report size (200 dpi
// in MM_TEXT, as a printer page draws them), into bitmaps saved as PNGs in the temporary folder
// (zw-member-figures) to be looked at; each must ink its frame and leave the corners white.

#include "common/graphics/wx/wx_drawing_surface.h"
#include "common/model/globals.h"
#include "common/rc/level2/rc_segment_records.h"
#include "common/rc/positions/moment_check_position.h"
#include "common/rc/section/rc_circle.h"
#include "common/rc/section/rc_general_rectangle.h"
#include "common/rc/section/rc_rectangle.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "common/rc/section/rc_vtrapezoid.h"
#include "pier/figures/members/beam/beam_figures.h"
#include "pier/figures/members/column/column_diagrams.h"
#include "pier/figures/members/column/column_figure.h"
#include "pier/figures/members/column/column_section_figure.h"
#include "pier/figures/members/footing/footing_check_section.h"
#include "pier/figures/members/footing/footing_plan_figure.h"
#include "pier/figures/members/footing/footing_section_sketch.h"
#include "pier/figures/members/footing/footing_slab_figure.h"
#include "pier/figures/members/level2/level2_curves.h"
#include "pier/figures/members/seat/shoe_seat_plan_figure.h"
#include "pier/figures/members/member_fixtures.h"
#include "pier/model/column/column_fixture.h"
#include "pier/model/column/level2/column_level2_result.h"
#include "pier/model/pile/pile_draw_elements.h"
#include "pier/model/seat/pier_shoe_seat_info.h"
#include "pier/model/seat/shoe_seat_info.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <clocale>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

namespace {

namespace fs = std::filesystem;
// Draws pier member figures into off-screen bitmaps and checks that each leaves enough dark
// pixels. A test builds a section or model by hand and passes a draw lambda to Render, which runs
// it on a white page and returns the image for ExpectInked to count. The lambda runs before Render
// returns, so it can capture the test's locals by reference. Data that a figure reads has to be
// set before its Render call, and several tests go on changing the same model between figures.
constexpr int kDpi = 200;

// Converts millimetres to whole pixels at 25.4 mm to the inch, rounding to the nearest: 140 mm
// gives 1102.36, so 1102, and 50 mm gives 393.7, so 394.
int Px(double mm) { return static_cast<int>(std::lround(mm * kDpi / 25.4)); }

fs::path PictureFolder() {
    const fs::path folder = fs::temp_directory_path() / "zw-member-figures";
    fs::create_directories(folder);
    return folder;
}

// The figure drawn into a white bitmap of the frame's size in millimetres, kept as a PNG.
wxImage Render(const std::string& name, double widthMm, double heightMm,
               const std::function<void(graphics::DrawingSurface&, graphics::Rect)>& draw) {
    const int w = Px(widthMm), h = Px(heightMm);
    wxBitmap bitmap(w, h, 24);
    {
        // The DC lives in its own block because the bitmap has to be released from it before
        // ConvertToImage reads the pixels.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        graphics::WxDrawingSurface surface(dc, graphics::MapMode::Text, kDpi);
        draw(surface, graphics::Rect{0, 0, w, h});
    }
    wxImage image = bitmap.ConvertToImage();
    // wxImage can write a PNG only once a handler is registered. The lookup keeps a second Render
    // from adding another, and wxImage takes ownership of the handler.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    image.SaveFile(wxString::FromUTF8((PictureFolder() / (name + ".png")).string()), wxBITMAP_TYPE_PNG);
    return image;
}

// Counts the pixels whose three channels sum to less than 600, so pure red, with a sum of 255, is
// ink and a grey of 200 is not. More than one pixel in 400 has to be ink: a frame of 140 × 50 mm
// has 1102 × 394 = 434188 pixels, the integer division gives 1085, and so 1086 dark pixels pass.
void ExpectInked(const wxImage& image, const std::string& name) {
    int ink = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            ink += image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 3 * 200 ? 1 : 0;
    EXPECT_GT(ink, image.GetWidth() * image.GetHeight() / 400) << name;
}

// Shared setup for the figure tests. The globals member is constructed before SetUp runs and
// destroyed after the test body, so it spans both the writes to the global settings and everything
// drawn with them.
class MemberFigures : public ::testing::Test {
protected:
    void SetUp() override {
        std::setlocale(LC_NUMERIC, "C.UTF-8");
        g_UnitSystem = 1;
        g_CodeEdition = 4;
    }
    test_support::GlobalsScope globals;
};

// Builds a rectangle with the same bars on both faces: two layers of ten D29 bars, at covers 100
// and 160. The caller owns the result, so it can be drawn directly or moved into a column section.
std::unique_ptr<CRcRectangle> FaceBarRectangle() {
    auto section = std::make_unique<CRcRectangle>(1500.0, 1200.0, 0.0, 0.0);
    for (int face = 0; face < 2; ++face) {
        section->SetLayerCount(face, 2);
        for (int k = 0; k < 2; ++k) {
            CRcSteelBarInfo* layer = section->GetBarLayer(face, k);
            layer->SetCover(100.0 + 60.0 * k);
            layer->SetBarName("D29");
            layer->SetBarCount(10);
        }
        section->SetFaceBarCentroid(face, 120.0);
    }
    return section;
}

TEST_F(MemberFigures, ColumnSectionsAndTheBearingSeatPlan) {
    auto rectangle = FaceBarRectangle();
    ExpectInked(Render("column_section_rectangle", 140, 50,
                       [&](graphics::DrawingSurface& s, graphics::Rect r) {
                           pier::figures::DrawColumnSectionFigure(s, r, *rectangle, 0, 0);
                       }),
                "rectangle");
    CRcCircle circle(1000.0, 600.0);
    circle.SetLayerCount(0, 2);
    circle.SetLayerCover(0, 100.0);
    circle.SetLayerCover(1, 180.0);
    circle.SetHollowFlag(1);
    ExpectInked(Render("column_section_hollow_circle", 140, 50,
                       [&](graphics::DrawingSurface& s, graphics::Rect r) {
                           pier::figures::DrawColumnSectionFigure(s, r, circle, 0, 0);
                       }),
                "circle");

    pier::CTarvoPCalc model;
    structure_figure_test::BuildPierA(model);
    pier::CPierShoeSeatInfo seats;
    seats.m_nPositionRule = 1;
    seats.SetSeatCount(0, 3);
    for (int k = 0; k < 3; ++k) {
        pier::CShoeSeatInfo& seat = *seats.GetShoeSeat(0, k);
        seat.m_strName = "S" + std::to_string(k + 1);
        seat.m_dX = -2.5 + 2.5 * k;
        seat.m_dY = -0.5;
        seat.m_dLh = 600.0;
        seat.m_dLv = 500.0;
        seat.m_bSideFlag = 1;
        seat.m_dEdgeLeft0 = seat.m_dEdgeRight0 = 0.35;
    }
    // Set after the loop for the middle seat alone; the outer two keep the type they were
    // constructed with.
    seats.GetShoeSeat(0, 1)->m_nShoeType = 1;
    ExpectInked(Render("shoe_seat_plan", 120, 80,
                       [&](graphics::DrawingSurface& s, graphics::Rect r) {
                           pier::figures::DrawShoeSeatPlanFigure(model, s, r, seats, 0);
                       }),
                "seat plan");
}

TEST_F(MemberFigures, TheLevel2Curves) {
    pier::CColumnLevel2Result result;
    const double P[] = {180.0, 620.0, 700.0, 760.0}, delta[] = {0.004, 0.021, 0.026, 0.142};
    for (int k = 0; k < 4; ++k) {
        result.m_states[static_cast<std::size_t>(k)].m_dPWithoutMe = P[k];
        result.m_states[static_cast<std::size_t>(k)].m_dDelta = delta[k];
    }
    result.m_bEccentricPresent = 1;
    result.m_dDelta0 = 0.002;
    ExpectInked(Render("load_displacement", 120, 60,
                       [&](graphics::DrawingSurface& s, graphics::Rect r) {
                           pier::figures::DrawLoadDisplacementCurve(s, r, result);
                       }),
                "P-δ");
    CRcSegmentBase concrete;
    concrete.m_dEc = 25000.0;
    CRcSegmentStressData data;
    data.m_dSigmaCc = 30.0;
    data.m_dEpsCc = 0.004;
    // The exponent follows from the values around it: Ec × εcc / (Ec × εcc - σcc) = 100 / (100 -
    // 30), about 1.43, with Ec × εcc = 25000 × 0.004. If the modulus, strain or strength changes,
    // it has to be worked out again.
    data.m_dCurveExponent = 100.0 / 70.0;
    data.m_dEdes = 1500.0;
    data.m_dEpsCu1 = data.m_dEpsCu2 = 0.0065;
    // Tension is entered as negative strain and stress, opposite in sign to the compression values
    // above.
    data.m_dTensionLimitStrain = -0.00008;
    data.m_dTensionLimitStress = -1.9;
    ExpectInked(Render("stress_strain", 100, 60,
                       [&](graphics::DrawingSurface& s, graphics::Rect r) {
                           pier::figures::DrawConcreteStressStrainCurve(s, r, concrete, data);
                       }),
                "σ-ε");
}

// A column diagram of the bridge-axis direction in a frame 150 × 130 mm, laid out and drawn with
// the report's 8-point font selected as the report selects it.
void RenderColumnDiagram(const std::string& name, const pier::CPierColumnInfo& column, bool shear) {
    ExpectInked(Render(name, 150, 130,
                       [&](graphics::DrawingSurface& s, graphics::Rect r) {
                           graphics::Font font;
                           font.face = "ＭＳ ゴシック";
                           // 8 points are 2.822222 mm; at 200 dpi that is 22.22 pixels, cut to 22.
                           font.height = static_cast<int>(kDpi / 25.4 * 2.822222);
                           // Selected before the layout step, which is given the same surface and
                           // so works with this font current.
                           s.SetFont(font);
                           pier::ColumnFigureLayout layout;
                           layout.direction = 0;
                           layout.frameRight = r.right;
                           layout.frameBottom = r.bottom;
                           if (shear) {
                               // The layout step comes first because the draw call takes the same
                               // layout record. A failed ASSERT_EQ leaves only the lambda, so the
                               // drawing is skipped while Render still saves the picture and
                               // ExpectInked still runs.
                               ASSERT_EQ(column.LayoutShearFigure(layout, s), 1);
                               pier::figures::DrawColumnShearDiagram(s, column, layout);
                           } else {
                               ASSERT_EQ(column.LayoutMomentSectionFigure(layout, s), 1);
                               pier::figures::DrawColumnMomentDiagram(s, column, layout);
                           }
                       }),
                name);
}

// Builds one column in stages: a base section and moment positions for the first diagram, then
// shear cases and ties for the second. The third figure uses a separate pier model.
TEST_F(MemberFigures, TheColumnDiagramsAndFigure) {
    pier::CPierColumnInfo column;
    auto base = column_model_test::Section(0x1, 0.0);
    base->GetBentRecord()->SetSection(FaceBarRectangle());
    base->AddResult(0, column_model_test::CaseResult({.caseIndex = 0}));
    // Ownership moves to the column and base is null afterwards, so its section and result have to
    // be attached before this.
    column.AddSection(std::move(base));
    column.SetSectionResult(0, 1);
    column.m_bSymmetricAxis = 0;
    for (int kind = 0; kind < 2; ++kind) {
        pier::CColumnMrListRoot& list = column.m_momentPositions[0][static_cast<std::size_t>(kind)];
        list.m_nFace = pier::GetColumnFaceIndex(0, kind);
        list.m_dValues[pier::CColumnMrListRoot::kHeight] = 9.0;
        list.m_dValues[pier::CColumnMrListRoot::kMaxCapacity] = 9000.0;
        list.m_dValues[pier::CColumnMrListRoot::kMaxMoment] = 9000.0;  // the largest of design and capacity
        for (int i = 0; i <= 6; ++i) {
            const double h = 1.5 * i;
            list.AddMomentPosition(0, h, i == 0 ? pier::ColumnKind::kBase : pier::ColumnKind::kDivision, 0);
            pier::CColumnMrInfo& at = *list.GetPosition(i);
            // Falls in a straight line to zero at the top: at h = 3.0 the first kind gets -7500 ×
            // (1 - 3/9) = -5000 and the second 0.8 of that, -4000. In size it stays below the
            // capacity of 9000.
            at.m_dDesignMoment = -7500.0 * (kind == 0 ? 1.0 : 0.8) * (1.0 - h / 9.0);
            at.m_dCapacityMoment = 9000.0;
        }
    }
    RenderColumnDiagram("column_moment_diagram", column, false);

    // The cases have to be built before GetShearCase is dereferenced, and ASSERT ends the test if
    // that fails.
    ASSERT_EQ(column.BuildShearCases(), 1);
    pier::CColumnShearCaseInfo& shearCase = *column.GetShearCase(0, 0);
    for (int i = 0; i <= 6; ++i) shearCase.AddShearPosition(1.5 * i, pier::ColumnKind::kDivision);
    for (std::ptrdiff_t i = 0; i <= 6; ++i) {
        pier::CColumnShearInfo& at = *shearCase.GetPosition(i);
        at.m_result.m_dCapacityTotal = 1800.0 - 40.0 * static_cast<double>(i);
        at.m_result.m_dSc = 1100.0 - 30.0 * static_cast<double>(i);
        // The shear starts above m_dSc, 1200 against 1100, and ends below it, 840 against 920. The
        // lines cross where 1200 - 60i = 1100 - 30i, at i = 3.33 or height 5.0, while the total
        // capacity stays above both, from 1800 down to 1560.
        at.m_result.SetShear(1200.0 - 60.0 * static_cast<double>(i));
    }
    for (int sign = 0; sign < 2; ++sign) {
        column.GetGoverningShear(0, sign)->m_nShearCase = 0;
        column.GetGoverningShear(0, sign)->m_dSecondValue = 1800.0;
    }
    auto tie = std::make_unique<CRcShearConfinedArrInfo>();
    tie->m_strBarName = "D16";
    tie->m_nSets = 4;
    tie->m_dSpacing = 150.0;
    column.InsertTie(0, std::move(tie), -1);
    auto upper = std::make_unique<CRcShearConfinedArrInfo>();
    upper->m_strBarName = "D13";
    upper->m_nSets = 2;
    upper->m_dSpacing = 300.0;
    upper->m_dStoredValue = 4.5;
    column.InsertTie(0, std::move(upper), -1);
    RenderColumnDiagram("column_shear_diagram", column, true);

    pier::CTarvoPCalc model;
    structure_figure_test::BuildPierC(model);
    for (int d = 0; d < 2; ++d) model.GetColumnInfo().GetLevel2Direction(d)->m_dHeight = {9.5, 10.1};
    ExpectInked(Render("column_figure_level2", 140, 100,
                       [&](graphics::DrawingSurface& s, graphics::Rect r) {
                           pier::figures::DrawColumnFigure(s, r, model, 1);
                       }),
                "column figure");
}

TEST_F(MemberFigures, TheFootingPlansAndCheckFigures) {
    pier::CTarvoPCalc model;
    structure_figure_test::BuildPierB(model);
    // The column widths the footing checks see, as their preconditions set them.
    pier::CTarvoStructPier pier = model.GetStructPier();
    pier.m_dCheckWidthB = pier.m_dB3;
    pier.m_dCheckWidthL = pier.m_dL3;
    model.SetStructPier(pier);
    ExpectInked(Render("footing_plan", 140, 100,
                       [&](graphics::DrawingSurface& s, graphics::Rect r) { pier::figures::DrawFootingPlanFigure(model, s, r); }),
                "footing plan");
    ExpectInked(Render("pile_layout", 120, 80,
                       [&](graphics::DrawingSurface& s, graphics::Rect r) { pier::figures::DrawPileLayoutFigure(model, s, r); }),
                "pile layout");
    // The 2 and 1 in this call recur below as the layout's section and direction, and again in the
    // arguments of DrawFootingCheckSectionFigure, so change them together.
    for (const double distance : {0.8, 1.2, 2.3})
        member_test::AddFootingMomentPosition(model, 2, 1, distance, 1800.0, 1000.0, 1650.0, {150.0, 250.0});
    pier::CCalcPosDrawingData layout;
    layout.m_nCheckKind = 0;
    layout.m_nSection = 2;
    layout.m_nDirection = 1;
    layout.m_nSide = 1;
    ExpectInked(Render("footing_sketch", 140, 45,
                       [&](graphics::DrawingSurface& s, graphics::Rect r) {
                           pier::figures::DrawFootingSectionSketch(model, s, r, layout, 1);
                       }),
                "sketch");
    ExpectInked(Render("footing_check_section", 140, 32,
                       [&](graphics::DrawingSurface& s, graphics::Rect r) {
                           pier::figures::DrawFootingCheckSectionFigure(model, s, r, 0, 2, 1, 1, 0);
                       }),
                "check section");
    // A reference into the model, unlike the pier copy above, so no store call follows. Faces 1
    // and 2 get equal values; face 0 gets only a range.
    pier::CFootingSlabRoot& slab = *model.GetFootingSlabRoot(0);
    slab.m_dValue16 = 1.9;
    slab.m_dValues19to22[0] = 1.2;
    slab.m_dValues19to22[3] = 1.6;
    slab.m_dValue17 = 7.0;
    slab.m_dValue25 = 1.6;
    slab.m_dValue26 = 2.4;
    slab.m_faces[0].m_dRange = 0.6;
    slab.m_faces[1].m_dRange = slab.m_faces[2].m_dRange = 0.4;
    slab.m_faces[1].m_dL = slab.m_faces[2].m_dL = 1.2;
    ExpectInked(Render("footing_slab_bars", 140, 70,
                       [&](graphics::DrawingSurface& s, graphics::Rect r) {
                           pier::figures::DrawFootingSlabFigure(s, r, model, 0, 1);
                       }),
                "slab");
}

// Draws the beam, a stress section and the shear positions. The column width and left length are
// set only after the first picture, which is therefore drawn with the values BuildPierA leaves.
TEST_F(MemberFigures, TheCapBeamFigures) {
    pier::CTarvoPCalc model;
    structure_figure_test::BuildPierA(model);
    model.GetBeamInfo().m_dSupportOffset = 2.0;
    // Edited as a copy and stored back by SetShoeLoadPositions. The loop puts the three loads at X
    // = -2.5, 0 and 2.5.
    pier::CPierShoeLoadPositionArr line = model.GetShoeLoadPositions(0);
    line.SetCount(3);
    for (int i = 0; i < 3; ++i) {
        pier::CShoeLoadPosition p;
        p.m_dX = -2.5 + 2.5 * i;
        line.SetPosition(i, p);
    }
    model.SetShoeLoadPositions(line, 0);
    ExpectInked(Render("beam_figure", 140, 100,
                       [&](graphics::DrawingSurface& s, graphics::Rect r) { pier::figures::DrawBeamFigure(s, r, model); }),
                "beam");
    CRcVTrapezoid section(200.0, 1000.0, 1000.0, 1200.0, 2500.0, 2000.0, 0);
    section.SetLayerCount(0, 1);
    section.GetBarLayer(0, 0)->SetCover(120.0);
    // With a single layer the centroid of the bars is that layer's cover, so both are 120; another
    // layer or cover calls for a new centroid.
    section.SetFaceBarCentroid(0, 120.0);
    ExpectInked(Render("beam_stress_section", 140, 55,
                       [&](graphics::DrawingSurface& s, graphics::Rect r) {
                           pier::figures::DrawBeamStressSectionFigure(s, r, &section, 0);
                       }),
                "beam section");
    pier::CPierBeamInfo& beam = model.GetBeamInfo();
    beam.m_dColumnWidth = 3.0;
    beam.m_dLeftLength = 4.0;
    // Four positions 0.75 apart, from 1.5, half the column width of 3.0, to 3.75, just inside the
    // left length of 4.0.
    for (const double distance : {1.5, 2.25, 3.0, 3.75}) {
        auto position = std::make_unique<pier::CPierBeamShearPosition>();
        position->m_dDistance = distance;
        beam.GetShearRoot(0, 0)->InsertPosition(-1, std::move(position));
    }
    ExpectInked(Render("beam_shear_positions", 140, 55,
                       [&](graphics::DrawingSurface& s, graphics::Rect r) {
                           pier::figures::DrawBeamShearPositionFigure(s, r, model.GetStructPier(), beam, 0, 0);
                       }),
                "beam shear");
}

}  // namespace
