// The design-condition forms in the program's main window: each shown from its input item, its
// settings button pressed with the dialog answered by the test, the model and the controls checked.

#include <wx/notebook.h>
#include <wx/textctrl.h>

#include "common/model/globals.h"
#include "common/ui/markup_static.h"
#include "form_window.h"
#include "gui/common/user_actions.h"
#include "gui/gui_test_support.h"
#include "pier/ui/forms/conditions/condition_blocks.h"
#include "pier/ui/forms/conditions/view/condition_views.h"
#include "pier/ui/forms/soil/earth_press_blocks.h"
#include "pier/ui/forms/soil/view/tarvo_ep_view.h"
#include "pier/ui/sheets/sheet_commands.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/wx_text.h"

namespace formtest {
namespace {

using namespace pier::ui;

TEST_F(FormWindow, TheTitleFormTakesTheTitleFromItsDialog) {
    Show(CFDataTitle::kFormId);
    EXPECT_EQ(Text(CFDataTitle::kTitleLabel), U("表題"));
    // The answer is registered before the click, because the click is what opens the dialog. The
    // lambda takes the dialog's place: it edits the block by reference and returns the id of the
    // button that closed it.
    opener_.Answer<std::string>("CTitleDlg", [](std::string& title) {
        title = "P1橋脚 設計計算";
        return forms::kIdOk;
    });
    Click(CFDataTitle::kSettingsButton);
    EXPECT_EQ(Text(CFDataTitle::kTitleEdit), U("P1橋脚 設計計算"));
    EXPECT_EQ(Doc().GetHeader().GetText(), "P1橋脚 設計計算");
    EXPECT_TRUE(Doc().IsModified());
    // The edit only displays the title; being read-only, it leaves the dialog as the way to change
    // it on this form.
    EXPECT_TRUE(static_cast<wxTextCtrl*>(Control(CFDataTitle::kTitleEdit))->HasFlag(wxTE_READONLY));
    Picture("150_title");
}

TEST_F(FormWindow, TheUnitWeightFormShowsThreeTabsWithTheUnitsOfTheSystem) {
    // Set before the form is shown, since the captions and the number of decimals depend on it:
    // with 1 the unit reads kN and 24.5 has one decimal.
    g_UnitSystem = 1;
    auto& view = ShowAs<CFDataUnitWeightView>(CFDataUnitWeight::kFormId);
    ASSERT_NE(view.Sheet(), nullptr);
    ASSERT_EQ(view.Sheet()->GetPageCount(), 3u);
    EXPECT_EQ(view.Sheet()->GetPageText(2), U("土"));
    EXPECT_FALSE(Control(CFDataUnitWeight::kSheetPlaceholder)->IsShown());
    EXPECT_EQ(Text(CFDataUnitWeight::kBeam), "24.5");
    EXPECT_EQ(Text(CFDataUnitWeight::kStepSoilSubmerged), "9.0");
    // The pointer is used again after UpdateViews below, so a refresh has to change the caption in
    // place and not recreate the control.
    auto* unit = dynamic_cast<CMarkupStatic*>(Control(CFDataUnitWeight::kWaterUnit));
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->GetMarkup(), "kN/@RU[m][3]");
    Picture("215_unit_weight");

    opener_.Answer<UnitWeightSheetBlock>("CDataUWPropSheet", [](UnitWeightSheetBlock& b) {
        b.weights.m_dSurcharge = 19.0;
        return forms::kIdOk;
    });
    Click(CFDataUnitWeight::kSettingsButton);
    EXPECT_EQ(Text(CFDataUnitWeight::kSurcharge), "19.0");
    EXPECT_DOUBLE_EQ(Model().GetUnitWeight().m_dSurcharge, 19.0);

