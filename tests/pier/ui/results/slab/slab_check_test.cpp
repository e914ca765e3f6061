// The footing's check as a slab without windows: the verdict lines of the check dialog (by the valid
// flag) and of the result page (by the in-use flag), the run of a section whose capacity cannot be
// computed, the result of one run with Sd against Ps, the per-case table, and the plan of the
// footing: its scale worked by hand, the piles only on a pile foundation, a round column as a circle,
// the dimensions in millimetres and the red centre lines.

#include "common/graphics/figure/figure_context.h"
#include "common/graphics/surface/recording_surface.h"
#include "common/ui/figure_frame/figure_frame.h"
#include "pier/calc/footing/slab_fields.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/footing/footing_slab_result.h"
#include "pier/model/footing/footing_slab_root.h"
#include "pier/ui/results/slab/slab_case_result.h"
#include "pier/ui/results/slab/slab_check_presenter.h"
#include "pier/ui/results/slab/slab_check_table.h"
#include "pier/ui/results/slab/slab_plan.h"
#include "pier/ui/results/slab/slab_result_page.h"
#include "platform/core/archive.h"
#include "platform/core/document_file.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"
#include "support/test_paths.h"

#include "pier/report/fixtures/unchecked_footing.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pier::slab_check_test {

using graphics::RecordingSurface;
using Kind = graphics::RecordingSurface::CallKind;

void Open(CVelquinDoc& doc, const char* name) {
    std::vector<std::uint8_t> bytes;
    ASSERT_FALSE(platform::ReadWholeFile(test_support::FixtureFolder() / "report" / name, bytes).has_value());
    platform::Archive ar(bytes);
    doc.Serialize(ar);
}

std::unique_ptr<CFootingSlabResult> Result(double moment, double shear, double ps, double awn, int ok) {
    auto result = std::make_unique<CFootingSlabResult>();
    result->SetResultValueA(moment);
    result->SetResultValueB(shear);
    result->m_dR = {ps - 100.0, 100.0, ps, awn};
    result->m_nJudgement = ok;
    result->SetInertiaDirection(1);
    result->SetBuoyancy(1);
    result->m_nGroundMotion = 1;
    result->m_nSoilConstant = 0;
    return result;
}

// A checked section: Sc 800, Ps 1000, Aw 500, three cases (the second with a positive moment).
void FillChecked(CFootingSlabRoot& slab, double governingShear) {
    slab.m_faces[0].m_dSc = 300.0;
    slab.m_faces[1].m_dSc = 250.0;
    slab.m_faces[2].m_dSc = 250.0;
    slab.m_dSc = 800.0;
    slab.m_dPs = 1000.0;
    slab.m_dAw = 500.0;
    slab.m_dRequiredAw = 420.5;
    slab.AddResult(Result(-50.0, governingShear, 1000.0, 420.5, governingShear <= 1000.0 ? 1 : 0));
    slab.AddResult(Result(20.0, 1500.0, 1000.0, 0.0, 1));
    slab.AddResult(Result(-10.0, 600.0, 1000.0, 0.0, 1));
    slab.m_nGoverning = 0;
}

// ---- the verdict lines ----

struct StatusCase {
    const char* what;
    int needed, ready, valid, ok;
    double aw;
    SlabSectionStatus dialog;  // 331: by the valid flag; the run button by the applicable flag
    SlabSectionStatus page;    // the result page: by the in-use flag
};

