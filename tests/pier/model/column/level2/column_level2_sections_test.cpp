// The level-2 sections of the column: the level-2 shapes made from the column's sections with their
// bars placed one by one along each face, and the stream of a section record at every version.

#include "common/model/globals.h"
#include "common/rc/level2/level2_bar_layout.h"
#include "common/rc/level2/rc_section_level2_rectangle.h"
#include "common/rc/level2/rc_section_level2_rzero_rectangle.h"
#include "common/rc/level2/rc_segment_records.h"
#include "common/rc/section/rc_circle.h"
#include "common/rc/section/rc_general_rectangle.h"
#include "common/rc/section/rc_rounded_rectangle.h"
#include "pier/model/column/column_test_bytes.h"
#include "pier/model/column/level2/column_level2_sections.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <vector>

namespace column_level2_sections_test {

using column_model_test::Append;
using column_model_test::BytesOf;
using pier::CColumnSteelArrangeInfoLevel2;
using test_support::LeBytes;

void AddBars(CRcBase& section, int face, double cover, int bars) {
    CRcSteelBarDan* layout = section.GetBarLayout(face);
    const int i = layout->GetLayerCount();
    layout->SetLayerCount(i + 1);
    CRcSteelBarInfo* layer = layout->GetLayer(i);
    layer->SetCover(cover);
    layer->SetBarName("D25");
    layer->SetBarArea(506.7);
    layer->SetBarCount(bars);
    layer->SetLayerArea(506.7 * bars);
}

std::vector<double> Coordinates(CRcBase& section, int face, int layer) {
    const auto* bars = dynamic_cast<const CRcSteelBarSuitePosition*>(section.GetBarLayer(face, layer));
    std::vector<double> xs;
    if (bars == nullptr) return xs;
    for (int i = 0; i < bars->GetBarCount(); ++i) xs.push_back(bars->GetBarPosition(i));
    return xs;
}

TEST(ColumnLevel2Sections, EmptySectionsOfEveryKind) {
    EXPECT_NE(dynamic_cast<CRcSectionLevel2Rectangle*>(pier::CreateLevel2Section(kRcRectangle).get()), nullptr);
    EXPECT_NE(dynamic_cast<CRcSectionLevel2RZeroRectangle*>(pier::CreateLevel2Section(kRcRRectZero).get()), nullptr);
    EXPECT_NE(dynamic_cast<CRcCircle*>(pier::CreateLevel2Section(kRcCircle).get()), nullptr);
    EXPECT_EQ(pier::CreateLevel2Section(42), nullptr);
    EXPECT_EQ(pier::CreateLevel2Section(-1), nullptr);
}

TEST(ColumnLevel2Sections, RectangleBarsSpreadAlongEachFace) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    // 1000 mm high, 800 mm wide, hollow 400 × 300; face 0 four bars, face 1 one layer at cover 120,
    // face 2 three bars.
    CRcRectangle source(1000.0, 800.0, 400.0, 300.0);
    AddBars(source, kFaceUpper, 100.0, 4);
    AddBars(source, kFaceUpper, 200.0, 3);
    AddBars(source, kFaceLower, 120.0, 4);
    AddBars(source, kFaceLeft, 100.0, 3);
    const std::unique_ptr<CRcBase> level2 = pier::BuildLevel2Section(source);
    ASSERT_NE(dynamic_cast<CRcSectionLevel2Rectangle*>(level2.get()), nullptr);
    EXPECT_EQ(level2->GetShapeHeight(), 1000.0);
    EXPECT_EQ(level2->GetShapeWidth(), 800.0);
    EXPECT_EQ(level2->GetShapeHollowHeight(), 400.0);
    EXPECT_EQ(level2->GetShapeHollowWidth(), 300.0);
    EXPECT_EQ(level2->IsHollow(), 1);

    // Face 0 without corners: four bars inside ±400, 800/5 = 160 apart.
    EXPECT_EQ(level2->GetLayerCount(kFaceUpper), 2);
    EXPECT_EQ(Coordinates(*level2, kFaceUpper, 0), (std::vector<double>{-240.0, -80.0, 80.0, 240.0}));
    EXPECT_EQ(Coordinates(*level2, kFaceUpper, 1), (std::vector<double>{-200.0, 0.0, 200.0}));
    EXPECT_EQ(level2->GetBarLayer(kFaceUpper, 0)->GetCover(), 100.0);
    // Face 2 along the height between the innermost bars of faces 0 (cover 200) and 1 (cover 120):
    // from −380 to +300, three bars 680/4 = 170 apart.
    EXPECT_EQ(Coordinates(*level2, kFaceLeft, 0), (std::vector<double>{-210.0, -40.0, 130.0}));
    EXPECT_EQ(level2->GetLayerCount(kFaceRight), 0);
}

