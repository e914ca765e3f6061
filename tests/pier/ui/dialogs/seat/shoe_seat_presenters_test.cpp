// What the bridge-seat dialogs decide, without their windows: the enable rules of the option
// dialog, and the check dialog's run (the material messages, the resisting area on the raised part,
// the failures), its reset and its Cancel, on a stand-in for the bearing-line sheet.

#include "common/model/globals.h"
#include "pier/ui/dialogs/seat/shoe_seat_presenters.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include "../../../calc/seat/seat_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using pier::ui::ShoeSeatCheckPresenter;
using SeatOpt = pier::ui::ShoeSeatOptionPresenter;

TEST(ShoeSeatOption, TheLineCountOnlyWithEnteredPositionsAndRdOnlyWithComputedAlpha) {
    struct Case {
        std::int32_t position, alpha;
        bool lines, rd;
    };
    for (const Case c : {Case{0, 0, false, true}, Case{1, 0, true, false}, Case{0, 1, false, false},
                         Case{1, 1, true, false}}) {
        pier::ui::ShoeSeatOptionBlock block{c.position, 1, c.alpha, 1};
        SeatOpt option(block);
        for (int id : {SeatOpt::kLineGroupId, SeatOpt::kOneLineId, SeatOpt::kTwoLinesId})
            EXPECT_EQ(option.IsEnabled(id), c.lines) << c.position << c.alpha << " " << id;
        for (int id : {SeatOpt::kRdGroupId, SeatOpt::kRdAutoId, SeatOpt::kRdEnterId})
            EXPECT_EQ(option.IsEnabled(id), c.rd) << c.position << c.alpha << " " << id;
        EXPECT_TRUE(option.IsEnabled(SeatOpt::kAlphaEnterId));
    }
    pier::ui::ShoeSeatOptionBlock block{0, 1, 0, 1};
    SeatOpt option(block);
    EXPECT_EQ(option.CheckedIn(1), SeatOpt::kTwoLinesId);
    EXPECT_EQ(option.CheckedIn(3), SeatOpt::kRdEnterId);
    option.Click(SeatOpt::kEnterId);
    option.Click(SeatOpt::kAlphaEnterId);
    option.Click(SeatOpt::kOneLineId);
    EXPECT_EQ(block.positionRule, 1);
    EXPECT_EQ(block.alphaRule, 1);
    EXPECT_EQ(block.lineRule, 0);
    EXPECT_EQ(block.rdRule, 1);
}

// The bearing-line sheet as the dialog sees it.
struct StandInPages : ShoeSeatCheckPresenter::LinePages {
    void RefreshRows(int line) override { refreshed.push_back(line); }
    bool AnyChanged() const override { return changed; }
    std::vector<int> refreshed;
    bool changed = false;
};

class ShoeSeatCheck : public ::testing::Test {
protected:
    ShoeSeatCheck() : scope(messages) {
        g_UnitSystem = 1;
        // A level beam 0.4 m deep with a 0.3 m raised part on the start side.
        pier = seat_test::TaperedBeam();
        pier.m_dH1 = 0.4;
        pier.m_dH2 = 0.0;
        pier.m_dHT = 0.3;
        pier.m_nTopShape = 1;
        block.seats.m_dSigmaCk = 24.0;
        block.seats.m_dSigmaSy = 345.0;
        block.seats.m_nAlphaRule = 1;
        block.seats.m_nLineRule = 1;
        for (int line = 0; line < 2; ++line) {
            auto seat = std::make_unique<pier::CShoeSeatInfo>(seat_test::PointSeat(1.0, 0.3, line));
            seat->m_dEdgeY1 = seat->m_dEdgeY2 = 900.0;  // mm
            seat->m_bGeometry = 1;
            seat->m_dAlpha = 1.0;
            block.seats.InsertSeat(line, std::move(seat));
        }
    }
    pier::CShoeSeatInfo& Seat(int line) { return *block.seats.GetShoeSeat(line, 0); }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& m : messages.Shown()) texts.push_back(m.text);
        return texts;
    }

    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope;
    pier::CTarvoStructPier pier;
    pier::ui::ShoeSeatCheckBlock block;
    StandInPages pages;
};

// A point seat (w = 0) with c = 0.9 m beyond the end height: Ac = (0 + 2·0.9)·He·√2, He = H1 + HT on
// the raised part (line 0, start side raised) = 0.7 m: 1.8 × 0.7 × 1.41421 = 1.78191 m²; He = H1 =
// 0.4 m on line 1: 1.8 × 0.4 × 1.41421 = 1.01823 m²; stored in mm².
TEST_F(ShoeSeatCheck, TheRunCountsTheRaisedPartUnderTheBearingsOfItsSide) {
    ShoeSeatCheckPresenter check(block, pier);
    check.SetPages(&pages);
    EXPECT_TRUE(check.OnCancel()) << "nothing changed yet";
    EXPECT_TRUE(messages.Shown().empty());
    block.seats.m_bDone = 1;
    check.Calculate();
    EXPECT_NEAR(Seat(0).m_dAc, 1.78191e6, 10.0);
    EXPECT_NEAR(Seat(1).m_dAc, 1.01823e6, 10.0);
    EXPECT_EQ(pages.refreshed, (std::vector<int>{0, 1}));
    EXPECT_TRUE(check.IsModified());
    messages.Script(platform::MessageAnswer::No);
    EXPECT_FALSE(check.OnCancel());
    EXPECT_EQ(messages.Shown().back().text, "変更を無効にしてよろしいですか");

    // Raised on the end side: now line 1's bearings stand on it.
    pier.m_nTopShape = 2;
    check.Calculate();
    EXPECT_NEAR(Seat(0).m_dAc, 1.01823e6, 10.0);
    EXPECT_NEAR(Seat(1).m_dAc, 1.78191e6, 10.0);
}

