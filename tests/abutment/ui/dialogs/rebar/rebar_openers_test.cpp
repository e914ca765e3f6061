// The abutment's rebar displays and result sheets without their windows: which sheet a check
// position opens and with which pages, the tab captions of the bar arrangement sheet, the displays
// asked of the opener, the detailed-arrangement dialogs on the abutment's templates (ten grid rows
// at least, no coloured closing row, OK always shown) and the result grids' seven columns at least.

#include "abutment/ui/dialogs/rebar/rebar_openers.h"
#include "common/rc/section/rc_rectangle.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "common/ui/dialogs/rebar_detail/rebar_bulk_set_presenter.h"
#include "common/ui/dialogs/rebar_detail/rebar_detail_presenter.h"
#include "common/ui/dialogs/rebar_detail/rebar_layer_presenter.h"
#include "common/ui/results/moment_result_table.h"
#include "../../../../common/ui/dialogs/rebar_detail/rebar_detail_fixture.h"
#include "../../../../common/ui/results/member_result_fixtures.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using abutment::ui::BendingMember;
using abutment::ui::BendingSheet;
using abutment::ui::BendingSheetOf;

// Each row is one check position. The sheet is chosen first and its page string is then looked up
// from the sheet alone, so the edition can change the pages only by changing the sheet. EXPECT
// rather than ASSERT lets the remaining rows run after a mismatch.
TEST(AbutmentBendingSheets, EachCheckPositionOpensTheSheetOfItsMemberRangeAndDevice) {
    struct Case {
        BendingMember member;
        int section, range;
        bool device;
        int edition;
        BendingSheet sheet;
        const char* pages;
    };
    // For the wall, section 0 gives the plain sheets and sections 1 and 2 the Change sheets, whose
    // page string gains an M in front; range 2 turns beam into column and adds an A at the end. So
    // wall 1 with range 2 goes from "MA" to "MMAA".
    const Case cases[] = {
        // The wall base with range 0 (column members only) is the beam sheet, with the template tabs.
        {BendingMember::Wall, 0, 0, false, 4, BendingSheet::AsminBeam, "MA"},
        {BendingMember::Wall, 0, 1, false, 4, BendingSheet::AsminBeam, "MA"},
        {BendingMember::Wall, 0, 2, false, 4, BendingSheet::AsminColumn, "MAA"},
        {BendingMember::Wall, 1, 0, false, 4, BendingSheet::ChangeAsminBeam, "MMA"},
        {BendingMember::Wall, 2, 1, false, 4, BendingSheet::ChangeAsminBeam, "MMA"},
        {BendingMember::Wall, 1, 2, false, 4, BendingSheet::ChangeAsminColumn, "MMAA"},
        // The parapet: the back face with the device from edition 3 on adds the device's Mu page.
        {BendingMember::Parapet, 0, 0, true, 4, BendingSheet::AsminBeam, "MA"},
        {BendingMember::Parapet, 1, 0, true, 3, BendingSheet::ParapetResult, "MAU"},
        {BendingMember::Parapet, 1, 2, true, 2, BendingSheet::AsminBeam, "MA"},
        {BendingMember::Parapet, 1, 0, false, 4, BendingSheet::AsminBeam, "MA"},
    };
    for (const Case& c : cases) {
        const BendingSheet sheet = BendingSheetOf(c.member, c.section, c.range, c.device, c.edition);
        EXPECT_EQ(sheet, c.sheet) << c.section << " " << c.range << " " << c.edition;
        EXPECT_EQ(abutment::ui::BendingSheetPages(sheet), c.pages);
    }
}

// The edition changes only the second of the device's captions checked here: edition 4 speaks of
// 最大抵抗曲げﾓｰﾒﾝﾄ, edition 3 of 終局曲げﾓｰﾒﾝﾄ.
TEST(AbutmentSteelArrangeSheet, TheWallShowsBothFacesAndTheDeviceNamesItsMomentByEdition) {
    using abutment::ui::SteelArrangeUse;
    EXPECT_EQ(abutment::ui::SteelArrangeCaptionsOf(SteelArrangeUse::Wall, 4),
              (std::array<std::string, 2>{"前面側配筋", "背面側配筋"}));
    EXPECT_EQ(abutment::ui::SteelArrangeCaptionsOf(SteelArrangeUse::ParapetDevice, 4),
              (std::array<std::string, 2>{"許容応力度法による配筋", "最大抵抗曲げﾓｰﾒﾝﾄによる配筋"}));
    EXPECT_EQ(abutment::ui::SteelArrangeCaptionsOf(SteelArrangeUse::ParapetDevice, 3)[1], "終局曲げﾓｰﾒﾝﾄによる配筋");
}

