// The stability sheets opened from their forms in the main window, each through the program's own
// opener seam on a document of the report's fixtures (or the small pier of the stability engine's
// tests): what the sheet shows, a user's typing, clicks and choices, the messages, and after OK or
// Cancel the model, the modified flag and the result bits.

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/statbmp.h>
#include <wx/textctrl.h>

#include "common/model/globals.h"
#include "common/ui/option_sheets/stability/view/bearing_factor_sheet.h"
#include "common/ui/option_sheets/stability/view/safe_allow_sheet.h"
#include "common/ui/option_sheets/stability/view/safe_option_sheet.h"
#include "common/ui/results/stability/view/safe_result_sheets.h"
#include "form_window.h"
#include "stability_shots.h"
#include "gui/common/grid_actions.h"
#include "gui/common/opener_run.h"
#include "gui/common/user_actions.h"
#include "pier/calc/stability/stability_fixture.h"
#include "pier/model/calc_status_bits.h"
#include "pier/model/structure/tarvo_body_option.h"
#include "pier/ui/forms/stability/f_data_safe_allow.h"
#include "pier/ui/forms/stability/f_data_safe_calc.h"
#include "pier/ui/forms/stability/f_data_safe_option.h"
#include "pier/ui/frame/commands.h"
#include "platform/core/archive.h"
#include "platform/core/document_file.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"
#include "support/result_bits.h"
#include "support/test_paths.h"

#include <vector>

namespace formtest {
namespace {

using namespace pier::ui;
using test_support::kEveryResultBit;

// Opens the allowable-value, option, bearing-factor and result sheets from the main window and
// works in them with typed keys, clicks and choices. A test loads or prepares a document, shows a
// form, and gives run.Run one function that opens the sheet and another that acts while it is
// modal. The second gathers what it sees in locals, which are compared once the sheet is gone.
// Prepared sets every result bit and clears the modified flag, so the bits missing afterwards are
// the ones the action cleared. FactorCalculation builds on the same fixture with a small pier
// whose calculation stops to ask for factors.
class StabilitySheets : public FormWindow {
protected:
    // The base goes first, as it provides frame_; only then can its opener be replaced.
    void SetUp() override {
        FormWindow::SetUp();
        // The program's own dialogs and sheets answer.
        frame_->SetFormOpener(nullptr);
    }
    // A document of tests/fixtures/report, every result marked done, unmodified.
    void Load(const char* name) {
        // The assertion on the read leaves this function and not the test that called it, so a
        // failed read is reported here and the test continues on the document it already had.
        std::vector<std::uint8_t> bytes;
        ASSERT_FALSE(platform::ReadWholeFile(test_support::FixtureFolder() / "report" / name, bytes).has_value());
        platform::Archive ar(bytes);
        Doc().Serialize(ar);
        Prepared();
    }
    // Also to be called after a test has changed the model by hand, so that its own setup does not
    // count as an effect of the sheet. The views are refreshed last and so show the final values.
    void Prepared() {
        Model().SetCalcDone(kEveryResultBit, 1);
        Doc().SetModifiedFlag(false);
        UpdateViews();
    }
    template <class Control>
    static Control& In(wxWindow& window, int id) {
        // A wrong id or control type ends in an exception naming the id, instead of a null pointer
        // used further on; that is why callers can chain on the result directly.
        auto* control = dynamic_cast<Control*>(window.FindWindow(id));
        if (control == nullptr) throw std::runtime_error("no control " + std::to_string(id));
        return *control;
    }
    // wxChoice::SetSelection sends no event, so the one a user's choice would cause is built and
    // sent by hand. Without it the sheet would not react to the new item.
    static void Choose(wxChoice& choice, int item) {
        choice.SetSelection(item);
        wxCommandEvent event(wxEVT_CHOICE, choice.GetId());
        event.SetInt(item);
        event.SetEventObject(&choice);
        choice.GetEventHandler()->ProcessEvent(event);
        guitest::PumpEvents();
    }
    static std::vector<wxString> Tabs(sheets::Sheet& sheet) {
        std::vector<wxString> tabs;
        for (std::size_t i = 0; i < sheet.GetBookCtrl()->GetPageCount(); ++i) tabs.push_back(sheet.GetBookCtrl()->GetPageText(i));
        return tabs;
    }
    // Pumping lets the newly shown page settle before it is clicked, typed into or pictured.
    static void ShowPage(sheets::Sheet& sheet, int page) {
        sheet.ActivatePage(page);
        guitest::PumpEvents();
    }

