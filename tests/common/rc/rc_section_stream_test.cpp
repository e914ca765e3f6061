// Rectangular sections in the document stream: the exact bytes of both shapes, what a loaded
// section holds, older rectangles, and damaged streams.

#include "common/rc/rc_rectangle.h"
#include "platform/core/archive.h"
#include "rc_section_fixture.h"
#include "support/le_bytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using platform::Archive;
using platform::ArchiveException;
using rc_test::AddLayer;
using rc_test::SectionMember;
using test_support::LeBytes;

// Header of every section: version 0, kind, hollow flag, d, d', covers.
void AppendHeader(LeBytes& bytes, std::int32_t kind, std::int32_t hollow, double d, double dc, double tensionCover,
                  double compressionCover) {
    bytes.I32(0).I32(kind).I32(hollow).F64(d).F64(dc).F64(tensionCover).F64(compressionCover);
}

// A layout with one layer (cover, area, named bar) and no other values than those the sums write.
void AppendOneLayerLayout(LeBytes& bytes, double centroid, double ratio, double provided, double cover, double area) {
    bytes.I32(0).I32(1).F64(centroid).F64(ratio).F64(provided).F64(0.0).I32(-1);
    bytes.I32(2).F64(0.0);
    bytes.I32(0).ShortString("D25").F64(cover).F64(0.0);
    bytes.I32(0).F64(0.0).F64(0.0).F64(0.0).F64(area);
}

void AppendEmptyLayout(LeBytes& bytes) {
    bytes.I32(0).I32(0).F64(0.0).F64(0.0).F64(0.0).F64(0.0).I32(-1);
    bytes.I32(2).F64(0.0);
}

TEST(RectangleStream, SingleLayoutSectionIsWrittenFieldByField) {
    const CRcMember member = SectionMember();
    CRcRectangleSingle section(800.0, 1200.0, 200.0, 300.0);
    AddLayer(section, 0, 100.0, 2000.0);
    section.SetDirection(1);  // in use: h = 1200, b = 800, hh = 300, hb = 200
    section.CalcRebarSums(member, 1.0);
    const double ratio = 2000.0 / (800.0 * 1100.0 - 200.0 * 300.0) * 100.0;

    Archive ar;
    ar.WriteObject(&section);

    LeBytes expected;
    expected.NewClass(0, "CRcRectangleSingle");
    AppendHeader(expected, 0, 1, 1100.0, 0.0, 100.0, 0.0);
    expected.I32(1).I32(0).F64(1200.0).F64(800.0).F64(300.0).F64(200.0);  // version, unit width, B, H, hollow B, H
    expected.F64(1200.0).F64(800.0).F64(300.0).F64(200.0).I32(0);         // h, b, hh, hb, level-2 flag
    AppendOneLayerLayout(expected, 100.0, ratio, 2000.0, 100.0, 2000.0);
    EXPECT_EQ(ar.Bytes(), expected.bytes());

    Archive in(ar.Bytes());
    auto read = in.ReadObjectAs<CRcBase>();
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(in.Remaining(), 0u);
    ASSERT_NE(dynamic_cast<CRcRectangleSingle*>(read.get()), nullptr);
    // The values in use come back; the direction reads as 0 and the sums as 0.
    auto* rectangle = static_cast<CRcRectangleSingle*>(read.get());
    EXPECT_EQ(rectangle->GetHeight(), 1200.0);
    EXPECT_EQ(rectangle->GetDirection(), 0);
    EXPECT_EQ(rectangle->GetSumNA(), 0.0);
    EXPECT_EQ(rectangle->GetTensionBarDepth(), 1100.0);
    Archive again;
    again.WriteObject(read.get());
    EXPECT_EQ(again.Bytes(), expected.bytes());
}

