// The wall design data: its stored form and summary, the section list, the state switches, the
// section check with stresses worked by hand, the diagram positions, the shear cases and ranges,
// and the two diagram layouts measured on a recording surface.

#include "abutment/model/wall/wall_info.h"

#include "common/graphics/surface/recording_surface.h"
#include "common/model/forces/force_kind.h"
#include "common/model/forces/force_list.h"
#include "common/model/globals.h"
#include "common/rc/rc_section_fixture.h"
#include "common/rc/section/rc_rectangle.h"
#include "platform/core/archive.h"
#include "support/globals_scope.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

#include <vector>

namespace abutment {
namespace {

using graphics::MapMode;
using graphics::RecordingSurface;
using test_support::LoadRecord;
using test_support::StoreRecord;

// A wall-base result of a case with the given words.
std::unique_ptr<CRcResultBase> WallBaseResult(std::int32_t caseIndex, std::int32_t inertia, std::int32_t buoyancy,
                                              double sigmaSa = 180.0) {
    auto result = std::make_unique<CRcWallMomentResult>();
    result->m_nCaseIndex = caseIndex;
    result->m_nInertiaDirection = inertia;
    result->m_nBuoyancy = buoyancy;
    result->m_dSigmaSa = sigmaSa;
    return result;
}

TEST(WallInfo, NewRecordHasTheSheetDefaults) {
    const CAbutTWallInfo wall;
    EXPECT_EQ(wall.m_nCompareHeight, 1);
    EXPECT_EQ(wall.m_nParapetOverload, 1);
    EXPECT_EQ(wall.m_nCalcRange, 1);
    EXPECT_EQ(wall.m_strWeldMinBar, "D29");
    EXPECT_EQ(wall.m_member.m_dLapLength, 30.0);
    EXPECT_EQ(wall.m_member.m_dAllowReduction, 0.8);
    EXPECT_EQ(wall.m_backfill.m_nWallFrictionRule, 1);
    EXPECT_EQ(wall.m_surcharge.m_dQ, 10.0);
    EXPECT_EQ(wall.m_bending[1].m_nGoverningCase, -1);
    EXPECT_EQ(wall.m_governingShear[0].m_nShearCase, -1);
    EXPECT_EQ(wall.GetSectionCount(), 0u);
}

TEST(WallInfo, SectionPlacementKeepsTheSectionsBelowOnly) {
    struct Row {
        int count;
        int index;
        int ok;
        std::size_t after;
    };
    const Row rows[] = {{5, 2, 1, 3}, {5, 5, 1, 6}, {5, 0, 1, 1}, {5, 6, 0, 5}, {5, -1, 0, 5}, {0, 0, 1, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.count) + " sections, index " + std::to_string(row.index));
        CAbutTWallInfo wall;
        for (int i = 0; i < row.count; ++i) ASSERT_EQ(wall.SetSection(CAbutTWallInfo::CreateSectionRoot(i > 0), i), 1);
        auto root = CAbutTWallInfo::CreateSectionRoot(1);
        CWallMomentRoot* placed = root.get();
        EXPECT_EQ(wall.SetSection(std::move(root), row.index), row.ok);
        EXPECT_EQ(wall.GetSectionCount(), row.after);
        if (row.ok) {
            EXPECT_EQ(wall.GetMomentRoot(static_cast<std::ptrdiff_t>(row.after) - 1), placed);
        }
    }
    EXPECT_EQ(dynamic_cast<CWallMomentChangeRoot*>(CAbutTWallInfo::CreateSectionRoot(1).get()) != nullptr, true);
    EXPECT_EQ(CAbutTWallInfo::CreateSectionRoot(0)->GetChangeInfo(), nullptr);
}

// A wall with a checked base section holding two results and a shear case, a bar range and
// diagram positions on both faces.
void FillWall(CAbutTWallInfo& wall) {
    auto base = CAbutTWallInfo::CreateSectionRoot(0);
    base->AddResult(WallBaseResult(0, 0, 0));
    base->AddResult(WallBaseResult(1, 1, 1, 270.0));
    base->SetEnabled(1, 0);
    wall.SetSection(std::move(base), 0);
    wall.m_nBendingDone = 1;
    wall.m_nShearDone = 1;
    wall.BuildShearCases();
    wall.InsertShearBarRange(std::make_unique<CRcShearStArrInfo>(), 0);
    for (CWallMrListRoot& face : wall.m_bending) {
        face.m_dCheckedHeight = 6.0;
        face.AddAnyloadPosition(2.0);
        face.BuildPositions();
    }
}

TEST(WallInfo, SwitchingTheStatesOffDropsWhatDependsOnThem) {
    CAbutTWallInfo wall;
    FillWall(wall);
    ASSERT_EQ(wall.GetShearCaseCount(), 2u);
    wall.SetSummaryFlag(0, 1, 1, 1);

    EXPECT_EQ(wall.SetShearDone(0), 0);
    EXPECT_EQ(wall.GetShearCaseCount(), 0u);
    EXPECT_EQ(wall.GetSectionCount(), 1u);
    EXPECT_EQ(wall.m_bending[0].GetCount(), 23u);  // the load's lower side joins the point at H/3
    EXPECT_EQ(wall.GetShearBarRangeCount(), 1u);

    FillWall(wall);
    EXPECT_EQ(wall.SetBendingDone(0), 0);
    EXPECT_EQ(wall.GetSectionCount(), 0u);
    EXPECT_EQ(wall.GetShearCaseCount(), 0u);
    EXPECT_EQ(wall.m_bending[0].GetCount(), 0u);
    EXPECT_EQ(wall.m_bending[1].GetAnyloadCount(), 0u);
    EXPECT_EQ(wall.GetSummaryFlag(0, 1, 1), 0);
    EXPECT_EQ(wall.GetShearBarRangeCount(), 2u);  // the ranges are input: they stay
}

TEST(WallInfo, ShearCasesFollowTheWallBaseResults) {
    CAbutTWallInfo wall;
    FillWall(wall);
    ASSERT_EQ(wall.GetShearCaseCount(), 2u);
    const CWallShearCaseInfo* second = wall.GetShearCase(1);
    EXPECT_EQ(second->m_nInertiaDirection, 1);
    EXPECT_EQ(second->m_nBuoyancy, 1);
    EXPECT_EQ(second->m_nCaseNumber, 1);
    EXPECT_EQ(second->m_dBaseValue, 270.0);
    EXPECT_EQ(wall.GetShearCase(2), nullptr);

    wall.m_nBendingDone = 0;
    EXPECT_EQ(wall.BuildShearCases(), 0);
    EXPECT_EQ(wall.GetShearCaseCount(), 0u);
    CAbutTWallInfo empty;
    empty.m_nBendingDone = 1;
    EXPECT_EQ(empty.BuildShearCases(), 0);
}

TEST(WallInfo, ShearPositionsAreNumberedBySectionAndBarRange) {
    CAbutTWallInfo wall;
    CWallShearCaseInfo list;
    list.AddShearPosition(0.0, 0);
    list.AddShearPosition(2.0, 0x008);
    list.AddShearPosition(2.0, 0x010);
    list.AddShearPosition(3.0, 0x080);
    list.AddShearPosition(3.0, 0x100);
    list.AddShearPosition(5.0, 0x001);
    ASSERT_EQ(wall.NumberShearPositions(list), 1);
    std::vector<std::pair<int, int>> numbers;
    for (std::size_t i = 0; i < list.GetCount(); ++i) {
        const CWallPositionBase* p = list.GetPosition(static_cast<std::ptrdiff_t>(i));
        numbers.push_back({p->m_nSegment, p->m_nBarRange});
    }
    // Without ranges every position has range -1, the upper side of a range boundary 0.
    EXPECT_EQ(numbers, (std::vector<std::pair<int, int>>{{0, -1}, {0, -1}, {1, -1}, {1, -1}, {1, 0}, {1, 0}}));

    wall.InsertShearBarRange(std::make_unique<CRcShearStArrInfo>(), 0);
    ASSERT_EQ(wall.NumberShearPositions(list), 1);
    EXPECT_EQ(list.GetPosition(0)->m_nBarRange, 0);
    EXPECT_EQ(list.GetPosition(5)->m_nBarRange, 1);
}

TEST(WallInfo, ShearBarRangesByIndexAndHeight) {
    CAbutTWallInfo wall;
    auto range = [](double start) {
        auto r = std::make_unique<CRcShearStArrInfo>();
        r->m_dStoredValue = start;
        return r;
    };
    wall.InsertShearBarRange(range(0.0), 0);
    wall.InsertShearBarRange(range(4.0), 1);
    wall.InsertShearBarRange(range(2.0), 1);
    wall.InsertShearBarRange(range(9.0), 5);  // beyond the count: left alone
    ASSERT_EQ(wall.GetShearBarRangeCount(), 3u);
    EXPECT_EQ(wall.GetShearBarRange(1)->m_dStoredValue, 2.0);
    wall.TrimShearBarRanges(2.0);  // drops 4.0 and 2.0, keeps 0.0
    ASSERT_EQ(wall.GetShearBarRangeCount(), 1u);
    wall.DeleteShearBarRange(3);
    EXPECT_EQ(wall.GetShearBarRangeCount(), 1u);
    wall.DeleteShearBarRange(0);
    EXPECT_EQ(wall.GetShearBarRangeCount(), 0u);

    EXPECT_EQ(wall.HasShearFlag(), 0);
    wall.m_governingShear[1].m_nChecked = 1;
    EXPECT_EQ(wall.HasShearFlag(), 0);  // no governing case
    wall.m_governingShear[1].m_nShearCase = 0;
    EXPECT_EQ(wall.HasShearFlag(), 1);
}

TEST(WallInfo, SummaryOfTheWallBaseResults) {
    CAbutTWallInfo wall;
    wall.m_backfill.m_bWaterOrdinary = 1;
    wall.m_backfill.m_bWaterSeismic = 0;
    wall.m_surcharge.m_bWaterSeismic = 1;
    auto base = CAbutTWallInfo::CreateSectionRoot(0);
    // An ordinary case with buoyancy on side 1 (index 0) and water pressure; a seismic case with
    // buoyancy on both sides (side 1 index 1, side 0 index 0) and an arbitrary load.
    auto ordinary = WallBaseResult(0, 0, 1);
    ordinary->SetAuxInt1(1, 1);
    ordinary->SetAuxInt2(1, 0);
    auto water = std::make_unique<CForceTableElement>();
    water->m_nKind = ForceKind::WaterPressure;
    ordinary->AddOrReplaceForce(std::move(water));
    auto seismic = WallBaseResult(1, 2, 1);
    seismic->SetAuxInt1(1, 1);
    seismic->SetAuxInt2(1, 1);
    seismic->SetAuxInt1(0, 1);
    seismic->SetAuxInt2(0, 0);
    CForceList load;
    seismic->AddAnyloadEntry(3, 0, 1, load, 0.0);
    base->AddResult(std::move(ordinary));
    base->AddResult(std::move(seismic));
    wall.SetSection(std::move(base), 0);
    wall.m_nBendingDone = 1;
    wall.RebuildSummary();
    // Ordinary case, side 1: the backfill's ordinary water word is set → w 1 at [0][0][1].
    EXPECT_EQ(wall.GetSummaryFlag(0, 0, 1), 1);
    // Seismic case: side 1 with the backfill's seismic word 0 → [1][1][0]; side 0 with the surcharge
    // soil's seismic word 1 → [0][1][1].
    EXPECT_EQ(wall.GetSummaryFlag(1, 1, 0), 1);
    EXPECT_EQ(wall.GetSummaryFlag(0, 1, 1), 1);
    EXPECT_EQ(wall.GetSummaryFlag(1, 1, 1), 0);
    EXPECT_EQ(wall.GetWaterFlag(0), 1);
    EXPECT_EQ(wall.GetWaterFlag(1), 0);
    EXPECT_EQ(wall.GetCaseKindPresent(0), 1);
    EXPECT_EQ(wall.GetCaseKindPresent(1), 1);
    EXPECT_EQ(wall.GetAnyloadNumbers().GetFirstAt(0), 3);
    EXPECT_EQ(wall.GetSummaryFlag(2, 0, 0), 0);

    // Saving and loading gives the same record, the transient word 0 and the summary rebuilt.
    wall.m_nTransient = 9;
    CAbutTWallInfo read;
    read.SetSummaryFlag(1, 0, 0, 1);
    StoreRecord(wall);
    EXPECT_EQ(wall.m_nTransient, 0);
    const std::vector<std::uint8_t> stored = StoreRecord(wall);
    LoadRecord(read, stored);
    EXPECT_EQ(read.m_nTransient, 0);
    EXPECT_EQ(read.GetSummaryFlag(1, 0, 0), 0);
    EXPECT_EQ(read.GetSummaryFlag(0, 1, 1), 1);
    EXPECT_EQ(read.GetWaterFlag(0), 1);
    EXPECT_EQ(StoreRecord(read), stored);

    CAbutTWallInfo copy;
    copy.CopyFrom(wall);
    EXPECT_EQ(StoreRecord(copy), stored);
    EXPECT_EQ(copy.GetSummaryFlag(0, 1, 1), 1);
    EXPECT_EQ(copy.GetAnyloadNumbers().GetFirstAt(0), 3);

    // Entered pressures keep a block per buoyancy state: the seismic case with buoyancy stays one
    // with buoyancy whatever the backfill's water word.
    wall.m_backfill.m_nInputMethod = 1;
    wall.RebuildSummary();
    EXPECT_EQ(wall.GetSummaryFlag(1, 1, 1), 1);
    EXPECT_EQ(wall.GetSummaryFlag(1, 1, 0), 0);
}

TEST(WallInfo, DamagedOptionsAndTooManySectionsAreRefused) {
    CAbutTWallInfo wall;
    const std::vector<std::uint8_t> good = StoreRecord(wall);
    auto damaged = [&](std::size_t offset, std::int32_t value) {
        std::vector<std::uint8_t> bytes = good;
        for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i));
        return bytes;
    };
    // Offsets: six ints, one double, six ints; the moment method is the sixth int, the change handling
    // the thirteenth, then the string "D29" (4 bytes), the range and the two water states.
    struct Bad {
        std::size_t offset;
        std::int32_t value;
    };
    const Bad rows[] = {{20, 3}, {20, -1}, {52, 2}, {60, 4}, {64, 3}, {68, -1}};
    for (const Bad& row : rows) {
        SCOPED_TRACE(std::to_string(row.offset) + " " + std::to_string(row.value));
        test_support::ExpectRefused<CAbutTWallInfo>(damaged(row.offset, row.value),
                                                    platform::ArchiveException::Cause::Generic);
    }
    for (int i = 0; i <= CAbutTWallInfo::kMaxSections; ++i) wall.SetSection(CAbutTWallInfo::CreateSectionRoot(i > 0), i);
    test_support::ExpectRefused<CAbutTWallInfo>(StoreRecord(wall), platform::ArchiveException::Cause::Generic,
                                                "eleven sections");
    test_support::ExpectEveryTruncationRefused<CAbutTWallInfo>(good);
}

