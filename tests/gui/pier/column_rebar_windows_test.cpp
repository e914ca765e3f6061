// The reinforcement windows of the column's bending check, opened by the check itself through the
// program's own opener, as the program has them once it has started: a section change on the
// designed base shows the bars below and the new bars on the column's face sheets ("断面変化後の
// 配筋の設定", 476), the user cuts the bars of the first face pair, and the change is stored; a
// circular column's change shows the circle's layer grids (479); "配筋表示(&D)..." shows the bars of
// a check section in the display of its shape (764 for the rectangle, 737 for the circle).

#include "common/model/globals.h"
#include "common/rc/design/rc_arrange_chooser.h"
#include "common/rc/design/rc_arrange_design.h"
#include "common/rc/design/section_arrangement.h"
#include "common/rc/materials/steel_bar_table.h"
#include "common/rc/rc_section_fixture.h"
#include "common/rc/section/rc_base.h"
#include "common/rc/section/rc_circle.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "gui/common/grid_actions.h"
#include "gui/common/user_actions.h"
#include "gui/gui_test_support.h"
#include "pier/app/velquin_program.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/dialogs/column/view/column_moment_check_dlg.h"
#include "pier/ui/dialogs/column/view/section_change_position_dlg.h"
#include "pier/ui/dialogs/level2/level2_check_fixture.h"
#include "pier/ui/dialogs/main_bar_display/view/main_bar_arrange_dlgs.h"
#include "pier/ui/dialogs/section_change/view/changed_rebar_dlgs.h"
#include "pier/ui/sheets/column/view/change_arrange_sheet.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/documents/sdi_frame.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include <typeinfo>

namespace column_rebar_windows {

using Check = pier::ColumnMomentCheckPresenter;

std::string ShownText(wxWindow& window, int id) {
    wxWindow* w = window.FindWindow(id);
    if (auto* edit = dynamic_cast<wxTextCtrl*>(w)) return edit->GetValue().utf8_string();
    return w != nullptr ? w->GetLabel().utf8_string() : std::string();
}

std::vector<std::string> Tabs(sheets::EmbeddedSheet& sheet) {
    std::vector<std::string> tabs;
    for (std::size_t i = 0; i < sheet.GetBookCtrl()->GetPageCount(); ++i)
        tabs.push_back(sheet.GetBookCtrl()->GetPageText(i).utf8_string());
    return tabs;
}

// The selection stand-in: ten D25 (506.7 mm² each) on every face.
struct TenBars : CRcArrangeChooser {
    int RunSelection(int, CRcArrangeDesign& design) override {
        for (CRcBentStArrInfo* record : design.m_pSections) {
            if (record == nullptr || record->GetSection() == nullptr) continue;
            for (int face = 0; face < 4; ++face) {
                rc_test::AddLayer(*record->GetSection(), face, 100.0, 10 * 506.7);
                CRcSteelBarInfo* layer = record->GetSection()->GetBarLayer(face, 0);
                layer->SetBarCount(10);
                layer->SetBarArea(506.7);
            }
        }
        design.UpdateRequiredAreas();
        return 1;
    }
};

// The program started as the user starts it (its dialogs and the column's face sheets installed),
// the small pier's column ready for its level-1 check.
class ColumnRebarWindows : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(LoadSteelBarTable(), 1);
        previous_ = GetRcArrangeChooser();
        wxArrayString args;
        args.push_back("velquin");
        frame_ = pier::StartProgram(args);
        guitest::PumpEvents();
        ASSERT_TRUE(frame_);
        g_UnitSystem = 1;
        level2_check_fixture::PrepareColumnCheck(model);
        g_CodeEdition = 2;
    }
    void TearDown() override {
        pier::SetChangeArrangeSheetMaker({});
        SetRcArrangeChooser(previous_);
        if (frame_) frame_->Close(true);
        guitest::PumpEvents();
    }
    pier::CPierColumnInfo& Column() { return model.GetColumnInfo(); }

    test_support::GlobalsScope globals;
    CRcArrangeChooser* previous_ = nullptr;
    wxWeakRef<platform::SdiFrame> frame_;
    pier::CTarvoPCalc model;
    guitest::DialogRun run;
};

