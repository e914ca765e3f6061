// The dense matrix of the pile analysis: the Gauss-Jordan solver against systems solved by hand,
// its pivot ordering and its failures (also the zero pivot of a system of order 1), the products,
// the checked element access and the stream layout.

#include "common/pile/analysis/matrix.h"
#include "platform/core/archive.h"
#include "platform/core/message_service.h"
#include "support/le_bytes.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

using platform::ArchiveException;
using test_support::LeBytes;

CMatrix MatrixRows(std::initializer_list<std::initializer_list<double>> rows) {
    const int columns = rows.size() ? static_cast<int>(rows.begin()->size()) : 0;
    CMatrix m(static_cast<int>(rows.size()), columns);
    int i = 0;
    for (const auto& row : rows) {
        int j = 0;
        for (double v : row) m.SetAt(i, j++, v);
        ++i;
    }
    return m;
}

class MatrixSolve : public ::testing::Test {
protected:
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope{messages};
};

TEST_F(MatrixSolve, AZeroFirstPivotIsMovedAwayBeforeElimination) {
    // 2y + z = 7, x + y + z = 6, 2x + y = 4 has x = 1, y = 2, z = 3. The rows are ordered by their
    // pivots (2x + y first, then 2y + z), so the zero in the corner is never divided by.
    CMatrix a = MatrixRows({{0, 2, 1}, {1, 1, 1}, {2, 1, 0}});
    CMatrix b = MatrixRows({{7}, {6}, {4}});
    ASSERT_EQ(a.Solve(b), 1);
    EXPECT_NEAR(b.GetAt(0, 0), 1.0, 1e-12);
    EXPECT_NEAR(b.GetAt(1, 0), 2.0, 1e-12);
    EXPECT_NEAR(b.GetAt(2, 0), 3.0, 1e-12);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(a.GetAt(i, i), 1.0);
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(MatrixSolve, OrderOneIsDividedOnce) {
    CMatrix a = MatrixRows({{4}});
    CMatrix b = MatrixRows({{2}});
    ASSERT_EQ(a.Solve(b), 1);
    EXPECT_EQ(b.GetAt(0, 0), 0.5);
}

TEST_F(MatrixSolve, FailuresShowTheirMessageAndAnswerZero) {
    const char* zeroPivot = "ﾏﾄﾘｸｽ:ﾋﾟﾎﾞｯﾄ要素が0になります";
    const char* sizes = "ﾏﾄﾘｸｽ:計算条件に一致しません";
    struct Case {
        const char* what;
        CMatrix a;
        CMatrix b;
        const char* message;
    };
    Case cases[] = {
        {"second row twice the first", MatrixRows({{1, 2}, {2, 4}}), MatrixRows({{1}, {2}}), zeroPivot},
        {"order 1 with a zero", MatrixRows({{0}}), MatrixRows({{5}}), zeroPivot},
        {"order 1 below the tolerance", MatrixRows({{1e-13}}), MatrixRows({{5}}), zeroPivot},
        {"right-hand side of 2 rows", MatrixRows({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}), MatrixRows({{1}, {2}}), sizes},
        {"right-hand side of 2 columns", MatrixRows({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}), MatrixRows({{1, 1}, {2, 2}, {3, 3}}),
         sizes},
        {"coefficients not square", MatrixRows({{1, 2, 3}, {4, 5, 6}}), MatrixRows({{1}, {2}}), sizes},
    };
    for (Case& c : cases) {
        messages.Clear();
        CMatrix before;
        before.Assign(c.b);
        EXPECT_EQ(c.a.Solve(c.b), 0) << c.what;
        ASSERT_EQ(messages.Shown().size(), 1u) << c.what;
        EXPECT_EQ(messages.Shown()[0].text, c.message) << c.what;
        EXPECT_EQ(messages.Shown()[0].buttons, platform::MessageButtons::Ok);
        // A size that does not fit changes nothing.
        if (c.message == sizes) {
            EXPECT_EQ(test_support::StoreRecord(c.b), test_support::StoreRecord(before)) << c.what;
        }
    }
}

TEST(MatrixEquilibrate, PivotOrderingKeepsTheEarlierRowOnATie) {
    CMatrix tie = MatrixRows({{1, 0}, {-1, 5}});
    CMatrix b = MatrixRows({{10}, {20}});
    ASSERT_EQ(tie.Equilibrate(b, 2), 1);
    EXPECT_EQ(tie.GetAt(0, 0), 1.0);
    EXPECT_EQ(b.GetAt(0, 0), 10.0);

    CMatrix larger = MatrixRows({{1, 0}, {-2, 5}});
    ASSERT_EQ(larger.Equilibrate(b, 2), 1);
    EXPECT_EQ(larger.GetAt(0, 0), -2.0);
    EXPECT_EQ(b.GetAt(0, 0), 20.0);
}

TEST(MatrixEquilibrate, ScalingByTheLargestMagnitudeOfEachRow) {
    // Rows (2, −4 | 2) and (0.5, 0.25 | 1) divided by 4 and 0.5: (0.5, −1 | 0.5) and (1, 0.5 | 2);
    // mode 0 then puts the second first (pivot 1 > 0.5), mode 1 does not.
    for (int mode : {0, 1}) {
        CMatrix a = MatrixRows({{2, -4}, {0.5, 0.25}});
        CMatrix b = MatrixRows({{2}, {1}});
        ASSERT_EQ(a.Equilibrate(b, mode), 1);
        const int first = mode == 0 ? 1 : 0;
        EXPECT_EQ(a.GetAt(first, 0), 0.5) << mode;
        EXPECT_EQ(a.GetAt(first, 1), -1.0) << mode;
        EXPECT_EQ(b.GetAt(first, 0), 0.5) << mode;
        EXPECT_EQ(b.GetAt(1 - first, 0), 2.0) << mode;
    }
    CMatrix zeroRow = MatrixRows({{2, 0}, {0, 1e-13}});
    CMatrix b = MatrixRows({{4}, {1}});
    EXPECT_EQ(zeroRow.Equilibrate(b, 1), 0);
    EXPECT_EQ(b.GetAt(0, 0), 2.0);  // the rows before it stay scaled
}

TEST(MatrixArithmetic, ProductsSumsAndTheIdentity) {
    CMatrix a = MatrixRows({{1, 2, 3}, {4, 5, 6}});
    a.Multiply(MatrixRows({{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}}));
    ASSERT_EQ(a.GetRows(), 2);
    ASSERT_EQ(a.GetColumns(), 4);
    EXPECT_EQ(a.GetAt(0, 3), 6.0);
    EXPECT_EQ(a.GetAt(1, 3), 15.0);
    EXPECT_EQ(a.GetAt(1, 1), 5.0);

    CMatrix s = MatrixRows({{1, 1}, {1, 1}});
    s.AddScaled(MatrixRows({{2, 4}, {6, 8}}), 0.5);
    EXPECT_EQ(s.GetAt(1, 0), 4.0);
    s.Subtract(MatrixRows({{1}}));  // a smaller matrix adds nothing outside itself
    EXPECT_EQ(s.GetAt(0, 0), 1.0);
    EXPECT_EQ(s.GetAt(1, 1), 5.0);

    CMatrix id;
    id.SetIdentity(3);
    CMatrix m = MatrixRows({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    m.Multiply(id);
    EXPECT_EQ(m.GetAt(2, 1), 8.0);
}

TEST(MatrixElements, AccessOutsideTheMatrixReadsZeroAndWritesNothing) {
    CMatrix m(2, 2);
    m.SetAt(2, 0, 9.0);
    m.SetAt(0, -1, 9.0);
    m.AddAt(0, 2, 9.0);
    m.DivideAt(-1, 0, 0.0);
    EXPECT_EQ(m.GetAt(2, 0), 0.0);
    EXPECT_EQ(m.GetAt(1, 7), 0.0);
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) EXPECT_EQ(m.GetAt(i, j), 0.0);
    CMatrix none(-3, 4);
    EXPECT_FALSE(none.HasElements());
    EXPECT_EQ(none.GetAt(0, 0), 0.0);
}

TEST(MatrixStream, TagSizesThenTheElementsRowByRow) {
    CMatrix m = MatrixRows({{1, 2, 3}, {4, 5, 6}});
    m.m_nTag = 8;
    LeBytes expected;
    expected.I32(8).I32(2).I32(3).F64(1).F64(2).F64(3).F64(4).F64(5).F64(6);
    EXPECT_EQ(test_support::StoreRecord(m), expected.bytes());
    CMatrix read;
    test_support::LoadRecord(read, expected);
    EXPECT_EQ(read.GetAt(1, 0), 4.0);
    EXPECT_EQ(read.m_nTag, 8);
    test_support::ExpectEveryTruncationRefused<CMatrix>(expected);

    LeBytes empty;
    empty.I32(0).I32(0).I32(5);
    CMatrix loaded = MatrixRows({{1}});
    test_support::LoadRecord(loaded, empty);
    EXPECT_FALSE(loaded.HasElements());
    EXPECT_EQ(test_support::StoreRecord(loaded), empty.bytes());
}

TEST(MatrixStream, SizesFromADamagedFileAreRefusedBeforeAllocation) {
    struct Case {
        const char* what;
        std::int32_t rows, columns;
        ArchiveException::Cause cause;
    };
    const Case cases[] = {
        {"more elements than bytes", 100000, 100000, ArchiveException::Cause::EndOfFile},
        {"the largest sizes", 0x7FFFFFFF, 0x7FFFFFFF, ArchiveException::Cause::EndOfFile},
        {"negative rows", -2, 3, ArchiveException::Cause::Generic},
        {"both negative", -2, -3, ArchiveException::Cause::Generic},
    };
    for (const Case& c : cases) {
        LeBytes bytes;
        bytes.I32(0).I32(c.rows).I32(c.columns).F64(1.0);
        test_support::ExpectRefused<CMatrix>(bytes, c.cause, c.what);
    }
}

}  // namespace