TEST(WallInfo, DiagramPositionsCarryTheSectionChanges) {
    CAbutTWallInfo wall;
    wall.SetSection(CAbutTWallInfo::CreateSectionRoot(0), 0);
    auto change = CAbutTWallInfo::CreateSectionRoot(1);
    change->GetBentBarArrangement()->m_dValues[0] = 4.0;
    change->GetBentBarArrangement()->m_nChangeKinds[0] = 1;  // face 1 sees a word; face 0 sees none
    wall.SetSection(std::move(change), 1);
    wall.m_bending[0].m_dCheckedHeight = 9.0;
    wall.m_bending[0].m_nGoverningCase = 0;
    wall.m_bending[0].AddAnyloadPosition(7.5);
    wall.m_bending[1].m_dCheckedHeight = 9.0;
    wall.m_bending[1].m_nGoverningCase = 1;
    ASSERT_EQ(wall.BuildDiagramPositions(), 1);

    struct Marked {
        double height;
        std::int32_t kinds, segment;
        bool operator==(const Marked&) const = default;
    };
    auto marked = [](const CWallMrListRoot& face) {
        std::vector<Marked> out;
        for (std::size_t i = 0; i < face.GetCount(); ++i) {
            const CWallPositionBase* p = face.GetPosition(static_cast<std::ptrdiff_t>(i));
            if (p->m_dHeight >= 3.9 && p->m_dHeight <= 4.6) out.push_back({p->m_dHeight, p->m_nKinds, p->m_nSegment});
        }
        return out;
    };
    // The lower side joins the division point at 4 m; the upper side follows it; the segment counts
    // the upper sides at or below a position.
    EXPECT_EQ(marked(wall.m_bending[0]), (std::vector<Marked>{{4.0, 0x209, 0}, {4.0, 0x210, 1}, {4.5, 0x001, 1}}));
    EXPECT_EQ(marked(wall.m_bending[1]), (std::vector<Marked>{{4.0, 0x009, 0}, {4.0, 0x010, 1}, {4.5, 0x001, 1}}));
    EXPECT_EQ(wall.m_bending[0].GetAnyloadCount(), 1u);  // the stored heights stay
    EXPECT_EQ(wall.m_bending[0].GetCount(), 25u);       // base, top, 20 points, the load's two, the upper side

    wall.m_bending[1].m_nGoverningCase = -1;
    ASSERT_EQ(wall.BuildDiagramPositions(), 1);
    EXPECT_EQ(wall.m_bending[1].GetCount(), 0u);
}

