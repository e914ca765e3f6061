// The abutment's row dialog "杭の座標/斜角の設定" (242) without its window: the inclination on its own
// edit 1775, and both values held to the pier's bounds (±B/2 of the footing's base in the row's
// direction, ±45 degrees), a refused value going back to the stored one.

#include "common/ui/dialogs/piles/pile_coordinate_presenter.h"
#include "common/ui/fields/fake_field_host.h"
#include "platform/core/message_service.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using fields::FocusPlace;
using piles::PileCoordinatePresenter;

TEST(AbutmentPileCoordinateDialog, TheInclinationEditIs1775AndBothValuesKeepTheirBounds) {
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope(messages);
    PileCoordinatePresenter presenter(piles::kAbutmentPileCoordinate);
    EXPECT_EQ(presenter.Table().templateId, 242);
    EXPECT_TRUE(presenter.Fields().HasField(1775));
    EXPECT_FALSE(presenter.Fields().HasField(1414));

    // A row across the bridge axis of a base 7.0 m wide: −3.5 to 3.5 m.
    piles::PileRowEdit row;
    row.direction = 1;
    row.row = 1;
    row.pileCount = 3;
    row.coordinate = 1.0;
    row.inclination = 5.0;
    row.extent = 7.0;
    presenter.CopyIn(row);
    fields_test::FakeFieldHost host(presenter.Fields());
    presenter.Fields().Open();
    EXPECT_EQ(host.texts[1775], "5.0");

    struct Entry {
        int id;
        const char* typed;
        bool kept;
        const char* shownAfter;
        const char* message;
    };
    const Entry entries[] = {
        {1775, "45", true, "45.0", ""},
        {1775, "45.1", false, "45.0", "-45.0 から 45.0 の範囲で入力してください"},
        {1775, "-45", true, "-45.0", ""},
        {1775, "-45.05", false, "-45.0", "-45.0 から 45.0 の範囲で入力してください"},
        {PileCoordinatePresenter::kIdCoordinate, "3.5", true, "3.500", ""},
        {PileCoordinatePresenter::kIdCoordinate, "-3.501", false, "3.500", "-3.500 から 3.500 の範囲で入力してください"},
    };
    for (const Entry& entry : entries) {
        messages.Clear();
        host.Type(entry.id, entry.typed);
        EXPECT_EQ(host.Leave(entry.id, {FocusPlace::Control, PileCoordinatePresenter::kIdHeading}), entry.kept)
            << entry.typed;
        EXPECT_EQ(host.texts[entry.id], entry.shownAfter) << entry.typed;
        const std::string shown = messages.Shown().empty() ? "" : messages.Shown().back().text;
        EXPECT_EQ(shown, entry.message) << entry.typed;
    }
    ASSERT_TRUE(presenter.Fields().OnOk());
    EXPECT_EQ(presenter.Result().coordinate, 3.5);
    EXPECT_EQ(presenter.Result().inclination, -45.0);
}

}  // namespace
