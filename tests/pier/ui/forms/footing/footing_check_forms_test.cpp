// The footing check forms on the report's fixture documents (direct and pile foundation, SI units,
// edition index 4; footing 8 m along the bridge axis and 6 m across, centred 2 m × 3 m column):
// their preconditions and messages, what each page of the check-position sheet receives, what OK
// brings back into the model (lists, done bits, failure counts, the reruns of the checks that take
// their bars from the lists), the mended stop on failed pile forces, and the summary grids.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/model/globals.h"
#include "pier/calc/document/document_calculations.h"
#include "pier/calc/footing/footing_check_access.h"
#include "pier/calc/footing/footing_section_geometry.h"
#include "pier/model/calc_status_bits.h"
#include "pier/model/loads/calc_case_info.h"
#include "pier/ui/forms/footing/footing_blocks.h"
#include "pier/ui/forms/footing/footing_check_forms.h"
#include "../fake_form_context.h"
#include "footing_form_fixture.h"

namespace pier::ui::footing_test {
namespace {

using test::FakeFormContext;
using test::Flagged;
using footing_form_test::SetOption;

using footing_form_test::kDirectFixture;
using footing_form_test::kPileFixture;
using footing_form_test::OpenFixture;

template <class Form>
void Press(FakeFormContext& context) {
    Form form(context);
    form.OnInitialUpdate();
    form.OnCalculate();
}

std::vector<std::string> Texts(const FakeFormContext& context) {
    std::vector<std::string> texts;
    for (const auto& shown : context.recorder.Shown()) texts.push_back(shown.text);
    return texts;
}


// The list's first position (a user position 1.5 m from the column centre when it has none)
// computed, passing or failing, and the list switched on: what a page's check run leaves.
void Compute(CCheckPositionRoot& root, bool ok) {
    if (root.GetPositionCount(0) == 0) {
        std::unique_ptr<CRcPosition> position = root.CreatePosition();
        position->m_dDistance = 1.5;
        root.InsertPosition(std::move(position), -1);
    }
    CRcPosition* first = root.GetPosition(0);
    first->SetEnabled(1, 0);
    first->m_nPositionOk = ok ? 1 : 0;
    root.SetEnabled(1);
}

CCheckPositionRoot& List(CTarvoPCalc& model, int shear, int section, int side, int level1) {
    return *calc::GetFootingCheckRoot(model, shear, section, side, level1);
}

class FootingCheckForms : public ::testing::Test {
protected:
    void Open(const char* fixture) {
        // The program's calculations on what a document reads (the pile drawings among them).
        context.doc.SetFootingRecheck(&calculations);
        ASSERT_TRUE(OpenFixture(fixture, context.doc));
        context.doc.SetModifiedFlag(false);
    }
    CTarvoPCalc& Model() { return context.Model(); }
    // The sheet of the key answers with `edit` and OK; the block it was given is kept.
    void AnswerSheet(const char* className, std::function<void(CheckPositionSheetBlock&)> edit = {}) {
        context.opener.Answer<CheckPositionSheetBlock>(className, [this, edit](CheckPositionSheetBlock& block) {
            document = block.document;
            mode = block.mode;
            level1 = block.level1;
            if (edit) edit(block);
            captured.clear();
            for (const CheckPositionPage& page : block.pages) captured.push_back(Page{page});
            return forms::kIdOk;
        });
    }
    struct Page {
        explicit Page(const CheckPositionPage& p)
            : caption(p.caption), section(p.section), direction(p.direction), caseNames(p.caseNames),
              memberWidth(p.memberWidthFlag), shearSpan(p.shearSpanFlag), references(p.bendingReferences),
              piles(p.pileFoundation), pileElements(p.pileElements.GetElementCount()) {
            for (int side = 0; side < 2; ++side) {
                const auto& root = p.roots[static_cast<std::size_t>(side)];
                hasRoot[side] = root != nullptr;
                if (root) {
                    overhang[side] = root->m_dOverhang;
                    halfWidth[side] = root->m_dFaceOffset;
                }
            }
        }
        std::string caption;
        int section, direction;
        std::vector<std::string> caseNames;
        int memberWidth, shearSpan;
        std::array<std::int32_t, 2> references;
        int piles;
        std::size_t pileElements;
        bool hasRoot[2] = {false, false};
        double overhang[2] = {0, 0}, halfWidth[2] = {0, 0};
    };

