// The section arrangement record: its stream with and without a section, a damaged section kind,
// the bar-change comparison and the copies.

#include "common/rc/section/rc_rectangle.h"
#include "common/rc/design/section_arrangement.h"
#include "platform/core/archive.h"
#include "../rc_section_fixture.h"
#include "../steel_bar_table_scope.h"
#include "support/le_bytes.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using platform::Archive;
using platform::ArchiveException;
using test_support::LeBytes;
using test_support::LoadRecord;
using test_support::StoreRecord;

// Record word 7, pitch input 1, change kinds 0..3, values 1.5..5.5.
void FillValues(CRcBentStArrInfo& r) {
    r.m_nRecordWord = 7;
    r.m_nPitchInput = 1;
    r.m_nChangeKinds = {0, 1, 2, 3};
    r.m_dValues = {1.5, 2.5, 3.5, 4.5, 5.5};
}

LeBytes& AppendValues(LeBytes& b) {
    return b.I32(7).I32(1).I32(0).I32(1).I32(2).I32(3).F64(1.5).F64(2.5).F64(3.5).F64(4.5).F64(5.5);
}

std::vector<std::uint8_t> SectionBytes(CRcBase& section) {
    Archive ar;
    section.Serialize(ar);
    return ar.Bytes();
}

TEST(SectionArrangementStream, WithoutSectionStoresKindMinusOne) {
    CRcBentStArrInfo record;
    FillValues(record);
    LeBytes expected;
    AppendValues(expected).I32(0).I32(-1);
    EXPECT_EQ(StoreRecord(record), expected.bytes());

    CRcBentStArrInfo read;
    read.SetSection(std::make_unique<CRcRectangleSingle>(1.0, 2.0, 0.0, 0.0));  // replaced by the stored state
    LoadRecord(read, expected);
    EXPECT_EQ(read.GetSection(), nullptr);
    EXPECT_EQ(read.m_nRecordWord, 7);
    EXPECT_EQ(read.GetChangeKind(3), 3);
    EXPECT_EQ(read.m_dValues[4], 5.5);
    test_support::ExpectEveryTruncationRefused<CRcBentStArrInfo>(expected);
}

// Every kind the section factory makes comes back as a section of that kind and class.
TEST(SectionArrangementStream, SectionOfEveryMadeKindComesBack) {
    for (int kind = kRcRectangleSingle; kind <= kRcHTrapezoid; ++kind) {
        std::unique_ptr<CRcBase> section = CreateRcSection(kind);
        if (!section) continue;
        SCOPED_TRACE(kind);
        section->SetHeight(900.0);
        section->SetWidth(1000.0);
        const std::vector<std::uint8_t> sectionBytes = SectionBytes(*section);

        CRcBentStArrInfo record;
        FillValues(record);
        record.SetSection(std::move(section));
        LeBytes expected;
        AppendValues(expected).I32(1).I32(kind);
        expected.Raw(std::string(sectionBytes.begin(), sectionBytes.end()));
        EXPECT_EQ(StoreRecord(record), expected.bytes());

        CRcBentStArrInfo read;
        LoadRecord(read, expected);
        ASSERT_NE(read.GetSection(), nullptr);
        EXPECT_EQ(read.GetSection()->GetShapeKind(), kind);
        EXPECT_EQ(&read.GetSection()->GetRuntimeClass(), &record.GetSection()->GetRuntimeClass());
        EXPECT_EQ(SectionBytes(*read.GetSection()), sectionBytes);
    }
}

// A kind without a shape cannot be skipped; reading on would take the section's bytes for the
// fields after the record. The document is refused instead.
TEST(SectionArrangementStream, KindWithoutShapeRefusesTheDocument) {
    for (std::int32_t kind : {-1, 10, 42}) {
        LeBytes bytes;
        AppendValues(bytes).I32(1).I32(kind).Zeros(64);
        CRcBentStArrInfo read;
        Archive ar(bytes);
        try {
            read.Serialize(ar);
            ADD_FAILURE() << "kind " << kind << " was accepted";
        } catch (const ArchiveException& e) {
            EXPECT_EQ(e.cause(), ArchiveException::Cause::Generic) << kind;
        }
    }
}

// The record names one kind and the section's own header another: the section would be read as a
// shape whose bytes these are not, and saving it would write a record that cannot be read back. The
// document is refused; so is a section read on its own whose header names another kind.
TEST(SectionArrangementStream, SectionOfAnotherKindThanTheRecordRefusesTheDocument) {
    struct Case {
        std::int32_t recordKind;
        int sectionKind;
    };
    for (const Case c : {Case{kRcRectangleSingle, kRcRectangleDbl}, Case{kRcRectangleDbl, kRcRectangleSingle},
                         Case{kRcRectangle, kRcRectangleDbl}, Case{kRcCircle, kRcHTrapezoid}}) {
        SCOPED_TRACE(testing::Message() << "record kind " << c.recordKind << ", section kind " << c.sectionKind);
        const std::vector<std::uint8_t> sectionBytes = SectionBytes(*CreateRcSection(c.sectionKind));
        LeBytes bytes;
        AppendValues(bytes).I32(1).I32(c.recordKind).Raw(std::string(sectionBytes.begin(), sectionBytes.end()));
        test_support::ExpectRefused<CRcBentStArrInfo>(bytes.bytes(), ArchiveException::Cause::BadClass);

        std::unique_ptr<CRcBase> alone = CreateRcSection(c.recordKind);
        Archive sectionAr(sectionBytes);
        EXPECT_THROW(alone->Serialize(sectionAr), ArchiveException);
    }
}