TEST(ColumnLevel2Sections, RoundedRectangleBarsReachItsCorners) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    // Corner radius 100: the bars of face 0 run from corner to corner, −300 to +300.
    CRcRRectZero source(1000.0, 800.0, 100.0, 0.0, 0.0, 0.0);
    AddBars(source, kFaceUpper, 100.0, 4);
    const std::unique_ptr<CRcBase> level2 = pier::BuildLevel2Section(source);
    ASSERT_NE(dynamic_cast<CRcSectionLevel2RZeroRectangle*>(level2.get()), nullptr);
    EXPECT_EQ(level2->GetRadius(), 100.0);
    EXPECT_EQ(Coordinates(*level2, kFaceUpper, 0), (std::vector<double>{-300.0, -100.0, 100.0, 300.0}));
}

TEST(ColumnLevel2Sections, KeptBarPositionsAreTakenAsTheyAre) {
    CRcRectangle source(1000.0, 800.0, 0.0, 0.0);
    AddBars(source, kFaceUpper, 100.0, 2);
    source.SetUseLevel2Layouts(1);
    std::unique_ptr<CRcSteelBarRectangleLevel2> kept = source.BuildFaceLevel2Layout(kFaceUpper);
    kept->GetLayer(0)->SetBarPosition(0, -123.0, 1);
    kept->GetLayer(0)->SetBarPosition(1, 321.0, 1);
    source.SetFaceLevel2Layout(kFaceUpper, std::move(kept));

    CRcSectionLevel2Rectangle target(1000.0, 800.0, 0.0, 0.0);
    EXPECT_EQ(pier::CopyFaceBarsToLevel2Section(source, target, kFaceUpper), 0);
    EXPECT_EQ(Coordinates(target, kFaceUpper, 0), (std::vector<double>{-123.0, 321.0}));
    // A face outside the section has nothing to copy.
    EXPECT_EQ(pier::CopyFaceBarsToLevel2Section(source, target, 4), 0);
}

TEST(ColumnLevel2Sections, OtherShapesAreTakenAsTheyAre) {
    CRcCircle circle(600.0, 0.0);
    const std::unique_ptr<CRcBase> level2 = pier::BuildLevel2Section(circle);
    ASSERT_NE(dynamic_cast<CRcCircle*>(level2.get()), nullptr);
    EXPECT_EQ(level2->GetRadius(), 600.0);
}

TEST(ColumnLevel2SectionsStream, WithAndWithoutASection) {
    CColumnSteelArrangeInfoLevel2 empty;
    empty.m_dStartHeight = 4.5;
    LeBytes bare;
    bare.I32(2).F64(4.5).I32(-1);
    EXPECT_EQ(test_support::StoreRecord(empty), bare.bytes());
    CColumnSteelArrangeInfoLevel2 readBare;
    readBare.SetSection(std::make_unique<CRcSectionLevel2Rectangle>());
    test_support::LoadRecord(readBare, bare);
    EXPECT_EQ(readBare.GetSection(), nullptr);
    EXPECT_EQ(readBare.GetSectionKind(), -1);
    EXPECT_EQ(readBare.GetSectionData(0), nullptr);

    CColumnSteelArrangeInfoLevel2 record;
    record.m_dStartHeight = 2.0;
    record.SetSection(std::make_unique<CRcSectionLevel2Rectangle>(1000.0, 800.0, 0.0, 0.0));
    AddBars(*record.GetSection(), kFaceLower, 90.0, 5);
    LeBytes full;
    full.I32(2).F64(2.0).I32(kRcRectangle);
    Append(full, BytesOf(*record.GetSection()));
    EXPECT_EQ(test_support::StoreRecord(record), full.bytes());
    test_support::ExpectEveryTruncationRefused<CColumnSteelArrangeInfoLevel2>(full);

    // Version 1 keeps two old stress-data records before the section; they are passed over.
    LeBytes old;
    old.I32(1).F64(2.0).I32(kRcRectangle);
    Append(old, BytesOf(CRcSegmentStressData{}));
    Append(old, BytesOf(CRcSegmentStressData{}));
    Append(old, BytesOf(*record.GetSection()));
    CColumnSteelArrangeInfoLevel2 read;
    test_support::LoadRecord(read, old);
    ASSERT_NE(read.GetSectionData(kFaceLower), nullptr);
    EXPECT_EQ(read.GetSectionData(kFaceLower)->GetLayerCount(), 1);
    EXPECT_EQ(test_support::StoreRecord(read), full.bytes());

    CColumnSteelArrangeInfoLevel2 copy;
    copy.CopyFrom(record);
    EXPECT_EQ(test_support::StoreRecord(copy), full.bytes());
    EXPECT_NE(copy.GetSection(), record.GetSection());
}

TEST(ColumnLevel2SectionsStream, AKindWithoutAShapeIsRefused) {
    LeBytes stored;
    stored.I32(2).F64(0.0).I32(42).Zeros(64);
    CColumnSteelArrangeInfoLevel2 read;
    platform::Archive ar(stored);
    EXPECT_THROW(read.Serialize(ar), platform::ArchiveException);
}

}  // namespace column_level2_sections_test