    // The program's units change: the captions follow.
    g_UnitSystem = 0;
    // Assigning the global alone tells no view, so the refresh is asked for here. The surcharge is
    // not converted: 19.0 becomes 19.00 under the tf caption, the same number with one more
    // decimal.
    UpdateViews();
    EXPECT_EQ(unit->GetMarkup(), "tf/@RU[m][3]");
    EXPECT_EQ(Text(CFDataUnitWeight::kSurcharge), "19.00");
}

TEST_F(FormWindow, TheSeismicCoefficientFormShowsBothDirections) {
    auto& view = ShowAs<CFDataHSCView>(CFDataHSC::kFormId);
    ASSERT_EQ(view.Sheet()->GetPageCount(), 2u);
    EXPECT_EQ(view.Sheet()->GetPageText(1), U("橋軸直角方向"));
    EXPECT_EQ(Text(1343), "0.20");
    opener_.Answer<KhSheetBlock>("CDataHSCPropSheet", [](KhSheetBlock& b) {
        // Index 1 is the direction of the second tab, so the result is looked for in control 789
        // and in GetFootingKh(1).
        b.directions[1].m_dFooting = 0.3;
        return forms::kIdOk;
    });
    Click(CFDataHSC::kSettingsButton);
    EXPECT_EQ(Text(789), "0.30");
    EXPECT_DOUBLE_EQ(Model().GetKhInfo().GetFootingKh(1), 0.3);
    // The changed value is on the second tab, which has to be in front before the picture is
    // taken.
    view.Sheet()->SetSelection(1);
    guitest::PumpEvents();
    Picture("235_seismic_coefficients");
}

// A user whose window is small: the seismic coefficient form (its sheet over the settings button)
// is taller than its pane, so the pane scrolls rather than squeeze the button to nothing; scrolled
// to the bottom as its scroll bar takes it, the button shows whole and a click on it opens the dialog.
TEST_F(FormWindow, TheSeismicCoefficientFormScrollsToItsWholeSettingsButtonInASmallWindow) {
    // The frame is shrunk and its layout settled before the form is shown, so the form meets the
    // low pane from its first layout.
    frame_->SetSize(wxSize(900, 460));
    guitest::PumpEvents();
    auto& view = ShowAs<CFDataHSCView>(CFDataHSC::kFormId);
    guitest::PumpEvents();
    const wxRect pane(view.GetClientSize());
    // A precondition of the test: in a pane as high as the content nothing would scroll, and the
    // checks below would say nothing about scrolling.
    ASSERT_LT(pane.height, view.ContentLeastSize().y) << "the window leaves the form a pane lower than it";
    EXPECT_TRUE(view.IsScrollbarShown(wxVERTICAL));
    EXPECT_GT(view.GetScrollRange(wxVERTICAL), view.GetScrollThumb(wxVERTICAL)) << "the scroll bar has room to move";

    wxWindow& button = *Control(CFDataHSC::kSettingsButton);
    EXPECT_GE(button.GetSize().y, button.GetBestSize().y) << "the button keeps its height";
    // The pane's rectangle starts at 0,0 and the button's position already includes the scroll
    // offset, so the two compare directly before and after scrolling.
    EXPECT_GT(button.GetRect().GetBottom(), pane.GetBottom()) << "the button lies below the pane until scrolled to";
    guitest::SaveShot(*frame_, "235_small_window");

    // A bottom event goes to the end of the range whatever position it carries, so 0 serves here.
    // It passes through the view's own handlers, as one from the scroll bar does.
    wxScrollWinEvent toBottom(wxEVT_SCROLLWIN_BOTTOM, 0, wxVERTICAL);
    toBottom.SetEventObject(&view);
    view.ProcessWindowEvent(toBottom);
    guitest::PumpEvents();
    EXPECT_TRUE(pane.Contains(button.GetRect())) << "scrolled to the bottom, the button shows whole";
    // The sheet moved up with the button: it stays over it.
    EXPECT_LT(view.Sheet()->GetParent()->GetRect().GetBottom(), button.GetRect().GetTop());
    guitest::SaveShot(*frame_, "235_small_window_scrolled");

    // The click below is aimed at the button's window and not at a control id, so the frame is
    // brought to the front first.
    frame_->Raise();
    guitest::Click(button);
    // Must stop the test when it fails, because back() on an empty list is undefined.
    ASSERT_FALSE(opener_.AskedFor().empty()) << "the click opens the settings dialog";
    EXPECT_EQ(opener_.AskedFor().back().className, "CDataHSCPropSheet");
}

TEST_F(FormWindow, TheSurchargeSoilFormEnablesWhatTheShapeUses) {
    Show(CFDataSoil::kFormId);
    EXPECT_EQ(Text(CFDataSoil::kShape), U("上載土なし"));
    EXPECT_FALSE(Control(CFDataSoil::kHeight)->IsEnabled());
    opener_.Answer<CTarvoSoilData>("CDataSoilPropSheet", [](CTarvoSoilData& b) {
        // Shape 2 is the constant height: it uses the height, shown as 1.500, but no slope, so one
        // control is enabled and the other is not. The inertia setting of 2 likewise enables the
        // inertia range.
        b.m_nShape = 2;
        b.m_dHd = 1.5;
        b.m_nSeismicInertia = 2;
        b.m_dHdLimit = 0.5;
        return forms::kIdOk;
    });
    Click(CFDataSoil::kSettingsButton);
    EXPECT_EQ(Text(CFDataSoil::kShape), U("一定高さ"));
    EXPECT_EQ(Text(CFDataSoil::kHeight), "1.500");
    EXPECT_TRUE(Control(CFDataSoil::kHeight)->IsEnabled());
    EXPECT_FALSE(Control(CFDataSoil::kSlope)->IsEnabled());
    EXPECT_TRUE(Control(CFDataSoil::kInertiaRange)->IsEnabled());
    EXPECT_DOUBLE_EQ(Model().GetSoilData().m_dHdLimit, 0.5);
    Picture("243_surcharge_soil");
}

TEST_F(FormWindow, TheWaterLevelFormFillsItsTable) {
    Show(CFDataWaterLevel::kFormId);
    EXPECT_EQ(Text(CFDataWaterLevel::kHeadSeismic), U("地震時"));
    opener_.Answer<WaterLevelRecords>("CPSheetWaterLevel", [](WaterLevelRecords& b) {
        // Only the first record is changed. Its buoyancy of 1 and calculation flag of 0 become the
        // words checked in 1404 and 1406.
        b[0].m_nBuoyancy = 1;
        b[0].m_dHw = 2.75;
        b[0].m_nCalcWithoutBuoyancy = 0;
        return forms::kIdOk;
    });
    Click(CFDataWaterLevel::kSettingsButton);
    EXPECT_EQ(Text(1404), U("考慮する"));
    EXPECT_EQ(Text(1406), U("計算しない"));
    // The padding is part of the text: the number is right-aligned to ten characters, five spaces
    // and then 2.750, before the unit.
    EXPECT_EQ(Text(1408), U("     2.750 m"));
    EXPECT_TRUE(Control(1408)->IsEnabled());
    EXPECT_FALSE(Control(1409)->IsEnabled());
    // The texts lie inside the table: the column of "常時" from 120 to 200 dialog units.
    const wxRect cell = Control(1404)->GetRect();
    // Dialog units scale with the form's font, so the column is converted to pixels before it is
    // compared. Only the text's top left corner is checked, not its whole width.
    const wxRect column = platform::DialogRectToPixels(*frame_->CurrentForm(), wxRect(120, 60, 80, 25));
    EXPECT_TRUE(column.Contains(cell.GetTopLeft())) << cell.x << "," << cell.y;
    Picture("247_water_level");
}

TEST_F(FormWindow, TheStepEarthPressureFormOfTheDesignConditionsOpensItsDialogs) {
    Show(CFDataTarvoEp::kFormId);
    EXPECT_EQ(Doc().m_nStepPressureMember, 3);
    EXPECT_EQ(Doc().m_nStepPressureLevel, 0);
    EXPECT_EQ(Text(CFDataTarvoEp::kInputMethod), U("土圧係数を計算する"));
    opener_.Answer<StepEarthPressBlock>("CStepEarthPressDlg", [](StepEarthPressBlock& b) {
        // The dialog is handed the same member, 3, that the document held once the form was shown.
        EXPECT_EQ(b.kind, 3);
        b.record.m_nInputMethod = 1;
        return forms::kIdOk;
    });
    Click(CFDataTarvoEp::kSettingsButton);
    EXPECT_EQ(Text(CFDataTarvoEp::kInputMethod), U("土圧力を入力する"));
    // With the pressure typed in directly, the water value is masked by exactly 31 asterisks and
    // its seismic label is disabled.
    EXPECT_EQ(Text(CFDataTarvoEp::kWaterNormal), wxString(31, '*'));
    EXPECT_FALSE(Control(CFDataTarvoEp::kWaterSeismicLabel)->IsEnabled());
    // No answer is registered for this dialog; the test checks only which one was asked for.
    // back() reads the latest request, as the settings button has already made one.
    Click(CFDataTarvoEp::kDetailButton);
    EXPECT_EQ(opener_.AskedFor().back().className, "CEarthPressForceDlg");
    Picture("251_step_earth_pressure");
}

}  // namespace
}  // namespace formtest