// A section that took the values of another shape keeps its own kind, so that it still saves a
// record its class reads back.
TEST(SectionArrangementStream, SectionCopiedFromAnotherShapeStillReadsBack) {
    CRcRectangleDbl other(900.0, 1000.0, 0.0, 0.0);
    CRcBentStArrInfo record;
    record.SetSection(std::make_unique<CRcRectangleSingle>());
    record.GetSection()->Copy(&other);
    EXPECT_EQ(record.GetSection()->GetShapeKind(), kRcRectangleSingle);
    EXPECT_EQ(record.GetSection()->GetHeight(), 900.0);

    const std::vector<std::uint8_t> bytes = StoreRecord(record);
    CRcBentStArrInfo read;
    LoadRecord(read, bytes);
    ASSERT_NE(read.GetSection(), nullptr);
    EXPECT_EQ(read.GetSection()->GetShapeKind(), kRcRectangleSingle);
    EXPECT_EQ(StoreRecord(read), bytes);
}

TEST(SectionArrangement, CopyClonesTheSection) {
    CRcBentStArrInfo source;
    FillValues(source);
    source.SetSection(std::make_unique<CRcRectangleSingle>(700.0, 1000.0, 0.0, 0.0));
    rc_test::AddLayer(*source.GetSection(), 0, 90.0, 3000.0);

    CRcBentStArrInfo copy;
    copy.Copy(&source);
    ASSERT_NE(copy.GetSection(), nullptr);
    EXPECT_NE(copy.GetSection(), source.GetSection());
    EXPECT_EQ(SectionBytes(*copy.GetSection()), SectionBytes(*source.GetSection()));
    EXPECT_EQ(StoreRecord(copy), StoreRecord(source));

    CRcBentStArrInfo empty;
    copy.Copy(&empty);
    EXPECT_EQ(copy.GetSection(), nullptr);
}

TEST(SectionArrangement, BarJointTypeNames) {
    EXPECT_STREQ(BarJointTypeName(0, 0), "無変化");
    EXPECT_STREQ(BarJointTypeName(0, 1), "断面変化しない");
    EXPECT_STREQ(BarJointTypeName(1, 0), "定着");
    EXPECT_STREQ(BarJointTypeName(2, 1), "圧接");
    EXPECT_STREQ(BarJointTypeName(3, 0), "重ね継手");
    EXPECT_STREQ(BarJointTypeName(4, 0), "");
    EXPECT_STREQ(BarJointTypeName(-1, 1), "");
}

// A single-reinforced rectangle whose face holds layers of (bar, count, real count).
struct Layer {
    const char* bar;
    int count;
    double realCount;
};

std::unique_ptr<CRcBentStArrInfo> Arrangement(const std::vector<Layer>& layers, int pitchInput = 0) {
    auto record = std::make_unique<CRcBentStArrInfo>();
    record->m_nPitchInput = pitchInput;
    record->SetSection(std::make_unique<CRcRectangleSingle>(800.0, 1000.0, 0.0, 0.0));
    for (const Layer& l : layers) {
        rc_test::AddLayer(*record->GetSection(), 0, 100.0, 1000.0, l.bar);
        CRcSteelBarInfo* layer = record->GetSection()->GetBarLayer(0, record->GetSection()->GetLayerCount(0) - 1);
        layer->SetBarCount(l.count);
        layer->SetRealCount(l.realCount);
    }
    return record;
}

struct CompareCase {
    const char* name;
    std::vector<Layer> before, after;
    int pitchInput;
    const char* limitBar;
    int expectedResult;
    std::int32_t expectedKind;
};

class SectionArrangementCompare : public ::testing::TestWithParam<CompareCase> {
protected:
    rc_test::SteelBarTableScope table_{{}};
};

