// The bridge seats' result display of the main window: offered only with results, opened in display
// mode, and only the print switches taken back on OK.

#include "pier/model/document/velquin_doc.h"
#include "pier/model/seat/pier_shoe_seat_info.h"
#include "pier/model/tarvo_pcalc.h"
#include "common/ui/forms/form_opener.h"
#include "pier/ui/forms/seat/seat_blocks.h"
#include "pier/ui/forms/seat/seat_result_opener.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

namespace pier::ui {
namespace seat_result_opener_test {

TEST(SeatResultOpener, OfferedWithResultsOpensTheDisplayAndTakesBackOnlyPrintSwitches) {
    test_support::GlobalsScope globals;
    CVelquinDoc doc;
    CPierShoeSeatInfo& seats = doc.GetModel().GetShoeSeatInfo();
    auto seat = std::make_unique<CShoeSeatInfo>();
    seat->m_dX = 1.0;
    seats.InsertSeat(0, std::move(seat));
    forms::ScriptedOpener opener;
    EXPECT_FALSE(CanShowShoeSeatResults(doc.GetModel()));
    EXPECT_FALSE(ShowShoeSeatResults(opener, doc));
    EXPECT_TRUE(opener.AskedFor().empty());

    seats.m_bDone = 1;
    ASSERT_TRUE(CanShowShoeSeatResults(doc.GetModel()));
    opener.Answer<ShoeSeatCheckBlock>("CShoeSeatCheckDlg", [](ShoeSeatCheckBlock& b) {
        EXPECT_EQ(b.mode, 0);
        b.seats.GetShoeSeat(0, 0)->m_bPrint = 0;
        b.seats.GetShoeSeat(0, 0)->m_dX = 9.0;  // not the display's to change
        return forms::kIdOk;
    });
    EXPECT_TRUE(ShowShoeSeatResults(opener, doc));
    EXPECT_EQ(seats.GetShoeSeat(0, 0)->m_bPrint, 0);
    EXPECT_EQ(seats.GetShoeSeat(0, 0)->m_dX, 1.0);
    EXPECT_TRUE(doc.IsModified());

    // Cancel leaves everything.
    doc.SetModifiedFlag(false);
    opener.Answer<ShoeSeatCheckBlock>("CShoeSeatCheckDlg", [](ShoeSeatCheckBlock& b) {
        b.seats.GetShoeSeat(0, 0)->m_bPrint = 1;
        return forms::kIdCancel;
    });
    EXPECT_FALSE(ShowShoeSeatResults(opener, doc));
    EXPECT_EQ(seats.GetShoeSeat(0, 0)->m_bPrint, 0);
    EXPECT_FALSE(doc.IsModified());
}

}  // namespace seat_result_opener_test
}  // namespace pier::ui