class AskedOpener : public forms::FormOpener {
public:
    // Answers OK at once, so no window is needed. Each request is kept as class name and id, in
    // order of asking.
    int DoModal(const forms::DialogKey& dialog, forms::DialogBlock block) override {
        asked.push_back(std::string(dialog.className) + " " + std::to_string(dialog.id));
        // As gives null for a block of another type, so a request for one display leaves the
        // pointer noted for the other untouched.
        if (auto* bars = block.As<abutment::ui::MainBarDisplayBlock>()) section = bars->section;
        if (auto* stirrups = block.As<abutment::ui::StirrupDisplayBlock>()) stirrupsShown = stirrups->stirrups;
        return forms::kIdOk;
    }
    std::vector<std::string> asked;
    // Not owned: both pointers refer to objects of the test, which must outlive the comparison.
    const CRcBase* section = nullptr;
    const CRcShearStArrInfo* stirrupsShown = nullptr;
};

TEST(AbutmentRebarDisplays, TheOpenerIsAskedForTheDisplayOfWhatThereIsToShow) {
    AskedOpener opener;
    CRcRectangleSingle section(1000.0, 800.0, 0.0, 0.0);
    CRcShearStArrInfo stirrups;
    // With nothing to show the functions return false without asking the opener. The empty list
    // has to be checked before the two real requests, since asked only grows.
    EXPECT_FALSE(abutment::ui::ShowMainBars(opener, nullptr));
    EXPECT_FALSE(abutment::ui::ShowStirrups(opener, nullptr));
    EXPECT_TRUE(opener.asked.empty());
    EXPECT_TRUE(abutment::ui::ShowMainBars(opener, &section));
    EXPECT_TRUE(abutment::ui::ShowStirrups(opener, &stirrups));
    EXPECT_EQ(opener.asked, (std::vector<std::string>{"CMainBarArrangeDlg 737", "CStirrupViewDlg 578"}));
    // Addresses are compared, not contents: the display must be handed the caller's own section,
    // not a copy.
    EXPECT_EQ(opener.section, &section);
    EXPECT_EQ(opener.stirrupsShown, &stirrups);
}

// ---- the detailed arrangement on the abutment's templates ----

class AbutmentLayerRows : public ::testing::Test {
protected:
    AbutmentLayerRows() {
        // The globals member is constructed before this body runs, so the unit system is changed
        // within its lifetime.
        g_UnitSystem = 1;
        // Bar coordinates are measured from the middle of the face, so a length of 1000 runs from
        // -500 to 500.
        setup.length = 1000.0;
        setup.startSideName = "左側";
        setup.endSideName = "右側";
        setup.faceName = "終点側";
        setup.program = &kAbutmentRebarDetail;
    }
    // Lays one layer of D25 bars and shows it in the dialog. setup is handed over anew on each
    // call, so a test may change the template between two calls; CanEdit then answers for the
    // layer shown last.
    editgrid::StyledLayout GridOf(std::initializer_list<double> coordinates) {
        CRcSteelBarRectangleLevel2 layout;
        rebar_test::SetLayer(layout, 0, "D25", 50.0, rebar_test::kD25, coordinates);
        dialog.CopyIn(setup, *layout.GetLayer(0));
        return dialog.Grid();
    }
    // A cell that is absent and a cell with empty text both give "", so an empty answer does not
    // prove that the cell exists.
    static std::string TextAt(const editgrid::StyledLayout& grid, int row, int col) {
        for (const auto& cell : grid.cells)
            if (cell.row == row && cell.col == col) return cell.text;
        return {};
    }
    test_support::GlobalsScope globals;
    rebardetail::LayerSetup setup;
    rebardetail::RebarLayerPresenter dialog;
};

TEST_F(AbutmentLayerRows, ThreeBarsShowTenDataRowsWithTheClosingRowUncoloured) {
    const editgrid::StyledLayout grid = GridOf({-300.0, 0.0, 300.0});
    ASSERT_EQ(grid.rows, 11);  // the heading, 3 bars, the "-" row, 6 blank rows
    // Row 0 is the heading, so bar n stands in row n: the third bar, at 300, is in row 3.
    EXPECT_EQ(TextAt(grid, 3, 1), "300.0");
    EXPECT_EQ(TextAt(grid, 4, 0), "-");
    EXPECT_EQ(TextAt(grid, 4, 2), "200.0");  // 500 − 300 left to the far edge
    for (int row = 5; row < 11; ++row)
        for (int col = 0; col < 3; ++col) EXPECT_EQ(TextAt(grid, row, col), "") << row << "," << col;
    EXPECT_FALSE(grid.HasBack(4, 1));
    EXPECT_FALSE(grid.HasBack(4, 2));
    // The blank rows only fill up the grid and take no input, while the row of an existing bar
    // does.
    EXPECT_FALSE(dialog.CanEdit(5, 1));
    EXPECT_TRUE(dialog.CanEdit(3, 1));
}