TEST(SlabVerdicts, TheDialogJudgesByTheValidFlagAndThePageByTheInUseFlag) {
    const StatusCase cases[] = {
        {"not needed", 0, 0, 0, 0, 0.0, {"-", false, false, false}, {"-", false, false, false}},
        {"needed, not run", 1, 1, 0, 0, 0.0, {"-", false, true, false}, {"OUT", true, true, false}},
        {"passed without bars", 1, 1, 1, 1, 0.0, {"OK", false, true, false}, {"OK", false, true, false}},
        {"failed with bars", 1, 1, 1, 0, 350.0, {"OUT", true, true, true}, {"OUT", true, true, true}},
        {"references missing", 1, 0, 0, 0, 0.0, {"-", false, false, false}, {"OUT", true, true, false}},
    };
    test_support::GlobalsScope globals;
    CVelquinDoc doc;
    Open(doc, "direct_si_ed4.zwd");
    for (const StatusCase& c : cases) {
        SCOPED_TRACE(c.what);
        ui::SlabCheckBlock block;
        block.document = &doc;
        for (auto& slab : block.slabs) slab = std::make_unique<CFootingSlabRoot>();
        CFootingSlabRoot& slab = *block.slabs[1];
        calc::slab::Needed(slab) = c.needed;
        calc::slab::Ready(slab) = c.ready;
        slab.SetEnabled(c.valid, 0);
        slab.m_nPositionOk = c.ok;
        slab.m_dAw = c.aw;
        SlabCheckPresenter dialog;
        dialog.CopyIn(block);
        const SlabSectionStatus s = dialog.Status(1);
        EXPECT_EQ(s.text, c.dialog.text);
        EXPECT_EQ(s.red, c.dialog.red);
        EXPECT_EQ(s.sectionEnabled, c.dialog.sectionEnabled);
        EXPECT_EQ(s.barsEnabled, c.dialog.barsEnabled);

        doc.GetModel().GetFootingSlabRoot(1)->CopyFrom(slab);
        SlabResultPagePresenter page;
        page.CopyIn(doc.GetModel());
        const SlabSectionStatus p = page.Status(1);
        EXPECT_EQ(p.text, c.page.text);
        EXPECT_EQ(p.red, c.page.red);
        EXPECT_EQ(p.sectionEnabled, c.page.sectionEnabled);
        EXPECT_EQ(p.barsEnabled, c.page.barsEnabled);
        EXPECT_EQ(page.AnyFailed(), c.page.red);
    }
    EXPECT_EQ(SlabCheckPresenter::RunId(2), 1245);
    EXPECT_EQ(SlabCheckPresenter::StatusId(3), 1249);
    EXPECT_EQ(SlabCheckPresenter::BarsId(0), 1241);
}

TEST(SlabVerdicts, ThePageOwnsItsCopiesAndTheSheetsOkWritesThemBack) {
    test_support::GlobalsScope globals;
    CVelquinDoc doc;
    Open(doc, "pile_si_ed4.zwd");
    SlabResultPagePresenter page;
    page.CopyIn(doc.GetModel());
    page.Slab(2).m_dAw = 777.0;
    EXPECT_NE(doc.GetModel().GetFootingSlabRoot(2)->m_dAw, 777.0);
    page.StoreInto(doc.GetModel());
    EXPECT_EQ(doc.GetModel().GetFootingSlabRoot(2)->m_dAw, 777.0);
    // From the copies the level-2 result command hands its sheet: the page's own copies again.
    std::array<CFootingSlabRoot, 4> handed;
    handed[1].m_dAw = 55.0;
    calc::slab::Needed(handed[1]) = 1;
    handed[1].m_nPositionOk = 1;
    page.CopyIn(doc.GetModel(), handed);
    handed[1].m_dAw = 0.0;
    EXPECT_EQ(page.Slab(1).m_dAw, 55.0);
    EXPECT_EQ(page.Status(1).text, "OK");
    EXPECT_TRUE(page.Status(1).barsEnabled);
}

// ---- a run ----

