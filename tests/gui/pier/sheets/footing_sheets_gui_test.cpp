// The footing's option sheets and level-2 foundation reaction dialogs on the screen, opened through
// the opener seam under the names the footing forms use: clicks on the pages' buttons and boxes,
// what they enable, what OK hands back and what Cancel does not; the reaction grid edited in its
// cells, the "ML入力" box clicked, and Cancel's question after a change.

#include "common/model/globals.h"
#include "gui/common/grid_actions.h"
#include "gui/common/opener_run.h"
#include "gui/common/user_actions.h"
#include "pier/model/stability/safety_lv2_results.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "pier/ui/forms/view/embedded_sheets.h"
#include "pier/ui/forms/footing/footing_blocks.h"
#include "pier/ui/sheets/footing/view/footing_option_sheets.h"
#include "pier/ui/sheets/footing/view/found_react_sheets.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/radiobut.h>
#include <wx/utils.h>

namespace footing_sheets_gui {
namespace {

using pier::FootingOptionLv2SheetPresenter;
using pier::FootingOptionSheetPresenter;
using namespace pier;
using namespace pier::ui;

// The members are built before SetUp runs, so the globals scope is in place before the two globals
// are written, and it goes only after TearDown. Each test has its own host frame and its own
// OpenerRun, so queued answers and recorded messages start fresh.
class FootingSheetsOnScreen : public ::testing::Test {
protected:
    // The unit system and code edition are set before a test opens a sheet, so what the sheet
    // reads from the globals does not depend on the test that ran earlier.
    void SetUp() override {
        g_UnitSystem = 1;
        g_CodeEdition = 4;
        frame = new wxFrame(nullptr, wxID_ANY, "host");
        frame->Show();
    }
    // Destroy on a top-level window only queues it for deletion. Pumping events lets the deletion
    // happen here, before the next test creates its own frame.
    void TearDown() override {
        frame->Destroy();
        guitest::PumpEvents();
    }
    // Takes the block by non-const reference because OK writes into it, and returns the id the
    // dialog closed with, kIdOk or kIdCancel. The tests call it from the first callback of Run,
    // while the second callback plays the user on the open dialog.
    template <class Block>
    int Open(const forms::DialogKey& key, Block& block) {
        forms::WxFormOpener opener(frame);
        return forms::OpenDialog(opener, key, block);
    }
    // The id must exist on the page, as the found window is used directly. FindWindow searches the
    // page's children whether or not its tab is in front, so a page behind another can be asked
    // too.
    static bool Enabled(wxWindow& page, int id) { return page.FindWindow(id)->IsEnabled(); }
    static bool Checked(wxWindow& page, int id) {
        wxWindow* window = page.FindWindow(id);
        if (auto* box = dynamic_cast<wxCheckBox*>(window)) return box->GetValue();
        return dynamic_cast<wxRadioButton&>(*window).GetValue();
    }

