// The abutment's input forms in a real window under Xvfb: each form's view made from its form id
// as the main window makes it, its button clicked with the real pointer, the dialog answered by the
// test's script, and the controls and the model checked. ZW_SHOTS names a folder for the pictures.

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <functional>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include "abutment/app/main_frame.h"
#include "abutment/app/tamsolo_document.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/loads/calc_case_info.h"
#include "abutment/ui/dialogs/loads/loads_openers.h"
#include "abutment/ui/forms/conditions/condition_forms.h"
#include "abutment/ui/forms/footing/footing_setting_forms.h"
#include "abutment/ui/forms/loads/anyload_forms.h"
#include "abutment/ui/forms/loads/load_forms.h"
#include "abutment/ui/forms/quantities/quantity_forms.h"
#include "abutment/ui/forms/structure/dimension_forms.h"
#include "abutment/ui/forms/structure/shape_forms.h"
#include "abutment/ui/forms/structure/structure_blocks.h"
#include "abutment/ui/forms/parapet/parapet_forms.h"
#include "abutment/ui/forms/view/form_registry.h"
#include "abutment/ui/frame/input_dispatch.h"
#include "abutment/ui/frame/tree_items.h"
#include "abutment/ui/frame/view/tab_frame_view.h"
#include "common/ui/dialogs/structure/shape_picker_presenter.h"
#include "common/model/globals.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "common/ui/forms/view/form_controls.h"
#include "common/ui/forms/view/form_view.h"
#include "gui/abutment/support/running_tamsolo.h"
#include "gui/common/opener_run.h"
#include "gui/common/user_actions.h"
#include "gui/gui_test_support.h"
#include "platform/core/message_service.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"
#include "support/globals_scope.h"

namespace {

using namespace abutment::ui;

// The globals are taken before the fixture sets the abutment's.
struct AbutmentFormsGlobals {
    // Held in a base class, so it is built before doc_ and the fixture's other members and
    // destroyed after them; their constructors and destructors run inside the scope too.
    test_support::GlobalsScope globals_;
};

// The fixture is itself the FormContext handed to each view it makes. A button's handler therefore
// comes back here for the document, the dialog opener and the refresh, and a test checks the
// outcome in doc_ and in the controls of view_.
class AbutmentFormsWindow : public ::testing::Test, protected AbutmentFormsGlobals, public FormContext {
protected:
    // The body runs once the members exist, so doc_ is constructed before this flag is set; the
    // views are made later, in Show(), and see it as 1.
    AbutmentFormsWindow() { g_AbutmentProgram = 1; }  // the abutment's bitmaps folder
    abutment::CTamsoloDoc& Document() override { return doc_; }
    // Chosen afresh at each call, so a test may fill realOpener_ after its view exists and the
    // next click goes to the program's dialogs. While it is null, the scripted answers in opener_
    // serve.
    forms::FormOpener& Opener() override { return realOpener_ != nullptr ? *realOpener_ : opener_; }
    void UpdateAllViews() override {
        ++viewUpdates_;
        // The one view in the frame stands for all views. Before the first Show() there is none,
        // hence the check.
        if (view_ != nullptr) view_->OnUpdate(nullptr);
    }

    void TearDown() override {
        // wxWidgets deletes a top-level window from its event loop, not inside Destroy(). The
        // events are pumped here so that the frame and its view go while doc_ and the openers,
        // which the view reaches through this fixture, still exist.
        if (frame_ != nullptr) frame_->Destroy();
        guitest::PumpEvents();
    }

