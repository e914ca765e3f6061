// The footing design runs of the abutment: the section data of a check position (effective width,
// slopes, distance to the outer pile row), the bending positions whose bars a check uses, the
// pile-reaction options, and the preparation of a check group, which stops the group when the
// stability forces fail.
//
// Widths, slopes and pile-row distances: tools/abutment_calc/footing_design_sections.py.

#include "abutment/calc/footing/footing_design_runs.h"
#include "abutment/calc/footing/footing_design_sections.h"
#include "abutment/calc/positions/footing_check_roots.h"
#include "abutment/calc/support/small_abutments.h"
#include "common/pile/stability/safety_results.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <vector>

namespace abutment::calc {
namespace {

using test::MakeSmallAbutment;
using test::SmallAbutmentOptions;

void SetOption(CTarvoACalc& model, FootingOptionField field, int value) {
    model.GetFootingOptionRecord().Set(field, value);
}

// --- Effective width ---
// Step along the bridge axis: A-A/B-B see LW 4.0, offset -Y = -0.5 in L = 7.0 (overhangs 1.0 and
// 2.0 m); C-C/D-D see BW 1.2, offset X = -1.0 in L = 6.0 (overhangs 1.4 and 3.4 m).
TEST(FootingDesignSections, EffectiveWidthByLayerAndOption) {
    struct Case {
        int section, layer, option;
        double d;
        int wide, si;
        double width;
    };
    const Case cases[] = {
        {0, 0, 0, 1200.0, 0, 1, 4000.0},   // wall width only
        {0, 0, 2, 1200.0, 0, 1, 7000.0},   // whole footing
        {0, 0, 1, 1200.0, 0, 1, 5200.0},   // 4000 + 600 + 600
        {0, 0, 1, 1200.0, 1, 1, 5800.0},   // wide: 4000 + 900 + 900
        {1, 0, 1, 3000.0, 0, 1, 6500.0},   // 4000 + min(1000, 1500) + 1500
        {1, 0, 1, 3000.0, 1, 1, 7000.0},   // each spread stopped by its overhang
        {0, 0, 1, 20000.0, 1, 1, 7000.0},  // a very thick footing never exceeds L
        {0, 1, 1, 1200.0, 0, 1, 7000.0},   // lower bars, whole footing
        {0, 1, 0, 1200.0, 0, 1, 6200.0},   // 4000 + min(1000, 1200) + 1200
        {0, 1, 0, 50000.0, 0, 1, 7000.0},
        {2, 0, 1, 1000.0, 0, 1, 2200.0},   // C-C: 1200 + 500 + 500
        {3, 1, 0, 2000.0, 0, 1, 4600.0},   // D-D: 1200 + 1400 + 2000
        {2, 0, 1, 100.0, 0, 0, 220.0},     // in cm
        {0, 1, 0, 120.0, 0, 0, 620.0},
    };
    test_support::GlobalsScope globals;
    auto model = MakeSmallAbutment({});
    for (const Case& c : cases) {
        g_UnitSystem = c.si;
        SetOption(*model, c.layer == 0 ? kFootUpperTensionWidth : kFootLowerTensionWidth, c.option);
        EXPECT_NEAR(GetFootingEffectiveWidth(*model, c.section, c.layer, c.d, c.wide, nullptr, nullptr), c.width, 1e-9)
            << "section " << c.section << " layer " << c.layer << " option " << c.option << " d " << c.d;
    }
    g_UnitSystem = 1;
    double left = 0.0;
    double right = 0.0;
    GetFootingEffectiveWidth(*model, 0, 0, 1200.0, 0, &left, &right);
    EXPECT_NEAR(left, 3000.0, 1e-9);
    EXPECT_NEAR(right, 4000.0, 1e-9);
    EXPECT_NEAR(GetFootingSectionWidth(*model, 0), 7000.0, 1e-9);
    EXPECT_NEAR(GetFootingSectionWidth(*model, 3), 6000.0, 1e-9);
}

TEST(FootingDesignSections, NoWallWidthCountsAsTheWholeFooting) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    auto model = MakeSmallAbutment({});
    CTarvoStructWall wall;
    model->GetStructWall(wall);
    wall.m_dLW = 0.000005;
    model->SetStructWall(wall);
    SetOption(*model, kFootUpperTensionWidth, 0);
    EXPECT_NEAR(GetFootingEffectiveWidth(*model, 0, 0, 1200.0, 0, nullptr, nullptr), 7000.0, 1e-9);
    SetOption(*model, kFootUpperTensionWidth, 1);
    EXPECT_NEAR(GetFootingEffectiveWidth(*model, 0, 0, 1200.0, 0, nullptr, nullptr), 7000.0, 1e-9);
}

// --- Slopes of the top and underside ---
TEST(FootingDesignSections, SlopeTangentsAlongTheProfile) {
    struct Case {
        int steps, option, section;
        double x, top, bottom;
    };
    const Case cases[] = {
        {2, 0, 1, 0.5, -0.5, 0.0},  // first top slope, seen from the far end
        {2, 0, 1, 1.5, 0.0, 0.0},   // flat top between the slopes
        {2, 0, 1, 2.2, -0.8, 1.0},  // second top slope HA3/SA2, first underside slope
        {2, 0, 1, 2.7, 0.0, 0.0},   // underside flat
        {2, 0, 1, 3.1, 0.0, 1.0},   // second underside slope HB2/SB2
        {2, 0, 0, 1.0, 0.0, 0.0},   // toe flat
        {1, 0, 1, 2.2, 0.0, 0.0},   // a one-step footing has no second slope
        {1, 0, 1, 2.8, 0.0, 1.0},
        {1, 2, 1, 1.2, 0.5, 0.0},   // B-B at the profile's origin: positive
        {2, 2, 0, 1.1, 0.0, 1.0},
        {2, 0, 2, 1.0, 0.0, 0.0},   // a section across the step
    };
    for (const Case& c : cases) {
        SmallAbutmentOptions options;
        options.steps = c.steps;
        options.stepPosition = c.option;
        auto model = MakeSmallAbutment(options);
        EXPECT_DOUBLE_EQ(GetTopSlopeTangent(*model, c.section, c.x), c.top)
            << c.steps << " steps, option " << c.option << ", section " << c.section << ", x " << c.x;
        EXPECT_DOUBLE_EQ(GetBottomSlopeTangent(*model, c.section, c.x), c.bottom)
            << c.steps << " steps, option " << c.option << ", section " << c.section << ", x " << c.x;
    }
    auto flat = MakeSmallAbutment({});
    CTarvoFootingShape shape;
    flat->GetFootingShape(shape);
    EXPECT_EQ(HasUndersideStep(*flat), 1);
    shape.m_dBottom[StepProfile::H1] = 0.0001;
    flat->SetFootingShape(shape);
    EXPECT_EQ(HasUndersideStep(*flat), 0);
}

// --- Pile rows ---
TEST(FootingDesignSections, OuterPileRowAndReactionEntries) {
    auto model = MakeSmallAbutment({});
    EXPECT_DOUBLE_EQ(GetOuterPileRowDistance(*model, 0), 0.0);  // no rows
    test::SetSmallPileRows(*model);
    EXPECT_NEAR(GetOuterPileRowDistance(*model, 0), 0.9, 1e-9);
    EXPECT_NEAR(GetOuterPileRowDistance(*model, 1), 2.9, 1e-9);
    EXPECT_NEAR(GetOuterPileRowDistance(*model, 2), 0.5, 1e-9);
    EXPECT_NEAR(GetOuterPileRowDistance(*model, 3), 1.5, 1e-9);

    // Reactions per row: one entry per row; per pile: every pile, the span turned into rows.
    SetOption(*model, kFootSameRowReaction, 1);
    EXPECT_EQ(GetPileReactionCount(*model, 0, 1), 3);
    int first = 3, firstOffset = -1, last = 5, lastOffset = -1;
    GetPileReactionSpan(*model, 0, first, firstOffset, last, lastOffset, 1);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(firstOffset, 0);
    EXPECT_EQ(last, 5);
    EXPECT_EQ(lastOffset, 0);
    SetOption(*model, kFootSameRowReaction, 0);
    EXPECT_EQ(GetPileReactionCount(*model, 0, 1), 6);
    first = 3;
    last = 5;
    GetPileReactionSpan(*model, 0, first, firstOffset, last, lastOffset, 1);
    EXPECT_EQ(first, 1);  // pile 3: second in row 1 (rows of 2 piles)
    EXPECT_EQ(firstOffset, 1);
    EXPECT_EQ(last, 2);
    EXPECT_EQ(lastOffset, 1);
}

TEST(FootingDesignSections, PileForceOptionsOfBothLevels) {
    auto model = MakeSmallAbutment({});  // step along the bridge axis
    test::SetSmallPileRows(*model);
    CEqCaseRoot& eq = model->GetEqCaseRoot();
    struct Case {
        int level1, headForces, sameRow, shearForces, verticalOnly, direction;
        int across, all;
    };
    const Case cases[] = {
        {1, 0, 0, 0, 1, 0, 1, 1},  // reactions differ along a row
        {1, 1, 1, 0, 1, 1, 1, 1},  // all forces; across the step, rows along it exist
        {1, 1, 1, 0, 1, 0, 0, 1},  // in the step direction: not across, but all forces
        {1, 1, 1, 1, 1, 0, 0, 0},  // vertical forces only for shear
        {1, 1, 1, 1, 0, 0, 0, 1},  // ... unless not asked
        {1, 0, 1, 0, 0, 1, 0, 0},  // vertical reactions only, same along a row
        {0, 1, 1, 0, 1, 1, 1, 1},  // level 2 from the level-2 case lists
        {0, 0, 1, 0, 1, 1, 0, 0},
    };
    for (const Case& c : cases) {
        if (c.level1 != 0) {
            SetOption(*model, kFootPileHeadForces, c.headForces);
            SetOption(*model, kFootSameRowReaction, c.sameRow);
            SetOption(*model, kFootLevel1ShearForces, c.shearForces);
        } else {
            eq.m_nPileHeadForces = c.headForces;
            eq.m_nRowReaction = c.sameRow;
            SetOption(*model, kFootLevel2ShearForces, c.shearForces);
        }
        EXPECT_EQ(GetLevel2Option(*model, c.level1), c.headForces);
        EXPECT_EQ(GetPileReactionRowOption(*model, c.level1), c.sameRow);
        EXPECT_EQ(UsesLevel2PileRowsAcross(*model, c.direction, c.level1), c.across)
            << "level1 " << c.level1 << " head " << c.headForces << " row " << c.sameRow << " dir " << c.direction;
        EXPECT_EQ(UsesAllPileForces(*model, c.verticalOnly, c.direction, c.level1), c.all)
            << "level1 " << c.level1 << " head " << c.headForces << " shear " << c.shearForces;
    }
}

// --- The bending position whose bars a check uses ---
// A-A, both layers: level-1 positions at 1.0 (bars 100 from the face, at the wall face) and 2.0
// (150, 1.0 from the face); level 2 one position at 1.5 (120, 0.5 from the face). H = 1500.
class FootingBendingChoice : public ::testing::Test {
protected:
    void SetUp() override {
        g_UnitSystem = 1;
        for (int layer = 0; layer < 2; ++layer) {
            test::AddSmallBendingPosition(*model, 1, 0, layer, 1.0, 0.0, 100.0);
            test::AddSmallBendingPosition(*model, 1, 0, layer, 2.0, 1.0, 150.0);
            test::AddSmallBendingPosition(*model, 0, 0, layer, 1.5, 0.5, 120.0);
        }
        SetOption(*model, kFootLevel1RefersLevel2Bars, 1);
        SetOption(*model, kFootLevel2RefersLevel1Bars, 1);
    }
    test_support::GlobalsScope globals;
    std::unique_ptr<CTarvoACalc> model = MakeSmallAbutment({});
    FootingBendingReference reference;
};

struct ChoiceCase {
    double x;
    double depth;
    std::ptrdiff_t index;
    int isLevel1;
};

TEST_F(FootingBendingChoice, EffectiveDepthByTheDistanceRuleOfBothLevels) {
    const ChoiceCase level1[] = {
        {2.5, 1350.0, 1, 1},  // the level-2 position (1.5) lies before the governing 2.0
        {1.7, 1380.0, 0, 0},  // the level-2 position lies between 1.0 and x
        {1.0, 1400.0, 0, 1},  // x at the level-1 position: the level-2 one lies beyond it
        {0.5, 1400.0, 0, 1},  // before every position: the first
    };
    for (const ChoiceCase& c : level1) {
        EXPECT_DOUBLE_EQ(GetShearEffectiveDepth(*model, 0, 1, 1500.0, c.x, reference, 1), c.depth) << "x " << c.x;
        EXPECT_EQ(reference.index, c.index) << "x " << c.x;
        EXPECT_EQ(reference.isLevel1, c.isLevel1) << "x " << c.x;
    }
    const ChoiceCase level2[] = {
        {1.7, 1380.0, 0, 0},  // level-1 position at x (1.0) lies before the level-2 one
        {2.5, 1350.0, 1, 1},  // level-1 position 2.0 lies between 1.5 and x
        {1.2, 1400.0, 0, 1},  // the level-2 position lies beyond x: the nearer level-1 one
    };
    for (const ChoiceCase& c : level2) {
        EXPECT_DOUBLE_EQ(GetShearEffectiveDepth(*model, 0, 1, 1500.0, c.x, reference, 0), c.depth) << "x " << c.x;
        EXPECT_EQ(reference.index, c.index) << "x " << c.x;
        EXPECT_EQ(reference.isLevel1, c.isLevel1) << "x " << c.x;
    }
    // The options off: each level its own positions.
    SetOption(*model, kFootLevel1RefersLevel2Bars, 0);
    SetOption(*model, kFootLevel2RefersLevel1Bars, 0);
    EXPECT_DOUBLE_EQ(GetShearEffectiveDepth(*model, 0, 1, 1500.0, 1.7, reference, 1), 1400.0);
    EXPECT_EQ(reference.isLevel1, 1);
    EXPECT_DOUBLE_EQ(GetShearEffectiveDepth(*model, 0, 1, 1500.0, 2.5, reference, 0), 1380.0);
    EXPECT_EQ(reference.isLevel1, 0);
}

TEST_F(FootingBendingChoice, NoGoverningPositionLeavesTheHeight) {
    // C-C has no level-2 lists and no positions; level 2 without its list and the option off.
    EXPECT_DOUBLE_EQ(GetShearEffectiveDepth(*model, 2, 0, 1500.0, 1.0, reference, 1), 1500.0);
    EXPECT_EQ(reference.index, -1);
    GetFootingCheckRoot(*model, 0, 0, 0, 0)->SetEnabled(0);
    SetOption(*model, kFootLevel2RefersLevel1Bars, 0);
    EXPECT_DOUBLE_EQ(GetShearEffectiveDepth(*model, 0, 0, 1500.0, 1.0, reference, 0), 1500.0);
    EXPECT_EQ(reference.index, -1);
    EXPECT_DOUBLE_EQ(GetShearBendingSection(*model, 2, 1, 0, 1.0, reference, 0), -1.0);
    EXPECT_DOUBLE_EQ(GetEqShearBendingSection(*model, 0, 0, 1, 1.0, reference, 0), -1.0);
}

TEST_F(FootingBendingChoice, ShearKeepsAPositionExactlyAtX) {
    const ChoiceCase level1[] = {
        {2.0, 1400.0, 1, 1},  // the level-1 position at x stays, though the level-2 one lies before it
        {1.7, 1400.0, 0, 0},
        {0.5, 1400.0, 0, 1},
    };
    for (const ChoiceCase& c : level1) {
        // The depth comes from the other layer's first position (at the face: its own d).
        EXPECT_DOUBLE_EQ(GetShearBendingSection(*model, 0, 1, 0, c.x, reference, 0), c.depth) << "x " << c.x;
        EXPECT_EQ(reference.index, c.index) << "x " << c.x;
        EXPECT_EQ(reference.isLevel1, c.isLevel1) << "x " << c.x;
        ASSERT_NE(reference.section, nullptr);
    }
    // The effective-depth rule takes the level-2 position in the same place.
    EXPECT_DOUBLE_EQ(GetShearEffectiveDepth(*model, 0, 1, 1500.0, 2.0, reference, 1), 1380.0);

    const ChoiceCase level2[] = {
        {1.5, 1400.0, 0, 0},  // the level-2 position at x stays
        {2.5, 1400.0, 1, 1},  // the level-1 position 2.0 lies between 1.5 and x
        {1.2, 1400.0, 0, 1},
    };
    for (const ChoiceCase& c : level2) {
        EXPECT_DOUBLE_EQ(GetEqShearBendingSection(*model, 0, 1, 0, c.x, reference, 0), c.depth) << "x " << c.x;
        EXPECT_EQ(reference.index, c.index) << "x " << c.x;
        EXPECT_EQ(reference.isLevel1, c.isLevel1) << "x " << c.x;
    }
    EXPECT_DOUBLE_EQ(GetShearBendingSection(*model, 0, 1, 0, 2.5, reference, 1), 0.0);
}

TEST_F(FootingBendingChoice, FaceDepthFromAPositionOffTheFace) {
    // The other layer's first position 0.4 from the face: the thickness at the face (1.0 m on the
    // toe flat, 1000 mm) less its bar depth 90.
    auto other = MakeSmallAbutment({});
    test::AddSmallBendingPosition(*other, 1, 0, 0, 1.0, 0.4, 90.0);
    test::AddSmallBendingPosition(*other, 1, 0, 1, 1.0, 0.0, 100.0);
    EXPECT_DOUBLE_EQ(GetShearBendingSection(*other, 0, 1, 0, 1.2, reference, 0), 910.0);
}

// --- Preparation of a check group ---
class FootingDesignRuns : public ::testing::Test {
protected:
    void SetUp() override {
        model->SetFoundationType(1);
        test::SetSmallPileRows(*model);
        for (int direction = 0; direction < 2; ++direction)
            for (int i = 0; i < 2; ++i) ASSERT_NE(model->GetSafetyResult(direction, i), nullptr);
        test::AddSmallBendingPosition(*model, 1, 0, 1, 1.0, 0.0, 100.0);
        model->SetCalcDone(CTarvoACalc::kStability, 1);
    }
    // Computes direction forces by leaving the results as they stand; failing in failDirection.
    DirectionForces Forces(int failDirection) {
        return [this, failDirection](CTarvoACalc&, int direction) {
            called.push_back(direction);
            return direction == failDirection ? 0 : 1;
        };
    }
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope{messages};
    std::unique_ptr<CTarvoACalc> model = MakeSmallAbutment({});
    std::vector<int> called;
};

TEST_F(FootingDesignRuns, RefreshFitsThePileRowsAndMarksTheStability) {
    ASSERT_EQ(RefreshStabilityForces(*model, Forces(-1)), 1);
    EXPECT_EQ(called, (std::vector<int>{0, 1}));
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_NE(model->IsCalcDone(CTarvoACalc::kStability, 0), 0);
    const int rows[] = {3, 2};
    for (int direction = 0; direction < 2; ++direction) {
        const auto* result = dynamic_cast<const CTarvoSafetyPileResult*>(model->FindSafetyResult(direction, 1));
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->m_pileReacts.GetRowCount(), rows[direction]);
    }
}

