// The cap beam's result sheets, run on stored results as the bending and shear check pages run them,
// and the four-face rectangle's layer sheet embedded in a host dialog as the main-bar display embeds
// it: every page shows its table, the host learns which face is in front.

#include "common/model/globals.h"
#include "common/rc/materials/rc_member.h"
#include "common/rc/section/rc_general_rectangle.h"
#include "common/ui/results/layer_fixture.h"
#include "common/ui/results/member_result_fixtures.h"
#include "common/ui/sheets/view/sheet_functions.h"
#include "gui/common/result_sheet_checks.h"
#include "gui/common/user_actions.h"
#include "pier/ui/results/member/beam_result_fixtures.h"
#include "pier/ui/results/member/view/beam_result_sheets.h"
#include "pier/ui/results/member/view/steel_arrange_rect_sheet.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

// Each fixture test points a sheet's pages at stored results, runs the sheet through `run.Run` and
// checks its grids inside the lambda while the sheet is open. The pages hold addresses, not data:
// the case names and the member live in the fixture, the results in the test body, and all of them
// must outlast the sheet. Every lambda ends with the OK click that finishes the run. The last test
// works differently: it embeds the four-face sheet in a host window and follows the face numbers
// that the sheet reports through a callback.
class BeamResultSheets : public ::testing::Test {
protected:
    // Members are constructed before this body runs, so the scope object already exists when the
    // global settings are written. Edition 4 is the starting point; a test for another edition
    // overwrites it before building its data.
    BeamResultSheets() {
        g_UnitSystem = 1;
        g_CodeEdition = 4;
        member.m_material.m_dDesignStrength = 24.0;
    }
    // The body of a destructor runs before the members go, so events still waiting are handled
    // while the names, the member and the global settings exist.
    ~BeamResultSheets() override { guitest::PumpEvents(); }

    // `root` is stored by address in both pages, so the caller has to keep it alive until the
    // sheet is gone. The minimum-rebar page needs the member as well; the moment page does without
    // it.
    void FillBending(CPPageDispMomentResult& moment, CPPageDispAsminResult& asmin, const CRcResultRootBase& root) {
        moment.m_pResultRoot = &root;
        moment.m_pCaseNames = &names;
        moment.m_nNoCompressionBars = 1;
        asmin.m_pResultRoot = &root;
        asmin.m_pCaseNames = &names;
        asmin.m_pMember = &member;
    }
    // Sets only the two pointers. Options such as `m_nLeverArmByHeight` stay at the page's own
    // default unless the test sets them.
    void FillCorbel(pier::CPPageDispCorbelResult& page, const pier::CPierBeamMomentRoot& root) {
        page.m_pResultRoot = &root;
        page.m_pCaseNames = &names;
    }
    // A template because the two shear sheets are separate classes; all it asks of them is
    // `ShearPage()` and `Level2Page()`. The shear page points at the fixture's names, while the
    // level-2 page gets a list of its own, with other names.
    template <class Sheet>
    void FillShear(Sheet& sheet, const pier::CPierBeamShearPosition& position) {
        sheet.ShearPage().m_pPosition = &position;
        sheet.ShearPage().m_pCaseNames = &names;
        sheet.Level2Page().m_pPosition = &position;
        sheet.Level2Page().m_caseNames = beam_fixtures::Level2Names();
    }
    // Has to be the last step of a lambda: the click ends the run, and the picture must be taken
    // while the sheet is still up.
    static void LookAndClose(results::ResultSheet& sheet, const std::string& shot) {
        guitest::SaveShot(sheet, shot);
        guitest::Click(*sheet.FindWindow(wxID_OK));
    }

    // Declared first and therefore destroyed last, after the member, the names and the dialog run.
    test_support::GlobalsScope globals;
    CRcMember member;
    const std::vector<std::string> names = beam_fixtures::CaseNames();
    guitest::DialogRun run;
};

