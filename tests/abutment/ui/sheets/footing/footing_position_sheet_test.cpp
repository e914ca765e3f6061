// The abutment's footing check-position sheets, headless: opened by the footing check forms on the
// small abutment (the form generates the standard positions and hands its block over), the pages
// edited as the user edits them, with stand-ins for the position checks. Bounds by hand: half the
// wall width 0.75 and the section length 2.0 set on a page's lists give [0.750, 2.750) from the wall
// centre and [0.000, 2.000) from the wall edge.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abutment/calc/positions/footing_check_roots.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/ui/forms/footing/footing_check_forms.h"
#include "abutment/ui/sheets/footing/footing_position_sheet.h"
#include "common/rc/positions/check_position_root.h"
#include "common/ui/sheets/positions/position_cells.h"
#include "tests/abutment/calc/support/small_abutments.h"
#include "tests/abutment/ui/forms/calc_forms_fixture.h"

namespace abutment::ui::calc_forms_test {
namespace {

const fields::FocusPlace kOnPositionGrid{fields::FocusPlace::Control, 1376};

// Stand-ins for the position checks: every run passes unless told otherwise, a position beyond
// failBeyond from the wall centre fails its cases.
struct StandInChecks {
    int answer = 1;
    double failBeyond = 10.0;
    std::vector<double> ran;
    int Run(CRcPosition& position) {
        ran.push_back(position.m_dDistance);
        if (answer == 0) return 0;
        position.SetEnabled(1, 0);
        position.m_nPositionOk = position.m_dDistance > failBeyond ? 0 : 1;
        return 1;
    }
    FootingPositionRuns Runs() {
        return {[this](CTarvoACalc&, int, int, CRcPosition& p, const CCheckPositionRoot*, const CCheckPositionRoot*) { return Run(p); },
                [this](CTarvoACalc&, int, int, std::ptrdiff_t, CRcPosition& p) { return Run(p); },
                [this](CTarvoACalc&, int, int, CRcPosition& p, const CCheckPositionRoot*, const CCheckPositionRoot*) { return Run(p); },
                [this](CTarvoACalc&, int, int, CRcPosition& p) { return Run(p); }};
    }
};

// The footing-check runs of the forms, all answering 1.
FootingCheckRuns QuietFormRuns() {
    const auto ok = [](CTarvoACalc&) { return 1; };
    return {ok, ok, ok, ok};
}

void ShapeByHand(FootingCheckPage& page) {
    for (auto& root : page.roots) {
        root->DeleteAllPositions();
        root->m_dFaceOffset = 0.75;
        root->m_dOverhang = 2.0;
    }
}

std::string Type(positions::PositionPageLogic& page, int row, int col, const std::string& text) {
    if (!page.CanEdit(row, col)) return "<refused>";
    editgrid::Edit edit{row, col, text, false};
    page.ValidateEdit(edit, kOnPositionGrid);
    return edit.text;
}

class FootingPositionSheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::abutment::test::ConfigureSmallAbutment(context.Model(), {});
        context.Model().SetCalcDone(CTarvoACalc::kGroundReaction, 1);
    }
    // Runs the form of the kind; `pages` works on the sheet the form opened and answers it.
    template <class Form>
    void OpenThrough(const char* className, std::function<int(FootingPositionSheet&)> pages) {
        FootingCheckRuns runs = QuietFormRuns();
        Form form(context, &runs);
        context.opener.Answer<FootingCheckSheetBlock>(className, [&](FootingCheckSheetBlock& block) {
            FootingPositionSheet sheet(block, context.opener, 1, checks.Runs());
            return pages(sheet);
        });
        form.OnCalculate();
    }
    std::vector<std::string> AskedDialogs() const {
        std::vector<std::string> names;
        for (const auto& asked : context.opener.AskedFor()) names.push_back(asked.className + ":" + std::to_string(asked.id));
        return names;
    }

    CalcFormsContext context;
    StandInChecks checks;
};

