// The abutment's "地盤ﾃﾞｰﾀ" dialog 344 as a user meets it: the settings button of the ground-data form
// 343 pressed with the program's own opener (the registrations the abutment program links), values
// typed and checked as the fields are left, β refused past 85 on the page of the step direction and
// off on the other, and after OK the record, the modified flag and the cleared stability results.
// The option form 303's settings button opens "ｵﾌﾟｼｮﾝ" the same way: its pages on the abutment's ids,
// the bearing-method lists moved with the keyboard, a picture and a radio clicked, a switch checked.

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/statbmp.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/root/tarvo_body_option.h"
#include "abutment/ui/dialogs/stability/stability_openers.h"
#include "abutment/ui/forms/foundation/ground_forms.h"
#include "abutment/ui/forms/stability/stability_forms.h"
#include "abutment/ui/forms/view/form_registry.h"
#include "common/model/globals.h"
#include "common/ui/dialogs/ground/view/ground_data_dlg.h"
#include "common/ui/fields/view/program_picture.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "common/ui/forms/view/form_view.h"
#include "common/ui/option_sheets/stability/safe_ground_presenter.h"
#include "common/ui/option_sheets/stability/view/safe_ground_sheet.h"
#include "common/ui/option_sheets/stability/view/safe_option_sheet.h"
#include "gui/common/opener_run.h"
#include "gui/common/user_actions.h"
#include "gui/gui_test_support.h"
#include "platform/ui/wx_text.h"
#include "support/abutment_result_bits.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

namespace abutment::ui {
namespace {

using ground_dialogs::kAbutmentGroundDataIds;

// The form's context on a document, with the program's dialog opener over the test's frame.
class AbutmentGroundFormContext : public FormContext {
public:
    CTamsoloDoc& Document() override { return doc; }
    forms::FormOpener& Opener() override { return *opener; }
    // Does nothing here, so a form that shows new values after OK has not got them through this
    // call.
    void UpdateAllViews() override {}
    CTamsoloDoc doc;
    // Empty until SetUp has made the frame the opener needs; Opener() dereferences it, so no form
    // may ask for it earlier.
    std::unique_ptr<forms::WxFormOpener> opener;
};

// The members are destroyed after TearDown has run, so the context is still there while the frame
// and the form made with it are destroyed.
class AbutmentGroundDataWindow : public ::testing::Test {
protected:
    void SetUp() override {
        g_UnitSystem = 1;
        g_AbutmentProgram = 1;  // the abutment's pictures
        frame_ = new wxFrame(nullptr, wxID_ANY, "form", wxDefaultPosition, wxSize(640, 520));
        context_.opener = std::make_unique<forms::WxFormOpener>(frame_);
        // The footing steps along the bridge axis; no slope across the step; Ｃo in use.
        CTarvoBodyOption body;
        // The record is copied, changed and set back as a whole, so fields not named here keep the
        // document's own values.
        body.CopyFrom(Model().GetBodyOptionRecord());
        body.m_nStepPosition = 0;
        Model().SetBodyOption(body);
        CTarvoSafetyDirectInfo record;
        record.CopyFrom(Model().GetSafetyDirectRecord());
        record.m_nSlopePosition = 0;
        record.m_nSizeEffectFixed = 0;
        record.m_dCo = 10.0;
        // Two different β, so that a value stored on the wrong page is noticed: in the first test
        // one ends as 85 and the other must stay 15.
        record.m_slopes[0].m_dBeta = 20.0;
        record.m_slopes[1].m_dBeta = 15.0;
        Model().SetSafetyDirectInfo(record);
        // Done after the records are set: whatever the setters do to the results or the flag, each
        // test starts with all these result bits set and an unmodified document.
        Model().SetCalcDone(test_support::kAbutmentResultBits, 1);
        context_.doc.SetModifiedFlag(false);
    }
    void TearDown() override {
        // The weak reference turns null if the frame is already gone, so it is not destroyed
        // twice.
        if (frame_) frame_->Destroy();
        // Destroy on a frame queues the deletion; pumping the events lets it happen before the
        // next test.
        guitest::PumpEvents();
    }
    CTarvoACalc& Model() { return context_.doc.GetModel(); }
    const CTarvoSafetyDirectInfo& Record() { return Model().GetSafetyDirectRecord(); }
    // Looks up the form's maker in the registry and calls it with the frame as parent. The id must
    // be registered, as the result of Find is called unchecked.
    forms::FormView& Show(int formId) {
        view_ = FormRegistry::Instance().Find(formId)(frame_, context_);
        // Made hidden, as the pane makes a form: whoever places the view shows it.
        view_->Show();
        // A frame with one child window stretches it over its client area on a size event, so the
        // form gets its size before the frame is shown.
        frame_->SendSizeEvent();
        frame_->Show();
        view_->OnInitialUpdate();
        guitest::PumpEvents();
        return *view_;
    }
    // Looks the field up in the given window, which may be one page of a dialog, so an id that
    // repeats on another page is not mixed up. The id must belong to a text control, as the result
    // of the cast is dereferenced.
    static wxTextCtrl& Edit(wxWindow& window, int id) { return *dynamic_cast<wxTextCtrl*>(window.FindWindow(id)); }
    // Clicking the field given as next takes the focus away, which is what makes the dialog check
    // the typed text. That field must be another text field of the same window.
    static void Type(wxWindow& window, int id, const std::string& text, int next) {
        guitest::TypeAndClick(window, id, text, Edit(window, next));
    }