    calc::DocumentCalculations calculations;
    FakeFormContext context;
    // What the last sheet was given.
    CVelquinDoc* document = nullptr;
    int mode = -1, level1 = -1;
    std::vector<Page> captured;
};

// --- Preconditions ---

TEST_F(FootingCheckForms, EachPreconditionRefusesWithItsMessageBeforeAnySheet) {
    struct Row {
        const char* name;
        const char* fixture;  // nullptr: a new document (direct foundation, no stability results)
        std::function<void(CTarvoPCalc&)> prepare;
        std::function<void(FakeFormContext&)> press;
        std::string message;
    };
    const auto none = [](CTarvoPCalc&) {};
    const std::vector<Row> rows = {
        {"level-1 bending, no stability", nullptr, none, Press<CFDataFootingCalcMoment>, kNoGroundReactionResult},
        {"level-1 shear, no stability", nullptr, none, Press<CFDataFootingCalcShear>, kNoGroundReactionResult},
        {"level-2 bending, edition 2", kDirectFixture, [](CTarvoPCalc&) { g_CodeEdition = 2; },
         Press<CFDataFootingCalcEqMoment>, kNotLevel2Edition},
        {"level-2 shear, edition 2", kDirectFixture, [](CTarvoPCalc&) { g_CodeEdition = 2; },
         Press<CFDataFootingCalcEqShear>, kNotLevel2Edition},
        {"level-2 bending, no stability", nullptr, none, Press<CFDataFootingCalcEqMoment>, kNoStabilityResult},
        {"level-2 shear, no ground reaction on the footing", kDirectFixture,
         [](CTarvoPCalc& m) { SetOption(m, kFootGroundReaction, 0); }, Press<CFDataFootingCalcEqShear>,
         kNoGroundReactionLevel2},
        // khcF/khcG computed from the column's data, whose natural period gives no coefficient.
        {"level-2 bending, seismic coefficients", kDirectFixture,
         [](CTarvoPCalc& m) {
             SetOption(m, kFootKhcInput, 0);
             m.GetColumnInfo().GetLevel2Direction(0)->m_dT[0] = -1.0;
         },
         Press<CFDataFootingCalcEqMoment>, kSeismicCoefficientsFailed},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FakeFormContext local;
        if (row.fixture != nullptr) {
            ASSERT_TRUE(OpenFixture(row.fixture, local.doc));
        } else {
            g_CodeEdition = 4;
        }
        row.prepare(local.Model());
        local.doc.SetModifiedFlag(false);
        const std::int32_t bits = local.ClearedBits();
        row.press(local);
        EXPECT_TRUE(local.opener.AskedFor().empty());
        ASSERT_EQ(local.recorder.Shown().size(), 1u);
        EXPECT_EQ(local.recorder.Shown()[0].text, row.message);
        EXPECT_EQ(local.recorder.Shown()[0].icon, platform::MessageIcon::Warning);
        EXPECT_FALSE(local.doc.IsModified());
        EXPECT_EQ(local.ClearedBits(), bits);
    }
}

TEST_F(FootingCheckForms, APileFoundationAlwaysHasItsGroundReaction) {
    Open(kPileFixture);
    AnswerSheet("CPSheetMomentPos");
    Press<CFDataFootingCalcShear>(context);
    EXPECT_TRUE(Texts(context).empty());
    ASSERT_EQ(context.opener.AskedFor().size(), 1u);
    EXPECT_EQ(context.opener.AskedFor()[0].id, 174);
}

// A shear list whose default position falls beyond the footing's edge is named before the sheet
// opens on it: direct_si_ed4 with its column moved 1.0 m across leaves C-C an overhang of
// 3 − 1.0 − 1.5 = 0.5 m, within half the footing's thickness there.
TEST_F(FootingCheckForms, TheShearFormNamesListsLeftWithoutPositions) {
    Open(kDirectFixture);
    Model().SetColumnCenterPosition({0.0, 1.0});
    Model().CalcStability();
    Model().CheckDirectFoundation();
    AnswerSheet("CPSheetMomentPos");
    Press<CFDataFootingCalcShear>(context);
    ASSERT_EQ(context.opener.AskedFor().size(), 1u) << "the sheet still opens";
    ASSERT_EQ(Texts(context).size(), 1u);
    // By hand: the column moved 1.0 m across leaves C-C 3 − 1.0 − 1.5 = 0.5 m beyond its face; the
    // section 1.0 m thick puts the default at 0.5 m, at the footing's end.
    EXPECT_EQ(Texts(context)[0], "C-C断面･上側鉄筋, C-C断面･下側鉄筋 :\n既定のせん断照査位置(柱前面から底版厚の1/2 0.500m)が\n"
                                 "底版先端(張出し長 0.500m)に達するため照査位置がありません\n"
                                 "(柱前面から 0.500m 未満の照査位置を入力して照査できます)");
}

// The mended stop: the forces of the pile foundation are computed before the first bending check;
// when they fail (a load case that is no stability case) the calculation has said so and the
// sheet does not open on the old ones.
TEST_F(FootingCheckForms, FailedPileForcesStopTheBendingCheck) {
    Open(kPileFixture);
    Model().AddCalcCase(0, std::make_unique<CTarvoCalcCaseBase>());
    AnswerSheet("CPSheetMomentPos");
    Press<CFDataFootingCalcMoment>(context);
    EXPECT_TRUE(context.opener.AskedFor().empty());
    EXPECT_EQ(Texts(context), std::vector<std::string>{"橋軸方向の作用力計算に失敗しました"});
    EXPECT_EQ(List(Model(), 0, 0, 0, 1).GetPositionCount(0), 0u) << "no default positions set";
    EXPECT_FALSE(context.doc.IsModified());
}

// The pile fixture with its pile layout emptied of the diameter or of its piles: the footing checks
// refuse with the message naming the value before the pile forces are computed or a sheet opens,
// and judge nothing (the piles would be taken and printed as "φ0").
TEST_F(FootingCheckForms, APileLayoutWithoutDiameterOrPilesIsRefusedBeforeAnyCheck) {
    const struct {
        const char* what;
        bool diameter, piles;
        const char* message;
    } layouts[] = {
        {"piles of no diameter", false, true, "杭径が設定されていません"},
        {"a diameter without piles", true, false, "杭本数が設定されていません"},
    };
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.what);
        Open(kPileFixture);
        CTarvoPileArrangement& piles = Model().GetPileArrangement();
        ASSERT_GT(piles.m_dDiameter, 0.0);
        if (!layout.diameter) piles.m_dDiameter = 0.0;
        if (!layout.piles) {
            for (int row = 0; row < piles.GetRowCount(0); ++row)
                for (int column = 0; column < piles.GetRowCount(1); ++column)
                    if (piles.IsPilePresent(row, column) != 0) piles.TogglePile(row, column);
            piles.CountPiles();
        }
        context.recorder.Clear();
        AnswerSheet("CPSheetMomentPos");
        Press<CFDataFootingCalcMoment>(context);
        AnswerSheet("CPSheetEqMoment");
        Press<CFDataFootingCalcEqMoment>(context);
        EXPECT_TRUE(context.opener.AskedFor().empty()) << "a check sheet opened on the pile layout";
        EXPECT_EQ(Texts(context), (std::vector<std::string>{layout.message, layout.message}));
        for (int level1 : {0, 1})
            EXPECT_EQ(List(Model(), 0, 0, 0, level1).GetPositionCount(0), 0u) << "a section was judged";
        EXPECT_EQ(Model().IsCalcDone(CalcBit::FootingMoment1 | CalcBit::FootingMoment2, 0), 0);
        EXPECT_FALSE(context.doc.IsModified());
    }
}

