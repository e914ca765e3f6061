// The abutment's stability forms of a direct foundation on the screen (303 options, 304 allowable
// values, 345 calculation), each view as the program registers it on the small abutment with one
// load case per direction: the calculation button pressed as a user presses it and the summary read
// from the embedded result sheet, the allowable values in their table, a settings button answered
// by the test.

#include <gtest/gtest.h>

#include <string>

#include <wx/frame.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include "abutment/ui/forms/stability/stability_forms.h"
#include "abutment/ui/forms/view/form_registry.h"
#include "common/model/loads/superload_quantity.h"
#include "common/ui/forms/view/form_view.h"
#include "common/ui/results/stability/safe_result_summary.h"
#include "gui/common/user_actions.h"
#include "gui/gui_test_support.h"
#include "platform/ui/wx_text.h"
#include "tests/abutment/calc/support/small_abutments.h"
#include "tests/abutment/ui/forms/calc_forms_fixture.h"

namespace abutment::ui::stability_forms_gui_test {
namespace {

using calc_forms_test::CalcFormsContext;

class StabilityFormWindows : public ::testing::Test {
protected:
    void SetUp() override {
        g_UnitSystem = 1;
        ::abutment::test::ConfigureSmallAbutment(context_.Model(), {1, 0, false, 0});
        ::abutment::test::EnterZeroEarthPressures(context_.Model());
        for (int direction = 0; direction < 2; ++direction) {
            CTarvoCalcCaseInfo& c =
                ::abutment::test::AddSmallCase(context_.Model(), direction, CaseInertiaDirection::None);
            c.m_superload.SetValue(SuperloadQuantity::DeadLoadV, 1000.0);
            c.m_superload.SetValue(SuperloadQuantity::Horizontal, direction == 0 ? 3000.0 : 100.0);
        }
        frame_ = new wxFrame(nullptr, wxID_ANY, "form", wxDefaultPosition, wxSize(640, 520));
    }
    void TearDown() override {
        if (frame_) frame_->Destroy();
        guitest::PumpEvents();
    }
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
    // The text of a control of the view (an edit's value, another control's label); the first
    // with the id, in the window order.
    static std::string Text(wxWindow& in, int id) {
        wxWindow* window = in.FindWindow(id);
        if (window == nullptr) return "(none)";
        if (auto* edit = dynamic_cast<wxTextCtrl*>(window)) return edit->GetValue().utf8_string();
        return window->GetLabel().utf8_string();
    }

    CalcFormsContext context_;
    wxWeakRef<wxFrame> frame_;
    forms::FormView* view_ = nullptr;
};

TEST_F(StabilityFormWindows, TheCalculationButtonShowsEachDirectionsSummary) {
    forms::FormView& view = Show(CFDataSafeCalc::kFormId);
    // The summary stands on the abutment's own ids (count 1542, fail counts 1536 to 1540).
    const SafeResultSummaryTable& ids = kAbutmentSafeResultSummary;
    EXPECT_EQ(Text(view, ids.caseCountId), "") << "nothing calculated yet";
    EXPECT_EQ(Text(view, kPierSafeResultSummary.caseCountId), "(none)") << "the pier's count id is not the abutment's";
    Click(CFDataSafeCalc::kCalculateButton);
    EXPECT_TRUE(context_.opener.AskedFor().empty());
    EXPECT_TRUE(context_.doc.IsModified());
    // The bridge axis page comes first: one case, failing sliding (H 3000 against V tanφB).
    EXPECT_EQ(Text(view, ids.caseCountId), "1");
    EXPECT_EQ(Text(view, ids.failedIds[1]), "1") << "sliding fails";
    guitest::SaveShot(*frame_, "abutment_form_345_after_calculation");
}

TEST_F(StabilityFormWindows, TheAllowableValuesStandInTheirTableAndTheSettingsComeBack) {
    forms::FormView& view = Show(CFDataSafeAllow::kFormId);
    EXPECT_EQ(Text(view, CFDataSafeAllow::kOrdinary[0]), "       600");
    EXPECT_EQ(Text(view, CFDataSafeAllow::kSeismic[2]), "ea=B/ 3.0");
    EXPECT_EQ(Text(view, CFDataSafeAllow::kOrdinary[4]), "-") << "the stepped faces are not checked";
    EXPECT_FALSE(view.FindWindow(CFDataSafeAllow::kStepFaceLabel)->IsEnabled());
    context_.opener.Answer<CTarvoSafetyDirectInfo>("CPSheetSafeAllow", [](CTarvoSafetyDirectInfo& d) {
        d.m_ordinaryAllow.m_dQa = 450.0;
        return forms::kIdOk;
    });
    Click(CFDataSafeAllow::kSettingsButton);
    EXPECT_EQ(Text(view, CFDataSafeAllow::kOrdinary[0]), "       450");
    guitest::SaveShot(*frame_, "abutment_form_304");
}

TEST_F(StabilityFormWindows, TheOptionFormWordsTheOptions) {
    forms::FormView& view = Show(CFDataSafeOption::kFormId);
    EXPECT_EQ(Text(view, CFDataSafeOption::kBaseShape), "長方形");
    EXPECT_EQ(Text(view, CFDataSafeOption::kFactorInput), "自動計算");
    EXPECT_EQ(Text(view, CFDataSafeOption::kSlopePosition), "斜面なし");
    EXPECT_NE(view.FindWindow(CFDataSafeOption::kSettingsButton), nullptr);
    guitest::SaveShot(*frame_, "abutment_form_303");
}

}  // namespace
}  // namespace abutment::ui::stability_forms_gui_test
