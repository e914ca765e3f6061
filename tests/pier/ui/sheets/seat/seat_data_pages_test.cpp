// The bridge-seat data pages without a window: the reinforcement page (rows by count, As of bar
// size × count worked by hand, the cell checks, going back to the initial groups, no grade), the
// coordinate, type and correction pages (bounds, the fields each mode takes out of use, the
// type picture) and what the two sheets hand back.

#include "../../../../common/rc/steel_bar_table_scope.h"
#include "../../../../common/ui/fields/fake_field_host.h"
#include "common/model/globals.h"
#include "common/rc/materials/steel_bar_table.h"
#include "pier/model/seat/pier_shoe_seat_info.h"
#include "pier/ui/forms/seat/seat_blocks.h"
#include "pier/ui/sheets/seat/seat_info_sheets.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

namespace pier {
namespace seat_pages_test {

// The same control number serves as the focus target when the count field is left in the tests
// below, so both paths describe a user moving from the field to the grid.
constexpr fields::FocusPlace kOnGrid{fields::FocusPlace::Control, 1525};
using Steel = SeatSteelPagePresenter;

// Shared ground for the page tests. No window exists: a page is driven directly, and a fake field
// host stands in for its edit fields.
class SeatPages : public testing::Test {
protected:
    // The body runs after the members below are built, so the bar table is loaded inside the table
    // scope and the unit system is set inside the globals scope.
    SeatPages() {
        g_UnitSystem = 1;
        platform::SetDefaultCaption("Velquin");
        LoadSteelBarTable();
    }
    // With no message shown this gives an empty string, so a missing message fails the comparison
    // and never reaches back() on an empty list.
    std::string Last() const { return messages.Shown().empty() ? std::string() : messages.Shown().back().text; }
    // The number of the bar's entry in the page's list.
    static int BarItem(const editgrid::StyledLayout& layout, const std::string& bar) {
        // at() throws when the bar column has no list, while a list without the bar gives -1
        // below.
        for (const auto& item : layout.dropDowns.at(Steel::kColBar)) {
            if (item.second == bar) return item.first;
        }
        return -1;
    }
    // Runs one typed cell through the page's check. ValidateEdit works on the edit in place, so
    // the returned copy shows both the cancel flag and the text the page put back. CanEdit is not
    // asked here; the tests check it separately.
    editgrid::Edit Commit(Steel& page, int row, int col, const std::string& text) {
        editgrid::Edit edit{row, col, text, false};
        page.ValidateEdit(edit, kOnGrid);
        return edit;
    }