TEST_F(ShoeSeatCheck, WithOneBearingLineOnlyLineZeroIsComputedResetAndRedisplayed) {
    block.seats.m_nLineRule = 0;
    ShoeSeatCheckPresenter check(block, pier);
    check.SetPages(&pages);
    check.Calculate();
    EXPECT_GT(Seat(0).m_dAc, 0.0);
    // One line: no raised part counts (He = H1).
    EXPECT_NEAR(Seat(0).m_dAc, 1.01823e6, 10.0);
    EXPECT_EQ(Seat(1).m_dAc, 0.0);
    EXPECT_EQ(pages.refreshed, (std::vector<int>{0}));

    Seat(0).m_dLv = Seat(1).m_dLv = 77.0;
    block.seats.m_dLv = 5.0;
    pages.refreshed.clear();
    messages.Script(platform::MessageAnswer::No);
    EXPECT_FALSE(check.ResetToInitialValues());
    EXPECT_EQ(Seat(0).m_dLv, 77.0);
    EXPECT_TRUE(pages.refreshed.empty());
    const auto& question = messages.Shown().back();
    EXPECT_EQ(question.text, "全ﾘｽﾄのﾃﾞｰﾀを初期値に設定しますか");
    EXPECT_EQ(question.caption, "橋座の照査");
    messages.Script(platform::MessageAnswer::Yes);
    EXPECT_TRUE(check.ResetToInitialValues());
    EXPECT_EQ(Seat(0).m_dLv, 5.0);
    EXPECT_EQ(Seat(1).m_dLv, 77.0);
    EXPECT_EQ(pages.refreshed, (std::vector<int>{0}));
}

TEST_F(ShoeSeatCheck, AMissingStrengthStopsBeforeAnythingIsComputed) {
    block.seats.m_dSigmaCk = 0.0;
    ShoeSeatCheckPresenter check(block, pier);
    check.SetPages(&pages);
    EXPECT_EQ(check.Calculate(), ShoeSeatCheckPresenter::RunOutcome::NotPrepared);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"ｺﾝｸﾘｰﾄの設計基準強度が設定されていません"}));
    EXPECT_EQ(Seat(0).m_dAc, 0.0);
    EXPECT_TRUE(pages.refreshed.empty());
    EXPECT_FALSE(check.IsModified());
}

TEST_F(ShoeSeatCheck, AFailedAreaStopsAndAFailedCheckGoesOn) {
    pier.m_dH1 = 0.0;  // no cap beam
    ShoeSeatCheckPresenter check(block, pier);
    check.SetPages(&pages);
    EXPECT_EQ(check.Calculate(), ShoeSeatCheckPresenter::RunOutcome::AreaFailed);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"梁部がありません", "橋座の抵抗面積の計算に失敗しました"}));
    EXPECT_TRUE(pages.refreshed.empty());

    // An entered α that is no number makes the check fail: the message, and the pages still show
    // the run, whose areas stand.
    pier.m_dH1 = 0.4;
    messages.Clear();
    Seat(0).m_dAlpha = std::nan("");
    Seat(1).m_bCalc = 0;  // a seat not in use is neither computed nor checked
    EXPECT_EQ(check.Calculate(), ShoeSeatCheckPresenter::RunOutcome::CheckFailed);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"橋座の照査に失敗しました"}));
    EXPECT_NEAR(Seat(0).m_dAc, 1.78191e6, 10.0);
    EXPECT_EQ(Seat(1).m_dAc, 0.0);
    EXPECT_EQ(pages.refreshed, (std::vector<int>{0, 1}));
    EXPECT_TRUE(check.IsModified());
}

TEST_F(ShoeSeatCheck, APageThatChangedASeatMakesCancelAsk) {
    ShoeSeatCheckPresenter check(block, pier);
    check.SetPages(&pages);
    pages.changed = true;
    messages.Script(platform::MessageAnswer::Yes);
    EXPECT_TRUE(check.OnCancel());
    EXPECT_EQ(Texts(), (std::vector<std::string>{"変更を無効にしてよろしいですか"}));
    EXPECT_EQ(ShoeSeatCheckPresenter::TabCaption(0), "支承ﾗｲﾝ-1");
    EXPECT_EQ(ShoeSeatCheckPresenter::TabCaption(1), "支承ﾗｲﾝ-2");
    block.mode = 0;
    EXPECT_FALSE(check.ShowsCommands());
}

}  // namespace
