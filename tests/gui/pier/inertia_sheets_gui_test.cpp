// The superstructure inertia sheets on the screen: the footing's editable sheet with its four type
// tabs per direction (a refused khcF keeps its tab in front and gives the old value back; a value
// typed and confirmed with OK without leaving its field is kept), Cancel handing nothing back, and
// the column's display sheet placed in a window over its placeholder and shown anew.

#include "common/model/globals.h"
#include "gui/common/opener_run.h"
#include "gui/common/user_actions.h"
#include "gui/pier/forms/form_window.h"
#include "pier/ui/forms/column/f_data_column_lv2_eq_info.h"
#include "pier/ui/sheets/inertia/view/inertia_sheets.h"
#include "platform/ui/wx_text.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

using pier::EqInfoKhPagePresenter;
using pier::InertiaHostKind;
using pier::InertiaPageInputs;

pier::CEqLV2SuperStructWeightInfo Record(double weight) {
    pier::CEqLV2SuperStructWeightInfo record;
    record.m_nDeadLoadCase = 0;
    record.m_strCaseName = "死荷重";
    record.m_dWU = {weight, weight};
    record.m_dHU = {1.5, 1.5};
    record.m_dKhcF = {0.6, 1.2};
    record.m_dKhcG = {0.5, 1.0};
    return record;
}

std::array<InertiaPageInputs, 2> Pages() {
    std::array<InertiaPageInputs, 2> pages;
    for (InertiaPageInputs& page : pages) {
        page.records = {Record(1000.0), Record(2000.0)};
        page.caseNames = {"死荷重", "活荷重"};
    }
    return pages;
}

wxTextCtrl& Edit(wxWindow& page, int id) { return *static_cast<wxTextCtrl*>(page.FindWindow(id)); }

class InertiaSheetsOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        g_UnitSystem = 1;
        frame = new wxFrame(nullptr, wxID_ANY, "host");
    }
    void TearDown() override {
        frame->Destroy();
        guitest::PumpEvents();
    }
    // A form on the shown frame with the placeholder the display sheet is placed over, as the
    // inertia forms lay it out.
    wxPanel* ShownFormWithDisplayPlaceholder() {
        auto* form = new wxPanel(frame);
        auto* placeholder = new wxPanel(form, pier::SuperInertiaSheetPresenter::kDisplayPlaceholder,
                                        wxDefaultPosition, wxSize(560, 330));
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(placeholder, 1, wxEXPAND);
        form->SetSizer(sizer);
        frame->SetClientSize(600, 380);
        frame->Show();
        return form;
    }
    test_support::GlobalsScope globals;
    wxFrame* frame = nullptr;
    guitest::OpenerRun run;
};

TEST_F(InertiaSheetsOnScreen, TheFootingSheetKeepsARefusedTabInFrontAndTakesAnUnleftValueOnOk) {
    std::array<InertiaPageInputs, 2> pages = Pages();
    int result = 0;
    std::vector<wxString> tabs, typeTabs;
    int typeTabAfterRefusal = -1;
    std::string restored;
    ASSERT_TRUE(run.Run([&] { result = pier::RunSuperInertiaSheet(frame, InertiaHostKind::Footing, pages); },
                        [&](wxDialog& dialog) {
                            auto& sheet = dynamic_cast<pier::CPSheetFootingEqInfo2&>(dialog);
                            for (int i = 0; i < 2; ++i) tabs.push_back(sheet.GetBookCtrl()->GetPageText(static_cast<std::size_t>(i)));
                            pier::CInertiaTypeSheet& types = sheet.DirectionPage(0).TypeSheet();
                            for (int i = 0; i < types.PageCount(); ++i) {
                                typeTabs.push_back(types.GetBookCtrl()->GetPageText(static_cast<std::size_t>(i)));
                            }
                            guitest::SaveShot(sheet, "inertia_footing_sheet");
                            // khcF 12 on the third tab, then a click on khcG.
                            types.ActivatePage(2);
                            guitest::PumpEvents();
                            wxWindow& third = types.TypePage(2);
                            ASSERT_TRUE(guitest::FocusOn(Edit(third, EqInfoKhPagePresenter::kKhcF)));
                            guitest::TypeInto(Edit(third, EqInfoKhPagePresenter::kKhcF), "12");
                            guitest::Click(Edit(third, EqInfoKhPagePresenter::kKhcG));
                            guitest::PumpUntil([&] { return !run.Messages().empty(); });
                            guitest::PumpEvents();
                            typeTabAfterRefusal = types.ActivePage();
                            restored = Edit(third, EqInfoKhPagePresenter::kKhcF).GetValue().utf8_string();
                            // WU typed on the fourth tab and OK at once.
                            types.ActivatePage(3);
                            guitest::PumpEvents();
                            wxWindow& fourth = types.TypePage(3);
                            ASSERT_TRUE(guitest::FocusOn(Edit(fourth, EqInfoKhPagePresenter::kWeight)));
                            guitest::TypeInto(Edit(fourth, EqInfoKhPagePresenter::kWeight), "4321.5");
                            guitest::Click(*sheet.FindWindow(wxID_OK));
                        }));
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(tabs, (std::vector<wxString>{U("橋軸方向"), U("橋軸直角方向")}));
    EXPECT_EQ(typeTabs, (std::vector<wxString>{U("ﾀｲﾌﾟⅠ(起点側)"), U("ﾀｲﾌﾟⅠ(終点側)"), U("ﾀｲﾌﾟⅡ(起点側)"),
                                              U("ﾀｲﾌﾟⅡ(終点側)")}));
    ASSERT_EQ(run.Messages().size(), 1u);
    EXPECT_EQ(run.Messages()[0], "0.00 から 10.00 の範囲で入力してください");
    EXPECT_EQ(typeTabAfterRefusal, 2);
    EXPECT_EQ(restored, "1.20");
    EXPECT_DOUBLE_EQ(pages[0].records[1].m_dWU[1], 4321.5);
    EXPECT_DOUBLE_EQ(pages[0].records[0].m_dKhcF[1], 1.2);
}

