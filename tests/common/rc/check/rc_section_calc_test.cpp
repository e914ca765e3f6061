// The section calculation service: required tension bars by trial solutions, by the lever arm and
// by the yield moment, the yield state and balanced bars, and the resisting moment, against hand
// calculations; and the searches that must end with their message instead of running on.

#include "common/model/forces/force_list.h"
#include "common/rc/check/rc_need_as.h"
#include "common/rc/section/rc_circle.h"
#include "common/rc/section/rc_rectangle.h"
#include "common/rc/check/rc_section_calc.h"
#include "common/rc/check/rc_stress_answer.h"
#include "common/rc/check/rc_yield_moment_info.h"
#include "platform/core/message_service.h"
#include "../rc_section_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

using platform::RecordingMessageService;
using platform::ScopedMessageService;
using rc_test::AddLayer;
using rc_test::SectionMember;

// A member whose cases allow σsa in tension and compression and σca in the concrete.
CRcMember AllowingMember(double sigmaSa, double sigmaCa, int checkPosition = 1) {
    CRcMember member = SectionMember(checkPosition);
    member.m_material.m_rebarAllow.SetValue(kSteelAllowGeneral, sigmaSa);
    member.m_material.m_rebarAllow.SetValue(kSteelAllowCompression, sigmaSa);
    member.m_material.m_concreteAllow.SetAllowableStress(kConcreteBendingCompression, sigmaCa);
    return member;
}

CForceList Case(double M, double N = 0.0) {
    CForceList forces;
    forces.m_dMx = M;
    forces.m_dV = N;
    return forces;
}

std::vector<std::string> Texts(const RecordingMessageService& messages) {
    std::vector<std::string> texts;
    for (const auto& shown : messages.Shown()) texts.push_back(shown.text);
    return texts;
}

// A slab-like section 1000 wide with one bar layer at cover 100.
class SectionCalc : public ::testing::Test {
protected:
    void UseSection(double height) {
        section = std::make_unique<CRcRectangleSingle>(height, 1000.0, 0.0, 0.0);
        AddLayer(*section, 0, 100.0, 3000.0);
        calc.m_pSection = section.get();
    }
    double RequiredArea(const CRcMember& member, double M) {
        CForceListRoot cases;
        cases.AddForceList(Case(M));
        double maxArea = 0.0;
        EXPECT_EQ(calc.CalcNeedAsForCases(member, &cases, -1, 0, maxArea, nullptr), 1);
        return maxArea;
    }

    RecordingMessageService messages;
    ScopedMessageService scoped{messages};
    std::unique_ptr<CRcBase> section;
    CRcSectionCalc calc;
};

