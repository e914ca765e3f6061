// A value typed into a field is kept or refused whichever way the engineer leaves the field
// (leave_field_ways.h), for the kinds of field both programs share: a number stored in the member
// as it is left and checked then (family B, the rebar allowables of both programs' dialog, 448 and
// 369: the compression allowable typed, then the yield point) with a value that passes and one that is
// refused. (The kind that holds the typed value apart is driven in gui/pier.)

#include "common/rc/steel_bar_table_scope.h"
#include "common/ui/dialogs/materials/view/material_dlgs.h"
#include "gui/common/leave_field_ways.h"
#include "gui/common/user_actions.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using guitest::LeaveWay;

TEST(LeaveField, ARebarAllowableStoredAsItIsLeftIsKeptOrRefusedWhicheverWayItIsLeft) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    rc_test::SteelBarTableScope table({});
    ASSERT_EQ(LoadSteelBarTable(), 1);
    struct Case {
        const char* typed;
        double kept;   // the compression allowable after OK (the table's SD295 value otherwise)
        bool refused;  // a range message came
    };
    for (const SteelBarAllowIds* ids : {&kPierSteelBarAllowIds, &kAbutmentSteelBarAllowIds}) {
        for (const Case& c : {Case{"175", 175.0, false}, Case{"-5", 0.0, true}}) {
            for (const LeaveWay way : guitest::kEveryLeaveWay) {
                SCOPED_TRACE("dialog " + std::to_string(ids->templateId) + ": compression allowable " + c.typed +
                             ", left by " + guitest::NameOf(way));
                CSteelBarAllowDlg dialog(nullptr, *ids);
                CRcMaterial material;
                material.Reset();
                material.m_strSteelGrade = "SD295";
                dialog.Presenter().CopyIn(material, 1);
                const double before = material.m_rebarAllow.GetValue(4);
                guitest::DialogRun run;
                const int result = run.Run(dialog, [&] {
                    guitest::LeaveFieldSteps steps;
                    steps.field = dialog.FindWindow(ids->kinds[4]);
                    steps.list = dialog.FindWindow(ids->grade);
                    steps.next = dialog.FindWindow(ids->kinds[5]);
                    steps.nextText = "300";
                    guitest::TypeLeaveAndConfirm(dialog, steps, c.typed, way, run);
                });
                if (c.refused) {
                    ASSERT_FALSE(run.Messages().empty()) << "a negative allowable was never refused";
                    EXPECT_EQ(run.Messages()[0], "0.00 から 10000.00 の範囲で入力してください");
                    EXPECT_NE(result, wxID_OK) << "OK closed the dialog over a refused allowable";
                    if (result == wxID_OK) EXPECT_EQ(dialog.Presenter().Result().m_rebarAllow.GetValue(4), before);
                } else {
                    EXPECT_TRUE(run.Messages().empty()) << run.Messages().front();
                    ASSERT_EQ(result, wxID_OK) << "OK did not close the dialog";
                    EXPECT_EQ(dialog.Presenter().Result().m_rebarAllow.GetValue(4), c.kept)
                        << "the typed compression allowable was lost";
                    if (way != LeaveWay::Ok && way != LeaveWay::Enter)
                        EXPECT_EQ(dialog.Presenter().Result().m_rebarAllow.GetValue(5), 300.0)
                            << "the yield point typed after it was lost";
                }
                guitest::PumpEvents();
            }
        }
    }
}

}  // namespace