// --- The pages ---

TEST_F(FootingCheckForms, TheBendingPagesOfAPileFoundation) {
    Open(kPileFixture);
    SetOption(Model(), kFootUpperTensionWidth, 1);  // "柱幅＋有効高"
    AnswerSheet("CPSheetMomentPos");
    Press<CFDataFootingCalcMoment>(context);
    ASSERT_EQ(captured.size(), 4u);
    EXPECT_EQ(document, &context.doc);
    EXPECT_EQ(mode, 0);
    EXPECT_EQ(level1, 1);
    const char* captions[] = {"A-A断面", "B-B断面", "C-C断面", "D-D断面"};
    // By hand: overhangs (8 − 2)/2 = 3.0 along the bridge axis and (6 − 3)/2 = 1.5 across it; half
    // the column widths 1.0 and 1.5.
    const double overhangs[] = {3.0, 3.0, 1.5, 1.5};
    const double halfWidths[] = {1.0, 1.0, 1.5, 1.5};
    for (int s = 0; s < 4; ++s) {
        SCOPED_TRACE(s);
        const Page& page = captured[static_cast<std::size_t>(s)];
        EXPECT_EQ(page.caption, captions[s]);
        EXPECT_EQ(page.section, s);
        EXPECT_EQ(page.direction, s < 2 ? 0 : 1);
        std::vector<std::string> names;
        for (std::size_t i = 0; i < Model().GetCalcCaseCount(page.direction); ++i)
            names.push_back(Model().GetCalcCase(page.direction, static_cast<std::ptrdiff_t>(i))->m_strName);
        EXPECT_EQ(page.caseNames, names);
        EXPECT_FALSE(page.caseNames.empty());
        for (int side = 0; side < 2; ++side) {
            ASSERT_TRUE(page.hasRoot[side]);
            EXPECT_DOUBLE_EQ(page.overhang[side], overhangs[s]);
            EXPECT_DOUBLE_EQ(page.halfWidth[side], halfWidths[s]);
        }
        EXPECT_EQ(page.memberWidth, 1);
        EXPECT_EQ(page.piles, 1);
        EXPECT_GT(page.pileElements, 0u);
    }
}