    // The form's view in the frame's pane, shown and first displayed.
    forms::FormView& Show(int formId) {
        // The frame is made at the first call and reused, so a test can walk through several forms
        // in one window.
        if (frame_ == nullptr) {
            frame_ = new wxFrame(nullptr, wxID_ANY, "forms", wxDefaultPosition, wxSize(720, 520));
            frame_->SetSizer(new wxBoxSizer(wxVERTICAL));
        }
        // The previous form dies here with its controls. A pointer or reference obtained from it
        // must not be used after another Show(); fetch it again from the new view.
        if (view_ != nullptr) view_->Destroy();
        // EXPECT rather than ASSERT, because googletest's fatal assertions can't be used in a
        // function that returns a value.
        EXPECT_TRUE(FormRegistry::Instance().HasView(formId)) << formId;
        view_ = FormRegistry::Instance().Find(formId)(frame_, *this);
        view_->Show();  // as the pane shows a form once it is made
        // Clear() without an argument drops the sizer's items and leaves the windows alone, so the
        // new view becomes the sole item and fills the frame.
        frame_->GetSizer()->Clear();
        frame_->GetSizer()->Add(view_, 1, wxEXPAND);
        frame_->Show();
        frame_->Layout();
        // The initial update comes after the view is shown and has its size, as it would for a
        // form in a visible pane. The second Layout() then takes up any change of size or
        // visibility the update made.
        view_->OnInitialUpdate();
        frame_->Layout();
        guitest::Settle();
        return *view_;
    }
    // Searches the view's descendants at any depth and gives null for an id the form lacks. Show()
    // must have run first.
    wxWindow* Control(int id) const { return view_->FindWindow(id); }
    wxString Text(int id) const {
        wxWindow* control = Control(id);
        if (auto* edit = dynamic_cast<wxTextCtrl*>(control)) return edit->GetValue();
        return control != nullptr ? control->GetLabel() : wxString("<none>");
    }
    void Click(int buttonId) {
        wxWindow* button = Control(buttonId);
        // A fatal assertion leaves this helper only; the calling test carries on, and its later
        // checks then fail as well.
        ASSERT_NE(button, nullptr) << buttonId;
        guitest::Click(*button);
        guitest::Settle();
    }
    void Shot(const std::string& name) { guitest::SaveShot(*frame_, "abutment_form_" + name); }

    // Must stay above messagesInstalled_, which takes a reference to it: members are destroyed in
    // reverse order, so the recorder outlives its installation. Both precede doc_, so a message
    // raised while the document is built or destroyed is recorded too.
    platform::RecordingMessageService messages_;
    platform::ScopedMessageService messagesInstalled_{messages_};
    abutment::CTamsoloDoc doc_;
    forms::ScriptedOpener opener_;
    std::unique_ptr<forms::FormOpener> realOpener_;  // the program's dialogs
    // Owned by wxWidgets and released through Destroy() in TearDown(), never by delete. view_ is a
    // child of this frame and goes with it.
    wxFrame* frame_ = nullptr;
    forms::FormView* view_ = nullptr;
    int viewUpdates_ = 0;
};

TEST_F(AbutmentFormsWindow, TheTitleFormOpensTheTitleDialogOnTheAbutmentsEdit) {
    // An old title is set first, so the checks after the dialog prove a replacement and not merely
    // the filling of an empty edit.
    doc_.GetHeader().SetText("旧");
    Show(CFDataTitle::kFormId);
    EXPECT_EQ(Text(CFDataTitle::kTitleEdit), U("旧"));
    // Made after Show() because the dialogs need frame_ as their parent, and it is null until
    // then.
    realOpener_ = std::make_unique<forms::WxFormOpener>(frame_);
    // The user types the title into the dialog's edit (1073) and presses OK.
    bool sawEdit = false;
    wxString caption;
    {
        guitest::ModalDialogScript script;
        script.Then([&](wxDialog& dialog) {
            wxDialog* shown = &dialog;
            // The typing is queued and runs from the event loop, after the callback below has
            // returned. The dialog's address is copied because the callback's parameter is gone by
            // then; the test's own locals are captured by reference and outlive the block.
            dialog.CallAfter([&, shown] {
                caption = shown->GetTitle();
                auto* edit = dynamic_cast<wxTextCtrl*>(shown->FindWindow(1073));
                sawEdit = edit != nullptr;
                if (edit != nullptr) edit->SetValue(U("A1橋台 設計計算"));
                wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
                ok.SetEventObject(shown->FindWindow(wxID_OK));
                shown->ProcessWindowEvent(ok);
                // If OK did not close the dialog, it is ended as cancelled. The test then fails on
                // the title instead of waiting in the modal loop for good.
                if (shown->IsModal()) shown->EndModal(wxID_CANCEL);
            });
            // Gives no answer at this point: the dialog stays open until the queued step closes
            // it.
            return wxID_NONE;
        });
        Click(CFDataTitle::kSettingsButton);
    }
    EXPECT_TRUE(sawEdit);
    EXPECT_EQ(caption, U("表題の設定"));
    EXPECT_EQ(doc_.GetHeader().GetText(), "A1橋台 設計計算");
    EXPECT_EQ(Text(CFDataTitle::kTitleEdit), U("A1橋台 設計計算"));
    EXPECT_TRUE(doc_.IsModified());
    Shot("134_title");
}

TEST_F(AbutmentFormsWindow, TheShapeAndWallFormsShowTheirPicturesAndTakeTheDialogsAnswers) {
    Show(CFDataBodyDirect::kFormId);
    auto* picture = dynamic_cast<forms::ShapePicture*>(Control(CFDataBodyDirect::kPicture));
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->HasPicture()) << picture->GetLabel();
    EXPECT_EQ(picture->Picture().GetWidth(), 256);
    EXPECT_EQ(Text(CFDataBodyDirect::kCaption), U("起点方向"));
    // The answer is registered under the dialog's class name and works on the same values the form
    // passes. Writing 1 and returning OK is what a user's choice of the second direction would
    // hand back.
    opener_.Answer<structure_dialogs::PickerValues>("CStepDirectionDlg", [](structure_dialogs::PickerValues& v) {
        v.value = 1;
        return forms::kIdOk;
    });
    Click(CFDataBodyDirect::kSettingsButton);
    EXPECT_EQ(Text(CFDataBodyDirect::kCaption), U("左側方向"));
    // The picture pointer is still good: the click refreshes the existing view and does not go
    // through Show(). A changed file name shows that the picture followed the caption.
    EXPECT_EQ(picture->GetLabel(), "tamsolo_shape_155.bmp");
    EXPECT_TRUE(picture->HasPicture());
    EXPECT_TRUE(doc_.IsModified());
    Shot("146_step_direction");

