// The wall's sheets and dialogs on the screen, opened as the wall forms open them (the real opener,
// the registered views) on a small abutment: the option sheet's pages, its picture clicks and range
// checks, and what OK writes into the wall record.

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/ui/forms/wall/wall_forms.h"
#include "abutment/model/wall/wall_moment_roots.h"
#include "abutment/ui/dialogs/wall/view/change_position_dlgs.h"
#include "abutment/ui/sheets/wall/view/wall_option_sheet.h"
#include "abutment/ui/sheets/wall/view/wall_shear_dlg.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "platform/ui/flex_grid.h"
#include "common/model/globals.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "gui/common/opener_run.h"
#include "gui/common/user_actions.h"
#include "gui/gui_test_support.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>
#include <wx/bookctrl.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace wall_sheets_gui_test {
namespace {

using abutment::ui::WallOptionChangePage;
using abutment::ui::WallOptionForcePage;

// Whether a static text of the window (at any depth) reads the text.
bool FindLabel(const wxWindow& window, const char* text) {
    // Depth-first search: a child is tested itself before its own children, and the first match
    // ends the walk. The whole label must equal the text, so a label that merely contains it does
    // not count. The literal is UTF-8 and has to go through FromUTF8 to compare rightly with a
    // wxString.
    for (const wxWindow* child : window.GetChildren()) {
        if (const auto* label = dynamic_cast<const wxStaticText*>(child);
            label != nullptr && label->GetLabel() == wxString::FromUTF8(text))
            return true;
        if (FindLabel(*child, text)) return true;
    }
    return false;
}

// Gives the wall forms the document and the opener they ask for, owning both, so a test can drive
// a form without the program's main frame. UpdateAllViews does nothing because no views hang on
// this document; the tests read the model directly instead.
class WallWindowsContext : public abutment::ui::FormContext {
public:
    abutment::CTamsoloDoc& Document() override { return doc; }
    forms::FormOpener& Opener() override { return opener; }
    void UpdateAllViews() override {}

    abutment::CTamsoloDoc doc;
    forms::WxFormOpener opener{nullptr};
};

// Starting point of the sheet and dialog tests. Each test gets a fresh document whose calculations
// are marked done and which counts as unmodified, so a cleared result or a set modified flag at
// the end stems from what the test did.
class WallSheets : public ::testing::Test {
protected:
    WallSheets() {
        g_AbutmentProgram = 1;  // the abutment's data folder and pictures
        // The mask holds bits 0 to 12 except 0x10. Both 0x4 and 0x1 are therefore set beforehand,
        // which is what gives the option test's closing checks on these two bits their meaning.
        Model().SetCalcDone(0x1FEF, 1);
        context.doc.SetModifiedFlag(false);
    }
    abutment::CTarvoACalc& Model() { return context.doc.GetModel(); }
    // The id must belong to a Control somewhere below the window: the cast is unchecked and the
    // pointer is dereferenced at once, so a wrong id or type is not reported as a test failure.
    template <class Control>
    static Control& In(wxWindow& window, int id) {
        return *static_cast<Control*>(window.FindWindow(id));
    }

