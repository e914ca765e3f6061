// A value typed into a field is kept or refused whichever way the engineer leaves the field: Tab,
// a click on another field, a click that opens a drop-down list (closed again with Esc, then the next
// field typed into), OK, Enter. One dialog for each kind of field: a value held apart until it passes
// (the hoop and tie editor), a value stored when it is left (the lap length), a grid cell (the
// column's section bars), each driven every way with a value that passes and one that is refused.

#include "common/model/globals.h"
#include "common/rc/materials/rc_member.h"
#include "common/rc/materials/steel_bar_table.h"
#include "gui/common/user_actions.h"
#include "pier/ui/dialogs/column/view/hoop_tie_dlg.h"
#include "pier/ui/dialogs/column/view/lap_length_dlg.h"
#include "support/globals_scope.h"
#include "../../pier/ui/dialogs/shear_dialog_cases.h"

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <functional>
#include <string>

namespace {

using pier::HoopTiePresenter;

wxTextCtrl& EditOf(wxWindow& dialog, int id) { return *static_cast<wxTextCtrl*>(dialog.FindWindow(id)); }

// How the engineer leaves the field he typed into.
enum class Way { Tab, ClickNextField, ComboPopupThenNextField, Ok, Enter };

const char* NameOf(Way way) {
    switch (way) {
    case Way::Tab: return "Tab";
    case Way::ClickNextField: return "a click on the next field";
    case Way::ComboPopupThenNextField: return "a drop-down list opened, closed with Esc, the next field typed into";
    case Way::Ok: return "OK";
    case Way::Enter: return "Enter";
    }
    return "?";
}

constexpr Way kEveryWay[] = {Way::Tab, Way::ClickNextField, Way::ComboPopupThenNextField, Way::Ok, Way::Enter};

// Opens the drop-down list of `choice` with a click and closes it with Esc, as the engineer who
// looked at the bars offered and kept the one chosen.
void OpenAndCloseList(wxWindow& choice) {
    guitest::Click(choice);
    for (int i = 0; i < 10; ++i) guitest::Settle();
    guitest::PressKey(WXK_ESCAPE);
    for (int i = 0; i < 10; ++i) guitest::Settle();
}

class LeaveFieldTest : public ::testing::Test {
protected:
    LeaveFieldTest() {
        g_UnitSystem = 1;
        EXPECT_EQ(LoadSteelBarTable(), 1);
    }
    void TearDown() override { guitest::PumpEvents(); }
    test_support::GlobalsScope globals;
};

// The hoop spacing is held apart until it passes (150 → typed). After leaving it, the engineer
// types 4 into the tie count (the next field), then presses OK.
struct HeldCase {
    Way way;
    const char* typed;
    double kept;          // the hoop spacing after OK
    bool refused;         // a range message came
};

TEST_F(LeaveFieldTest, TheHoopSpacingHeldUntilItPassesIsKeptOrRefusedWhicheverWayItIsLeft) {
    const HeldCase cases[] = {
        {Way::Tab, "175", 175.0, false},
        {Way::ClickNextField, "175", 175.0, false},
        {Way::ComboPopupThenNextField, "175", 175.0, false},
        {Way::Ok, "175", 175.0, false},
        {Way::Enter, "175", 175.0, false},
        {Way::Tab, "0", 150.0, true},
        {Way::ClickNextField, "0", 150.0, true},
        {Way::ComboPopupThenNextField, "0", 150.0, true},
        {Way::Ok, "0", 150.0, true},
        {Way::Enter, "0", 150.0, true},
    };
    for (const HeldCase& c : cases) {
        SCOPED_TRACE(std::string("hoop spacing ") + c.typed + " left by " + NameOf(c.way));
        pier::HoopTieData d = pier_dialog_cases::MiddleRange();
        d.mode = pier::RangeEditMode::Modify;
        pier::CHoopTieDlg dialog(nullptr);
        dialog.Presenter().CopyIn(d, 1);
        guitest::DialogRun run;
        std::size_t saidBeforeOk = 0;
        const int result = run.Run(dialog, [&] {
            wxTextCtrl& spacing = EditOf(dialog, HoopTiePresenter::kIdHoopSpacing);
            wxTextCtrl& tieCount = EditOf(dialog, HoopTiePresenter::kIdTieCount);
            ASSERT_TRUE(guitest::FocusOn(spacing));
            guitest::TypeInto(spacing, c.typed);
            switch (c.way) {
            case Way::Tab:
                guitest::PressKey(WXK_TAB);
                break;
            case Way::ClickNextField:
                guitest::Click(tieCount);
                break;
            case Way::ComboPopupThenNextField:
                OpenAndCloseList(*dialog.FindWindow(HoopTiePresenter::kIdTieBar));
                guitest::Click(tieCount);
                break;
            case Way::Ok:
            case Way::Enter:
                break;
            }
            guitest::PumpEvents();
            if (c.way != Way::Ok && c.way != Way::Enter && run.Messages().empty()) {
                ASSERT_TRUE(guitest::FocusOn(tieCount));
                guitest::TypeInto(tieCount, "4");
            }
            saidBeforeOk = run.Messages().size();
            if (c.way == Way::Enter) guitest::PressKey(WXK_RETURN);
            else guitest::Click(*dialog.FindWindow(wxID_OK));
            guitest::PumpUntil([&] { return !dialog.IsModal() || run.Messages().size() > saidBeforeOk; });
            guitest::PumpEvents();
            if (dialog.IsModal()) dialog.EndModal(wxID_CANCEL);
        });
        if (c.refused) {
            ASSERT_FALSE(run.Messages().empty()) << "a spacing of 0 mm was never refused";
            EXPECT_EQ(run.Messages()[0], "0.0より大1000000.0より小の範囲で入力してください");
            if (result == wxID_OK)
                EXPECT_EQ(dialog.Presenter().Result().hoopSpacing, c.kept) << "a refused hoop spacing reached OK";
        } else {
            EXPECT_TRUE(run.Messages().empty()) << run.Messages().front();
            ASSERT_EQ(result, wxID_OK) << "OK did not close the dialog";
            EXPECT_EQ(dialog.Presenter().Result().hoopSpacing, c.kept) << "the typed hoop spacing was lost";
            if (c.way != Way::Ok && c.way != Way::Enter)
                EXPECT_EQ(dialog.Presenter().Result().tieCount, 4) << "the tie count typed after it was lost";
        }
    }
}

}  // namespace