    for (int id : {CFDataFoundType::kFormId, CFDataTarvoForm::kFormId, CFDataAbutPos::kFormId, CFdataBFAbutForm::kFormId}) {
        Show(id);
        // Each form class has its own picture id, so the chain of conditions pairs the form with
        // its id; a form added to the list above needs a branch here, or it falls to the last one.
        EXPECT_TRUE(static_cast<forms::ShapePicture*>(view_->FindWindow(id == CFDataFoundType::kFormId ? CFDataFoundType::kPicture
                                                                    : id == CFDataTarvoForm::kFormId ? CFDataTarvoForm::kPicture
                                                                    : id == CFDataAbutPos::kFormId   ? CFDataAbutPos::kPicture
                                                                                                     : CFdataBFAbutForm::kPicture))
                        ->HasPicture())
            << id;
    }
    Shot("170_wall_shape");

    // The varying wall shows H1 and H2; made constant by its picture form, the rows go.
    abutment::CTarvoBodyOption body;
    // The whole option record is read, changed and written back, so the fields other than the wall
    // thickness keep their values.
    doc_.GetModel().GetBodyOption(body);
    body.m_nWallThickness = 1;
    doc_.GetModel().SetBodyOption(body);
    Show(CFDataBodyStructWall::kFormId);
    EXPECT_TRUE(Control(1393)->IsShown());
    Shot("301_wall_varying");
    Show(CFdataBFAbutForm::kFormId);
    opener_.Answer<structure_dialogs::PickerValues>("CWallShapeDlg", [](structure_dialogs::PickerValues& v) {
        v.value = 0;
        return forms::kIdOk;
    });
    Click(CFdataBFAbutForm::kSettingsButton);
    // The wall form seen earlier was destroyed when the picture form was shown. It is made anew
    // here, so what it hides comes from the model that the picker changed: 1393 and 1402 go, 1397
    // stays.
    Show(CFDataBodyStructWall::kFormId);
    EXPECT_FALSE(Control(1393)->IsShown());
    EXPECT_FALSE(Control(1402)->IsShown());
    EXPECT_TRUE(Control(1397)->IsShown());
}