// SD345 lists D6, D10, D13, D16, D19, D22, D25 (6), D29 (7), D32 (8) ...
TEST_P(SectionArrangementCompare, SetsTheChangeKindOfTheFace) {
    ASSERT_EQ(LoadSteelBarTable(), 1);
    const CompareCase& c = GetParam();
    auto before = Arrangement(c.before);
    auto after = Arrangement(c.after, c.pitchInput);
    after->m_nChangeKinds[1] = 9;
    EXPECT_EQ(after->CompareFace(before.get(), 0, 1, "SD345", c.limitBar), c.expectedResult);
    EXPECT_EQ(after->GetChangeKind(1), c.expectedKind);
    EXPECT_EQ(after->CompareChanges(before.get(), "SD345", c.limitBar), c.expectedKind != kJointNone ? 1 : 0);
    EXPECT_EQ(after->GetChangeKind(0), c.expectedKind);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SectionArrangementCompare,
    ::testing::Values(
        CompareCase{"Unchanged", {{"D25", 8, 8.0}}, {{"D25", 8, 8.0}}, 0, "D29", 0, kJointNone},
        CompareCase{"CountOfSecondLayer", {{"D25", 8, 8.0}, {"D22", 4, 4.0}}, {{"D25", 8, 8.0}, {"D22", 5, 4.0}}, 0,
                    "D29", 1, kJointAnchorage},
        // A count change wins over a bar change.
        CompareCase{"CountAndBar", {{"D25", 8, 8.0}}, {{"D32", 7, 8.0}}, 0, "D29", 1, kJointAnchorage},
        CompareCase{"RealCountWithPitchInput", {{"D25", 8, 8.0}}, {{"D25", 8, 8.5}}, 1, "D29", 1, kJointAnchorage},
        CompareCase{"RealCountWithinTolerance", {{"D25", 8, 8.0}}, {{"D25", 8, 8.00005}}, 1, "D29", 0, kJointNone},
        CompareCase{"IntegerCountIgnoredWithPitchInput", {{"D25", 8, 8.0}}, {{"D25", 9, 8.0}}, 1, "D29", 0,
                    kJointNone},
        CompareCase{"LargerBarBelowLimit", {{"D22", 8, 8.0}}, {{"D25", 8, 8.0}}, 0, "D29", 0, kJointLapSplice},
        CompareCase{"LargerBarAtLimit", {{"D25", 8, 8.0}}, {{"D29", 8, 8.0}}, 0, "D29", 0, kJointGasWeld},
        CompareCase{"UnknownLimitBar", {{"D25", 8, 8.0}}, {{"D32", 8, 8.0}}, 0, "X99", 0, kJointLapSplice},
        // A smaller bar counts with its own position: D22 (5) is below the limit D29.
        CompareCase{"SmallerBar", {{"D32", 8, 8.0}}, {{"D22", 8, 8.0}}, 0, "D29", 0, kJointLapSplice},
        // The largest changed bar decides: D32 (8) in layer 2 over D22 in layer 1.
        CompareCase{"LargestChangedBarDecides", {{"D19", 8, 8.0}, {"D25", 4, 4.0}}, {{"D22", 8, 8.0}, {"D32", 4, 4.0}},
                    0, "D29", 0, kJointGasWeld}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SectionArrangement, WithoutSectionsNothingChanges) {
    CRcBentStArrInfo empty;
    empty.m_nChangeKinds = {1, 1, 1, 1};
    auto other = Arrangement({{"D25", 8, 8.0}});
    EXPECT_EQ(empty.CompareFace(other.get(), 0, 0, "SD345", "D29"), 0);
    EXPECT_EQ(empty.GetChangeKind(0), kJointNone);
    EXPECT_EQ(empty.CompareChanges(other.get(), "SD345", "D29"), 0);
    EXPECT_EQ(other->CompareChanges(&empty, "SD345", "D29"), 0);
    EXPECT_EQ(other->CompareFace(other.get(), 0, 4, "SD345", "D29"), 0);  // no slot 4
}

// Round and oval sections have one ring of bars; its change kind is repeated in slot 2.
TEST(SectionArrangement, OvalSectionRepeatsTheKindInSlotTwo) {
    rc_test::SteelBarTableScope table({});
    ASSERT_EQ(LoadSteelBarTable(), 1);
    CRcBentStArrInfo before, after;
    for (auto [record, bar] : {std::pair{&before, "D22"}, std::pair{&after, "D25"}}) {
        record->SetSection(CreateRcSection(kRcHKoban));
        ASSERT_NE(record->GetSection(), nullptr);
        rc_test::AddLayer(*record->GetSection(), 0, 100.0, 1000.0, bar);
        record->GetSection()->GetBarLayer(0, 0)->SetBarCount(12);
    }
    EXPECT_EQ(after.CompareChanges(&before, "SD345", "D29"), 1);
    EXPECT_EQ(after.GetChangeKind(0), kJointLapSplice);
    EXPECT_EQ(after.GetChangeKind(2), kJointLapSplice);
    EXPECT_EQ(after.GetChangeKind(1), kJointNone);
}

TEST(SectionArrangement, CopyArrangementTakesTheLayersAndTheirPitch) {
    auto source = Arrangement({{"D25", 8, 8.0}, {"D19", 4, 4.0}});
    auto target = Arrangement({{"D13", 3, 3.0}});
    target->CopyArrangement(source.get());
    const CRcBase& s = *target->GetSection();
    ASSERT_EQ(s.GetLayerCount(0), 2);
    EXPECT_EQ(s.GetBarLayer(0, 1)->GetBarName(), "D19");
    EXPECT_EQ(s.GetBarLayer(0, 0)->GetBarCount(), 8);
    // The pitch follows the real count over the target's own width: 1000 / 8.
    EXPECT_NEAR(s.GetBarLayer(0, 0)->GetSpacing(), 1000.0 / 8.0, 1e-9);
}

}  // namespace