    // Declared first, so it is constructed before the constructor's body sets g_AbutmentProgram
    // and destroyed after the context and the run. Keep it ahead of the other members.
    test_support::GlobalsScope globals;
    WallWindowsContext context;
    guitest::OpenerRun run;
};

// Goes through the three pages in one opening of the sheet: the force page's height field under
// two moment methods, a refused and an accepted alpha on the change page, then OK. The callback
// works inside the modal loop; the expectations on the wall record follow after Run, when OK has
// written it.
TEST_F(WallSheets, OptionSheetTakesHoAndAlphaByTheRulesAndOkClearsTheWallResults) {
    g_CodeEdition = 2;
    Model().GetWallInfo().m_nMomentMethod = 0;
    Model().GetWallInfo().m_dZeroMomentHeight = 2.5;
    std::vector<wxString> tabs;
    wxString hoUnderStepwise, hoUnderLinear;
    // These start at the opposite of what is expected, so a callback that never reached the
    // controls cannot pass the checks below.
    bool overloadEnabled = true, hoEnabledStepwise = true;
    int width = 0;
    ASSERT_TRUE(run.Run([&] { abutment::ui::CFDataWallOption(context).OnSettings(); }, [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<abutment::ui::CPSheetWallOption&>(dialog);
        for (std::size_t i = 0; i < 3; ++i) tabs.push_back(sheet.GetBookCtrl()->GetPageText(i));
        width = sheet.GetSize().GetWidth();
        sheet.ActivatePage(1);
        guitest::PumpEvents();
        wxWindow& force = sheet.Page(1);
        // With method 0 the field is disabled and shows 25 asterisks in place of the stored 2.5.
        // It must be read before the picture is clicked, since that click changes the method.
        hoUnderStepwise = In<wxTextCtrl>(force, WallOptionForcePage::kIdHo).GetValue();
        hoEnabledStepwise = In<wxTextCtrl>(force, WallOptionForcePage::kIdHo).IsEnabled();
        overloadEnabled = In<wxCheckBox>(force, WallOptionForcePage::kIdParapetOverload).IsEnabled();
        // A click on the third sketch of the picture chooses "１つの直線分布".
        auto& picture = *dynamic_cast<wxStaticBitmap*>(&dynamic_cast<abutment::ui::CPPageWallOptionPG2&>(force).Picture());
        // The point (320, 80) is given in the coordinates in which the picture's own origin is
        // kPictureX, kPictureY; subtracting that origin gives the position inside the bitmap. The
        // third sketch stands for method 2, as the methods count from 0.
        guitest::ClickAt(picture, 320 - WallOptionForcePage::kPictureX, 80 - WallOptionForcePage::kPictureY);
        guitest::PumpEvents();
        // The same field now shows the height that was hidden: 2.5 set above reads "2.500", so
        // switching the method did not lose it.
        hoUnderLinear = In<wxTextCtrl>(force, WallOptionForcePage::kIdHo).GetValue();
        guitest::SaveShot(sheet, "abutment_wall_option_force");
        sheet.ActivatePage(2);
        guitest::PumpEvents();
        wxWindow& change = sheet.Page(2);
        // Zero is just outside the range, whose lower bound is exclusive and upper bound 10.00
        // inclusive. This OK is refused with a message and the sheet stays open for the next
        // entry.
        guitest::TypeAndClick(change, WallOptionChangePage::kIdAlpha, "0", *sheet.FindWindow(wxID_OK));
        guitest::PumpEvents();
        // 0.75 lies in the range, and clicking method B moves on from the field without a further
        // OK. The record later holds 0.75 and section change method 1.
        guitest::TypeAndClick(change, WallOptionChangePage::kIdAlpha, "0.75", In<wxRadioButton>(change, WallOptionChangePage::kIdMethodB));
        guitest::PumpEvents();
        guitest::SaveShot(sheet, "abutment_wall_option_change");
        guitest::Click(*sheet.FindWindow(wxID_OK));
    }));
    EXPECT_EQ(tabs, (std::vector<wxString>{wxString::FromUTF8("一般"), wxString::FromUTF8("作用力"),
                                           wxString::FromUTF8("断面変化")}));
    EXPECT_GE(width, 460);
    EXPECT_EQ(hoUnderStepwise, wxString(std::string(25, '*')));
    EXPECT_FALSE(hoEnabledStepwise);
    EXPECT_EQ(hoUnderLinear, "2.500");
    EXPECT_FALSE(overloadEnabled) << "the overload behind the abutment is not on the parapet part";
    ASSERT_FALSE(run.Messages().empty());
    EXPECT_EQ(run.Messages().front(), "0.00より大10.00以下 の範囲で入力してください");
    const abutment::CAbutTWallInfo& wall = Model().GetWallInfo();
    EXPECT_EQ(wall.m_nMomentMethod, 2);
    EXPECT_DOUBLE_EQ(wall.m_member.m_dAllowReduction, 0.75);
    EXPECT_EQ(wall.m_member.m_nSectionChangeMethod, 1);
    EXPECT_TRUE(context.doc.IsModified());
    // OK clears a result that depends on the wall's options but leaves 0x1 standing: the reset is
    // selective, not a wipe of all calculations.
    EXPECT_EQ(Model().IsCalcDone(0x4, 0), 0);
    EXPECT_NE(Model().IsCalcDone(0x1, 0), 0);
}

// The shear dialog on a wall whose shear check was made: its pages show the hoop ranges with one
// empty row to add on; deleting the range under the cursor re-runs the check, which fails on this wall without results:
// the failure is told and the wall's shear result comes back cleared on OK.
TEST_F(WallSheets, ShearDialogDeletesARangeAndAFailedRecheckClearsTheShearResult) {
    abutment::CAbutTWallInfo& wall = Model().GetWallInfo();
    wall.m_nBendingDone = 1;
    wall.m_nShearDone = 1;
    // A range stores just its start; where it ends follows from the next one. Starts 0.0 and 2.0
    // thus read "壁基部～2.000 m" and "2.000 m～橋座". Inserting at the current count appends, which
    // keeps the starts ascending, and the move hands the range over to the wall.
    for (double start : {0.0, 2.0}) {
        auto range = std::make_unique<CRcShearStArrInfo>();
        range->m_dStoredValue = start;
        range->m_strBarName = "D16";
        range->m_nSets = 4;
        range->m_dSpacing = 300.0;
        wall.InsertShearBarRange(std::move(range), static_cast<std::ptrdiff_t>(wall.GetShearBarRangeCount()));
    }
    wall.m_bending[0].m_dCheckedHeight = 6.0;
    // Answers in the order the boxes come: yes to the deletion question, then OK to the notice
    // that the check failed.
    run.AnswerBoxes({wxID_YES, wxID_OK});
    wxString firstRange, secondRange, caseCell;
    int hoopRows = 0;
    ASSERT_TRUE(run.Run([&] { abutment::ui::CFDataWallShearCalc(context).OnCalculate(); }, [&](wxDialog& dialog) {
        auto& shear = dynamic_cast<abutment::ui::CWallShearDlg&>(dialog);
        firstRange = shear.HoopGrid().GetCellValue(1, 1);
        secondRange = shear.HoopGrid().GetCellValue(2, 1);
        caseCell = shear.ResultGrid().GetCellValue(2, 3);
        hoopRows = shear.HoopGrid().GetNumberRows();
        auto* book = dynamic_cast<wxBookCtrlBase*>(shear.FindWindow(abutment::ui::WallShearDialogLogic::kIdSheet));
        book->SetSelection(1);
        guitest::PumpEvents();
        guitest::SaveShot(shear, "abutment_wall_shear_793");
        // The user puts the cursor on the first range: that range goes, whatever row the grid wrote last.
        shear.HoopGrid().SetGridCursor(1, 1);
        guitest::PumpEvents();
        // The deletion question, the renewed check and its failure notice all follow from this one
        // click. The dialog survives the failure, and the OK after it carries the shortened list
        // and the cleared result back to the wall.
        guitest::Click(*shear.FindWindow(abutment::ui::WallShearStirrupPage::kIdDelete));
        guitest::PumpEvents();
        guitest::Click(*shear.FindWindow(wxID_OK));
    }));
    EXPECT_EQ(firstRange, wxString::FromUTF8("壁基部～2.000 m"));
    EXPECT_EQ(secondRange, wxString::FromUTF8("2.000 m～橋座"));
    EXPECT_EQ(hoopRows, 6);
    EXPECT_EQ(caseCell, wxString::FromUTF8("(未計算)"));
    ASSERT_GE(run.Messages().size(), 2u);
    EXPECT_EQ(run.Messages()[0], "削除してもよろしいですか");
    EXPECT_EQ(run.Messages()[1], "せん断力に対する照査に失敗しました");
    ASSERT_EQ(Model().GetWallInfo().GetShearBarRangeCount(), 1u);
    EXPECT_EQ(Model().GetWallInfo().GetShearBarRange(0)->m_dStoredValue, 2.0) << "the range under the cursor went";
    EXPECT_EQ(Model().GetWallInfo().IsShearDone(), 0);
    EXPECT_TRUE(context.doc.IsModified());
}

// "断面変化位置の設定" (800) on the screen: a refused hx is told with its bounds, OK asks 336 whose
// "ｷｬﾝｾﾙ" stays in the dialog, and its OK ends the dialog with hx in the change record.
TEST_F(WallSheets, ChangePositionDialogRefusesHxAtTheSeatAndConfirmsIn336) {
    // Must outlive the presenter and the dialog: nothing is copied back after the run, and the
    // decided hx is read straight from this record.
    abutment::CWallChangeInfo change;
    change.m_nWords[1] = 0;
    change.m_dAdoptedHo = 1.8;
    change.m_faces[0].changeType = 3;
    change.m_faces[0].values[abutment::CWallChangeInfo::kLapLength] = 0.75;
    // Differs from the 4.2 entered later, so the final check shows that the dialog wrote the
    // value.
    change.m_dDecidedAnchorage = 3.0;
    abutment::ui::WallChangePositionPresenter presenter;
    abutment::ui::WallChangePositionPresenter::Input in;
    in.handlingMode = 1;
    // Together with the lap length this agrees with the lower bound in the refusal: 1.0 + 0.75 =
    // 1.750. The upper bound, 5.000, is the seat height.
    in.previousCutoff = 1.0;
    in.seatHeight = 5.0;
    presenter.CopyIn(800, in, change);
    abutment::ui::CSectionChangePositionWallDlg dialog(nullptr, presenter);
    guitest::DialogRun dialogRun;
    std::vector<std::string> confirmTexts;
    int confirmations = 0;
    bool heading = false;
    // One handler per confirmation, in order: the first cancels, the second accepts. A count of
    // two shows that cancelling led back to the dialog and that the refused entry asked for no
    // confirmation.
    guitest::NestedDialogUser nested(dialog, {[&](wxDialog& confirm) {
                                                  ++confirmations;
                                                  guitest::Click(*confirm.FindWindow(wxID_CANCEL));
                                              },
                                              [&](wxDialog& confirm) {
                                                  ++confirmations;
                                                  heading = FindLabel(confirm, "定着位置を次の通りとします。");
                                                  guitest::SaveShot(confirm, "abutment_anchor_position_336");
                                                  guitest::Click(*confirm.FindWindow(wxID_OK));
                                              }});
    wxString kind, label;
    const int result = dialogRun.Run(dialog, [&] {
        kind = static_cast<wxStaticText*>(dialog.FindWindow(abutment::ui::WallChangePositionPresenter::kIdKind))->GetLabel();
        label = static_cast<wxStaticText*>(dialog.FindWindow(abutment::ui::WallChangePositionPresenter::kIdLapLabel))->GetLabel();
        // Exactly the seat height: the upper bound is exclusive, so 5 is refused where 4.2 passes.
        guitest::TypeAndClick(dialog, abutment::ui::WallChangePositionPresenter::kIdHx, "5", *dialog.FindWindow(wxID_OK));
        guitest::PumpEvents();
        guitest::SaveShot(dialog, "abutment_change_position_800");
        guitest::TypeAndClick(dialog, abutment::ui::WallChangePositionPresenter::kIdHx, "4.2", *dialog.FindWindow(wxID_OK));
        guitest::PumpEvents();
        // Nothing is typed again: 4.2 is still in the field after the cancelled confirmation, and
        // this second OK brings up the one that is accepted.
        guitest::Click(*dialog.FindWindow(wxID_OK));
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(kind, wxString::FromUTF8("重ね継手"));
    EXPECT_EQ(label, wxString::FromUTF8("継手長(30.0φ)"));
    ASSERT_FALSE(dialogRun.Messages().empty());
    EXPECT_EQ(dialogRun.Messages()[0], "1.750より大5.000より小 の範囲で入力してください");
    EXPECT_EQ(confirmations, 2);
    EXPECT_TRUE(heading);  // 336 says what it confirms
    EXPECT_DOUBLE_EQ(change.m_dDecidedAnchorage, 4.2);
}

}  // namespace
}  // namespace wall_sheets_gui_test
