// The column's bending check: the bending check positions of every list in use, the judgement of a
// case against its allowables, the check of a section with stresses worked by hand, and the
// re-check after the section list changed.

#include "common/model/forces/force_list.h"
#include "common/model/globals.h"
#include "common/rc/check/rc_section_calc.h"
#include "common/rc/rc_section_fixture.h"
#include "common/rc/section/rc_circle.h"
#include "pier/model/column/column_fixture.h"
#include "pier/model/column/pier_column_info.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace pier_column_moment_check_test {

using column_model_test::CaseResult;
using column_model_test::Section;
using pier::CPierColumnInfo;

struct Placed {
    double height;
    std::int32_t kinds;
    std::int32_t section;
    bool operator==(const Placed&) const = default;
};

// The positions other than division points, with their section index.
std::vector<Placed> Marked(const pier::CColumnMrListRoot& list) {
    std::vector<Placed> placed;
    for (std::size_t i = 0; i < list.GetCount(); ++i) {
        const pier::CColumnMrInfo* p = list.GetPosition(static_cast<std::ptrdiff_t>(i));
        if (p->m_nKinds != 0x1) placed.push_back({p->m_dHeight, p->m_nKinds, p->m_nSectionIndex});
    }
    return placed;
}

// A 9 m column with the faces of its four lists set and a section change at 4 m that changes the
// bars of face 0 only.
void ColumnWithChange(CPierColumnInfo& column) {
    for (int d = 0; d < 2; ++d) {
        for (int k = 0; k < 2; ++k) {
            column.m_momentPositions[d][k].m_dValues[0] = 9.0;
            column.m_momentPositions[d][k].m_nFace = pier::GetColumnFaceIndex(d, k);
        }
    }
    column.AddSection(Section(0x1, 0.0));
    auto change = Section(0x4, 4.0);
    change->GetBentRecord()->m_nChangeKinds[0] = 1;
    change->GetChangeInfo()->m_nChangeType[0] = 1;
    column.AddSection(std::move(change));
}

TEST(PierColumnMomentPositions, SectionChangesMarkTheFacesTheyLeave) {
    test_support::GlobalsScope globals;
    g_CodeEdition = 2;
    CPierColumnInfo column;
    ColumnWithChange(column);
    column.m_bSymmetricAxis = 0;  // two lists in the bridge axis
    ASSERT_EQ(column.BuildAllMomentPositions(), 1);
    // Face 1 (kind 0) keeps its bars at the change: both sides carry 0x2000. The side below
    // joins the division point at 4 m.
    EXPECT_EQ(Marked(column.m_momentPositions[0][0]),
              (std::vector<Placed>{{0.0, 0x2, 0}, {4.0, 0x2081, 0}, {4.0, 0x2100, 1}, {9.0, 0x4, 1}}));
    EXPECT_EQ(Marked(column.m_momentPositions[0][1]),
              (std::vector<Placed>{{0.0, 0x2, 0}, {4.0, 0x81, 0}, {4.0, 0x100, 1}, {9.0, 0x4, 1}}));
    EXPECT_EQ(column.m_momentPositions[0][0].GetCount(), 23u);  // base, top, 20 division points, 0x100
    // Symmetric bars across the bridge axis: only the first list.
    EXPECT_EQ(column.m_momentPositions[1][0].GetCount(), 23u);
    EXPECT_EQ(column.m_momentPositions[1][1].GetCount(), 0u);

    // A list of no face stays empty; a circle has one list whatever the option says.
    column.m_momentPositions[1][0].m_nFace = -1;
    column.GetSection(0, 1)->GetBentRecord()->SetSection(std::make_unique<CRcCircle>(800.0, 0.0));
    ASSERT_EQ(column.BuildAllMomentPositions(), 1);
    EXPECT_EQ(column.m_momentPositions[1][0].GetCount(), 0u);
    EXPECT_EQ(column.m_momentPositions[0][1].GetCount(), 0u);
    EXPECT_EQ(column.m_momentPositions[0][0].GetCount(), 23u);
}

