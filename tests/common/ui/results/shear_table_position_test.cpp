// A check position's column of the shear table, read from its shear result: every row from its own
// field of the result.

#include <gtest/gtest.h>

#include "common/rc/check/rc_shear_answer.h"
#include "common/ui/results/column_shear_table.h"

namespace {

TEST(ShearTablePosition, EachRowComesFromItsOwnFieldOfTheResult) {
    CRcColumnShearResult r;
    r.SetMoment(101.0);
    r.m_dAxialForce = 102.0;
    r.SetShear(103.0);
    r.m_dSh = 104.0;
    r.m_dBw = 105.0;
    r.m_dD = 106.0;
    r.m_dTauM = 107.0;
    r.m_dTauA1 = 108.0;
    r.m_dTauA2 = 109.0;
    r.m_dCe = 110.0;
    r.m_dCpt = 111.0;
    r.m_dCN = 112.0;
    r.m_dAw = 113.0;
    r.m_dAwn = 114.0;
    const results::ShearTablePosition row = results::ShearTablePositionOf(2.5, r);
    const std::pair<const char*, double> expected[] = {
        {"height", 2.5}, {"M", 101.0},     {"N", 102.0},     {"S", 103.0},     {"Sh", 104.0},
        {"b", 105.0},    {"d", 106.0},     {"τm", 107.0},    {"τa1", 108.0},   {"τa2", 109.0},
        {"Ce", 110.0},   {"Cpt", 111.0},   {"CN", 112.0},    {"Aw", 113.0},    {"Awn", 114.0},
    };
    const double shown[] = {row.height, row.M,  row.N,  row.S,   row.Sh, row.b,  row.d,   row.tauM,
                            row.tauA1,  row.tauA2, row.Ce, row.Cpt, row.CN, row.Aw, row.Awn};
    for (std::size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(shown[i], expected[i].second) << "the row " << expected[i].first << " shows another field";
}

TEST(ShearTablePosition, CheckedAndVerdictFollowTheResult) {
    for (const int calculated : {0, 1}) {
        for (const int judgement : {0, 1}) {
            CRcColumnShearResult r;
            r.m_nCalculated = calculated;
            r.m_nJudgement = judgement;
            const results::ShearTablePosition row = results::ShearTablePositionOf(0.0, r);
            EXPECT_EQ(row.checked, calculated != 0) << "calculated " << calculated;
            EXPECT_EQ(row.ok, judgement != 0) << "judgement " << judgement;
        }
    }
}

}  // namespace
