// The cap-beam forms in the main window: options and materials as words and numbers, the display
// sheets of the load cases, bearings, reactions and level-2 data over their placeholders, and the
// check summaries; dialogs answered by the test, a picture of each form.

#include <memory>

#include <wx/notebook.h>
#include <wx/textctrl.h>

#include "common/model/globals.h"
#include "common/ui/markup_static.h"
#include "form_window.h"
#include "gui/gui_test_support.h"
#include "pier/model/loads/beam_calc_case_info.h"
#include "pier/model/structure/tarvo_body_option.h"
#include "pier/ui/forms/beam/beam_blocks.h"
#include "pier/ui/forms/beam/beam_pages.h"
#include "pier/ui/forms/beam/view/beam_views.h"
#include "pier/ui/forms/materials/material_blocks.h"
#include "pier/ui/forms/materials/view/material_views.h"
#include "platform/core/message_service.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

namespace formtest {
namespace {

using namespace pier::ui;

// Each test starts from a beam with one vertical and one horizontal load case and one line of two
// bearings. The tests show a form, answer its dialogs through opener_ and read the controls.
class BeamForms : public FormWindow {
protected:
    void SetUp() override {
        FormWindow::SetUp();
        // The expected units, texts and options rest on these two globals, so they are set before
        // a form is shown.
        g_UnitSystem = 1;
        g_CodeEdition = 4;
        pier::CPierBeamInfo& beam = Model().GetBeamInfo();
        auto vertical = std::make_unique<pier::CBeamCalcCaseInfo>();
        vertical->m_strName = "死荷重";
        // The second argument is the kind of case: 0 puts it among the vertical cases, 1 among the
        // horizontal ones. The forms show the two kinds on separate pages in that order.
        beam.AddCalcCase(std::move(vertical), 0);
        auto horizontal = std::make_unique<pier::CBeamCalcCaseInfo>();
        horizontal->m_strName = "地震時";
        horizontal->m_inertiaDirection = CaseInertiaDirection::Left;
        beam.AddCalcCase(std::move(horizontal), 1);
        pier::CPierShoeLoadPositionArr line;
        line.SetCount(2);
        for (int i = 0; i < 2; ++i) {
            pier::CShoeLoadPosition p;
            // The bearings lie at -2.5 and 2.5, so the second is 5.0 from the one before it; the
            // first has no predecessor and gets 0.0.
            p.m_dX = i == 0 ? -2.5 : 2.5;
            p.m_dSpacing = i == 0 ? 0.0 : 5.0;
            line.SetPosition(i, p);
        }
        Model().SetShoeLoadPositions(line, 0);
        // The messages the forms show, in place of the program's boxes.
        scoped_ = std::make_unique<platform::ScopedMessageService>(messages_);
    }
    void TearDown() override {
        // The recording service is taken out before the window is torn down and while messages_,
        // to which it refers, still exists.
        scoped_.reset();
        FormWindow::TearDown();
    }
    // Must be declared before scoped_, which holds a reference to it.
    platform::RecordingMessageService messages_;
    std::unique_ptr<platform::ScopedMessageService> scoped_;
};

TEST_F(BeamForms, TheOptionFormShowsTheOptionsOfTheEdition) {
    Show(CFDataBeamOption::kFormId);
    EXPECT_EQ(Text(CFDataBeamOption::kVerticalRebar), U("単鉄筋"));
    // An option that does not apply is disabled and filled with stars instead of staying empty.
    EXPECT_FALSE(Control(CFDataBeamOption::kDeepBeam)->IsEnabled());
    EXPECT_EQ(Text(CFDataBeamOption::kDeepBeam), U(CFDataBeamOption::kStars));
    EXPECT_FALSE(Control(CFDataBeamOption::kScopeLabel)->IsEnabled());
    // Stands in for the dialog: the lambda edits the block as a user would, and kIdOk makes the
    // form take it over. Level 2 switched on with scope 2 is what enables the scope text and gives
    // it the wording for type II alone.
    opener_.Answer<BeamOptionBlock>("CPSheetBeamOption", [](BeamOptionBlock& b) {
        b.level2 = 1;
        b.level2Scope = 2;
        return forms::kIdOk;
    });
    Click(CFDataBeamOption::kSettingsButton);
    EXPECT_EQ(Text(CFDataBeamOption::kScope), U("ﾀｲﾌﾟⅡ地震動のみ"));
    EXPECT_TRUE(Control(CFDataBeamOption::kScope)->IsEnabled());
    // An accepted dialog has to mark the document as changed, or the new options could be lost on
    // closing.
    EXPECT_TRUE(Doc().IsModified());
    Picture("658_beam_options");
}

TEST_F(BeamForms, TheMaterialFormsShowTheStressesWithTheirUnit) {
    // A reference into the model, so the values set here are the ones the form reads when it is
    // shown.
    CRcMaterial& material = Model().GetBeamInfo().m_member.m_material;
    material.m_dDesignStrength = 24.0;
    material.m_concreteAllow.SetAllowableStress(0, 8.0);
    Show(CFDataBeamConcrete::kFormId);
    EXPECT_EQ(Text(CMaterialForm::kDesignStrength), "24.00");
    EXPECT_EQ(Text(CMaterialForm::kConcreteKinds[0]), "8.00");
    // The cast requires a markup control; a plain static text under the same id would show the
    // unit's codes as they are.
    auto* unit = dynamic_cast<CMarkupStatic*>(Control(CMaterialForm::kUnitCaption));
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->GetMarkup(), U("(単位：N/@RU[mm][2])"));
    opener_.Answer<MaterialBlock>("CConcreteAllowDlg", [](MaterialBlock& b) {
        b.material.m_dDesignStrength = 30.0;
        return forms::kIdOk;
    });
    Click(CMaterialForm::kSettingsButton);
    // The strength went from 24 to 30 in the dialog's block alone, so 30.00 shows that the form
    // stored the block and displayed itself again.
    EXPECT_EQ(Text(CMaterialForm::kDesignStrength), "30.00");
    Picture("659_beam_concrete");
    Show(CFDataBeamSteelBar::kFormId);
    Picture("663_beam_rebar");
    Show(CFDataBeamMaterial::kFormId);
    // The exponent has three digits, whereas standard printf would give 2.00e+05.
    EXPECT_EQ(Text(CMaterialForm::kSteelModulus), U("2.00e+005"));
    Picture("660_beam_section_constants");
    Show(CFDataBeamDeadSigSa::kFormId);
    // The test sets no value for this form, so 120.00 is what an untouched document shows.
    EXPECT_EQ(Text(CFDataBeamDeadSigSa::kValue), "120.00");
    Picture("675_beam_dead_load_sigma_sa");
}

TEST_F(BeamForms, TheCaseFormShowsBothKindsOnItsSheet) {
    auto& view = ShowAs<CFDataBeamCalcCaseView>(CFDataBeamCalcCase::kFormId);
    // The sheet is created by the view, and the lines below go through it, so its absence ends the
    // test here.
    ASSERT_NE(view.Pages().sheet, nullptr);
    EXPECT_EQ(view.Pages().Book()->GetPageText(1), U("水平方向"));
    // Rows 0 and 1 are headings, so row 2 is the first case: the horizontal one, whose direction
    // Left appears as an arrow with its word.
    EXPECT_EQ(view.Pages().grids[1]->TextMatrix(2, 2), "←左");
    EXPECT_EQ(view.Pages().grids[1]->TextMatrix(2, 4), "-");
    opener_.Answer<BeamCaseListBlock>("CBeamCalcCaseDlg", [](BeamCaseListBlock& b) {
        auto c = std::make_unique<pier::CBeamCalcCaseInfo>();
        c->m_strName = "活荷重";
        // Position -1 appends, so the new case follows the existing vertical one.
        b.cases[0].InsertCase(std::move(c), -1);
        return forms::kIdOk;
    });
    Click(CFDataBeamCalcCase::kSettingsButton);
    // Two heading rows and two vertical cases make four rows; the appended case is in the last,
    // row 3.
    EXPECT_EQ(view.Pages().grids[0]->Rows(), 4);
    EXPECT_EQ(view.Pages().grids[0]->TextMatrix(3, 1), "活荷重");
    EXPECT_EQ(static_cast<wxTextCtrl*>(view.Pages().pages[0]->FindWindow(kBeamCaseCount))->GetValue(), "2");
    Picture("672_beam_load_cases");
}

TEST_F(BeamForms, TheBearingFormShowsTheSecondLineOnlyForARaisedBeamTop) {
    auto& view = ShowAs<CFDataBeamMakeShoePositionView>(CFDataBeamMakeShoePosition::kFormId);
    // One heading row here: row 1 is the first bearing, row 2 the second. The spacing belongs to
    // the second, and the first shows a dash in its place.
    EXPECT_EQ(view.Pages().grids[0]->TextMatrix(2, 2), "5.000");
    EXPECT_EQ(view.Pages().grids[0]->TextMatrix(1, 2), "-");
    // The second line's page exists even without a raised top, but its controls are disabled.
    EXPECT_FALSE(view.Pages().pages[1]->FindWindow(kBearingCount)->IsEnabled());
    EXPECT_FALSE(view.Pages().pages[0]->FindWindow(kBearingChange)->IsShown());
    EXPECT_EQ(view.Pages().Book()->GetPageText(1), U("支承２"));
    Picture("747_bearing_positions");
    pier::CTarvoBodyOption body;
    // The options are copied out, changed and set back; the form follows only after UpdateViews.
    Model().GetBodyOption(body);
    body.m_nTopShape = 1;
    Model().SetBodyOption(body);
    UpdateViews();
    EXPECT_TRUE(view.Pages().pages[1]->FindWindow(kBearingCount)->IsEnabled());
}

TEST_F(BeamForms, TheReactionFormShowsTheChosenCaseReadOnly) {
    auto& view = ShowAs<CFDataBeamMakeSuperloadView>(CFDataBeamMakeSuperload::kFormId);
    EXPECT_EQ(view.Pages().grids[0]->TextMatrix(1, 1), "死荷重");
    bool shown = false;
    // The answer checks what the form handed over: a block that is not editable and the horizontal
    // case, taken from the selected page.
    opener_.Answer<ShoeSuperloadSheetBlock>("CPSheetSetShoeSuperload", [&shown](ShoeSuperloadSheetBlock& b) {
        shown = !b.editable && b.calcCase->m_strName == "地震時";
        return forms::kIdOk;
    });
    view.Pages().Book()->SetSelection(1);
    guitest::PumpEvents();
    // Looked up on page 1 and not in the whole form, so that the button found is the one for the
    // horizontal cases.
    wxWindow* button = view.Pages().pages[1]->FindWindow(kShowCaseButton);
    wxCommandEvent click(wxEVT_BUTTON, kShowCaseButton);
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
    guitest::PumpEvents();
    EXPECT_TRUE(shown);
    // The dialog was answered with OK, yet a display that cannot be edited must leave the document
    // unmodified.
    EXPECT_FALSE(Doc().IsModified());
    Picture("673_bearing_reactions");
}

TEST_F(BeamForms, TheLevel2FormShowsTheDataOfTheCheckedTypes) {
    pier::CPierBeamInfo& beam = Model().GetBeamInfo();
    beam.m_bLevel2 = 1;
    beam.m_nLevel2Scope = 1;
    // With scope 1 the first factor, 0.55, is shown; the second, 1.1, is held in the model but its
    // cell shows a dash on cyan, as its type is not checked.
    beam.m_yieldInfo.m_dKh = {0.55, 1.1};
    auto& view = ShowAs<CFDataBeamYieldDataView>(CFDataBeamYieldData::kFormId);
    // The count is asserted because index 2 is used right after it.
    ASSERT_EQ(view.Pages().pages.size(), 3u);
    EXPECT_EQ(view.Pages().Book()->GetPageText(2), U("水平反力(支承２)"));
    EXPECT_EQ(view.Pages().grids[0]->TextMatrix(2, 1), "0.55");
    EXPECT_EQ(view.Pages().grids[0]->TextMatrix(2, 2), "-");
    EXPECT_EQ(view.Pages().grids[0]->CellBackColorBgr(2, 2), kGridCyan);
    // Two heading rows and one row for each of the two bearings.
    EXPECT_EQ(view.Pages().grids[1]->Rows(), 4) << "a reaction on each bearing";
    EXPECT_EQ(Control(CFDataBeamYieldData::kSettingsButton)->GetLabel(), U("設定(&S)..."));
    opener_.Answer<BeamYieldSheetBlock>("CPSheetBeamYieldData", [](BeamYieldSheetBlock& b) {
        // Reaches row 2, column 2 of the second grid, the first bearing's row, shown with one
        // decimal.
        b.reactions[0][0].m_dReaction[0] = 250.0;
        return forms::kIdOk;
    });
    Click(CFDataBeamYieldData::kSettingsButton);
    EXPECT_EQ(view.Pages().grids[1]->TextMatrix(2, 2), "250.0");
    EXPECT_TRUE(Doc().IsModified());
    Picture("837_beam_level2_data");
}

TEST_F(BeamForms, TheCheckFormsShowTheirSummaries) {
    pier::CPierBeamInfo& beam = Model().GetBeamInfo();
    beam.GetMomentRoot(1, 0)->SetEnabled(1, 0);
    auto& view = ShowAs<CFDataBeamMomentCalcView>(CFDataBeamMomentCalc::kFormId);
    EXPECT_EQ(view.Grid()->TextMatrix(1, 2), "OUT");
    // 255 is pure red in BGR order, the mark of a failed check.
    EXPECT_EQ(view.Grid()->CellBackColorBgr(1, 2), 255);
    EXPECT_EQ(view.Grid()->TextMatrix(0, 1), "左側の梁");
    Picture("661_beam_bending_check");
    Show(CFDataBeamShearCalc::kFormId);
    // The shear check needs the bending check done before it. Here it has not been run, so the
    // button gives one message and stops before it asks for a dialog.
    Click(CFDataBeamCheckForm::kCalcButton);
    // Asserted, since the next line reads the first message.
    ASSERT_EQ(messages_.Shown().size(), 1u);
    EXPECT_EQ(messages_.Shown()[0].text, "曲げﾓｰﾒﾝﾄに対する照査を行っていません");
    EXPECT_TRUE(opener_.AskedFor().empty());
    Picture("662_beam_shear_check");
}

}  // namespace
}  // namespace formtest