TEST_F(FootingCheckForms, TheShearPagesKnowWhichBendingChecksGiveTheirBars) {
    Open(kDirectFixture);
    // Level-1 bending positions on A-A's lower side; a level-2 bending check on C-C's upper side,
    // which the level-1 shear takes only with "せん断照査時のﾚﾍﾞﾙ2地震時の配筋".
    Compute(List(Model(), 0, 0, 1, 1), true);
    Compute(List(Model(), 0, 2, 0, 0), true);
    struct Case {
        int refersLevel2;
        std::array<std::array<std::int32_t, 2>, 4> expected;
    };
    for (const Case& c : {Case{0, {{{0, 1}, {0, 0}, {0, 0}, {0, 0}}}}, Case{1, {{{0, 1}, {0, 0}, {1, 0}, {0, 0}}}}}) {
        SCOPED_TRACE(c.refersLevel2);
        SetOption(Model(), kFootLevel1RefersLevel2Bars, c.refersLevel2);
        AnswerSheet("CPSheetMomentPos");
        Press<CFDataFootingCalcShear>(context);
        ASSERT_EQ(captured.size(), 4u);
        EXPECT_EQ(mode, 1);
        for (int s = 0; s < 4; ++s) EXPECT_EQ(captured[static_cast<std::size_t>(s)].references, c.expected[static_cast<std::size_t>(s)]) << s;
        EXPECT_EQ(captured[0].shearSpan, 0) << "edition index 4";
        EXPECT_EQ(captured[0].piles, 0);
        EXPECT_EQ(captured[0].pileElements, 0u);
    }
    // The level-2 shear takes the level-2 bending check, or the level-1 one with "せん断照査時の震度法
    // の配筋" (on in the fixture).
    AnswerSheet("CPSheetMomentPos");
    Press<CFDataFootingCalcEqShear>(context);
    ASSERT_EQ(captured.size(), 4u);
    EXPECT_EQ(level1, 0);
    EXPECT_EQ(captured[0].references, (std::array<std::int32_t, 2>{0, 1}));
    EXPECT_EQ(captured[2].references, (std::array<std::int32_t, 2>{1, 0}));
}

