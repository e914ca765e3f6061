// The cap-beam forms without a window: what their display routines show under the edition and the
// options, what their settings buttons hand the sheets and take back, the wind usage and the bearing
// loads that follow the cases and bearings, the level-2 data with the rerun of the check, and the
// summary grids and calculation buttons of the bending and shear checks.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "common/model/globals.h"
#include "pier/calc/pier_fixture.h"
#include "pier/model/beam/beam_yield_info.h"
#include "pier/model/loads/beam_calc_case_info.h"
#include "pier/model/structure/tarvo_body_option.h"
#include "pier/ui/forms/beam/beam_blocks.h"
#include "pier/ui/forms/beam/beam_pages.h"
#include "pier/ui/forms/beam/f_data_beam_checks.h"
#include "pier/ui/forms/beam/f_data_beam_dead_sig_sa.h"
#include "pier/ui/forms/beam/f_data_beam_loads.h"
#include "pier/ui/forms/beam/f_data_beam_option.h"
#include "pier/ui/forms/beam/f_data_beam_yield_data.h"
#include "../fake_form_context.h"

namespace pier::ui::test {
namespace {

// Only the name and the wind flag are set; everything else keeps the constructor's defaults, so a
// new case has no bearing loads yet. The unique_ptr is meant to be moved into AddCalcCase or
// InsertCase, so a test that needs more fields must set them before handing the case over.
std::unique_ptr<CBeamCalcCaseInfo> BeamCase(const char* name, int wind = 0) {
    auto c = std::make_unique<CBeamCalcCaseInfo>();
    c->m_strName = name;
    c->m_nWind = wind;
    return c;
}

// GetBodyOption fills a local copy, so the change reaches the model only through SetBodyOption.
// Reading first keeps the other body options as they were.
void SetTopShape(CTarvoPCalc& model, int shape) {
    CTarvoBodyOption body;
    model.GetBodyOption(body);
    body.m_nTopShape = shape;
    model.SetBodyOption(body);
}

// The count has to be set before the positions are written by index. Bearings({-2.0, 2.0}) sizes
// the line to 2, then puts -2.0 at index 0 and 2.0 at index 1; an empty list gives a line without
// bearings. Only m_dX is given.
CPierShoeLoadPositionArr Bearings(std::initializer_list<double> xs) {
    CPierShoeLoadPositionArr line;
    line.SetCount(static_cast<std::ptrdiff_t>(xs.size()));
    std::ptrdiff_t i = 0;
    for (double x : xs) {
        CShoeLoadPosition p;
        p.m_dX = x;
        line.SetPosition(i++, p);
    }
    return line;
}

// ---- options ----

TEST(BeamOptionForm, TheEditionDecidesWhichOptionsApply) {
    const std::string stars(CFDataBeamOption::kStars);
    // Asserted rather than expected, because the disabled texts below are compared with this
    // string: a wrong placeholder would make every later failure misleading.
    ASSERT_EQ(stars.size(), 53u);
    // The stored values are chosen so that a text cannot appear by accident. The first row stores
    // level2 = 1 under edition 2 and still expects stars, and the second stores scope 2 with level
    // 2 off, which must hide the scope although it has a value.
    const struct {
        int edition, level2, scope;
        bool deepBeam;
        const char* level2Text;
        const char* scopeText;  // null: the stars, disabled
    } cases[] = {
        {2, 1, 0, true, nullptr, nullptr},
        {4, 0, 2, false, "行わない", nullptr},
        {4, 1, 2, false, "行う", "ﾀｲﾌﾟⅡ地震動のみ"},
        {3, 1, 1, false, "行う", "ﾀｲﾌﾟⅠ地震動のみ"},
    };
    for (const auto& c : cases) {
        // The trace number packs edition and level-2 flag into two digits: a failure under 41 is
        // edition 4 with level 2 on, 40 the same edition with it off.
        SCOPED_TRACE(c.edition * 10 + c.level2);
        // A new context per row is needed because showing the form may write to the model: the
        // edition 2 row sets m_bLevel2 back to 0.
        FakeFormContext context;
        g_CodeEdition = c.edition;
        CPierBeamInfo& beam = context.Model().GetBeamInfo();
        beam.m_bLevel2 = c.level2;
        beam.m_nLevel2Scope = c.scope;
        // The deep-beam option is on in all rows, so the change between "行う" and the stars comes
        // from the edition alone.
        beam.m_bDeepBeam = 1;
        CFDataBeamOption form(context);
        form.OnInitialUpdate();
        const FormDisplay& shown = form.Shown();
        using F = CFDataBeamOption;
        EXPECT_EQ(shown.IsEnabled(F::kDeepBeam), c.deepBeam);
        EXPECT_EQ(shown.IsEnabled(F::kDeepBeamLabel), c.deepBeam);
        EXPECT_EQ(shown.IsEnabled(F::kHalfHShear), c.deepBeam);
        EXPECT_EQ(shown.Text(F::kDeepBeam), c.deepBeam ? "行う" : stars);
        EXPECT_EQ(shown.Text(F::kLevel2), c.level2Text != nullptr ? c.level2Text : stars);
        EXPECT_EQ(shown.IsEnabled(F::kLevel2Group), c.level2Text != nullptr);
        EXPECT_EQ(shown.Text(F::kScope), c.scopeText != nullptr ? c.scopeText : stars);
        EXPECT_EQ(shown.IsEnabled(F::kScope), c.scopeText != nullptr);
        EXPECT_EQ(shown.IsEnabled(F::kScopeLabel), c.scopeText != nullptr);
        // Before 平成８年 the option itself goes back to 0, the document unmarked.
        EXPECT_EQ(beam.m_bLevel2, c.edition < 3 ? 0 : c.level2);
        EXPECT_FALSE(context.doc.IsModified());
        // These two texts come from values the test leaves at their defaults, and they must read
        // the same under each edition.
        EXPECT_EQ(shown.Text(F::kEnvironment), "気中部材");
        EXPECT_EQ(shown.Text(F::kCorbelRule), "道路橋示方書による");
    }
}

// The two directions are tested with different fields. Corbel scope and environment are set in the
// model and looked for in the block; bar check position and level-2 scope are set in the block and
// looked for in the model. A field that merely kept its old value could therefore not pass.
TEST(BeamOptionForm, TheSheetGetsAndReturnsTheThirteenOptions) {
    FakeFormContext context;
    CPierBeamInfo& beam = context.Model().GetBeamInfo();
    beam.m_nCorbelScope = 1;
    beam.m_member.m_material.m_nEnvironment = 1;
    BeamOptionBlock given;
    context.opener.Answer<BeamOptionBlock>("CPSheetBeamOption", [&given](BeamOptionBlock& b) {
        // Copied before the edits below, so the expectations after OnSettings see what the form
        // handed over and not what the answer wrote.
        given = b;
        b.rebarCheckPosition = 1;
        b.level2Scope = 2;
        return forms::kIdOk;
    });
    CFDataBeamOption form(context);
    form.OnInitialUpdate();
    form.OnSettings();
    EXPECT_EQ(given.corbelScope, 1);
    EXPECT_EQ(given.environment, 1);
    EXPECT_EQ(beam.m_member.m_material.m_nRebarCheckPosition, 1);
    EXPECT_EQ(beam.m_nLevel2Scope, 2);
    EXPECT_EQ(form.Shown().Text(CFDataBeamOption::kRebarCheckPosition), "鉄筋図心位置");
}

// ---- σsa of dead load ----

TEST(BeamDeadSigSaForm, TheValueWithoutLeadingBlanksBesideItsUnit) {
    FakeFormContext context;
    context.Model().GetBeamInfo().m_dDeadSigmaSa = 120.0;
    // The unit system is a global read when the form displays itself, so it must be set before
    // OnInitialUpdate or followed by an OnUpdate. System 1 shows two decimals, system 0 one.
    g_UnitSystem = 1;
    CFDataBeamDeadSigSa form(context);
    form.OnInitialUpdate();
    EXPECT_EQ(form.Shown().Text(CFDataBeamDeadSigSa::kValue), "120.00");
    EXPECT_EQ(form.Shown().Text(CFDataBeamDeadSigSa::kUnitCaption), "N/@RU[mm][2]");
    g_UnitSystem = 0;
    // The test writes a new number together with the new unit system, so it says nothing about
    // conversion: OnUpdate simply has to show 1200.0 with the other format and caption. The exact
    // comparison would fail on any padding blank.
    context.Model().GetBeamInfo().m_dDeadSigmaSa = 1200.0;
    form.OnUpdate();
    EXPECT_EQ(form.Shown().Text(CFDataBeamDeadSigSa::kValue), "1200.0");
    EXPECT_EQ(form.Shown().Text(CFDataBeamDeadSigSa::kUnitCaption), "kgf/@RU[cm][2]");
}

// ---- load cases ----

TEST(BeamCaseForm, TheWindUsageFollowsTheHorizontalCasesAndTheBearingLoadsTheBearings) {
    FakeFormContext context;
    CTarvoPCalc& model = context.Model();
    model.SetShoeLoadPositions(Bearings({-3.0, 0.0, 3.0}), 0);
    model.GetBeamInfo().AddCalcCase(BeamCase("死荷重"), 0);
    model.GetBeamInfo().AddCalcCase(BeamCase("風", 1), 1);
    // The usage starts at 1, matching the horizontal wind case, so that its fall to 0 after the
    // sheet is visible.
    model.GetWindForceInfo().SetOption(0, 1);
    // The answer is only registered here; it runs inside OnSettings, when the form opens the
    // sheet. In the block, as in the model, index 0 holds the vertical cases and index 1 the
    // horizontal ones.
    context.opener.Answer<BeamCaseListBlock>("CBeamCalcCaseDlg", [](BeamCaseListBlock& b) {
        EXPECT_EQ(b.cases[1].GetCount(), 1u);
        // The horizontal wind case is replaced by one without wind, and a vertical case is added.
        b.cases[1].RemoveAllCases();
        // Index -1 appends: the vertical case inserted the same way on the next line shows up in
        // the last grid row, after "死荷重".
        b.cases[1].InsertCase(BeamCase("地震時"), -1);
        b.cases[0].InsertCase(BeamCase("活荷重"), -1);
        return forms::kIdOk;
    });
    CFDataBeamCalcCase form(context);
    form.OnInitialUpdate();
    form.OnSettings();
    EXPECT_EQ(model.GetWindForceInfo().m_nOption0, 0);
    const CPierBeamInfo& beam = model.GetBeamInfo();
    ASSERT_EQ(beam.GetCalcCaseCount(0), 2u);
    for (int kind = 0; kind < 2; ++kind) {
        for (std::size_t i = 0; i < beam.GetCalcCaseCount(kind); ++i) {
            // GetCalcCase returns the base type, while the bearing loads belong to the derived
            // one. The assertion below stops the test before a null pointer would be used.
            const auto* c = dynamic_cast<const CBeamCalcCaseInfo*>(beam.GetCalcCase(kind, static_cast<std::ptrdiff_t>(i)));
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(c->GetShoeLoadCount(0), 3u);
            EXPECT_EQ(c->GetShoeLoadCount(1), 0u) << "a level beam top has one bearing line";
        }
    }
    // The pages: the vertical one with σsa, the horizontal one with "-".
    const GridCells& vertical = form.Page(0).Grid();
    // Two heading rows and two cases make four rows, so case i stands in row 2 + i: "死荷重" in row
    // 2, the added "活荷重" in row 3.
    EXPECT_EQ(vertical.Rows(), 4);
    EXPECT_EQ(vertical.Text(3, 1), "活荷重");
    EXPECT_EQ(vertical.Text(2, 4), "一般");
    EXPECT_TRUE(vertical.MergeFixedOnly()) << "only the headings merge";
    EXPECT_EQ(vertical.Text(2, 5), "1.00");
    EXPECT_EQ(form.Page(0).Text(kBeamCaseCount), "2");
    EXPECT_EQ(form.Page(1).Grid().Text(2, 4), "-");
    EXPECT_EQ(form.Page(1).Grid().Text(1, 2), "慣性力");
}

// The opposite direction of the test above: the model starts without any case, and one horizontal
// case with wind must switch the usage on.
TEST(BeamCaseForm, AWindyHorizontalCaseSetsTheUsage) {
    FakeFormContext context;
    context.opener.Answer<BeamCaseListBlock>("CBeamCalcCaseDlg", [](BeamCaseListBlock& b) {
        b.cases[1].InsertCase(BeamCase("風", 1), -1);
        return forms::kIdOk;
    });
    CFDataBeamCalcCase form(context);
    form.OnInitialUpdate();
    form.OnSettings();
    EXPECT_EQ(context.Model().GetWindForceInfo().m_nOption0, 1);
}

// ---- bearing positions ----

TEST(BeamShoePositionForm, ALevelBeamTopHasNoSecondBearingLine) {
    FakeFormContext context;
    CTarvoPCalc& model = context.Model();
    // Loads on line 2 left over from a raised beam top.
    auto c = BeamCase("死荷重");
    // The count goes in before the case is moved into the model on the next line; afterwards c is
    // empty.
    c->SetShoeLoadCount(1, 2);
    model.GetBeamInfo().AddCalcCase(std::move(c), 0);
    model.SetShoeLoadPositions(Bearings({-2.0, 2.0}), 0);
    CFDataBeamMakeShoePosition form(context);
    form.OnInitialUpdate();
    EXPECT_FALSE(form.Page(1).IsEnabled(kBearingCount));
    EXPECT_FALSE(form.Page(1).IsEnabled(kBearingCountLabel));
    // One row is the heading alone. Page 0 has the heading and two bearings, three rows, so its
    // row 2 is the bearing at 2.0.
    EXPECT_EQ(form.Page(1).Grid().Rows(), 1);
    EXPECT_EQ(form.Page(0).Grid().Rows(), 3);
    EXPECT_EQ(form.Page(0).Grid().Text(1, 2), "-");
    EXPECT_EQ(form.Page(0).Grid().Text(2, 1), "2.000");
    EXPECT_FALSE(form.Page(0).IsShown(kBearingChange));
    ShoePositionSheetBlock given;
    context.opener.Answer<ShoePositionSheetBlock>("CPSheetSetShoePosition", [&given](ShoePositionSheetBlock& b) {
        // Only the in-use flag is taken out, the one value checked after the sheet has closed.
        given.pages[1].inUse = b.pages[1].inUse;
        b.pages[0].positions.SetCount(4);
        b.pages[1].positions.SetCount(3);  // ignored: the line is not in use
        return forms::kIdOk;
    });
    form.OnSettings();
    EXPECT_FALSE(given.pages[1].inUse);
    const auto* stored = dynamic_cast<const CBeamCalcCaseInfo*>(model.GetBeamInfo().GetCalcCase(0, 0));
    EXPECT_EQ(stored->GetShoeLoadCount(0), 4u);
    EXPECT_EQ(stored->GetShoeLoadCount(1), 0u);
    EXPECT_EQ(model.GetShoeLoadPositions(0).GetCount(), 4u);
}

TEST(BeamShoePositionForm, ARaisedBeamTopEditsBothLines) {
    FakeFormContext context;
    CTarvoPCalc& model = context.Model();
    // The shape must be raised before the form is shown, since the display decides from it whether
    // the second page is enabled.
    SetTopShape(model, 1);
    model.GetBeamInfo().AddCalcCase(BeamCase("死荷重"), 0);
    model.SetShoeLoadPositions(Bearings({1.0}), 1);
    CFDataBeamMakeShoePosition form(context);
    form.OnInitialUpdate();
    EXPECT_TRUE(form.Page(1).IsEnabled(kBearingCount));
    EXPECT_EQ(form.Page(1).Grid().Rows(), 2);
    context.opener.Answer<ShoePositionSheetBlock>("CPSheetSetShoePosition", [](ShoePositionSheetBlock& b) {
        EXPECT_TRUE(b.pages[1].inUse);
        EXPECT_EQ(b.pages[1].positions.GetCount(), 1u);
        b.pages[1].positions.SetCount(2);
        return forms::kIdOk;
    });
    form.OnSettings();
    EXPECT_EQ(model.GetShoeLoadPositions(1).GetCount(), 2u);
    EXPECT_EQ(dynamic_cast<const CBeamCalcCaseInfo*>(model.GetBeamInfo().GetCalcCase(0, 0))->GetShoeLoadCount(1), 2u);
}

// ---- bearing reactions ----

TEST(BeamSuperloadForm, TheEditedClonesBecomeTheCasesAndShowingACaseChangesNothing) {
    FakeFormContext context;
    CPierBeamInfo& beam = context.Model().GetBeamInfo();
    beam.AddCalcCase(BeamCase("死荷重"), 0);
    beam.AddCalcCase(BeamCase("地震時"), 1);
    CFDataBeamMakeSuperload form(context);
    form.OnInitialUpdate();
    EXPECT_EQ(form.Page(1).Grid().Text(1, 1), "地震時");
    EXPECT_TRUE(form.Page(0).IsEnabled(kShowCaseButton));
    // The read-only view gets a clone. The answer renames it and even returns OK, yet the model
    // must keep "地震時" and the document must stay unmarked.
    context.opener.Answer<ShoeSuperloadSheetBlock>("CPSheetSetShoeSuperload", [](ShoeSuperloadSheetBlock& b) {
        EXPECT_FALSE(b.editable);
        EXPECT_EQ(b.kind, 1);
        b.calcCase->m_strName = "changed";
        return forms::kIdOk;
    });
    form.OnShowCase(1, 0);
    form.OnShowCase(1, 1);  // no such case: nothing opens
    // The count of 1 covers both calls: the first opened the sheet, and the second, with index 1
    // where only index 0 exists, returned without opening anything.
    EXPECT_EQ(context.opener.AskedFor().size(), 1u);
    EXPECT_EQ(beam.GetCalcCase(1, 0)->m_strName, "地震時");
    EXPECT_FALSE(context.doc.IsModified());
    // Now the editing path: here OK makes the edited clones the beam's cases. They are fetched
    // from the beam again afterwards, because a pointer taken earlier could belong to a replaced
    // case.
    context.opener.Answer<BeamSuperloadSheetBlock>("CPSheetBeamSuperloadCase", [](BeamSuperloadSheetBlock& b) {
        b.cases[0].GetCase(0)->m_strName = "D";
        return forms::kIdOk;
    });
    form.OnSettings();
    EXPECT_EQ(beam.GetCalcCase(0, 0)->m_strName, "D");
    EXPECT_EQ(form.Page(0).Grid().Text(1, 1), "D");
}

// ---- level-2 data ----

class BeamYieldForm : public ::testing::Test {
protected:
    void SetUp() override {
        model().SetShoeLoadPositions(Bearings({-2.5, 2.5}), 0);
        CPierBeamInfo& beam = model().GetBeamInfo();
        beam.m_bLevel2 = 1;
        beam.m_yieldInfo.m_dKh = {0.6, 1.2};
    }
    CTarvoPCalc& model() { return context.Model(); }
    FakeFormContext context;
};

TEST_F(BeamYieldForm, TheFirstDisplayPutsAReactionOnEveryBearing) {
    CFDataBeamYieldData form(context);
    form.OnInitialUpdate();
    const CPierBeamYieldInfo& info = model().GetBeamInfo().m_yieldInfo;
    // Nothing in the setup created reactions, so these two were added by OnInitialUpdate. The
    // assertion guards the pointer access to index 1 below.
    ASSERT_EQ(info.GetReactionCount(0), 2u);
    EXPECT_EQ(info.GetPosition(0, 1)->m_dPosition, 2.5);
    const GridCells& reactions = form.Page(1).Grid();
    EXPECT_EQ(reactions.Rows(), 4);
    // Bearing i stands in row 2 + i under two heading rows, so row 3 is the second bearing at 2.5.
    EXPECT_EQ(reactions.Text(3, 1), "2.500");
    EXPECT_EQ(reactions.Text(0, 2), "水平反力 H(kN)");
    EXPECT_EQ(reactions.Cell(2, 1)->backColour, kGridCyan);
    EXPECT_EQ(form.Page(0).Grid().Text(2, 2), "1.20");
    // The argument counts from 0 and the caption from 1: index 1 reads "支承２".
    EXPECT_EQ(CFDataBeamYieldData::ReactionCaption(1), "水平反力(支承２)");
}

TEST_F(BeamYieldForm, TypeIIOnlyShowsTypeIIInTheFormAndInTheSheet) {
    model().GetBeamInfo().m_nLevel2Scope = 2;
    CFDataBeamYieldData form(context);
    form.OnInitialUpdate();
    const GridCells& kh = form.Page(0).Grid();
    EXPECT_EQ(kh.Text(2, 1), "-");
    EXPECT_EQ(kh.Cell(2, 1)->backColour, kGridCyan);
    EXPECT_EQ(kh.Text(2, 2), "1.20");
    EXPECT_EQ(kh.Col(), 2);
    EXPECT_EQ(form.Page(1).Grid().Text(2, 2), "-");
    std::array<bool, 2> given{};
    context.opener.Answer<BeamYieldSheetBlock>("CPSheetBeamYieldData", [&given](BeamYieldSheetBlock& b) {
        given = b.typeChecked;
        return forms::kIdCancel;
    });
    form.OnSettings();
    EXPECT_FALSE(given[0]);
    EXPECT_TRUE(given[1]);
}

TEST_F(BeamYieldForm, OkStoresTheDataAndRerunsTheLevel2Check) {
    CFDataBeamYieldData form(context);
    form.OnInitialUpdate();
    context.AllDone();
    // No cap-beam check exists: the rerun has nothing to do and succeeds.
    model().GetBeamInfo().SetMomentDone(0);
    // Both flags are cleared after AllDone(), so whatever that call marks, they are 0 when the
    // rerun looks at them.
    model().GetBeamInfo().SetShearDone(0);
    context.opener.Answer<BeamYieldSheetBlock>("CPSheetBeamYieldData", [](BeamYieldSheetBlock& b) {
        EXPECT_EQ(b.reactionCaptions[0], "水平反力(支承１)");
        b.caseNames[0] = "L2-1";
        b.kh[1] = 1.5;
        b.reactions[0][1].m_dReaction = {100.0, 200.0};
        return forms::kIdOk;
    });
    form.OnSettings();
    const CPierBeamYieldInfo& info = model().GetBeamInfo().m_yieldInfo;
    EXPECT_EQ(info.m_strCaseName[0], "L2-1");
    EXPECT_EQ(info.m_dKh[1], 1.5);
    EXPECT_EQ(info.GetPosition(0, 1)->m_dReaction[1], 200.0);
    EXPECT_TRUE(context.doc.IsModified());
    // No message is the sign that the rerun counted as a success; the failing case in the next
    // test shows exactly one.
    EXPECT_TRUE(context.recorder.Shown().empty());
    EXPECT_EQ(context.ClearedBits(), 0x3) << "only the bits emptied before";
    EXPECT_EQ(form.Page(1).Grid().Text(3, 3), "200.0");
}

// A failed rerun leaves the stored data but no cap-beam results computed with other data.
TEST_F(BeamYieldForm, AFailedRerunSaysSoAndClearsTheCapBeamResults) {
    CFDataBeamYieldData form(context);
    form.OnInitialUpdate();
    context.AllDone();
    // A horizontal shear position without a section cannot be evaluated.
    CPierBeamShearRoot& shear = *model().GetBeamInfo().GetShearRoot(0, 1);
    // The root has to be enabled and hold a position for the rerun to meet something it cannot
    // evaluate. Without these lines the test would turn into the successful case above.
    shear.SetEnabledFlag(1);
    shear.InsertPosition(0, std::make_unique<CPierBeamShearPosition>());
    shear.GetItem(0)->m_dDistance = 2.0;
    context.opener.Answer<BeamYieldSheetBlock>("CPSheetBeamYieldData", [](BeamYieldSheetBlock& b) {
        b.kh[0] = 0.7;
        return forms::kIdOk;
    });
    form.OnSettings();
    ASSERT_EQ(context.recorder.Shown().size(), 1u);
    EXPECT_EQ(context.recorder.Shown()[0].text, "梁のﾚﾍﾞﾙ2地震時に対する照査に失敗しました");
    // The failure does not roll back the sheet's data: the new 0.7 stays, the document is marked,
    // and the same bits are cleared as after a successful rerun.
    EXPECT_EQ(model().GetBeamInfo().m_yieldInfo.m_dKh[0], 0.7);
    EXPECT_EQ(context.ClearedBits(), 0x3);
    EXPECT_TRUE(context.doc.IsModified());
}

// ---- check summaries ----

TEST(BeamCheckForms, TheSummaryShowsNoCheckPassAndFailure) {
    FakeFormContext context;
    CPierBeamInfo& beam = context.Model().GetBeamInfo();
    // The first index picks the beam side and so the grid column, the second the direction and so
    // the row: root (1, 0) is the right-hand beam, vertical, shown in cell (1, 2). Roots left
    // disabled show "-" in the default colour, which is what cell (2, 1) checks.
    beam.GetMomentRoot(0, 0)->SetEnabled(1, 0);
    beam.GetMomentRoot(0, 0)->m_bAllPass = 1;
    beam.GetMomentRoot(1, 0)->SetEnabled(1, 0);
    beam.GetMomentRoot(1, 0)->m_bAllPass = 0;
    CFDataBeamMomentCalc form(context);
    form.OnInitialUpdate();
    const GridCells& grid = form.Shown().Grid();
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.Text(0, 0), "計算位置");
    EXPECT_EQ(grid.Text(0, 2), "右側の梁");
    EXPECT_EQ(grid.Text(2, 0), "水平方向");
    EXPECT_EQ(grid.Text(1, 1), "OK");
    EXPECT_EQ(grid.Cell(1, 1)->backColour, kGridDefaultColour);
    EXPECT_EQ(grid.Text(1, 2), "OUT");
    EXPECT_EQ(grid.Cell(1, 2)->backColour, kGridRed);
    EXPECT_EQ(grid.Text(2, 1), "-");
    EXPECT_EQ(grid.Cell(2, 1)->backColour, kGridDefaultColour);
    // The shear form reads the shear roots.
    beam.GetShearRoot(1, 1)->SetEnabledFlag(1);
    // Shear root (1, 1) is enabled without a pass and gives "OUT" in cell (2, 2). Cell (1, 1) must
    // stay "-" although the bending root for it passed, which proves that the forms do not share
    // their source.
    CFDataBeamShearCalc shear(context);
    shear.OnInitialUpdate();
    EXPECT_EQ(shear.Shown().Grid().Text(2, 2), "OUT");
    EXPECT_EQ(shear.Shown().Grid().Text(1, 1), "-");
}

TEST(BeamCheckForms, TheShearCheckWaitsForTheBendingCheck) {
    FakeFormContext context;
    // Registered before the first click so that an empty AskedFor() means the form refused by
    // itself, not that no answer was available. The same answer serves the second click, where OK
    // marks the document although the sheet changed nothing.
    context.opener.AnswerOk<BeamCheckSheetBlock>("CPSheetBeamShearCheck");
    CFDataBeamShearCalc form(context);
    form.OnInitialUpdate();
    form.OnCalc();
    ASSERT_EQ(context.recorder.Shown().size(), 1u);
    EXPECT_EQ(context.recorder.Shown()[0].text, "曲げﾓｰﾒﾝﾄに対する照査を行っていません");
    EXPECT_TRUE(context.opener.AskedFor().empty());
    EXPECT_FALSE(context.doc.IsModified());
    context.Model().GetBeamInfo().SetMomentDone(1);
    form.OnCalc();
    EXPECT_EQ(context.opener.AskedFor().size(), 1u);
    EXPECT_TRUE(context.doc.IsModified());
}

TEST(BeamCheckForms, TheBendingSheetWorksOnACopyAndAFirstCheckPreparesTheShearPositions) {
    FakeFormContext context;
    // The complete small pier is needed to get past the input check; the unit weight below is then
    // the one value that makes it refuse.
    pier_calc_test::ShapeSmallPier(context.Model());
    // A beam that the input check refuses: its message, and nothing opens.
    CUnitWeight weights = context.Model().GetUnitWeight();
    weights.m_dBeamConcrete = -1.0;
    context.Model().SetUnitWeight(weights);
    CFDataBeamMomentCalc form(context);
    form.OnInitialUpdate();
    form.OnCalc();
    EXPECT_TRUE(context.opener.AskedFor().empty());
    ASSERT_EQ(context.recorder.Shown().size(), 1u);
    EXPECT_EQ(context.recorder.Shown()[0].text, "梁部:単位重量の値が不正です");
    context.Model().SetUnitWeight(CUnitWeight{});

    // This registers the answer for the next click and is called again before each one. The answer
    // is captured by value because the callback runs later, inside OnCalc, when this lambda's
    // parameter is gone.
    const auto sheet = [&context](int answer) {
        context.opener.Answer<BeamCheckSheetBlock>("CPSheetBeamMomentCheck", [&context, answer](BeamCheckSheetBlock& b) {
            EXPECT_EQ(b.document, &context.doc);
            // The pages checked on the copy: results valid, shear flag as the run leaves it.
            b.beam.SetMomentDone(1);
            b.beam.m_bShearDone = 1;
            b.beam.GetMomentRoot(0, 0)->SetEnabled(1, 0);
            return answer;
        });
    };
    sheet(forms::kIdCancel);
    form.OnCalc();
    EXPECT_EQ(context.Model().GetBeamInfo().IsMomentDone(), 0) << "Cancel keeps the copy's results out";
    EXPECT_FALSE(context.doc.IsModified());
    sheet(forms::kIdOk);
    form.OnCalc();
    const CPierBeamInfo& beam = context.Model().GetBeamInfo();
    EXPECT_EQ(beam.IsMomentDone(), 1);
    // The shear positions were laid out anew, which empties the shear results.
    EXPECT_EQ(beam.IsShearDone(), 0);
    EXPECT_TRUE(context.doc.IsModified());
    // The sheet enabled root (0, 0) without setting its pass flag, so the grid shows "OUT": the
    // copy's roots have arrived in the model together with the done flag.
    EXPECT_EQ(form.Shown().Grid().Text(1, 1), "OUT");
    // A later check keeps the shear positions.
    sheet(forms::kIdOk);
    // This time the model's bending check is already done when the button is pressed, so the
    // layout step is skipped and the shear flag set in the sheet survives as 1, where the first OK
    // ended with 0.
    form.OnCalc();
    EXPECT_EQ(context.Model().GetBeamInfo().IsShearDone(), 1);
}

}  // namespace
}  // namespace pier::ui::test