TEST_F(BeamResultSheets, AsminLevel2BeamEndsWithTheLevel2Page) {
    const auto root = result_fixtures::BeamPosition();
    // Declared before the sheet, like `root`, so both results are destroyed after the pages that
    // point at them.
    const auto corbel = beam_fixtures::CorbelSide();  // its level-2 results
    // The 2 is the zero-based page to open with, here the third tab; the selection check below
    // relies on it.
    pier::CPSheetDispAsminLevel2Beam sheet(nullptr, 2);
    FillBending(sheet.MomentPage(), sheet.AsminPage(), *root);
    sheet.Level2Page().m_pPosition = corbel.get();
    for (const std::string& name : beam_fixtures::Level2Names()) sheet.Level2Page().m_caseNames.push_back(name);
    const int result = run.Run(sheet, [&] {
        guitest::ExpectResultSheet(sheet, *sheet.GetBookCtrl(), "曲げﾓｰﾒﾝﾄに対する照査結果",
                                   {"許容応力度法による照査", "最小鉄筋量に対する照査", "ﾚﾍﾞﾙ2地震時に対する照査"},
                                   "閉じる", 590);
        EXPECT_EQ(sheet.GetBookCtrl()->GetSelection(), 2);
        const platform::FlexGrid& level2 = sheet.Level2Page().Grid();
        guitest::ExpectGridShows(level2, sheet.Level2Page().Shown());
        EXPECT_EQ(level2.TextMatrix(1, 3), "タイプⅡ");
        EXPECT_EQ(level2.TextMatrix(4, 3), "-");
        // The expected exponent has three digits. C's `%e` pads to two only, which would give
        // "3.50000e-03" on glibc, so a plain format call does not match this text.
        EXPECT_EQ(level2.TextMatrix(5, 4), "3.50000e-003");
        // The colour is in BGR order with red in the lowest byte, so 255 is 0x0000FF, pure red.
        EXPECT_EQ(level2.CellBackColorBgr(3, 3), 255);
        // Read while the third page is in front: the first page's grid must be filled without the
        // test ever selecting it.
        EXPECT_EQ(sheet.MomentPage().Grid().TextMatrix(3, 3), "1234.6");
        LookAndClose(sheet, "asmin_level2_beam_sheet");
    });
    EXPECT_EQ(result, wxID_OK);
}

TEST_F(BeamResultSheets, CorbelType1ShowsTheCorbelThenTheMinimumRebar) {
    const auto corbel = beam_fixtures::CorbelSide();
    pier::CPSheetDispCorbelResultType1 sheet(nullptr);
    FillCorbel(sheet.CorbelPage(), *corbel);
    // The corbel result serves both pages here. `FillBending` also needs a moment page, so the
    // three pointers are set by hand.
    sheet.AsminPage().m_pResultRoot = corbel.get();
    sheet.AsminPage().m_pCaseNames = &names;
    sheet.AsminPage().m_pMember = &member;
    const int result = run.Run(sheet, [&] {
        guitest::ExpectResultSheet(sheet, *sheet.GetBookCtrl(), "曲げﾓｰﾒﾝﾄに対する照査結果",
                                   {"ｺｰﾍﾞﾙに対する照査", "最小鉄筋量に対する照査"}, "閉じる", 590);
        const platform::FlexGrid& grid = sheet.CorbelPage().Grid();
        guitest::ExpectGridShows(grid, sheet.CorbelPage().Shown());
        // The lever arm option is left untouched here, and the label then uses ｄ; the next test
        // sets it to 1 and expects ｈ.
        EXPECT_EQ(grid.TextMatrix(4, 0), "0.85･ｄ");
        EXPECT_EQ(grid.TextMatrix(8, 5), "OUT");
        EXPECT_EQ(grid.CellBackColorBgr(7, 5), 255);
        LookAndClose(sheet, "corbel_type1_sheet");
    });
    EXPECT_EQ(result, wxID_OK);
}

TEST_F(BeamResultSheets, CorbelType2PutsTheAllowableStressesBetween) {
    const auto corbel = beam_fixtures::CorbelSide();
    const auto root = result_fixtures::BeamPosition();
    pier::CPSheetDispCorbelResultType2 sheet(nullptr);
    FillCorbel(sheet.CorbelPage(), *corbel);
    // Set before the run, because the row label is checked as soon as the sheet is open.
    sheet.CorbelPage().m_nLeverArmByHeight = 1;
    FillBending(sheet.MomentPage(), sheet.AsminPage(), *root);
    const int result = run.Run(sheet, [&] {
        guitest::ExpectResultSheet(sheet, *sheet.GetBookCtrl(), "曲げﾓｰﾒﾝﾄに対する照査結果",
                                   {"ｺｰﾍﾞﾙに対する照査", "許容応力度法による照査", "最小鉄筋量に対する照査"}, "閉じる",
                                   590);
        EXPECT_EQ(sheet.CorbelPage().Grid().TextMatrix(4, 0), "0.85･ｈ");
        guitest::ExpectGridShows(sheet.MomentPage().Grid(), sheet.MomentPage().Shown());
        guitest::ExpectGridShows(sheet.AsminPage().ShownGrid(), sheet.AsminPage().Shown());
        LookAndClose(sheet, "corbel_type2_sheet");
    });
    EXPECT_EQ(result, wxID_OK);
}

