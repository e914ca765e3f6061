// The seismic coefficient and unit-weight sheets on the screen: values shown in the unit system's
// format with their units, a bad value caught when its field is left (one message even when the click
// lands in another field), Enter on a bad value keeping the sheet open on that page, a failing page
// brought to the front, Cancel without a question.

#include "common/ui/dialogs/view/kh_sheet.h"
#include "common/ui/dialogs/view/unit_weight_sheet.h"
#include "common/ui/markup_static.h"
#include "gui/common/user_actions.h"

#include <gtest/gtest.h>
#include <wx/bookctrl.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

namespace {

wxTextCtrl& SheetEdit(wxWindow& sheet, int id) { return *static_cast<wxTextCtrl*>(sheet.FindWindow(id)); }
std::string SheetText(wxWindow& sheet, int id) { return SheetEdit(sheet, id).GetValue().utf8_string(); }

TEST(SeismicCoefficientSheet, ANewDocumentsValuesShowAndABadValueKeepsItsPageInFront) {
    auto* sheet = new CDataHSCPropSheet(nullptr);
    CKhDirectionInfo fresh;
    sheet->Presenter().CopyIn(0, fresh);
    sheet->Presenter().CopyIn(1, fresh);
    guitest::DialogRun run;
    std::vector<std::string> shown;
    int pageAfterEnter = -1;
    bool openAfterEnter = false;
    const int result = run.Run(*sheet, [&] {
        for (const KhFieldRow& row : kPierKhSheetLayout.rows) shown.push_back(SheetText(sheet->Page(0), row.editId));
        guitest::SaveShot(*sheet, "seismic_coefficient_sheet");
        // On the perpendicular page: 100.01 in 段差背面土圧用, then Enter.
        sheet->ActivatePage(1);
        guitest::PumpEvents();
        wxTextCtrl& step = SheetEdit(sheet->Page(1), 1342);
        ASSERT_TRUE(guitest::FocusOn(step));
        guitest::TypeInto(step, "100.01");
        guitest::PressKey(WXK_RETURN);
        guitest::PumpUntil([&] { return !run.Messages().empty(); });
        guitest::PumpEvents();
        pageAfterEnter = sheet->ActivePage();
        openAfterEnter = sheet->IsModal();
        // A click into another field of the page checks the pending one again: one more message.
        guitest::Click(SheetEdit(sheet->Page(1), 1332));
        guitest::PumpUntil([&] { return run.Messages().size() >= 2; });
        guitest::PumpEvents();
        // Corrected, OK closes.
        ASSERT_TRUE(guitest::FocusOn(step));
        guitest::TypeInto(step, "100");
        guitest::Click(*sheet->FindWindow(wxID_OK));
    });
    EXPECT_EQ(shown, (std::vector<std::string>{"0.20", "0.20", "0.20", "0.20", "0.00", "0.20"}));
    EXPECT_EQ(pageAfterEnter, 1);
    EXPECT_TRUE(openAfterEnter);
    ASSERT_EQ(run.Messages().size(), 2u);
    EXPECT_EQ(run.Messages()[0], "0.00 から 100.00 の範囲で入力してください");
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(sheet->Presenter().Result(1).m_dStepSoil, 100.0);
    EXPECT_EQ(sheet->Presenter().Result(0).m_dStepSoil, 0.2);
    sheet->Destroy();
}

TEST(UnitWeightSheet, ARefusedSoilValueBringsTheSoilPageBackWhenAnotherTabIsClicked) {
    auto* sheet = new CDataUWPropSheet(nullptr);
    sheet->Presenter().CopyIn(CUnitWeight(), 1);
    guitest::DialogRun run;
    std::string beam, caption;
    int pageAfterTab = -1;
    const int result = run.Run(*sheet, [&] {
        beam = SheetText(sheet->Page(0), 1312);
        guitest::SaveShot(*sheet, "unit_weight_sheet_concrete");
        sheet->ActivatePage(2);
        guitest::PumpEvents();
        EXPECT_EQ(sheet->ActivePage(), 2);
        EXPECT_TRUE(sheet->Page(2).IsShownOnScreen());
        caption = static_cast<CMarkupStatic*>(sheet->Page(2).FindWindow(UnitWeightSheetPresenter::kIdSoilUnit))->GetMarkup().utf8_string();
        wxTextCtrl& submerged = SheetEdit(sheet->Page(2), 1326);
        ASSERT_TRUE(guitest::FocusOn(submerged));
        guitest::TypeInto(submerged, "-0.1");
        // The user clicks the tab of the concrete page.
        wxBookCtrlBase* book = sheet->GetBookCtrl();
        wxUIActionSimulator sim;
        const wxRect tabs = book->GetScreenRect();
        sim.MouseMove(tabs.GetLeft() + 20, tabs.GetTop() + 10);
        guitest::PumpEvents();
        sim.MouseClick();
        guitest::PumpUntil([&] { return !run.Messages().empty(); });
        guitest::PumpEvents();
        pageAfterTab = sheet->ActivePage();
        guitest::Click(*sheet->FindWindow(wxID_CANCEL));
    });
    EXPECT_EQ(beam, "24.5");
    EXPECT_EQ(caption, "(単位：kN/@RU[m][3])");
    ASSERT_EQ(run.Messages().size(), 1u);
    EXPECT_EQ(run.Messages()[0], "0.0 から 1000.0 の範囲で入力してください");
    EXPECT_EQ(pageAfterTab, 2);
    EXPECT_EQ(result, wxID_CANCEL);  // Cancel never asks
    sheet->Destroy();
}

// A slow click on the sheet's Cancel (pressed, held while the toolkit moves the focus off the field,
// then released) with a value out of range typed on a page: no range message, the sheet cancelled.
TEST(SeismicCoefficientSheet, ASlowClickOnCancelChecksNoField) {
    auto* sheet = new CDataHSCPropSheet(nullptr);
    CKhDirectionInfo fresh;
    sheet->Presenter().CopyIn(0, fresh);
    sheet->Presenter().CopyIn(1, fresh);
    guitest::DialogRun run;
    bool openWhileHeld = false;
    const int result = run.Run(*sheet, [&] {
        wxTextCtrl& step = SheetEdit(sheet->Page(0), 1342);
        ASSERT_TRUE(guitest::FocusOn(step));
        guitest::TypeInto(step, "100.01");
        wxWindow& cancel = *sheet->FindWindow(wxID_CANCEL);
        guitest::SlowClick(cancel, [&] {
            EXPECT_TRUE(run.Messages().empty());
            openWhileHeld = sheet->IsModal();
        });
        guitest::PumpUntil([&] { return !sheet->IsModal(); });
    });
    EXPECT_TRUE(openWhileHeld);
    EXPECT_TRUE(run.Messages().empty()) << run.Messages().front();
    EXPECT_EQ(result, wxID_CANCEL);
    sheet->Destroy();
}

TEST(UnitWeightSheet, GravitationalUnitsShowTwoDecimalsAndTheirUnit) {
    auto* sheet = new CDataUWPropSheet(nullptr);
    sheet->Presenter().CopyIn(CUnitWeight(), 0);
    sheet->ActivatePage(2);
    guitest::DialogRun run;
    std::string beam, unit;
    run.Run(*sheet, [&] {
        guitest::SaveShot(*sheet, "unit_weight_sheet_soil_gravitational");
        beam = SheetText(sheet->Page(0), 1312);
        unit = static_cast<CMarkupStatic*>(sheet->Page(0).FindWindow(1314))->GetMarkup().utf8_string();
        guitest::Click(*sheet->FindWindow(wxID_OK));
    });
    EXPECT_EQ(beam, "24.50");
    EXPECT_EQ(unit, "tf/@RU[m][3]");
    sheet->Destroy();
}

}  // namespace
