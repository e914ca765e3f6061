// The abutment's footing sheets on the screen, opened by the footing forms through their opener on
// the small abutment: the level-1 check-position sheet (pages of 371) refusing a distance beyond the
// section, the level-2 bending sheet (460) with its two tabs and a side without a position, and the
// level-1 option sheet whose upper-limit box follows the span correction.

#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/ui/forms/footing/footing_check_forms.h"
#include "abutment/ui/forms/footing/footing_setting_forms.h"
#include "abutment/ui/sheets/footing/view/footing_position_sheets.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "gui/common/grid_actions.h"
#include "gui/common/opener_run.h"
#include "gui/common/user_actions.h"
#include "gui/gui_test_support.h"
#include "platform/ui/flex_grid.h"
#include "tests/abutment/calc/support/small_abutments.h"
#include "tests/abutment/ui/forms/calc_forms_fixture.h"

#include <chrono>

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/notebook.h>

#include <string>
#include <vector>

namespace {

using abutment::CTarvoACalc;
using abutment::ui::FootingCheckSheetBlock;

// Every position check passes.
abutment::ui::FootingPositionRuns PassingRuns() {
    const auto pass = [](CRcPosition& position) {
        position.SetEnabled(1, 0);
        position.m_nPositionOk = 1;
        return 1;
    };
    return {[pass](CTarvoACalc&, int, int, CRcPosition& p, const CCheckPositionRoot*, const CCheckPositionRoot*) { return pass(p); },
            [pass](CTarvoACalc&, int, int, std::ptrdiff_t, CRcPosition& p) { return pass(p); },
            [pass](CTarvoACalc&, int, int, CRcPosition& p, const CCheckPositionRoot*, const CCheckPositionRoot*) { return pass(p); },
            [pass](CTarvoACalc&, int, int, CRcPosition& p) { return pass(p); }};
}

class AbutmentFootingSheetsOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        abutment::test::ConfigureSmallAbutment(context.Model(), {});
        context.Model().SetCalcDone(CTarvoACalc::kGroundReaction, 1);
        frame = new wxFrame(nullptr, wxID_ANY, "host");
    }
    void TearDown() override {
        frame->Destroy();
        guitest::PumpEvents();
    }
    // The form of the kind runs; its sheet comes up on the screen for `user`.
    template <class Form>
    int RunForm(const char* className, std::function<void(wxDialog&)> user) {
        abutment::ui::FootingCheckRuns runs;
        const auto ok = [](CTarvoACalc&) { return 1; };
        runs = {ok, ok, ok, ok};
        Form form(context, &runs);
        int result = -1;
        context.opener.Answer<FootingCheckSheetBlock>(className, [&](FootingCheckSheetBlock& block) {
            result = abutment::ui::RunFootingPositionSheet(frame, block, &nested, PassingRuns());
            return result;
        });
        guitest::OpenerRun run;
        EXPECT_TRUE(run.Run([&] { form.OnCalculate(); }, user));
        messages = run.Messages();
        return result;
    }

    abutment::ui::calc_forms_test::CalcFormsContext context;
    forms::ScriptedOpener nested;
    wxFrame* frame = nullptr;
    std::vector<std::string> messages;
};

TEST_F(AbutmentFootingSheetsOnScreen, TheLevel1SheetShowsTheWallsDistancesAndRefusesOneBeyondTheSection) {
    std::string title, tab, centreHeading, faceHeading, refused, added;
    int rows = 0, width = 0;
    bool deleteShown = false;
    const int result = RunForm<abutment::ui::CFDataFootingCalcMoment>("CPSheetMomentPos", [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<abutment::ui::CFootingPositionSheet&>(dialog);
        title = sheet.GetTitle().utf8_string();
        tab = sheet.GetBookCtrl()->GetPageText(3).utf8_string();
        width = sheet.GetSize().x;
        platform::FlexGrid& grid = sheet.SectionPage(0).Grid();
        centreHeading = grid.TextMatrix(1, 2);
        faceHeading = grid.TextMatrix(1, 3);
        rows = grid.Rows();
        deleteShown = sheet.SectionPage(0).FindWindow(1631)->IsShown();
        guitest::SaveShot(sheet, "abutment_footing_positions_371");
        const CCheckPositionRoot& upper = *sheet.Logic().Block().pages[0].roots[0];
        const int entry = 2 + static_cast<int>(upper.GetPositionCount(0));
        const double lower = upper.m_dFaceOffset, upperBound = lower + upper.m_dOverhang;
        // From the wall centre at the end of the section: refused.
        guitest::EditCell(grid, entry, 2, std::to_string(upperBound));
        guitest::PressKey(WXK_RETURN);
        guitest::Settle();
        refused = grid.TextMatrix(entry, 2);
        // Half-way: added and checked.
        // The refusal's message box may still be going as the user clicks the cell again: the cell
        // opens for typing once the sheet has the pointer back.
        ASSERT_TRUE(guitest::PumpUntil(
            [&] { return guitest::EditCell(grid, entry, 2, std::to_string((lower + upperBound) / 2)); },
            std::chrono::milliseconds(3000)));
        guitest::PressKey(WXK_RETURN);
        // The accepted value is checked and the page filled again after the key's events.
        guitest::PumpUntil([&] { return !grid.TextMatrix(entry, 2).empty(); }, std::chrono::milliseconds(3000));
        added = grid.TextMatrix(entry, 2);
        guitest::Click(*sheet.FindWindow(wxID_OK));
    });
    EXPECT_EQ(title, "曲げﾓｰﾒﾝﾄに対する照査");
    EXPECT_EQ(tab, "D-D断面");
    EXPECT_GE(width, 585);
    EXPECT_EQ(centreHeading, "壁中心");
    EXPECT_EQ(faceHeading, "壁端");
    EXPECT_GE(rows, 2 + 5);
    EXPECT_TRUE(deleteShown);
    EXPECT_EQ(refused, "");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(" の範囲で入力してください"), std::string::npos);
    EXPECT_FALSE(added.empty());
    EXPECT_EQ(result, forms::kIdOk);
    EXPECT_TRUE(context.doc.IsModified());
}