// The wall base: 1000 × 1000 mm, 3000 mm² at 100 mm from both faces; one case with M = 500 kN·m.
// A wall base of the given thickness (the section's height, as the wall's bending dialog enters it)
// on the 1 m design strip (its width), 3000 mm² 100 mm inside either face, under M = 500 kN·m.
void CheckedWall(CAbutTWallInfo& wall, double sigmaSa, CForceListRoot& forces, double thickness = 1000.0) {
    CRcMember member = rc_test::SectionMember(0);
    member.m_nMinRebarRange = 0;
    CRcMaterial& m = member.m_material;
    m.m_dConcreteModulus = 25000.0;
    m.m_concreteAllow.SetAllowableStress(kConcreteBendingCompression, 8.0);
    m.m_concreteAllow.SetAllowableStress(kConcreteAxialCompression, 6.5);
    m.m_rebarAllow.SetValue(kSteelAllowGeneral, sigmaSa);
    m.m_rebarAllow.SetValue(kSteelAllowCompression, 180.0);
    wall.m_member.Copy(member);
    auto base = CAbutTWallInfo::CreateSectionRoot(0);
    auto rectangle = std::make_unique<CRcRectangleDbl>(thickness, 1000.0, 0.0, 0.0);
    rc_test::AddLayer(*rectangle, 0, 100.0, 3000.0);
    rc_test::AddLayer(*rectangle, 1, 100.0, 3000.0);
    base->GetBentBarArrangement()->SetSection(std::move(rectangle));
    auto result = WallBaseResult(0, 0, 0);
    result->SetMoment(500.0);
    base->AddResult(std::move(result));
    wall.SetSection(std::move(base), 0);
    CForceList force;
    force.m_dM = 500.0;
    forces.AddForceList(force);
}