TEST_F(FootingPositionSheetTest, WallHeadingsAndAtLeastFivePositionRowsInEitherMode) {
    OpenThrough<CFDataFootingCalcMoment>("CPSheetMomentPos", [](FootingPositionSheet& sheet) {
        EXPECT_EQ(sheet.PageCount(), 4);
        EXPECT_STREQ(sheet.Title(), "曲げﾓｰﾒﾝﾄに対する照査");
        EXPECT_EQ(sheet.Width(), 585);
        EXPECT_EQ(sheet.Caption(3), "D-D断面");
        FootingCheckPage& page = const_cast<FootingCheckSheetBlock&>(sheet.Block()).pages[0];
        ShapeByHand(page);
        editgrid::StyledLayout grid = sheet.Logic(0).GridLayout();
        const char* second[] = {"位置", "印刷", "壁中心", "壁端", "印刷", "壁中心", "壁端"};
        for (int col = 0; col < 7; ++col) EXPECT_EQ(grid.Text(1, col), second[col]) << col;
        EXPECT_EQ(grid.Text(0, 4), "下側鉄筋");
        EXPECT_EQ(grid.rows, 2 + 5);  // no positions: five empty rows
        // Six positions in one list, editable: six and the entry row.
        for (double d : {0.8, 1.0, 1.2, 1.4, 1.6, 1.8}) {
            auto position = page.roots[0]->CreatePosition();
            position->m_dDistance = d;
            position->m_dReference = d - 0.75;
            page.roots[0]->InsertPosition(std::move(position), -1);
        }
        EXPECT_EQ(sheet.Logic(0).GridLayout().rows, 2 + 7);
        EXPECT_EQ(grid.currentRow, 2);
        EXPECT_EQ(grid.currentCol, 3);
        return forms::kIdCancel;
    });
    // Display mode (the result sheets) also shows five rows for empty lists.
    FootingCheckSheetBlock block;
    block.document = &context.doc;
    block.pages.resize(1);
    block.pages[0].roots[0] = std::make_unique<CMomentCheckRoot>();
    block.pages[0].roots[1] = std::make_unique<CMomentCheckRoot>();
    FootingPositionSheet display(block, context.opener, 0, checks.Runs());
    EXPECT_EQ(display.Logic(0).GridLayout().rows, 2 + 5);
}

TEST_F(FootingPositionSheetTest, DistancesAreCheckedInTheWallsMeasureAndComputedOnesAreNotRepeated) {
    OpenThrough<CFDataFootingCalcMoment>("CPSheetMomentPos", [this](FootingPositionSheet& sheet) {
        FootingCheckPage& page = const_cast<FootingCheckSheetBlock&>(sheet.Block()).pages[0];
        ShapeByHand(page);
        positions::PositionPageLogic& logic = sheet.Logic(0);
        checks.failBeyond = 1.5;
        EXPECT_EQ(Type(logic, 2, 2, "0.750"), "0.750");  // the lower bound is kept
        EXPECT_EQ(Type(logic, 3, 2, "2.750"), "");       // the upper bound is not
        EXPECT_EQ(Type(logic, 3, 3, "2.000"), "");
        EXPECT_EQ(Type(logic, 3, 3, "1.999"), "1.999");  // 2.749 from the centre: fails its cases
        EXPECT_EQ(Type(logic, 4, 2, "0.7504"), "");      // rounds to 0.750, already computed
        EXPECT_EQ(Type(logic, 2, 6, "0.000"), "0.000");  // the lower bars from the wall edge
        EXPECT_EQ(context.Messages(), (std::vector<std::string>{"0.750 から 2.750 の範囲で入力してください",
                                                                "0.000 から 2.000 の範囲で入力してください",
                                                                "既に同じ照査位置が計算済みです"}));
        EXPECT_EQ(checks.ran, (std::vector<double>{0.75, 2.749, 0.75}));
        const editgrid::StyledLayout grid = logic.GridLayout();
        EXPECT_EQ(grid.ForeOf(2, 2), positions::kCalculatedText);  // black
        EXPECT_EQ(grid.ForeOf(3, 2), positions::kFailedText);      // red
        EXPECT_EQ(grid.Text(3, 3), "1.999");
        // The standard positions the form generated are blue until computed.
        return forms::kIdOk;
    });
    // OK: the form takes the edited lists back.
    const CCheckPositionRoot* upper = calc::GetFootingCheckRoot(context.Model(), 0, 0, 0, 1);
    ASSERT_EQ(upper->GetPositionCount(0), 2u);
    EXPECT_DOUBLE_EQ(upper->GetPosition(1)->m_dDistance, 2.749);
    EXPECT_EQ(upper->m_nNgPositions, 1);
    EXPECT_TRUE(context.doc.IsModified());
}

