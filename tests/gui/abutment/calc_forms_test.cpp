// The abutment's ground, pile, footing, wall and parapet forms on the screen: each form's view as
// the program registers it, shown in a window on a small abutment; the footing bending form's
// button driven as a user clicks it with the check sheet answered by the test, and a settings
// form's values after its dialog's OK.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include "abutment/calc/positions/footing_check_roots.h"
#include "abutment/ui/dialogs/loads_parapet/parapet_presenters.h"
#include "abutment/ui/forms/footing/footing_check_forms.h"
#include "abutment/ui/forms/view/form_registry.h"
#include "abutment/ui/forms/wall/wall_forms.h"
#include "abutment/model/wall/wall_info.h"
#include "common/rc/positions/rc_moment_results.h"
#include "common/ui/forms/view/form_view.h"
#include "common/rc/positions/check_position_root.h"
#include "gui/common/user_actions.h"
#include "gui/gui_test_support.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"
#include "tests/abutment/calc/support/small_abutments.h"
#include "tests/abutment/ui/forms/calc_forms_fixture.h"

namespace abutment::ui::calc_forms_test {
namespace {

// Every form of the ground, pile, footing, wall and parapet groups.
constexpr int kCalcFormIds[] = {305, 337, 343, 637, 488, 362, 363, 458, 459, 358, 128, 359, 360, 361, 702,
                                302, 311, 695, 598, 790, 554, 556, 555, 623, 624, 583, 584, 585, 586, 588,
                                592, 600, 591, 590, 559, 557, 558, 593, 594};

class CalcFormWindows : public ::testing::Test {
protected:
    void SetUp() override {
        ::abutment::test::ConfigureSmallAbutment(context_.Model(), {});
        frame_ = new wxFrame(nullptr, wxID_ANY, "form", wxDefaultPosition, wxSize(640, 520));
    }
    void TearDown() override {
        if (frame_) frame_->Destroy();
        guitest::PumpEvents();
    }
    // The form's view as the program makes it, shown in the window.
    forms::FormView& Show(int formId) {
        if (view_ != nullptr) view_->Destroy();
        view_ = FormRegistry::Instance().Find(formId)(frame_, context_);
        // Made hidden, as the pane makes a form: whoever places the view shows it.
        view_->Show();
        frame_->SendSizeEvent();
        frame_->Show();
        view_->OnInitialUpdate();
        guitest::PumpEvents();
        return *view_;
    }
    void Click(int buttonId) {
        wxWindow* button = view_->FindWindow(buttonId);
        ASSERT_NE(button, nullptr);
        wxCommandEvent click(wxEVT_BUTTON, buttonId);
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
        guitest::PumpEvents();
    }
    wxString Field(int id) const {
        auto* field = dynamic_cast<wxTextCtrl*>(view_->FindWindow(id));
        return field != nullptr ? field->GetValue() : wxString("(none)");
    }