TEST(PierColumnMomentPositions, ConfinedConcreteAddsTieZones) {
    test_support::GlobalsScope globals;
    g_CodeEdition = 4;
    CPierColumnInfo column;
    column.m_segment.m_nStressStrainLaw = 1;
    ColumnWithChange(column);
    column.m_bHollow = 1;
    column.m_dHollowBottom = 2.0;
    column.m_dHollowTop = 6.5;
    for (double y : {0.0, 3.0, 7.0}) {
        auto tie = std::make_unique<CRcShearConfinedArrInfo>();
        tie->m_dStoredValue = y;
        column.InsertTie(0, std::move(tie), -1);
    }
    ASSERT_EQ(column.BuildAllMomentPositions(), 1);
    // With ties a computed change marks every face; sections count at the hollow part and the
    // change; zones at the tie starts.
    const pier::CColumnMrListRoot& list = column.m_momentPositions[0][0];
    EXPECT_EQ(Marked(list), (std::vector<Placed>{{0.0, 0x2, 0},
                                                 {2.0, 0x9, 0},
                                                 {2.0, 0x10, 1},
                                                 {3.0, 0x801, 1},
                                                 {3.0, 0x1000, 1},
                                                 {4.0, 0x81, 1},
                                                 {4.0, 0x100, 2},
                                                 {6.5, 0x20, 2},
                                                 {6.5, 0x40, 2},
                                                 {7.0, 0x801, 2},
                                                 {7.0, 0x1000, 2},
                                                 {9.0, 0x4, 2}}));
    for (std::size_t i = 0; i < list.GetCount(); ++i) {
        const pier::CColumnMrInfo* p = list.GetPosition(static_cast<std::ptrdiff_t>(i));
        const int zone = p->m_dHeight < 3.0 || (p->m_dHeight == 3.0 && p->Has(0x800)) ? 0
                         : p->m_dHeight < 7.0 || (p->m_dHeight == 7.0 && p->Has(0x800)) ? 1
                                                                                         : 2;
        EXPECT_EQ(p->m_nTieZone, zone) << p->m_dHeight;
    }
    // Across the bridge axis there are no ties: no zones.
    EXPECT_EQ(column.m_momentPositions[1][0].GetPosition(0)->m_nTieZone, -1);
}