TEST_F(AbutmentLayerRows, TwelveBarsShowThirteenDataRows) {
    // Twelve bars and the closing row make 13 data rows, already above the minimum of ten, so no
    // blank rows are added; the heading brings the count to 14.
    EXPECT_EQ(GridOf({-440.0, -360.0, -280.0, -200.0, -120.0, -40.0, 40.0, 120.0, 200.0, 280.0, 360.0, 440.0}).rows, 14);
    // The pier's template: exactly the bars and the closing row, the closing row on cyan.
    setup.program = &kPierRebarDetail;
    const editgrid::StyledLayout pier = GridOf({-300.0, 0.0, 300.0});
    // The heading, 3 bars and the closing row: 5 rows, with no filling up to ten.
    EXPECT_EQ(pier.rows, 5);
    EXPECT_TRUE(pier.HasBack(4, 2));
}

TEST(AbutmentRebarDetail, TheDetailDialogHasNoViewOnlyFormAndTheBulkSettingTakesItsIds) {
    rebardetail::RebarDetailPresenter detail;
    CRcRectangle section(1000.0, 1000.0, 0.0, 0.0);
    // The section and its flags are copied in once, before the template is changed. The later
    // checks therefore also show that SetProgram keeps which faces may be opened.
    detail.CopyIn(section, false, true, false);
    EXPECT_TRUE(detail.ShowsViewOnly());  // the pier's template
    EXPECT_EQ(detail.ButtonLabel(2), "左\n側\n(&L)...");
    // Changing the template takes effect on the labels at once: the same button 2 loses the line
    // breaks it had under the pier's template.
    detail.SetProgram(kAbutmentRebarDetail);
    EXPECT_FALSE(detail.ShowsViewOnly());
    EXPECT_EQ(detail.ButtonLabel(2), "左側(&L)...");
    EXPECT_EQ(detail.ButtonLabel(3), "右側(&R)...");
    // The side the opener marks unavailable stays closed.
    EXPECT_FALSE(detail.CanOpenFace(3));
    EXPECT_TRUE(detail.CanOpenFace(0));

    rebardetail::RebarBulkSetPresenter bulk(kAbutmentRebarDetail);
    EXPECT_EQ(bulk.IntervalId(), 1693);
    EXPECT_EQ(bulk.IntervalUnitId(), 1572);
    // The id the presenter names for the interval must also be registered among its fields; 2026
    // must not be, as this template does not use it.
    EXPECT_TRUE(bulk.Fields().HasField(1693));
    EXPECT_FALSE(bulk.Fields().HasField(2026));
}

// ---- the bending result grids: seven columns at least ----

TEST(AbutmentBendingGrids, OneResultFillsSevenColumnsAndDoublesTheVerdictFiveGiveEight) {
    test_support::GlobalsScope globals;
    auto root = std::make_unique<CRcResultRootBase>();
    const std::vector<std::string> names = result_fixtures::BeamCaseNames();
    // Adds a result that differs from the others only in its moment; the root takes ownership.
    auto addResult = [&](double M) {
        auto r = std::make_unique<CRcBeamMomentResult>();
        result_fixtures::SetCase(*r, 0, 0, 0, M, 0.0, 0);
        root->AddResult(std::move(r));
    };
    addResult(100.0);
    results::MomentResultInputs inputs;
    // inputs keeps plain pointers to the root and the names, so both must live until the last
    // table is built.
    inputs.m_pResultRoot = root.get();
    inputs.m_pCaseNames = &names;
    // Three label columns and four for cases: 3 + 4 = 7.
    inputs.m_nLeastColumns = 7;
    const results::ResultTable one = results::BuildMomentResultTable(inputs, 1);
    ASSERT_EQ(one.Cols(), 7);
    EXPECT_EQ(one.RowHeightTimes(one.Rows() - 1), 2);
    EXPECT_EQ(one.Text(0, 3), "(1)");
    // The columns that only fill up the width carry neither a case number nor a verdict.
    for (int col = 4; col < 7; ++col) {
        EXPECT_EQ(one.Text(0, col), "") << col;
        EXPECT_EQ(one.Text(one.Rows() - 1, col), "") << col;
    }
    // Moments 200 to 500 join the first 100, making five results. The same inputs then give 3 + 5
    // = 8 columns, since the table is built afresh from the root.
    for (int i = 0; i < 4; ++i) addResult(200.0 + 100.0 * i);
    const results::ResultTable five = results::BuildMomentResultTable(inputs, 1);
    EXPECT_EQ(five.Cols(), 8);
    EXPECT_EQ(five.RowHeightTimes(five.Rows() - 1), 1);
}

}  // namespace
