// The abutment's "地盤ﾃﾞｰﾀ" dialog 344 as a user meets it: the settings button of the ground-data form
// 343 pressed with the program's own opener (the registrations the abutment program links), values
// typed and checked as the fields are left, β refused past 85 on the page of the step direction and
// off on the other, and after OK the record, the modified flag and the cleared stability results.

#include <wx/frame.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/root/tarvo_body_option.h"
#include "abutment/ui/dialogs/stability/stability_openers.h"
#include "abutment/ui/forms/foundation/ground_forms.h"
#include "abutment/ui/forms/view/form_registry.h"
#include "common/model/globals.h"
#include "common/ui/dialogs/ground/view/ground_data_dlg.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "common/ui/forms/view/form_view.h"
#include "common/ui/option_sheets/stability/safe_ground_presenter.h"
#include "common/ui/option_sheets/stability/view/safe_ground_sheet.h"
#include "gui/common/opener_run.h"
#include "gui/common/user_actions.h"
#include "gui/gui_test_support.h"
#include "platform/ui/wx_text.h"
#include "support/abutment_result_bits.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <memory>

namespace abutment::ui {
namespace {

using ground_dialogs::kAbutmentGroundDataIds;

// The form's context on a document, with the program's dialog opener over the test's frame.
class AbutmentGroundFormContext : public FormContext {
public:
    CTamsoloDoc& Document() override { return doc; }
    forms::FormOpener& Opener() override { return *opener; }
    void UpdateAllViews() override {}
    CTamsoloDoc doc;
    std::unique_ptr<forms::WxFormOpener> opener;
};

class AbutmentGroundDataWindow : public ::testing::Test {
protected:
    void SetUp() override {
        g_UnitSystem = 1;
        frame_ = new wxFrame(nullptr, wxID_ANY, "form", wxDefaultPosition, wxSize(640, 520));
        context_.opener = std::make_unique<forms::WxFormOpener>(frame_);
        // The footing steps along the bridge axis; no slope across the step; Ｃo in use.
        CTarvoBodyOption body;
        body.CopyFrom(Model().GetBodyOptionRecord());
        body.m_nStepPosition = 0;
        Model().SetBodyOption(body);
        CTarvoSafetyDirectInfo record;
        record.CopyFrom(Model().GetSafetyDirectRecord());
        record.m_nSlopePosition = 0;
        record.m_nSizeEffectFixed = 0;
        record.m_dCo = 10.0;
        record.m_slopes[0].m_dBeta = 20.0;
        record.m_slopes[1].m_dBeta = 15.0;
        Model().SetSafetyDirectInfo(record);
        Model().SetCalcDone(test_support::kAbutmentResultBits, 1);
        context_.doc.SetModifiedFlag(false);
    }
    void TearDown() override {
        if (frame_) frame_->Destroy();
        guitest::PumpEvents();
    }
    CTarvoACalc& Model() { return context_.doc.GetModel(); }
    const CTarvoSafetyDirectInfo& Record() { return Model().GetSafetyDirectRecord(); }
    forms::FormView& Show(int formId) {
        view_ = FormRegistry::Instance().Find(formId)(frame_, context_);
        frame_->SendSizeEvent();
        frame_->Show();
        view_->OnInitialUpdate();
        guitest::PumpEvents();
        return *view_;
    }
    static wxTextCtrl& Edit(wxWindow& window, int id) { return *dynamic_cast<wxTextCtrl*>(window.FindWindow(id)); }
    static void Type(wxWindow& window, int id, const std::string& text, int next) {
        guitest::TypeAndClick(window, id, text, Edit(window, next));
    }