TEST(PierColumnMomentCheck, EachStressAgainstItsAllowable) {
    struct Case {
        const char* what;
        double sigmaC, sigmaS, sigmaSC;
        int passes;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Allowables σca 8, σsa 180, σsa' 160; σs' negative is compression.
    const Case cases[] = {
        {"all within", 7.9, 179.0, -150.0, 1},
        {"concrete over", 8.1, 100.0, -50.0, 0},
        {"tension bars over", 5.0, 181.0, -50.0, 0},
        {"compression bars over, the rest within", 5.0, 100.0, -161.0, 0},
        {"compression bars in tension, held to σsa", 5.0, 100.0, 170.0, 1},
        {"compression bars in tension over σsa", 5.0, 100.0, 181.0, 0},
        {"a stress that is not a number", 5.0, nan, -50.0, 0},
    };
    CPierColumnInfo column;
    for (const Case& c : cases) {
        CRcColumnMomentResult record;
        record.m_dSigmaCa = 8.0;
        record.m_dSigmaSa = 180.0;
        record.m_dSigmaSaC = 160.0;
        record.m_dSigmaC = c.sigmaC;
        record.m_dSigmaS = c.sigmaS;
        record.m_dSigmaSC = c.sigmaSC;
        record.SetMoment(120.0);
        record.m_dAxialForce = 30.0;
        CRcSectionCalc work;
        ASSERT_EQ(column.CheckCaseStresses(record, work, 0), 1) << c.what;
        EXPECT_EQ(record.m_nJudgement, c.passes) << c.what;
        EXPECT_EQ(record.IsCalculated(), 1);
        EXPECT_EQ(work.m_dM, 120.0);
        EXPECT_EQ(work.m_dN, 30.0);
    }
}

// σck 24, n 15, σca 8, σsa as given, σsa' 180 (N/mm²).
void Material(CPierColumnInfo& column, double sigmaSa) {
    CRcMember member = rc_test::SectionMember(0);
    member.m_nMinRebarRange = 0;
    member.m_dLapLength = 30.0;
    CRcMaterial& m = member.m_material;
    m.m_dConcreteModulus = 25000.0;
    m.m_concreteAllow.SetAllowableStress(kConcreteBendingCompression, 8.0);
    m.m_concreteAllow.SetAllowableStress(kConcreteAxialCompression, 6.5);
    m.m_rebarAllow.SetValue(kSteelAllowGeneral, sigmaSa);
    m.m_rebarAllow.SetValue(kSteelAllowCompression, 180.0);
    column.m_member.Copy(member);
}

// The base section: 1000 × 1000 mm, 3000 mm² at 100 mm from the upper and the lower edge; one case
// of the bridge axis with M = 500 kN·m and no axial force.
void BaseCase(CPierColumnInfo& column, CForceListRoot& forces) {
    auto base = Section(0x1, 0.0);
    auto rectangle = std::make_unique<CRcRectangle>(1000.0, 1000.0, 0.0, 0.0);
    rc_test::AddLayer(*rectangle, kFaceUpper, 100.0, 3000.0);
    rc_test::AddLayer(*rectangle, kFaceLower, 100.0, 3000.0);
    base->GetBentRecord()->SetSection(std::move(rectangle));
    auto result = CaseResult({.waterPressure = true});
    result->SetMoment(500.0);
    base->AddResult(0, std::move(result));
    column.AddSection(std::move(base));
    CForceList force;
    force.m_nDirection = 0;
    force.m_dMx = 500.0;
    force.m_dV = 0.0;
    forces.AddForceList(force);
}

TEST(PierColumnMomentCheck, SectionCheckedWithStressesWorkedByHand) {
    // Cracked section in pure bending, n = 15, b = 1000, d = 900, d' = 100, As = As' = 3000:
    // 500·x² + 90000·x − 45 000 000 = 0 gives x = 223.209 mm; I = b·x³/3 + n·As'·(x − d')² +
    // n·As·(d − x)² = 2.50021e10 mm⁴; σc = M·x/I = 4.464, σs = n·M·(d − x)/I = 203.02,
    // σs' = n·M·(x − d')/I = 36.96 (compression).
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    g_CodeEdition = 4;
    struct Case {
        double sigmaSa;
        std::int32_t failed;
    };
    for (const Case c : {Case{210.0, 0}, Case{180.0, 1}}) {
        CPierColumnInfo column;
        Material(column, c.sigmaSa);
        CForceListRoot forces;
        BaseCase(column, forces);
        ASSERT_EQ(column.RunMomentCheck(0, forces, 0), 1);
        const pier::CColumnMomentRoot* base = column.GetSection(0, 1);
        const auto* record = dynamic_cast<const CRcColumnMomentResult*>(base->GetResult(0, 0, 1));
        ASSERT_NE(record, nullptr);
        EXPECT_NEAR(record->m_dX, 223.209, 0.001);
        EXPECT_NEAR(record->m_dSigmaC, 4.4638, 0.0001);
        EXPECT_NEAR(record->m_dSigmaS, 203.020, 0.001);
        EXPECT_NEAR(record->m_dSigmaSC, -36.960, 0.001);
        EXPECT_EQ(record->m_dSigmaCa, 8.0);
        EXPECT_EQ(record->m_dSigmaSa, c.sigmaSa);
        EXPECT_EQ(record->m_dSigmaSaC, 180.0);
        EXPECT_EQ(record->m_nSigmaSOk, c.failed == 0 ? 1 : 0);
        EXPECT_EQ(record->m_nJudgement, c.failed == 0 ? 1 : 0);
        EXPECT_EQ(base->GetCalculatedCount(0), 1);
        EXPECT_EQ(base->GetNgCount(0), c.failed);
        // Both required-rebar records carry σsa' and σcaN of the case.
        EXPECT_EQ(record->m_needAs[0].m_dSigmaSaC, 180.0);
        EXPECT_EQ(record->m_needAs[1].m_dSigmaCaN, 6.5);
        EXPECT_EQ(base->m_dMaxAxialForce[0], 0.0);
    }
}

// The column formula A' = N/(0.008·σsa' + σca) of the older minimum-rebar rules takes the case's own
// design axial force, whichever rule reads it: the road-bridge code up to H6 (standard 0 by the
// edition), the expressway manuals S55 (2) and H2 (3), in the check of a section and in the re-check
// after the section list changed. By hand, N 1000 kN on the 1000 × 1000 mm base with σsa' 180 and
// the axial allowable σca 6.5 N/mm²: A' = 1000 × 1000/(0.008 × 180 + 6.5) = 1000000/7.94 =
// 125944.58 mm², 0.008·A' = 1007.557 mm², against 0.0015·Ac = 0.0015 × 1000000 = 1500 mm².
TEST(PierColumnMomentCheck, TheOlderColumnRulesTakeTheCasesAxialForce) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    const struct {
        const char* rule;
        std::int32_t standard;
        std::int32_t edition;
    } rules[] = {{"road-bridge code H6", 0, 2}, {"expressway S55", 2, 4}, {"expressway H2", 3, 4}};
    for (const auto& r : rules) {
        SCOPED_TRACE(r.rule);
        g_CodeEdition = r.edition;
        CPierColumnInfo column;
        Material(column, 210.0);
        column.m_member.m_material.m_nMinRebarStandard = r.standard;
        CForceListRoot forces;
        BaseCase(column, forces);
        forces.GetAt(0)->m_dV = 1000.0;
        auto* record = dynamic_cast<CRcColumnMomentResult*>(column.GetSection(0, 1)->GetResult(0, 0, 1));
        ASSERT_NE(record, nullptr);
        record->m_dAxialForce = 1000.0;
        const auto expectTheCasesForce = [&](const char* run) {
            SCOPED_TRACE(run);
            const CRcNeedAs& needAs = record->m_needAs[0];
            EXPECT_DOUBLE_EQ(needAs.m_dValue15, 1000.0)
                << "the axial force of A' is the case's design axial force N 1000 kN, not " << needAs.m_dValue15;
            EXPECT_NEAR(needAs.m_dAsMin1, 0.008 * 1000000.0 / 7.94, 0.001)
                << "0.008·A' = 0.008 × 1000000/(0.008 × 180 + 6.5) = 1007.557 mm²";
            EXPECT_NEAR(needAs.m_dAsMin2, 1500.0, 1e-6) << "0.0015·Ac";
            EXPECT_NEAR(needAs.m_dAsMin, 1500.0, 1e-6) << "the larger of 0.008·A' and 0.0015·Ac";
        };
        ASSERT_EQ(column.RunMomentCheck(0, forces, 0), 1);
        expectTheCasesForce("the check of the section");
        record->m_needAs[0].m_dValue15 = record->m_needAs[0].m_dAsMin1 = 0.0;
        ASSERT_EQ(column.RecheckAllSections(), 1);
        expectTheCasesForce("the re-check");
    }
}

