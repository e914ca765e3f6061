// The pile-foundation analysis model: a new model, the chain of validity flags with the pile
// segments it cuts, the deep copy, and the queries that pick allowable values and joint checks.

#include "common/model/globals.h"
#include "common/pile/model/safety_pile_info.h"
#include "common/pile/results/safety_pile_result.h"
#include "common/pile/sections/pile_kind.h"
#include "common/pile/sections/pile_cast_in_place_rc.h"
#include "common/pile/sections/pile_sc.h"
#include "common/pile/sections/pile_steel_pipe.h"
#include "common/pile/si_with_steel_bars.h"
#include "support/pile_document_reading.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

namespace safety_pile_info_test {

using SafetyPileInfo = pile_test::SIWithSteelBars;

std::unique_ptr<CPileBase> Segment(int kind, double start) {
    std::unique_ptr<CPileBase> segment;
    switch (kind) {
        case kPileSC: segment = std::make_unique<CPileSC>(); break;
        case kPileSteelPipe: segment = std::make_unique<CPileST>(); break;
        default: segment = std::make_unique<CPileCastInPlaceRC>(); break;
    }
    segment->m_dStartPosition = start;
    segment->m_dComputedPosition = start + 1.0;
    return segment;
}

TEST_F(SafetyPileInfo, ANewModelHoldsNoPileSoilOrResultsAndItsDefaults) {
    CSafetyPileInfo model;
    EXPECT_EQ(model.m_version, 25);
    EXPECT_EQ(model.m_nFoundationType, CSafetyBase::kPileFoundation);
    EXPECT_EQ(model.m_pileKind, kPileCastInPlaceRC);
    EXPECT_EQ(model.GetSegmentCount(), 0u);
    EXPECT_EQ(model.GetStratumCount(), 0u);
    EXPECT_EQ(model.GetStirrupCount(), 0u);
    for (int d = 0; d < 2; ++d) {
        EXPECT_EQ(model.GetResultCount(d), 0u);
        EXPECT_EQ(model.GetLevel2ResultCount(d), 0u);
    }
    EXPECT_EQ(model.IsLevel1Done(), 0);
    EXPECT_EQ(model.IsLevel2Done(), 0);
    EXPECT_EQ(model.m_e0Method, 3);
    EXPECT_EQ(model.m_frontResistance.m_nKind, model.m_khInputMode);
    EXPECT_EQ(model.m_level2FrontResistance.m_nKind, model.m_khInputMode);
    EXPECT_NE(dynamic_cast<CSafetyPileResult*>(model.CreateResult().get()), nullptr);
}

TEST_F(SafetyPileInfo, ClearingThePileBodyCheckWhenItIsNotDoneChangesNothing) {
    CSafetyPileInfo model;
    model.AddSegment(Segment(kPileSteelPipe, 0.0));
    model.AddSegment(Segment(kPileSteelPipe, 5.0));
    model.AddShearPosition(std::make_unique<CPileShearPositionInfo>());
    model.SetPileBodyCheckDone(0);
    EXPECT_EQ(model.GetSegmentCount(), 2u);
    EXPECT_EQ(model.GetSegment(1)->m_dComputedPosition, 6.0);
    EXPECT_EQ(model.GetShearPositionCount(), 1u);
}

// Clearing a done pile-body check cuts the segments to one; a variable steel section that had more
// segments also invalidates the level-1 results (and with them the joint check); a cast-in-place
// pile always loses its joint check.
TEST_F(SafetyPileInfo, ClearingADonePileBodyCheckCutsTheSegmentsAndWhatDependsOnThem) {
    struct Case {
        int kind;
        int segments;
        std::int32_t variable;
        std::int32_t level1After;
        std::int32_t jointAfter;
    };
    for (const Case c : {Case{kPileSteelPipe, 2, 1, 0, 0}, Case{kPileSteelPipe, 1, 1, 1, 1}, Case{kPileSteelPipe, 2, 0, 1, 1},
                         Case{kPileCastInPlaceRC, 2, 1, 1, 0}}) {
        CSafetyPileInfo model;
        for (int i = 0; i < c.segments; ++i) model.AddSegment(Segment(c.kind, 5.0 * i));
        model.m_variableSection = c.variable;
        model.m_nLevel1Done = 1;
        model.m_joint.m_nCheckDone = 1;
        model.m_pileBodyCheckDone = 1;
        model.m_followUpValid = 1;
        model.AddShearPosition(std::make_unique<CPileShearPositionInfo>());
        model.SetPileBodyCheckDone(0);
        EXPECT_EQ(model.GetSegmentCount(), 1u);
        EXPECT_EQ(model.GetSegment(0)->m_dComputedPosition, -1.0);
        EXPECT_EQ(model.GetShearPositionCount(), 0u);
        EXPECT_EQ(model.m_followUpValid, 0);
        EXPECT_EQ(model.IsLevel1Done(), c.level1After) << c.kind << " " << c.segments << " " << c.variable;
        EXPECT_EQ(model.IsJointCheckDone(), c.jointAfter) << c.kind;
    }
}

TEST_F(SafetyPileInfo, ClearingTheLevel1ResultsKeepsOneSegmentAndEmptiesTheDiagrams) {
    CSafetyPileInfo model;
    for (double start : {0.0, 4.0, 8.0}) model.AddSegment(Segment(kPileSteelPipe, start));
    model.m_form.m_diagrams[0].resize(3);
    model.m_nLevel1Done = 1;
    model.m_pileBodyCheckDone = 1;
    model.m_joint.m_nCheckDone = 1;
    model.SetLevel1Done(0);
    ASSERT_EQ(model.GetSegmentCount(), 1u);
    EXPECT_EQ(model.GetSegment(0)->m_dStartPosition, 0.0);
    EXPECT_EQ(model.GetSegment(0)->m_dComputedPosition, -1.0);
    EXPECT_TRUE(model.m_form.m_diagrams[0].empty());
    EXPECT_EQ(model.IsPileBodyCheckDone(), 0);
    EXPECT_EQ(model.IsJointCheckDone(), 0);
    EXPECT_EQ(model.IsLevel1Done(), 0);

    CSafetyPileInfo empty;
    empty.SetLevel1Done(0);
    EXPECT_EQ(empty.GetSegmentCount(), 0u);
}

TEST_F(SafetyPileInfo, ACopyTakesEverythingButTheLevel2ResultsWhichItEmpties) {
    test_support::PileDocumentReadingScope pileDocument;
    CSafetyPileInfo source;
    source.m_nLevel1Done = 1;
    source.m_headConditions = 2;
    source.m_title = "杭基礎";
    source.m_arrangement.GetRows(0).m_rows.resize(2);
    source.AddSegment(Segment(kPileSteelPipe, 0.0));
    source.AddSegment(Segment(kPileSC, 6.0));
    auto stratum = std::make_unique<CStratumInfo>();
    stratum->m_dThickness = 4.5;
    source.SetStratum(std::move(stratum), 0);
    source.ResizeStirrups(2);
    source.m_hasBoringLog = 1;
    source.m_boringLog = std::make_unique<CBoringLogInfo>();
    source.m_boringLog->m_strTitle = "B-1";
    source.m_joint.m_nCheckDone = 1;
    source.m_level2Joint.m_nCheckDone = 1;
    auto result = std::make_unique<CSafetyPileResult>();
    result->AddRowResults(0, -1, 3, -1, 0, 1, 1.5);
    source.AddResult(0, std::move(result));
    source.AddLevel2Result(1, std::make_unique<CLV2PileResultInfo>());

    CSafetyPileInfo copy;
    copy.AddLevel2Result(0, std::make_unique<CLV2PileResultInfo>());
    copy.CopyFrom(source);
    EXPECT_EQ(copy.GetLevel2ResultCount(0), 0u);
    EXPECT_EQ(copy.GetLevel2ResultCount(1), 0u);
    ASSERT_EQ(copy.GetSegmentCount(), 2u);
    EXPECT_NE(copy.GetSegment(1), source.GetSegment(1));
    EXPECT_EQ(copy.GetSegment(1)->GetKind(), kPileSC) << "a segment is copied in its own class";
    ASSERT_NE(copy.m_boringLog, nullptr);
    EXPECT_NE(copy.m_boringLog.get(), source.m_boringLog.get());
    EXPECT_EQ(copy.GetResultCount(0), 1u);

    source.ClearLevel2Results();
    EXPECT_EQ(test_support::StoreRecord(copy), test_support::StoreRecord(source)) << "every stored value copied";
}

// Situation 0 takes the normal block whatever the state; another situation the reduced block for
// state 2 and the seismic block otherwise.
TEST_F(SafetyPileInfo, AllowableValuesComeFromTheBlockOfTheSituationAndState) {
    CSafetyPileInfo model;
    for (std::size_t b = 0; b < 3; ++b) model.m_allowable[b].m_dValues = {100.0 + b, 200.0 + b, 300.0 + b};
    struct Case {
        std::int32_t situation;
        int state;
        double block;
    };
    for (const Case c : {Case{0, 0, 0}, Case{0, 2, 0}, Case{1, 0, 1}, Case{1, 1, 1}, Case{1, 2, 2}, Case{3, 2, 2}}) {
        EXPECT_EQ(model.GetAllowablePush(c.situation, c.state), 100.0 + c.block) << c.situation << "," << c.state;
        EXPECT_EQ(model.GetAllowablePull(c.situation, c.state), 200.0 + c.block);
        EXPECT_EQ(model.GetAllowableDisplacement(c.situation, c.state), 300.0 + c.block);
    }
}

TEST_F(SafetyPileInfo, StrataAreAppendedAtTheCountReplacedInsideAndRefusedBeyond) {
    CSafetyPileInfo model;
    EXPECT_EQ(model.SetStratum(std::make_unique<CStratumInfo>(), 1), 0);
    EXPECT_EQ(model.SetStratum(std::make_unique<CStratumInfo>(), 0), 1);
    auto second = std::make_unique<CStratumInfo>();
    second->m_dE0 = 7.0;
    EXPECT_EQ(model.SetStratum(std::move(second), 0), 1);
    ASSERT_EQ(model.GetStratumCount(), 1u);
    EXPECT_EQ(model.GetStratum(0)->m_dE0, 7.0);
    EXPECT_EQ(model.GetStratum(1), nullptr);
    EXPECT_EQ(model.GetStratum(-1), nullptr);
    model.m_strataValue = 3.0;
    model.ClearStrata();
    EXPECT_EQ(model.GetStratumCount(), 0u);
    EXPECT_EQ(model.m_strataValue, 0.0);
}

TEST_F(SafetyPileInfo, TheJointIsCheckedAsAnRcSectionForConcretePilesAndConfinedSteelPilesOfMethodB) {
    struct Case {
        std::int32_t pileKind;
        std::int32_t byCurvature;
        std::int32_t method;
        std::int32_t confined;
        std::int32_t expected;
    };
    for (const Case c : {Case{kPilePrecastRC, 1, 0, 0, 1}, Case{kPilePHC, 0, 0, 0, 1}, Case{kPileSC, 0, 0, 0, 1},
                         Case{kPileSteelPipe, 0, 1, 1, 1}, Case{kPileSoilCement, 0, 1, 1, 1},
                         Case{kPileSteelPipe, 1, 1, 1, 0}, Case{kPileSteelPipe, 0, 0, 1, 0},
                         Case{kPileSteelPipe, 0, 1, 0, 0}, Case{kPileCastInPlaceRC, 0, 1, 1, 0}}) {
        CSafetyPileInfo model;
        model.m_pileKind = c.pileKind;
        model.m_level2SettingsG[1] = c.byCurvature;
        model.m_joint.m_nJointMethod = c.method;
        model.m_headSection.m_nStressStrainLaw = c.confined;
        EXPECT_EQ(model.CanCheckJointAsRC(), c.expected) << c.pileKind << " " << c.byCurvature << c.method << c.confined;
    }
}

TEST_F(SafetyPileInfo, TheSpacingLimitFollowsTheAnalysedStructure) {
    CSafetyPileInfo model;
    g_pileAnalysisKind = 1;
    EXPECT_EQ(model.InitSpacingLimit(), 1);
    EXPECT_EQ(model.m_level2SettingD, 0);
    EXPECT_EQ(model.m_spacingLimit.m_dValues[CLV2PileDistancePrasticLimit::kPlasticityRatio], 4.0);
    g_pileAnalysisKind = 0;
    EXPECT_EQ(model.InitSpacingLimit(), 0);
    EXPECT_EQ(model.m_level2SettingD, 1);
    EXPECT_EQ(model.m_spacingLimit.m_dValues[CLV2PileDistancePrasticLimit::kPlasticityRatio], 3.0);
}

}  // namespace safety_pile_info_test
