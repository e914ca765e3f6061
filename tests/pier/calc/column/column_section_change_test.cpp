// Where the column's reduced bars may start: the lap length, the crossing of capacity and demand
// with its refinement, the level-2 anchorage rule, and the design forces of every case variant.

#include "pier/calc/column/column_section_change.h"

#include "common/model/forces/force_list.h"
#include "common/model/globals.h"
#include "common/rc/materials/steel_bar_table.h"
#include "common/rc/steel_bar_table_scope.h"
#include "pier/calc/column/column_fixture.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>

namespace pier::calc {
namespace column_section_change_test {

using namespace ColumnKind;

// Samples whose demand and capacity the test gives as functions of the height.
class AnalyticChange : public ColumnSectionChange {
public:
    using ColumnSectionChange::ColumnSectionChange;
    using ColumnSectionChange::FindLevel2ChangePosition;
    using ColumnSectionChange::FindSteelStressHeight;

    std::function<double(double)> demand, capacity;
    int sampled = 0;

protected:
    int SampleColumnMoments(const CColumnMrListRoot&, int, double from, double to, SampleMode,
                            std::vector<Sample>& samples) override {
        ++sampled;
        samples.assign(11, Sample{});
        for (int k = 0; k < 11; ++k) {
            samples[static_cast<std::size_t>(k)].z = from + (to - from) * (k + 1) / 10.0;
            samples[static_cast<std::size_t>(k)].designMoment = demand(samples[static_cast<std::size_t>(k)].z);
        }
        return 1;
    }
    int CalcSampleCapacities(std::vector<Sample>& samples, int, int, SampleMode, int) override {
        for (Sample& s : samples) s.capacity = s.steelStress = capacity(s.z);
        return 1;
    }
};

// Capacities and steel stresses of the reduced section that the test gives as functions of the
// height, at the check positions and at the samples alike.
class ChangeByHeight : public ColumnSectionChange {
public:
    using ColumnSectionChange::ColumnSectionChange;

    std::function<double(double)> capacity, steelStress;

protected:
    int CapacityOfSection(CRcBase&, int, int, SampleMode mode, double z, double, double, int, double& value) override {
        value = mode == SampleMode::Stress ? steelStress(z) : capacity(z);
        return 1;
    }
};

class ColumnSectionChangeTest : public testing::Test {
protected:
    void SetUp() override {
        g_UnitSystem = 1;
        g_CodeEdition = 2;
    }