// The parapet's earth-pressure form shows each row of δ once: the entered angles with "度", or the
// rule's words without a unit, never both pairs of captions (drawn twice, the hidden pair's 度 astray).
TEST_F(AbutmentFormsWindow, TheParapetEarthPressureFormShowsEachRowOfTheWallFrictionOnce) {
    struct Rule {
        int rule;
        int degreesShown;  // "度" beside δ
    };
    for (const Rule& c : {Rule{0, 0}, Rule{1, 0}, Rule{2, 2}}) {
        SCOPED_TRACE(c.rule);
        // Set in the model before the view is made, so each pass checks the form's first display
        // under that rule.
        doc_.GetModel().GetParapetInfo().m_earthPressure.m_nWallFrictionRule = c.rule;
        Show(CFDataParapetEp::kFormId);
        int ordinary = 0, seismic = 0, degrees = 0, seismicY = -1, surchargeY = -1, rowPitch = 0;
        // A std::function, since the lambda calls itself to reach texts nested in panels at any
        // depth.
        std::function<void(wxWindow&)> count = [&](wxWindow& window) {
            for (wxWindow* child : window.GetChildren()) {
                // IsShownOnScreen() also looks at the parents, so a text inside a hidden panel
                // isn't counted even if its own flag says shown.
                if (auto* text = dynamic_cast<wxStaticText*>(child); text != nullptr && text->IsShownOnScreen()) {
                    const std::string label = text->GetLabel().utf8_string();
                    ordinary += label == "壁面摩擦角 δ 常時";
                    seismic += label == "壁面摩擦角 δ 地震時";
                    if (label == "壁面摩擦角 δ 地震時") seismicY = text->GetPosition().y;
                    if (label == "過載荷重 ｑ 常時") surchargeY = text->GetPosition().y;
                    // The pitch is built in two steps: minus the y of the rule's row, then plus
                    // the y of the ordinary δ row. With rows at 100 and 124 it is -100 + 124 = 24.
                    // The rule's text must come first in the child list, because this assignment
                    // would overwrite a sum begun by the other.
                    if (label == "壁面摩擦角の取扱") rowPitch = -text->GetPosition().y;
                    if (label == "壁面摩擦角 δ 常時") rowPitch += text->GetPosition().y;
                    const int id = text->GetId();
                    // Other rows may carry "度" as well, so only the two units that belong to the
                    // entered δ are counted.
                    degrees += label == "度" && (id == CFDataParapetEp::kEnteredDeltaUnits[0] ||
                                                 id == CFDataParapetEp::kEnteredDeltaUnits[1]);
                }
                count(*child);
            }
        };
        count(*view_);
        EXPECT_EQ(ordinary, 1) << "the ordinary δ row is drawn " << ordinary << " times";
        EXPECT_EQ(seismic, 1) << "the seismic δ row is drawn " << seismic << " times";
        EXPECT_EQ(degrees, c.degreesShown);
        // The rows that do not apply leave no room behind: the surcharge row follows the seismic δ row.
        EXPECT_LE(surchargeY - seismicY, rowPitch + 2) << "a gap where the hidden rows of δ were";
    }
    Shot("584_parapet_earth_pressure");
}