TEST_F(SectionCalc, RequiredAreaWhereTheSteelReachesItsAllowable) {
    // h = 1000, d = 900, M = 300 kN·m, σsa = 180, σca = 10 (not governing), n = 15.
    // Singly reinforced: σs = M/(As·(d − x/3)) with x = k·d, k = −np + √((np)² + 2np), p = As/(b·d).
    // As = 2003.58 mm²: p = 0.0022262, np = 0.033393, k = 0.227185, x = 204.467, jd = 831.844;
    // σs = 300e6/(2003.58·831.844) = 180.00 N/mm²; σc = 2·300e6/(1000·204.467·831.844) = 3.53.
    UseSection(1000.0);
    EXPECT_NEAR(RequiredArea(AllowingMember(180.0, 10.0), 300.0), 2003.58, 0.5);
    EXPECT_EQ(calc.m_nGoverningCase, 0);
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(SectionCalc, RequiredAreaWhereTheConcreteReachesItsAllowable) {
    // h = 500, d = 400, M = 200 kN·m, σsa = 1000 (not governing), σca = 5. As = 14641 mm²:
    // np = 0.549038, k = 0.633974, x = 253.590, jd = 315.470; σc = 2·200e6/(1000·253.590·315.470)
    // = 5.000 N/mm² (σs = 200e6/(14641·315.470) = 43.3). σc changes by 0.00007 per mm² there, so
    // the search's stress tolerance of 0.001 allows about 15 mm².
    UseSection(500.0);
    const double area = RequiredArea(AllowingMember(1000.0, 5.0), 200.0);
    EXPECT_NEAR(area, 14641.0, 20.0);
}

TEST_F(SectionCalc, LeverArmFormulaAndItsMissingAllowable) {
    // As = |M|·10⁶/σsa/(0.85·d) = 300e6/180/(0.85·900) = 2178.65 mm².
    UseSection(1000.0);
    calc.m_nLeverArm = 1;
    EXPECT_NEAR(RequiredArea(AllowingMember(180.0, 10.0), 300.0), 2178.65, 0.01);

    // No allowable steel stress: a failure with its message, not an infinite area.
    CForceListRoot cases;
    cases.AddForceList(Case(300.0));
    double maxArea = 0.0;
    EXPECT_EQ(calc.CalcNeedAsForCases(AllowingMember(0.0, 10.0), &cases, -1, 0, maxArea, nullptr), 0);
    EXPECT_EQ(maxArea, 0.0);
    EXPECT_EQ(Texts(messages), std::vector<std::string>{"必要鉄筋量の計算に失敗しました"});
}

TEST_F(SectionCalc, SignFilterPicksTheCasesAndTheLargestAreaGoverns) {
    section = std::make_unique<CRcRectangleDbl>(1000.0, 1000.0, 0.0, 0.0);
    AddLayer(*section, 0, 100.0, 3000.0);
    AddLayer(*section, 1, 100.0, 3000.0);
    calc.m_pSection = section.get();
    const CRcMember member = AllowingMember(180.0, 10.0);
    CForceListRoot cases;
    cases.AddForceList(Case(100.0));
    cases.AddForceList(Case(-300.0));
    cases.AddForceList(Case(200.0));

    double all = 0.0;
    ASSERT_EQ(calc.CalcNeedAsForCases(member, &cases, -1, 0, all, nullptr), 1);
    EXPECT_EQ(calc.m_nGoverningCase, 1);
    EXPECT_NEAR(all, 2003.58, 0.5);  // as the single section above: the lower face in tension

    double positive = 0.0;
    ASSERT_EQ(calc.CalcNeedAsForCases(member, &cases, -1, 1, positive, nullptr), 1);
    EXPECT_EQ(calc.m_nGoverningCase, 2);
    EXPECT_LT(positive, all);

    double one = 0.0;
    ASSERT_EQ(calc.CalcNeedAsForCases(member, &cases, 0, 0, one, nullptr), 1);
    EXPECT_EQ(calc.m_nGoverningCase, 0);
    EXPECT_LT(one, positive);

    double missing = 0.0;
    EXPECT_EQ(calc.CalcNeedAsForCases(member, &cases, 5, 0, missing, nullptr), 0);
}

TEST_F(SectionCalc, AStartThatAlreadySatisfiesBothStressesIsKept) {
    UseSection(1000.0);
    const CRcMember member = AllowingMember(180.0, 10.0);
    section->SetDirection(0);
    calc.m_dM = 0.001;
    section->CalcRebarSums(member, calc.m_dM);
    CRcCoverPair covers;
    covers.m_dCover0 = 100.0;
    for (double start : {0.0, 5000.0}) {
        CRcStressAnswerInfo answer;
        answer.SetMoment(calc.m_dM);
        section->CalcSectionProperties(member, &answer);
        CRcNeedAs record;
        record.m_dSigmaSa = 180.0;
        record.m_dSigmaCa = 10.0;
        record.m_dAsRequired = start;
        ASSERT_EQ(calc.SearchRequiredRebar(member, &answer, &covers, &record), 1);
        // From the forced start of 0.1 mm² no bars are needed; a larger start is not given back.
        EXPECT_EQ(record.m_dAsRequired, start);
    }
}

// Yield state of b = 1000, H = 1000, As = 3000 mm² at d = 900, σsy = 345, Es = 200000, σck = 24,
// worked out with the continuous parabola: εc = εsy·x/(d − x), C = b·x·0.85·σck·(500·εc − 83333·εc²)
// = σsy·As = 1035000 N gives x = 210.83 mm, εc = 0.000528; the block's moment about mid-depth plus
// T·(d − H/2) gives My = 857.01 kN·m; φy = εc/(x/1000) = 0.002503 1/m.
constexpr double kYieldMoment = 857.01;

TEST_F(SectionCalc, YieldStateOfALumpedTensionSteel) {
    UseSection(1000.0);
    const CRcMember member = SectionMember();
    CRcFootingYieldMomentInfo record;
    record.m_dSigmaSy = 345.0;
    record.m_dEpsSy = 345.0 / 200000.0;
    record.m_dD = 900.0;
    const CRcLumpedSteel steel{3000.0, 900.0};
    ASSERT_EQ(calc.CalcYieldState(member, &record, &steel, -1), 1);
    EXPECT_NEAR(record.m_dX, 210.83, 0.5);  // the strips of 0.02 H round the block a little
    EXPECT_NEAR(record.m_dMy, kYieldMoment, 0.5);
    EXPECT_NEAR(record.m_dPhiY, 0.002503, 0.00001);
}

TEST_F(SectionCalc, RequiredAreaByTheYieldMoment) {
    UseSection(1000.0);
    calc.m_nMode = 2;
    calc.m_nYieldMethod = 1;
    EXPECT_NEAR(RequiredArea(AllowingMember(180.0, 10.0), kYieldMoment), 3000.0, 3.0);
}

TEST_F(SectionCalc, YieldMomentBeyondAnyReinforcementFailsWithItsMessage) {
    UseSection(1000.0);
    calc.m_nMode = 2;
    calc.m_nYieldMethod = 1;
    CForceListRoot cases;
    cases.AddForceList(Case(1e7));
    double maxArea = 0.0;
    EXPECT_EQ(calc.CalcNeedAsForCases(AllowingMember(180.0, 10.0), &cases, -1, 0, maxArea, nullptr), 0);
    EXPECT_EQ(Texts(messages), std::vector<std::string>{"降伏曲げﾓｰﾒﾝﾄの計算に失敗しました"});
}

TEST_F(SectionCalc, BalancedBarsUseTheCentroidDepth) {
    // Asb = 0.85·β·d·b·εcu·σck/((εsy + εcu)·σsy) with β = 0.8, εsy = 0.001725:
    // d = 900: 0.68·900·1000·0.0035·24/(0.005225·345) = 51408/1.802625 = 28518.41 mm², pb = 3.1687 %.
    struct Case {
        int rule;
        double d;
    };
    for (const Case c : {Case{1, 900.0}, Case{0, 895.0}}) {
        section = std::make_unique<CRcRectangleSingle>(1000.0, 1000.0, 0.0, 0.0);
        if (c.rule == 1) {
            AddLayer(*section, 0, 100.0, 3000.0);
        } else {
            // Outermost bars at 920 for the yield state; Asb at H − centroid = 1000 − 105 = 895.
            AddLayer(*section, 0, 80.0, 1500.0);
            AddLayer(*section, 0, 130.0, 1500.0);
        }
        calc.m_pSection = section.get();
        const CRcMember member = SectionMember(c.rule);
        section->CalcRebarSums(member, 1.0);
        CRcFootingYieldMomentInfo record;
        ASSERT_EQ(calc.CalcBalancedRebar(member, &record, 0), 1);
        EXPECT_EQ(record.m_nStressState, kStressPartialCompression);
        EXPECT_DOUBLE_EQ(record.m_dD, c.d);
        EXPECT_EQ(record.m_dAs, 3000.0);
        EXPECT_NEAR(record.m_dBalancedAs, 28518.41 * c.d / 900.0, 0.01);
        EXPECT_NEAR(record.m_dBalancedRatio, 3.16871, 0.00001);
        EXPECT_NEAR(record.m_dBalancedAsHalf, record.m_dBalancedAs / 2.0, 1e-9);
    }
}

TEST_F(SectionCalc, ResistingMomentWhereSteelOrConcreteReachTheirAllowable) {
    // b = 1000, d = 900, As = 3000, n = 15: k = 0.270156, x = 243.141, jd = 818.953 mm.
    // Steel: Mr = σsa·As·jd = 180·3000·818.953 = 442.235 kN·m (σc there 4.44 < 10).
    // Concrete at σca = 3: Mr = σca·b·x·jd/2 = 3·1000·243.141·818.953/2 = 298.681 kN·m.
    UseSection(1000.0);
    const CRcMember member = SectionMember();
    CRcStressAnswerInfo answer;
    calc.m_dSigmaSa = 180.0;
    calc.m_dSigmaCa = 10.0;
    ASSERT_EQ(calc.CalcResistingMoment(member, &answer, 1), 1);
    EXPECT_NEAR(calc.m_dM, 442.235, 0.3);
    EXPECT_NEAR(answer.m_dSigmaS, 180.0, 0.1);

    calc.m_dSigmaCa = 3.0;
    ASSERT_EQ(calc.CalcResistingMoment(member, &answer, 1), 1);
    EXPECT_NEAR(calc.m_dM, 298.681, 0.2);
    EXPECT_LE(answer.m_dSigmaC, 3.001);
}

TEST_F(SectionCalc, ResistingMomentOfANegativeMomentIsNegative) {
    section = std::make_unique<CRcRectangleDbl>(1000.0, 1000.0, 0.0, 0.0);
    AddLayer(*section, 1, 100.0, 3000.0);
    calc.m_pSection = section.get();
    calc.m_dSigmaSa = 180.0;
    calc.m_dSigmaCa = 10.0;
    CRcStressAnswerInfo answer;
    CRcSectionForces point{0.0, 0.0, 0.0, section.get()};
    CRcSectionForces* points[] = {&point};
    ASSERT_EQ(calc.CalcResistingMomentForCases(SectionMember(), points, 2), 1);
    EXPECT_NEAR(point.result, -442.235, 0.3);
}

TEST_F(SectionCalc, ResistingMomentThatIsNeverReachedEndsWithItsMessage) {
    // An allowable steel stress no moment of the stepping range reaches.
    UseSection(1000.0);
    calc.m_dSigmaSa = 1e9;
    calc.m_dSigmaCa = 1e9;
    CRcStressAnswerInfo answer;
    EXPECT_EQ(calc.CalcResistingMoment(SectionMember(), &answer, 1), 0);
    EXPECT_EQ(Texts(messages), std::vector<std::string>{"抵抗ﾓｰﾒﾝﾄの計算に失敗しました"});

    messages.Clear();
    calc.m_dSigmaSa = 0.0;  // nothing to reach
    EXPECT_EQ(calc.CalcResistingMoment(SectionMember(), &answer, 1), 0);
    EXPECT_EQ(Texts(messages), std::vector<std::string>{"抵抗ﾓｰﾒﾝﾄの計算に失敗しました"});
}

// Bars added on the compression side of a section that has only its tension bars: the stress
// solution becomes that of a doubly reinforced section.
// b = 1000, h = 500, As = 2000 at cover 50 (d = 450), As' = 1000 at d' = 50, n = 15, M = 150 kN·m.
// x from b·x²/2 + n·As'·(x − d') = n·As·(d − x): 500·x² + 45000·x − 14 250 000 = 0,
//   x = (−45000 + √(45000² + 4·500·14.25e6))/1000 = (−45000 + 174 714.0)/1000 = 129.714 mm;
// Icr = b·x³/3 + n·As'·(x − d')² + n·As·(d − x)² = 727.51e6 + 95.31e6 + 3077.49e6 = 3900.32e6 mm⁴;
// σc = M·x/Icr = 150e6·129.714/3900.32e6 = 4.989, σs = n·σc·(d − x)/x = 15·4.989·320.286/129.714
//   = 184.77, σs' = −n·σc·(x − d')/x = −15·4.989·79.714/129.714 = −45.99 N/mm².
// Without As': 500·x² + 30000·x − 13 500 000 = 0, x = 137.033, Icr = 1000·x³/3 + 30000·312.967²
//   = 857.74e6 + 2938.45e6 = 3796.19e6, σc = 150e6·137.033/3796.19e6 = 5.415, σs = 185.50,
//   σs' at the compression edge (no bars: d' = 0) = −15·5.415 = −81.22.
// Either sign of M: the one layout is the tension side whatever the sign.
TEST(SectionCalcAddedCompressionBars, StressesAreThoseOfTheDoublyReinforcedSection) {
    struct Row {
        const char* what;
        double M, addedArea;
        double x, sigmaC, sigmaS, sigmaSc;
    };
    const Row rows[] = {
        {"doubly reinforced, M > 0", 150.0, 1000.0, 129.714, 4.989, 184.77, -45.99},
        {"doubly reinforced, M < 0", -150.0, 1000.0, 129.714, 4.989, 184.77, -45.99},
        {"no added bars", -150.0, 0.0, 137.033, 5.415, 185.50, -81.22},
    };
    const CRcMember member = SectionMember();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CRcRectangleSingle section(500.0, 1000.0, 0.0, 0.0);
        AddLayer(section, 0, 50.0, 2000.0);
        CRcSectionCalc calc;
        calc.m_pSection = &section;
        calc.m_addedCompression = {row.addedArea, 50.0};
        calc.m_dM = row.M;
        CRcStressAnswerInfo answer;
        ASSERT_EQ(calc.CalcStresses(member, &answer), 1);
        EXPECT_NEAR(answer.m_dX, row.x, 0.01) << "the neutral axis must balance the added compression bars";
        EXPECT_NEAR(answer.m_dSigmaC, row.sigmaC, 0.002) << "σc of the section with its compression bars";
        EXPECT_NEAR(answer.m_dSigmaS, row.sigmaS, 0.01) << "σs of the section with its compression bars";
        EXPECT_NEAR(answer.m_dSigmaSC, row.sigmaSc, 0.01) << "σs' must be taken at the added bars' depth";
    }
}