TEST(PierColumnMomentCheck, StoringTheOutcomeRefreshesTheBaseSummaries) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    CPierColumnInfo column;
    Material(column, 210.0);
    CForceListRoot forces;
    BaseCase(column, forces);
    column.SetShearDone(1);
    EXPECT_EQ(column.CalcSectionMoment(0, forces, 0), 1);
    EXPECT_EQ(column.IsMomentDone(), 1);
    EXPECT_EQ(column.IsShearDone(), 0);
    EXPECT_EQ(column.HasWaterPressure(0), 1);

    // A missing force record fails the check and the section's results are not valid.
    CForceListRoot none;
    EXPECT_EQ(column.CalcSectionMoment(0, none, 0), 0);
    EXPECT_EQ(column.GetSectionResultFlag(0), 0);
    EXPECT_EQ(column.RunMomentCheck(0, forces, 5), 0);
    EXPECT_EQ(column.RunMomentCheck(2, forces, 0), 0);
}

TEST(PierColumnMomentCheck, AChangeOfAnotherDirectionIsNotChecked) {
    CPierColumnInfo column;
    column.AddSection(Section(0x1, 0.0));
    auto change = Section(0x4, 4.0);
    change->GetChangeInfo()->m_nChangeType[3] = 1;  // changes across the bridge axis only
    change->AddResult(0, CaseResult({}));
    change->SetNgCount(0, 3);
    column.AddSection(std::move(change));
    CForceListRoot forces;
    EXPECT_EQ(column.RunMomentCheck(0, forces, 1), 1);
    EXPECT_EQ(column.GetSection(1, 1)->GetCalculatedCount(0), 0);
    EXPECT_EQ(column.GetSection(1, 1)->GetNgCount(0), 0);
    EXPECT_EQ(column.GetSection(1, 1)->GetResult(0, 0, 1)->IsCalculated(), 0);
}

TEST(PierColumnMomentCheck, RecheckKeepsTheBaseAndTheHollowSection) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    CPierColumnInfo column;
    Material(column, 180.0);
    CForceListRoot forces;
    BaseCase(column, forces);
    ASSERT_EQ(column.RunMomentCheck(0, forces, 0), 1);
    // The hollow section (kind 0x3 as the wizard may leave it) has the base's case but no bars;
    // a computed change above it goes.
    auto hollow = Section(0x3, 2.0);
    hollow->GetBentRecord()->SetSection(std::make_unique<CRcRectangle>(1000.0, 1000.0, 0.0, 0.0));
    auto result = CaseResult({});
    result->SetMoment(500.0);
    result->m_dIncreaseFactor = 1.0;
    hollow->AddResult(0, std::move(result));
    column.AddSection(std::move(hollow));
    column.AddSection(Section(0x4, 5.0));

    ASSERT_EQ(column.RecheckAllSections(), 1);
    ASSERT_EQ(column.GetSectionCount(), 2u);
    const pier::CColumnMomentRoot* rechecked = column.GetSection(1, 1);
    EXPECT_EQ(rechecked->m_nSectionKind, 0x2);
    EXPECT_EQ(rechecked->GetSection()->GetLayerCount(kFaceUpper), 1);  // the base section's bars
    auto* record = dynamic_cast<CRcStressAnswerInfo*>(rechecked->GetResult(0, 0, 1));
    EXPECT_NEAR(record->m_dSigmaS, 203.020, 0.001);  // the same section as the base: same stresses
    const auto* needAs = record->GetNeedAs(0);
    ASSERT_NE(needAs, nullptr);
    EXPECT_GT(needAs->m_dAsRequired, 0.0);
    // The re-check judges with the allowables the record carries (σsa 180, no σca): it fails.
    EXPECT_EQ(rechecked->GetNgCount(0), 1);
    EXPECT_EQ(column.GetSection(0, 1)->GetNgCount(0), 1);  // σs 203 > σsa 180
}

}  // namespace pier_column_moment_check_test