    // A list from the base to the top at every metre, with its demand and capacity.
    void FillList(std::int32_t extraKinds = 0, double extraAt = -1.0) {
        list.DeleteAllPositions();
        for (int z = 0; z <= 10; ++z) {
            const std::int32_t kinds = (z == 0 ? kBase : z == 10 ? kTop : kDivision) | (z == extraAt ? extraKinds : 0);
            list.AddMomentPosition(0, z, kinds, 0);
        }
        for (std::size_t i = 0; i < list.GetCount(); ++i) {
            CColumnMrInfo& p = *list.GetPosition(static_cast<std::ptrdiff_t>(i));
            p.m_dDesignMoment = change.demand(p.m_dHeight);
            p.m_dCapacityMoment = change.capacity(p.m_dHeight);
        }
    }

    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope{messages};
    CTarvoStructPier pier = column_test::Pier();
    CPierColumnInfo column;
    column_test::StubForces forces;
    AnalyticChange change{pier, column, forces};
    CColumnMrListRoot list;
};

// A moment falling linearly from 1000 at the base to 0 at 10 m against a capacity of 600: they cross
// at 10·(1 − 0.6) = 4.0 m; the crossing between the positions 4 and 5 is refined until the demand is
// within 0.01 of the capacity or the bracket is narrower than a millimetre.
TEST_F(ColumnSectionChangeTest, CrossingOfDemandAndCapacity) {
    change.demand = [](double z) { return 1000.0 * (10.0 - z) / 10.0; };
    change.capacity = [](double) { return 600.0; };
    FillList();
    const double ho = change.FindCapacityCrossing(list, 0, 0, ColumnSectionChange::SampleMode::Resisting, 0);
    EXPECT_NEAR(ho, 4.0, 0.001);
    EXPECT_GE(ho, 4.0 - 1e-9);
    EXPECT_GT(change.sampled, 0);

    // Above a section change the failing position's height is taken as it is.
    change.sampled = 0;
    change.demand = [](double z) { return 1000.0 * (10.0 - z) / 10.0; };
    FillList(kChangeAbove, 4.0);  // 3 m fails; the section above it starts at 4 m
    EXPECT_DOUBLE_EQ(change.FindCapacityCrossing(list, 0, 0, ColumnSectionChange::SampleMode::Resisting, 0), 3.0);
    EXPECT_EQ(change.sampled, 0);
}

TEST_F(ColumnSectionChangeTest, NothingFailsOrEvenTheTopFails) {
    change.demand = [](double z) { return 1000.0 * (10.0 - z) / 10.0; };
    change.capacity = [](double) { return 2000.0; };
    FillList();
    EXPECT_EQ(change.FindCapacityCrossing(list, 0, 0, ColumnSectionChange::SampleMode::Resisting, 0), 0.0);
    change.capacity = [](double) { return -1.0; };  // nothing carried: even the top falls short
    change.demand = [](double) { return 100.0; };
    FillList();
    EXPECT_EQ(change.FindCapacityCrossing(list, 0, 0, ColumnSectionChange::SampleMode::Resisting, 0), 10.0);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, kChangeResistingTooSmall);
}

// From edition 3 the bars may end where h·(1 − Myi/(2·MyB)) + D reaches the height: with the yield
// moment falling as MyB·(1 − z/20), h = 10 and D = 1.5, z = 10·(0.5 + z/40) + 1.5 gives
// z = 6.5/0.75 = 8.6667 m, rounded up to the millimetre.
TEST_F(ColumnSectionChangeTest, Level2AnchorageRule) {
    g_CodeEdition = 4;
    change.demand = [](double) { return 0.0; };
    change.capacity = [](double z) { return 5000.0 * (1.0 - z / 20.0); };
    double Myi = 0.0;
    const double z = change.FindLevel2ChangePosition(list, 0, 0, 10.0, 1.5, 5000.0, Myi);
    EXPECT_NEAR(z, 8.667, 1e-9);
    EXPECT_NEAR(Myi, 5000.0 * (1.0 - 8.6667 / 20.0), 1.0);
    // A yield moment that never falls far enough: the requirement at the top is taken.
    change.capacity = [](double) { return 0.0; };
    EXPECT_NEAR(change.FindLevel2ChangePosition(list, 0, 0, 10.0, 1.5, 5000.0, Myi), 11.5, 1e-9);
}

// A column whose height is not a number (a damaged record) never narrows a bracket: each search
// gives up after its bounded refinements with its message and fails, instead of running forever.
TEST_F(ColumnSectionChangeTest, SearchesThatDoNotSettleStop) {
    forces.Hc = std::numeric_limits<double>::quiet_NaN();
    change.demand = [](double) { return 0.0; };
    change.capacity = [](double z) { return 100.0 - z; };
    list.m_nFace = 0;
    double Myi = 0.0;
    const struct {
        const char* what;
        std::function<double()> search;
    } searches[] = {
        {"level-2 anchorage", [&] { return change.FindLevel2ChangePosition(list, 0, 0, 10.0, 1.5, 5000.0, Myi); }},
        {"steel stress", [&] { return change.FindSteelStressHeight(list, 0, 0, 0.0, 50.0); }},
    };
    for (const auto& s : searches) {
        SCOPED_TRACE(s.what);
        messages.Clear();
        change.sampled = 0;
        EXPECT_EQ(s.search(), -1.0);
        EXPECT_EQ(change.sampled, ColumnSectionChange::kMaxRefinements);
        ASSERT_EQ(messages.Shown().size(), 1u);
        EXPECT_EQ(messages.Shown()[0].text, kChangeSearchUnsettled);
    }
}

// Before edition 3, one welded face (type 2) of direction 0; the design moment falls from 1000 at
// the base to 0 at the top (10 m) and the reduced section resists 600: the theoretical cut-off ho is
// where 1000 − 100·z = 600, 4.0 m. Its steel stress 200 − 20·z falls to α·σsa = 0.5·200 = 100 at
// 5.0 m (found to the millimetre, upward). The lap length is the factor times the D25 (25.4 mm):
// 30 → 0.762, 60 → 1.524 m. Adopted: max(ho + la, 5.0), 5.0 for the shorter lap, 5.524 for the
// longer. The other faces do not change and the welded face governs.
TEST_F(ColumnSectionChangeTest, WeldedFaceBeforeEdition3) {
    rc_test::SteelBarTableScope table{{}};
    ASSERT_EQ(LoadSteelBarTable(), 1);
    column.m_member.m_material.m_strSteelGrade = "SD345";
    column.m_member.m_dAllowReduction = 0.5;
    column.AddSection(column_test::Section(ColumnSectionKind::kBaseSection, 0.0));
    auto reduced = column_test::Section(ColumnSectionKind::kChangeSection, 0.0);
    forces.cases[0] = {1000.0, -100.0, 0.0, 0.0, 0.0};
    column.m_nMomentMethod = 1;
    CColumnMrListRoot& faceList = column.m_momentPositions[0][0];
    faceList.m_nFace = 0;
    faceList.m_nCaseIndex = 0;
    faceList.m_dValues[CColumnMrListRoot::kSigmaSa] = 200.0;
    ChangeByHeight byHeight{pier, column, forces};
    byHeight.capacity = [](double) { return 600.0; };
    byHeight.steelStress = [](double z) { return 200.0 - 20.0 * z; };

    // The first list of direction 0 checks the record's face 1.
    constexpr std::size_t kFace = 1;
    for (const double factor : {30.0, 60.0}) {
        SCOPED_TRACE(factor);
        column.m_member.m_dLapLength = factor;
        const double la = factor * 25.4 / 1000.0;
        CColumnChangeInfo record;
        ASSERT_EQ(byHeight.CalcColumnSectionChange(1, ColumnChangeArrangement{reduced->GetSection(), {0, 2, 0, 0}}, record), 1);
        const auto& rows = record.m_dValues;
        EXPECT_DOUBLE_EQ(rows[0][kFace], 4.0);
        EXPECT_DOUBLE_EQ(record.m_dValue0, 4.0);
        EXPECT_DOUBLE_EQ(rows[3][kFace], la);
        EXPECT_DOUBLE_EQ(rows[4][kFace], 4.0 + la);
        EXPECT_GE(rows[5][kFace], 5.0);
        EXPECT_LE(rows[5][kFace], 5.001);
        EXPECT_DOUBLE_EQ(rows[10][kFace], std::max(4.0 + la, rows[5][kFace]));
        EXPECT_EQ(record.m_nFaceActive[kFace], 1);
        for (std::size_t face : {0u, 2u, 3u}) EXPECT_EQ(rows[0][face], -1.0) << face;  // never computed
        EXPECT_EQ(record.m_nWord1, static_cast<std::int32_t>(kFace));
        EXPECT_DOUBLE_EQ(record.m_dValue1, rows[10][kFace]);
    }
    // A change in which no face changes finds no cut-off at all: it fails.
    CColumnChangeInfo none;
    EXPECT_EQ(byHeight.CalcColumnSectionChange(1, ColumnChangeArrangement{reduced->GetSection(), {0, 0, 0, 0}}, none), 0);
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(ColumnSectionChangeTest, LapLengthFaceAndRounding) {
    rc_test::SteelBarTableScope table{{}};
    ASSERT_EQ(LoadSteelBarTable(), 1);
    column.m_member.m_material.m_strSteelGrade = "SD345";
    auto previous = column_test::Section(ColumnSectionKind::kBaseSection, 0.0);
    auto reduced = column_test::Section(ColumnSectionKind::kChangeSection, 0.0);
    reduced->GetSection()->GetBarLayer(0, 0)->SetBarName("D32");
    // 30 nominal diameters of the larger bar: D32 (31.8 mm) 0.954 m, D25 (25.4 mm) 0.762 m; a face
    // without bars gives none.
    EXPECT_DOUBLE_EQ(change.CalcLapLength(*previous->GetSection(), *reduced->GetSection(), 0), 0.954);
    EXPECT_DOUBLE_EQ(change.CalcLapLength(*previous->GetSection(), *reduced->GetSection(), 1), 0.762);
    EXPECT_EQ(change.CalcLapLength(*previous->GetSection(), *reduced->GetSection(), 2), 0.0);

    const struct {
        int direction, side, face;
        double sign;
    } faces[] = {{0, 0, 0, -1.0}, {0, 1, 1, 1.0}, {1, 0, 3, -1.0}, {1, 1, 2, 1.0}};
    for (const auto& f : faces) {
        int face = -1;
        double sign = 0.0;
        ColumnSectionChange::GetColumnFaceAndSign(f.direction, f.side, face, sign);
        EXPECT_EQ(face, f.face);
        EXPECT_EQ(sign, f.sign);
    }
    EXPECT_DOUBLE_EQ(RoundUpToMillimetre(4.0002, 0.00001), 4.001);
    EXPECT_DOUBLE_EQ(RoundUpToMillimetre(4.000005, 0.00001), 4.0);
    EXPECT_DOUBLE_EQ(RoundUpToMillimetre(4.0006, 0.00001), 4.001);
}

// Every case of the direction for the column: an ordinary case without and with buoyancy (water code
// 2), a case with inertia both ways twice over (code 1: with buoyancy only), one to the left.
TEST_F(ColumnSectionChangeTest, CaseForcesOfEveryVariant) {
    forces.cases[0] = {100.0, 0.0, 1000.0, 0.0, 10.0};
    forces.cases[1] = {200.0, 0.0, 1000.0, 0.0, 20.0};
    forces.cases[2] = {300.0, 0.0, 1000.0, 0.0, 30.0};
    forces.records[1]->m_inertiaDirection = CaseInertiaDirection::Both;
    forces.records[2]->m_inertiaDirection = CaseInertiaDirection::Left;
    column.m_nSpare[0] = {2, 1};
    column.m_nMomentMethod = 1;
    CForceListRoot records;
    auto results = CPierColumnInfo::CreateSection(0);
    ASSERT_EQ(change.CalcColumnCaseForces(records, results.get(), 0, 0.0), 1);
    const struct {
        int caseIndex, inertia, buoyancy;
        double M;
    } expected[] = {{0, 0, 0, 100.0}, {0, 0, 1, 100.0}, {1, 1, 1, 200.0}, {1, 2, 1, 200.0}, {2, 1, 1, 300.0}};
    ASSERT_EQ(records.GetCount(), std::size(expected));
    ASSERT_EQ(results->GetResultCount(0), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const CForceList& F = *records.GetAt(static_cast<std::ptrdiff_t>(i));
        EXPECT_EQ(F.m_nCaseIndex, expected[i].caseIndex) << i;
        EXPECT_EQ(F.m_nInertiaDirection, expected[i].inertia) << i;
        EXPECT_EQ(F.m_nBuoyancy, expected[i].buoyancy) << i;
        // The bar design of the section reads the design moment from Mx.
        EXPECT_EQ(F.m_dMx, expected[i].M) << i;
        const CRcResultBase& r = *results->GetResult(0, static_cast<std::ptrdiff_t>(i), 1);
        EXPECT_EQ(r.GetMoment(), expected[i].M) << i;
        EXPECT_EQ(r.GetBuoyancy(), expected[i].buoyancy) << i;
    }
}

}  // namespace column_section_change_test
}  // namespace pier::calc