// OK at once, no tab but the first in front: the tabs not made yet hand their records back whole
// (each value kept to its last digit, the second side with the first side's case).
TEST_F(InertiaSheetsOnScreen, OkAtOnceHandsBackTheRecordsOfTabsNeverShown) {
    std::array<InertiaPageInputs, 2> pages = Pages();
    for (std::size_t d = 0; d < 2; ++d)
        for (std::size_t side = 0; side < 2; ++side) {
            pier::CEqLV2SuperStructWeightInfo& record = pages[d].records[side];
            record.m_dWU = {1234.56789 + 1000.0 * static_cast<double>(d) + 100.0 * static_cast<double>(side), 987.654321};
            record.m_dHU = {2.0 + 0.001 * static_cast<double>(side), 3.125};
            record.m_dKhcF = {0.35, 0.8 + 0.01 * static_cast<double>(d)};
            record.m_dKhcG = {0.25, 0.45 + 0.01 * static_cast<double>(side)};
        }
    const std::array<InertiaPageInputs, 2> before = pages;
    int result = 0;
    bool laterMade = true;
    ASSERT_TRUE(run.Run([&] { result = pier::RunSuperInertiaSheet(frame, InertiaHostKind::Footing, pages); },
                        [&](wxDialog& dialog) {
                            auto& sheet = dynamic_cast<pier::CPSheetFootingEqInfo2&>(dialog);
                            laterMade = sheet.DirectionPage(1).HasTypeSheet() ||
                                        sheet.DirectionPage(0).TypeSheet().PageAt(3).HasControls();
                            guitest::Click(*sheet.FindWindow(wxID_OK));
                        }));
    EXPECT_EQ(result, wxID_OK);
    EXPECT_FALSE(laterMade) << "the later tabs were made as the sheet opened";
    for (std::size_t d = 0; d < 2; ++d)
        for (std::size_t side = 0; side < 2; ++side) {
            SCOPED_TRACE("direction " + std::to_string(d) + ", side " + std::to_string(side));
            const pier::CEqLV2SuperStructWeightInfo& got = pages[d].records[side];
            const pier::CEqLV2SuperStructWeightInfo& was = before[d].records[side];
            EXPECT_EQ(got.m_dWU, was.m_dWU) << "a weight of a tab never shown changed";
            EXPECT_EQ(got.m_dHU, was.m_dHU);
            EXPECT_EQ(got.m_dKhcF, was.m_dKhcF);
            EXPECT_EQ(got.m_dKhcG, was.m_dKhcG);
            EXPECT_EQ(got.m_nDeadLoadCase, before[d].records[0].m_nDeadLoadCase);
        }
}

