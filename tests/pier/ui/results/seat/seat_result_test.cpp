// The result of one bridge seat: the verdict and its sign, the share of the reinforcement worked
// by hand, the Rd row when α is entered, and the decimals of each unit system.

#include "pier/model/seat/pier_shoe_seat_info.h"
#include "pier/model/seat/shoe_seat_info.h"
#include "pier/ui/results/seat/seat_result.h"

#include <gtest/gtest.h>

#include <limits>

namespace pier {
namespace seat_result_test {

using R = SeatResultPresenter;

struct SeatResult : testing::Test {
    SeatResult() {
        data.m_dSigmaCk = 24.0;
        data.m_dSigmaSy = 345.0;
        data.m_dBeta = 0.5;
        seat.m_strName = "P1";
        seat.m_dPd = 700.0;
        seat.m_dRd = 1200.0;
        seat.m_dAlpha = 1.25;
        seat.m_dAc = 812345.0;
        seat.m_dPc = 400000.0;
        seat.m_dPs = 300000.0;
        seat.m_dPbsRaw = 700000.0;
        seat.m_dPbs = 700.0;
    }
    CPierShoeSeatInfo data;
    CShoeSeatInfo seat;
    R result;
};

TEST_F(SeatResult, PbsEqualToPdPassesAndTheShareIsTruncated) {
    // The model's verdict: Pbs ≥ Pd, here equal.
    seat.m_bPass = seat.m_dPbs >= seat.m_dPd ? 1 : 0;
    result.CopyIn(data, seat, 1);
    EXPECT_EQ(result.Text(R::kRelation), "≧");
    EXPECT_EQ(result.Text(R::kVerdict), "OK");
    EXPECT_FALSE(result.Failed());
    // Ps / Pbs = 300000 / 700000 = 0.42857 → 42 %.
    EXPECT_EQ(result.Text(R::kShare), "※Ｐsの負担率 42 %");
    EXPECT_EQ(result.Text(R::kPbs), "700000");
    EXPECT_EQ(result.Text(R::kPbsKilo), "700.0");
    EXPECT_EQ(result.Text(R::kAc), "812345");
    EXPECT_EQ(result.Text(R::kAlpha), "1.250");
    EXPECT_EQ(result.Text(R::kSigmaCk), "24.00");
    EXPECT_EQ(result.Text(R::kPdUnit), "kN");
    EXPECT_EQ(result.Text(R::kPcUnit), "N");
    EXPECT_EQ(result.Text(R::kRd), "1200.0");

    seat.m_bPass = 0;
    result.CopyIn(data, seat, 1);
    EXPECT_EQ(result.Text(R::kRelation), "＜");
    EXPECT_EQ(result.Text(R::kVerdict), "OUT");
    EXPECT_TRUE(result.Failed());
}

TEST_F(SeatResult, ShareOfNothingIsZero) {
    EXPECT_EQ(R::ReinforcementShare(300000.0, 0.0), 0);
    EXPECT_EQ(R::ReinforcementShare(300000.0, -1.0), 0);
    EXPECT_EQ(R::ReinforcementShare(1.0, 3.0), 33);
    // A share beyond the integers, or of a value that is no number, is held to the range.
    EXPECT_EQ(R::ReinforcementShare(1e300, 1e-300), std::numeric_limits<int>::max());
    EXPECT_EQ(R::ReinforcementShare(std::numeric_limits<double>::infinity(), 1.0), std::numeric_limits<int>::max());
    EXPECT_EQ(R::ReinforcementShare(std::numeric_limits<double>::quiet_NaN(), 1.0), 0);
    seat.m_dPbsRaw = 0.0;
    result.CopyIn(data, seat, 1);
    EXPECT_EQ(result.Text(R::kShare), "※Ｐsの負担率 0 %");
}

TEST_F(SeatResult, EnteredAlphaLeavesRdEmpty) {
    data.m_nAlphaRule = 1;
    result.CopyIn(data, seat, 1);
    EXPECT_FALSE(result.RdShown());
    EXPECT_EQ(result.Text(R::kRd), "");
}

TEST_F(SeatResult, GravitationalUnitsCarryOneMoreDecimal) {
    seat.m_dPc = 40000.04;
    seat.m_dPbs = 70.004;
    seat.m_dPd = 70.004;
    result.CopyIn(data, seat, 0);
    EXPECT_EQ(result.Text(R::kPc), "40000.0");
    EXPECT_EQ(result.Text(R::kPbsKilo), "70.00");
    EXPECT_EQ(result.Text(R::kPdKilo), "70.00");
    EXPECT_EQ(result.Text(R::kSigmaCk), "24.0");
    EXPECT_EQ(result.Text(R::kPdUnit), "tf");
    EXPECT_EQ(result.Text(R::kPcUnit), "kgf");
}

}  // namespace seat_result_test
}  // namespace pier