TEST_F(FootingCheckForms, TheShearSpanReachesThePagesOnlyUnderTheOlderEditions) {
    Open(kDirectFixture);
    SetOption(Model(), kFootShearSpanCorrection, 1);
    for (int edition : {2, 3}) {
        SCOPED_TRACE(edition);
        g_CodeEdition = edition;
        AnswerSheet("CPSheetMomentPos");
        Press<CFDataFootingCalcShear>(context);
        ASSERT_EQ(captured.size(), 4u);
        EXPECT_EQ(captured[1].shearSpan, edition <= 2 ? 1 : 0);
    }
}

TEST_F(FootingCheckForms, TheLevel2BendingPagesHaveNoLoadCases) {
    Open(kDirectFixture);
    AnswerSheet("CPSheetEqMoment");
    Press<CFDataFootingCalcEqMoment>(context);
    ASSERT_EQ(context.opener.AskedFor().size(), 1u);
    EXPECT_EQ(context.opener.AskedFor()[0].id, 176);
    ASSERT_EQ(captured.size(), 4u);
    EXPECT_EQ(mode, 0);
    EXPECT_EQ(level1, 0);
    for (const Page& page : captured) EXPECT_TRUE(page.caseNames.empty());
}

// --- After OK ---

TEST_F(FootingCheckForms, OkBringsTheListsBackWithTheirCountsAndBits) {
    Open(kDirectFixture);
    // The model's own D-D lower list was checked before; its page drops the list.
    Compute(List(Model(), 0, 3, 1, 1), true);
    AnswerSheet("CPSheetMomentPos", [](CheckPositionSheetBlock& b) {
        Compute(*b.pages[0].roots[0], false);
        Compute(*b.pages[1].roots[1], true);
        b.pages[3].roots[1].reset();
    });
    CFDataFootingCalcMoment form(context);
    form.OnInitialUpdate();
    form.OnCalculate();
    EXPECT_TRUE(context.doc.IsModified());
    EXPECT_NE(Model().IsCalcDone(CalcBit::FootingMoment1, 0), 0);
    EXPECT_EQ(List(Model(), 0, 0, 0, 1).GetPositionCount(1), 1u);
    EXPECT_EQ(List(Model(), 0, 0, 0, 1).m_nNgPositions, 1) << "counted after OK";
    EXPECT_EQ(List(Model(), 0, 1, 1, 1).m_nNgPositions, 0);
    EXPECT_EQ(List(Model(), 0, 3, 1, 1).GetPositionCount(1), 1u) << "kept";

    const GridCells& grid = form.Shown().Grid();
    ASSERT_EQ(grid.Rows(), 5);
    ASSERT_EQ(grid.Cols(), 6);
    EXPECT_EQ(grid.Text(1, 2), "1");
    EXPECT_EQ(grid.Text(2, 2), "1");
    EXPECT_EQ(grid.Cell(2, 2)->backColour, kGridRed);
    EXPECT_EQ(grid.Cell(2, 2)->foreColour, 0x010101);
    EXPECT_EQ(grid.Text(4, 3), "0");
    EXPECT_EQ(grid.Cell(4, 3)->backColour, kGridDefaultColour);
    EXPECT_EQ(grid.Cell(4, 3)->foreColour, kGridDefaultColour);
    EXPECT_EQ(grid.Text(3, 2), "-") << "A-A's lower side is not checked";
    EXPECT_EQ(grid.Text(4, 2), "-");
    EXPECT_EQ(grid.Cell(4, 2)->backColour, kGridDefaultColour);
}