TEST(WallInfo, SectionCheckWithStressesWorkedByHand) {
    // Cracked section in pure bending, n = 15, b = 1000, d = 900, d' = 100, As = As' = 3000 mm²:
    // 500·x² + 90000·x − 45 000 000 = 0 gives x = 223.209 mm; I = b·x³/3 + n·As'·(x − d')² +
    // n·As·(d − x)² = 2.50021e10 mm⁴; σc = M·x/I = 4.464, σs = n·M·(d − x)/I = 203.02 and
    // σs' = n·M·(x − d')/I = 36.96 N/mm² (compression).
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    g_CodeEdition = 4;
    struct Case {
        double sigmaSa;
        std::int32_t failed;
    };
    for (const Case c : {Case{210.0, 0}, Case{180.0, 1}}) {
        SCOPED_TRACE(c.sigmaSa);
        CAbutTWallInfo wall;
        CForceListRoot forces;
        CheckedWall(wall, c.sigmaSa, forces);
        EXPECT_EQ(wall.IsSectionOk(0), 0);  // not yet checked
        wall.SetShearDone(1);
        EXPECT_EQ(wall.CheckSection(forces, 0), 1);
        const auto* result = dynamic_cast<const CRcWallMomentResult*>(wall.GetMomentResult(0, 0));
        ASSERT_NE(result, nullptr);
        EXPECT_NEAR(result->m_dX, 223.209, 0.001);
        EXPECT_NEAR(result->m_dSigmaC, 4.4638, 0.0001);
        EXPECT_NEAR(result->m_dSigmaS, 203.020, 0.001);
        EXPECT_NEAR(result->m_dSigmaSC, -36.960, 0.001);
        EXPECT_EQ(result->m_dSigmaSa, c.sigmaSa);
        EXPECT_EQ(result->m_nSigmaSOk, c.failed == 0 ? 1 : 0);
        // The concrete's axial allowable into both records where the column minimum
        // A' = N/(0.008·σsa' + σca) reads it.
        for (const CRcNeedAs& record : result->m_needAs)
            EXPECT_EQ(record.m_dSigmaCa, 6.5) << "σca of the column minimum is not the axial allowable";
        EXPECT_EQ(result->m_needAs[0].m_dSigmaSaC, 180.0);
        EXPECT_EQ(wall.GetMomentRoot(0)->GetCalculatedCount(), 1);
        EXPECT_EQ(wall.GetMomentRoot(0)->GetNgCount(), c.failed);
        EXPECT_EQ(wall.IsSectionOk(0), c.failed == 0 ? 1 : 0);
        EXPECT_EQ(wall.IsBendingDone(), 1);
        EXPECT_EQ(wall.IsShearDone(), 0);
    }
}

