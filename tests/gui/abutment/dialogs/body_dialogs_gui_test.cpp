// The abutment body's dialogs on the screen, each opened by its real opener (the forms' seam answered
// by the registered windows) on a small abutment whose results are all marked done: the footing's
// values reach the model and the document's views as each is accepted and not when refused, Cancel
// gives back what was there, a picture click picks its radio, and a picture of each dialog.

#include "abutment/calc/support/small_abutments.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/ui/dialogs/body/body_openers.h"
#include "abutment/ui/dialogs/body/footing_dimension.h"
#include "abutment/ui/dialogs/body/soil_sheet.h"
#include "abutment/ui/dialogs/body/wall_dimension.h"
#include "common/model/globals.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "common/ui/sheets/view/property_sheet.h"
#include "gui/common/opener_run.h"
#include "gui/common/user_actions.h"
#include "gui/gui_test_support.h"
#include "platform/ui/dialog_keys.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using F = abutment::ui::AbutFootingDimensionPresenter;
using W = abutment::ui::WallDimensionPresenter;

// Opens the abutment body's dialogs through their openers and drives them with simulated typing
// and clicks. Each test gives OpenerRun two lambdas: one calls the opener and keeps its bool
// result, the other acts on the dialog that appears and closes it with OK or Cancel. What is seen
// while the dialog is open goes into locals declared before the run, and most expectations follow
// once it has returned. The fixture's document, model and redraw counter are shared by both sides,
// so a test can tell what an edit did before the dialog closed from what remained afterwards.
wxWindow& Control(wxWindow& dialog, int id) {
    wxWindow* window = dialog.FindWindow(id);
    EXPECT_NE(window, nullptr) << id;
    return *window;
}
// The cast is unchecked, so the id must belong to a wxTextCtrl. The text comes back as UTF-8 so
// that it compares directly with the literals in the expectations.
std::string TextOf(wxWindow& dialog, int id) {
    return static_cast<wxTextCtrl&>(Control(dialog, id)).GetValue().utf8_string();
}

// GoogleTest builds a new fixture for each test, so edits, the modified flag and the redraw count
// never carry over from one test to the next.
class AbutmentBodyDialogs : public ::testing::Test {
protected:
    // The body runs after the members are constructed, so the document already exists when the
    // program flag is set and the model is filled.
    AbutmentBodyDialogs() {
        g_AbutmentProgram = 1;
        abutment::test::ConfigureSmallAbutment(Model(), {});
        Model().SetFoundationType(0);
        Model().SetCalcDone(0x1FEF, 1);
        // Cleared last, after the setup has written to the model, so that a later IsModified()
        // answers for the dialog under test and not for this preparation.
        document.SetModifiedFlag(false);
    }
    // A reference to the document's own model: reading it while a dialog is open shows what the
    // dialog has written so far.
    abutment::CTarvoACalc& Model() { return document.GetModel(); }
    // Stands in for the redraw of the document's views: each call adds one to redraws. The
    // callback captures this, so it must not outlive the fixture.
    std::function<void()> Views() {
        return [this] { ++redraws; };
    }

    // Declared first, so it is constructed before the document and destroyed after it.
    test_support::GlobalsScope globals;
    abutment::CTamsoloDoc document;
    forms::WxFormOpener opener{nullptr};
    int redraws = 0;
};