TEST_F(FootingCheckForms, CancelLeavesTheListsButTheirDefaultPositions) {
    Open(kDirectFixture);
    context.opener.Answer<CheckPositionSheetBlock>("CPSheetMomentPos", [](CheckPositionSheetBlock& b) {
        Compute(*b.pages[0].roots[0], false);
        return forms::kIdCancel;
    });
    Press<CFDataFootingCalcMoment>(context);
    EXPECT_FALSE(context.doc.IsModified());
    EXPECT_EQ(List(Model(), 0, 0, 0, 1).m_nCalculated, 0);
    EXPECT_EQ(List(Model(), 0, 0, 0, 1).GetPositionCount(0), 1u) << "the column face";
}

// The level-1 bending check reruns the level-1 shear check at once, and the level-2 shear check
// when that takes the level-1 bars; a rerun that fails (here: the bending positions hold no bars)
// clears that check's bits only.
TEST_F(FootingCheckForms, TheBendingCheckRerunsTheShearChecksThatTakeItsBars) {
    for (int refersLevel1 : {1, 0}) {
        SCOPED_TRACE(refersLevel1);
        FakeFormContext local;
        ASSERT_TRUE(OpenFixture(kDirectFixture, local.doc));
        CTarvoPCalc& model = local.Model();
        SetOption(model, kFootLevel2RefersLevel1Bars, refersLevel1);
        Compute(List(model, 1, 0, 1, 1), true);
        Compute(List(model, 1, 0, 1, 0), true);
        model.SetCalcDone(CalcBit::FootingShear1 | CalcBit::FootingShear2 | CalcBit::FootingSlab, 1);
        local.opener.Answer<CheckPositionSheetBlock>("CPSheetMomentPos", [](CheckPositionSheetBlock& b) {
            Compute(*b.pages[0].roots[1], true);
            return forms::kIdOk;
        });
        Press<CFDataFootingCalcMoment>(local);
        EXPECT_EQ(model.IsCalcDone(CalcBit::FootingShear1, 0), 0);
        EXPECT_EQ(model.IsCalcDone(CalcBit::FootingShear2, 0) != 0, refersLevel1 == 0);
        EXPECT_EQ(model.IsCalcDone(CalcBit::FootingSlab, 0) != 0, refersLevel1 == 0);
        EXPECT_NE(model.IsCalcDone(CalcBit::FootingMoment1, 0), 0);
    }
}

TEST_F(FootingCheckForms, TheLevel2BendingCheckRerunsTheLevel2ShearCheck) {
    Open(kDirectFixture);
    SetOption(Model(), kFootLevel1RefersLevel2Bars, 0);
    Compute(List(Model(), 1, 0, 1, 0), true);
    Model().SetCalcDone(CalcBit::FootingShear2 | CalcBit::FootingSlab | CalcBit::FootingShear1, 1);
    AnswerSheet("CPSheetEqMoment", [](CheckPositionSheetBlock& b) {
        Compute(*b.pages[0].roots[1], false);
        Compute(*b.pages[0].roots[0], true);
    });
    CFDataFootingCalcEqMoment form(context);
    form.OnInitialUpdate();
    form.OnCalculate();
    EXPECT_NE(Model().IsCalcDone(CalcBit::FootingMoment2, 0), 0);
    EXPECT_EQ(Model().IsCalcDone(CalcBit::FootingShear2 | CalcBit::FootingSlab, 0), 0);
    EXPECT_NE(Model().IsCalcDone(CalcBit::FootingShear1, 0), 0) << "without the option, no level-1 rerun";
    // The level-2 bending grid: "OK" for the upper side of A-A, "OUT" in black on red for its lower.
    const GridCells& grid = form.Shown().Grid();
    ASSERT_EQ(grid.Rows(), 3);
    ASSERT_EQ(grid.Cols(), 5);
    EXPECT_EQ(grid.Text(0, 0), "断面");
    EXPECT_EQ(grid.Text(1, 0), "上側鉄筋");
    EXPECT_EQ(grid.Text(0, 4), "D-D断面");
    EXPECT_EQ(grid.Text(1, 1), "OK");
    EXPECT_EQ(grid.Cell(1, 1)->backColour, kGridDefaultColour);
    EXPECT_EQ(grid.Text(2, 1), "OUT");
    EXPECT_EQ(grid.Cell(2, 1)->backColour, kGridRed);
    EXPECT_EQ(grid.Cell(2, 1)->foreColour, 0x010101);
    EXPECT_EQ(grid.Text(1, 2), "-");
}