TEST_F(InertiaSheetsOnScreen, CancelHandsNothingBack) {
    std::array<InertiaPageInputs, 2> pages = Pages();
    int result = 0;
    ASSERT_TRUE(run.Run([&] { result = pier::RunSuperInertiaSheet(frame, InertiaHostKind::Column, pages); },
                        [&](wxDialog& dialog) {
                            auto& sheet = dynamic_cast<pier::CPSheetFootingEqInfo&>(dialog);
                            wxWindow& page = sheet.DirectionPage(0);
                            wxTextCtrl& number = Edit(page, pier::InertiaHostPagePresenter::kCaseNumber);
                            ASSERT_TRUE(guitest::FocusOn(number));
                            guitest::TypeInto(number, "2");
                            guitest::Click(Edit(sheet.DirectionPage(0).TypeSheet().TypePage(0), EqInfoKhPagePresenter::kKhcF));
                            EXPECT_EQ(Edit(page, pier::InertiaHostPagePresenter::kCaseName).GetValue(), U("活荷重"));
                            guitest::SaveShot(sheet, "inertia_column_sheet");
                            guitest::Click(*sheet.FindWindow(wxID_CANCEL));
                        }));
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_EQ(pages[0].records[0].m_nDeadLoadCase, 0);
}

TEST_F(InertiaSheetsOnScreen, TheDisplaySheetSitsOverItsPlaceholderAndShowsNewData) {
    wxPanel* form = ShownFormWithDisplayPlaceholder();
    std::array<InertiaPageInputs, 2> pages = Pages();
    pages[0].typeChoice = 1;
    auto* sheet = new pier::CPSheetFootingEQInfoF(form);
    for (int d = 0; d < 2; ++d) sheet->Presenter().CopyIn(d, pages[static_cast<std::size_t>(d)]);
    ASSERT_TRUE(sheet->PlaceOver(*form, pier::SuperInertiaSheetPresenter::kDisplayPlaceholder));
    guitest::PumpEvents();
    pier::CInertiaHostPage& page = sheet->DirectionPage(0);
    wxWindow& typeTwo = page.TypeSheet().TypePage(1);
    EXPECT_FALSE(typeTwo.FindWindow(EqInfoKhPagePresenter::kKhcF)->IsEnabled());
    EXPECT_EQ(Edit(typeTwo, EqInfoKhPagePresenter::kKhcF).GetValue(), "");
    EXPECT_FALSE(Edit(page.TypeSheet().TypePage(0), EqInfoKhPagePresenter::kKhcF).IsEditable());
    EXPECT_EQ(page.FindWindow(pier::InertiaHostPagePresenter::kCaseNameShown)->GetLabel(), U("死荷重"));
    guitest::SaveShot(*frame, "inertia_display_sheet");

    pages[0].records[0].m_dKhcF[0] = 0.85;
    pages[0].records[0].m_nDeadLoadCase = 1;
    pages[0].records[0].m_strCaseName = "活荷重";
    sheet->Redisplay(0, pages[0]);
    EXPECT_EQ(Edit(page.TypeSheet().TypePage(0), EqInfoKhPagePresenter::kKhcF).GetValue(), "0.85");
    EXPECT_EQ(page.FindWindow(pier::InertiaHostPagePresenter::kCaseNumberShown)->GetLabel(), "2");
    EXPECT_EQ(page.FindWindow(pier::InertiaHostPagePresenter::kCaseNameShown)->GetLabel(), U("活荷重"));
}