TEST(WallInfo, AWallThickerThanItsStripIsCheckedOverItsThickness) {
    // A wall 1200 thick on the 1000 strip: b = 1000, d = 1100, d' = 100, n = 15, As = As' = 3000 mm².
    // 500·x² + 90000·x − 15·3000·1200 = 0; I = b·x³/3 + n·As'·(x − d')² + n·As·(d − x)²; σc = M·x/I,
    // σs = n·M·(d − x)/I. Checked across its 1000 width instead, x would be 223.209 as above.
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    g_CodeEdition = 4;
    const double b = 1000.0, d = 1100.0, dc = 100.0, as = 3000.0, n = 15.0, m = 500.0e6;
    const double x = (-90000.0 + std::sqrt(90000.0 * 90000.0 + 4.0 * 500.0 * n * as * 1200.0)) / (2.0 * 500.0);
    const double inertia = b * x * x * x / 3.0 + n * as * (x - dc) * (x - dc) + n * as * (d - x) * (d - x);
    CAbutTWallInfo wall;
    CForceListRoot forces;
    CheckedWall(wall, 300.0, forces, 1200.0);
    ASSERT_EQ(wall.CheckSection(forces, 0), 1);
    const auto* result = dynamic_cast<const CRcWallMomentResult*>(wall.GetMomentResult(0, 0));
    ASSERT_NE(result, nullptr);
    EXPECT_NEAR(result->m_dX, x, 0.001);
    EXPECT_NEAR(result->m_dSigmaC, m * x / inertia, 0.0001);
    EXPECT_NEAR(result->m_dSigmaS, n * m * (d - x) / inertia, 0.001);
}