// The resisting moment at σsa 180, σca 4 (both stresses grow in proportion to M): the concrete
// governs. With As': M = 150·4/4.989 = 120.27 kN·m; without: 150·4/5.415 = 110.81 kN·m.
TEST(SectionCalcAddedCompressionBars, TheResistingMomentCountsThem) {
    const CRcMember member = SectionMember();
    for (const auto& [added, expected] : {std::pair{1000.0, 120.27}, std::pair{0.0, 110.81}}) {
        SCOPED_TRACE(added);
        CRcRectangleSingle section(500.0, 1000.0, 0.0, 0.0);
        AddLayer(section, 0, 50.0, 2000.0);
        CRcSectionCalc calc;
        calc.m_pSection = &section;
        calc.m_addedCompression = {added, 50.0};
        calc.m_dSigmaSa = 180.0;
        calc.m_dSigmaCa = 4.0;
        CRcStressAnswerInfo answer;
        ASSERT_EQ(calc.CalcResistingMoment(member, &answer, 2), 1);
        EXPECT_NEAR(calc.m_dM, -expected, 0.2) << "the resisting moment must count the compression bars";
    }
}

// Bars that cannot lie in the section, or a shape that does not take them, fail the calculation
// instead of giving the stresses of another section.
TEST(SectionCalcAddedCompressionBars, BarsOutsideTheSectionOrOnAShapeWithoutThemFail) {
    const CRcMember member = SectionMember();
    for (const double depth : {0.0, 500.0, 600.0}) {
        SCOPED_TRACE(depth);
        CRcRectangleSingle section(500.0, 1000.0, 0.0, 0.0);
        AddLayer(section, 0, 50.0, 2000.0);
        CRcSectionCalc calc;
        calc.m_pSection = &section;
        calc.m_addedCompression = {1000.0, depth};
        calc.m_dM = 150.0;
        CRcStressAnswerInfo answer;
        EXPECT_EQ(calc.CalcStresses(member, &answer), 0);
    }
    CRcCircle circle(500.0, 0.0);
    circle.SetLayerCount(0, 1);
    circle.SetLayerCover(0, 100.0);
    circle.SetLayerBarCount(0, 20);
    circle.SetLayerBarArea(0, 506.7);
    circle.SetLayerBarName(0, "D25");
    CRcSectionCalc calc;
    calc.m_pSection = &circle;
    calc.m_dM = 150.0;
    CRcStressAnswerInfo answer;
    ASSERT_EQ(calc.CalcStresses(member, &answer), 1);  // the circle itself solves
    calc.m_addedCompression = {1000.0, 50.0};
    EXPECT_EQ(calc.CalcStresses(member, &answer), 0) << "a circle has no place for added compression bars";
}

TEST_F(SectionCalc, StressesOfEveryPointAndAMissingSection) {
    UseSection(1000.0);
    CRcSectionForces first{0.0, 300.0, 0.0, section.get()};
    CRcSectionForces second{0.0, 300.0, 0.0, nullptr};
    CRcSectionForces* one[] = {&first};
    ASSERT_EQ(calc.CalcStressesForCases(SectionMember(), one), 1);
    EXPECT_NEAR(first.result, 122.107, 0.001);  // σs of the singly reinforced hand calculation
    CRcSectionForces* both[] = {&first, &second};
    EXPECT_EQ(calc.CalcStressesForCases(SectionMember(), both), 0);
    EXPECT_EQ(calc.CalcStressesForCases(SectionMember(), {}), 1);
}

}  // namespace