TEST_F(FootingPositionSheetTest, ButtonsFollowTheCellAndDetailsOpenTheDialogOfTheUse) {
    struct Use {
        int shear, level1;
        const char* sheetClass;
        int pages, width;
        const char* detail;
    };
    const Use uses[] = {
        {0, 1, "CPSheetMomentPos", 4, 585, "CMomentCheckResultDlg:395"},
        {1, 1, "CPSheetMomentPos", 4, 585, "CShearCheckResultDlg:406"},
        {1, 0, "CPSheetEqShearPos", 2, 625, "CShearCapacityTableDlg:704"},
    };
    context.Model().SetFoundationType(1);
    // A pile foundation's checks take its pile layout (杭径/杭配置).
    ::abutment::test::SetTwoByTwoPiles(context.Model().GetPileArrangement());
    for (const Use& use : uses) {
        SCOPED_TRACE(use.detail);
        context.opener = forms::ScriptedOpener();
        context.recorder.Clear();
        const auto pages = [&](FootingPositionSheet& sheet) {
            EXPECT_STREQ(sheet.ClassName(), use.sheetClass);
            EXPECT_EQ(sheet.PageCount(), use.pages);
            EXPECT_EQ(sheet.Width(), use.width);
            FootingCheckPage& page = const_cast<FootingCheckSheetBlock&>(sheet.Block()).pages[1];
            ShapeByHand(page);
            page.roots[0]->SetEnabled(0);
            auto position = page.roots[0]->CreatePosition();
            position->m_dDistance = 1.0;
            position->m_dReference = 0.25;
            page.roots[0]->InsertPosition(std::move(position), -1);
            positions::PositionPageLogic& logic = sheet.Logic(1);
            logic.SetCurrentCell(2, 1);  // the print column: nothing to run
            EXPECT_FALSE(logic.Buttons().recalculate);
            logic.SetCurrentCell(2, 2);
            positions::PositionButtons buttons = logic.Buttons();
            EXPECT_TRUE(buttons.recalculate);
            EXPECT_TRUE(buttons.remove);
            EXPECT_FALSE(buttons.detail);  // not computed yet
            logic.ShowDetail();
            EXPECT_EQ(context.Messages().back(), "この位置は計算していません");
            logic.SetCurrentCell(2, 5);  // the lower list is empty
            EXPECT_FALSE(logic.Buttons().recalculate);
            logic.SetCurrentCell(2, 2);
            page.roots[0]->GetPosition(0)->SetEnabled(1, 0);
            buttons = logic.Buttons();
            EXPECT_TRUE(buttons.bars);
            EXPECT_TRUE(buttons.detail);
            logic.ShowDetail();
            return forms::kIdCancel;
        };
        if (use.level1 != 0 && use.shear == 0) OpenThrough<CFDataFootingCalcMoment>(use.sheetClass, pages);
        if (use.level1 != 0 && use.shear != 0) {
            // The shear pages need a bending check of both bar layers.
            for (int layer = 0; layer < 2; ++layer)
                ::abutment::test::AddSmallBendingPosition(context.Model(), 1, 1, layer, 1.0, 0.4, 0.1);
            OpenThrough<CFDataFootingCalcShear>(use.sheetClass, pages);
        }
        if (use.level1 == 0) OpenThrough<CFDataFootingCalcEqShear>(use.sheetClass, pages);
        const std::vector<std::string> asked = AskedDialogs();
        ASSERT_EQ(asked.size(), 2u);
        EXPECT_EQ(asked[1], use.detail);
    }
}

