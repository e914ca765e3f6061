// The abutment's pile arrangement dialog "杭径/杭配置" (697) without its window, on the abutment's
// own CPileArrangement: the abutment's ids with no pile-length field, the diameter's open lower
// bound (0 refused, 100 kept, where the pier keeps 0), and the row counts, total and re-arrangement
// reaching the arrangement the form takes back.

#include "abutment/model/pile/pile_arrangement.h"
#include "abutment/ui/dialogs/piles/abut_pile_layout.h"
#include "common/ui/dialogs/piles/pile_arrangement_presenter.h"
#include "common/ui/fields/fake_field_host.h"
#include "platform/core/message_service.h"
#include "tests/abutment/calc/support/small_abutments.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using fields::FocusPlace;
using piles::PileArrangementPresenter;

// A base 6.0 m along the bridge axis and 9.0 m across, edge distance 1.0 m, 2 × 2 rows.
abutment::CPileArrangement SmallArrangement() {
    abutment::CPileArrangement piles;
    abutment::test::SetTwoByTwoPiles(piles);
    piles.m_strTitle = "場所打ち杭";
    return piles;
}

class AbutmentPileArrangementDialog : public ::testing::Test {
protected:
    AbutmentPileArrangementDialog() : piles(SmallArrangement()), layout(piles) {
        presenter.Attach(layout);
        presenter.Open(400, 300, 12);
        presenter.Fields().Open();
    }
    std::string LastMessage() const { return messages.Shown().empty() ? "" : messages.Shown().back().text; }

    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope{messages};
    abutment::CPileArrangement piles;
    abutment::ui::AbutPileLayout layout;
    PileArrangementPresenter presenter{piles::kAbutmentPileArrangement};
    fields_test::FakeFieldHost host{presenter.Fields()};
};

TEST_F(AbutmentPileArrangementDialog, TheDiameterIsAbove0UpTo100AndThereIsNoPileLength) {
    EXPECT_EQ(presenter.Table().templateId, 697);
    EXPECT_TRUE(presenter.Fields().HasField(1978));
    EXPECT_FALSE(presenter.Fields().HasField(PileArrangementPresenter::kIdDiameter));  // the pier's 2082
    EXPECT_FALSE(presenter.Fields().HasField(PileArrangementPresenter::kIdLength));    // the pier's 2083
    EXPECT_EQ(host.texts[1400], "2");
    EXPECT_EQ(host.texts[1401], "2");

    const struct {
        const char* typed;
        bool kept;
        const char* shownAfter;
    } entries[] = {
        // Refused: the field shows the arrangement's diameter (1.0 m) again.
        {"0", false, "1.000"},
        {"-0.001", false, "1.000"},
        {"0.001", true, "0.001"},
        {"100", true, "100.000"},
        {"100.0005", false, "100.000"},
        {"1.2", true, "1.200"},
    };
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.typed);
        messages.Clear();
        host.Type(1978, entry.typed);
        EXPECT_EQ(host.Leave(1978, {FocusPlace::Control, 1400}), entry.kept);
        EXPECT_EQ(host.texts[1978], entry.shownAfter);
        EXPECT_EQ(LastMessage(), entry.kept ? "" : "0.000より大100.000以下の範囲で入力してください");
    }
    EXPECT_DOUBLE_EQ(layout.Diameter(), 1.2);

    // The pier's dialog keeps a diameter of 0 (both bounds included).
    PileArrangementPresenter pier;
    EXPECT_TRUE(pier.Fields().HasField(PileArrangementPresenter::kIdLength));
    abutment::CPileArrangement other = SmallArrangement();
    abutment::ui::AbutPileLayout otherLayout(other);
    pier.Attach(otherLayout);
    fields_test::FakeFieldHost pierHost(pier.Fields());
    pier.Fields().Open();
    messages.Clear();
    pierHost.Type(PileArrangementPresenter::kIdDiameter, "0");
    EXPECT_TRUE(pierHost.Leave(PileArrangementPresenter::kIdDiameter, {FocusPlace::Control, 1400}));
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(AbutmentPileArrangementDialog, RowCountsAndReArrangementReachTheArrangement) {
    // 3 rows along, 4 across: a pile on every crossing, 3 × 4 = 12; rows spaced evenly between the
    // edge distances: along (6.0 − 2 × 1.0) / 2 = 2.0 → −2, 0, 2; across (9.0 − 2.0) / 3 = 2.333
    // → ±1.1665 rounded to ±1.167 (3 decimals) and ±3.5.
    host.Type(1400, "3");
    EXPECT_TRUE(host.Leave(1400, {FocusPlace::Control, 1401}));
    host.Type(1401, "4");
    EXPECT_TRUE(host.Leave(1401, {FocusPlace::Control, 1400}));
    EXPECT_EQ(piles.GetRowCount(0), 3);
    EXPECT_EQ(piles.GetRowCount(1), 4);
    EXPECT_EQ(piles.m_nPileCount, 12);
    EXPECT_EQ(presenter.TotalText(), "12");
    const double along[] = {-2.0, 0.0, 2.0};
    for (int r = 0; r < 3; ++r) EXPECT_NEAR(piles.GetRowPosition(0, r), along[r], 1e-9) << r;
    const double across[] = {-3.5, -1.167, 1.167, 3.5};
    for (int r = 0; r < 4; ++r) EXPECT_NEAR(piles.GetRowPosition(1, r), across[r], 1e-9) << r;
    for (int c = 0; c < 4; ++c) EXPECT_EQ(piles.GetPileCountInRow(1, c), 3) << c;

    // A pile removed at the corner, then the layout re-arranged ("はい"): every crossing again, the
    // rows evenly spaced with their inclinations 0.
    piles.SetRowInclination(0, 0, 10.0);
    layout.TogglePile(0, 0);
    EXPECT_EQ(piles.m_nPileCount, 11);
    messages.Script(platform::MessageAnswer::Yes);
    EXPECT_TRUE(presenter.Reset());
    EXPECT_EQ(piles.m_nPileCount, 12);
    EXPECT_TRUE(piles.IsPilePresent(0, 0));
    EXPECT_EQ(piles.GetRowInclination(0, 0), 0.0);
    EXPECT_NEAR(piles.GetRowPosition(0, 0), -2.0, 1e-9);
    EXPECT_EQ(piles.m_strTitle, "場所打ち杭");
}