TEST_F(AbutmentFootingSheetsOnScreen, TheLevel2BendingSheetHasTwoTabsAndMarksASideWithoutAPosition) {
    context.Model().SetFoundationType(1);
    // A pile foundation's checks take its pile layout (杭径/杭配置).
    abutment::test::SetTwoByTwoPiles(context.Model().GetPileArrangement());
    int tabs = 0;
    std::string second, upperCentre;
    bool resetShown = false;
    RunForm<abutment::ui::CFDataFootingCalcEqMoment>("CPSheetEqMoment", [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<abutment::ui::CFootingPositionSheet&>(dialog);
        tabs = static_cast<int>(sheet.GetBookCtrl()->GetPageCount());
        second = sheet.GetBookCtrl()->GetPageText(1).utf8_string();
        // The upper bars of A-A lose their position: "-" in both distance cells.
        sheet.Logic().Block().pages[0].roots[0]->DeleteAllPositions();
        sheet.SectionPage(0).ShowState();
        upperCentre = sheet.SectionPage(0).Grid().TextMatrix(2, 2);
        resetShown = sheet.SectionPage(0).FindWindow(1406)->IsShown();
        guitest::SaveShot(sheet, "abutment_footing_positions_460");
        guitest::Click(*sheet.FindWindow(wxID_CANCEL));
    });
    EXPECT_EQ(tabs, 2);
    EXPECT_EQ(second, "B-B断面");
    EXPECT_EQ(upperCentre, "-");
    EXPECT_TRUE(resetShown);
}

TEST_F(AbutmentFootingSheetsOnScreen, TheOptionSheetsUpperLimitFollowsTheSpanCorrection) {
    test_support::GlobalsScope keep;
    g_CodeEdition = 4;
    context.Model().GetFootingOptionRecord().Set(abutment::kFootShearSpanCorrection, 1);
    forms::WxFormOpener screen(frame);
    bool before = false, after = false;
    guitest::OpenerRun run;
    // The form opens the registered sheet through the program's opener.
    context.opener.Answer<abutment::ui::FootingOptionSheetBlock>(
        "CPSheetFootingOption", [&](abutment::ui::FootingOptionSheetBlock& block) {
            return screen.DoModal(abutment::ui::kFootingOptionSheet, forms::DialogBlock(block));
        });
    ASSERT_TRUE(run.Run([&] { abutment::ui::CFDataFootingOption(context).OnSettings(); }, [&](wxDialog& dialog) {
        auto* book = dynamic_cast<sheets::PropertySheet&>(dialog).GetBookCtrl();
        book->SetSelection(3);
        guitest::Settle();
        // 1561 is also a radio button of "部材寸法": the box of the shear page.
        wxWindow* page = book->GetPage(3);
        wxWindow* limit = page->FindWindow(1862);
        auto* correction = dynamic_cast<wxCheckBox*>(page->FindWindow(1561));
        if (limit == nullptr || correction == nullptr) return;
        before = limit->IsEnabled();
        guitest::Click(*correction);
        guitest::Settle();
        after = limit->IsEnabled();
        guitest::SaveShot(dialog, "abutment_footing_option_366");
        guitest::Click(*dialog.FindWindow(wxID_OK));
    }));
    EXPECT_TRUE(before);
    EXPECT_FALSE(after);
    EXPECT_EQ(context.Model().GetFootingOptionRecord().Get(abutment::kFootShearSpanCorrection), 0);
    EXPECT_EQ(context.Model().IsCalcDone(CTarvoACalc::kFootingBending, 0), 0);
}

}  // namespace