TEST(WallInfo, AStressEqualToItsAllowablePasses) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    CAbutTWallInfo first;
    CForceListRoot forces;
    CheckedWall(first, 300.0, forces);
    ASSERT_EQ(first.CheckSection(forces, 0), 1);
    const double sigmaS = first.GetMomentResult(0, 0)->m_dSigmaS;

    CAbutTWallInfo wall;
    CForceListRoot sameForces;
    CheckedWall(wall, sigmaS, sameForces);
    ASSERT_EQ(wall.CheckSection(sameForces, 0), 1);
    EXPECT_EQ(wall.GetMomentResult(0, 0)->m_dSigmaS, sigmaS);
    const auto* result = dynamic_cast<const CRcWallMomentResult*>(wall.GetMomentResult(0, 0));
    EXPECT_EQ(result->m_nSigmaSOk, 1);

    // A missing force record fails the check: the section is off and its results are gone.
    CForceListRoot none;
    EXPECT_EQ(wall.CheckSection(none, 0), 0);
    EXPECT_EQ(wall.IsSectionCalculated(0), 0);
    EXPECT_EQ(wall.GetMomentRoot(0)->GetResultCount(), 0u);
}

TEST(WallInfo, ShearDiagramLayoutWorkedByHand) {
    // 0.1 mm units: u = 10 per mm, L = 16 + 3 = 19, b = trunc(1.5 L) = 28, g = 25, m = 10. A frame of
    // 2000 × 1000 units, H = 5 m: D = 1000 − 2·(19 + 10) = 942, scale (942 − 28)/5 = 182.8,
    // h = 914, y top = 19 + (942 − 914 − 28)/2 + 10 + 28 = 57, y base = 971. M = 100: w = 120,
    // scale (2000 − 2·(10 + 28) − 25)/240 = 7.9125, x0 = (1899 − 1899)/2 + 38 = 38, axis
    // trunc(120·7.9125) + 38 + 25 + 28 = 1040; 120 → 12 → 1.2 after two steps: five ticks of 20.
    CAbutTWallInfo wall;
    wall.m_bending[0].m_dCheckedHeight = 5.0;
    wall.m_governingShear[0].m_nShearCase = 0;
    wall.m_governingShear[0].m_dDiagramMax = 100.0;
    wall.m_governingShear[1].m_dDiagramMax = 500.0;  // no governing case: not counted
    RecordingSurface surface(MapMode::LoMetric, 300);
    CWallDiagramLayout layout;
    layout.right = 2000;
    layout.bottom = 1000;
    ASSERT_EQ(wall.LayoutShearCapacityDiagram(surface, layout), 1);
    EXPECT_DOUBLE_EQ(layout.verticalScale, 182.8);
    EXPECT_EQ(layout.yTop, 57);
    EXPECT_EQ(layout.yBase, 971);
    EXPECT_EQ(layout.valueMax, 100.0);
    EXPECT_DOUBLE_EQ(layout.horizontalScale, 7.9125);
    EXPECT_EQ(layout.x[0], 38);
    EXPECT_EQ(layout.xAxis, 1040);
    EXPECT_EQ(layout.textGap2, 5);
    EXPECT_DOUBLE_EQ(layout.tickStep, 20.0);

    wall.m_governingShear[0].m_nShearCase = -1;
    EXPECT_EQ(wall.LayoutShearCapacityDiagram(surface, layout), 0);
    wall.m_bending[0].m_dCheckedHeight = 0.0;
    EXPECT_EQ(wall.LayoutResistMomentDiagram(surface, layout), 0);
}