class SlabRun : public ::testing::Test {
protected:
    SlabRun() : scope(messages) {}
    void SetUp() override {
        Open(doc, "pile_si_ed4.zwd");
        // The run below needs a footing without its bending checks.
        report_fixtures::TakeFootingChecksBack(doc.GetModel());
        block.document = &doc;
        for (int k = 0; k < 4; ++k) {
            block.slabs[static_cast<std::size_t>(k)] = std::make_unique<CFootingSlabRoot>();
            block.slabs[static_cast<std::size_t>(k)]->CopyFrom(*doc.GetModel().GetFootingSlabRoot(k));
            calc::slab::Ready(*block.slabs[static_cast<std::size_t>(k)]) = 1;
        }
        dialog.CopyIn(block);
    }
    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope;
    CVelquinDoc doc;
    ui::SlabCheckBlock block;
    SlabCheckPresenter dialog;
};

TEST_F(SlabRun, ASectionWithoutItsBendingChecksStopsWithItsMessageAndKeepsItsRecord) {
    // The footing's checks taken back: the slab's faces find no bending section.
    block.slabs[0]->m_dAw = 123.0;
    bool shown = false;
    EXPECT_FALSE(dialog.Run(0, [&](CFootingSlabRoot&, int) { shown = true; }));
    EXPECT_FALSE(shown);
    ASSERT_EQ(messages.Shown().size(), 1u);
    const std::string& text = messages.Shown()[0].text;
    EXPECT_TRUE(text == "版の照査作用力の計算に失敗しました" || text == "版に対するせん断耐力の照査に失敗しました") << text;
    EXPECT_EQ(block.slabs[0]->m_dAw, 123.0);
    EXPECT_EQ(block.slabs[0]->IsEnabled(), 0);
    EXPECT_FALSE(dialog.Changed());
    // Nothing ran: Cancel closes without asking.
    EXPECT_TRUE(dialog.ConfirmCancel());
    EXPECT_EQ(messages.Shown().size(), 1u);
}

// ---- dialog 334 ----

TEST(SlabCaseResult, SdEqualToPsPassesAndAboveItTurnsTheSignsAndTheRed) {
    struct Case {
        double sd;
        bool ng;
        const char* sdSign;
        const char* awSign;
    };
    for (const Case& c : {Case{1000.0, false, "<", ">"}, Case{1000.05, true, ">", "<"}, Case{400.0, false, "<", ">"}}) {
        SCOPED_TRACE(c.sd);
        CFootingSlabRoot slab;
        FillChecked(slab, c.sd);
        SlabCaseResultPresenter result;
        result.CopyIn(slab, 1, false, 1);
        EXPECT_EQ(result.IsNg(), c.ng);
        EXPECT_EQ(result.SdSign(), c.sdSign);
        EXPECT_EQ(result.AwSign(), c.awSign);
    }
    CFootingSlabRoot slab;
    FillChecked(slab, 1000.0);
    SlabCaseResultPresenter result;
    result.CopyIn(slab, 1, false, 0);
    EXPECT_EQ(result.SdText(), "1000.00");
    EXPECT_EQ(result.PsText(), "1000.00");
    EXPECT_EQ(result.AwText(), "500.00");
    EXPECT_EQ(result.AwnText(), "420.500");
    EXPECT_EQ(result.ForceUnit(), "tf");
    EXPECT_EQ(result.DirectionText(), "橋軸直角方向");
    EXPECT_EQ(result.BuoyancyText(), "浮力考慮");
    EXPECT_EQ(result.InertiaText().rfind("慣性力方向 : ", 0), 0u);
    EXPECT_FALSE(result.ShowsBarButton());
}

TEST(SlabCaseResult, WithoutAGoverningCaseItSaysSoAndShowsStars) {
    CFootingSlabRoot slab;
    FillChecked(slab, 500.0);
    slab.m_nGoverning = -1;
    SlabCaseResultPresenter result;
    result.CopyIn(slab, 0, true, 1);
    EXPECT_FALSE(result.HasGoverningCase());
    EXPECT_EQ(result.SdText(), "***********************");
    EXPECT_EQ(result.DirectionText(), "");
    EXPECT_FALSE(result.IsNg());
    EXPECT_TRUE(result.ShowsBarButton());
}