TEST(RectangleStream, DoubleLayoutSectionWritesTheUpperLayoutFirst) {
    CRcRectangleDbl section(500.0, 1000.0, 0.0, 0.0);
    AddLayer(section, 1, 70.0, 1500.0);
    section.SetUnitWidthMode(1);
    section.SetUseLevel2Layouts(1);

    Archive ar;
    section.Serialize(ar);

    LeBytes expected;
    AppendHeader(expected, 1, 0, 0.0, 0.0, 0.0, 0.0);
    expected.I32(1).I32(1).F64(1000.0).F64(500.0).F64(0.0).F64(0.0);
    expected.F64(500.0).F64(1000.0).F64(0.0).F64(0.0).I32(1);
    AppendEmptyLayout(expected);
    AppendOneLayerLayout(expected, 0.0, 0.0, 0.0, 70.0, 1500.0);
    EXPECT_EQ(ar.Bytes(), expected.bytes());

    Archive in(ar.Bytes());
    CRcRectangleDbl read;
    read.Serialize(in);
    EXPECT_EQ(read.GetUnitWidthMode(), 1);
    EXPECT_EQ(read.GetUseLevel2Layouts(), 1);
    EXPECT_EQ(read.GetLayerCount(1), 1);
    EXPECT_EQ(read.GetBarLayer(1, 0)->GetLayerArea(), 1500.0);
}

TEST(RectangleStream, VersionZeroRectangleHasNoLevelTwoFlag) {
    LeBytes bytes;
    AppendHeader(bytes, 0, 0, 400.0, 0.0, 100.0, 0.0);
    bytes.I32(0).I32(0).F64(1000.0).F64(500.0).F64(0.0).F64(0.0);
    bytes.F64(500.0).F64(1000.0).F64(0.0).F64(0.0);  // no level-2 flag
    AppendEmptyLayout(bytes);
    Archive in(bytes);
    CRcRectangleSingle read;
    read.Serialize(in);
    EXPECT_EQ(in.Remaining(), 0u);
    EXPECT_EQ(read.GetUseLevel2Layouts(), 0);
    EXPECT_EQ(read.GetShapeWidth(), 1000.0);
}

TEST(RectangleStream, DamagedStreamsEndInTheArchiveError) {
    CRcRectangleDbl section(500.0, 1000.0, 0.0, 0.0);
    AddLayer(section, 0, 70.0, 1500.0);
    AddLayer(section, 1, 70.0, 1500.0);
    Archive ar;
    ar.WriteObject(&section);
    const std::vector<std::uint8_t>& full = ar.Bytes();
    for (std::size_t size = 0; size < full.size(); ++size) {
        Archive in(std::span<const std::uint8_t>(full.data(), size));
        EXPECT_THROW(in.ReadObjectAs<CRcBase>(), ArchiveException) << size;
    }
    // The upper layout's layer count, after the class record (2 + 2 + 2 + 15), the header (44) and
    // the rectangle values (76) and the layout word.
    std::vector<std::uint8_t> damaged = full;
    const std::size_t countOffset = 21 + 44 + 76 + 4;
    ASSERT_EQ(damaged[countOffset], 1);
    damaged[countOffset] = 200;
    Archive in(damaged);
    EXPECT_THROW(in.ReadObjectAs<CRcBase>(), ArchiveException);
}

TEST(RectangleCopy, CloneCarriesDimensionsLayoutsSumsAndDirection) {
    const CRcMember member = SectionMember();
    CRcRectangleDbl section(500.0, 1000.0, 0.0, 0.0);
    AddLayer(section, 0, 70.0, 1500.0);
    section.SetDirection(1);
    section.CalcRebarSums(member, 1.0);
    auto clone = section.Clone();
    auto* copy = dynamic_cast<CRcRectangleDbl*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetDirection(), 1);
    EXPECT_EQ(copy->GetHeight(), 1000.0);
    EXPECT_EQ(copy->GetSumNA(), section.GetSumNA());
    EXPECT_EQ(copy->GetFaceBarArea(0), 1500.0);
    EXPECT_EQ(copy->GetTensionBarDepth(), section.GetTensionBarDepth());
}

}  // namespace