TEST_F(BeamResultSheets, ShearHorizontBeforeH8) {
    // Overrides the 4 from the fixture, and does so before the position and the sheet are built,
    // so that both are made under edition 2.
    g_CodeEdition = 2;
    const auto position = beam_fixtures::ShearPosition(0);
    pier::CPSheetDispBeamShearHorizont sheet(nullptr);
    FillShear(sheet, *position);
    const int result = run.Run(sheet, [&] {
        guitest::ExpectResultSheet(sheet, *sheet.GetBookCtrl(), "せん断力に対する照査結果",
                                   {"せん断力に対する照査", "ﾚﾍﾞﾙ2地震時に対する照査"}, "閉じる", 575);
        const platform::FlexGrid& grid = sheet.ShearPage().Grid();
        guitest::ExpectGridShows(grid, sheet.ShearPage().Shown());
        EXPECT_EQ(grid.Rows(), 13);
        EXPECT_EQ(grid.TextMatrix(10, 3), "-");  // no stirrups
        // In BGR order 0x00FFFF is full green plus full red, that is yellow, not the red expected
        // in other tests.
        EXPECT_EQ(grid.CellBackColorBgr(7, 5), 0x00FFFF);
        guitest::ExpectGridShows(sheet.Level2Page().Grid(), sheet.Level2Page().Shown());
        LookAndClose(sheet, "beam_shear_horizont_sheet");
    });
    EXPECT_EQ(result, wxID_OK);
}

TEST_F(BeamResultSheets, ShearHorizontFromH8OpensAtLevel2) {
    auto position = beam_fixtures::ShearPosition(0);
    // Changed before the pages receive the position, which is why this one is not const as in the
    // test above.
    position->SetCalculatedCount(4);
    pier::CPSheetDispBeamShearHorizontH8 sheet(nullptr, 1);
    FillShear(sheet, *position);
    const int result = run.Run(sheet, [&] {
        guitest::ExpectResultSheet(sheet, *sheet.GetBookCtrl(), "せん断力に対する照査結果",
                                   {"せん断力に対する照査", "ﾚﾍﾞﾙ2地震時に対する照査"}, "閉じる", 575);
        EXPECT_EQ(sheet.GetBookCtrl()->GetSelection(), 1);
        const platform::FlexGrid& grid = sheet.ShearPage().Grid();
        // Two rows more than the 13 of the sheet before H8, so row 12, the last one there, is
        // followed by two others here.
        EXPECT_EQ(grid.Rows(), 15);
        EXPECT_EQ(grid.TextMatrix(12, 3), "1013.4");
        EXPECT_EQ(grid.CellBackColorBgr(12, 6), 255);
        const platform::FlexGrid& level2 = sheet.Level2Page().Grid();
        guitest::ExpectGridShows(level2, sheet.Level2Page().Shown());
        EXPECT_EQ(level2.TextMatrix(13, 3), "OUT");
        LookAndClose(sheet, "beam_shear_horizont_h8_sheet");
    });
    EXPECT_EQ(result, wxID_OK);
}

// A stand-in for the rectangle's main-bar display: a placeholder 1836 under a label that shows the
// face the sheet reported, as the display shows that face's As and p.
class RectHost : public wxDialog {
public:
    // The sheet is created after the sizer has been fitted and is not added to it; the test lays
    // it over placeholder 1836 later.
    RectHost() : wxDialog(nullptr, wxID_ANY, "764") {
        auto* column = new wxBoxSizer(wxVERTICAL);
        shown_ = new wxStaticText(this, wxID_ANY, "-");
        column->Add(shown_, 0, wxALL, 8);
        column->Add(new wxPanel(this, 1836, wxDefaultPosition, wxSize(420, 200)), 1, wxEXPAND | wxALL, 8);
        SetSizerAndFit(column);
        sheet = new pier::CPSheetDispSteelArrRect4(this);
        // The callback goes through `sheet`, so the pointer must be assigned before the callback
        // is installed. The label shows the page's own `m_nFace`, not the tab number.
        sheet->SetOnPageShown([this](int tab) {
            reported.push_back(tab);
            shown_->SetLabel(wxString::Format("face %d", sheet->FacePage(tab).m_nFace));
        });
    }
    // Created with the host as its parent and never deleted through this pointer.
    pier::CPSheetDispSteelArrRect4* sheet = nullptr;
    std::vector<int> reported;

private:
    wxStaticText* shown_ = nullptr;
};

