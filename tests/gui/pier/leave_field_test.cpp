// A value typed into a field is kept or refused whichever way the engineer leaves the field
// (gui/common/leave_field_ways.h): here the kind of field that holds the typed value apart until it
// passes, in the hoop and tie editor (150 mm typed over; then 4 typed into the tie count), with a
// value that passes and one that is refused. The other kinds are driven in gui/common.
//
// A number of family A on a page of a property sheet (the reduction factor α of σsa on the column
// option sheet's 断面変化 page, a refused value staying in the field until it is corrected), its
// drop-down the smallest welded bar and the next control the rule of the change positions.
//
// A number whose message joins its bounds with a comma (the range of a column section, 803: its
// lower end typed, then its upper end), in a dialog without a drop-down list (that way is not
// driven there).
//
// A name (a load case's, 267: a character that the file cannot hold refused as it is typed, the
// name checked again as OK takes it), the factor typed after it; the dialog has no drop-down list.
//
// A value typed into a grid cell likewise, left by Tab, a click on another cell, a drop-down opened
// and closed, OK straight away or Enter, on one dialog of each kind of grid the pier's windows edit
// in: the small grid dialogs (the approximate cost, 435: a unit price checked as the cell is left,
// written straight into the quantities) and the property sheet of pages with a grid (the
// superstructure reactions, 上部工反力の設定: a reaction checked as the cell is left, refused to its
// old value). A value in range stands in the model after OK; a value out of range gets the range
// message and never reaches the model.

#include "common/model/globals.h"
#include "common/model/loads/superload_quantity.h"
#include "common/ui/dialogs/loads/list_rules.h"
#include "common/ui/dialogs/loads/view/calc_case_item_dlg.h"
#include "common/ui/dialogs/loads/view/superload_sheet.h"
#include "common/ui/dialogs/quantities/view/cost_calc_dlg.h"
#include "common/rc/materials/steel_bar_table.h"
#include "gui/common/grid_actions.h"
#include "gui/common/leave_field_ways.h"
#include "gui/common/user_actions.h"
#include "pier/model/loads/calc_case_info.h"
#include "pier/model/structure/tarvo_volume.h"
#include "pier/ui/dialogs/column/view/hoop_tie_dlg.h"
#include "pier/ui/dialogs/column/view/section_range_dlg.h"
#include "pier/ui/dialogs/loads/pictures/load_pictures.h"
#include "pier/ui/dialogs/loads/superload_reactions.h"
#include "pier/ui/dialogs/quantities/pier_cost_grid.h"
#include "pier/ui/sheets/column/view/column_option_sheet.h"
#include "common/rc/materials/rc_member.h"
#include "platform/ui/dialog_keys.h"
#include "platform/ui/flex_grid.h"
#include "support/globals_scope.h"
#include "../../pier/ui/dialogs/shear_dialog_cases.h"

#include <gtest/gtest.h>
#include <wx/textctrl.h>

#include <memory>
#include <string>

