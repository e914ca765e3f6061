// A point of the level-2 check: the curvature at a moment on its tri-linear moment-curvature line,
// the state records, and the stream of every version.

#include "pier/model/column/column_test_bytes.h"
#include "pier/model/column/level2/column_lv2_segment_result.h"

#include <gtest/gtest.h>

#include <cmath>

namespace column_lv2_segment_result_test {

using column_model_test::Append;
using column_model_test::BytesOf;
using column_model_test::PositionBytes;
using pier::CColumnLV2SegmentResult;
using pier::CColumnLV2StatusResult;
using test_support::LeBytes;

void SetAnswer(CColumnLV2SegmentResult& point, int state, double M, double phi) {
    point.m_answers[state].m_dM = M;
    point.m_answers[state].m_dPhi = phi;
}

TEST(ColumnLV2SegmentResult, CurvatureOnTheTriLinearLine) {
    // (0, 0), cracking (10, 0.001), first yield (50, 0.004), ultimate (80, 0.02), interpolated by
    // hand: 5 → 0.0005; 30 → 0.001 + 0.003·20/40 = 0.0025; 65 → 0.004 + 0.016·15/30 = 0.012;
    // beyond the ultimate moment the ultimate curvature.
    CColumnLV2SegmentResult point;
    SetAnswer(point, 0, 10.0, 0.001);
    SetAnswer(point, 1, 50.0, 0.004);
    SetAnswer(point, 3, 80.0, 0.02);
    const std::pair<double, double> cases[] = {{0.0, 0.0},    {5.0, 0.0005}, {10.0, 0.001}, {30.0, 0.0025},
                                               {50.0, 0.004}, {65.0, 0.012}, {80.0, 0.02},  {100.0, 0.02}};
    for (int yieldValue : {0, 1}) {
        // The yield answer takes no part.
        SetAnswer(point, 2, yieldValue != 0 ? 60.0 : 0.0, yieldValue != 0 ? 0.005 : 0.0);
        for (const auto& [m, phi] : cases) EXPECT_NEAR(point.GetCurvatureAtMoment(m), phi, 1e-15) << m;
    }
}

TEST(ColumnLV2SegmentResult, APointWithoutAnswersHasNoCurvature) {
    // Without a cracking moment the first branch has no length: the curvature is 0, not 0/0.
    const CColumnLV2SegmentResult point;
    EXPECT_EQ(point.GetCurvatureAtMoment(0.0), 0.0);
    EXPECT_EQ(point.GetCurvatureAtMoment(0.000005), 0.0);
    EXPECT_EQ(point.GetCurvatureAtMoment(5.0), 0.0);
}

TEST(ColumnLV2SegmentResult, StateRecordsAndTheOwnState) {
    CColumnLV2SegmentResult point;
    EXPECT_EQ(&point.GetStateRecord(0), &point.m_states[0]);
    EXPECT_EQ(&point.GetStateRecord(3), &point.m_states[3]);
    EXPECT_EQ(&point.GetStateRecord(-1), &point.m_ownState);
    EXPECT_EQ(&point.GetStateRecord(4), &point.m_ownState);
}

LeBytes StatusBytes(double M) {
    LeBytes b;
    b.I32(0).F64(M).F64(0.0).F64(0.0).F64(0.0).F64(0.0).F64(0.0);
    return b;
}

// Position, version, seven values (each its index + 1), Me when the version has it, the own state
// and the four states (moments 10..14), the answers when the version has them.
LeBytes PointBytes(std::int32_t version, bool withMe, bool withAnswers, const CColumnLV2SegmentResult& answers) {
    LeBytes b;
    PositionBytes(b, 0x80, 1, 0, 2.5, 0).I32(version);
    for (int i = 1; i <= 7; ++i) b.F64(i);
    if (withMe) b.F64(8.0);
    for (int s = 0; s < 5; ++s) Append(b, StatusBytes(10.0 + s).bytes());
    if (withAnswers) {
        for (const CRcSegmentAnswerInfo& answer : answers.m_answers) Append(b, BytesOf(answer));
    }
    return b;
}

TEST(ColumnLV2SegmentResultStream, EveryVersion) {
    CColumnLV2SegmentResult point;
    point.m_nKinds = 0x80;
    point.m_nSectionIndex = 1;
    point.m_nTieZone = 0;
    point.m_dHeight = 2.5;
    point.m_dY = 1.0;
    point.m_dDeltaY = 2.0;
    point.m_dN = 3.0;
    point.m_dA = 4.0;
    point.m_dZ = 5.0;
    point.m_dI = 6.0;
    point.m_dYe = 7.0;
    point.m_dMe = 8.0;
    for (int s = 0; s < 5; ++s) point.GetStateRecord(s == 0 ? -1 : s - 1).m_dM = 10.0 + s;
    SetAnswer(point, 3, 80.0, 0.02);

    const LeBytes current = PointBytes(2, true, true, point);
    EXPECT_EQ(test_support::StoreRecord(point), current.bytes());
    test_support::ExpectEveryTruncationRefused<CColumnLV2SegmentResult>(current);

    CColumnLV2SegmentResult v1;
    v1.m_dMe = 9.0;
    test_support::LoadRecord(v1, PointBytes(1, false, true, point));
    EXPECT_EQ(v1.m_dMe, 0.0);
    EXPECT_EQ(v1.m_answers[3].m_dM, 80.0);
    EXPECT_EQ(v1.m_states[3].m_dM, 14.0);

    CColumnLV2SegmentResult v0;
    test_support::LoadRecord(v0, PointBytes(0, false, false, point));
    EXPECT_EQ(v0.m_answers[3].m_dM, 0.0);
    EXPECT_EQ(v0.m_ownState.m_dM, 10.0);
    EXPECT_EQ(v0.m_dYe, 7.0);

    auto clone = point.Clone();
    EXPECT_EQ(test_support::StoreRecord(*clone), current.bytes());
}

}  // namespace column_lv2_segment_result_test
