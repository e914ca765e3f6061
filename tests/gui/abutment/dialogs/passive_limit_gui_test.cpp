// The passive limits of the abutment's own column page: "詳細(&D)..." (1014) of the group
// "受働土圧係数計算時の制限" on the sheet behind the abutment, pressed as a user would, opens
// "受働土圧係数計算時の制限" (143) with the record's limits; "規定値に設定(&I)" gives δ = φ/3 and the α
// default; OK of every window puts them into the record.

#include "abutment/calc/earth/earth_press_selection.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/ui/dialogs/earth/abut_step_earth_press_presenter.h"
#include "abutment/ui/dialogs/earth/earth_openers.h"
#include "common/model/globals.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "gui/common/opener_run.h"
#include "gui/common/user_actions.h"
#include "gui/gui_test_support.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/textctrl.h>

#include <string>

namespace {

// Walks through three modal windows, one on top of the other: the step's earth-pressure settings,
// the sheet behind its detail button, and the limits dialog behind the sheet's own detail button.
// Each inner window has its own OpenerRun, started inside the lambda that works the window around
// it, so they close from the inside out, each with OK. Texts and enabled states are copied into
// locals on the way and checked at the end with the stored record.
constexpr int kLimitCheck = 1013, kLimitDetail = 1014;
constexpr int kLimitDelta = 1016, kLimitAlpha = 1017, kLimitDefaults = 1018;

// A missing id or a control of another kind gives "(none)", so the comparison fails with a
// readable text instead of reading through a null pointer.
std::string LimitEditText(wxWindow& dialog, int id) {
    auto* edit = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(id));
    return edit != nullptr ? edit->GetValue().utf8_string() : std::string("(none)");
}

TEST(AbutmentPassiveLimitDetailGui, TheDetailShowsTheLimitsAndItsDefaultsReachTheRecord) {
    test_support::GlobalsScope globals;
    g_AbutmentProgram = 1;
    g_CodeEdition = 3;
    g_UnitSystem = 1;
    abutment::CTamsoloDoc document;
    namespace calc = abutment::calc;
    // A reference into the document's model, so the checks at the end see what the windows wrote
    // without fetching the record again.
    CEarthPressInfo& stored = calc::GetEarthPressInfo(document.GetModel(), calc::EarthPressMember::Footing, 1, 1);
    stored.m_nInputMethod = 0;
    // The default δ limit follows from this angle: 30 / 3 = 10.
    stored.m_dPhi = 30.0;
    stored.m_nActivePassiveRule = 0;
    stored.m_bPassiveLimit = 1;
    // Both limits start away from their defaults (15 against 20, and 5 against 10), so the
    // button's effect can be seen in the fields and in the record.
    stored.m_dAlphaLimit = 15.0;
    stored.m_dDeltaLimit = 5.0;

    forms::WxFormOpener opener(nullptr);
    guitest::OpenerRun outer;
    // Each flag starts at the opposite of its expected value, so a skipped step cannot pass.
    bool detailEnabledOn = false, detailEnabledOff = true;
    std::string caption, deltaShown, alphaShown, deltaDefault, alphaDefault;
    ASSERT_TRUE(outer.Run(
        [&] { abutment::ui::EditStepEarthPress(opener, document, abutment::ui::kEpMemberFooting, true, false); },
        [&](wxDialog& settings) {
            guitest::OpenerRun sheetRun;
            ASSERT_TRUE(sheetRun.Run(
                [&] { guitest::Click(*settings.FindWindow(abutment::ui::AbutStepEarthPressPresenter::kDetailId)); },
                [&](wxDialog& sheet) {
                    wxWindow& detail = *sheet.FindWindow(kLimitDetail);
                    auto& check = dynamic_cast<wxCheckBox&>(*sheet.FindWindow(kLimitCheck));
                    detailEnabledOn = detail.IsEnabled();
                    // The switch off disables the detail; on again enables it.
                    guitest::Click(check);
                    // The box must really be off before the detail button's state is read for that
                    // case.
                    guitest::PumpUntil([&] { return !check.GetValue(); });
                    detailEnabledOff = detail.IsEnabled();
                    guitest::Click(check);
                    // The button is clicked next, so the test waits until it is enabled again.
                    guitest::PumpUntil([&] { return detail.IsEnabled(); });
                    guitest::OpenerRun limitRun;
                    ASSERT_TRUE(limitRun.Run([&] { guitest::Click(detail); }, [&](wxDialog& limits) {
                        caption = limits.GetTitle().utf8_string();
                        deltaShown = LimitEditText(limits, kLimitDelta);
                        alphaShown = LimitEditText(limits, kLimitAlpha);
                        guitest::Click(*limits.FindWindow(kLimitDefaults));
                        // Lets the fields take the new values before they are read.
                        guitest::PumpEvents();
                        deltaDefault = LimitEditText(limits, kLimitDelta);
                        alphaDefault = LimitEditText(limits, kLimitAlpha);
                        guitest::SaveShot(limits, "abutment_passive_limits_143");
                        guitest::Click(*limits.FindWindow(wxID_OK));
                    }));
                    guitest::Click(*sheet.FindWindow(wxID_OK));
                }));
            guitest::Click(*settings.FindWindow(wxID_OK));
        }));
    EXPECT_TRUE(detailEnabledOn);
    EXPECT_FALSE(detailEnabledOff);
    EXPECT_EQ(caption, "受働土圧係数計算時の制限");
    EXPECT_EQ(deltaShown, "5.00");
    EXPECT_EQ(alphaShown, "15.00");
    // δ limit = φ / 3 = 30 / 3; α limit the default 20 degrees.
    EXPECT_EQ(deltaDefault, "10.00");
    EXPECT_EQ(alphaDefault, "20.00");
    EXPECT_DOUBLE_EQ(stored.m_dDeltaLimit, 10.0);
    EXPECT_DOUBLE_EQ(stored.m_dAlphaLimit, 20.0);
    // The switch was clicked twice, off and on again, so it must end as it began.
    EXPECT_EQ(stored.m_bPassiveLimit, 1);
    EXPECT_TRUE(document.IsModified());
}

}  // namespace