// Follows one accepted value, one refused value and one more accepted value, and takes the redraw
// count after each of them.
TEST_F(AbutmentBodyDialogs, TheFootingRedrawsTheViewsOnEachAcceptedValueAndNotOnARefusedOne) {
    guitest::OpenerRun run;
    std::vector<int> redrawsSeen;
    std::vector<double> widths;
    std::string totalWidth;
    bool changed = false;
    ASSERT_TRUE(run.Run([&] { changed = abutment::ui::EditFootingDimensions(opener, document, Views()); },
                        [&](wxDialog& dialog) {
                            guitest::SaveShot(dialog, "abutment_footing_dimension_309");
                            // The click on HA1 takes the keyboard out of the field just typed in,
                            // so the value is checked and taken before the next line reads the
                            // count.
                            guitest::TypeAndClick(dialog, F::kIdBA1, "2.5", Control(dialog, F::kIdHA1));
                            redrawsSeen.push_back(redraws);
                            totalWidth = TextOf(dialog, F::kIdTotalLength);
                            // -5 lies below the range, whose lower bound 0 is itself excluded, so
                            // this entry must raise the message and leave the model alone.
                            guitest::TypeAndClick(dialog, F::kIdLF, "-5", Control(dialog, F::kIdHA1));
                            // The message arrives through the event loop. Waiting for it, then
                            // handling what is still queued, keeps the count below from being read
                            // before the refusal is over.
                            guitest::PumpUntil([&] { return !run.Messages().empty(); });
                            guitest::PumpEvents();
                            redrawsSeen.push_back(redraws);
                            // Read after the refusal: the width is still the 7.0 it had before -5
                            // was typed. The second reading, after 8 is accepted, gives 8.0.
                            widths.push_back(Model().GetFootingShapeRecord().m_dWidth);
                            guitest::TypeAndClick(dialog, F::kIdLF, "8", Control(dialog, F::kIdHA1));
                            redrawsSeen.push_back(redraws);
                            widths.push_back(Model().GetFootingShapeRecord().m_dWidth);
                            guitest::SaveShot(dialog, "abutment_footing_dimension_309_edited");
                            guitest::Click(Control(dialog, wxID_OK));
                        }));
    EXPECT_TRUE(changed);
    // W = BA1 + BA2 + SA1 = 2.5 + 3.0 + 1.0.
    EXPECT_EQ(totalWidth, "6.500");
    // Asserted, not just expected, because the next line indexes the first message and an empty
    // vector has none.
    ASSERT_EQ(run.Messages().size(), 1u);
    EXPECT_EQ(run.Messages()[0], "0.000(含まず) から 1000.000 の範囲で入力してください");
    // BA1 = 2.5 brings the count to 1, the refused -5 leaves it at 1, and LF = 8 brings it to 2.
    EXPECT_EQ(redrawsSeen, (std::vector<int>{1, 1, 2}));
    EXPECT_EQ(widths, (std::vector<double>{7.0, 8.0}));
    EXPECT_TRUE(document.IsModified());
    EXPECT_DOUBLE_EQ(Model().GetFootingShapeRecord().m_dTop[StepProfile::B1], 2.5);
}

// Shows that Cancel has to restore the wall and not merely drop the input, since the model already
// holds the typed height while the dialog is open.
TEST_F(AbutmentBodyDialogs, TheWallDialogShowsBwAndCancelGivesTheWallBack) {
    guitest::OpenerRun run;
    std::string bw;
    double hWhileOpen = 0.0;
    // Starts as true so that the expectation of false can be met only by the opener's own answer.
    bool changed = true;
    ASSERT_TRUE(run.Run([&] { changed = abutment::ui::EditWallDimensions(opener, document, Views()); },
                        [&](wxDialog& dialog) {
                            // BP goes from 0.4 to 0.5; with BS at 0.8, BW = 0.5 + 0.8 = 1.300.
                            guitest::TypeAndClick(dialog, W::kIdBP, "0.5", Control(dialog, W::kIdLW));
                            guitest::TypeAndClick(dialog, W::kIdH, "6.5", Control(dialog, W::kIdLW));
                            bw = TextOf(dialog, W::kIdBW);
                            // Taken before Cancel: the height is 6.5 in the model here and 7.0
                            // again after the dialog has closed.
                            hWhileOpen = Model().GetStructWallRecord().m_dH;
                            guitest::SaveShot(dialog, "abutment_wall_dimension_308");
                            guitest::Click(Control(dialog, wxID_CANCEL));
                        }));
    EXPECT_FALSE(changed);
    EXPECT_EQ(bw, "1.300");
    EXPECT_DOUBLE_EQ(hWhileOpen, 6.5);
    EXPECT_DOUBLE_EQ(Model().GetStructWallRecord().m_dH, 7.0);
    EXPECT_DOUBLE_EQ(Model().GetStructWallRecord().m_dBP, 0.4);
    // The flag stays clear even though the model was written to and put back in between.
    EXPECT_FALSE(document.IsModified());
}