    guitest::OpenerRun run;
};

// Covers one refused and one accepted OK in the same run, with a page change in between.
TEST_F(StabilitySheets, TheAllowableValuesRefuseABoundAndGoBackClearingTheStabilityResults) {
    Load("direct_si_ed4.zwd");
    // The expected texts depend on the units, so the document must have switched the global to 1
    // on loading.
    ASSERT_EQ(g_UnitSystem, 1);
    // One check on and one off: page 3 must be usable, while page 4 must be disabled and its field
    // empty.
    Model().GetSafetyDirectInfo().m_bBearingCapacityCheck = 1;
    Model().GetSafetyDirectInfo().m_bStepSurfaceCheck = 0;
    // A copy and not a reference, since the original record is rewritten by OK and the untouched
    // fields are compared with it.
    const CTarvoSafetyDirectAllow before = Model().GetSafetyDirectInfo().m_seismicAllow;
    FormView& form = Show(CFDataSafeAllow::kFormId);
    (void)form;

    std::vector<wxString> tabs;
    wxString groundReaction, stepFaceText;
    // Each flag starts at the opposite of what is expected, so a dialog step that never ran cannot
    // pass.
    bool stepFacePageEnabled = true, bearingPageEnabled = false, openAfterBadOk = false;
    int width = 0, pageAfterBadOk = -1;
    ASSERT_TRUE(run.Run([&] { Click(CFDataSafeAllow::kSettingsButton); }, [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<CPSheetSafeAllow&>(dialog);
        width = sheet.GetSize().x;
        tabs = Tabs(sheet);
        groundReaction = In<wxTextCtrl>(sheet.AllowPage(0), SafeAllowPagePresenter::kOrdinaryId).GetValue();
        bearingPageEnabled = sheet.AllowPage(3).IsEnabled();
        // Joined with "or", so the later EXPECT_FALSE demands that page and field are both
        // disabled.
        stepFacePageEnabled = sheet.AllowPage(4).IsEnabled() ||
                              In<wxTextCtrl>(sheet.AllowPage(4), SafeAllowPagePresenter::kSeismicId).IsEnabled();
        stepFaceText = In<wxTextCtrl>(sheet.AllowPage(4), SafeAllowPagePresenter::kSeismicId).GetValue();
        StabilityShot(sheet, "stability_allowable_values");
        ShowPage(sheet, 4);
        StabilityShot(sheet, "stability_allowable_step_face");
        // The sliding factor 1000, then OK: refused on its page.
        ShowPage(sheet, 1);
        wxTextCtrl& fs = In<wxTextCtrl>(sheet.AllowPage(1), SafeAllowPagePresenter::kSeismicId);
        ASSERT_TRUE(guitest::FocusOn(fs));
        // 1000 is the upper bound named in the message and is refused; 999.9, typed later, is
        // accepted.
        guitest::TypeInto(fs, "1000");
        // Moves away from the bad field, so that landing on page 1 after OK can only come from the
        // sheet going back to the page it refused.
        ShowPage(sheet, 2);
        guitest::Click(*sheet.FindWindow(wxID_OK));
        guitest::PumpUntil([&] { return !run.Messages().empty(); });
        guitest::PumpEvents();
        // Read after the message has been dealt with: the sheet must still be modal, with the bad
        // field's page in front.
        openAfterBadOk = sheet.IsModal();
        pageAfterBadOk = sheet.ActivePage();
        ASSERT_TRUE(guitest::FocusOn(fs));
        guitest::TypeInto(fs, "999.9");
        guitest::Click(*sheet.FindWindow(wxID_OK));
    }));
    EXPECT_GE(width, 410);
    EXPECT_EQ(tabs, (std::vector<wxString>{U("地盤反力度"), U("せん断抵抗の安全率"), U("合力の偏心作用位置"),
                                           U("極限支持力の安全率"), U("段切り面の安全率")}));
    EXPECT_EQ(groundReaction, wxString::Format("%.0f", Model().GetSafetyDirectInfo().m_ordinaryAllow.m_dQa));
    EXPECT_TRUE(bearingPageEnabled);
    EXPECT_FALSE(stepFacePageEnabled);
    EXPECT_EQ(stepFaceText, "");
    EXPECT_TRUE(openAfterBadOk);
    EXPECT_EQ(pageAfterBadOk, 1);
    ASSERT_GE(run.Messages().size(), 1u);
    EXPECT_EQ(run.Messages()[0], "0.0 から 1000.0 の範囲で入力してください");
    const CTarvoSafetyDirectAllow& after = Model().GetSafetyDirectInfo().m_seismicAllow;
    // Only the edited factor differs; the other two values of the same record are equal to the
    // copy taken before.
    EXPECT_EQ(after.m_dFs, 999.9);
    EXPECT_EQ(after.m_dFc, before.m_dFc);
    EXPECT_EQ(after.m_dQa, before.m_dQa);
    EXPECT_TRUE(Doc().IsModified());
    test_support::ExpectOnlyCleared(Model(), 0xC00);
}

// The counterpart in gravitational units. The typed -3 must bring neither a message nor a change,
// so Cancel may not run the checks that OK runs.
TEST_F(StabilitySheets, CancellingTheAllowableValuesChangesNothing) {
    Load("direct_gravity_ed2.zwd");
    ASSERT_EQ(g_UnitSystem, 0);
    const double qa = Model().GetSafetyDirectInfo().m_ordinaryAllow.m_dQa;
    Show(CFDataSafeAllow::kFormId);
    wxString shown;
    ASSERT_TRUE(run.Run([&] { Click(CFDataSafeAllow::kSettingsButton); }, [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<CPSheetSafeAllow&>(dialog);
        wxTextCtrl& edit = In<wxTextCtrl>(sheet.AllowPage(0), SafeAllowPagePresenter::kOrdinaryId);
        shown = edit.GetValue();
        ASSERT_TRUE(guitest::FocusOn(edit));
        guitest::TypeInto(edit, "-3");
        guitest::Click(*sheet.FindWindow(wxID_CANCEL));
    }));
    EXPECT_EQ(shown, wxString::Format("%.1f", qa));  // gravitational units: one decimal
    EXPECT_TRUE(run.Messages().empty());
    EXPECT_EQ(Model().GetSafetyDirectInfo().m_ordinaryAllow.m_dQa, qa);
    EXPECT_FALSE(Doc().IsModified());
    test_support::ExpectOnlyCleared(Model(), 0);
}

// Walks through all seven pages before a single OK, so settings made on one page must survive the
// visits to the others.
TEST_F(StabilitySheets, TheOptionsFollowTheStepAndTheMethodsAndClearTheStabilityAndFootingResults) {
    Load("direct_si_ed4.zwd");
    pier::CTarvoBodyOption body;
    // GetBodyOption fills a copy, so the changed step position takes effect only through
    // SetBodyOption.
    Model().GetBodyOption(body);
    body.m_nStepPosition = 3;  // stepped across the bridge axis: the slope at the start or end side
    Model().SetBodyOption(body);
    // A reference into the model: the checks after the run read through it and see what OK has
    // stored.
    CTarvoSafetyDirectInfo& direct = Model().GetSafetyDirectInfo();
    // Start values that differ from what the steps choose, so each later comparison shows a real
    // change: base shape 2 becomes 1, slope position 0 becomes 2.
    direct.m_nSlopeCapacityMethod = 0;
    direct.m_nLevelCapacityMethod = 0;
    direct.m_nSlopePosition = 0;
    direct.m_nBaseShape = 2;
    direct.m_bStepSurfaceCheck = 0;
    // Load had already set the bits, but the model has been changed by hand since.
    Prepared();
    Show(CFDataSafeOption::kFormId);

    std::vector<wxString> tabs;
    wxString startSide, endSide;
    bool levelOffAtFirst = false, pictureSize = false;
    std::vector<wxSize> pictureSizes;
    int width = 0, levelAfterH2 = -1;
    ASSERT_TRUE(run.Run([&] { Click(CFDataSafeOption::kSettingsButton); }, [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<CPSheetSafeOption&>(dialog);
        width = sheet.GetSize().x;
        tabs = Tabs(sheet);
        CPPageSafeOpt& sides = sheet.OptionPage(0);
        startSide = In<wxRadioButton>(sides, 1200).GetLabel();
        endSide = In<wxRadioButton>(sides, 1234).GetLabel();
        pictureSize = In<wxStaticBitmap>(sides, 1270).GetBitmap().IsOk();
        // The level picture and the two slope pictures fill the 256 x 256 block the page copies.
        for (const int id : {1269, 1270, 1271}) pictureSizes.push_back(In<wxStaticBitmap>(sides, id).GetBitmap().GetSize());
        StabilityShot(sheet, "stability_options_slope");
        // A click on the picture of the end side checks its radio.
        guitest::ClickAt(In<wxStaticBitmap>(sides, 1271), 20, 20);
        // Page 1: a click on the square of the picture.
        ShowPage(sheet, 1);
        StabilityShot(sheet, "stability_options_shapes");
        // The position lies inside the part of the picture that stands for shape 1; a changed
        // layout of the picture would need another point.
        guitest::ClickAt(*sheet.OptionPage(1).ClickPicture(), 130, 90);
        // Page 4: a click on the third width of its picture.
        ShowPage(sheet, 4);
        StabilityShot(sheet, "stability_options_widths");
        // Far enough to the right to hit the third width, which is stored as 2.
        guitest::ClickAt(*sheet.OptionPage(4).ClickPicture(), 300, 60);
        ShowPage(sheet, 3);
        StabilityShot(sheet, "stability_options_overturning");
        ShowPage(sheet, 5);
        StabilityShot(sheet, "stability_options_forces");
        // Page 2: the methods.
        ShowPage(sheet, 2);
        CPPageSafeOpt& methods = sheet.OptionPage(2);
        // While the slope method is 0 there is nothing to couple the level method to, so its list
        // is disabled and stands at the first item.
        levelOffAtFirst = !In<wxChoice>(methods, 1720).IsEnabled() && In<wxChoice>(methods, 1720).GetSelection() == 0;
        Choose(In<wxChoice>(methods, 1722), 2);  // H2
        // Item 1 of this list does not store 1: it takes the code of the slope method, so with
        // slope method 2 the level method becomes 2.
        Choose(In<wxChoice>(methods, 1720), 1);  // NEXCO: the slope method's code
        levelAfterH2 = sheet.Presenter().Result().m_nLevelCapacityMethod;
        // The coupling goes on: changing the slope method to 3 takes the level method along, which
        // is why both are 3 after OK.
        Choose(In<wxChoice>(methods, 1722), 3);  // H9
        StabilityShot(sheet, "stability_options_methods");
        // Page 6: the stepped rock face switched on.
        ShowPage(sheet, 6);
        StabilityShot(sheet, "stability_options_switches");
        guitest::Click(In<wxCheckBox>(sheet.OptionPage(6), 1754));
        guitest::Click(*sheet.FindWindow(wxID_OK));
    }));
    EXPECT_GE(width, 500);
    ASSERT_EQ(tabs.size(), 7u);
    EXPECT_EQ(tabs[0], U("段差直角方向の斜面位置"));
    EXPECT_EQ(tabs[6], U("その他のｵﾌﾟｼｮﾝ"));
    EXPECT_EQ(startSide, U("起点側(&L)"));
    EXPECT_EQ(endSide, U("終点側(&R)"));
    EXPECT_TRUE(pictureSize);
    ASSERT_EQ(pictureSizes.size(), 3u);
    // Compared by size, so a bitmap that loads but has other dimensions is caught as well.
    for (const wxSize& size : pictureSizes)
        EXPECT_EQ(size, wxSize(256, 256)) << "a slope picture is not the 256 x 256 block the page copies";
    EXPECT_TRUE(levelOffAtFirst);
    EXPECT_EQ(levelAfterH2, 2);
    EXPECT_EQ(direct.m_nSlopePosition, 2);
    EXPECT_EQ(direct.m_nBaseShape, 1);
    EXPECT_EQ(direct.m_nSlidingBaseWidth, 2);
    EXPECT_EQ(direct.m_nSlopeCapacityMethod, 3);
    EXPECT_EQ(direct.m_nLevelCapacityMethod, 3);
    EXPECT_EQ(direct.m_nLevelOnSlopeMethod, 0);
    EXPECT_EQ(direct.m_bStepSurfaceCheck, 1);
    EXPECT_TRUE(Doc().IsModified());
    // Wider than the mask for the allowable values: 0xC60 is 0xC00 plus 0x60, as the options
    // affect further results.
    test_support::ExpectOnlyCleared(Model(), 0xC60);
}

// A document's H21 method is not in the list: OK without touching it keeps it, with γ.
TEST_F(StabilitySheets, AStoredH21MethodSurvivesTheOptionSheet) {
    Load("direct_si_ed4.zwd");
    // Code 4 has no item in the choice, so the list shows no selection; the stored code must not
    // be replaced by that.
    Model().GetSafetyDirectInfo().m_nSlopeCapacityMethod = 4;
    Model().GetSafetyDirectInfo().m_dGamma = 1.3;
    Prepared();
    Show(CFDataSafeOption::kFormId);
    int shownMethod = 0;
    bool gammaEditable = false;
    wxString gamma;
    ASSERT_TRUE(run.Run([&] { Click(CFDataSafeOption::kSettingsButton); }, [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<CPSheetSafeOption&>(dialog);
        ShowPage(sheet, 2);
        shownMethod = In<wxChoice>(sheet.OptionPage(2), 1722).GetSelection();
        wxTextCtrl& edit = In<wxTextCtrl>(sheet.OptionPage(2), SafeOptionSheetPresenter::kGammaId);
        gammaEditable = edit.IsEnabled();
        gamma = edit.GetValue();
        ASSERT_TRUE(guitest::FocusOn(edit));
        // 10 equals the upper bound in the message and is refused, with the sheet left open for
        // the second value.
        guitest::TypeInto(edit, "10");
        guitest::Click(*sheet.FindWindow(wxID_OK));
        guitest::PumpUntil([&] { return !run.Messages().empty(); });
        ASSERT_TRUE(guitest::FocusOn(edit));
        guitest::TypeInto(edit, "2.5");
        guitest::Click(*sheet.FindWindow(wxID_OK));
    }));
    EXPECT_EQ(shownMethod, wxNOT_FOUND);
    EXPECT_TRUE(gammaEditable);
    EXPECT_EQ(gamma, "1.3");
    ASSERT_GE(run.Messages().size(), 1u);
    EXPECT_EQ(run.Messages()[0], "0.0 から 10.0 の範囲で入力してください");
    // No item was chosen, so the code stays at 4 while the gamma typed on the same page is stored.
    EXPECT_EQ(Model().GetSafetyDirectInfo().m_nSlopeCapacityMethod, 4);
    EXPECT_EQ(Model().GetSafetyDirectInfo().m_dGamma, 2.5);
}

TEST_F(StabilitySheets, CancellingTheOptionsChangesNothing) {
    Load("direct_si_ed4.zwd");
    const std::int32_t shape = Model().GetSafetyDirectInfo().m_nBaseShape;
    Show(CFDataSafeOption::kFormId);
    ASSERT_TRUE(run.Run([&] { Click(CFDataSafeOption::kSettingsButton); }, [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<CPSheetSafeOption&>(dialog);
        ShowPage(sheet, 1);
        // Clicks a radio button other than the current one: 1230 when the shape is 0, otherwise
        // 1179. Clicking the selected one would change nothing, and the test would prove nothing.
        guitest::Click(In<wxRadioButton>(sheet.OptionPage(1), shape == 0 ? 1230 : 1179));
        guitest::Click(*sheet.FindWindow(wxID_CANCEL));
    }));
    EXPECT_TRUE(run.Messages().empty());
    EXPECT_EQ(Model().GetSafetyDirectInfo().m_nBaseShape, shape);
    EXPECT_FALSE(Doc().IsModified());
    test_support::ExpectOnlyCleared(Model(), 0);
}

// Shares the state from which the calculation button opens the factor sheet: a prepared pier with
// entered factors switched on and an unmodified document.
class FactorCalculation : public StabilitySheets {
protected:
    // The units are set before the pier is prepared and the form is shown last, so it starts from
    // the finished model. The modified flag is cleared after the setup, as both tests check it.
    void SetUp() override {
        StabilitySheets::SetUp();
        g_UnitSystem = 1;
        pier_calc_test::PrepareStability(Model());
        Model().GetSafetyDirectInfo().m_nBearingFactorInput = 1;
        Doc().SetModifiedFlag(false);
        Show(CFDataSafeCalc::kFormId);
    }
};

// Follows a factor from the grid into the first result and checks that the calculation then runs
// to its end.
TEST_F(FactorCalculation, TheEnteredFactorsGoIntoTheResultsAndTheChecksRun) {
    std::vector<wxString> tabs;
    wxString label, tanTheta, slopeCell;
    long lockedColour = 0;
    bool refusedKeptOpen = false;
    ASSERT_TRUE(run.Run([&] { Click(CFDataSafeCalc::kCalculateButton); }, [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<CPSheetNcNqNr&>(dialog);
        tabs = Tabs(sheet);
        CPPageNcNqNr& page = sheet.FactorPage(0);
        label = In<wxStaticText>(page, BearingFactorPagePresenter::kLabelId).GetLabel();
        platform::FlexGrid& grid = page.Grid();
        // Row 2 belongs to the second result, index 1, whose case is used for the comparison
        // below.
        tanTheta = U(grid.TextMatrix(2, 5));
        slopeCell = U(grid.TextMatrix(1, 9));
        lockedColour = grid.CellBackColorBgr(1, 3);
        StabilityShot(sheet, "stability_bearing_factors");
        // 10000 is the upper bound in the message and is refused. CommitEdit then returns false
        // and the cell stays in edit, so the next text goes into the same editor without opening
        // it again.
        ASSERT_TRUE(guitest::EditCell(grid, 1, 6, "10000"));
        refusedKeptOpen = !grid.CommitEdit();
        guitest::PumpEvents();
        grid.SetEditText("25");
        ASSERT_TRUE(grid.CommitEdit());
        guitest::Click(*sheet.FindWindow(wxID_OK));
    }));
    EXPECT_EQ(tabs, (std::vector<wxString>{U("橋軸方向"), U("橋軸直角方向")}));
    EXPECT_EQ(label, wxString::Format(U("内部摩擦角φ=%.2f 度"), Model().GetSafetyDirectInfo().m_dPhi));
    EXPECT_EQ(slopeCell, "-");
    EXPECT_EQ(lockedColour, 0xFFFF00);
    EXPECT_TRUE(refusedKeptOpen);
    ASSERT_GE(run.Messages().size(), 1u);
    EXPECT_EQ(run.Messages()[0], "0.00 から 10000.00 の範囲で入力してください");
    // tanθ of the second result: |H / V| of its case, as the result holds them.
    const auto* second = dynamic_cast<const pier::CTarvoSafetyFoundResult*>(Model().FindSafetyResult(0, 1));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(tanTheta, wxString::Format("%.2f", std::fabs(second->m_caseRecord.m_dH / second->m_caseRecord.m_dV)));
    const auto* first = dynamic_cast<const pier::CTarvoSafetyFoundResult*>(Model().FindSafetyResult(0, 0));
    ASSERT_NE(first, nullptr);
    // Column 6 of row 1 is stored as m_dNc of result 0, in the record the checks read.
    EXPECT_EQ(first->m_checkRecord.m_dNc, 25.0);
    // The bit was not set on entering the sheet, so OK has completed the calculation and not
    // merely stored the factors.
    EXPECT_NE(Model().IsCalcDone(pier::CalcBit::Stability, 1), 0);
    EXPECT_TRUE(Doc().IsModified());
}

TEST_F(FactorCalculation, CancelAfterAChangeAsksAndThenStopsWithoutAMessage) {
    // Given before the run, because the question appears while the sheet is still modal and has to
    // be answered at once.
    run.AnswerBoxes({wxID_YES});
    ASSERT_TRUE(run.Run([&] { Click(CFDataSafeCalc::kCalculateButton); }, [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<CPSheetNcNqNr&>(dialog);
        platform::FlexGrid& grid = sheet.FactorPage(0).Grid();
        ASSERT_TRUE(guitest::EditCell(grid, 1, 7, "12"));
        ASSERT_TRUE(grid.CommitEdit());
        // The change was made on the first tab; Cancel on the second asks.
        ShowPage(sheet, 1);
        // The sheet must remember a change made on any tab, not just look at the page in front.
        guitest::Click(*sheet.FindWindow(wxID_CANCEL));
    }));
    // Exactly one message: the question itself. The calculation that is given up afterwards adds
    // none of its own.
    EXPECT_EQ(run.Messages(), (std::vector<std::string>{"変更を無効にしてよろしいですか"}));
    EXPECT_EQ(Model().IsCalcDone(pier::CalcBit::Stability, 1), 0);
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(StabilitySheets, TheStabilityResultsTakeAPrintSettingChosenFromTheList) {
    Load("direct_si_ed4.zwd");
    ASSERT_GT(Model().GetSafetyResultCount(0), 0);
    // A pointer into the model, used again after the run to see what the sheet has written to the
    // same result.
    auto* first = Model().GetSafetyResult(0, 0);
    // Set to 2 so that the later choice of 1 is a visible change.
    first->m_caseRecord.m_nPrintSetting = 2;
    wxString count, printCell, after;
    bool editableName = true;
    // These results open from a menu command of the frame; no form has to be shown first.
    ASSERT_TRUE(run.Run([&] { frame_->ProcessCommand(pier::ToolkitCommand(pier::ui::kCmdStabilityResults)); },
                        [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<CPSheetDispSafeResult&>(dialog);
        CPPageDispSafeResult& page = sheet.ResultPage(0);
        count = In<wxStaticText>(page, SafeResultListPresenter::kCountId).GetLabel();
        platform::FlexGrid& grid = page.Grid();
        printCell = U(grid.TextMatrix(1, 1));
        StabilityShot(sheet, "stability_results");
        guitest::ClickCell(grid, 1, 2);
        // Asks for an editor on the name column; the grid must decline, so IsEditing stays false.
        grid.EnableCellEditControl();
        editableName = grid.IsEditing();
        // The list offers words while the cell and the model hold the code: choosing this entry
        // turns the 2 into 1.
        ASSERT_TRUE(guitest::EditCell(grid, 1, 1, "概略"));
        ASSERT_TRUE(grid.CommitEdit());
        after = U(grid.TextMatrix(1, 1));
        guitest::Click(*sheet.FindWindow(wxID_OK));
    }));
    EXPECT_EQ(count, wxString::Format("%d", Model().GetSafetyResultCount(0)));
    EXPECT_EQ(printCell, "2");
    EXPECT_FALSE(editableName);
    EXPECT_EQ(after, "1");
    EXPECT_EQ(first->m_caseRecord.m_nPrintSetting, 1);
    EXPECT_TRUE(Doc().IsModified());
}

}  // namespace
}  // namespace formtest