TEST(FootingDesignRunsWired, RefreshComputesTheStabilityForcesOfBothDirections) {
    // The stability calculation's own forces: one case per direction, no inertia, one result each.
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope{messages};
    auto model = MakeSmallAbutment({});
    model->SetFoundationType(1);
    test::SetSmallPileRows(*model);
    test::EnterZeroEarthPressures(*model);
    for (int direction = 0; direction < 2; ++direction) test::AddSmallCase(*model, direction, CaseInertiaDirection::None);
    ASSERT_EQ(RefreshStabilityForces(*model), 1);
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_NE(model->IsCalcDone(CTarvoACalc::kStability, 0), 0);
    const int rows[] = {3, 2};
    for (int direction = 0; direction < 2; ++direction) {
        ASSERT_EQ(model->GetSafetyResultCount(direction), 1);
        const auto* result = dynamic_cast<const CTarvoSafetyPileResult*>(model->FindSafetyResult(direction, 0));
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->m_pileReacts.GetRowCount(), rows[direction]);
    }
}

TEST_F(FootingDesignRuns, FailedForcesStopTheGroupWithoutItsBit) {
    struct Case {
        int failDirection;
        const char* message;
        std::vector<int> called;
        int axisResults, acrossResults;
    };
    const Case cases[] = {
        {0, "橋軸方向の作用力計算に失敗しました", {0}, 0, 2},
        {1, "橋軸直角方向の作用力計算に失敗しました", {0, 1}, 2, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        called.clear();
        messages.Clear();
        ASSERT_EQ(model->IsCalcDone(CTarvoACalc::kFootingBending, 0), 0);
        int checksRun = 0;
        const auto checks = [&checksRun](CTarvoACalc&) { return ++checksRun; };
        EXPECT_EQ(RunFootingDesignGroup(*model, kFootingGroupBending, Forces(c.failDirection), checks), 0);
        EXPECT_EQ(checksRun, 0);
        EXPECT_EQ(called, c.called);
        ASSERT_EQ(messages.Shown().size(), 1u);
        EXPECT_EQ(messages.Shown()[0].text, c.message);
        EXPECT_EQ(model->IsCalcDone(CTarvoACalc::kFootingBending, 0), 0);
        EXPECT_EQ(model->IsCalcDone(CTarvoACalc::kStability, 0), 0);
        EXPECT_EQ(model->GetSafetyResultCount(0), c.axisResults);
        EXPECT_EQ(model->GetSafetyResultCount(1), c.acrossResults);
        model->ClearStabilityResults();
    }
}

TEST_F(FootingDesignRuns, AGroupRunsAndSetsItsBitOnlyAfterItsChecks) {
    ASSERT_EQ(model->IsCalcDone(CTarvoACalc::kFootingBending, 0), 0);
    EXPECT_EQ(RunFootingDesignGroup(*model, kFootingGroupBending, Forces(-1), [](CTarvoACalc&) { return 0; }), 0);
    EXPECT_EQ(model->IsCalcDone(CTarvoACalc::kFootingBending, 0), 0);
    int checksRun = 0;
    EXPECT_EQ(RunFootingDesignGroup(*model, kFootingGroupBending, Forces(-1),
                                    [&checksRun](CTarvoACalc&) { return ++checksRun; }),
              1);
    EXPECT_EQ(checksRun, 1);
    EXPECT_NE(model->IsCalcDone(CTarvoACalc::kFootingBending, 0), 0);
    // A direct foundation runs its level-1 groups on the stored stability results.
    called.clear();
    model->SetFoundationType(0);
    EXPECT_EQ(PrepareFootingDesignGroup(*model, kFootingGroupShear, Forces(0)), 1);
    EXPECT_TRUE(called.empty());
}

TEST_F(FootingDesignRuns, LevelTwoCasesFollowTheBuoyancyRule) {
    struct Case {
        int memberBuoyancy, water, alsoWithout, rule;
    };
    const Case cases[] = {{0, 1, 1, 1}, {1, 0, 1, 1}, {1, 1, 0, 2}, {1, 1, 1, 0}};
    for (const Case& c : cases) {
        SetOption(*model, kFootMemberBuoyancy, c.memberBuoyancy);
        CWaterLevelInfo water;
        model->GetWaterLevel(water, 1);
        water.m_nBuoyancy = c.water;
        water.m_nCalcWithoutBuoyancy = c.alsoWithout;
        model->SetWaterLevel(water, 1);
        EXPECT_EQ(BuildLevel2Cases(*model), 1);
        EXPECT_EQ(model->GetEqCaseRoot().m_nBuoyancyRule, c.rule);
        EXPECT_GT(model->GetEqCaseRoot().GetCaseCount(0), 0);
        EXPECT_GT(model->GetEqCaseRoot().GetCaseCount(1), 0);
    }
}

}  // namespace
}  // namespace abutment::calc