    CalcFormsContext context_;
    wxWeakRef<wxFrame> frame_;
    forms::FormView* view_ = nullptr;
};

TEST_F(CalcFormWindows, EveryFormHasItsViewWithItsButton) {
    for (int formId : kCalcFormIds) {
        SCOPED_TRACE(formId);
        EXPECT_TRUE(FormRegistry::Instance().HasView(formId));
        forms::FormView& view = Show(formId);
        EXPECT_EQ(view.FormId(), formId);
        const bool check = formId == 362 || formId == 363 || formId == 458 || formId == 459 || formId == 623 ||
                           formId == 624 || formId == 593 || formId == 594;
        const int button = check ? 1528 : formId == 305 || formId == 302 || formId == 311 ? 1293 : 1183;
        EXPECT_NE(view.FindWindow(button), nullptr);
        guitest::SaveShot(*frame_, "abutment_form_" + std::to_string(formId));
    }
}

// The wall shear form shows its embedded sheet over the placeholder, as the pier's column shear form
// shows its tabbed grid: "照査結果" with the wall base's shear cases and their verdicts, "帯鉄筋" with
// the hoop ranges; before the check "(未計算)", after it the cases, a failing one "OUT" on red.
TEST_F(CalcFormWindows, TheWallShearFormShowsItsResultAndHoopPagesBeforeAndAfterTheCheck) {
    ::abutment::test::AddSmallCase(context_.Model(), 0, CaseInertiaDirection::None);
    ::abutment::test::AddSmallCase(context_.Model(), 0, CaseInertiaDirection::Both);
    CAbutTWallInfo& wall = context_.Model().GetWallInfo();
    auto base = CAbutTWallInfo::CreateSectionRoot(0);
    base->AddResult(std::make_unique<CRcWallMomentResult>());
    base->AddResult(std::make_unique<CRcWallMomentResult>());
    wall.SetSection(std::move(base), 0);
    wall.m_nBendingDone = 1;
    Show(CFDataWallShearCalc::kFormId);
    // The sheet's tab control, wherever the sheet stands on the form.
    std::function<wxNotebook*(wxWindow&)> bookIn = [&](wxWindow& window) -> wxNotebook* {
        for (wxWindow* child : window.GetChildren()) {
            if (auto* book = dynamic_cast<wxNotebook*>(child)) return book;
            if (wxNotebook* inner = bookIn(*child)) return inner;
        }
        return nullptr;
    };
    wxNotebook* shown = bookIn(*view_);
    ASSERT_NE(shown, nullptr) << "no sheet over the placeholder: the form shows its button alone";
    EXPECT_TRUE(shown->IsShownOnScreen());
    ASSERT_EQ(shown->GetPageCount(), 2u);
    EXPECT_EQ(shown->GetPageText(0), U("照査結果"));
    EXPECT_EQ(shown->GetPageText(1), U("帯鉄筋"));
    const auto gridOf = [&](std::size_t page) {
        return dynamic_cast<platform::FlexGrid*>(shown->GetPage(page)->FindWindow(CFDataWallShearCalc::kPageGrid));
    };
    ASSERT_NE(gridOf(0), nullptr);
    ASSERT_NE(gridOf(1), nullptr);
    EXPECT_GT(gridOf(0)->GetSize().y, 40) << "the result grid has no room";
    EXPECT_EQ(gridOf(0)->TextMatrix(2, 3), "(未計算)");
    EXPECT_EQ(gridOf(1)->TextMatrix(0, 4), "間隔(mm)") << "the hoop page shows no hoop table";
    guitest::SaveShot(*frame_, "abutment_wall_shear_form_before");

    // The check runs in its dialog on a copy (the recalculation before it is the model's, tested with
    // it: here the shear reads as done); OK takes the copy with its cases, the second failing.
    wall.m_nShearDone = 1;
    context_.opener.Answer<WallShearBlock>("CWallShearDlg", [](WallShearBlock& block) {
        CAbutTWallInfo& copy = *block.wall;
        EXPECT_EQ(copy.BuildShearCases(), 1);
        copy.GetShearCase(0)->m_nCaseNumber = 0;
        copy.GetShearCase(1)->m_nCaseNumber = 1;
        copy.GetShearCase(1)->m_nWord3 = 1;
        copy.m_nShearDone = 1;
        return forms::kIdOk;
    });
    Click(CFDataWallShearCalc::kCalculateButton);
    guitest::PumpEvents();
    ASSERT_EQ(context_.opener.AskedFor().size(), 1u);
    EXPECT_EQ(gridOf(0)->TextMatrix(2, 0), "1");
    EXPECT_EQ(gridOf(0)->TextMatrix(2, 4), "OK");
    EXPECT_EQ(gridOf(0)->TextMatrix(3, 4), "OUT");
    EXPECT_EQ(gridOf(0)->CellBackColorBgr(3, 4), 255);
    // Each word shows whole in its column ("考慮しない" was cut to "慮しな").
    for (int col = 1; col <= 2; ++col) {
        const wxString text = wxString::FromUTF8(gridOf(0)->TextMatrix(2, col));
        wxClientDC dc(gridOf(0)->GetGridWindow());
        dc.SetFont(gridOf(0)->GetCellFont(2, col));
        EXPECT_LE(dc.GetTextExtent(text).x + 4, gridOf(0)->GetColSize(col))
            << "\"" << text.utf8_string() << "\" is cut in column " << col << ": " << dc.GetTextExtent(text).x
            << " px in " << gridOf(0)->GetColSize(col);
    }
    guitest::SaveShot(*frame_, "abutment_wall_shear_form_after");
}

TEST_F(CalcFormWindows, TheFootingBendingButtonShowsTheCountsOfTheSheetsChecks) {
    context_.Model().SetCalcDone(CTarvoACalc::kGroundReaction, 1);
    context_.opener.Answer<FootingCheckSheetBlock>("CPSheetMomentPos", [](FootingCheckSheetBlock& block) {
        CCheckPositionRoot& root = *block.pages[0].roots[0];
        root.DeleteAllPositions();
        int index = 0;
        for (double distance : {0.9, 1.1, 1.3}) {
            auto position = root.CreatePosition();
            position->m_dDistance = distance;
            position->SetEnabled(1, 0);
            position->m_nPositionOk = index++ == 0 ? 1 : 0;
            root.InsertPosition(std::move(position), -1);
        }
        root.UpdateEnabled();
        return forms::kIdOk;
    });
    Show(362);
    auto* grid = dynamic_cast<platform::FlexGrid*>(view_->FindWindow(CFootingCheckForm::kGrid));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->TextMatrix(1, 2), "-");
    Click(CFootingCheckForm::kCalculateButton);
    ASSERT_EQ(context_.opener.AskedFor().size(), 1u);
    EXPECT_EQ(grid->TextMatrix(0, 2), "A-A断面");
    EXPECT_EQ(grid->TextMatrix(1, 2), "3");
    EXPECT_EQ(grid->TextMatrix(2, 2), "2");
    EXPECT_EQ(grid->CellBackColorBgr(2, 2), 255);
    EXPECT_NE(grid->CellBackColorBgr(1, 2), 255);
    EXPECT_EQ(grid->TextMatrix(1, 3), "-");
    EXPECT_TRUE(context_.doc.IsModified());
    guitest::SaveShot(*frame_, "abutment_footing_bending_after_check");
}

TEST_F(CalcFormWindows, TheTLoadFormShowsWhatItsDialogConfirmed) {
    g_UnitSystem = 1;
    Show(600);
    context_.opener.Answer<TLoadBlock>("CParapetTLoadDlg", [](TLoadBlock& block) {
        block.tLoad.m_dT = 125.0;
        block.tLoad.m_dA = 0.25;
        return forms::kIdOk;
    });
    Click(1183);
    EXPECT_EQ(Field(1425), "125.0");
    EXPECT_EQ(Field(1147), "0.250");
    EXPECT_TRUE(view_->FindWindow(1147)->IsEnabled());
    EXPECT_EQ(context_.Model().IsCalcDone(0x1, 0), 0);
    guitest::SaveShot(*frame_, "abutment_tload_after_ok");
}

}  // namespace
}  // namespace abutment::ui::calc_forms_test