TEST(WallInfo, MomentDiagramLayoutWorkedByHand) {
    // Measures as above; labels "812.5" (35 units) and "1234.6" (42); maxima 507 and 800, S = 1307.
    // Gaps 2b = 56 and b + trunc(3.6 L) = 28 + 68 = 96; V = 10 + 192 + 28 = 230; the rest of the
    // 2000 width: 2000 − 40 − 460 − 77 − 10 − 50 − 56 = 1307, scale 1307/1307 = 1; x0 = 25 + 0,
    // x1 = 25 + 230 + 28 = 283, axis 283 + 507 + 20 + 35 = 845, x3 = 28 + 845 + 800 + 20 + 42 = 1735,
    // x4 = 1760.
    CAbutTWallInfo wall;
    for (std::size_t f = 0; f < 2; ++f) {
        wall.m_bending[f].m_dCheckedHeight = 5.0;
        wall.m_bending[f].m_nGoverningCase = 0;
    }
    wall.m_bending[0].m_dMaxResisting = 812.5;
    wall.m_bending[0].m_dDiagramMax = -507.0;
    wall.m_bending[1].m_dMaxResisting = 1234.6;
    wall.m_bending[1].m_dDiagramMax = 800.0;
    RecordingSurface surface(MapMode::LoMetric, 300);
    CWallDiagramLayout layout;
    layout.right = 2000;
    layout.bottom = 1000;
    ASSERT_EQ(wall.LayoutResistMomentDiagram(surface, layout), 1);
    EXPECT_EQ(layout.textGap, 56);
    EXPECT_EQ(layout.textGap2, 96);
    EXPECT_DOUBLE_EQ(layout.horizontalScale, 1.0);
    EXPECT_EQ(layout.x, (std::array<std::int32_t, 4>{25, 283, 1735, 1760}));
    EXPECT_EQ(layout.xAxis, 845);
    EXPECT_EQ(layout.yTop, 57);
}

TEST(WallInfo, OptionNames) {
    EXPECT_STREQ(GetChangeHandlingName(1, 2), "定着位置から逆算");
    EXPECT_STREQ(GetChangeHandlingName(1, 3), "定着位置");
    EXPECT_STREQ(GetChangeHandlingName(0, 4), "計算上不要となる位置");
    EXPECT_STREQ(GetChangeHandlingName(2, 4), "");
    {
        test_support::GlobalsScope globals;
        g_CodeEdition = 1;
        EXPECT_STREQ(GetChangeHandlingName(1, -1), "定着位置から逆算");
    }
    EXPECT_STREQ(GetWallCalcRangeName(3), "入力する");
    EXPECT_STREQ(GetMomentMethodName(2), "１つの直線分布");
    EXPECT_STREQ(GetCutPositionName(1), "定着位置から逆算した位置");
}

}  // namespace
}  // namespace abutment