namespace {

using guitest::LeaveWay;
using pier::HoopTiePresenter;

class LeaveFieldTest : public ::testing::Test {
protected:
    LeaveFieldTest() {
        platform::InstallDialogKeys();  // Enter and Esc as the program's start makes them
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

struct CellCase {
    const char* typed;
    bool refused;  // a range message must come
};

TEST_F(LeaveFieldTest, ASectionsLowerEndIsKeptOrRefusedWhicheverWayItIsLeft) {
    struct Case {
        const char* typed;
        bool refused;  // a range message came
    };
    // The first change's section from 2.0 m to 4.0 m of a column of 6.5 m: its lower end lies above
    // 0 and below its upper end.
    for (const Case& c : {Case{"2.5", false}, Case{"4.5", true}}) {
        for (const LeaveWay way : guitest::kEveryLeaveWay) {
            SCOPED_TRACE(std::string("lower end 2.0 → ") + c.typed + ", left by " + guitest::NameOf(way));
            pier::SectionRangePresenter presenter;
            presenter.CopyIn({false, 3, 1, 0.0, 6.5, 2.0, 4.0});
            pier::CSectionRangeDlg dialog(nullptr, presenter);
            guitest::DialogRun run;
            bool driven = true;
            const int result = run.Run(dialog, [&] {
                guitest::LeaveFieldSteps steps;
                steps.field = dialog.FindWindow(pier::SectionRangePresenter::kIdBottom);
                steps.next = dialog.FindWindow(pier::SectionRangePresenter::kIdTop);
                steps.nextText = "5.0";
                driven = guitest::TypeLeaveAndConfirm(dialog, steps, c.typed, way, run);
            });
            if (!driven) continue;  // no drop-down list in this dialog
            if (c.refused) {
                ASSERT_FALSE(run.Messages().empty()) << "a lower end above the upper end was never refused";
                EXPECT_EQ(run.Messages()[0], "0.000より大 , 4.000より小 の範囲で入力してください");
                EXPECT_NE(result, wxID_OK) << "OK closed the dialog over a refused lower end";
            } else {
                EXPECT_TRUE(run.Messages().empty()) << run.Messages().front();
                ASSERT_EQ(result, wxID_OK) << "OK did not close the dialog";
                EXPECT_EQ(presenter.Bottom(), 2.5) << "the typed lower end was lost";
                if (way != LeaveWay::Ok && way != LeaveWay::Enter)
                    EXPECT_EQ(presenter.Top(), 5.0) << "the upper end typed after it was lost";
            }
        }
    }
}

TEST_F(LeaveFieldTest, ALoadCasesNameIsKeptOrRefusedWhicheverWayItIsLeft) {
    struct Case {
        const char* typed;
        bool refused;  // a message came
    };
    for (const Case& c : {Case{"暴風時(ﾚﾍﾞﾙ1)", false}, Case{"常時😀", true}}) {
        for (const LeaveWay way : guitest::kEveryLeaveWay) {
            SCOPED_TRACE(std::string("name 常時 → ") + c.typed + ", left by " + guitest::NameOf(way));
            load_dialogs::CCalcCaseItemDlg dialog(nullptr, load_dialogs::PierCaseItem());
            pier::CTarvoCalcCaseInfo item;
            item.m_strName = "常時";
            item.m_dIncreaseFactor = 1.0;
            dialog.Presenter().CopyIn(item, load_dialogs::kModify);
            guitest::DialogRun run;
            bool driven = true;
            const int result = run.Run(dialog, [&] {
                guitest::LeaveFieldSteps steps;
                steps.field = dialog.FindWindow(load_dialogs::CalcCaseItemPresenter::kIdName);
                steps.next = dialog.FindWindow(load_dialogs::CalcCaseItemPresenter::kIdFactor);
                steps.nextText = "1.5";
                driven = guitest::TypeLeaveAndConfirm(dialog, steps, c.typed, way, run);
            });
            if (!driven) continue;  // no drop-down list in this dialog
            pier::CTarvoCalcCaseInfo out;
            dialog.Presenter().CopyOut(out);
            if (c.refused) {
                ASSERT_FALSE(run.Messages().empty()) << "a name the file cannot hold was never refused";
                EXPECT_EQ(run.Messages()[0], "次の文字は保存できないため入力できません: 「😀」");
                // The character is refused as it is typed; the rest of the name stands.
                if (result == wxID_OK) EXPECT_EQ(out.m_strName, "常時") << "a character the file cannot hold reached the case";
            } else {
                EXPECT_TRUE(run.Messages().empty()) << run.Messages().front();
                ASSERT_EQ(result, wxID_OK) << "OK did not close the dialog";
                EXPECT_EQ(out.m_strName, c.typed) << "the typed name was lost";
                if (way != LeaveWay::Ok && way != LeaveWay::Enter)
                    EXPECT_EQ(out.m_dIncreaseFactor, 1.5) << "the factor typed after it was lost";
            }
        }
    }
}

TEST_F(LeaveFieldTest, AUnitPriceTypedIntoTheCostGridIsKeptOrRefusedWhicheverWayItIsLeft) {
    for (const CellCase& c : {CellCase{"25000", false}, CellCase{"-5", true}}) {
        for (const LeaveWay way : guitest::kEveryLeaveWay) {
            SCOPED_TRACE(std::string("the beam's concrete unit price ") + c.typed + ", left by " + guitest::NameOf(way));
            pier::CTarvoVolume volume;
            volume.m_dQuantity[pier::CTarvoVolume::kConcrete][0] = 12.3;
            volume.m_dUnitPrice[0] = 16000.0;  // item 0: the beam's concrete
            volume.CalcCost();
            pier::ui::TarvoVolumeCostData data(volume);
            CostCalcPresenter presenter(data, pier::ui::PierCostGrid(true, false, false));
            CCostCalcDlg dialog(nullptr, presenter);
            guitest::DialogRun run;
            std::string cost;
            bool driven = false;
            const int result = run.Run(dialog, [&] {
                guitest::LeaveCellSteps steps;
                steps.grid = &dialog.Grid();
                steps.row = 2;  // the beam's concrete, its unit price
                steps.col = 4;
                steps.nextRow = 3;
                steps.nextCol = 4;
                driven = guitest::TypeInCellLeaveAndConfirm(dialog, steps, c.typed, way, run);
                cost = dialog.Grid().TextMatrix(2, 6);
            });
            if (!driven) continue;  // the dialog has no drop-down
            const double price = volume.m_dUnitPrice[0];
            if (c.refused) {
                ASSERT_FALSE(run.Messages().empty()) << "a negative unit price was never refused";
                EXPECT_EQ(run.Messages()[0], "0 から 10000000 の範囲で入力してください");
                EXPECT_EQ(price, 16000.0) << "a refused unit price reached the quantities";
            } else {
                EXPECT_TRUE(run.Messages().empty()) << run.Messages().front();
                EXPECT_EQ(result, wxID_OK) << "OK did not close the dialog";
                EXPECT_EQ(price, 25000.0) << "the typed unit price was lost";
                // 12.3 m3 × 25000 円/m3 × 0.001 = 307.5 千円, shown whole.
                EXPECT_EQ(cost, "308") << "the concrete's cost does not follow the typed price";
            }
        }
    }
}

TEST_F(LeaveFieldTest, AReactionTypedIntoTheSuperstructureSheetIsKeptOrRefusedWhicheverWayItIsLeft) {
    for (const CellCase& c : {CellCase{"1250", false}, CellCase{"20000000", true}}) {
        for (const LeaveWay way : guitest::kEveryLeaveWay) {
            SCOPED_TRACE(std::string("dead load V of 常時 ") + c.typed + ", left by " + guitest::NameOf(way));
            pier::PierSuperloadReactions access;
            load_dialogs::CDataSuperloadPropSheet sheet(nullptr, access, &pier::ui::pictures::DrawLoadPictureInFrame);
            CCalcCaseRootBase cases;
            for (const char* name : {"常時", "地震時"}) {
                auto item = std::make_unique<pier::CTarvoCalcCaseInfo>();
                item->m_strName = name;
                item->m_superload.SetValue(SuperloadQuantity::DeadLoadV, 0, 800.0);
                cases.InsertCase(std::move(item), -1);
            }
            for (int page = 0; page < 2; ++page)
                sheet.Presenter().Page(page).CopyIn(0, 1.5, 2.0, -1.5, 2.0, 0, 2, cases, 1);
            guitest::DialogRun run;
            bool driven = false;
            const int result = run.Run(sheet, [&] {
                guitest::LeaveCellSteps steps;
                steps.grid = &sheet.ReactionPage(0).Grid();
                steps.row = 3;  // 常時, bearing line 1, dead load V
                steps.col = 2;
                steps.nextRow = 4;
                steps.nextCol = 2;
                driven = guitest::TypeInCellLeaveAndConfirm(sheet, steps, c.typed, way, run);
            });
            if (!driven) continue;
            const auto* stored = dynamic_cast<const pier::CTarvoCalcCaseInfo*>(sheet.Presenter().Page(0).Cases().GetCase(0));
            ASSERT_NE(stored, nullptr);
            const double v = stored->m_superload.GetValue(SuperloadQuantity::DeadLoadV, 0);
            if (c.refused) {
                ASSERT_FALSE(run.Messages().empty()) << "a reaction of 20000000 kN was never refused";
                EXPECT_EQ(run.Messages()[0], "-10000000.0 から 10000000.0 の範囲で入力してください");
                EXPECT_EQ(v, 800.0) << "a refused reaction reached the case";
            } else {
                EXPECT_TRUE(run.Messages().empty()) << run.Messages().front();
                EXPECT_EQ(result, wxID_OK) << "OK did not close the sheet";
                EXPECT_EQ(v, 1250.0) << "the typed reaction was lost";
            }
        }
    }
}

TEST_F(LeaveFieldTest, TheReductionFactorOnAnOptionPageIsKeptOrRefusedWhicheverWayItIsLeft) {
    g_CodeEdition = 2;  // the change positions' rule is chosen on the page
    struct Case {
        const char* typed;
        bool refused;  // a range message came
    };
    for (const Case& c : {Case{"0.75", false}, Case{"0", true}}) {
        for (const LeaveWay way : guitest::kEveryLeaveWay) {
            SCOPED_TRACE(std::string("α 0.8 → ") + c.typed + ", left by " + guitest::NameOf(way));
            CRcMember member;
            member.m_material.m_strSteelGrade = "SD345";
            pier::ColumnOptionValues values;
            values.member = &member;
            values.roundingCount = 3;
            values.weldMinBar = "D29";
            values.allowReduction = 0.8;
            values.changePositionRule = 0;
            values.segment.m_nStripCount = 100;
            pier::CPSheetColumnOption sheet(nullptr);
            sheet.Presenter().CopyIn(values);
            guitest::DialogRun run;
            const int result = run.Run(sheet, [&] {
                sheet.ActivatePage(3);
                guitest::PumpEvents();
                wxWindow& page = sheet.Page(3);
                guitest::LeaveFieldSteps steps;
                steps.field = page.FindWindow(pier::ColumnOptionChangePage::kIdAlpha);
                steps.list = page.FindWindow(pier::ColumnOptionChangePage::kIdWeldBar);
                steps.next = page.FindWindow(pier::ColumnOptionChangePage::kIdRuleBack);
                guitest::TypeLeaveAndConfirm(sheet, steps, c.typed, way, run);
            });
            const pier::ColumnOptionValues& r = sheet.Presenter().Result();
            if (c.refused) {
                ASSERT_FALSE(run.Messages().empty()) << "α = 0 was never refused";
                EXPECT_EQ(run.Messages()[0], "0.00より大10.00以下 の範囲で入力してください");
                EXPECT_NE(result, wxID_OK) << "OK closed the sheet over a refused α";
            } else {
                EXPECT_TRUE(run.Messages().empty()) << run.Messages().front();
                ASSERT_EQ(result, wxID_OK) << "OK did not close the sheet";
                EXPECT_EQ(r.allowReduction, 0.75) << "the typed α was lost";
                EXPECT_EQ(r.weldMinBar, "D29") << "the welded bar looked at changed";
                if (way == LeaveWay::ClickNextField || way == LeaveWay::ListThenNextField)
                    EXPECT_EQ(r.changePositionRule, 1) << "the rule clicked after it was lost";
            }
        }
    }
}

// A reaction typed and left for the other direction's page (its tab clicked), then OK: the page put
// away while its cell still waited for its check is no Cancel; the reaction is checked and kept, or
// refused with the page brought back to the front.
TEST_F(LeaveFieldTest, AReactionLeftForTheOtherPageIsKeptOrRefused) {
    for (const CellCase& c : {CellCase{"1250", false}, CellCase{"20000000", true}}) {
        SCOPED_TRACE(std::string("dead load V of 常時 ") + c.typed + ", left for the other page's tab");
        pier::PierSuperloadReactions access;
        load_dialogs::CDataSuperloadPropSheet sheet(nullptr, access, &pier::ui::pictures::DrawLoadPictureInFrame);
        CCalcCaseRootBase cases;
        for (const char* name : {"常時", "地震時"}) {
            auto item = std::make_unique<pier::CTarvoCalcCaseInfo>();
            item->m_strName = name;
            item->m_superload.SetValue(SuperloadQuantity::DeadLoadV, 0, 800.0);
            cases.InsertCase(std::move(item), -1);
        }
        for (int page = 0; page < 2; ++page) sheet.Presenter().Page(page).CopyIn(0, 1.5, 2.0, -1.5, 2.0, 0, 2, cases, 1);
        guitest::DialogRun run;
        int activeAfter = -1;
        const int result = run.Run(sheet, [&] {
            platform::FlexGrid& grid = sheet.ReactionPage(0).Grid();
            guitest::ClickCell(grid, 3, 2);
            guitest::TypeKeys(c.typed);
            // A refused reaction brings its page straight back: only a kept one leaves the other in front.
            const bool otherInFront = guitest::ClickTab(*sheet.GetBookCtrl(), 1);
            if (!c.refused) EXPECT_TRUE(otherInFront) << "the other page's tab was not clicked";
            guitest::PumpEvents();
            guitest::Click(*sheet.FindWindow(wxID_OK));
            guitest::PumpUntil([&] { return !sheet.IsModal() || !run.Messages().empty(); });
            guitest::PumpEvents();
            activeAfter = sheet.ActivePage();
            if (sheet.IsModal()) sheet.EndModal(wxID_CANCEL);
        });
        const auto* stored = dynamic_cast<const pier::CTarvoCalcCaseInfo*>(sheet.Presenter().Page(0).Cases().GetCase(0));
        ASSERT_NE(stored, nullptr);
        const double v = stored->m_superload.GetValue(SuperloadQuantity::DeadLoadV, 0);
        if (c.refused) {
            ASSERT_FALSE(run.Messages().empty()) << "a reaction of 20000000 kN left for the other page was never refused";
            EXPECT_EQ(run.Messages()[0], "-10000000.0 から 10000000.0 の範囲で入力してください");
            EXPECT_EQ(activeAfter, 0) << "the refused reaction's page was not brought back";
            EXPECT_EQ(v, 800.0) << "a refused reaction reached the case";
        } else {
            EXPECT_TRUE(run.Messages().empty()) << run.Messages().front();
            EXPECT_EQ(result, wxID_OK) << "OK did not close the sheet";
            EXPECT_EQ(v, 1250.0) << "the reaction typed before the other page was shown was lost";
        }
    }
}

}  // namespace