    test_support::GlobalsScope globals_;
    AbutmentGroundFormContext context_;
    wxWeakRef<wxFrame> frame_;
    forms::FormView* view_ = nullptr;
    guitest::OpenerRun run_;
};

TEST_F(AbutmentGroundDataWindow, TheFormsButtonOpens344WhichRefusesCoAndBetaPastTheirBoundsAndTakesBackWhatIsKept) {
    const auto& ids = kAbutmentGroundDataIds;
    forms::FormView& form = Show(CFDataSafeGraund3::kFormId);
    wxWindow* button = form.FindWindow(1183);
    ASSERT_NE(button, nullptr);

    wxString caption, coShown;
    bool otherBetaEnabled = true, stepBetaEnabled = false;
    std::size_t messagesAfterCo = 0, messagesAfterBeta = 0;
    ASSERT_TRUE(run_.Run([&] { guitest::Click(*button); }, [&](wxDialog& dialog) {
        auto& ground = dynamic_cast<ground_dialogs::CGroundDataDlg&>(dialog);
        caption = dialog.GetTitle();
        coShown = Edit(dialog, ids.co).GetValue();
        // Ｃo of 344 goes to 10000: 10000.1 is refused, 10000 kept.
        Type(dialog, ids.co, "10000.1", ids.phi);
        messagesAfterCo = run_.Messages().size();
        Type(dialog, ids.co, "10000", ids.phi);
        Type(dialog, ids.phi, "33", ids.c);
        wxWindow& stepPage = ground.Sheet().GroundPage(0);
        wxWindow& otherPage = ground.Sheet().GroundPage(1);
        stepBetaEnabled = Edit(stepPage, SafeGroundPagePresenter::kBetaId).IsEnabled();
        otherBetaEnabled = Edit(otherPage, SafeGroundPagePresenter::kBetaId).IsEnabled();
        Type(stepPage, SafeGroundPagePresenter::kBetaId, "85.01", SafeGroundPagePresenter::kH1Id);
        messagesAfterBeta = run_.Messages().size();
        Type(stepPage, SafeGroundPagePresenter::kBetaId, "85", SafeGroundPagePresenter::kH1Id);
        guitest::SaveShot(dialog, "abutment_ground_data_344");
        guitest::Click(*dialog.FindWindow(wxID_OK));
    }));
    EXPECT_EQ(caption, U("地盤ﾃﾞｰﾀ"));
    EXPECT_EQ(coShown.Strip(wxString::both), "10.0");
    ASSERT_GE(run_.Messages().size(), 2u);
    EXPECT_EQ(messagesAfterCo, 1u);
    EXPECT_EQ(run_.Messages()[0], "0.0 から 10000.0 の範囲で入力してください");
    EXPECT_EQ(messagesAfterBeta, 2u);
    EXPECT_EQ(run_.Messages()[1], "0.00 から 85.00 の範囲で入力してください");
    EXPECT_EQ(run_.Messages().size(), 2u);
    EXPECT_TRUE(stepBetaEnabled);
    EXPECT_FALSE(otherBetaEnabled);

    EXPECT_DOUBLE_EQ(Record().m_dCo, 10000.0);
    EXPECT_DOUBLE_EQ(Record().m_dPhi, 33.0);
    EXPECT_DOUBLE_EQ(Record().m_slopes[0].m_dBeta, 85.0);
    EXPECT_DOUBLE_EQ(Record().m_slopes[1].m_dBeta, 15.0);  // the page without the slope leaves its β
    EXPECT_TRUE(context_.doc.IsModified());
    EXPECT_EQ(test_support::ValidAbutmentResults(Model()), test_support::kAbutmentResultBits & ~kStabilityClearMask);
    // The form shows what came back.
    EXPECT_EQ(Edit(form, CFDataSafeGraundBase::kCo).GetValue().Strip(wxString::both), "10000.0");
}

TEST_F(AbutmentGroundDataWindow, CancelLeavesTheRecordAndTheResults) {
    const double phiBefore = Record().m_dPhi;
    forms::FormView& form = Show(CFDataSafeGraund3::kFormId);
    ASSERT_TRUE(run_.Run([&] { guitest::Click(*form.FindWindow(1183)); }, [&](wxDialog& dialog) {
        Type(dialog, kAbutmentGroundDataIds.phi, "40", kAbutmentGroundDataIds.c);
        guitest::Click(*dialog.FindWindow(wxID_CANCEL));
    }));
    EXPECT_DOUBLE_EQ(Record().m_dPhi, phiBefore);
    EXPECT_FALSE(context_.doc.IsModified());
    EXPECT_EQ(test_support::ValidAbutmentResults(Model()), test_support::kAbutmentResultBits);
}

}  // namespace
}  // namespace abutment::ui