TEST(SlabCaseResult, BarsSetInDialog700RecomputeAwAndTheCapacity) {
    CFootingSlabRoot slab;
    FillChecked(slab, 1200.0);
    slab.m_dSigmaSy = 345.0;
    slab.m_dTheta = 90.0;
    SlabCaseResultPresenter result;
    result.CopyIn(slab, 0, true, 1);
    DiagonalBarData bars = result.Bars("SD345");
    bars.aw = 2000.0;
    bars.theta = 90.0;
    result.ApplyBars(bars);
    // Ss = Aw·σsy·(sin 90° + cos 90°)/1000 = 2000 × 345 / 1000 = 690; Ps = Sc + Ss = 800 + 690 = 1490.
    EXPECT_NEAR(slab.m_dSs, 690.0, 1e-9);
    EXPECT_EQ(result.PsText(), "1490.0");
    EXPECT_FALSE(result.IsNg());
    // Awn = (S − Sc)·1000/σsy = 400 000 / 345 = 1159.42.
    EXPECT_EQ(result.AwnText(), "1159.4");
}

// ---- dialog 701 ----

TEST(SlabCheckTable, EveryCaseColumnRepeatsTheFaceSharesAndJudgesOnlyCheckedCases) {
    CFootingSlabRoot slab;
    FillChecked(slab, 1200.0);  // the first case fails
    // As the slab check leaves them: the first two cases judged, the second (a positive moment,
    // S = 1500 > Ps = 1000) failing; the third never judged.
    slab.GetResult(0, 0)->SetCalculated(1);
    slab.GetResult(1, 0)->SetCalculated(1);
    slab.GetResult(1, 0)->m_nJudgement = 0;
    SlabCheckTablePresenter table;
    table.CopyIn(slab, 0, 1);
    const editgrid::StyledLayout layout = table.BuildLayout();
    EXPECT_EQ(layout.rows, 13);
    EXPECT_EQ(layout.cols, 6);
    EXPECT_EQ(layout.fixedRows, 3);
    EXPECT_EQ(layout.fixedCols, 3);
    EXPECT_EQ(layout.colWidths, (std::vector<int>{1750, 700, 650, 1200, 1200, 1200}));
    EXPECT_EQ(layout.rowHeightTimes.at(12), 2);
    EXPECT_EQ(layout.Text(0, 0), "項目");
    EXPECT_EQ(layout.Text(12, 0), "判定");
    EXPECT_EQ(layout.Text(3, 2), "kN");
    EXPECT_EQ(layout.Text(10, 2), "mm2");  // plain, the grid shows no markup
    EXPECT_EQ(layout.Text(1, 3), "浮力考慮");
    EXPECT_EQ(layout.Text(2, 3), "Ⅱ/低減無");
    for (int col = 3; col < 6; ++col) {
        EXPECT_EQ(layout.Text(4, col), "300.0");
        EXPECT_EQ(layout.Text(5, col), "250.0");
        EXPECT_EQ(layout.Text(6, col), "250.0");
        EXPECT_EQ(layout.Text(10, col), "500.0");
    }
    EXPECT_EQ(layout.Text(3, 3), "1200.0");
    EXPECT_EQ(layout.Text(12, 3), "OUT");
    EXPECT_EQ(layout.BackOf(12, 3), SlabCheckTablePresenter::kRed);
    EXPECT_EQ(layout.BackOf(9, 3), SlabCheckTablePresenter::kRed);
    // The case with a positive moment shows its shear and its verdict as judged: a failing case is
    // never hidden behind "-".
    EXPECT_EQ(layout.Text(3, 4), "1500.0");
    EXPECT_EQ(layout.Text(12, 4), "OUT");
    EXPECT_EQ(layout.BackOf(12, 4), SlabCheckTablePresenter::kRed);
    EXPECT_EQ(layout.AlignOf(3, 4), editgrid::kRight);
    // A case the check has not judged has no verdict.
    EXPECT_EQ(layout.Text(3, 5), "-");
    EXPECT_EQ(layout.Text(12, 5), "-");
    EXPECT_EQ(layout.BackOf(9, 5), editgrid::kWhite);
}

