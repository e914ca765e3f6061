// The bridge-seat check page without a window: the grid (rows, colours, verdict words, boxes), the
// buttons by mode and rules, the seat sheet run again after a failed position check, the edited seat
// moving to its place in X, deleting after the question, and the first seat of a single line whose
// edge side follows its Y before its position is checked.

#include "../../../../common/ui/fields/fake_field_host.h"
#include "../../../calc/seat/seat_fixture.h"
#include "common/model/globals.h"
#include "pier/calc/seat/seat_edge_distances.h"
#include "pier/model/seat/pier_shoe_seat_info.h"
#include "pier/ui/sheets/seat/calc_seat_page.h"
#include "pier/ui/sheets/seat/seat_info_sheets.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

namespace pier {
namespace calc_seat_page_test {

using Page = CalcSeatPagePresenter;

class CalcSeatPage : public testing::Test {
protected:
    CalcSeatPage() {
        g_UnitSystem = 1;
        data.m_nPositionRule = 1;
        data.m_nLineRule = 0;
        data.m_nShoeType = 1;  // point seats
        data.m_strSteelGrade = "SD345";
    }
    // A point seat on line `line` with its geometry found.
    void AddSeat(int line, const char* name, double x, double y) {
        auto seat = std::make_unique<CShoeSeatInfo>(seat_test::PointSeat(x, y, 1));
        seat->m_strName = name;
        seat->m_bGeometry = 1;
        data.InsertSeat(line, std::move(seat));
    }
    void Open(int line = 0, bool edit = true) {
        page.CopyIn(line, edit, &pier, &data, 1);
        page.SetSeatSheetRunner([this](SeatDataSheetPresenter& sheet) { return RunSheet(sheet); });
        page.SetOnSeatsChanged([this] { ++repaints; });
    }
    // The user types the next X and Y into the seat sheet and presses OK (or Cancel when none is left).
    bool RunSheet(SeatDataSheetPresenter& sheet) {
        fields_test::FakeFieldHost host(sheet.Coordinates().Fields());
        sheet.Coordinates().Open();
        shownX.push_back(host.texts[SeatCoordinatePagePresenter::kX]);
        if (typed.empty()) return false;
        const auto [x, y] = typed.front();
        typed.erase(typed.begin());
        host.Type(SeatCoordinatePagePresenter::kX, x);
        host.LeaveTo(SeatCoordinatePagePresenter::kX, SeatCoordinatePagePresenter::kY);
        host.Type(SeatCoordinatePagePresenter::kY, y);
        return sheet.Sheet().OnOk();
    }
    std::string Names() const {
        std::string names;
        for (std::size_t i = 0; i < data.GetSeatCount(0); ++i) names += data.GetShoeSeat(0, i)->m_strName + " ";
        return names;
    }

    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope{messages};
    CTarvoStructPier pier = seat_test::TaperedBeam();
    CPierShoeSeatInfo data;
    Page page;
    std::vector<std::pair<std::string, std::string>> typed;
    std::vector<std::string> shownX;
    int repaints = 0;
};

TEST_F(CalcSeatPage, GridShowsAtLeastFiveRowsAndEverySeat) {
    Open();
    editgrid::StyledLayout layout = page.BuildLayout();
    EXPECT_EQ(layout.rows, 6);
    EXPECT_EQ(layout.cols, 8);
    EXPECT_EQ(layout.Text(1, 1), "");
    EXPECT_EQ(page.CheckStateOf(1, Page::kColCalc), Page::kNoBox);
    for (int i = 0; i < 7; ++i) AddSeat(0, "S", -3.0 + i, 0.0);
    layout = page.BuildLayout();
    EXPECT_EQ(layout.rows, 8);
    EXPECT_EQ(layout.Text(7, 0), "7");
    EXPECT_EQ(layout.Text(7, 2), "3.000");
    EXPECT_EQ(layout.Text(7, 4), "ﾀｲﾌﾟ2");
}

TEST_F(CalcSeatPage, VerdictWordsAndColours) {
    Open();
    const struct {
        const char* name;
        int calc, computed, pass, geometry;
        const char* verdict;
        long back, verdictBack;
    } cases[] = {
        {"A", 0, 1, 0, 1, "-", 0xFFFFFF, 0xFFFFFF},  // left out: whatever it holds
        {"B", 1, 0, 1, 1, "未", 0xFFFFFF, 0xFFFFFF},
        {"C", 1, 1, 1, 1, "OK", 0xFFFFFF, 0xFFFFFF},
        {"D", 1, 1, 0, 1, "OUT", 0xFFFFFF, 0x0000FF},
        {"E", 1, 1, 1, 0, "OK", 0x0000FF, 0x0000FF},  // position not valid
    };
    double x = 0.0;
    for (const auto& c : cases) {
        AddSeat(0, c.name, x, 0.0);
        CShoeSeatInfo& seat = *data.GetShoeSeat(0, static_cast<std::ptrdiff_t>(x));
        seat.m_bCalc = c.calc;
        seat.m_bComputed = c.computed;
        seat.m_bPass = c.pass;
        seat.m_bGeometry = c.geometry;
        x += 1.0;
    }
    const editgrid::StyledLayout layout = page.BuildLayout();
    for (int row = 1; row <= 5; ++row) {
        const auto& c = cases[row - 1];
        EXPECT_EQ(layout.Text(row, Page::kColVerdict), c.verdict) << c.name;
        EXPECT_EQ(layout.BackOf(row, Page::kColName), c.back) << c.name;
        EXPECT_EQ(layout.BackOf(row, Page::kColPrint), c.back) << c.name;
        EXPECT_EQ(layout.BackOf(row, Page::kColVerdict), c.verdictBack) << c.name;
    }
    EXPECT_EQ(page.CheckStateOf(1, Page::kColCalc), Page::kUnchecked);
    EXPECT_EQ(page.CheckStateOf(2, Page::kColCalc), Page::kChecked);
}

TEST_F(CalcSeatPage, ButtonsFollowTheRulesAndTheMode) {
    const struct {
        const char* what;
        int positionRule, lineRule, line;
        bool edit;
        bool addShown, addAllowed;
    } cases[] = {
        {"entered, one line, line 1", 1, 0, 0, true, true, true},
        {"entered, one line, line 2", 1, 0, 1, true, true, false},
        {"entered, two lines, line 2", 1, 1, 1, true, true, true},
        {"at the bearings", 0, 1, 0, true, false, false},
        {"display", 1, 1, 0, false, false, true},
    };
    for (const auto& c : cases) {
        data.m_nPositionRule = c.positionRule;
        data.m_nLineRule = c.lineRule;
        page.CopyIn(c.line, c.edit, &pier, &data, 1);
        EXPECT_EQ(page.AddShown(), c.addShown) << c.what;
        EXPECT_EQ(page.DeleteShown(), c.addShown) << c.what;
        EXPECT_EQ(page.AddAllowed(), c.addAllowed) << c.what;
        EXPECT_EQ(page.EditCaption(), c.edit ? "修正(&E)..." : "表示(&D)...") << c.what;
    }
}

TEST_F(CalcSeatPage, DisplayModeGreysTheCalculationButStillTogglesPrint) {
    AddSeat(0, "S1", 0.0, 0.0);
    AddSeat(0, "S2", 1.0, 0.0);
    data.GetShoeSeat(0, 1)->m_bComputed = 1;
    Open(0, false);
    EXPECT_EQ(page.CheckStateOf(1, Page::kColCalc), Page::kGreyed);
    EXPECT_FALSE(page.CanEdit(1, Page::kColCalc));
    EXPECT_TRUE(page.CanEdit(1, Page::kColPrint));
    EXPECT_FALSE(page.CanEdit(6, Page::kColPrint));
    page.AfterEdit(1, Page::kColPrint, false);
    EXPECT_EQ(data.GetShoeSeat(0, 0)->m_bPrint, 0);
    EXPECT_TRUE(page.Changed());
    // "表示" only for a checked seat; it opens the result.
    EXPECT_FALSE(page.EditEnabled());
    int shown = 0;
    page.SetResultRunner([&](const CPierShoeSeatInfo&, const CShoeSeatInfo& seat) {
        EXPECT_EQ(seat.m_strName, "S2");
        ++shown;
    });
    page.SetCurrentRow(1);
    page.OnDoubleClick();
    page.SetCurrentRow(2);
    EXPECT_TRUE(page.EditEnabled());
    page.OnDoubleClick();
    EXPECT_EQ(shown, 1);
}

TEST_F(CalcSeatPage, EditedSeatMovesToItsPlaceInXAndLosesItsResult) {
    AddSeat(0, "A", -2.0, 0.0);
    AddSeat(0, "B", 0.0, 0.0);
    AddSeat(0, "C", 2.0, 0.0);
    data.GetShoeSeat(0, 0)->m_bComputed = 1;
    Open();
    page.SetCurrentRow(1);
    typed = {{"2", "0"}};  // A onto C's X: before C
    page.OnEdit();
    EXPECT_EQ(Names(), "B A C ");
    EXPECT_EQ(data.GetShoeSeat(0, 1)->m_bComputed, 0);
    EXPECT_TRUE(page.Changed());
    EXPECT_EQ(repaints, 1);
    // Cancelled: nothing changes.
    page.SetChanged(false);
    page.SetCurrentRow(1);
    page.OnEdit();
    EXPECT_EQ(Names(), "B A C ");
    EXPECT_FALSE(page.Changed());
}

TEST_F(CalcSeatPage, SeatOutsideTheBeamOpensTheSheetAgainWithItsValues) {
    AddSeat(0, "A", 0.0, 0.0);
    Open();
    page.SetCurrentRow(1);
    typed = {{"7.5", "0"}, {"1.5", "0"}};  // the tip is 5 m out
    page.OnEdit();
    ASSERT_EQ(shownX.size(), 2u);
    EXPECT_EQ(shownX[1], "7.500");  // what the user left
    ASSERT_FALSE(messages.Shown().empty());
    EXPECT_EQ(messages.Shown()[0].text, calc::kSeatOutsideBeam);
    EXPECT_EQ(data.GetShoeSeat(0, 0)->m_dX, 1.5);
    EXPECT_EQ(data.GetShoeSeat(0, 0)->m_bGeometry, 1);
}

TEST_F(CalcSeatPage, DeleteAsksFirst) {
    AddSeat(0, "A", 0.0, 0.0);
    AddSeat(0, "B", 1.0, 0.0);
    Open();
    page.SetCurrentRow(2);
    messages.Script(platform::MessageAnswer::No);
    page.OnDelete();
    EXPECT_EQ(Names(), "A B ");
    EXPECT_FALSE(page.Changed());
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "削除してもよろしいですか");
    EXPECT_EQ(messages.Shown()[0].caption, "橋座の照査");
    EXPECT_EQ(messages.Shown()[0].buttons, platform::MessageButtons::YesNo);
    messages.Script(platform::MessageAnswer::Yes);
    page.OnDelete();
    EXPECT_EQ(Names(), "A ");
    EXPECT_TRUE(page.Changed());
    EXPECT_EQ(repaints, 1);
}

// The first seat of a single line: its side is decided from Y before the position is checked, so
// its edge distance c1 is measured to the edge on its own side. At X = 1 the beam is 1.6 m wide at
// the underside (half 0.8): a point at Y = +0.3 lies 0.8 − 0.3 = 0.5 m = 500 mm from the positive
// edge (side 0), not 0.8 + 0.3 = 1100 mm from the negative one.
TEST_F(CalcSeatPage, FirstSeatOfOneLineTakesItsSideFromYBeforeTheCheck) {
    Open();
    typed = {{"1", "0.3"}};
    page.OnAdd();
    ASSERT_EQ(data.GetSeatCount(0), 1u);
    const CShoeSeatInfo& first = *data.GetShoeSeat(0, 0);
    EXPECT_EQ(first.m_bSideFlag, 0);
    EXPECT_NEAR(first.m_dEdgeY1, 500.0, 1e-6);
    // A second seat takes the first one's side whatever its Y.
    typed = {{"2", "-0.3"}};
    page.OnAdd();
    EXPECT_EQ(data.GetShoeSeat(0, 1)->m_bSideFlag, 0);
    // On two lines line 1 is side 1.
    data.m_nLineRule = 1;
    typed = {{"-1", "0.3"}};
    page.OnAdd();
    EXPECT_EQ(data.GetShoeSeat(0, 0)->m_bSideFlag, 1);
    EXPECT_NEAR(data.GetShoeSeat(0, 0)->m_dEdgeY1, 1100.0, 1e-6);
}

}  // namespace calc_seat_page_test
}  // namespace pier