    test_support::GlobalsScope globals_;
    AbutmentGroundFormContext context_;
    wxWeakRef<wxFrame> frame_;
    forms::FormView* view_ = nullptr;
    guitest::OpenerRun run_;
};

// Both upper limits are tried from each side: 10000.1 and 85.01 are refused, 10000 and 85 are
// kept. The message count is noted right after each refused entry, so it is known which entry
// raised which message.
TEST_F(AbutmentGroundDataWindow, TheFormsButtonOpens344WhichRefusesCoAndBetaPastTheirBoundsAndTakesBackWhatIsKept) {
    const auto& ids = kAbutmentGroundDataIds;
    forms::FormView& form = Show(CFDataSafeGraund3::kFormId);
    wxWindow* button = form.FindWindow(1183);
    ASSERT_NE(button, nullptr);

    wxString caption, coShown;
    bool otherBetaEnabled = true, stepBetaEnabled = false, pictureShown = false;
    std::size_t messagesAfterCo = 0, messagesAfterBeta = 0;
    ASSERT_TRUE(run_.Run([&] { guitest::Click(*button); }, [&](wxDialog& dialog) {
        auto& ground = dynamic_cast<ground_dialogs::CGroundDataDlg&>(dialog);
        caption = dialog.GetTitle();
        coShown = Edit(dialog, ids.co).GetValue();
        auto* picture = dynamic_cast<wxStaticBitmap*>(dialog.FindWindow(ids.picture));
        pictureShown = picture != nullptr && picture->GetBitmap().IsOk();
        // Ｃo of 344 goes to 10000: 10000.1 is refused, 10000 kept.
        Type(dialog, ids.co, "10000.1", ids.phi);
        messagesAfterCo = run_.Messages().size();
        Type(dialog, ids.co, "10000", ids.phi);
        Type(dialog, ids.phi, "33", ids.c);
        // Both pages carry the same control ids, so β is looked up in its page and not in the
        // dialog.
        wxWindow& stepPage = ground.Sheet().GroundPage(0);
        wxWindow& otherPage = ground.Sheet().GroundPage(1);
        stepBetaEnabled = Edit(stepPage, kAbutmentSafeGroundIds.beta).IsEnabled();
        otherBetaEnabled = Edit(otherPage, kAbutmentSafeGroundIds.beta).IsEnabled();
        Type(stepPage, kAbutmentSafeGroundIds.beta, "85.01", kAbutmentSafeGroundIds.h1);
        messagesAfterBeta = run_.Messages().size();
        Type(stepPage, kAbutmentSafeGroundIds.beta, "85", kAbutmentSafeGroundIds.h1);
        guitest::SaveShot(dialog, "abutment_ground_data_344");
        guitest::Click(*dialog.FindWindow(wxID_OK));
    }));
    EXPECT_EQ(caption, U("地盤ﾃﾞｰﾀ"));
    EXPECT_EQ(coShown.Strip(wxString::both), "10.0");
    EXPECT_TRUE(pictureShown);  // 346, the slope with the footing width
    // Ends the test before the two messages are indexed if fewer came.
    ASSERT_GE(run_.Messages().size(), 2u);
    EXPECT_EQ(messagesAfterCo, 1u);
    EXPECT_EQ(run_.Messages()[0], "0.0 から 10000.0 の範囲で入力してください");
    EXPECT_EQ(messagesAfterBeta, 2u);
    EXPECT_EQ(run_.Messages()[1], "0.00 から 85.00 の範囲で入力してください");
    // No third message: the values at the limits, 10000 and 85, and φ 33 were accepted.
    EXPECT_EQ(run_.Messages().size(), 2u);
    EXPECT_TRUE(stepBetaEnabled);
    EXPECT_FALSE(otherBetaEnabled);

    EXPECT_DOUBLE_EQ(Record().m_dCo, 10000.0);
    EXPECT_DOUBLE_EQ(Record().m_dPhi, 33.0);
    EXPECT_DOUBLE_EQ(Record().m_slopes[0].m_dBeta, 85.0);
    EXPECT_DOUBLE_EQ(Record().m_slopes[1].m_dBeta, 15.0);  // the page without the slope leaves its β
    EXPECT_TRUE(context_.doc.IsModified());
    // The bits of kStabilityClearMask have to be gone and the others have to be left, so clearing
    // too much fails as well.
    EXPECT_EQ(test_support::ValidAbutmentResults(Model()), test_support::kAbutmentResultBits & ~kStabilityClearMask);
    // The form shows what came back.
    EXPECT_EQ(Edit(form, CFDataSafeGraundBase::kCo).GetValue().Strip(wxString::both), "10000.0");
}

// φ 40 is typed and the field is left before Cancel, so the dialog already holds a finished entry
// that it has to drop.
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

// Every ground-data form's settings button opens its dialog with the abutment's own picture, pixel
// for pixel the file of the abutment's data folder: 347 on 334 and 638, 345 on 340, 346 on 344.
TEST_F(AbutmentGroundDataWindow, EachFormsDialogShowsTheAbutmentsPictureOfItsTemplate) {
    const struct {
        int form;
        int button;
        const char* file;
        const char* shot;
    } cases[] = {
        {CFDataSafeGraund::kFormId, 1293, "bitmaps/tamsolo_ground_data_347.png", "abutment_ground_data_334"},
        {CFDataSafeGraund2::kFormId, 1183, "bitmaps/tamsolo_ground_data_345.png", "abutment_ground_data_340"},
        {CFDataSafeGraund3::kFormId, 1183, "bitmaps/tamsolo_ground_data_346.png", "abutment_ground_data_344_picture"},
        {CFDataSafeGraund4::kFormId, 1183, "bitmaps/tamsolo_ground_data_347.png", "abutment_ground_data_638"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        forms::FormView& form = Show(c.form);
        wxWindow* button = form.FindWindow(c.button);
        ASSERT_NE(button, nullptr);
        // Stays an invalid image if the dialog has no picture, which the IsOk check below reports.
        wxImage shown;
        ASSERT_TRUE(run_.Run([&] { guitest::Click(*button); }, [&](wxDialog& dialog) {
            auto* picture = dynamic_cast<wxStaticBitmap*>(dialog.FindWindow(kAbutmentGroundDataIds.picture));
            // Converted while the dialog is still open: the control belongs to the dialog, so the
            // picture is not asked for after Run.
            if (picture != nullptr && picture->GetBitmap().IsOk()) shown = picture->GetBitmap().ConvertToImage();
            guitest::SaveShot(dialog, c.shot);
            guitest::Click(*dialog.FindWindow(wxID_CANCEL));
        }));
        const wxBitmap file = fields::LoadProgramPicture(c.file);
        ASSERT_TRUE(file.IsOk());
        ASSERT_TRUE(shown.IsOk());
        const wxImage expected = file.ConvertToImage();
        // Must hold before the byte comparison, which reads as many bytes from the expected image
        // as the shown one has.
        ASSERT_EQ(shown.GetSize(), expected.GetSize());
        // wxImage keeps three bytes per pixel, red, green and blue: an image of 200 by 100 pixels
        // gives 60000 bytes. An alpha channel is stored apart and is not part of this comparison.
        const std::size_t bytes =
            3u * static_cast<std::size_t>(shown.GetWidth()) * static_cast<std::size_t>(shown.GetHeight());
        EXPECT_TRUE(std::equal(shown.GetData(), shown.GetData() + bytes, expected.GetData()));
        // Each pass puts a new form in the same frame, so the old one is destroyed first, and
        // view_ is cleared so that it does not point to it.
        form.Destroy();
        view_ = nullptr;
        guitest::PumpEvents();
    }
}

// The option sheet on a footing stepped toward the left side (the slope sides are the start and the
// end side), the slope's bearing by the corporation's H2 edition with the horizontal ground's by it
// too, the overload compared, the superstructure's live load off.
class AbutmentSafeOptionWindow : public AbutmentGroundDataWindow {
protected:
    // The base comes first, as it makes the frame, the opener and the starting records; the values
    // below are laid over them.
    void SetUp() override {
        AbutmentGroundDataWindow::SetUp();
        CTarvoBodyOption body;
        body.CopyFrom(Model().GetBodyOptionRecord());
        body.m_nStepPosition = 1;
        Model().SetBodyOption(body);
        CTarvoSafetyDirectInfo record;
        record.CopyFrom(Model().GetSafetyDirectRecord());
        // The first test moves all of these but m_nLevelOnSlopeMethod: the slope position from 0
        // to 2, both capacity methods from 2 to 3, the live-load rule from 0 to 2 and m_nOption21
        // from 0 to 1.
        record.m_nSlopePosition = 0;
        record.m_nSlopeCapacityMethod = 2;
        record.m_nLevelCapacityMethod = 2;
        record.m_nLevelOnSlopeMethod = 0;
        record.m_nLiveLoadRule = 0;
        record.m_nOption21 = 0;
        Model().SetSafetyDirectInfo(record);
        Model().SetCalcDone(test_support::kAbutmentResultBits, 1);
        context_.doc.SetModifiedFlag(false);
    }
    template <class Control>
    static Control& OptionControl(wxWindow& page, int id) {
        // An ASSERT cannot be used in a function that returns a reference, so a missing control or
        // one of another class is reported by an exception that names the id.
        auto* control = dynamic_cast<Control*>(page.FindWindow(id));
        if (control == nullptr) throw std::runtime_error("no control " + std::to_string(id));
        return *control;
    }
    // What the form shows in a value's place (an edit or a label).
    static wxString FormValue(wxWindow& form, int id) {
        wxWindow* window = form.FindWindow(id);
        // A text that no check expects, so a missing control fails the comparison instead of
        // dereferencing null.
        if (window == nullptr) return "(none)";
        if (auto* edit = dynamic_cast<wxTextCtrl*>(window)) return edit->GetValue();
        return window->GetLabel();
    }
    static void ShowOptionPage(CPSheetSafeOption& sheet, int tab) {
        sheet.ActivatePage(tab);
        guitest::Settle();
    }
    // The user moves a list's selection with the arrow keys, as on a focused combo box.
    static void MoveChoice(wxChoice& choice, int key, int times) {
        // Keys go to the focused window, so the list must have the focus first. If it cannot get
        // it, this helper alone returns.
        ASSERT_TRUE(guitest::FocusOn(choice));
        for (int i = 0; i < times; ++i) guitest::PressKey(key);
        guitest::Settle();
    }
};

TEST_F(AbutmentSafeOptionWindow, TheFormsButtonOpensTheSheetWhoseChoicesGoBackClearingFootingAndStability) {
    forms::FormView& form = Show(CFDataSafeOption::kFormId);
    wxWindow* button = form.FindWindow(CFDataSafeOption::kSettingsButton);
    ASSERT_NE(button, nullptr);

    wxString caption, startSide, endSide, overloadTitle;
    std::vector<wxString> tabs;
    bool picturesLoaded = false, levelOnEdition = false;
    int levelAfterH9 = -1;
    ASSERT_TRUE(run_.Run([&] { guitest::Click(*button); }, [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<CPSheetSafeOption&>(dialog);
        caption = sheet.GetTitle();
        for (std::size_t i = 0; i < sheet.GetBookCtrl()->GetPageCount(); ++i)
            tabs.push_back(sheet.GetBookCtrl()->GetPageText(i));
        CPPageSafeOpt& sides = sheet.OptionPage(0);
        // Ids repeat between the pages: 1087 is the end side here and "常に無視(&N)" on page 5. The
        // lookups of such controls therefore start at a page.
        startSide = OptionControl<wxRadioButton>(sides, 1086).GetLabel();
        endSide = OptionControl<wxRadioButton>(sides, 1087).GetLabel();
        picturesLoaded = OptionControl<wxStaticBitmap>(sides, 1098).GetBitmap().IsOk() &&
                         OptionControl<wxStaticBitmap>(sides, 1100).GetBitmap().IsOk();
        guitest::SaveShot(sheet, "abutment_safe_option_sides");
        // A click on the end side's picture checks its radio.
        guitest::ClickAt(OptionControl<wxStaticBitmap>(sides, 1100), 20, 20);

        ShowOptionPage(sheet, 2);
        CPPageSafeOpt& methods = sheet.OptionPage(2);
        wxChoice& level = OptionControl<wxChoice>(methods, 1491);
        // Method 2 of the record is the second entry here, index 1: the level list does not use
        // the record's numbers as its indexes.
        levelOnEdition = level.IsEnabled() && level.GetSelection() == 1;
        MoveChoice(OptionControl<wxChoice>(methods, 1493), WXK_DOWN, 1);  // (H2) to (H9)
        // Read from the presenter before OK: one key on the slope's list has moved the level
        // method along, from 2 to 3, although its own list was not touched.
        levelAfterH9 = sheet.Presenter().Result().m_nLevelCapacityMethod;
        guitest::SaveShot(sheet, "abutment_safe_option_methods");

        ShowOptionPage(sheet, 5);
        CPPageSafeOpt& forces = sheet.OptionPage(5);
        overloadTitle = OptionControl<wxRadioButton>(forces, 1087).GetLabel();
        guitest::Click(OptionControl<wxRadioButton>(forces, 1087));  // "常に無視(&N)"
        guitest::Click(OptionControl<wxCheckBox>(forces, 1739));     // the superstructure's live load
        guitest::SaveShot(sheet, "abutment_safe_option_forces");
        guitest::Click(*sheet.FindWindow(wxID_OK));
    }));
    EXPECT_EQ(caption, U("ｵﾌﾟｼｮﾝ"));
    ASSERT_EQ(tabs.size(), 7u);
    EXPECT_EQ(tabs[5], U("滑動,転倒照査時の作用力"));
    EXPECT_EQ(startSide, U("起点側(&L)"));
    EXPECT_EQ(endSide, U("終点側(&R)"));
    EXPECT_TRUE(picturesLoaded);
    EXPECT_TRUE(levelOnEdition);
    EXPECT_EQ(levelAfterH9, 3);
    EXPECT_EQ(overloadTitle, U("常に無視(&N)"));
    EXPECT_TRUE(run_.Messages().empty());

    // Came from the click on the picture, as the end side's radio itself was never clicked.
    EXPECT_EQ(Record().m_nSlopePosition, 2);
    EXPECT_EQ(Record().m_nSlopeCapacityMethod, 3);
    EXPECT_EQ(Record().m_nLevelCapacityMethod, 3);
    EXPECT_EQ(Record().m_nLevelOnSlopeMethod, 0);
    EXPECT_EQ(Record().m_nLiveLoadRule, 2);
    EXPECT_EQ(Record().m_nOption21, 1);
    EXPECT_TRUE(context_.doc.IsModified());
    EXPECT_EQ(test_support::ValidAbutmentResults(Model()),
              test_support::kAbutmentResultBits & ~kStabilityAndFootingClearMask);
    // The form shows what came back.
    EXPECT_EQ(FormValue(form, CFDataSafeOption::kSlopePosition), U("終点側"));
    EXPECT_EQ(FormValue(form, CFDataSafeOption::kLevelMethod), U("道路公団設計要領(H9)"));
}

TEST_F(AbutmentSafeOptionWindow, OnTheRoadBridgeCodeTheListsAreOffAndCancelLeavesEverything) {
    // A copy: Record() returns a reference to the model's record, and comparing that with itself
    // would pass whatever happened.
    const CTarvoSafetyDirectInfo before = Record();
    forms::FormView& form = Show(CFDataSafeOption::kFormId);
    bool levelOff = false, graphOff = false;
    int levelShown = -1;
    ASSERT_TRUE(run_.Run([&] { guitest::Click(*form.FindWindow(CFDataSafeOption::kSettingsButton)); },
                         [&](wxDialog& dialog) {
                             auto& sheet = dynamic_cast<CPSheetSafeOption&>(dialog);
                             ShowOptionPage(sheet, 2);
                             CPPageSafeOpt& methods = sheet.OptionPage(2);
                             MoveChoice(OptionControl<wxChoice>(methods, 1493), WXK_UP, 2);  // (H2) to 道路橋示方書
                             wxChoice& level = OptionControl<wxChoice>(methods, 1491);
                             levelOff = !level.IsEnabled() && !OptionControl<wxChoice>(methods, 1495).IsEnabled();
                             // The level list has also gone to its first entry, index 0, though no
                             // key was sent to it.
                             levelShown = level.GetSelection();
                             graphOff = !OptionControl<wxRadioButton>(methods, 1088).IsEnabled() &&
                                        !OptionControl<wxRadioButton>(methods, 1087).IsEnabled();
                             ShowOptionPage(sheet, 1);
                             // A second change, on another page, so that Cancel has to drop the
                             // work of more than one page.
                             guitest::Click(OptionControl<wxRadioButton>(sheet.OptionPage(1), 1085));
                             guitest::Click(*sheet.FindWindow(wxID_CANCEL));
                         }));
    EXPECT_TRUE(levelOff);
    EXPECT_EQ(levelShown, 0);
    EXPECT_TRUE(graphOff);
    EXPECT_EQ(Record().m_nSlopeCapacityMethod, before.m_nSlopeCapacityMethod);
    EXPECT_EQ(Record().m_nLevelCapacityMethod, before.m_nLevelCapacityMethod);
    EXPECT_EQ(Record().m_nBaseShape, before.m_nBaseShape);
    EXPECT_FALSE(context_.doc.IsModified());
    EXPECT_EQ(test_support::ValidAbutmentResults(Model()), test_support::kAbutmentResultBits);
}

}  // namespace
}  // namespace abutment::ui
