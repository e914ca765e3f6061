// The wall's check positions: insertion with merging at one height, the diagram positions of a
// face, the arbitrary-load heights, the maxima of a face, and the stored layouts of the lists.

#include "abutment/model/wall/wall_moment_roots.h"
#include "abutment/model/wall/wall_position_lists.h"

#include "platform/core/archive.h"
#include "support/le_bytes.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace abutment {
namespace {

using test_support::LeBytes;
using test_support::LoadRecord;
using test_support::StoreRecord;

struct HeightKinds {
    double height;
    std::int32_t kinds;
    bool operator==(const HeightKinds&) const = default;
};

std::vector<HeightKinds> Listed(const CWallPositionListRoot& list) {
    std::vector<HeightKinds> out;
    for (std::size_t i = 0; i < list.GetCount(); ++i) {
        const CWallPositionBase* p = list.GetPosition(static_cast<std::ptrdiff_t>(i));
        out.push_back({p->m_dHeight, p->m_nKinds});
    }
    return out;
}

TEST(WallPositions, InsertionMergesOrPairsAtOneHeight) {
    struct Row {
        const char* what;
        std::vector<HeightKinds> before;  // inserted in this order first
        HeightKinds inserted;
        std::vector<HeightKinds> after;
    };
    const Row rows[] = {
        {"near the base", {}, {0.00005, 0x001}, {{0.00005, 0x003}}},
        {"upper side after a lower side", {{2.0, 0x008}}, {2.0, 0x010}, {{2.0, 0x008}, {2.0, 0x010}}},
        {"lower side before an upper side", {{2.0, 0x010}}, {2.0, 0x008}, {{2.0, 0x008}, {2.0, 0x010}}},
        {"division point joins", {{2.0, 0x008}}, {2.00009, 0x001}, {{2.0, 0x009}}},
        {"upper side joins an upper side", {{2.0, 0x008}, {2.0, 0x010}}, {2.0, 0x040}, {{2.0, 0x008}, {2.0, 0x050}}},
        {"lower side joins a lower side", {{2.0, 0x008}, {2.0, 0x010}}, {2.0, 0x020}, {{2.0, 0x028}, {2.0, 0x010}}},
        {"upper side joins a plain position", {{2.0, 0x001}}, {2.0, 0x100}, {{2.0, 0x101}}},
        {"ascending", {{1.0, 0x001}, {3.0, 0x001}}, {2.0, 0x001}, {{1.0, 0x001}, {2.0, 0x001}, {3.0, 0x001}}},
        {"at the end", {{1.0, 0x001}}, {5.0, 0x004}, {{1.0, 0x001}, {5.0, 0x004}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CWallMrListRoot list;
        for (const HeightKinds& p : row.before) ASSERT_EQ(list.AddBendingPosition(0, p.height, p.kinds), 1);
        ASSERT_EQ(list.AddBendingPosition(0, row.inserted.height, row.inserted.kinds), 1);
        EXPECT_EQ(Listed(list), row.after);
    }
    CWallMrListRoot list;
    EXPECT_EQ(list.InsertPosition(nullptr, 0x1), 0);
}

TEST(WallPositions, DiagramPositionsOfANineMetreFace) {
    CWallMrListRoot face;
    face.m_dCheckedHeight = 9.0;
    ASSERT_EQ(face.BuildPositions(), 1);
    // Steps of H/36 = 0.25 over the lower third, H/18 = 0.5 over the middle, H/9 = 1 over the top.
    std::vector<HeightKinds> expected{{0.0, 0x002}};
    for (int i = 1; i <= 11; ++i) expected.push_back({0.25 * i, 0x001});
    for (int j = 0; j <= 5; ++j) expected.push_back({3.0 + 0.5 * j, 0x001});
    for (int k = 0; k <= 2; ++k) expected.push_back({6.0 + k, 0x001});
    expected.push_back({9.0, 0x004});
    EXPECT_EQ(Listed(face), expected);
}

TEST(WallPositions, ArbitraryLoadsGiveBothSidesAndHeightsAreRounded) {
    CWallMrListRoot face;
    face.m_dCheckedHeight = 7.0;  // H/36 = 0.19444…: the division points round to 3 decimals
    EXPECT_EQ(face.AddAnyloadPosition(4.2), 1);
    EXPECT_EQ(face.AddAnyloadPosition(1.1), 1);
    EXPECT_EQ(face.AddAnyloadPosition(4.20009), 1);  // within 0.0001 of a stored height: nothing added
    ASSERT_EQ(face.GetAnyloadCount(), 2u);
    EXPECT_EQ(face.GetAnyloadPosition(0)->m_dHeight, 1.1);
    EXPECT_EQ(face.GetAnyloadPosition(1)->m_dHeight, 4.2);
    EXPECT_EQ(face.GetAnyloadPosition(2), nullptr);
    ASSERT_EQ(face.BuildPositions(), 1);
    EXPECT_EQ(face.GetPosition(1)->m_dHeight, 0.194);
    EXPECT_EQ(face.GetPosition(1)->m_nKinds, 0x001);
    std::vector<HeightKinds> loads;
    for (const HeightKinds& p : Listed(face)) {
        if (p.kinds & 0x060) loads.push_back(p);
    }
    EXPECT_EQ(loads, (std::vector<HeightKinds>{{1.1, 0x020}, {1.1, 0x040}, {4.2, 0x020}, {4.2, 0x040}}));
}

TEST(WallPositions, MaximaOfAFace) {
    CWallMrListRoot face;
    face.UpdateMaxMoments();
    EXPECT_EQ(face.m_dMaxResisting, 0.0);
    EXPECT_EQ(face.m_dDiagramMax, 0.0);

    struct Values {
        double resisting, acting;
    };
    auto build = [](const std::vector<Values>& values) {
        CWallMrListRoot list;
        double h = 0.0;
        for (const Values& v : values) {
            list.AddBendingPosition(0, h += 1.0, 0x001);
            auto* p = dynamic_cast<CWallMrInfo*>(list.GetPosition(static_cast<std::ptrdiff_t>(list.GetCount() - 1)));
            p->m_dResistingMoment = v.resisting;
            p->m_dActingMoment = v.acting;
        }
        list.UpdateMaxMoments();
        return list;
    };
    // The largest magnitudes, the first of equal ones; the diagram maximum is the acting moment only
    // when it is strictly larger.
    const CWallMrListRoot a = build({{300.0, -100.0}, {-300.0, -250.0}, {200.0, 250.0}});
    EXPECT_EQ(a.m_dMaxResisting, 300.0);
    EXPECT_EQ(a.m_dDiagramMax, 300.0);
    const CWallMrListRoot b = build({{300.0, -300.0}});
    EXPECT_EQ(b.m_dDiagramMax, 300.0);
    const CWallMrListRoot c = build({{300.0, -301.0}});
    EXPECT_EQ(c.m_dDiagramMax, -301.0);
}

// A face record with one division point and one arbitrary-load height, as stored.
LeBytes FaceRecordBytes() {
    LeBytes b;
    b.I32(0).I32(1).I32(1).I32(3);  // word, inertia ←, buoyancy, case 3
    b.U16(1).NewClass(0, "CWallMrInfo");
    b.I32(0).I32(0x001).I32(2).I32(-1).F64(1.5).I32(0).F64(812.5).F64(-400.0);
    b.I32(0).I32(2).F64(9.0).F64(8.0).F64(180.0).F64(160.0);
    for (int i = 0; i < 6; ++i) b.F64(i);
    b.F64(812.5).F64(812.5);
    b.U16(1).NewClass(0, "CWallMrAnyloadPos").I32(0).F64(4.2);
    return b;
}

TEST(WallPositions, FaceRecordLayout) {
    const LeBytes stored = FaceRecordBytes();
    CWallMrListRoot face;
    face.AddAnyloadPosition(1.0);  // replaced by the stored heights
    LoadRecord(face, stored);
    ASSERT_EQ(face.GetCount(), 1u);
    const auto* p = dynamic_cast<const CWallMrInfo*>(face.GetPosition(0));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->m_nSegment, 2);
    EXPECT_EQ(p->m_dResistingMoment, 812.5);
    EXPECT_EQ(face.m_nGoverningCase, 2);
    EXPECT_EQ(face.m_dCheckedHeight, 9.0);
    ASSERT_EQ(face.GetAnyloadCount(), 1u);
    EXPECT_EQ(face.GetAnyloadPosition(0)->m_dHeight, 4.2);
    EXPECT_EQ(StoreRecord(face), stored.bytes());
    test_support::ExpectEveryTruncationRefused<CWallMrListRoot>(stored);

    // Copies: the whole record, or only the input part.
    CWallMrListRoot copy;
    copy.Copy(face);
    EXPECT_EQ(StoreRecord(copy), stored.bytes());
    CWallMrListRoot input;
    face.CopyInputTo(input);
    EXPECT_EQ(input.GetCount(), 0u);
    EXPECT_EQ(input.GetAnyloadCount(), 0u);
    EXPECT_EQ(input.m_nGoverningCase, 2);
    EXPECT_EQ(input.m_nCaseNumber, 3);
    EXPECT_EQ(input.m_dAllowables[2], 160.0);
    EXPECT_EQ(input.m_dMaxResisting, 0.0);
}

TEST(WallPositions, GoverningShearRecordOfVersionZeroGainsItsFlag) {
    LeBytes v0;
    v0.I32(0).I32(2).I32(1).I32(4).I32(0).F64(950.0).F64(1020.0);
    CWallSrListRoot record;
    record.m_nChecked = 1;
    LoadRecord(record, v0);
    EXPECT_EQ(record.m_nChecked, 0);
    EXPECT_EQ(record.m_nVersion, 1);
    EXPECT_EQ(record.m_dDiagramMax, 1020.0);
    LeBytes v1;
    v1.I32(1).I32(2).I32(1).I32(4).I32(0).F64(950.0).F64(1020.0).I32(0);
    EXPECT_EQ(StoreRecord(record), v1.bytes());
    test_support::ExpectEveryTruncationRefused<CWallSrListRoot>(v0);
}

TEST(WallPositions, ShearCaseLayoutAndItsResults) {
    CWallShearCaseInfo shearCase;
    shearCase.m_nCaseNumber = 1;
    shearCase.m_dBaseValue = 180.0;
    ASSERT_EQ(shearCase.AddShearPosition(0.0, 0x000), 1);
    ASSERT_EQ(shearCase.AddShearPosition(2.5, 0x080), 1);
    EXPECT_EQ(shearCase.GetPosition(0)->m_nKinds, 0x002);
    shearCase.GetShearResult(1)->m_dTauM = 0.35;
    EXPECT_EQ(shearCase.GetShearResult(2), nullptr);

    CWallShearCaseInfo read;
    LoadRecord(read, StoreRecord(shearCase));
    EXPECT_EQ(read.GetCount(), 2u);
    EXPECT_EQ(read.GetShearResult(1)->m_dTauM, 0.35);
    EXPECT_EQ(read.m_dBaseValue, 180.0);
    CWallShearCaseInfo copy;
    copy.Copy(shearCase);
    EXPECT_EQ(StoreRecord(copy), StoreRecord(shearCase));
    copy.GetShearResult(1)->m_dTauM = 1.0;
    EXPECT_EQ(shearCase.GetShearResult(1)->m_dTauM, 0.35);
}

TEST(WallPositions, ChangeSectionRootLayout) {
    CWallMomentChangeRoot root;
    root.m_nWord = 5;
    root.GetBentBarArrangement()->m_dValues[0] = 4.5;
    root.m_nChangeWord = 2;
    CWallChangeInfo& change = *root.GetChangeInfo();
    change.m_faces[1].changeType = 3;
    change.m_faces[1].values[CWallChangeInfo::kHx] = 3.25;
    change.m_dDecidedAnchorage = 3.5;
    change.m_results[1][0].m_nA1 = 7;
    root.AddResult(root.CreateResult());
    EXPECT_EQ(root.GetHeight(), 4.5);
    EXPECT_NE(dynamic_cast<CRcWallMomentChangeResult*>(root.GetResult(0, 1)), nullptr);

    // The change values after the wall-base layout: three ints, face 0, face 1, ho and hx', results.
    CWallChangeInfo empty;
    const std::vector<std::uint8_t> changeBytes = StoreRecord(change);
    LeBytes head;
    head.I32(0).I32(0).I32(0);
    head.I32(0).I32(1).F64(-1.0);
    for (int i = 0; i < 10; ++i) head.F64(0.0);
    head.I32(3).I32(1).F64(-1.0);
    for (int i = 0; i < 10; ++i) head.F64(i == 9 ? 3.25 : 0.0);
    head.F64(-1.0).F64(3.5);
    ASSERT_GT(changeBytes.size(), head.bytes().size());
    EXPECT_TRUE(std::equal(head.bytes().begin(), head.bytes().end(), changeBytes.begin()));
    EXPECT_EQ(changeBytes.size(), StoreRecord(empty).size());

    CWallMomentChangeRoot read;
    LoadRecord(read, StoreRecord(root));
    EXPECT_EQ(read.m_nWord, 5);
    EXPECT_EQ(read.m_nChangeWord, 2);
    EXPECT_EQ(read.GetHeight(), 4.5);
    EXPECT_EQ(read.GetChangeInfo()->m_results[1][0].m_nA1, 7);
    EXPECT_EQ(read.GetResultCount(), 1u);
    std::unique_ptr<CWallMomentRoot> clone = root.Clone();
    ASSERT_NE(dynamic_cast<CWallMomentChangeRoot*>(clone.get()), nullptr);
    EXPECT_EQ(StoreRecord(*clone), StoreRecord(root));
    test_support::ExpectEveryTruncationRefused<CWallMomentChangeRoot>(StoreRecord(root));
}

}  // namespace
}  // namespace abutment