TEST_F(AbutmentFormsWindow, TheConditionFormsShowTheirSheetsAndTable) {
    // Set before the first form is made, because the values checked below are those displayed
    // under this unit system.
    g_UnitSystem = 1;
    Show(CFDataUnitWeight::kFormId);
    // Trim(false) strips blanks on the left only, so the comparison ignores padding in front of
    // the number but would still notice any behind it.
    EXPECT_EQ(Text(CFDataUnitWeight::kWallConcrete).Trim(false), "24.5");
    EXPECT_FALSE(Control(CFDataUnitWeight::kSheetPlaceholder)->IsShown());
    Shot("180_unit_weight");
    Show(CFDataHSC::kFormId);
    EXPECT_EQ(Text(CFDataHSC::ValueControl(1, 3)).Trim(false), "0.00");
    Shot("194_seismic");

    Show(CFDataSoil::kFormId);
    EXPECT_FALSE(Control(CFDataSoil::kHeight)->IsEnabled());
    // The changed shape has to enable the slope edit, and the angle 12.5 has to come back with two
    // decimals, as "12.50". Together they show that the form re-reads both the states and the
    // values of its controls.
    opener_.Answer<abutment::SoilOnFootingBlock>("CDataSoilPropSheet", [](abutment::SoilOnFootingBlock& b) {
        b.m_nShape = 1;
        b.m_dThetaD = 12.5;
        return forms::kIdOk;
    });
    Click(CFDataSoil::kSettingsButton);
    EXPECT_TRUE(Control(CFDataSoil::kSlope)->IsEnabled());
    EXPECT_EQ(Text(CFDataSoil::kSlope).Trim(false), "12.50");
    Shot("203_soil");

    Show(CFDataWaterLevel::kFormId);
    EXPECT_EQ(Text(1216), "************************");
    // Only the first state is changed. Its level of 3.25 must appear in control 1218 with three
    // decimals and the unit.
    opener_.Answer<abutment_loads::WaterLevelBlock>("CDataWaterLevelPropSheet", [](abutment_loads::WaterLevelBlock& b) {
        b.states[0].m_nBuoyancy = 1;
        b.states[0].m_dHw = 3.25;
        return forms::kIdOk;
    });
    Click(CFDataWaterLevel::kSettingsButton);
    EXPECT_EQ(Text(1218), "3.250 m");
    Shot("208_water_level");
}

// The case and superstructure-reaction forms make their second direction's page as its tab first
// comes to the front: it then shows that direction's cases, laid out as the first page is.
TEST_F(AbutmentFormsWindow, TheDirectionPagesShowTheirCasesWhenTheirTabComesToTheFront) {
    // One case per direction, under different names, so the text in a grid tells which direction's
    // cases it is showing.
    for (auto [direction, name] : {std::pair{0, "常時"}, std::pair{1, "直角常時"}}) {
        auto c = std::make_unique<abutment::CTarvoCalcCaseInfo>();
        c->m_strName = name;
        doc_.GetModel().GetCalcCases().AddCalcCase(direction, std::move(c));
    }
    struct Form {
        int formId, gridId;
    };
    for (const Form form : {Form{CFDataCalcCase::kFormId, CFDataCalcCase::kGrid}, Form{CFDataSuperload::kFormId, CFDataSuperload::kGrid}}) {
        SCOPED_TRACE(form.formId);
        Show(form.formId);
        // The sheet's tab control, among the form's windows.
        std::function<wxNotebook*(wxWindow&)> bookIn = [&bookIn](wxWindow& window) -> wxNotebook* {
            if (auto* book = dynamic_cast<wxNotebook*>(&window)) return book;
            for (wxWindow* child : window.GetChildren())
                if (wxNotebook* book = bookIn(*child)) return book;
            return nullptr;
        };
        wxNotebook* book = bookIn(*view_);
        ASSERT_NE(book, nullptr);
        ASSERT_EQ(book->GetPageCount(), 2u);
        // The search starts at the page, not at the view: both pages use the same grid id, and a
        // search from the view would stop at the first match whichever page was meant.
        auto* first = dynamic_cast<platform::FlexGrid*>(book->GetPage(0)->FindWindow(form.gridId));
        ASSERT_NE(first, nullptr);
        // The row after the fixed heading rows is the first case, and column 1 holds its name.
        EXPECT_EQ(first->TextMatrix(first->FixedRows(), 1), "常時");
        EXPECT_TRUE(book->GetPage(1)->GetChildren().empty()) << "the second page waits for its tab";
        // SetSelection() sends the page-changed event, which ChangeSelection() would not; the
        // second page is made in response to its tab coming forward.
        book->SetSelection(1);
        for (int frame = 0; frame < 5; ++frame) guitest::Settle();
        auto* second = dynamic_cast<platform::FlexGrid*>(book->GetPage(1)->FindWindow(form.gridId));
        ASSERT_NE(second, nullptr) << "the second page has its grid once its tab is in front";
        EXPECT_EQ(second->TextMatrix(second->FixedRows(), 1), "直角常時") << "the perpendicular direction's case";
        EXPECT_EQ(second->GetPosition(), first->GetPosition()) << "laid out as the first page";
        EXPECT_EQ(second->GetSize(), first->GetSize()) << "laid out as the first page";
        EXPECT_EQ(guitest::CutGrids(*view_), std::vector<std::string>{});
        Shot(std::to_string(form.formId) + "_second_direction");
    }
}