// In the wall of constant thickness BW is BP + BS, worked out, not entered: it shows as a value (on
// the dialog's face, not white as the fields that take typing) and the Tab key from LW, the field
// before it, passes it (it looked like an entry, and a refusal of the width named BW alone).
TEST_F(AbutmentBodyDialogs, TheConstantWallsBwShowsReadOnlyAndTabPassesIt) {
    platform::InstallDialogKeys();  // as the program's start does
    guitest::OpenerRun run;
    bool editable = true, sameFace = true;
    int afterLw = wxID_NONE;  // the id of the control the Tab key took the keyboard to
    ASSERT_TRUE(run.Run([&] { abutment::ui::EditWallDimensions(opener, document, Views()); },
                        [&](wxDialog& dialog) {
                            auto& bw = static_cast<wxTextCtrl&>(Control(dialog, W::kIdBW));
                            auto& bs = static_cast<wxTextCtrl&>(Control(dialog, W::kIdBS));
                            editable = bw.IsEditable();
                            // BS is the yardstick here, a field that takes typing; BW must differ
                            // from it in background colour.
                            sameFace = bw.GetBackgroundColour() == bs.GetBackgroundColour();
                            wxWindow& lw = Control(dialog, W::kIdLW);
                            ASSERT_TRUE(guitest::FocusOn(lw));
                            guitest::PressKey(WXK_TAB);
                            // The key press is handled by the event loop, so the test waits until
                            // the focus has left LW before asking where it went.
                            guitest::PumpUntil([&] { return wxWindow::FindFocus() != &lw; });
                            // FindFocus() can return null. The id then stays wxID_NONE, which has
                            // an expectation of its own below, so a lost focus is not mistaken for
                            // having passed BW.
                            if (wxWindow* focus = wxWindow::FindFocus()) afterLw = focus->GetId();
                            guitest::Click(Control(dialog, wxID_CANCEL));
                        }));
    EXPECT_FALSE(editable);
    EXPECT_FALSE(sameFace) << "BW shows as white as the fields that take typing";
    EXPECT_NE(afterLw, wxID_NONE) << "the Tab key took the keyboard nowhere";
    EXPECT_NE(afterLw, W::kIdBW) << "the Tab key stopped at BW, which takes no typing";
}

TEST_F(AbutmentBodyDialogs, APictureClickOnTheWallShapePicksItsRadioAndOkStoresIt) {
    guitest::OpenerRun run;
    bool checked = false;
    ASSERT_TRUE(run.Run([&] { abutment::ui::EditWallShape(opener, document, Views()); },
                        [&](wxDialog& dialog) {
                            guitest::SaveShot(dialog, "abutment_wall_shape_176");
                            wxWindow& picture = Control(dialog, 1108);
                            // Half the width and half the height give the centre, so the click
                            // lands inside the picture whatever its size on the screen.
                            guitest::ClickAt(picture, picture.GetSize().x / 2, picture.GetSize().y / 2);
                            guitest::PumpEvents();
                            // Read before OK, so it shows that the picture click alone checked the
                            // radio; the stored thickness of 1 is looked at after the run.
                            checked = static_cast<wxRadioButton&>(Control(dialog, 1086)).GetValue();
                            guitest::Click(Control(dialog, wxID_OK));
                        }));
    EXPECT_TRUE(checked);
    EXPECT_EQ(Model().GetBodyOptionRecord().m_nWallThickness, 1);
}