TEST_F(FootingPositionSheetTest, TheLevel2BendingPagesCreateTheMissingSideAndKeepOldValuesOnFailure) {
    context.Model().SetFoundationType(1);
    // A pile foundation's checks take its pile layout (杭径/杭配置).
    ::abutment::test::SetTwoByTwoPiles(context.Model().GetPileArrangement());
    OpenThrough<CFDataFootingCalcEqMoment>("CPSheetEqMoment", [this](FootingPositionSheet& sheet) {
        EXPECT_EQ(sheet.PageCount(), 2);
        EXPECT_EQ(sheet.Width(), 585);
        EXPECT_EQ(sheet.Caption(1), "B-B断面");
        FootingCheckPage& page = const_cast<FootingCheckSheetBlock&>(sheet.Block()).pages[0];
        ShapeByHand(page);
        positions::PositionPageLogic& logic = sheet.Logic(0);
        editgrid::StyledLayout grid = logic.GridLayout();
        EXPECT_EQ(grid.rows, 3);
        EXPECT_EQ(grid.Text(2, 0), "設定");
        for (int col : {2, 3, 5, 6}) EXPECT_EQ(grid.Text(2, col), "-") << col;
        // Computing the upper side creates its position, the edge distance 1.20 - 0.75 = 0.45.
        EXPECT_EQ(Type(logic, 2, 2, "1.2"), "1.200");
        EXPECT_EQ(page.roots[0]->GetPositionCount(0), 1u);
        if (page.roots[0]->GetPositionCount(0) != 1u) return forms::kIdCancel;
        EXPECT_DOUBLE_EQ(page.roots[0]->GetPosition(0)->m_dReference, 0.45);
        // A failed run keeps the old values.
        checks.answer = 0;
        EXPECT_EQ(Type(logic, 2, 2, "1.5"), "1.200");
        EXPECT_DOUBLE_EQ(page.roots[0]->GetPosition(0)->m_dDistance, 1.2);
        // The detail opens 705 on the first position of the column's side.
        checks.answer = 1;
        logic.SetCurrentCell(2, 3);
        logic.ShowDetail();
        EXPECT_EQ(AskedDialogs().back(), "CMomentCheckTableDlg:705");
        return forms::kIdCancel;
    });
}

// The program's own level-2 bending run refuses, with the check's message, where it has nothing to
// check: a direct foundation has no level-2 section forces, and piles without level-2 cases leave the
// arrangement design no load case. Nothing is shown computed and no position is made.
TEST_F(FootingPositionSheetTest, TheProgramsLevel2RunsRefuseWithTheirMessages) {
    const struct {
        int foundation;
        const char* message;
    } cases[] = {{0, "作用力の計算に失敗しました"}, {1, "荷重ｹｰｽが設定されていません"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.foundation);
        context.Model().SetFoundationType(c.foundation);
        ::abutment::test::SetTwoByTwoPiles(context.Model().GetPileArrangement());
        context.Model().SetCalcDone(CTarvoACalc::kGroundReaction, 1);
        FootingCheckRuns runs = QuietFormRuns();
        CFDataFootingCalcEqMoment form(context, &runs);
        bool opened = false;
        context.opener.Answer<FootingCheckSheetBlock>("CPSheetEqMoment", [&](FootingCheckSheetBlock& block) {
            opened = true;
            FootingPositionSheet sheet(block, context.opener, 1);
            ShapeByHand(block.pages[0]);
            EXPECT_EQ(Type(sheet.Logic(0), 2, 5, "1.0"), "-");
            EXPECT_EQ(block.pages[0].roots[1]->GetPositionCount(0), 0u);
            EXPECT_FALSE(context.Messages().empty());
            if (!context.Messages().empty()) { EXPECT_EQ(context.Messages().back(), c.message); }
            return forms::kIdCancel;
        });
        form.OnCalculate();
        EXPECT_TRUE(opened);
    }
}

}  // namespace
}  // namespace abutment::ui::calc_forms_test