TEST_F(AbutmentFormsWindow, TheLoadAndQuantityFormsFillTheirGrids) {
    auto c = std::make_unique<abutment::CTarvoCalcCaseInfo>();
    c->m_strName = "常時";
    doc_.GetModel().GetCalcCases().AddCalcCase(0, std::move(c));
    CAnyloadInfo load;
    load.m_strName = "添架物";
    doc_.GetModel().AddAnyload(load);

    Show(CFDataCalcCase::kFormId);
    auto* grid = dynamic_cast<platform::FlexGrid*>(Control(CFDataCalcCase::kGrid));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->Rows(), 7);
    EXPECT_EQ(grid->TextMatrix(1, 1), "常時");
    // Only the name was set on this case, so the "1.00" here is a value the new case carries by
    // default.
    EXPECT_EQ(grid->TextMatrix(1, 6), "1.00");
    EXPECT_EQ(guitest::CutGrids(*view_), std::vector<std::string>{});
    Shot("237_load_cases");
    Show(CFDataSuperload::kFormId);
    Shot("238_superload");
    Show(CFDataOverload::kFormId);
    Shot("234_overload");
    Show(CFDataSetAnyload::kFormId);
    EXPECT_EQ(Text(CFDataSetAnyload::kCount).Trim(false), "1");
    Shot("239_anyloads");
    Show(CFDataAssignAnyload::kFormId);
    Shot("240_assign");

    Show(CFDataCostCalc::kFormId);
    auto* cost = dynamic_cast<platform::FlexGrid*>(Control(CFDataCostCalc::kGrid));
    ASSERT_NE(cost, nullptr);
    Click(CFDataCostCalc::kCalculateButton);  // no quantities: the message, no dialog
    EXPECT_TRUE(opener_.AskedFor().empty());
    // The recorder has been running since the fixture was built, so a count of one also shows that
    // none of the forms opened before raised a message. Being fatal, the check guards the indexing
    // on the next line.
    ASSERT_EQ(messages_.Shown().size(), 1u);
    EXPECT_EQ(messages_.Shown()[0].text, "先に数量計算を行ってください");
    EXPECT_EQ(cost->TextMatrix(8, 6), "-");
    EXPECT_EQ(cost->TextMatrix(8, 0), "合　計");
    Shot("418_cost");
    Show(CFDataVolume::kFormId);
    Shot("414_volume");
}