// ---- the plan ----

TEST(SlabPlan, TheScaleFitsTheFootingAndCentresItAlongTheSpareDirection) {
    // Frame 800 × 500 units (0.1 mm), line height 28, 10 units per mm; the margins 4.5 L + 2.5 mm = 151.
    // W 10 m, B 6 m: sv = (500 − 151) / 6 = 58.1667, sh = (800 − 151) / 10 = 64.9, so sv;
    // y0 = 500 − 84 − 15 = 401, x0 = 84 + (800 − 151 − 581.667) / 2 + 15 = 132.67.
    SlabPlanLayout layout = LayOutSlabPlan(800, 500, 28, 10.0, 10.0, 6.0);
    EXPECT_NEAR(layout.scale, 349.0 / 6.0, 1e-9);
    EXPECT_EQ(layout.top, 401);
    EXPECT_EQ(layout.left, 132);
    // Much wider than high on the page: W 20 m, B 5 m: sh = 649 / 20 = 32.45, sv = 69.8, so sh;
    // x0 = 15 + 84 = 99, y0 = 500 − 84 − (349 − 162.25) / 2 − 15 = 307.625: centred vertically.
    layout = LayOutSlabPlan(800, 500, 28, 10.0, 20.0, 5.0);
    EXPECT_NEAR(layout.scale, 32.45, 1e-9);
    EXPECT_EQ(layout.left, 99);
    EXPECT_EQ(layout.top, 307);
    const double below = layout.top - 5.0 * layout.scale - (1.5 * 28 + 10.0);
    const double above = 500.0 - (3.0 * 28 + 15.0) - layout.top;
    EXPECT_NEAR(below, above, 1.5);  // the two truncations apart
    // A footing without extent is not laid out.
    EXPECT_EQ(LayOutSlabPlan(800, 500, 28, 10.0, 0.0, 5.0).scale, -1.0);
}

class SlabPlanDrawing : public ::testing::Test {
protected:
    SlabPlanDrawing() : surface(graphics::MapMode::LoMetric) {}
    void Draw(const SlabPlanInputs& plan) {
        figureframe::BeginFrameFigure(surface);
        layout = LayOutSlabPlan(800, 500, graphics::GetFigureContext().lineHeight, 10.0, plan.length, plan.width);
        DrawSlabPlan(surface, layout, plan);
    }
    std::vector<RecordingSurface::Call> Calls(Kind kind) const { return surface.CallsOf(kind); }
    bool Drew(const std::string& text) const {
        for (const auto& call : surface.CallsOf(Kind::DrawText))
            if (call.text == text) return true;
        return false;
    }
    RecordingSurface surface;
    SlabPlanLayout layout;
};

SlabPlanInputs Plan() {
    SlabPlanInputs plan;
    plan.length = 10.0;
    plan.width = 6.0;
    plan.sectionDistance = {1.5, 1.5, 1.2, 1.2};
    plan.loadedArea = {2.0, 1.6};
    plan.columnSize = {2.0, 1.6};
    return plan;
}

