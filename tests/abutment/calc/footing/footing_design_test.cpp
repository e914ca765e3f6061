// The footing design runs of the abutment: the section data of a check position (effective width,
// slopes, distance to the outer pile row), the bending positions whose bars a check uses, the
// pile-reaction options, and the preparation of a check group, which stops the group when the
// stability forces fail.
//
// Widths, slopes and pile-row distances: tools/abutment_calc/footing_design_sections.py.

#include "abutment/calc/footing/footing_check_runs.h"
#include "abutment/calc/footing/footing_design_runs.h"
#include "abutment/calc/footing/footing_shear_recheck.h"
#include "abutment/calc/footing/footing_design_sections.h"
#include "abutment/calc/positions/footing_check_roots.h"
#include "abutment/calc/support/small_abutments.h"
#include "common/calc/footing/footing_check_dialogs.h"
#include "common/pile/stability/safety_results.h"
#include "common/rc/positions/rc_position.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace abutment::calc {
namespace {

using test::ConfigureSmallAbutment;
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

// --- Re-runs of the footing's shear positions ---

// A switched-on (or off) shear position in the list of the level, with two case results whose
// moments are 1.0 and 2.0.
CRcPosition& AddRunShearPosition(CTarvoACalc& model, int level1, int section, int side, double distance, int on) {
    CCheckPositionRoot& root = *GetFootingCheckRoot(model, 1, section, side, level1);
    auto position = root.CreatePosition();
    position->m_dDistance = distance;
    position->m_dH = 1500.0;
    for (double m : {1.0, 2.0}) {
        auto result = position->CreateResult();
        result->SetMoment(m);
        position->AddResult(std::move(result));
    }
    position->SetEnabled(on, 0);
    const std::ptrdiff_t index = root.InsertPosition(std::move(position), -1);
    root.m_nCalculated = 1;
    return *root.GetPosition(index);
}

// The checks the re-runs made, as "section side index".
struct ShearRunRecorder {
    std::vector<std::string> checked;
    int defaults = 0;
    std::string failAt;  // the check of this position rewrites its results, then fails
    FootingShearRunSteps Steps() {
        FootingShearRunSteps steps;
        steps.check = [this](CTarvoACalc&, int section, int side, std::ptrdiff_t index, CRcPosition& position) {
            const std::string name =
                std::to_string(section) + " " + std::to_string(side) + " " + std::to_string(index);
            checked.push_back(name);
            position.GetResult(0, 0)->SetMoment(100.0);  // the first case recomputed
            position.m_dD = position.m_dH - 100.0;
            return name == failAt ? 0 : 1;
        };
        steps.defaults = [this](CTarvoACalc&, CRcPosition& position, int, int) {
            ++defaults;
            position.m_dH = 1200.0;
        };
        return steps;
    }
};

TEST(FootingShearReRuns, ListsWhoseCheckDoesNotApplyAreClearedAndTheGroupFollowsTheRuns) {
    const struct {
        const char* name;
        bool upperBending, lowerBending;  // level-1 bending positions of A-A
        bool level2Lower;                 // level-2 bending of A-A lower bars calculated
        int refersLevel2;                 // "せん断照査時のﾚﾍﾞﾙ2地震時の配筋"
        int upperOn, lowerOn;             // the shear positions switched on
        std::vector<std::string> checked;
        bool upperKept, lowerKept, groupDone;
    } cases[] = {
        {"both apply", true, true, false, 0, 1, 1, {"0 0 0", "0 1 0"}, true, true, true},
        {"the lower bars do not apply: the upper list goes too", true, false, false, 0, 1, 1, {}, false, false,
         false},
        {"the upper bars alone do not apply", false, true, false, 0, 1, 1, {"0 1 0"}, false, true, true},
        {"the lower bars apply through level 2", true, false, true, 1, 1, 1, {"0 0 0", "0 1 0"}, true, true, true},
        {"level 2 is not referred to", true, false, true, 0, 1, 1, {}, false, false, false},
        {"no position switched on: the group is cleared, its lists emptied", true, true, false, 0, 0, 0, {}, false,
         false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto model = MakeSmallAbutment(SmallAbutmentOptions{});
        SetOption(*model, kFootLevel1RefersLevel2Bars, c.refersLevel2);
        SetOption(*model, kFootMemberDimensions, 1);
        if (c.upperBending) test::AddSmallBendingPosition(*model, 1, 0, 0, 0.75, 0.0, 100.0);
        if (c.lowerBending) test::AddSmallBendingPosition(*model, 1, 0, 1, 0.75, 0.0, 100.0);
        if (c.level2Lower) GetFootingCheckRoot(*model, 0, 0, 1, 0)->m_nCalculated = 1;
        AddRunShearPosition(*model, 1, 0, 0, 1.0, c.upperOn);
        AddRunShearPosition(*model, 1, 0, 1, 1.0, c.lowerOn);
        model->SetCalcDone(CTarvoACalc::kFootingShear, 1);
        ShearRunRecorder recorder;
        EXPECT_EQ(RunFootingShearChecks(*model, recorder.Steps()), 1);
        EXPECT_EQ(recorder.checked, c.checked);
        EXPECT_EQ(GetFootingCheckRoot(*model, 1, 0, 0, 1)->GetPositionCount(0), c.upperKept ? 1u : 0u);
        EXPECT_EQ(GetFootingCheckRoot(*model, 1, 0, 1, 1)->GetPositionCount(0), c.lowerKept ? 1u : 0u);
        EXPECT_EQ(model->IsCalcDone(CTarvoACalc::kFootingShear, 0) != 0, c.groupDone);
        EXPECT_EQ(recorder.defaults, 0);  // member dimensions entered
    }
}

// A check failing half-way leaves the position as it was before the run: its values and every
// case result; the positions run before keep their new results, the group its state.
TEST(FootingShearReRuns, AFailedRunGivesThePositionBackItsPreviousResults) {
    for (int level1 : {1, 0}) {
        SCOPED_TRACE(level1);
        auto model = MakeSmallAbutment(SmallAbutmentOptions{});
        SetOption(*model, kFootMemberDimensions, 1);
        SetOption(*model, kFootLevel2RefersLevel1Bars, 1);
        for (int side : {0, 1}) test::AddSmallBendingPosition(*model, 1, 0, side, 0.75, 0.0, 100.0);
        CRcPosition& first = AddRunShearPosition(*model, level1, 0, 0, 1.0, 1);
        CRcPosition& failing = AddRunShearPosition(*model, level1, 0, 1, 1.0, 1);
        const std::int32_t bit = level1 != 0 ? CTarvoACalc::kFootingShear : CTarvoACalc::kFootingEqShear;
        model->SetCalcDone(bit, 1);
        ShearRunRecorder recorder;
        recorder.failAt = "0 1 0";
        const int done = level1 != 0 ? RunFootingShearChecks(*model, recorder.Steps())
                                     : RunFootingEqShearChecks(*model, recorder.Steps());
        EXPECT_EQ(done, 0);
        EXPECT_EQ(recorder.checked, (std::vector<std::string>{"0 0 0", "0 1 0"}));
        EXPECT_EQ(first.GetResult(0, 0)->GetMoment(), 100.0);
        EXPECT_EQ(first.m_dD, 1400.0);
        // The failed position: the same object, its first case and its d as before the run.
        CRcPosition* after = GetFootingCheckRoot(*model, 1, 0, 1, level1)->GetPosition(0);
        ASSERT_EQ(after, &failing);
        ASSERT_EQ(after->GetResultCount(), 2u);
        EXPECT_EQ(after->GetResult(0, 0)->GetMoment(), 1.0);
        EXPECT_EQ(after->GetResult(1, 0)->GetMoment(), 2.0);
        EXPECT_EQ(after->m_dD, 0.0);
        EXPECT_EQ(model->IsCalcDone(bit, 0), 1);
    }
}

TEST(FootingShearReRuns, AutomaticMemberDimensionsResetTheGeometryBeforeEachLevel1Run) {
    for (int option : {0, 1, 2}) {
        SCOPED_TRACE(option);
        auto model = MakeSmallAbutment(SmallAbutmentOptions{});
        SetOption(*model, kFootMemberDimensions, option);
        for (int side : {0, 1}) test::AddSmallBendingPosition(*model, 1, 0, side, 0.75, 0.0, 100.0);
        CRcPosition& position = AddRunShearPosition(*model, 1, 0, 1, 1.0, 1);
        ShearRunRecorder recorder;
        ASSERT_EQ(RunFootingShearChecks(*model, recorder.Steps()), 1);
        EXPECT_EQ(recorder.defaults, option == 0 ? 1 : 0);
        // The check ran on the geometry: d = H - 100 with H 1200 from the defaults, else 1500 entered.
        EXPECT_EQ(position.m_dD, option == 0 ? 1100.0 : 1400.0);
    }
}

TEST(FootingShearReRuns, Level2MarksTheGroupOnceAnApplyingListRanThrough) {
    const struct {
        const char* name;
        bool level2Bending;
        int on;
        bool groupDone, kept;
    } cases[] = {
        {"a switched-off position of an applying list", true, 0, true, true},
        {"a switched-on one", true, 1, true, true},
        {"the list does not apply: cleared, the group too", false, 1, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto model = MakeSmallAbutment(SmallAbutmentOptions{});
        SetOption(*model, kFootLevel2RefersLevel1Bars, 0);
        if (c.level2Bending) GetFootingCheckRoot(*model, 0, 1, 1, 0)->m_nCalculated = 1;
        AddRunShearPosition(*model, 0, 1, 1, 1.0, c.on);
        ShearRunRecorder recorder;
        EXPECT_EQ(RunFootingEqShearChecks(*model, recorder.Steps()), 1);
        EXPECT_EQ(recorder.checked.size(), c.on != 0 && c.level2Bending ? 1u : 0u);
        EXPECT_EQ(model->IsCalcDone(CTarvoACalc::kFootingEqShear, 0) != 0, c.groupDone);
        EXPECT_EQ(GetFootingCheckRoot(*model, 1, 1, 1, 0)->GetPositionCount(0), c.kept ? 1u : 0u);
        EXPECT_EQ(recorder.defaults, 0);  // level 2 takes no defaults
    }
}

// The collection height: an entered one; the first bending position's when it is checked at the
// wall end; else the mid-height of the wall-end section (the small abutment stepping toward the
// start: A-A's face at 1.4 m from the start edge, top 1.0, underside 0 → 0.5; B-B's at 2.6 m on
// the first top slope, top 1.0 + 0.5 · 0.6 = 1.3 → 0.65), told unless quiet.
TEST(FootingShearReRuns, TheBendingCollectHeight) {
    const char* const message =
        "竪壁端の曲げﾓｰﾒﾝﾄ照査が終了していないため\n竪壁端断面の中心高を曲げﾓｰﾒﾝﾄ集計位置とします";
    const struct {
        const char* name;
        int section;
        double h;
        double fromFace;  // of the first bending position; < 0: none
        int quiet;
        double expected;
        bool told;
    } cases[] = {
        {"entered", 0, 0.8, 0.0, 0, 0.8, false},
        {"the wall-end position's", 0, -1.0, 0.0, 0, 0.35, false},
        {"the first position away from the wall end", 0, -1.0, 0.3, 0, 0.5, true},
        {"no position, quiet", 0, -1.0, -1.0, 1, 0.5, false},
        {"B-B without a position", 1, -1.0, -1.0, 0, 0.65, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto model = MakeSmallAbutment(SmallAbutmentOptions{});
        if (c.fromFace >= 0.0) {
            test::AddSmallBendingPosition(*model, 1, c.section, 0, 0.75, c.fromFace, 100.0);
            GetFootingCheckRoot(*model, 0, c.section, 0, 1)->GetPosition(0)->m_dY = 0.35;
        }
        platform::RecordingMessageService messages;
        platform::ScopedMessageService scope(messages);
        EXPECT_NEAR(GetBendingCollectHeight(*model, c.section, 0, c.h, 1, c.quiet), c.expected, 1e-12);
        ASSERT_EQ(messages.Shown().size(), c.told ? 1u : 0u);
        if (c.told) EXPECT_EQ(messages.Shown()[0].text, message);
    }
}

// The member-section dialog as a script: it records what it was shown, presses "初期設定" when
// asked, then answers OK with H, B, Y (and d, slopes, factor) changed, or cancels.
class ScriptedSectionDialog : public FootingCheckDialogs {
public:
    int EditSection(CheckSectionData& data, const std::function<void(CheckSectionData&)>& defaults) override {
        shown.push_back(data);
        if (pressDefaults) defaults(data);
        afterDefaults = data;
        if (!ok) return 0;
        data.h += 10.0;
        data.b = 950.0;
        data.y = 0.42;
        data.d = 777.0;
        data.tanGamma = 0.1;
        data.tanBeta = 0.2;
        data.increase = 1.3;
        return 1;
    }
    int ConfirmStirrups(StirrupChoice&) override { return 0; }
    bool ok = true;
    bool pressDefaults = false;
    std::vector<CheckSectionData> shown;
    CheckSectionData afterDefaults;
};

// Defaults at 1.0 m toward A-A from the wall centre of the small abutment (SI): 1.0 m from the
// start edge, top 1.0 over the flat underside → H 1000 mm, mid-height 0.5 m; the footing across the
// bridge axis 7.0 m → B 7000 mm; the upper bending position at 0.75 m holds its bars 100 mm from
// the face → d 900 mm; both faces flat there.
TEST(FootingCheckPositionEdit, ThePositionsTakeTheirDefaultsAndTheDialogsEdits) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    const struct {
        const char* name;
        int shear, dimensions, force, level1;
        bool ok, pressDefaults;
        bool shown;
        int result;
    } cases[] = {
        {"automatic bending dimensions: defaults, no dialog", 0, 0, 1, 1, true, false, false, 1},
        {"bending heights entered: edited", 0, 1, 1, 1, true, false, true, 1},
        {"shear edited after its defaults", 1, 0, 1, 1, true, false, true, 1},
        {"shear at level 2, cancelled: as it was", 1, 2, 0, 0, false, false, true, 0},
        {"初期設定 fills the dialog from the geometry", 1, 2, 0, 1, false, true, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto model = MakeSmallAbutment(SmallAbutmentOptions{});
        SetOption(*model, kFootMemberDimensions, c.dimensions);
        test::AddSmallBendingPosition(*model, 1, 0, 0, 0.75, 0.0, 100.0);
        CCheckPositionRoot& root = *GetFootingCheckRoot(*model, c.shear, 0, 0, c.level1);
        auto added = root.CreatePosition();
        added->m_dDistance = 1.0;
        added->m_dH = 1234.0;
        added->m_nNeedsSetup = 0;
        CRcPosition& position = *root.GetPosition(root.InsertPosition(std::move(added), -1));
        ScriptedSectionDialog dialog;
        dialog.ok = c.ok;
        dialog.pressDefaults = c.pressDefaults;
        ScopedFootingCheckDialogs scope(dialog);

        EXPECT_EQ(EditCheckPosition(*model, position, c.shear, 0, 0, c.force, c.level1), c.result);
        ASSERT_EQ(dialog.shown.size(), c.shown ? 1u : 0u);
        const double h = c.force != 0 ? 1000.0 : 1234.0;  // the defaults' or the stored height
        if (c.shown) {
            const CheckSectionData& data = dialog.shown[0];
            EXPECT_EQ(data.shear, c.shear);
            EXPECT_EQ(data.dimensionOption, c.dimensions);
            EXPECT_EQ(data.reactionsFlag, c.level1 == 0 ? 1 : 0);  // a direct foundation
            EXPECT_EQ(data.distance, 1.0);
            EXPECT_EQ(data.h, h);
        }
        if (c.pressDefaults) {
            EXPECT_NEAR(dialog.afterDefaults.h, 1000.0, 1e-9);
            EXPECT_NEAR(dialog.afterDefaults.b, 7000.0, 1e-9);
            EXPECT_NEAR(dialog.afterDefaults.y, 0.5, 1e-12);
            EXPECT_NEAR(dialog.afterDefaults.d, 900.0, 1e-9);
            EXPECT_EQ(dialog.afterDefaults.increase, 1.0);
        }
        if (c.result == 0) {
            EXPECT_EQ(position.m_dH, 1234.0);  // cancelled: unchanged, defaults of the dialog too
            continue;
        }
        if (!c.shown) {
            EXPECT_NEAR(position.m_dH, 1000.0, 1e-9);
            EXPECT_NEAR(position.m_dY, 0.5, 1e-12);
            continue;
        }
        EXPECT_NEAR(position.m_dH, h + 10.0, 1e-9);
        EXPECT_EQ(position.m_dB, 950.0);
        EXPECT_EQ(position.m_dY, 0.42);
        if (c.shear != 0) {
            EXPECT_EQ(position.m_dD, 777.0);
            EXPECT_EQ(position.GetSlopeUpper(), 0.1);
            EXPECT_EQ(position.GetSlopeLower(), 0.2);
            EXPECT_EQ(position.GetIncreaseFactor(), 1.3);
        }
    }
}

// --- The footing-shear re-check after reading ---

// A shear position at level 1 of (section 0, side) with one case result, stored at Y 0.4; the
// re-check's force runs answer n at the wall-end height (-1.0) and o at the stored one.
struct RecheckFixture {
    std::unique_ptr<CTarvoACalc> model = MakeSmallAbutment(SmallAbutmentOptions{});
    double n = 0.0, o = 0.0;
    bool failForces = false;
    std::vector<double> heights;
    ShearRecheckSteps Steps() {
        ShearRecheckSteps steps;
        steps.sectionValues = [this](CTarvoACalc&, int, int, double h, int, std::vector<double>& values) {
            heights.push_back(h);
            values = {h < 0.0 ? n : o};
            return !failForces;
        };
        return steps;
    }
    void AddPosition(int side, int computed) {
        CCheckPositionRoot& root = *GetFootingCheckRoot(*model, 1, 0, side, 1);
        auto position = root.CreatePosition();
        position->m_dY = 0.4;
        auto result = position->CreateResult();
        result->SetCalculated(computed);
        position->AddResult(std::move(result));
        position->SetEnabled(1, 0);
        root.InsertPosition(std::move(position), -1);
        root.m_nCalculated = 1;
        model->SetCalcDone(CTarvoACalc::kFootingShear, 1);
    }
};

TEST(FootingShearRecheck, CasesWhoseTargetOrShearSpanChangedAreListed) {
    const struct {
        const char* name;
        int side, x, y, edition, pile, computed;
        double n, o;
        bool runs;   // the level-1 comparison applies at all
        int listed;  // -1 none, else the kind
        int mark;
    } cases[] = {
        {"upper bars, now a target: ○", 0, 0, 0, 3, 0, 1, 5.0, -5.0, true, 2, 0},
        {"upper bars, no longer a target: ×", 0, 0, 0, 3, 0, 1, -5.0, 5.0, true, 1, 0},
        {"lower bars take v ≤ 0: ○", 1, 0, 0, 3, 0, 1, -5.0, 5.0, true, 2, 0},
        {"v = 0 is a target of both sides", 1, 0, 0, 3, 0, 1, 0.0, 5.0, true, 2, 0},
        {"a target of neither", 0, 0, 1, 4, 0, 1, -5.0, -6.0, true, -1, 0},
        {"still a target, the span moved (H14, correction on)", 0, 0, 1, 4, 0, 1, 5.0, 6.0, true, 0, 1},
        {"moved by no more than 0.0001", 0, 0, 1, 4, 0, 1, 5.0, 5.00005, true, -1, 0},
        {"before H14 the span is not compared", 0, 0, 1, 3, 0, 1, 5.0, 6.0, true, -1, 0},
        {"piles never get span marks", 0, 0, 1, 4, 1, 1, 5.0, 6.0, true, -1, 0},
        {"X ≠ 0: a computed case whose span moved", 0, 1, 1, 4, 0, 1, 5.0, 6.0, true, 0, 1},
        {"X ≠ 0: not computed", 0, 1, 1, 4, 0, 0, 5.0, 6.0, true, -1, 0},
        {"X ≠ 0 without the correction: nothing compared", 0, 1, 0, 4, 0, 1, 5.0, 6.0, false, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test_support::GlobalsScope globals;
        RecheckFixture f;
        g_CodeEdition = c.edition;  // after the new model, which sets its own
        f.n = c.n;
        f.o = c.o;
        f.model->SetFoundationType(c.pile);
        SetOption(*f.model, kFootShearDirectionMoment, c.x);
        SetOption(*f.model, kFootShearSpanCorrection, c.y);
        f.AddPosition(c.side, c.computed);
        std::vector<ShearRecheckEntry> entries;
        ASSERT_EQ(ListShearRecheckCases(*f.model, f.Steps(), entries), 1);
        EXPECT_EQ(f.heights, c.runs ? (std::vector<double>{-1.0, 0.4}) : std::vector<double>{});
        if (c.listed < 0) {
            EXPECT_TRUE(entries.empty());
            continue;
        }
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].section, 0);
        EXPECT_EQ(entries[0].side, c.side);
        EXPECT_EQ(entries[0].position, 0);
        EXPECT_EQ(entries[0].level1, 1);
        EXPECT_EQ(entries[0].cases, (std::vector<ShearRecheckCase>{{0, c.listed, c.mark}}));
    }
}

// The document's re-check with the run: nothing listed sets the flag silently; a listed case asks
// dialog 474; "再計算実行" re-runs the listed position and sets the flag; "ｷｬﾝｾﾙ" keeps it 0; a force
// run that fails ends it with 0.
TEST(FootingShearRecheck, TheDocumentReRunsTheListedPositionsOnlyWhenConfirmed) {
    const struct {
        const char* name;
        double o;
        bool failForces;
        int confirm;
        int result, flag, asked, reruns;
    } cases[] = {
        {"nothing changed", 5.0, false, 1, 1, 1, 0, 0},
        {"再計算実行", -5.0, false, 1, 1, 1, 1, 1},
        {"ｷｬﾝｾﾙ", -5.0, false, 0, 1, 0, 1, 0},
        {"the forces fail", -5.0, true, 1, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test_support::GlobalsScope globals;
        CTamsoloDoc doc;
        g_CodeEdition = 3;  // after the new document, which sets its own
        RecheckFixture f;
        f.model.reset();
        CTarvoACalc& model = doc.GetModel();
        ConfigureSmallAbutment(model, SmallAbutmentOptions{});
        CCheckPositionRoot& root = *GetFootingCheckRoot(model, 1, 0, 0, 1);
        auto position = root.CreatePosition();
        position->m_dY = 0.4;
        position->AddResult(position->CreateResult());
        position->SetEnabled(1, 0);
        root.InsertPosition(std::move(position), -1);
        root.m_nCalculated = 1;
        model.SetCalcDone(CTarvoACalc::kFootingShear, 1);
        model.SetShearRecheckFlag(0);
        f.n = 5.0;
        f.o = c.o;
        f.failForces = c.failForces;
        ShearRecheckSteps steps = f.Steps();
        int asked = 0, reruns = 0;
        steps.confirm = [&](const std::vector<ShearRecheckEntry>& entries) {
            ++asked;
            EXPECT_EQ(entries.size(), 1u);
            return c.confirm;
        };
        steps.rerun = [&](CTarvoACalc&, const ShearRecheckEntry& entry, CRcPosition& p) {
            ++reruns;
            EXPECT_EQ(&p, root.GetPosition(entry.position));
            return 1;
        };
        FootingShearRecheckRun run(steps);
        doc.SetFootingShearRecheck(&run);
        EXPECT_EQ(doc.RecheckFootingShear(), c.result);
        EXPECT_EQ(model.GetShearRecheckFlag(), c.flag);
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(reruns, c.reruns);
    }
}

}  // namespace
}  // namespace abutment::calc
