// A value typed into a field is kept or refused whichever way the engineer leaves the field
// (gui/common/leave_field_ways.h): here the kind of field that holds the typed value apart until it
// passes, in the hoop and tie editor (150 mm typed over; then 4 typed into the tie count), with a
// value that passes and one that is refused. The other kinds are driven in gui/common.

#include "common/model/globals.h"
#include "common/rc/materials/steel_bar_table.h"
#include "gui/common/leave_field_ways.h"
#include "gui/common/user_actions.h"
#include "pier/ui/dialogs/column/view/hoop_tie_dlg.h"
#include "support/globals_scope.h"
#include "../../pier/ui/dialogs/shear_dialog_cases.h"

#include <gtest/gtest.h>
#include <wx/textctrl.h>

#include <string>

namespace {

using guitest::LeaveWay;
using pier::HoopTiePresenter;

class LeaveFieldTest : public ::testing::Test {
protected:
    LeaveFieldTest() {
        g_UnitSystem = 1;
        EXPECT_EQ(LoadSteelBarTable(), 1);
    }
    void TearDown() override { guitest::PumpEvents(); }
    test_support::GlobalsScope globals;
};

TEST_F(LeaveFieldTest, TheHoopSpacingHeldUntilItPassesIsKeptOrRefusedWhicheverWayItIsLeft) {
    struct Case {
        const char* typed;
        double kept;   // the hoop spacing after OK
        bool refused;  // a range message came
    };
    for (const Case& c : {Case{"175", 175.0, false}, Case{"0", 150.0, true}}) {
        for (const LeaveWay way : guitest::kEveryLeaveWay) {
            SCOPED_TRACE(std::string("hoop spacing 150 → ") + c.typed + ", left by " + guitest::NameOf(way));
            pier::HoopTieData d = pier_dialog_cases::MiddleRange();
            d.mode = pier::RangeEditMode::Modify;
            pier::CHoopTieDlg dialog(nullptr);
            dialog.Presenter().CopyIn(d, 1);
            guitest::DialogRun run;
            const int result = run.Run(dialog, [&] {
                guitest::LeaveFieldSteps steps;
                steps.field = dialog.FindWindow(HoopTiePresenter::kIdHoopSpacing);
                steps.list = dialog.FindWindow(HoopTiePresenter::kIdTieBar);
                steps.next = dialog.FindWindow(HoopTiePresenter::kIdTieCount);
                steps.nextText = "4";
                guitest::TypeLeaveAndConfirm(dialog, steps, c.typed, way, run);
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
                if (way != LeaveWay::Ok && way != LeaveWay::Enter)
                    EXPECT_EQ(dialog.Presenter().Result().tieCount, 4) << "the tie count typed after it was lost";
            }
        }
    }
}

}  // namespace