    test_support::GlobalsScope globals;
    wxFrame* frame = nullptr;
    guitest::OpenerRun run;
};

TEST_F(FootingSheetsOnScreen, TheLevel1SheetWritesThePassiveAndSpanBoxesToTheirOptionsOnOk) {
    FootingOptionSheetBlock block;
    // Span correction starts off, so the span limit must start disabled. The click on the
    // correction box then turns the option to 1 and enables the limit.
    block.options.Set(kFootShearSpanCorrection, 0);
    // With no direct foundation the ground reaction control is disabled, yet its option holds 1.
    // OK must carry that value through and not reset it.
    block.options.Set(kFootGroundReaction, 1);
    block.directFoundation = 0;
    std::vector<wxString> tabs;
    // Each flag starts as the opposite of what is expected below, so a dialog callback that never
    // ran cannot pass the checks.
    bool groundEnabled = true, limitBefore = true, limitAfter = false;
    int result = 0;
    // The second callback has to end with a click that closes the dialog, since Open returns its
    // result only then. Findings are kept in the outer locals and compared after the run.
    ASSERT_TRUE(run.Run([&] { result = Open(kFootingOptionSheet, block); }, [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<pier::CPSheetFootingOption&>(dialog);
        for (std::size_t i = 0; i < 4; ++i) tabs.push_back(sheet.GetBookCtrl()->GetPageText(i));
        EXPECT_EQ(dialog.GetTitle(), U("ｵﾌﾟｼｮﾝ"));
        // Pages count from 0 in tab order, so 2 is the third tab, 作用力, and 3 is the fourth, せん断照査.
        sheet.ActivatePage(2);
        guitest::Settle();
        wxWindow& forces = sheet.Page(2);
        groundEnabled = Enabled(forces, FootingOptionSheetPresenter::kGroundReaction);
        guitest::SaveShot(dialog, "footing_option_forces");
        guitest::Click(*forces.FindWindow(2115));
        sheet.ActivatePage(3);
        guitest::Settle();
        wxWindow& shear = sheet.Page(3);
        // Read before and after the click on the correction box, to show that the box alone
        // switches the limit field, without OK or a change of tab.
        limitBefore = Enabled(shear, FootingOptionSheetPresenter::kSpanLimit);
        guitest::Click(*shear.FindWindow(FootingOptionSheetPresenter::kSpanCorrection));
        limitAfter = Enabled(shear, FootingOptionSheetPresenter::kSpanLimit);
        guitest::Click(*shear.FindWindow(1131));
        guitest::SaveShot(dialog, "footing_option_shear");
        guitest::Click(*dialog.FindWindow(wxID_OK));
    }));
    EXPECT_EQ(result, forms::kIdOk);
    EXPECT_EQ(tabs, (std::vector<wxString>{U("一般"), U("部材寸法"), U("作用力"), U("せん断照査")}));
    EXPECT_FALSE(groundEnabled);
    EXPECT_FALSE(limitBefore);
    EXPECT_TRUE(limitAfter);
    // 2115 writes option 8, not 7; the pile foundation's ground-reaction value passes through.
    EXPECT_EQ(block.options.Get(kFootPassiveLeftOut), 1);
    EXPECT_EQ(block.options.Get(kFootShearSpanForces), 0);
    EXPECT_EQ(block.options.Get(kFootShearSpanCorrection), 1);
    EXPECT_EQ(block.options.Get(kFootLevel1ShearForces), 1);
    EXPECT_EQ(block.options.Get(kFootGroundReaction), 1);
}

TEST_F(FootingSheetsOnScreen, TheLevel1SheetsCancelHandsNothingBack) {
    FootingOptionSheetBlock block;
    // A copy taken before the dialog opens. Comparing the whole option store with it afterwards
    // catches a change to any option, not just to the one behind the clicked box.
    const CFootingOption before = block.options;
    int result = 0;
    ASSERT_TRUE(run.Run([&] { result = Open(kFootingOptionSheet, block); }, [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<pier::CPSheetFootingOption&>(dialog);
        // This click changes something on the page, so Cancel has a change to throw away.
        guitest::Click(*sheet.Page(0).FindWindow(1211));
        guitest::Click(*dialog.FindWindow(wxID_CANCEL));
    }));
    EXPECT_EQ(result, forms::kIdCancel);
    EXPECT_EQ(block.options.m_nOptions, before.m_nOptions);
}

TEST_F(FootingSheetsOnScreen, OnPilesTheForcesPageSteersTheColumnDataBoxAndTheInertiaGoesBackInTheBlock) {
    FootingOptionLv2SheetBlock block;
    block.directFoundation = 0;
    // The starting value 2 is the seismic choice: the test picks separate, then seismic again, and
    // finds 2 in the block after OK.
    block.options.Set(kFootLevel2EarthPressure, 2);
    block.options.Set(kFootDeadAnyloads, 0);
    // The box for this option is hidden on the shear page in this setup, so the 1 must come
    // through OK without being shown.
    block.options.Set(kFootSlabSsTimesCds, 1);
    std::vector<wxString> tabs;
    wxString sideLabel;
    bool before = true, afterSeparate = false, khcAfterSeparate = false, afterSeismic = true, hidden = false;
    int result = 0;
    ASSERT_TRUE(run.Run([&] { result = Open(kFootingOptionLv2Sheet, block); }, [&](wxDialog& dialog) {
        using P = FootingOptionLv2SheetPresenter;
        auto& sheet = dynamic_cast<pier::CPSheetFootingOptionLV2&>(dialog);
        for (std::size_t i = 0; i < 3; ++i) tabs.push_back(sheet.GetBookCtrl()->GetPageText(i));
        wxWindow& common = sheet.Page(0);
        sideLabel = common.FindWindow(P::kInertiaFirst)->GetLabel();
        before = Enabled(common, P::kColumnData);
        // Unlike the column data box, the soil group is checked only in the opening state, where
        // it is disabled.
        EXPECT_FALSE(Enabled(common, P::kSoilGroup));
        guitest::SaveShot(dialog, "footing_lv2_option_common");
        sheet.ActivatePage(1);
        guitest::Settle();
        guitest::Click(*sheet.Page(1).FindWindow(P::kEarthSeparate));
        // The choice on page 1 acts on page 0 at once. Column data goes from disabled to enabled
        // with separate, together with the khc input, and back to disabled with seismic. Reading
        // works while page 0 is behind.
        afterSeparate = Enabled(common, P::kColumnData);
        khcAfterSeparate = Enabled(common, P::kKhcInput);
        guitest::Click(*sheet.Page(1).FindWindow(P::kEarthSeismic));
        afterSeismic = Enabled(common, P::kColumnData);
        guitest::SaveShot(dialog, "footing_lv2_option_forces");
        sheet.ActivatePage(2);
        guitest::Settle();
        // IsShown reports the control's own flag and not that of its parents, so false here means
        // the control itself was hidden, not that its tab is behind.
        hidden = !sheet.Page(2).FindWindow(P::kSsTimesCds)->IsShown();
        guitest::SaveShot(dialog, "footing_lv2_option_shear");
        // The state of a page behind can be read, but the tests bring a page to the front before
        // clicking on it.
        sheet.ActivatePage(0);
        guitest::Settle();
        guitest::Click(*common.FindWindow(P::kInertiaSecond));
        guitest::Click(*dialog.FindWindow(wxID_OK));
    }));
    EXPECT_EQ(result, forms::kIdOk);
    EXPECT_EQ(tabs, (std::vector<wxString>{U("一般"), U("作用力"), U("せん断照査")}));
    // GetLabel keeps the mnemonic marker, so the expected text contains the ampersand.
    EXPECT_EQ(sideLabel, U("左(起点)方向のみ(&L)"));
    EXPECT_FALSE(before);
    EXPECT_TRUE(afterSeparate);
    EXPECT_TRUE(khcAfterSeparate);
    EXPECT_FALSE(afterSeismic);
    EXPECT_TRUE(hidden);
    // The direction is a field of the block and not one of the options. The second inertia button
    // gives 2.
    EXPECT_EQ(block.inertiaDirection, 2);
    EXPECT_EQ(block.options.Get(kFootLevel2EarthPressure), 2);
    EXPECT_EQ(block.options.Get(kFootSlabSsTimesCds), 1);
}

// Builds one load case. The ML value is stored even when mlEntered is 0; the flag governs whether
// it counts as entered, not whether the number is kept.
std::unique_ptr<CTarvoSafetyLV2FoundResult> Case(int motion, double v, double h, double ml, int mlEntered) {
    auto record = std::make_unique<CTarvoSafetyLV2FoundResult>();
    record->SetGroundMotionType(motion);
    record->m_dV = v;
    record->m_dHN = h;
    record->m_dML = ml;
    record->m_bMLEntered = mlEntered;
    return record;
}

// Both directions get equal cases, so a value that lands on the wrong tab shows up as a
// difference. Case i stands in grid row i + 1, below the header: row 1 has V 12000, H 3400 and ML
// 56000 entered, row 2 has V 11000, H 3300 and ML not entered.
FoundReactionSheetBlock TwoCases() {
    FoundReactionSheetBlock block;
    for (int d = 0; d < 2; ++d) {
        FoundReactionPage& page = block.pages[static_cast<std::size_t>(d)];
        // The direction equals the page's index, so block.pages[d] and tab d speak of the same
        // direction.
        page.direction = d;
        page.editable = 1;
        page.cases.push_back(Case(0, 12000.0, 3400.0, 56000.0, 1));
        page.cases.push_back(Case(1, 11000.0, 3300.0, 55000.0, 0));
    }
    return block;
}

// Reads V from the block, that is, what a dialog handed back and not what its grid shows. Here i
// counts cases from 0, one less than the grid row. A case of another type makes the reference cast
// throw, which fails the test.
double V(const FoundReactionSheetBlock& block, int d, int i) {
    return dynamic_cast<const CTarvoSafetyLV2FoundResult&>(*block.pages[static_cast<std::size_t>(d)].cases[static_cast<std::size_t>(i)]).m_dV;
}

TEST_F(FootingSheetsOnScreen, TheReactionDialogRefusesAZeroVerticalReactionAndTakesAnEditedOneOnOk) {
    FoundReactionSheetBlock block = TwoCases();
    std::vector<wxString> tabs;
    std::string refusedCell;
    int result = 0;
    ASSERT_TRUE(run.Run([&] { result = Open(kFoundReactDialog, block); }, [&](wxDialog& dialog) {
        auto& host = dynamic_cast<pier::CLV2FoundReactDlg&>(dialog);
        pier::CPSheetLV2FoundReact& sheet = host.Sheet();
        for (std::size_t i = 0; i < 2; ++i) tabs.push_back(sheet.GetBookCtrl()->GetPageText(i));
        platform::FlexGrid& grid = sheet.ReactPage(0).Grid();
        guitest::SaveShot(dialog, "found_react_dialog_307");
        // Row 1, column 4 is V of the first case in this dialog. Zero is the edge of the accepted
        // range and is itself refused, as both limits are exclusive.
        ASSERT_TRUE(guitest::EditCell(grid, 1, 4, "0"));
        guitest::PressKey(WXK_RETURN);
        // The refusal may come only after the key event has been handled, so the test waits for
        // the message before it reads the cell.
        guitest::PumpUntil([&] { return !run.Messages().empty(); });
        guitest::Settle();
        // After the refusal the cell must show the old 12000.0 again, not the typed 0, and must
        // accept another edit.
        refusedCell = grid.TextMatrix(1, 4);
        ASSERT_TRUE(guitest::EditCell(grid, 1, 4, "7654.3"));
        guitest::PressKey(WXK_RETURN);
        guitest::Settle();
        guitest::Click(*dialog.FindWindow(wxID_OK));
    }));
    EXPECT_EQ(result, forms::kIdOk);
    EXPECT_EQ(tabs, (std::vector<wxString>{U("橋軸方向"), U("橋軸直角方向")}));
    ASSERT_FALSE(run.Messages().empty());
    EXPECT_EQ(run.Messages()[0], "0.0 より大きく 100000000.0 より小の範囲で入力してください");
    EXPECT_EQ(refusedCell, "12000.0");
    ASSERT_EQ(block.pages[0].cases.size(), 2u);
    EXPECT_DOUBLE_EQ(V(block, 0, 0), 7654.3);
    // The second case was not edited and must come back unchanged.
    EXPECT_DOUBLE_EQ(V(block, 0, 1), 11000.0);
}

TEST_F(FootingSheetsOnScreen, TheH14DialogsMlBoxHidesTheValueAndCancelAsksAfterTheChange) {
    FoundReactionSheetBlock block = TwoCases();
    std::string hiddenText, shownAgain;
    int result = 0;
    // The answers are used in order: No for the first Cancel, Yes for the second.
    run.AnswerBoxes({wxID_NO, wxID_YES});
    ASSERT_TRUE(run.Run([&] { result = Open(kFoundReactH14Dialog, block); }, [&](wxDialog& dialog) {
        auto& host = dynamic_cast<pier::CLV2FoundReactDlg&>(dialog);
        EXPECT_EQ(dialog.GetTitle(), U("ﾚﾍﾞﾙ2地震時の基礎反力"));
        platform::FlexGrid& grid = host.Sheet().ReactPage(0).Grid();
        guitest::SaveShot(dialog, "found_react_dialog_554");
        // In this dialog column 4 is the ML box and column 5 the ML value. The first case starts
        // as entered, so this click clears the box and the value cell turns to a dash.
        guitest::ClickCell(grid, 1, 4);
        guitest::Settle();
        hiddenText = grid.TextMatrix(1, 5);
        // A second click after the double-click time, so that it counts as a click of its own.
        wxMilliSleep(800);
        guitest::ClickCell(grid, 1, 4);
        guitest::Settle();
        shownAgain = grid.TextMatrix(1, 5);
        // Toggled back, the page still counts as changed: Cancel asks; No stays, Yes closes.
        guitest::Click(*dialog.FindWindow(wxID_CANCEL));
        guitest::Settle();
        EXPECT_TRUE(dialog.IsShown());
        guitest::Click(*dialog.FindWindow(wxID_CANCEL));
    }));
    EXPECT_EQ(result, forms::kIdCancel);
    EXPECT_EQ(hiddenText, "-");
    // The number was only hidden: ticking the box again brings back 56000.0 without typing.
    EXPECT_EQ(shownAgain, "56000.0");
    EXPECT_EQ(run.Messages(), (std::vector<std::string>{"変更を無効にしてよろしいですか", "変更を無効にしてよろしいですか"}));
    // Cancel hands nothing back: the block keeps its own cases.
    EXPECT_EQ(dynamic_cast<const CTarvoSafetyLV2FoundResult&>(*block.pages[0].cases[0]).m_bMLEntered, 1);
}

// The counterpart of V for the horizontal reaction, with the same counting of directions and cases
// from 0.
double H(const FoundReactionSheetBlock& block, int d, int i) {
    return dynamic_cast<const CTarvoSafetyLV2FoundResult&>(*block.pages[static_cast<std::size_t>(d)].cases[static_cast<std::size_t>(i)]).m_dHN;
}

// Types `text` into a cell of the direction's page (its tab brought to the front) and ends it with Enter.
void EnterReaction(pier::CLV2FoundReactDlg& host, int direction, int col, const std::string& text) {
    // The page must be in front before its cell is edited, since the typing and the Enter key go
    // to the window that has the focus.
    host.Sheet().ActivatePage(direction);
    guitest::Settle();
    platform::FlexGrid& grid = host.Sheet().ReactPage(direction).Grid();
    // A failed ASSERT leaves only this helper, which must therefore return void. The caller goes
    // on to its OK or Cancel click, so the dialog still closes.
    ASSERT_TRUE(guitest::EditCell(grid, 1, col, text));
    guitest::PressKey(WXK_RETURN);
    guitest::Settle();
}

// Beside the sheet: the picture of what V and H (307) or V, H and ML (554) mean on the footing, and
// in 554 the note that ML is always entered positive.
TEST_F(FootingSheetsOnScreen, EachReactionDialogShowsItsPictureAndOnlyTheMlOneItsNote) {
    const std::string note = "※MLは常に＋で設定します。";
    const struct {
        forms::DialogKey key;
        int picture;
        bool withNote;
        const char* shot;
    } cases[] = {{kFoundReactDialog, 820, false, "found_react_dialog_307_picture"},
                 {kFoundReactH14Dialog, 819, true, "found_react_dialog_554_picture"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        FoundReactionSheetBlock block = TwoCases();
        // A run of its own for each dialog, so no message or answer is carried over from the
        // previous row.
        guitest::OpenerRun user;
        wxSize pictureSize;
        bool noteShown = false;
        wxRect pictureRect, sheetRect;
        ASSERT_TRUE(user.Run([&] { Open(c.key, block); }, [&](wxDialog& dialog) {
            auto* figure = dynamic_cast<wxStaticBitmap*>(dialog.FindWindow(c.picture));
            ASSERT_NE(figure, nullptr);
            ASSERT_TRUE(figure->GetBitmap().IsOk()) << "the picture ships in the program's data folder";
            pictureSize = figure->GetBitmap().GetSize();
            pictureRect = figure->GetRect();
            sheetRect = dynamic_cast<pier::CLV2FoundReactDlg&>(dialog).Sheet().GetRect();
            // GetChildren lists direct children only, so the note has to sit on the dialog itself,
            // outside the sheet's pages. A note that exists but is hidden does not count.
            for (wxWindow* child : dialog.GetChildren())
                if (auto* text = dynamic_cast<wxStaticText*>(child); text != nullptr && text->IsShown())
                    noteShown = noteShown || text->GetLabel() == U(note);
            guitest::SaveShot(dialog, c.shot);
            guitest::Click(*dialog.FindWindow(wxID_CANCEL));
        }));
        // tools/draw_found_react_pictures.py draws both on a canvas of 180 x 160 pixels.
        EXPECT_EQ(pictureSize, wxSize(180, 160));
        // GetRect gives positions relative to the parent, so the two rectangles can be compared as
        // both windows sit on the dialog.
        EXPECT_FALSE(pictureRect.Intersects(sheetRect)) << "the sheet leaves the picture free";
        EXPECT_EQ(noteShown, c.withNote);
    }
}

// Cancel closes at once while nothing changed; one changed reaction on either tab makes it ask
// first, and Yes leaves the block as it was.
TEST_F(FootingSheetsOnScreen, ReactionDialogsCancelAsksOnlyAfterAChangeOnEitherTab) {
    // The column's meaning depends on the dialog: 5 is H in the first one and ML in the one with
    // the ML box. The rows with -1 skip the edit, so their column is not used.
    const struct {
        const char* what;
        forms::DialogKey key;
        int direction;  // the tab edited, -1 for none
        int col;
    } cases[] = {{"nothing changed (307)", kFoundReactDialog, -1, 0},
                 {"nothing changed (554)", kFoundReactH14Dialog, -1, 0},
                 {"V on the first tab", kFoundReactDialog, 0, 4},
                 {"H on the second tab", kFoundReactDialog, 1, 5},
                 {"ML on the second tab (554)", kFoundReactH14Dialog, 1, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FoundReactionSheetBlock block = TwoCases();
        guitest::OpenerRun user;
        // Queued for every row, though in the unchanged rows no question comes up and the answer
        // stays unused.
        user.AnswerBoxes({wxID_YES});
        int result = 0;
        ASSERT_TRUE(user.Run([&] { result = Open(c.key, block); }, [&](wxDialog& dialog) {
            auto& host = dynamic_cast<pier::CLV2FoundReactDlg&>(dialog);
            if (c.direction >= 0) EnterReaction(host, c.direction, c.col, "2345.6");
            guitest::Click(*dialog.FindWindow(wxID_CANCEL));
        }));
        EXPECT_EQ(result, forms::kIdCancel);
        if (c.direction < 0)
            EXPECT_TRUE(user.Messages().empty());
        else
            EXPECT_EQ(user.Messages(), (std::vector<std::string>{"変更を無効にしてよろしいですか"}));
        // These are the two values that the V and H rows change to 2345.6 in the dialog; after Yes
        // the block must still hold the originals.
        EXPECT_DOUBLE_EQ(V(block, 0, 0), 12000.0);
        EXPECT_DOUBLE_EQ(H(block, 1, 0), 3400.0);
    }
}

// Opened again on the block the first run's OK handed back, each tab shows what was accepted on it;
// a later run's changes thrown away with Cancel do not show in the next one.
TEST_F(FootingSheetsOnScreen, AReopenedReactionDialogShowsTheValuesLastAcceptedPerDirection) {
    FoundReactionSheetBlock block = TwoCases();
    // Every opening works on the same block, captured by reference, so an accepted value reaches
    // the next opening through it. The callback must end with a click on OK or Cancel.
    const auto openAndDo = [&](const std::function<void(pier::CLV2FoundReactDlg&)>& user) {
        guitest::OpenerRun run;
        run.AnswerBoxes({wxID_YES});
        int result = 0;
        // EXPECT and not ASSERT, because this lambda returns a value and a failing ASSERT returns
        // without one.
        EXPECT_TRUE(run.Run([&] { result = Open(kFoundReactDialog, block); },
                            [&](wxDialog& dialog) { user(dynamic_cast<pier::CLV2FoundReactDlg&>(dialog)); }));
        return result;
    };
    EXPECT_EQ(openAndDo([](pier::CLV2FoundReactDlg& host) {
                  // V is changed on the first tab and H on the second, so a mix-up of either tabs
                  // or columns would show in the third run.
                  EnterReaction(host, 0, 4, "4321.5");
                  EnterReaction(host, 1, 5, "210.5");
                  guitest::Click(*host.FindWindow(wxID_OK));
              }),
              forms::kIdOk);
    // Both accepted cells are overwritten here and then discarded, so 1.0 or 2.0 in the third run
    // would mean that Cancel had leaked into the block.
    EXPECT_EQ(openAndDo([](pier::CLV2FoundReactDlg& host) {
                  EnterReaction(host, 0, 4, "1.0");
                  EnterReaction(host, 1, 5, "2.0");
                  guitest::Click(*host.FindWindow(wxID_CANCEL));
              }),
              forms::kIdCancel);
    // The first index is the direction, the second is 0 for V and 1 for H.
    std::string shown[2][2];
    EXPECT_EQ(openAndDo([&](pier::CLV2FoundReactDlg& host) {
                  for (int d = 0; d < 2; ++d) {
                      platform::FlexGrid& grid = host.Sheet().ReactPage(d).Grid();
                      shown[d][0] = grid.TextMatrix(1, 4);
                      shown[d][1] = grid.TextMatrix(1, 5);
                  }
                  guitest::Click(*host.FindWindow(wxID_CANCEL));
              }),
              forms::kIdCancel);
    EXPECT_EQ(shown[0][0], "4321.5");
    // Each tab shows one accepted value beside one original: 4321.5 with 3400.0 on the first,
    // 12000.0 with 210.5 on the second.
    EXPECT_EQ(shown[0][1], "3400.0");
    EXPECT_EQ(shown[1][0], "12000.0");
    EXPECT_EQ(shown[1][1], "210.5");
    EXPECT_DOUBLE_EQ(H(block, 1, 0), 210.5);
    EXPECT_DOUBLE_EQ(V(block, 0, 0), 4321.5);
}

TEST_F(FootingSheetsOnScreen, TheFormsDisplayIsReadOnlyAndShowsItsBlockAgainAfterAnUpdate) {
    FoundReactionSheetBlock block = TwoCases();
    // The same data as in the dialogs, but marked not editable, which is what makes CanEdit refuse
    // the cell further down.
    for (FoundReactionPage& page : block.pages) page.editable = 0;
    // Parents own their child windows and the panel owns its sizer, so destroying the frame in
    // TearDown frees everything created here.
    auto* panel = new wxPanel(frame);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // The sheet is placed by this control's id, the same 1836 that is passed to EmbedSheet.
    auto* placeholder = new wxStaticText(panel, 1836, wxString());
    placeholder->SetMinSize(wxSize(600, 220));
    sizer->Add(placeholder, 1, wxEXPAND | wxALL, 8);
    panel->SetSizer(sizer);
    // Size and layout come before embedding, so the placeholder already has its real area when the
    // sheet takes its place.
    frame->SetClientSize(640, 260);
    frame->Layout();
    EmbeddedSheetView* view = EmbedSheet(*panel, kFoundReactDisplay, 1836, forms::DialogBlock(block));
    ASSERT_NE(view, nullptr);
    auto& sheet = dynamic_cast<pier::CPSheetLV2FoundReact&>(*view);
    // Fills the grid from the block; the same call is used again after the block has changed.
    view->RefreshPages();
    guitest::Settle();
    platform::FlexGrid& grid = sheet.ReactPage(0).Grid();
    EXPECT_EQ(grid.TextMatrix(2, 4), "11000.0");
    EXPECT_FALSE(sheet.Presenter().Page(0).CanEdit(1, 4));
    guitest::SaveShot(*frame, "found_react_display");
    // The form refilled its block: one case left, of another value.
    block.pages[0].cases.pop_back();
    // Changing the block does not touch the grid by itself. The view still refers to this block,
    // so the next RefreshPages picks the new value up.
    dynamic_cast<CTarvoSafetyLV2FoundResult&>(*block.pages[0].cases[0]).m_dV = 9999.0;
    view->RefreshPages();
    guitest::Settle();
    EXPECT_EQ(grid.TextMatrix(1, 4), "9999.0");
    // The block now has one case, so row 2, which showed 11000.0 before, must be blank and not
    // keep its old text.
    EXPECT_EQ(grid.TextMatrix(2, 4), "");
}

}  // namespace
}  // namespace footing_sheets_gui
