// The stability forms of a direct foundation and the pile-arrangement form in the main window:
// the calculation on the small pier of the stability engine's tests with the counts on both result
// pages, the drawn table of the allowable values, the ground-data form of each method with its
// direction pages, the options, and the pile rows of a pile foundation.

#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>

#include "common/model/globals.h"
#include "common/ui/markup_static.h"
#include "form_window.h"
#include "gui/gui_test_support.h"
#include "pier/calc/stability/stability_fixture.h"
#include "pier/model/calc_status_bits.h"
#include "pier/model/stability/safety_basic_info.h"
#include "pier/model/pile/tarvo_pile_arrangement.h"
#include "pier/ui/forms/stability/stability_blocks.h"
#include "pier/ui/forms/stability/view/ground_views.h"
#include "pier/ui/forms/stability/view/stability_views.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

namespace formtest {
namespace {

using namespace pier::ui;

// Shows the stability and pile forms on a model set up by hand and reads their controls before and
// after a click. When a form asks for a dialog, the function given to opener_.Answer checks or
// changes the block and returns the user's choice, so no dialog is opened. The form must then show
// the new values, or stay as it was after a cancel. PageText reads a field on a sheet's page and
// returns "(none)" if the id is no text control, so an absent field cannot pass for an empty one.
wxString PageText(wxWindow* page, int id) {
    auto* edit = dynamic_cast<wxTextCtrl*>(page->FindWindow(id));
    return edit != nullptr ? edit->GetValue() : wxString("(none)");
}

// The count fields are empty until the button is pressed and filled directly afterwards, without
// the form being shown again.
TEST_F(FormWindow, TheStabilityCalculationShowsItsCountsOnBothPages) {
    g_UnitSystem = 1;
    pier_calc_test::PrepareStability(Model());
    auto& view = ShowAs<CFDataSafeCalcView>(CFDataSafeCalc::kFormId);
    ASSERT_NE(view.Sheet(), nullptr);
    wxNotebook* book = view.Sheet()->GetBookCtrl();
    ASSERT_EQ(book->GetPageCount(), 2u);
    EXPECT_EQ(book->GetPageText(0), U("橋軸方向"));
    EXPECT_EQ(book->GetPageText(1), U("橋軸直角方向"));
    // The button 50 × 14 dialog units at the top left, the sheet in the placeholder's 176 × 144.
    const wxSize button = Control(CFDataSafeCalc::kCalculateButton)->GetSize();
    EXPECT_EQ(button, platform::DialogSizeToPixels(view, 50, 14));
    EXPECT_EQ(view.Sheet()->GetSize(), platform::DialogSizeToPixels(view, 176, 144));
    // The placeholder only lends its rectangle; left visible it would lie in the same place as the
    // sheet.
    EXPECT_FALSE(Control(CFDataSafeCalc::kSheetPlaceholder)->IsShown());
    EXPECT_EQ(PageText(view.Page(0), SafeResultPage::kCaseCount), "");

    Click(CFDataSafeCalc::kCalculateButton);
    EXPECT_NE(Model().IsCalcDone(pier::CalcBit::Stability, 1), 0);
    EXPECT_TRUE(Doc().IsModified());
    // Without entered bearing factors the calculation runs straight through and asks for no
    // dialog, unlike in the next test.
    EXPECT_TRUE(opener_.AskedFor().empty());
    EXPECT_EQ(PageText(view.Page(0), SafeResultPage::kCaseCount), "5");
    EXPECT_EQ(PageText(view.Page(0), 1843), "0");
    // Compared with the model, as the second direction's count is not fixed here.
    EXPECT_EQ(PageText(view.Page(1), SafeResultPage::kCaseCount),
              wxString::Format("%d", Model().GetSafetyBasicInfo(1).m_nResultCount));
    EXPECT_TRUE(view.Page(0)->FindWindow(1846)->IsEnabled());
    EXPECT_FALSE(view.Page(0)->FindWindow(1847)->IsEnabled());
    EXPECT_FALSE(view.Page(1)->FindWindow(SafeResultPage::kStepFaceLabel)->IsEnabled());
    Picture("378_stability_calculation");
}

TEST_F(FormWindow, TheStabilityCalculationWithEnteredFactorsAsksTheFactorSheet) {
    pier_calc_test::PrepareStability(Model());
    // This flag makes the calculation stop and ask for the factors before it finishes.
    Model().GetSafetyDirectInfo().m_nBearingFactorInput = 1;
    auto& view = ShowAs<CFDataSafeCalcView>(CFDataSafeCalc::kFormId);
    opener_.Answer<BearingFactorSheetBlock>("CPSheetNcNqNr", [](BearingFactorSheetBlock& b) {
        // The block already carries five results for the first direction, as many as the case
        // count of a full calculation, so the cases exist before the factors are asked for.
        EXPECT_EQ(b.pages[0].results.size(), 5u);
        return forms::kIdCancel;
    });
    Click(CFDataSafeCalc::kCalculateButton);
    ASSERT_EQ(opener_.AskedFor().size(), 1u);
    // Cancel gives the calculation up: the document stays unmodified and the page shows no count.
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(PageText(view.Page(0), SafeResultPage::kCaseCount), "");
}

TEST_F(FormWindow, TheAllowableValuesSitInTheirDrawnTable) {
    // The unit system is a global that other tests change too, so it is set before the form writes
    // its texts; both the number of decimals and the unit caption depend on it.
    g_UnitSystem = 1;
    Model().GetSafetyDirectInfo().m_bStepSurfaceCheck = 0;
    Show(CFDataSafeAllow::kFormId);
    // The value is padded on the left with blanks, which belong to the compared text.
    EXPECT_EQ(Text(1738), "       600");
    EXPECT_EQ(Text(1781), "ea=B/ 3.0");
    EXPECT_EQ(Text(1761), "-");
    EXPECT_FALSE(Control(CFDataSafeAllow::kStepFaceLabel)->IsEnabled());
    auto* unit = dynamic_cast<CMarkupStatic*>(Control(CFDataSafeAllow::kUnitCaption));
    ASSERT_NE(unit, nullptr);
    // This is the markup as stored in the control, not the text as drawn.
    EXPECT_EQ(unit->GetMarkup(), "kN/@RU[m][2]");
    // The ordinary ground reaction lies in its cell of the table, drawn in pixels: columns 160-260,
    // row 45-75.
    const wxRect cell(160, 45, 100, 30);
    EXPECT_TRUE(cell.Contains(Control(1738)->GetRect())) << Control(1738)->GetRect().x;
    opener_.Answer<SafeAllowSheetBlock>("CPSheetSafeAllow", [](SafeAllowSheetBlock& b) {
        // One field of the block is changed; the form must show it after OK without being opened
        // again.
        b.ordinary.m_dQa = 700.0;
        return forms::kIdOk;
    });
    Click(CFDataSafeAllow::kSettingsButton);
    EXPECT_EQ(Text(1738), "       700");
    Picture("332_allowable_values");
}

// Three forms are shown in turn on the same model, so the methods set for one remain until the
// next part changes them.
TEST_F(FormWindow, EachGroundDataFormShowsItsDirectionPages) {
    // Edition 4, both methods 0: the form with the size effect.
    auto& size = ShowAs<CFDataSafeGraund4View>(CFDataSafeGraund4::kFormId);
    ASSERT_NE(size.Sheet(), nullptr);
    EXPECT_EQ(size.Sheet()->GetPageCount(), 2u);
    EXPECT_EQ(Text(1700), "-1/3");
    EXPECT_EQ(size.Page(0)->FindWindow(1682), nullptr) << "no slope on this form";

    // A slope method: the slope values, enabled on the step direction's page only.
    Model().GetSafetyDirectInfo().m_nSlopeCapacityMethod = 1;
    Model().GetSafetyDirectInfo().m_slopes[0].m_dBeta = 20.0;
    auto& slope = ShowAs<CFDataSafeGraund2View>(CFDataSafeGraund2::kFormId);
    EXPECT_EQ(PageText(slope.Page(0), 1682), "20.00");
    EXPECT_TRUE(slope.Page(0)->FindWindow(1682)->IsEnabled());
    EXPECT_FALSE(slope.Page(1)->FindWindow(1682)->IsEnabled());
    EXPECT_FALSE(slope.Page(1)->FindWindow(2066)->IsEnabled());
    opener_.Answer<GroundDataBlock>("CGroundData373Dlg", [](GroundDataBlock& b) {
        // Given as 0.75 and shown with three decimals as "0.750".
        b.directions[0].h1 = 0.75;
        return forms::kIdOk;
    });
    Click(CFDataSafeGraund2::kSettingsButton);
    EXPECT_EQ(PageText(slope.Page(0), 1679), "0.750");
    Picture("370_ground_data_slope");

    Model().GetSafetyDirectInfo().m_nSlopeCapacityMethod = 3;
    // With this flag at 1 the form leaves field 1823 empty and disables control 2064.
    Model().GetSafetyDirectInfo().m_nSizeEffectFixed = 1;
    Show(CFDataSafeGraund3::kFormId);
    EXPECT_EQ(Text(1823), "");
    EXPECT_FALSE(Control(2064)->IsEnabled());
    Picture("376_ground_data_later_manuals");
}

TEST_F(FormWindow, TheOptionFormShowsItsWordsAndGamma) {
    // Method 4 uses gamma, so the value is shown and its label enabled; the answer below switches
    // to method 0.
    Model().GetSafetyDirectInfo().m_nSlopeCapacityMethod = 4;
    Model().GetSafetyDirectInfo().m_dGamma = 1.5;
    Show(CFDataSafeOption::kFormId);
    EXPECT_EQ(Text(1735), U("NEXCO(旧道路公団)設計要領(H21)"));
    EXPECT_EQ(Text(1074), "1.5");
    EXPECT_TRUE(Control(1073)->IsEnabled());
    EXPECT_EQ(Text(1768), U("荷重傾斜を考慮"));
    opener_.Answer<SafeOptionSheetBlock>("CPSheetSafeOption", [](SafeOptionSheetBlock& b) {
        b.options.m_nSlopeCapacityMethod = 0;
        return forms::kIdOk;
    });
    Click(CFDataSafeOption::kSettingsButton);
    // Without a method that uses gamma the field shows a row of 29 asterisks, although the model
    // may still hold a number.
    EXPECT_EQ(Text(1074), wxString(29, '*'));
    EXPECT_FALSE(Control(1073)->IsEnabled());
    Picture("329_stability_options");
}

// The grids have a heading row plus one row for each pile row, and the total is the product of
// both directions.
TEST_F(FormWindow, ThePileFormShowsTheRowsOfAPileFoundation) {
    Model().SetFoundationType(1);
    pier::CTarvoFootingShape shape;
    shape.m_dWidth = 6.0;
    shape.m_dTop[pier::StepProfile::H1] = 1.5;
    shape.m_dTop[pier::StepProfile::B1] = 8.0;
    Model().SetFootingShape(shape);
    pier::CTarvoPileArrangement& piles = Model().GetPileArrangement();
    piles.SetRowCount(0, 3);
    piles.SetRowCount(1, 2);
    // The total is not derived from SetRowCount alone: CountPiles has to follow each change. Here
    // 3 × 2 = 6, and after the dialog 5 × 2 = 10.
    piles.CountPiles();
    piles.m_dDiameter = 1.0;
    piles.m_strName = "場所打ち杭";
    auto& view = ShowAs<CFDataSafetyPileArrangementView>(CFDataSafetyPileArrangement::kFormId);
    EXPECT_EQ(Text(1409), "6");
    EXPECT_EQ(view.RowGrid(0)->Rows(), 4);
    EXPECT_EQ(view.RowGrid(0)->TextMatrix(3, 0), "3");
    // Direction 1 has two rows, so its third line is blank even though the first direction's grid
    // fills that line.
    EXPECT_EQ(view.RowGrid(1)->TextMatrix(3, 0), "");
    opener_.Answer<pier::CTarvoPileArrangement>("CPileArrangementDlg", [](pier::CTarvoPileArrangement& p) {
        p.SetRowCount(0, 5);
        p.CountPiles();
        return forms::kIdOk;
    });
    Click(CFDataSafetyPileArrangement::kSettingsButton);
    // The view is fetched from the frame again, because a change of the data may replace the form
    // and the earlier reference would then be stale.
    auto* now = dynamic_cast<CFDataSafetyPileArrangementView*>(frame_->CurrentForm());
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->RowGrid(0)->Rows(), 6);
    EXPECT_EQ(Text(1409), "10");
    // The pile count is also kept in the volume data, which must follow the arrangement.
    EXPECT_EQ(Model().GetVolume().m_nPileCount, 10);
    Picture("488_pile_arrangement");
}

}  // namespace
}  // namespace formtest