TEST_F(AbutmentBodyDialogs, EveryOtherDialogOpensThroughItsOpenerAndCancelChangesNothing) {
    // Each row pairs a screenshot name with a call of one opener. EditWallCalcRange is the one
    // here that takes no redraw callback.
    const struct {
        const char* shot;
        std::function<bool()> open;
    } dialogs[] = {
        {"abutment_position_169", [&] { return abutment::ui::EditAbutmentPosition(opener, document, Views()); }},
        {"abutment_step_direction_152", [&] { return abutment::ui::EditStepDirection(opener, document, Views()); }},
        {"abutment_step_shape_145", [&] { return abutment::ui::EditStepShape(opener, document, Views()); }},
        {"abutment_wall_position_307", [&] { return abutment::ui::EditWallPosition(opener, document, Views()); }},
        {"abutment_wall_calc_range_780", [&] { return abutment::ui::EditWallCalcRange(opener, document); }},
    };
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.shot);
        // A new run for each dialog, while the document is shared by them all; that is why the
        // modified flag is checked after each one and not once at the end.
        guitest::OpenerRun run;
        bool changed = true;
        ASSERT_TRUE(run.Run([&] { changed = d.open(); },
                            [&](wxDialog& dialog) {
                                guitest::SaveShot(dialog, d.shot);
                                guitest::Click(Control(dialog, wxID_CANCEL));
                            }));
        EXPECT_FALSE(changed);
        EXPECT_FALSE(document.IsModified());
    }
}

TEST_F(AbutmentBodyDialogs, TheSoilSheetRefusesAnAlphaOfSixtyPointOFiveOnItsFourthPage) {
    using B = abutment::ui::BackfillSlopePage;
    guitest::OpenerRun run;
    int pageInFront = -1;
    bool openAfterRefusal = false;
    std::string alphaShown;
    bool changed = false;
    ASSERT_TRUE(run.Run([&] { changed = abutment::ui::EditSoilOnFooting(opener, document, Views()); },
                        [&](wxDialog& dialog) {
                            // The cast to a reference throws std::bad_cast if the opener showed
                            // something other than a sheet.
                            auto& sheet = dynamic_cast<sheets::Sheet&>(dialog);
                            guitest::SaveShot(dialog, "abutment_soil_sheet_205");
                            // Pages count from 0, so 3 is the fourth page.
                            sheet.ActivatePage(3);
                            guitest::PumpEvents();
                            guitest::SaveShot(dialog, "abutment_soil_sheet_464");
                            // The field is looked up within its page and not in the whole sheet,
                            // so an equal id on another page cannot be found instead.
                            ASSERT_TRUE(guitest::FocusOn(Control(sheet.Page(3), B::kIdAlpha)));
                            guitest::TypeInto(Control(sheet.Page(3), B::kIdAlpha), "60.05");
                            // Leaving the page checks α: the message, and the fourth page comes back.
                            sheet.ActivatePage(0);
                            // The refusal comes while the page is being left. Only after its
                            // message and the remaining events have been handled is it settled
                            // which page is in front.
                            guitest::PumpUntil([&] { return !run.Messages().empty(); });
                            guitest::PumpEvents();
                            openAfterRefusal = dialog.IsShown();
                            pageInFront = sheet.ActivePage();
                            alphaShown = static_cast<wxTextCtrl&>(Control(sheet.Page(3), B::kIdAlpha)).GetValue().utf8_string();
                            // Replaces the refused 60.05 with a value inside the range, so that OK
                            // can close the sheet and store it.
                            guitest::TypeInto(Control(sheet.Page(3), B::kIdAlpha), "15");
                            guitest::Click(Control(dialog, wxID_OK));
                        }));
    // Exactly one message: neither the corrected 15 nor the OK click may add another.
    ASSERT_EQ(run.Messages().size(), 1u);
    EXPECT_EQ(run.Messages()[0], "-60.0 から 60.0 の範囲で入力してください");
    EXPECT_TRUE(openAfterRefusal);
    EXPECT_EQ(pageInFront, 3);
    // The refused value shows as it is held, not as the 60.0 within the range that the field's one
    // decimal would round it to.
    EXPECT_EQ(alphaShown, "60.05");
    EXPECT_TRUE(changed);
    EXPECT_DOUBLE_EQ(Model().GetSoilBlock().m_dAlpha, 15.0);
}

}  // namespace