TEST_F(FootingCheckForms, TheLevel2ShearCheckCountsItsFailuresAndSetsItsBit) {
    Open(kPileFixture);
    AnswerSheet("CPSheetMomentPos", [](CheckPositionSheetBlock& b) { Compute(*b.pages[2].roots[1], false); });
    CFDataFootingCalcEqShear form(context);
    form.OnInitialUpdate();
    form.OnCalculate();
    EXPECT_NE(Model().IsCalcDone(CalcBit::FootingShear2, 0), 0);
    EXPECT_EQ(List(Model(), 1, 2, 1, 0).m_nNgPositions, 1);
    EXPECT_EQ(form.Shown().Grid().Text(4, 4), "1");
    EXPECT_EQ(form.Shown().Grid().Cell(4, 4)->backColour, kGridRed);
}

// --- The grid ---

TEST(FootingCheckGrid, HeadingsMergeAndEveryCellIsCentred) {
    FakeFormContext context;
    CFDataFootingCalcShear form(context);
    form.OnInitialUpdate();
    const GridCells& grid = form.Shown().Grid();
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.FixedCols(), 2);
    EXPECT_TRUE(grid.MergeRows().at(0));
    EXPECT_TRUE(grid.MergeFixedOnly()) << "equal counts stay apart";
    for (int col = 0; col < 6; ++col) {
        EXPECT_TRUE(grid.MergeCols().at(col));
        EXPECT_EQ(grid.ColWidths().at(col), col < 2 ? 800 : 900);
    }
    const std::vector<std::vector<std::string>> expected = {
        {"断面", "断面", "A-A断面", "B-B断面", "C-C断面", "D-D断面"},
        {"上側鉄筋", "照査数", "-", "-", "-", "-"},
        {"上側鉄筋", "ｱｳﾄ数", "-", "-", "-", "-"},
        {"下側鉄筋", "照査数", "-", "-", "-", "-"},
        {"下側鉄筋", "ｱｳﾄ数", "-", "-", "-", "-"},
    };
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 6; ++col) {
            EXPECT_EQ(grid.Text(row, col), expected[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]);
            EXPECT_EQ(grid.Cell(row, col)->alignment, kAlignCentre);
        }
}

TEST(FootingCheckGrid, ARepairedCheckGoesBackToTheDefaultColours) {
    FakeFormContext context;
    CFDataFootingCalcMoment form(context);
    CCheckPositionRoot& root = List(context.Model(), 0, 2, 0, 1);
    Compute(root, false);
    root.CountActivePositions();
    form.OnInitialUpdate();
    EXPECT_EQ(form.Shown().Grid().Cell(2, 4)->backColour, kGridRed);
    Compute(root, true);
    root.CountActivePositions();
    form.OnUpdate();
    EXPECT_EQ(form.Shown().Grid().Text(2, 4), "0");
    EXPECT_EQ(form.Shown().Grid().Cell(2, 4)->backColour, kGridDefaultColour);
    EXPECT_EQ(form.Shown().Grid().Cell(2, 4)->foreColour, kGridDefaultColour);
}

}  // namespace
}  // namespace pier::ui::footing_test