// The running program: a form's button in the main window opens the dialog the program registered
// under its name (the body's picker, the footing's live dimension dialog), not a Cancel at once, and
// what the user does there reaches the model and the form.
class AbutmentProgramForms : public abutment_gui_test::RunningTamsolo {
protected:
    // The user picks the first input item whose form is one of `formIds`; its form id, or -1.
    int SelectItemShowing(std::initializer_list<int> formIds) {
        abutment::ui::CMainTabFrame& tabs = *frame_->TabFrame();
        for (int item = 0; item < abutment::ui::kInputItemCount; ++item) {
            // The item is found by asking the dispatch what each one would show for the model's
            // present state, so the tests don't depend on item numbers, which could shift as the
            // tree changes.
            const abutment::ui::InputDispatch d = abutment::ui::DispatchInputItem(
                item, abutment::ui::ReadDispatchState(Doc().GetModel()), tabs.Navigation().Cache());
            if (std::find(formIds.begin(), formIds.end(), d.formId) == formIds.end()) continue;
            tabs.InputTree()->SelectItem(tabs.InputItem(item));
            guitest::PumpEvents();
            guitest::Settle();
            // Returns the form the main window really shows, not the one the dispatch foretold;
            // the caller's comparison thus checks the selection as well.
            return frame_->CurrentFormId();
        }
        return -1;
    }
    wxWindow& FormControl(int id) {
        wxWindow* control = frame_->CurrentForm() != nullptr ? frame_->CurrentForm()->FindWindow(id) : nullptr;
        EXPECT_NE(control, nullptr) << id;
        // The failure is already recorded above. The frame is handed back so that the reference is
        // valid when the form or the control is absent.
        return control != nullptr ? *control : *frame_;
    }
};

TEST_F(AbutmentProgramForms, TheBodyAndFootingFormsOpenTheRealDialogs) {
    ASSERT_EQ(SelectItemShowing({CFDataBodyDirect::kFormId}), CFDataBodyDirect::kFormId);
    // "段差の方向": the user clicks "左側方向" and OK.
    wxString title;
    bool radios = false;
    {
        guitest::OpenerRun run;
        // The click opens a modal dialog, so the second callback has to do the user's part while
        // that dialog is up. Its findings go into locals and are checked after the dialog has
        // closed.
        ASSERT_TRUE(run.Run([&] { guitest::Click(FormControl(CPictureOptionForm::kSettingsButton)); },
                            [&](wxDialog& dialog) {
                                title = dialog.GetTitle();
                                auto* left = dynamic_cast<wxRadioButton*>(dialog.FindWindow(1086));
                                radios = left != nullptr && dialog.FindWindow(1088) != nullptr;
                                guitest::SaveShot(dialog, "abutment_program_step_direction_152");
                                if (left != nullptr) guitest::Click(*left);
                                // Lets the radio button take its click before OK is pressed;
                                // otherwise OK could be handled while the old choice still stands.
                                guitest::PumpEvents();
                                guitest::Click(*dialog.FindWindow(wxID_OK));
                            }))
            << "the program opened no dialog";
    }
    EXPECT_EQ(title, U("段差の方向"));
    EXPECT_TRUE(radios);
    EXPECT_EQ(Doc().GetModel().GetBodyOptionRecord().m_nStepPosition, 1);
    EXPECT_EQ(FormControl(CFDataBodyDirect::kCaption).GetLabel(), U("左側方向"));
    EXPECT_TRUE(Doc().IsModified());

    // The footing's dimensions: the live dialog 309 opens on the model; Cancel leaves the footing.
    const int footingForm = SelectItemShowing({CFDataBodyStructFooting::kFormId, CFDataStructFooting2::kFormId});
    ASSERT_EQ(footingForm, CFDataBodyStructFooting::kFormId);
    // A copy of the record, not a reference, so it keeps the state from before the dialog.
    const CTarvoFootingShape before = Doc().GetModel().GetFootingShapeRecord();
    // Cleared so that the check for a non-empty title can't pass on the text left over from the
    // first dialog.
    title.clear();
    bool fields = false;
    {
        guitest::OpenerRun run;
        ASSERT_TRUE(run.Run([&] { guitest::Click(FormControl(CFootingDimensionForm::kSettingsButton)); },
                            [&](wxDialog& dialog) {
                                title = dialog.GetTitle();
                                // HA1 and LF, the first and the last of the footing's edits.
                                fields = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(1474)) != nullptr &&
                                         dynamic_cast<wxTextCtrl*>(dialog.FindWindow(1481)) != nullptr;
                                guitest::SaveShot(dialog, "abutment_program_footing_dimension_309");
                                guitest::Click(*dialog.FindWindow(wxID_CANCEL));
                            }))
            << "the program opened no dialog";
    }
    EXPECT_FALSE(title.empty());
    EXPECT_TRUE(fields);
    EXPECT_EQ(Doc().GetModel().GetFootingShapeRecord().m_dTop, before.m_dTop);
    EXPECT_EQ(frame_->CurrentFormId(), CFDataBodyStructFooting::kFormId);
}

