// The abutment's pile arrangement dialog "杭径/杭配置" (697) as its form opens it, through the
// program's own dialog opener and the registration the abutment program links: the abutment's
// controls (no pile length), a diameter of 0 refused on a direct OK, a row count typed, and after
// OK the arrangement, the modified flag and the footing results cleared.

#include <wx/textctrl.h>

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/pile/pile_arrangement.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/ui/dialogs/piles/pile_openers.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "gui/common/opener_run.h"
#include "gui/common/user_actions.h"
#include "gui/gui_test_support.h"
#include "support/abutment_result_bits.h"
#include "tests/abutment/calc/support/small_abutments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace abutment::ui {
namespace {

TEST(AbutmentPileArrangementWindow, TheAbutmentsControlsRefuseADiameterOf0AndOkTakesTheRowsBack) {
    CTamsoloDoc document;
    CTarvoACalc& model = document.GetModel();
    CPileArrangement& piles = model.GetPileArrangement();
    abutment::test::SetTwoByTwoPiles(piles);
    piles.m_strTitle = "場所打ち杭";
    model.SetCalcDone(test_support::kAbutmentResultBits, 1);
    const std::int32_t validBefore = test_support::ValidAbutmentResults(model);
    document.SetModifiedFlag(false);

    forms::WxFormOpener opener(nullptr);
    guitest::OpenerRun run;
    wxString caption, title;
    bool pierIds = true, abutmentIds = false, openAfterZero = false;
    wxString diameterAfterZero;
    ASSERT_TRUE(run.Run([&] { EditPileArrangement(opener, document); }, [&](wxDialog& dialog) {
        caption = dialog.GetTitle();
        // The abutment's ids; the pier's diameter, length, re-arrangement and delete are not there.
        abutmentIds = dialog.FindWindow(2020) && dialog.FindWindow(1978) && dialog.FindWindow(1406) &&
                      dialog.FindWindow(1631) && dialog.FindWindow(455) && dialog.FindWindow(294);
        pierIds = dialog.FindWindow(2082) || dialog.FindWindow(2083) || dialog.FindWindow(1501) ||
                  dialog.FindWindow(1961) || dialog.FindWindow(289);
        title = dynamic_cast<wxTextCtrl&>(*dialog.FindWindow(2020)).GetValue();
        // 0 typed and OK clicked at once: refused, the dialog stays.
        auto& diameter = dynamic_cast<wxTextCtrl&>(*dialog.FindWindow(1978));
        ASSERT_TRUE(guitest::FocusOn(diameter));
        guitest::TypeInto(diameter, "0");
        guitest::Click(*dialog.FindWindow(wxID_OK));
        guitest::PumpUntil([&] { return !run.Messages().empty(); });
        guitest::PumpEvents();
        openAfterZero = dialog.IsModal();
        diameterAfterZero = diameter.GetValue();
        guitest::TypeAndClick(dialog, 1978, "1.2", *dialog.FindWindow(1401));
        guitest::TypeAndClick(dialog, 1400, "3", *dialog.FindWindow(1401));
        guitest::SaveShot(dialog, "abutment_pile_arrangement_697");
        guitest::Click(*dialog.FindWindow(wxID_OK));
    }));
    EXPECT_EQ(caption, wxString::FromUTF8("杭径/杭配置"));
    EXPECT_TRUE(abutmentIds);
    EXPECT_FALSE(pierIds);
    EXPECT_EQ(title, wxString::FromUTF8("場所打ち杭"));
    EXPECT_TRUE(openAfterZero);
    EXPECT_EQ(diameterAfterZero, "1.000");  // the arrangement's diameter again
    EXPECT_EQ(run.Messages(), std::vector<std::string>{"0.000より大100.000以下の範囲で入力してください"});
    // 3 rows along × 2 across, every crossing a pile: 6; the typed diameter 1.2 m kept from each
    // edge: along (6.0 − 2 × 1.2) / 2 = 1.8 apart.
    EXPECT_DOUBLE_EQ(piles.m_dDiameter, 1.2);
    EXPECT_EQ(piles.GetRowCount(0), 3);
    EXPECT_EQ(piles.GetRowCount(1), 2);
    EXPECT_EQ(piles.m_nPileCount, 6);
    EXPECT_NEAR(piles.GetRowPosition(0, 0), -1.8, 1e-9);
    EXPECT_NEAR(piles.GetRowPosition(0, 2), 1.8, 1e-9);
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(test_support::ValidAbutmentResults(model), validBefore & ~kPileArrangementClearMask);
}

}  // namespace
}  // namespace abutment::ui
