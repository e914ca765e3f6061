// A check section of the column: its stream at every version, the section change with its
// calculation, the results it makes and its copies.

#include "common/rc/positions/rc_moment_results.h"
#include "common/rc/section/rc_general_rectangle.h"
#include "pier/model/column/column_test_bytes.h"
#include "pier/model/column/sections/column_moment_root.h"

#include <gtest/gtest.h>

#include <memory>

namespace column_moment_root_test {

using column_model_test::Append;
using column_model_test::BytesOf;
using pier::CColumnMomentChangeRoot;
using pier::CColumnMomentRoot;
using test_support::LeBytes;

// Takes the plain section by reference, so the change section is filled by the same code. The
// values differ per direction and per answer (1000 and 1001, 2000 and 2001), so an answer stored
// in the wrong slot changes the bytes.
void Fill(CColumnMomentRoot& section) {
    section.m_nSectionKind = 0x3;
    section.m_dMaxAxialForce = {2500.0, 2400.0};
    section.SetStartHeight(0.0);
    section.GetBentRecord()->SetSection(std::make_unique<CRcRectangle>(2000.0, 1500.0, 0.0, 0.0));
    for (int d = 0; d < 2; ++d) {
        section.m_stressData[d].m_dSigmaCc = 20.0 + d;
        section.m_answers[d][0].m_dM = 1000.0 + d;
        section.m_answers[d][1].m_dM = 2000.0 + d;
    }
    // Must agree with the enabled root that SectionBytes writes in front; without the flag the two
    // streams would differ from the start.
    section.SetResultFlag(1);
}

// The section's own part after the result root: version, kind, axial forces, bent-bar record, then
// `answers` answers per direction with the stress data.
LeBytes SectionBytes(const CColumnMomentRoot& section, std::int32_t version, int answers) {
    LeBytes b;
    // A fresh root stands in for the section's own root part, so the expected bytes fit only a
    // section that is enabled and holds no results yet, as Fill leaves it.
    CRcResultRootDblBase root;
    root.SetEnabled(1, 0);
    Append(b, BytesOf(root));
    b.I32(version).I32(section.m_nSectionKind).F64(section.m_dMaxAxialForce[0]).F64(section.m_dMaxAxialForce[1]);
    Append(b, BytesOf(*section.GetBentRecord()));
    // Without answers the stress data is left out too. Otherwise a direction is written whole
    // before the next: stress data 0, its answers, stress data 1, its answers.
    if (answers > 0) {
        for (int d = 0; d < 2; ++d) {
            Append(b, BytesOf(section.m_stressData[d]));
            for (int k = 0; k < answers; ++k) Append(b, BytesOf(section.m_answers[d][k]));
        }
    }
    return b;
}

TEST(ColumnMomentRootStream, EveryVersion) {
    CColumnMomentRoot section;
    Fill(section);
    const LeBytes current = SectionBytes(section, 2, 2);
    EXPECT_EQ(test_support::StoreRecord(section), current.bytes());
    test_support::ExpectEveryTruncationRefused<CColumnMomentRoot>(current);

    struct Case {
        std::int32_t version;
        int answers;
    };
    for (const Case c : {Case{2, 2}, Case{1, 1}, Case{0, 0}}) {
        SCOPED_TRACE(c.version);
        CColumnMomentRoot read;
        test_support::LoadRecord(read, SectionBytes(section, c.version, c.answers));
        // Whatever version was read, the section holds version 2 afterwards, so storing it again
        // uses the current layout.
        EXPECT_EQ(read.m_nSectionVersion, 2);
        EXPECT_EQ(read.m_nSectionKind, 0x3);
        EXPECT_EQ(read.GetResultFlag(), 1);
        ASSERT_NE(read.GetSection(), nullptr);
        EXPECT_EQ(read.GetSection()->GetShapeKind(), kRcRectangle);
        // Fill gives direction 1 the first answer 1000 + 1 = 1001. Version 0 stores no answers, so
        // the fresh section keeps 0.0.
        EXPECT_EQ(read.m_answers[1][0].m_dM, c.answers >= 1 ? 1001.0 : 0.0);
        EXPECT_EQ(read.m_answers[1][1].m_dM, c.answers >= 2 ? 2001.0 : 0.0);
        EXPECT_EQ(read.m_stressData[0].m_dSigmaCc, c.answers >= 1 ? 20.0 : 0.0);
    }

    // Written again, a section read from version 1 carries all four answers.
    CColumnMomentRoot read;
    test_support::LoadRecord(read, SectionBytes(section, 1, 1));
    // Version 1 has no second answers, so the two values that Fill gives are put back by hand
    // before the bytes are compared.
    read.m_answers[0][1].m_dM = 2000.0;
    read.m_answers[1][1].m_dM = 2001.0;
    EXPECT_EQ(test_support::StoreRecord(read), current.bytes());
}

TEST(ColumnMomentRootStream, SectionChangeAddsItsCalculation) {
    CColumnMomentChangeRoot change;
    Fill(change);
    change.m_nSectionKind = 0x4;
    change.m_nChangeWord = 6;
    change.m_changeInfo.m_nChangeType[1] = 3;
    // Built after the kind is set to 0x4, because SectionBytes reads the kind from the section.
    // The change word and the change record follow the plain section's bytes.
    LeBytes expected = SectionBytes(change, 2, 2);
    expected.I32(6);
    Append(expected, BytesOf(change.m_changeInfo));
    EXPECT_EQ(test_support::StoreRecord(change), expected.bytes());

    CColumnMomentChangeRoot read;
    test_support::LoadRecord(read, expected);
    ASSERT_NE(read.GetChangeInfo(), nullptr);
    EXPECT_EQ(read.GetChangeInfo()->m_nChangeType[1], 3);
    // A plain section answers null here, so a caller has to test the pointer before using it.
    CColumnMomentRoot plain;
    EXPECT_EQ(plain.GetChangeInfo(), nullptr);
}

TEST(ColumnMomentRoot, ResultsAndCopiesOfTheSectionsClass) {
    CColumnMomentRoot plain;
    CColumnMomentChangeRoot change;
    EXPECT_NE(dynamic_cast<CRcColumnMomentResult*>(plain.CreateResult().get()), nullptr);
    EXPECT_NE(dynamic_cast<CRcColumnMomentChangeResult*>(change.CreateResult().get()), nullptr);
    EXPECT_EQ(plain.GetBentBarArrangement(), plain.GetBentRecord());

    Fill(change);
    change.m_nChangeWord = 9;
    change.AddResult(1, change.CreateResult());
    // The clone comes back as a pointer to the plain class; the cast below shows that the object
    // behind it is still a change section.
    const std::unique_ptr<CColumnMomentRoot> clone = change.Clone();
    ASSERT_NE(dynamic_cast<CColumnMomentChangeRoot*>(clone.get()), nullptr);
    EXPECT_EQ(test_support::StoreRecord(*clone), test_support::StoreRecord(change));
    EXPECT_NE(clone->GetSection(), change.GetSection());  // the section is cloned, not shared

    // The result root's copy slot takes the whole section too.
    CColumnMomentChangeRoot viaBase;
    // Called through the root's reference, the copy must still bring over change word 9 and the
    // added result, or the streams would differ.
    static_cast<CRcResultRootBase&>(viaBase).Copy(change);
    EXPECT_EQ(test_support::StoreRecord(viaBase), test_support::StoreRecord(change));
}

}  // namespace column_moment_root_test