// Both directions symmetric and the bars taken one by one: each side of 476 has the two pair tabs,
// the left one shows the bars below and edits nothing, the right one takes a count of 5 on
// "起・終点側", whose As becomes 5 × 506.7 = 2533.5 mm² (by hand) while the left keeps 10 × 506.7 =
// 5067.0; the detail may be edited. "次へ(N)..." and the position's OK store the change, both faces of
// the pair holding five bars; its bars then show in 764 at face 0's 2533.5 mm².
TEST_F(ColumnRebarWindows, ASectionChangeIsEditedOnTheColumnsFaceSheetsAndStored) {
    ASSERT_NE(Column().m_bSymmetricAxis, 0);
    ASSERT_NE(Column().m_bSymmetricPerp, 0);
    Column().m_segment.m_nBarModel = 1;
    // "定着位置から逆算した位置": the change starts below the adopted anchorage position.
    Column().m_nChangePositionRule = 1;
    TenBars chooser;
    ScopedRcArrangeChooser scope{chooser};
    pier::CColumnMomentCheckDlg dialog(frame_.get());
    dialog.Presenter().CopyIn(model);

    std::vector<std::string> leftTabs, rightTabs;
    bool realSheets = false, leftEdits = true, detailOn = false;
    std::string leftAs, rightAsBefore, rightAs, positionTitle, barsTitle, barsAs;
    bool barsIs764 = false;
    run.AnswerBoxes({wxID_YES});
    const int result = run.Run(dialog, [&] {
        guitest::Click(*dialog.FindWindow(Check::kIdRun));  // the base section
        guitest::PumpEvents();
        ASSERT_EQ(Column().GetCheckSectionCount(0), 1);
        guitest::ClickCell(dialog.Grid(), 2, 1);  // "(未計算)"
        {
            guitest::NestedDialogUser nested(
                dialog,
                {[&](wxDialog& d) {
                     auto* rebar = dynamic_cast<pier::CChangedSectionRebarDlg*>(&d);
                     ASSERT_NE(rebar, nullptr);
                     auto* left = dynamic_cast<pier::CPSheetColumnChangeArrange*>(rebar->LeftSheet());
                     auto* right = dynamic_cast<pier::CPSheetColumnChangeArrange*>(rebar->RightSheet());
                     ASSERT_NE(left, nullptr);
                     ASSERT_NE(right, nullptr);
                     realSheets = true;
                     leftTabs = Tabs(*left);
                     rightTabs = Tabs(*right);
                     detailOn = d.FindWindow(pier::CChangedSectionRebarDlg::kIdDetail)->IsEnabled();
                     leftEdits = guitest::EditCell(left->FacePage(0).Grid(), 1, 3, "5");
                     rightAsBefore = ShownText(right->FacePage(0), pier::ChangeArrangePage::kIdAs);
                     ASSERT_TRUE(guitest::EditCell(right->FacePage(0).Grid(), 1, 3, "5"));
                     guitest::PressKey(WXK_RETURN);
                     guitest::PumpUntil(
                         [&] { return ShownText(right->FacePage(0), pier::ChangeArrangePage::kIdAs) == "2533.5"; });
                     leftAs = ShownText(left->FacePage(0), pier::ChangeArrangePage::kIdAs);
                     rightAs = ShownText(right->FacePage(0), pier::ChangeArrangePage::kIdAs);
                     guitest::SaveShot(d, "column_change_rebar_476");
                     guitest::Click(*d.FindWindow(wxID_OK));
                 },
                 [&](wxDialog& d) {
                     positionTitle = d.GetTitle().utf8_string();
                     EXPECT_NE(dynamic_cast<pier::CSectionChangePositionDlg*>(&d), nullptr);
                     // The adopted anchorage position, half-way up the column.
                     wxWindow& position = *d.FindWindow(pier::SectionChangePositionPresenter::kIdPosition);
                     ASSERT_TRUE(guitest::FocusOn(position));
                     guitest::TypeInto(position, "2.000");
                     guitest::Click(*d.FindWindow(wxID_OK));
                 },
                 [&](wxDialog& d) {  // 788, the anchorage position confirmed
                     guitest::Click(*d.FindWindow(wxID_OK));
                 }});
            guitest::Click(*dialog.FindWindow(Check::kIdRun));
            guitest::PumpEvents();
        }
        guitest::ClickCell(dialog.Grid(), 2, 1);  // the new section
        {
            guitest::NestedDialogUser nested(dialog, {[&](wxDialog& d) {
                                                  barsIs764 = dynamic_cast<pier::CMainBarArrange764Dlg*>(&d) != nullptr;
                                                  barsTitle = d.GetTitle().utf8_string();
                                                  barsAs = ShownText(d, 1996);
                                                  guitest::Click(*d.FindWindow(wxID_OK));
                                              }});
            guitest::Click(*dialog.FindWindow(Check::kIdBars));
            guitest::PumpEvents();
        }
        guitest::Click(*dialog.FindWindow(wxID_OK));
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_TRUE(realSheets);
    EXPECT_EQ(leftTabs, (std::vector<std::string>{"起・終点側", "左・右側"}));
    EXPECT_EQ(rightTabs, leftTabs);
    EXPECT_FALSE(leftEdits);
    EXPECT_TRUE(detailOn);
    EXPECT_EQ(rightAsBefore, "5067.0");
    EXPECT_EQ(rightAs, "2533.5");
    EXPECT_EQ(leftAs, "5067.0");
    EXPECT_EQ(positionTitle.empty(), false);
    EXPECT_TRUE(run.Messages().empty()) << run.Messages().front();
    ASSERT_EQ(Column().GetCheckSectionCount(0), 2);
    const pier::CColumnMomentRoot* change = Column().GetSection(1, 0);
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(change->GetSection()->GetBarLayer(0, 0)->GetBarCount(), 5);
    EXPECT_EQ(change->GetSection()->GetBarLayer(1, 0)->GetBarCount(), 5);  // the pair's partner follows
    EXPECT_EQ(Column().GetSection(0, 0)->GetSection()->GetBarLayer(0, 0)->GetBarCount(), 10);
    EXPECT_TRUE(barsIs764);
    EXPECT_EQ(barsTitle, "軸方向主鉄筋の配筋");
    EXPECT_EQ(barsAs, "    2533.5");
}

// With the thin-plate bar model the detailed positions are not offered in 476.
TEST_F(ColumnRebarWindows, TheThinPlateModelOffersNoDetailedPositions) {
    Column().m_segment.m_nBarModel = 0;
    TenBars chooser;
    ScopedRcArrangeChooser scope{chooser};
    pier::CColumnMomentCheckDlg dialog(frame_.get());
    dialog.Presenter().CopyIn(model);
    bool detailOn = true, asked = false;
    run.AnswerBoxes({wxID_YES});
    run.Run(dialog, [&] {
        guitest::Click(*dialog.FindWindow(Check::kIdRun));
        guitest::PumpEvents();
        guitest::ClickCell(dialog.Grid(), 2, 1);
        guitest::NestedDialogUser nested(dialog, {[&](wxDialog& d) {
                                              asked = dynamic_cast<pier::CChangedSectionRebarDlg*>(&d) != nullptr;
                                              detailOn = d.FindWindow(pier::CChangedSectionRebarDlg::kIdDetail)->IsEnabled();
                                              guitest::Click(*d.FindWindow(wxID_CANCEL));
                                          }});
        guitest::Click(*dialog.FindWindow(Check::kIdRun));
        guitest::PumpEvents();
        guitest::Click(*dialog.FindWindow(wxID_CANCEL));
    });
    EXPECT_TRUE(asked);
    EXPECT_FALSE(detailOn);
    EXPECT_EQ(Column().GetCheckSectionCount(0), 1);  // the cancelled change left nothing
}

// A circular base section of radius 600 mm with one layer of twenty D25 at do = 100 mm: its change
// opens 479 with the circle's four columns; a count of 16 typed on the right makes its As
// 16 × 506.7 = 8107.2 mm² (p 0.717 %) while the left keeps 20 × 506.7 = 10134.0 (by hand). Cancel leaves the
// column as it was. Its bars then show in 737, the diameter 1200.0 and the bar radius.
TEST_F(ColumnRebarWindows, ACircularSectionChangeOpensTheCirclesGridsAndItsBarsShowIn737) {
    // The structure's column is the same circle (diameter 1.2 m), so the dialog names no section off it.
    model.GetStructPierRecord().m_nColumnShape = 1;
    model.GetStructPierRecord().m_dB3 = 1.2;
    auto base = pier::CPierColumnInfo::CreateSection(0);
    base->m_nSectionKind = 0x1;
    base->SetStartHeight(0.0);
    auto circle = std::make_unique<CRcCircle>(600.0, 0.0);
    circle->SetLayerCount(0, 1);
    CRcSteelBarInfo* layer = circle->GetBarLayer(0, 0);
    layer->SetBarName("D25");
    layer->SetBarArea(506.7);
    layer->SetBarCount(20);
    layer->SetCover(100.0);
    layer->SetLayerArea(20 * 506.7);
    circle->SetFaceBarCentroid(0, 100.0);
    base->GetBentRecord()->SetSection(std::move(circle));
    Column().AddSection(std::move(base));
    pier::CColumnMomentCheckDlg dialog(frame_.get());
    dialog.Presenter().CopyIn(model);

    int leftCols = 0, rightCols = 0;
    std::string countHeading, leftAs, rightAs, rightRatio, height, radiusLabel;
    bool is479 = false, is737 = false;
    run.Run(dialog, [&] {
        guitest::ClickCell(dialog.Grid(), 2, 1);  // "(未計算)"
        {
            guitest::NestedDialogUser nested(
                dialog, {[&](wxDialog& d) {
                    auto* rebar = dynamic_cast<pier::CChangedSectionRebar479Dlg*>(&d);
                    ASSERT_NE(rebar, nullptr);
                    is479 = true;
                    leftCols = rebar->Grid(0).Cols();
                    rightCols = rebar->Grid(1).Cols();
                    countHeading = rebar->Grid(1).TextMatrix(0, 3);
                    ASSERT_TRUE(guitest::EditCell(rebar->Grid(1), 1, 3, "16"));
                    guitest::PressKey(WXK_RETURN);
                    guitest::PumpUntil([&] { return ShownText(d, 1068) == "8107.2"; });
                    leftAs = ShownText(d, 1065);
                    rightAs = ShownText(d, 1068);
                    rightRatio = ShownText(d, 1069);
                    guitest::SaveShot(d, "column_change_rebar_479");
                    guitest::Click(*d.FindWindow(wxID_CANCEL));
                }});
            guitest::Click(*dialog.FindWindow(Check::kIdRun));
            guitest::PumpEvents();
        }
        guitest::ClickCell(dialog.Grid(), 1, 1);  // the base section
        {
            guitest::NestedDialogUser nested(dialog, {[&](wxDialog& d) {
                                                  is737 = typeid(d) == typeid(pier::CMainBarArrangeDlg);
                                                  height = ShownText(d, 2042);
                                                  radiusLabel = ShownText(d, 1328);
                                                  guitest::Click(*d.FindWindow(wxID_OK));
                                              }});
            guitest::Click(*dialog.FindWindow(Check::kIdBars));
            guitest::PumpEvents();
        }
        guitest::Click(*dialog.FindWindow(wxID_CANCEL));
    });
    EXPECT_TRUE(is479);
    EXPECT_EQ(leftCols, 4);
    EXPECT_EQ(rightCols, 4);
    EXPECT_EQ(countHeading, "Ｒ部(全周)");
    EXPECT_EQ(leftAs, "10134.0");
    EXPECT_EQ(rightAs, "8107.2");
    EXPECT_EQ(rightRatio, "0.717");  // 8107.2 / (π × 600²) = 8107.2 / 1130973 = 0.717 %
    ASSERT_EQ(Column().GetCheckSectionCount(0), 1);
    EXPECT_EQ(Column().GetSection(0, 0)->GetSection()->GetBarLayer(0, 0)->GetBarCount(), 20);
    EXPECT_TRUE(is737);
    EXPECT_EQ(height, "1200.0");
    EXPECT_EQ(radiusLabel, "鉄筋半径");
}

}  // namespace column_rebar_windows