    test_support::GlobalsScope globals;
    rc_test::SteelBarTableScope table{{}};
    // Declared before the scope that refers to it: members are built in this order and destroyed
    // in reverse, so the recorder outlives the scope.
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope{messages};
};

// ---- 補強鉄筋 ----

TEST_F(SeatPages, CountZeroShowsFiveRowsOfDashesAndNoArea) {
    Steel page;
    fields_test::FakeFieldHost host(page.Fields());
    // The first argument true opens the page by bar size × count, and false opens it by area. The
    // fifth is the number of groups, here 0.
    page.CopyIn(true, nullptr, "SD345", 0, 0, {}, 1);
    page.Open();
    const editgrid::StyledLayout layout = page.BuildLayout();
    // One heading row and five group rows: the grid keeps its full height even when no group is in
    // use.
    ASSERT_EQ(layout.rows, 6);
    EXPECT_EQ(layout.Text(0, 1), "hi(mm)");
    EXPECT_EQ(layout.Text(0, 4), "As(mm2)");
    for (int row = 1; row <= 5; ++row) {
        for (int col = 0; col < 5; ++col) EXPECT_EQ(layout.Text(row, col), "-") << row << "," << col;
        EXPECT_FALSE(page.CanEdit(row, 1));
    }
    EXPECT_EQ(page.SumText(), "0.0");
    EXPECT_EQ(host.texts[Steel::kCount], "0");
}

TEST_F(SeatPages, BarSizeTimesCountGivesAsAndTheSum) {
    Steel page;
    fields_test::FakeFieldHost host(page.Fields());
    page.CopyIn(true, nullptr, "SD345", 0, 0, {}, 1);
    page.Open();
    // The spin sets two groups; the typed count refuses 6 in the " から " words.
    page.SetCountFromSpin(2);
    EXPECT_EQ(host.texts[Steel::kCount], "2");
    // The count takes 0 to 5, so 6 holds the focus in the field. The valid 2 typed afterwards is
    // what lets the focus go.
    host.Type(Steel::kCount, "6");
    EXPECT_FALSE(host.LeaveTo(Steel::kCount, 1525));
    EXPECT_EQ(Last(), "0 から 5 の範囲で入力してください");
    host.Type(Steel::kCount, "2");
    EXPECT_TRUE(host.LeaveTo(Steel::kCount, 1525));
    const editgrid::StyledLayout layout = page.BuildLayout();
    ASSERT_GE(BarItem(layout, "D16"), 0);
    // D16: 1.986 cm² = 198.6 mm² a bar; 4 bars 794.4 mm². D13: 1.267 cm², 3 bars 380.1 mm².
    EXPECT_FALSE(Commit(page, 1, Steel::kColBar, "D16").cancel);
    // Row 1 gets its bar first and then its count, while row 2 below gets the count first. As must
    // come out right in either order.
    EXPECT_EQ(Commit(page, 1, Steel::kColBars, "4").text, "4");
    EXPECT_EQ(page.BuildLayout().Text(1, Steel::kColAs), "794.4");
    Commit(page, 2, Steel::kColBars, "3");
    Commit(page, 2, Steel::kColBar, "D13");
    EXPECT_EQ(page.BuildLayout().Text(2, Steel::kColAs), "380.1");
    // 794.4 + 380.1 = 1174.5.
    EXPECT_EQ(page.SumText(), "1174.5");
    // The same bar again changes nothing; As is not typed in this method.
    Commit(page, 1, Steel::kColBar, "D16");
    // Groups count from 0 and grid rows from 1, because row 0 is the heading: group 0 is row 1.
    EXPECT_NEAR(page.Steel()[0].m_dAs, 794.4, 1e-9);
    EXPECT_FALSE(page.CanEdit(1, Steel::kColAs));
    EXPECT_EQ(page.BuildLayout().BackOf(1, Steel::kColAs), editgrid::kCyan);
}

TEST_F(SeatPages, CellChecksRefuseWithTheirOwnWordsAndKeepTheOldValue) {
    Steel page;
    fields_test::FakeFieldHost host(page.Fields());
    ShoeSeatSteelGroups steel;
    steel[0].m_dH = 100.0;
    steel[0].m_dAs = 500.0;
    // By area with one group, so As and H of row 1 take typed values.
    page.CopyIn(false, nullptr, "SD345", 1, 1, steel, 1);
    page.Open();
    // The two columns treat the same upper number differently: 1000000.0 is accepted as As, whose
    // range includes it, and refused as H, which must stay below it. H also accepts 0, while As
    // starts at 1.0.
    const struct {
        int col;
        const char* typed;
        bool refused;
        const char* message;
    } cases[] = {
        {Steel::kColAs, "0.5", true, "1.0以上1000000.0以下 の範囲で入力してください"},
        {Steel::kColAs, "1000000.0", false, ""},
        {Steel::kColH, "1000000.0", true, "0.0以上1000000.0より小 の範囲で入力してください"},
        {Steel::kColH, "0", false, ""},
    };
    for (const auto& c : cases) {
        // Clearing first makes sure the message compared below belongs to this case and not to an
        // earlier refusal.
        messages.Clear();
        // Read again for each case, because an accepted case changes the cell that a later one may
        // compare with.
        const std::string before = page.BuildLayout().Text(1, c.col);
        const editgrid::Edit edit = Commit(page, 1, c.col, c.typed);
        EXPECT_EQ(edit.cancel, c.refused) << c.typed;
        if (c.refused) {
            EXPECT_EQ(edit.text, before) << c.typed;
            EXPECT_EQ(Last(), c.message);
            EXPECT_EQ(messages.Shown().back().caption, "配筋の設定");
        }
    }
    // The accepted area is still there after the edits of H.
    EXPECT_EQ(page.BuildLayout().Text(1, Steel::kColAs), "1000000.0");
    // By area the bar columns are cyan and fixed.
    EXPECT_FALSE(page.CanEdit(1, Steel::kColBar));
    EXPECT_EQ(page.BuildLayout().Text(1, Steel::kColBar), "-");
}

TEST_F(SeatPages, BackToBarCountRestoresTheInitialGroups) {
    CPierShoeSeatInfo data;
    data.m_nSteel = 1;
    data.m_steel[0].m_strBar = "D19";
    data.m_steel[0].m_nBars = 2;
    data.m_steel[0].m_dAs = 573.0;
    // The seat's own groups differ from the initial ones in number and in values, so the checks
    // below can tell which set the page holds.
    ShoeSeatSteelGroups own;
    own[0].m_dAs = 100.0;
    own[1].m_dAs = 200.0;
    Steel page;
    fields_test::FakeFieldHost host(page.Fields());
    page.CopyIn(false, &data, "SD345", 1, 2, own, 1);
    page.Open();
    // Going back to the count method drops the two groups entered by area and takes over the
    // initial data: one group, D19, 2 bars, 573.0 (2 × 286.5 mm²).
    page.OnByCount();
    EXPECT_EQ(page.Method(), 0);
    EXPECT_EQ(page.Count(), 1);
    EXPECT_EQ(host.texts[Steel::kCount], "1");
    EXPECT_EQ(page.Steel()[0].m_strBar, "D19");
    EXPECT_EQ(page.SumText(), "573.0");
    // "断面積を入力" keeps the values.
    page.OnByArea();
    EXPECT_EQ(page.Count(), 1);
    EXPECT_EQ(page.BuildLayout().Text(1, Steel::kColAs), "573.0");
}

TEST_F(SeatPages, NoSteelGradeMeansNoBarList) {
    Steel page;
    fields_test::FakeFieldHost host(page.Fields());
    page.CopyIn(true, nullptr, "", 0, 1, {}, 1);
    page.Open();
    EXPECT_EQ(Last(), Steel::kNoGrade);
    // The list itself must still be present for the bar column, as at() would throw otherwise; it
    // merely has no entries.
    EXPECT_TRUE(page.BuildLayout().dropDowns.at(Steel::kColBar).empty());
}

// ---- 座標, 支承ﾀｲﾌﾟ, 補正係数 ----

TEST_F(SeatPages, BoundsOfCoordinatesAndBearingSizes) {
    SeatCoordinatePagePresenter coordinates;
    fields_test::FakeFieldHost coordinateHost(coordinates.Fields());
    coordinates.CopyIn("P1", 0.0, 0.0, true);
    coordinates.Open();
    SeatTypePagePresenter type;
    fields_test::FakeFieldHost typeHost(type.Fields());
    type.CopyIn(0, 100.0, 10.0, 10.0, true, 1);
    type.Open();
    // Each case refers to its host, so one loop can drive both pages. X accepts -1000 but refuses
    // 1000: the lower bound belongs to the range and the upper one does not.
    const struct {
        fields_test::FakeFieldHost& host;
        int id;
        const char* typed;
        bool passes;
    } cases[] = {
        {coordinateHost, SeatCoordinatePagePresenter::kX, "-1000", true},
        {coordinateHost, SeatCoordinatePagePresenter::kX, "1000", false},
        {coordinateHost, SeatCoordinatePagePresenter::kY, "-1000.001", false},
        {typeHost, SeatTypePagePresenter::kAn, "0", false},
        {typeHost, SeatTypePagePresenter::kAn, "0.5", true},
        {typeHost, SeatTypePagePresenter::kLh, "0", true},
        {typeHost, SeatTypePagePresenter::kLv, "0", true},
    };
    for (const auto& c : cases) {
        messages.Clear();
        c.host.Type(c.id, c.typed);
        EXPECT_EQ(c.host.LeaveTo(c.id, 1), c.passes) << c.id << " " << c.typed;
        if (!c.passes) {
            EXPECT_NE(Last().find(" から "), std::string::npos) << Last();
            // The refused value stays pending; an accepted one ends it.
            c.host.Type(c.id, "-1000");
            // -1000 is a valid coordinate but no valid An, hence the exception for kAn. LeaveTo
            // stands first in the condition so that it runs in both cases.
            EXPECT_TRUE(c.host.LeaveTo(c.id, 1) || c.id == SeatTypePagePresenter::kAn);
            // 1 is valid in every field tried here, so the refused field is left in order before
            // the next case starts.
            c.host.Type(c.id, "1");
            c.host.LeaveTo(c.id, 1);
        }
    }
    // X went from -1000 through the refused 1000 and back to -1000, and ended at the 1 typed last.
    EXPECT_EQ(coordinates.X(), 1.0);
    EXPECT_EQ(type.Lh(), 0.0);
    // Twelve letters go in and the first ten are kept.
    coordinates.SetName("ABCDEFGHIJKL");
    EXPECT_EQ(coordinates.Name(), "ABCDEFGHIJ");
}

TEST_F(SeatPages, TypeTwoStarsTheAnchorSpacingsAndKeepsThem) {
    SeatTypePagePresenter type;
    fields_test::FakeFieldHost host(type.Fields());
    type.CopyIn(0, 250000.0, 300.0, 400.0, true, 1);
    type.Open();
    EXPECT_EQ(host.texts[SeatTypePagePresenter::kLh], "300.0");
    type.SetType(1);
    EXPECT_EQ(host.texts[SeatTypePagePresenter::kLh], SeatTypePagePresenter::kLengthStars);
    EXPECT_EQ(host.texts[SeatTypePagePresenter::kLv], SeatTypePagePresenter::kLengthStars);
    EXPECT_FALSE(type.Fields().IsFieldInUse(SeatTypePagePresenter::kLh));
    // Going back to type 0 shows the numbers again without anything typed, so the stars replaced
    // the text and not the stored spacings.
    type.SetType(0);
    EXPECT_EQ(host.texts[SeatTypePagePresenter::kLh], "300.0");
    EXPECT_EQ(host.texts[SeatTypePagePresenter::kLv], "400.0");
    // α entered: An is not needed.
    SeatTypePagePresenter entered;
    fields_test::FakeFieldHost enteredHost(entered.Fields());
    entered.CopyIn(0, 250000.0, 300.0, 400.0, false, 0);
    entered.Open();
    EXPECT_EQ(enteredHost.texts[SeatTypePagePresenter::kAn], SeatTypePagePresenter::kAnStars);
    EXPECT_EQ(enteredHost.texts[SeatTypePagePresenter::kLh], "300.00");
}

TEST_F(SeatPages, PictureHalvesChooseTheType) {
    const struct {
        int x, y, type;
    } clicks[] = {{40, 30, 0}, {100, 85, 0}, {70, 60, 0}, {150, 30, 1}, {210, 85, 1},
                  {120, 60, -1}, {70, 29, -1}, {211, 60, -1}, {39, 60, -1}};
    // The points fix the outer edges exactly: x = 40 and 210 hit while 39 and 211 miss, and y = 30
    // hits while 29 misses. Between the halves, 100 belongs to the left, 120 to neither and 150 to
    // the right.
    for (const auto& c : clicks) EXPECT_EQ(SeatTypePagePresenter::TypeAt(c.x, c.y), c.type) << c.x << "," << c.y;
}

TEST_F(SeatPages, CorrectionFieldsByMode) {
    using C = SeatCorrectPagePresenter;
    // β is open for the initial values and closed for a seat. Rd needs two things: α computed and
    // Rd entered. With α entered, Rd stays closed although it is not computed either, as the
    // second case shows.
    const struct {
        const char* what;
        bool initial, alphaAuto, rdAuto;
        bool alpha, beta, pd, rd;
    } cases[] = {
        {"initial values", true, false, true, true, true, false, false},
        {"seat, α entered", false, false, false, true, false, true, false},
        {"seat, α and Rd computed", false, true, true, false, false, true, false},
        {"seat, α computed, Rd entered", false, true, false, false, false, true, true},
    };
    for (const auto& c : cases) {
        C page;
        fields_test::FakeFieldHost host(page.Fields());
        // The numbers are α 1.2, β 0.5, Pd 350 and Rd 800, in that order.
        page.CopyIn(c.initial, 1.2, 0.5, 350.0, 800.0, c.alphaAuto, c.rdAuto, 1);
        page.Open();
        EXPECT_EQ(page.Fields().IsFieldInUse(C::kAlpha), c.alpha) << c.what;
        EXPECT_EQ(page.Fields().IsFieldInUse(C::kBeta), c.beta) << c.what;
        EXPECT_EQ(page.ForcesShown(), c.pd) << c.what;
        EXPECT_EQ(page.Fields().IsFieldInUse(C::kRd), c.rd) << c.what;
        EXPECT_EQ(host.texts[C::kAlpha], c.alpha ? "1.200" : kSeatStars) << c.what;
        // Rd's text is compared just where the page shows the forces; for the initial values there
        // is nothing to compare.
        if (c.pd) { EXPECT_EQ(host.texts[C::kRd], c.rd ? "800.0" : kSeatStars) << c.what; }
    }
}

TEST_F(SeatPages, SheetsHandBackWhatTheUserLeft) {
    CPierShoeSeatInfo data;
    data.m_nPositionRule = 1;
    data.m_nAlphaRule = 1;
    data.m_strSteelGrade = "SD345";
    CShoeSeatInfo seat;
    seat.m_strName = "S1";
    seat.m_dX = 1.5;
    seat.m_dPd = 200.0;
    SeatDataSheetPresenter sheet;
    sheet.CopyIn(seat, data, 1);
    fields_test::FakeFieldHost host(sheet.Coordinates().Fields());
    fields_test::FakeFieldHost correctHost(sheet.Correct().Fields());
    sheet.Coordinates().Open();
    sheet.Correct().Open();
    // The typed values are never confirmed by leaving their fields, so OnOk itself has to take
    // them over.
    host.Type(SeatCoordinatePagePresenter::kY, "-0.25");
    correctHost.Type(SeatCorrectPagePresenter::kAlpha, "2.5");
    ASSERT_TRUE(sheet.Sheet().OnOk());
    // A fresh record: the name, X and Pd, which nobody typed, can reach it from the sheet's copy
    // alone.
    CShoeSeatInfo out;
    sheet.StoreInto(out);
    EXPECT_EQ(out.m_strName, "S1");
    EXPECT_EQ(out.m_dX, 1.5);
    EXPECT_EQ(out.m_dY, -0.25);
    EXPECT_EQ(out.m_dAlpha, 2.5);
    EXPECT_EQ(out.m_dPd, 200.0);

    ui::ShoeSeatInfoSheetBlock block;
    block.alphaComputed = 1;
    block.beta = 0.6;
    block.steelGrade = "SD345";
    SeatInitialSheetPresenter initial;
    initial.CopyIn(block, 1);
    fields_test::FakeFieldHost betaHost(initial.Correct().Fields());
    initial.Correct().Open();
    EXPECT_FALSE(initial.Correct().ForcesShown());
    betaHost.Type(SeatCorrectPagePresenter::kBeta, "0.75");
    ASSERT_TRUE(initial.Sheet().OnOk());
    // Stored into the block the sheet was filled from, whose beta was 0.6 until now.
    initial.StoreInto(block);
    EXPECT_EQ(block.beta, 0.75);
}

}  // namespace seat_pages_test
}  // namespace pier
