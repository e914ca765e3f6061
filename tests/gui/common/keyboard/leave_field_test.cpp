// A value typed into a field is kept or refused whichever way the engineer leaves the field
// (leave_field_ways.h), for the kinds of field both programs share: a number stored in the member
// as it is left and checked then (family B, the rebar allowables of both programs' dialog, 448 and
// 369: the compression allowable typed, then the yield point) with a value that passes and one that is
// refused. (The kind that holds the typed value apart is driven in gui/pier.)
//
// A text typed (the odd pages' header of the page format, its 50 bytes cut as they are typed over)
// and an item chosen (the header's place) on the page format's header and footer page likewise, the
// drop-down opened being the footer's place.
//
// A value typed into a cell of the grid dialogs built again after every change (the layers of a
// face, 723: a layer's cover, checked as the cell is left and refused to its old value), left the
// same five ways; the drop-down opened is the bar size cell of the other layer.

#include "common/rc/steel_bar_table_scope.h"
#include "common/report/format/print_form_info.h"
#include "common/ui/dialogs/materials/view/material_dlgs.h"
#include "common/ui/page_format/page_format_pages.h"
#include "common/ui/page_format/view/page_format_sheet.h"
#include "common/ui/dialogs/rebar_detail/rebar_detail_fixture.h"
#include "common/ui/dialogs/rebar_detail/view/rebar_face_dlg.h"
#include "gui/common/leave_field_ways.h"
#include "gui/common/user_actions.h"
#include "platform/ui/dialog_keys.h"
#include "platform/ui/flex_grid.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <wx/choice.h>

#include <string>