// The footing's display sheet on a shown window makes only what its tabs in front show: the first
// direction's type sheet with its first type page. A page made later, when its tab first comes to
// the front as a user's click brings it, shows the values of the latest redisplay, not those of
// the sheet's placing; the second direction makes its type sheet when its tab comes to the front.
TEST_F(InertiaSheetsOnScreen, TheFootingDisplaySheetMakesEachTypePageWhenItsTabFirstComesToTheFront) {
    wxPanel* form = ShownFormWithDisplayPlaceholder();
    std::array<InertiaPageInputs, 2> pages = Pages();
    auto* sheet = new pier::CPSheetFootingEQInfoF2(form);
    for (int d = 0; d < 2; ++d) sheet->Presenter().CopyIn(d, pages[static_cast<std::size_t>(d)]);
    ASSERT_TRUE(sheet->PlaceOver(*form, pier::SuperInertiaSheetPresenter::kDisplayPlaceholder));
    guitest::PumpEvents();

    pier::CInertiaHostPage& first = sheet->DirectionPage(0);
    ASSERT_TRUE(first.HasTypeSheet());
    EXPECT_FALSE(sheet->DirectionPage(1).HasTypeSheet()) << "the second direction's type sheet was made with the sheet";
    pier::CInertiaTypeSheet& types = first.TypeSheet();
    ASSERT_EQ(types.PageCount(), 4);
    EXPECT_EQ(types.GetBookCtrl()->GetPageText(3), U("ﾀｲﾌﾟⅡ(終点側)")) << "every tab has its caption before its page is made";
    EXPECT_TRUE(types.PageAt(0).HasControls());
    for (int tab = 1; tab < 4; ++tab) EXPECT_FALSE(types.PageAt(tab).HasControls()) << "tab " << tab << " was made with the sheet";

    // Type II of the first side (tab 2): new values after the placing, then the tab to the front.
    pages[0].records[0].m_dKhcF[1] = 1.35;
    pages[0].records[0].m_dWU[1] = 1250.0;
    sheet->Redisplay(0, pages[0]);
    types.GetBookCtrl()->SetSelection(2);
    guitest::PumpEvents();
    pier::CPPageEqInfoKH& typeTwo = types.PageAt(2);
    ASSERT_TRUE(typeTwo.HasControls()) << "tab 2 came to the front without its controls";
    EXPECT_EQ(Edit(typeTwo, EqInfoKhPagePresenter::kKhcF).GetValue(), "1.35");
    EXPECT_EQ(Edit(typeTwo, EqInfoKhPagePresenter::kWeight).GetValue().Strip(wxString::both), "1250.0");
    EXPECT_FALSE(Edit(typeTwo, EqInfoKhPagePresenter::kKhcF).IsEditable()) << "a display page's field is editable";
    EXPECT_LE(Edit(typeTwo, EqInfoKhPagePresenter::kKhcG).GetRect().GetBottom(), typeTwo.GetClientSize().y)
        << "the page was laid out at less than its fields need";
    EXPECT_FALSE(types.PageAt(1).HasControls());

    sheet->GetBookCtrl()->SetSelection(1);
    guitest::PumpEvents();
    ASSERT_TRUE(sheet->DirectionPage(1).HasTypeSheet()) << "the second direction came to the front without its types";
    pier::CInertiaTypeSheet& across = sheet->DirectionPage(1).TypeSheet();
    EXPECT_TRUE(across.PageAt(0).HasControls());
    EXPECT_FALSE(across.PageAt(3).HasControls());
    // The side of the second footing side, type I (tab 1), asked for: made then, with its values.
    EXPECT_EQ(Edit(across.TypePage(1), EqInfoKhPagePresenter::kKhcG).GetValue(), "0.50");
}

// The column's level-2 inertia form opens the editable sheet through the program's own opener;
// OK puts both directions' records back into the column.
class InertiaSheetFromTheForm : public formtest::FormWindow {};

TEST_F(InertiaSheetFromTheForm, TheColumnFormsSettingsOpenTheSheetOnItsRecords) {
    g_UnitSystem = 1;
    g_CodeEdition = 4;
    pier::CPierColumnInfo& column = Model().GetColumnInfo();
    column.m_superWeight[1].m_dWU = {3200.0, 3300.0};
    Show(pier::ui::CFDataColumnLV2EqInfo::kFormId);
    frame_->SetFormOpener(nullptr);
    guitest::OpenerRun run;
    std::vector<wxString> tabs;
    std::string shownWeight;
    ASSERT_TRUE(run.Run([&] { Click(pier::ui::CFDataColumnLV2EqInfo::kSettingsButton); }, [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<pier::CPSheetFootingEqInfo&>(dialog);
        for (int i = 0; i < 2; ++i) tabs.push_back(sheet.GetBookCtrl()->GetPageText(static_cast<std::size_t>(i)));
        sheet.ActivatePage(1);
        guitest::PumpEvents();
        pier::CInertiaTypeSheet& types = sheet.DirectionPage(1).TypeSheet();
        types.ActivatePage(1);
        guitest::PumpEvents();
        wxTextCtrl& weight = Edit(types.TypePage(1), EqInfoKhPagePresenter::kWeight);
        shownWeight = weight.GetValue().utf8_string();
        ASSERT_TRUE(guitest::FocusOn(weight));
        guitest::TypeInto(weight, "3456.7");
        guitest::Click(*sheet.FindWindow(wxID_OK));
    }));
    frame_->SetFormOpener(&opener_);
    EXPECT_EQ(tabs, (std::vector<wxString>{U("橋軸方向"), U("橋軸直角方向")}));
    EXPECT_EQ(shownWeight, "3300.0");
    EXPECT_DOUBLE_EQ(column.m_superWeight[1].m_dWU[1], 3456.7);
    EXPECT_TRUE(Doc().IsModified());
}

}  // namespace