// "基礎の形式": the foundation-type form opens the abutment's picker with its two pictures; the user
// clicks "杭基礎" and OK, and the model, the form's caption and the document follow.
TEST_F(AbutmentProgramForms, TheFoundationTypeFormOpensItsPickerAndTakesThePiles) {
    ASSERT_EQ(SelectItemShowing({CFDataFoundType::kFormId}), CFDataFoundType::kFormId);
    wxString title;
    bool radios = false;
    {
        guitest::OpenerRun run;
        ASSERT_TRUE(run.Run([&] { guitest::Click(FormControl(CPictureOptionForm::kSettingsButton)); },
                            [&](wxDialog& dialog) {
                                title = dialog.GetTitle();
                                auto* piles = dynamic_cast<wxRadioButton*>(dialog.FindWindow(1011));
                                radios = piles != nullptr && dialog.FindWindow(1010) != nullptr;
                                guitest::SaveShot(dialog, "abutment_program_foundation_type_651");
                                // Guarded, so a missing button is reported through the radios flag
                                // after the dialog has closed, and OK is still pressed to end the
                                // modal loop.
                                if (piles != nullptr) guitest::Click(*piles);
                                guitest::PumpEvents();
                                guitest::Click(*dialog.FindWindow(wxID_OK));
                            }))
            << "the program opened no dialog";
    }
    EXPECT_EQ(title, U("基礎の形式"));
    EXPECT_TRUE(radios);
    EXPECT_EQ(Doc().GetModel().GetFoundationType(), 1);
    EXPECT_EQ(FormControl(CFDataFoundType::kCaption).GetLabel(), U("杭基礎"));
    EXPECT_TRUE(Doc().IsModified());
}

// The pile-reaction form (695) serves the level the tree item stands for: the main window hands the
// level its tab frame chose with the item to the form it makes.
TEST_F(AbutmentProgramForms, ThePileReactionFormTakesTheLevelOfItsItem) {
    // Set directly in the model, with the same value 1 that choosing "杭基礎" stores, and before the
    // walk, because the dispatch reads the foundation type to decide which form an item gets.
    Doc().GetModel().SetFoundationType(1);
    abutment::ui::CMainTabFrame& tabs = *frame_->TabFrame();
    std::vector<int> levels;
    // Each form says "杭が設定されていません": the document has no piles.
    guitest::ModalDialogScript boxes;
    // More answers than the two forms need, so that a form which puts up its box more than once
    // still finds one waiting.
    for (int i = 0; i < 8; ++i) boxes.ThenReturn(wxID_OK);
    for (int item = 0; item < abutment::ui::kInputItemCount; ++item) {
        // Asked again for each item, since selecting an earlier one may have changed the
        // navigation's cache.
        const abutment::ui::InputDispatch d = abutment::ui::DispatchInputItem(
            item, abutment::ui::ReadDispatchState(Doc().GetModel()), tabs.Navigation().Cache());
        // The level is optional and empty for items that have none. This test keeps the
        // dereference further down valid.
        if (!d.pileReactionLevel || d.formId != CFDataFootingPileReact::kFormId) continue;
        tabs.InputTree()->SelectItem(tabs.InputItem(item));
        guitest::PumpEvents();
        EXPECT_EQ(frame_->CurrentFormId(), CFDataFootingPileReact::kFormId) << item;
        EXPECT_EQ(frame_->PileReactionLevel(), *d.pileReactionLevel) << item;
        levels.push_back(frame_->PileReactionLevel());
    }
    // The exact list checks three things at once: just two items lead to this form, each has its
    // own level, and level 0 comes first in the tree.
    EXPECT_EQ(levels, (std::vector<int>{0, 1}));
    // A lower bound, as the number of boxes per form isn't fixed here; what matters is that the
    // two selections did bring them up.
    EXPECT_GE(boxes.Shown(), 2);
}

}  // namespace
