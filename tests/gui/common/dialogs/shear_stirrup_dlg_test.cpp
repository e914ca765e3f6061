// The stirrup requirement dialog (427) on the screen: the run's title, the position, Awn on red with
// its unit, "配筋しない" closing with no stirrups, and "ｽﾀｰﾗｯﾌﾟを配筋する(&A)..." going on to the
// stirrup selection, whose OK ends the requirement with the stirrups arranged.

#include "tests/common/ui/dialogs/shear/stirrup_fixture.h"
#include "common/ui/dialogs/shear/view/shear_stirrup_dlg.h"
#include "common/ui/dialogs/shear/view/stirrup_select_dlg.h"
#include "common/ui/markup_static.h"
#include "gui/common/user_actions.h"

#include <gtest/gtest.h>
#include <wx/textctrl.h>

namespace {

// Reads a control as the user sees it: an edit field's text is its value, any other window's is
// its label. An id that is not found gives an empty string, because dynamic_cast passes null
// through to the second check, so the comparison fails instead of the test crashing.
std::string RequirementText(wxWindow& dialog, int id) {
    wxWindow* w = dialog.FindWindow(id);
    if (auto* edit = dynamic_cast<wxTextCtrl*>(w)) return edit->GetValue().utf8_string();
    return w != nullptr ? w->GetLabel().utf8_string() : std::string();
}

class ShearStirrupDialog : public shear_test::StirrupDesignFixture {
protected:
    ShearStirrupDialog() : StirrupDesignFixture(1) {}
    void TearDown() override { guitest::PumpEvents(); }

    // The distance is in metres and the angle in degrees. At 45° the sine and cosine add up to
    // 1.4142, which turns 2.5 into the 176.8 expected below.
    ShearStirrupInputs Inputs() const {
        ShearStirrupInputs in;
        in.title = "左側の梁:鉛直方向";
        in.distance = 0.6;
        in.angle = 45.0;
        in.requiredPerLength = 2.5;
        return in;
    }
    guitest::DialogRun run;
};

TEST_F(ShearStirrupDialog, ShowsTheRequirementOnRedAndGoesOnWithoutStirrups) {
    CShearStirrupDlg dialog(nullptr);
    dialog.Presenter().CopyIn(Inputs(), 1);
    std::string title, word, distance, awn, angle, unit;
    bool red = false;
    const int result = run.Run(dialog, [&] {
        title = RequirementText(dialog, 1971);
        word = RequirementText(dialog, 1336);
        distance = RequirementText(dialog, 1970);
        awn = RequirementText(dialog, 2009);
        angle = RequirementText(dialog, 2011);
        // The raw markup is compared here, not the plain text, so control 2010 must really be a
        // CMarkupStatic for the static_cast to hold.
        unit = static_cast<CMarkupStatic*>(dialog.FindWindow(2010))->GetMarkup().utf8_string();
        red = dialog.FindWindow(2009)->GetBackgroundColour() == wxColour(255, 0, 0);
        guitest::SaveShot(dialog, "427_shear_stirrups");
        guitest::Click(*dialog.FindWindow(wxID_OK));
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(dialog.GetTitle().utf8_string(), "せん断力に対する照査");
    EXPECT_EQ(title, "左側の梁:鉛直方向");
    EXPECT_EQ(word, "柱端から");
    EXPECT_EQ(distance, "   0.600 m");
    EXPECT_EQ(awn, "176.8");  // 2.5 × 100 / (sin 45° + cos 45°)
    EXPECT_EQ(angle, "(θ=45.00度)");
    EXPECT_EQ(unit, "@RU[mm][2]@100mm");
    EXPECT_TRUE(red);
    // Both ways out of the dialog return wxID_OK, so only Arranged() tells closing without
    // stirrups from arranging them.
    EXPECT_FALSE(dialog.Presenter().Arranged());
}

TEST_F(ShearStirrupDialog, ArrangingOpensTheSelectionAndItsOkEndsTheRequirement) {
    CShearStirrupDlg dialog(nullptr);
    // Child of the requirement dialog and declared after it, so it is destroyed first; the parent
    // would otherwise delete a child that lives on the stack.
    CStirrupSelectDlg selection(&dialog);
    dialog.Presenter().CopyIn(Inputs(), 1);
    // Two steps: the first prepares the selection from the fixture's design and succeeds on a
    // nonzero result, the second shows it and succeeds on OK.
    dialog.Presenter().SetArrange([&] { return selection.Presenter().Prepare(design, 1) != 0; },
                                  [&] { return selection.ShowModal() == wxID_OK; });
    std::string selectionCaption;
    // Must be in place before the click, because the selection's ShowModal blocks until this
    // handler ends it.
    guitest::NestedDialogUser user(dialog, {[&](wxDialog& d) {
                                       selectionCaption = d.GetTitle().utf8_string();
                                       d.EndModal(wxID_OK);
                                   }});
    // Nothing here closes the requirement dialog itself; its wxID_OK follows from the selection's
    // OK.
    const int result = run.Run(dialog, [&] { guitest::Click(*dialog.FindWindow(2006)); });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(selectionCaption, "スターラップ配筋の選択");
    EXPECT_TRUE(dialog.Presenter().Arranged());
}

}  // namespace
