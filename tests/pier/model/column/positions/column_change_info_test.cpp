// The calculation record of a computed section change: defaults, the face mapping of the bending
// lists, the mirror of a face and the stream of every version.

#include "pier/model/column/column_test_bytes.h"
#include "pier/model/column/positions/column_change_info.h"

#include <gtest/gtest.h>

namespace column_change_info_test {

using column_model_test::Append;
using column_model_test::BytesOf;
using pier::CColumnChangeInfo;
using test_support::LeBytes;

TEST(ColumnFaceIndex, DirectionAndKindToFace) {
    EXPECT_EQ(pier::GetColumnFaceIndex(0, 0), 1);
    EXPECT_EQ(pier::GetColumnFaceIndex(0, 1), 0);
    EXPECT_EQ(pier::GetColumnFaceIndex(1, 0), 2);
    EXPECT_EQ(pier::GetColumnFaceIndex(1, 1), 3);
}

void Fill(CColumnChangeInfo& info) {
    info.m_nWord1 = 2;
    info.m_nWord2 = 7;
    info.m_dValue0 = 1.25;
    info.m_dValue1 = -3.5;
    for (int f = 0; f < 4; ++f) {
        info.m_nChangeType[f] = f;
        info.m_nFaceActive[f] = f % 2;
        for (int r = 0; r < CColumnChangeInfo::kRows; ++r) info.m_dValues[r][f] = 10.0 * f + r;
        info.m_results[f][1].m_dNd = 100.0 + f;
        info.m_answers[f].m_dM = 1000.0 + f;
        info.m_stressData[f].m_dSigmaCc = 20.0 + f;
    }
}

// Version, words; per face type, active flag and rows (faces as given); the two values and the
// eight stress checks; the stress data and answers when asked for.
LeBytes ChangeBytes(const CColumnChangeInfo& info, std::int32_t version, int faces, bool level2) {
    LeBytes b;
    b.I32(version).I32(info.m_nWord1).I32(info.m_nWord2);
    for (int f = 0; f < faces; ++f) {
        b.I32(info.m_nChangeType[f]).I32(info.m_nFaceActive[f]);
        for (int r = 0; r < CColumnChangeInfo::kRows; ++r) b.F64(info.m_dValues[r][f]);
    }
    b.F64(info.m_dValue0).F64(info.m_dValue1);
    for (int f = 0; f < 4; ++f) {
        for (int k = 0; k < 2; ++k) Append(b, BytesOf(info.m_results[f][k]));
    }
    if (level2) {
        for (int f = 0; f < 4; ++f) {
            Append(b, BytesOf(info.m_stressData[f]));
            Append(b, BytesOf(info.m_answers[f]));
        }
    }
    return b;
}

TEST(ColumnChangeInfo, Defaults) {
    CColumnChangeInfo info;
    EXPECT_EQ(info.m_nVersion, 2);
    EXPECT_EQ(info.m_dValue0, -1.0);
    for (int f = 0; f < 4; ++f) {
        EXPECT_EQ(info.m_dValues[0][f], -1.0);  // ho not found
        EXPECT_EQ(info.m_dValues[10][f], 0.0);
        EXPECT_EQ(info.m_nFaceActive[f], 1);
        EXPECT_EQ(info.m_nChangeType[f], 0);
    }
}

TEST(ColumnChangeInfoStream, EveryVersion) {
    CColumnChangeInfo filled;
    Fill(filled);
    const LeBytes current = ChangeBytes(filled, 2, 4, true);
    EXPECT_EQ(test_support::StoreRecord(filled), current.bytes());
    test_support::ExpectEveryTruncationRefused<CColumnChangeInfo>(current);

    struct Case {
        std::int32_t version;
        int faces;
        bool level2;
    };
    for (const Case c : {Case{2, 4, true}, Case{1, 4, false}, Case{0, 2, false}}) {
        SCOPED_TRACE(c.version);
        CColumnChangeInfo read;
        test_support::LoadRecord(read, ChangeBytes(filled, c.version, c.faces, c.level2));
        EXPECT_EQ(read.m_nVersion, 2);
        EXPECT_EQ(read.m_dValues[10][1], 20.0);  // 10·face + row
        // Faces a version lacks keep their defaults; so do stress data and answers.
        EXPECT_EQ(read.m_dValues[10][3], c.faces == 4 ? 40.0 : 0.0);
        EXPECT_EQ(read.m_dValues[0][2], c.faces == 4 ? 20.0 : -1.0);
        EXPECT_EQ(read.m_nFaceActive[2], c.faces == 4 ? 0 : 1);
        EXPECT_EQ(read.m_answers[3].m_dM, c.level2 ? 1003.0 : 0.0);
        EXPECT_EQ(read.m_results[2][1].m_dNd, 102.0);
    }
}

TEST(ColumnChangeInfo, MirrorAFaceAndCopyEverything) {
    CColumnChangeInfo info;
    Fill(info);
    info.CopyFaceResult(1, 0);
    EXPECT_EQ(info.m_nChangeType[0], 1);
    EXPECT_EQ(info.m_nFaceActive[0], 1);
    for (int r = 0; r < CColumnChangeInfo::kRows; ++r) EXPECT_EQ(info.m_dValues[r][0], 10.0 + r);
    EXPECT_EQ(info.m_results[0][1].m_dNd, 100.0);  // the stress checks stay with their face
    info.CopyFaceResult(4, 0);                      // no such face
    info.CopyFaceResult(0, -1);

    CColumnChangeInfo copy;
    copy.CopyFrom(info);
    EXPECT_EQ(test_support::StoreRecord(copy), test_support::StoreRecord(info));
}

}  // namespace column_change_info_test