TEST_F(AbutmentPileArrangementDialog, TheStoredDiameterShowsAndATypedOneKeepsTheRearrangedRowsOffTheEdges) {
    // The arrangement's diameter (1.0 m) is what the field shows on opening.
    EXPECT_EQ(host.texts[1978], "1.000");

    // A 7.0 × 11.0 m footing, D typed as 1.5 m, 3 rows along and 5 across, then 再配置 (はい). The
    // outermost centres stay D from each edge: along (7.0 − 2 × 1.5) / 2 = 2.0 → −2, 0, 2; across
    // (11.0 − 2 × 1.5) / 4 = 2.0 → −4, −2, 0, 2, 4. An edge pile then ends 4.0 + 0.75 = 4.75 m from
    // the centre, inside the footing's 5.5 m.
    piles.SetAxisLength(0, 7.0);
    piles.SetAxisLength(1, 11.0);
    host.Type(1978, "1.5");
    ASSERT_TRUE(host.Leave(1978, {FocusPlace::Control, 1400}));
    EXPECT_DOUBLE_EQ(piles.m_dDiameter, 1.5) << "the typed diameter does not reach the arrangement";
    host.Type(1400, "3");
    ASSERT_TRUE(host.Leave(1400, {FocusPlace::Control, 1401}));
    host.Type(1401, "5");
    ASSERT_TRUE(host.Leave(1401, {FocusPlace::Control, 1400}));
    messages.Script(platform::MessageAnswer::Yes);
    ASSERT_TRUE(presenter.Reset());
    const double along[] = {-2.0, 0.0, 2.0};
    for (int r = 0; r < 3; ++r) EXPECT_NEAR(piles.GetRowPosition(0, r), along[r], 1e-9) << "row " << r + 1 << " along";
    const double across[] = {-4.0, -2.0, 0.0, 2.0, 4.0};
    for (int r = 0; r < 5; ++r)
        EXPECT_NEAR(piles.GetRowPosition(1, r), across[r], 1e-9) << "row " << r + 1 << " across";
    EXPECT_EQ(piles.m_nPileCount, 15);
    for (int axis = 0; axis < 2; ++axis) {
        const int last = piles.GetRowCount(axis) - 1;
        const double half = piles.GetAxisLength(axis) / 2.0;
        EXPECT_LE(piles.GetRowPosition(axis, last) + piles.m_dDiameter / 2.0, half)
            << "an edge pile stands partly outside the footing along axis " << axis;
        EXPECT_GE(piles.GetRowPosition(axis, 0) - piles.m_dDiameter / 2.0, -half)
            << "an edge pile stands partly outside the footing along axis " << axis;
    }
}

}  // namespace