TEST_F(SlabPlanDrawing, ADirectFoundationDrawsNoPilesAndARectangularColumn) {
    Draw(Plan());
    for (const auto& call : Calls(Kind::DrawChord)) EXPECT_NE(call.brush.colour, (graphics::Colour{255, 255, 0}));
    EXPECT_TRUE(Calls(Kind::DrawArc).empty());
    EXPECT_TRUE(Drew("10000"));
    EXPECT_TRUE(Drew("6000"));
    for (const char* mark : {"A", "B", "C", "D"}) EXPECT_TRUE(Drew(mark)) << mark;
    // The footing from (x0, y0) to (x0 + W·S, y0 − B·S) in grey.
    const int right = static_cast<int>(layout.left + 10.0 * layout.scale);
    const int bottom = static_cast<int>(layout.top - 6.0 * layout.scale);
    bool footing = false;
    for (const auto& call : Calls(Kind::DrawRectangle))
        if (call.brush.colour == graphics::Colour{192, 192, 192} && call.rect.left == layout.left && call.rect.right == right &&
            std::max(call.rect.top, call.rect.bottom) == layout.top && std::min(call.rect.top, call.rect.bottom) == bottom)
            footing = true;
    EXPECT_TRUE(footing);
    // The column's centre lines are red.
    int red = 0;
    for (const auto& call : Calls(Kind::DrawLine))
        if (call.pen.colour == graphics::Colour{255, 0, 0}) ++red;
    EXPECT_GE(red, 2);
}

TEST_F(SlabPlanDrawing, PilesAreYellowDotsAndARoundColumnIsACircle) {
    SlabPlanInputs plan = Plan();
    plan.roundColumn = true;
    plan.columnSize = {2.0, 2.0};
    plan.pileDiameter = 1.0;
    plan.piles = {{-3.0, -2.0}, {3.0, -2.0}, {-3.0, 2.0}, {3.0, 2.0}};
    Draw(plan);
    int yellow = 0;
    for (const auto& call : Calls(Kind::DrawChord))
        if (call.brush.colour == graphics::Colour{255, 255, 0}) ++yellow;
    EXPECT_EQ(yellow, 4);
    // The column: one outline circle of radius 1 m at the plan's scale.
    const auto arcs = Calls(Kind::DrawArc);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(arcs[0].rect.right - arcs[0].rect.left, 2 * static_cast<int>(layout.scale));
}

TEST_F(SlabPlanDrawing, NothingButTheWhiteFrameBeforeTheLayout) {
    figureframe::BeginFrameFigure(surface);
    SlabPlanLayout none;
    none.width = 800;
    none.height = 500;
    DrawSlabPlan(surface, none, Plan());
    EXPECT_EQ(surface.DrawingCalls().size(), 1u);
}

TEST(SlabPlanInputs, TheFixturesGivePilesOnlyToThePileFoundation) {
    test_support::GlobalsScope globals;
    for (const char* name : {"direct_si_ed4.zwd", "pile_si_ed4.zwd"}) {
        SCOPED_TRACE(name);
        CVelquinDoc doc;
        Open(doc, name);
        const CTarvoPCalc& model = doc.GetModel();
        const SlabPlanInputs plan = SlabPlanInputsOf(model, {model.GetFootingSlabRoot(0), model.GetFootingSlabRoot(1),
                                                             model.GetFootingSlabRoot(2), model.GetFootingSlabRoot(3)});
        EXPECT_EQ(plan.length, model.GetFootingLength(0));
        EXPECT_EQ(plan.piles.empty(), model.GetFoundationType() == 0);
    }
    // The pile fixture's footing, 8 m × 6 m, in a frame of 800 × 500 units with lines of 28:
    // sv = (500 − 151) / 6 = 58.1667 < sh = (800 − 151) / 8 = 81.125, so sv;
    // x0 = 84 + (649 − 465.333) / 2 + 15 = 190.83 (truncated), y0 = 500 − 84 − 15 = 401.
    CVelquinDoc doc;
    Open(doc, "pile_si_ed4.zwd");
    ASSERT_DOUBLE_EQ(doc.GetModel().GetFootingLength(0), 8.0);
    ASSERT_DOUBLE_EQ(doc.GetModel().GetFootingLength(1), 6.0);
    const SlabPlanLayout layout = LayOutSlabPlan(800, 500, 28, 10.0, 8.0, 6.0);
    EXPECT_NEAR(layout.scale, 58.1667, 1e-4);
    EXPECT_EQ(layout.left, 190);
    EXPECT_EQ(layout.top, 401);
}

}  // namespace pier::slab_check_test