// Gives each layer values derived from its face, so a mixed-up page shows. Face 1 with 4 layers
// gets D29 at 100, 175, 250 and 325, with 12 - 1 = 11 bars and 1935.5 × 2 = 3871.0 per layer.
void AddLayers(CRcBase& section, int face, int layers) {
    for (int i = 0; i < layers; ++i)
        result_fixtures::AddShownLayer(section, face, face < 2 ? "D29" : "D22", 100.0 + 75.0 * i, 12 - face, 0.0, 150.0,
                                       150.0, 1935.5 * (face + 1));
}

TEST(SteelArrRect4Sheet, EmbeddedItShowsEachFaceAndTellsTheHostWhichIsInFront) {
    // This test does not use the fixture, so it needs a scope and a unit system of its own.
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    CRcRectangle section(1500.0, 1200.0, 0.0, 0.0);
    AddLayers(section, 0, 1);
    AddLayers(section, 1, 4);
    AddLayers(section, 2, 2);
    // face 3 holds no bars
    auto* window = new RectHost;
    // The host is on the heap because `Destroy()` deletes it; this reference is not to be used
    // after that.
    RectHost& host = *window;
    host.sheet->ShowSection(&section);
    ASSERT_TRUE(sheets::AttachSheetAsChild(host, *host.sheet));
    ASSERT_TRUE(sheets::PlaceSheetOverControl(host, *host.sheet, 1836));
    host.Show();
    guitest::PumpEvents();

    pier::CPSheetDispSteelArrRect4& sheet = *host.sheet;
    ASSERT_EQ(sheet.PageCount(), 4);
    const char* tabs[] = {"終点側", "起点側", "左側", "右側"};
    for (int tab = 0; tab < 4; ++tab) {
        EXPECT_EQ(sheet.GetBookCtrl()->GetPageText(static_cast<size_t>(tab)), U(tabs[tab]));
        EXPECT_EQ(sheet.FacePage(tab).m_nFace, tab);
    }
    // Rows: max(4, layers + 1).
    EXPECT_EQ(sheet.FacePage(0).Grid().Rows(), 4);
    // Four layers and the heading make 5 rows. One layer would need 2 and an empty face 1, and
    // both are raised to 4.
    EXPECT_EQ(sheet.FacePage(1).Grid().Rows(), 5);
    EXPECT_EQ(sheet.FacePage(3).Grid().Rows(), 4);
    EXPECT_EQ(sheet.FacePage(3).Grid().TextMatrix(1, 0), "");
    EXPECT_EQ(sheet.FacePage(1).Grid().TextMatrix(4, 0), "4段");
    EXPECT_EQ(sheet.FacePage(1).Grid().TextMatrix(1, 3), "11");
    EXPECT_EQ(sheet.FacePage(1).Grid().TextMatrix(1, 5), "3871.0");
    EXPECT_EQ(sheet.FacePage(1).Grid().Cols(), 6);
    guitest::ExpectGridShows(sheet.FacePage(2).Grid(), sheet.FacePage(2).ShownLayers());
    // Placing the sheet shows every page once and comes back to the first: the host's last word is
    // face 0, the page in front.
    ASSERT_FALSE(host.reported.empty());
    EXPECT_EQ(host.reported.back(), 0);
    guitest::SaveShot(host, "steel_arr_rect4_in_host");

    // The user goes through the tabs: each tells the host its face.
    for (int tab : {2, 1, 3, 0}) {
        // Starting from face 0, each step goes to a page that is not in front, so a report left
        // from the previous step cannot satisfy the check.
        sheet.ActivatePage(tab);
        guitest::PumpEvents();
        EXPECT_EQ(host.reported.back(), tab);
    }
    // Closing the host tells it nothing more: the pages go with their sheet.
    std::vector<int> afterClosing;
    // Replaces the callback that writes into the host, since the host is about to go. The local
    // vector outlives it and can still be read afterwards.
    host.sheet->SetOnPageShown([&afterClosing](int tab) { afterClosing.push_back(tab); });
    window->Destroy();
    // `Destroy()` on a top-level window only schedules the deletion; pumping events carries it
    // out, so the check has to follow.
    guitest::PumpEvents();
    EXPECT_TRUE(afterClosing.empty());
}

}  // namespace