namespace {

using guitest::LeaveWay;

// Enter and Esc as the programs take them wherever the keyboard is (their start installs it).
class LeaveField : public ::testing::Test {
protected:
    LeaveField() { platform::InstallDialogKeys(); }
    void TearDown() override { guitest::PumpEvents(); }
};

TEST_F(LeaveField, ARebarAllowableStoredAsItIsLeftIsKeptOrRefusedWhicheverWayItIsLeft) {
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

TEST_F(LeaveField, ALayersCoverTypedIntoTheFaceGridIsKeptOrRefusedWhicheverWayItIsLeft) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    rc_test::SteelBarTableScope table({});
    ASSERT_EQ(LoadSteelBarTable(), 1);
    struct Case {
        const char* typed;
        double kept;   // the first layer's cover after OK
        bool refused;  // a range message came
    };
    // The face is 800 mm across: a cover from 0 up to (not including) 800 / 2 = 400 mm.
    for (const Case& c : {Case{"75", 75.0, false}, Case{"400", 60.0, true}}) {
        for (const LeaveWay way : guitest::kEveryLeaveWay) {
            SCOPED_TRACE(std::string("cover of the first layer 60 → ") + c.typed + ", left by " + guitest::NameOf(way));
            rebardetail::FaceSetup face;
            face.face = 0;
            face.faceName = "終点側";
            face.startSideName = "左側";
            face.endSideName = "右側";
            face.length = 1000.0;
            face.across = 800.0;
            face.startSpan = face.endSpan = 500.0;
            face.steelGrade = "SD345";
            CRcSteelBarRectangleLevel2 layout, side;
            rebar_test::SetLayer(layout, 0, "D25", 60.0, 506.7, {-400.0, -200.0, 0.0, 200.0, 400.0});
            rebar_test::SetLayer(layout, 1, "D22", 140.0, 387.1, {-300.0, 300.0});
            rebar_test::SetLayer(side, 0, "D16", 70.0, 198.6, {-330.0, -110.0, 110.0, 330.0});
            face.startNeighbour = &side;
            face.endNeighbour = &side;
            rebardetail::RebarFacePresenter presenter;
            presenter.CopyIn(face, layout);
            rebardetail::CRebarFaceDlg dialog(nullptr, presenter);
            guitest::DialogRun run;
            const int result = run.Run(dialog, [&] {
                guitest::LeaveCellSteps steps;
                steps.grid = &dialog.Grid();
                steps.row = 1;  // the first layer's cover
                steps.col = rebardetail::RebarFacePresenter::kColCover;
                steps.nextRow = 2;
                steps.nextCol = rebardetail::RebarFacePresenter::kColCover;
                steps.listRow = 2;  // the second layer's bar size
                steps.listCol = rebardetail::RebarFacePresenter::kColBar;
                ASSERT_TRUE(guitest::TypeInCellLeaveAndConfirm(dialog, steps, c.typed, way, run));
            });
            const double cover = presenter.Result().GetLayer(0)->GetCover();
            if (c.refused) {
                ASSERT_FALSE(run.Messages().empty()) << "a cover of half the face was never refused";
                EXPECT_EQ(run.Messages()[0], "0.0以上400.0より小 の範囲で入力してください");
                EXPECT_EQ(cover, c.kept) << "a refused cover reached the layer";
            } else {
                EXPECT_TRUE(run.Messages().empty()) << run.Messages().front();
                ASSERT_EQ(result, wxID_OK) << "OK did not close the dialog";
                EXPECT_EQ(cover, c.kept) << "the typed cover was lost";
                EXPECT_EQ(presenter.Result().GetLayer(1)->GetCover(), 140.0) << "the second layer's cover changed";
                EXPECT_EQ(presenter.Result().GetLayer(1)->GetBarName(), "D22") << "the bar size looked at changed";
            }
            guitest::PumpEvents();
        }
    }
}

// The header and footer page (its own tab 2) of the page format sheet, run on a new format; the
// format takes the sheet's values after OK.
int RunHeaderFooterPage(CPrintFormInfo& format, guitest::DialogRun& run,
                        const std::function<void(CPSheetPageFormat&, wxWindow&)>& user) {
    PaperMetrics paper;
    paper.width = 210.0;
    paper.height = 297.0;
    paper.top = paper.bottom = paper.left = paper.right = 5.0;
    CPSheetPageFormat sheet(nullptr);
    sheet.Presenter().CopyIn(format, paper, "P1橋脚");
    const int result = run.Run(sheet, [&] {
        sheet.ActivatePage(2);
        guitest::Settle();
        user(sheet, sheet.Page(2));
    });
    if (result == wxID_OK) sheet.Presenter().CopyBack(format);
    return result;
}

TEST_F(LeaveField, AHeaderTextTypedAndItsPlaceChosenAreKeptWhicheverWayTheyAreLeft) {
    // 55 bytes of Shift-JIS typed: the first 50 are kept (25 full-width letters of 2 bytes).
    const std::string fifty = "ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹ";
    struct Case {
        int field;             // the header text or the header's place
        std::string typed;
        std::string kept;      // what the format holds after OK
    };
    const Case cases[] = {
        {HeaderFooterPage::kIdHeaderOdd, "橋脚 ﾍｯﾀﾞ $p", "橋脚 ﾍｯﾀﾞ $p"},
        {HeaderFooterPage::kIdHeaderOdd, fifty + "ｱｲｳｴｵ", fifty},
        {HeaderFooterPage::kIdHeaderPosition, "右端", "2"},
    };
    for (const Case& c : cases) {
        for (const LeaveWay way : guitest::kEveryLeaveWay) {
            SCOPED_TRACE("field " + std::to_string(c.field) + ": " + c.typed + ", left by " + guitest::NameOf(way));
            CPrintFormInfo format;
            guitest::DialogRun run;
            const int result = RunHeaderFooterPage(format, run, [&](CPSheetPageFormat& sheet, wxWindow& page) {
                guitest::LeaveFieldSteps steps;
                steps.field = page.FindWindow(c.field);
                steps.list = page.FindWindow(HeaderFooterPage::kIdFooterPosition);
                steps.next = page.FindWindow(HeaderFooterPage::kIdFooterOdd);
                steps.nextText = "ﾌｯﾀ";
                guitest::TypeLeaveAndConfirm(sheet, steps, c.typed, way, run);
            });
            EXPECT_TRUE(run.Messages().empty()) << run.Messages().front();
            ASSERT_EQ(result, wxID_OK) << "OK did not close the sheet";
            if (c.field == HeaderFooterPage::kIdHeaderPosition)
                EXPECT_EQ(std::to_string(format.m_nHeaderPosition), c.kept) << "the header's place chosen was lost";
            else
                EXPECT_EQ(format.GetOddHeaderText(), c.kept) << "the typed header was lost";
            if (way != LeaveWay::Ok && way != LeaveWay::Enter)
                EXPECT_EQ(format.GetOddFooterText(), "ﾌｯﾀ") << "the footer typed after it was lost";
            EXPECT_EQ(format.m_nFooterPosition, 0) << "the footer's place looked at changed";
        }
    }
}

}  // namespace
