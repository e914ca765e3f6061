// The wall's bending with section change (the crossing search, its rounding and its refusals, the lap
// length and the cut-off positions) and the wall's shear check (the verdict at a position, the faces
// by the base moment, the positions of a case and the governing case per face). Moments and shear
// answers are stand-ins; expected values from tools/abutment_calc/wall_design.py.

#include "abutment/calc/support/small_abutments.h"
#include "abutment/calc/wall/wall_section_change.h"
#include "abutment/calc/wall/wall_shear_check.h"
#include "abutment/calc/wall/wall_shear_rebar.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/wall/wall_info.h"
#include "common/model/loads/anyload_info.h"
#include "common/model/loads/assign_anyload_info.h"
#include "common/model/loads/anyload_rules.h"
#include "common/model/forces/force_list.h"
#include "common/model/globals.h"
#include "common/model/text/calc_rounding.h"
#include "common/rc/check/rc_shear_answer.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "common/rc/rc_section_fixture.h"
#include "common/rc/section/rc_rectangle.h"
#include "common/rc/steel_bar_table_scope.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace abutment::calc {
namespace {

using K = CWallChangeInfo;
namespace W = WallKind;

// M(h) = 50 (6 - h) against a constant Mr.
WallMomentEvaluator LinearMoment(double resisting, int* calls = nullptr) {
    return [resisting, calls](double h, double& m, double& mr) {
        if (calls != nullptr) ++*calls;
        m = 50.0 * (6.0 - h);
        mr = resisting;
        return 1;
    };
}

std::vector<WallCrossingPoint> LinearPoints(double resisting, std::int32_t belowKinds, std::int32_t aboveKinds,
                                            double below, double above) {
    const auto at = [&](std::int32_t kinds, double h) {
        return WallCrossingPoint{kinds, h, 50.0 * (6.0 - h), resisting};
    };
    return {at(W::kBase, 0.0), at(belowKinds, below), at(aboveKinds, above), at(W::kTop, 4.8)};
}

// A jump of the design moment at height h (a load or a section change): 197.72 below, 150 above.
std::vector<WallCrossingPoint> JumpPoints(std::int32_t belowKinds, std::int32_t aboveKinds, double h) {
    return {{W::kBase, 0.0, 300.0, 182.72}, {belowKinds, h, 197.72, 182.72}, {aboveKinds, h, 150.0, 182.72},
            {W::kTop, 4.8, 60.0, 182.72}};
}

TEST(WallSectionChangeTest, CrossingHeightIsFoundRoundedOrTakenAtAPoint) {
    struct Row {
        const char* name;
        std::vector<WallCrossingPoint> points;
        double resisting;
        int result;
        double height;
        const char* message;
    };
    const Row rows[] = {
        // Every point carries its moment: nothing to cut below.
        {"none fails", LinearPoints(400.0, W::kDivision, W::kDivision, 1.8, 2.5), 400.0, 1, 0.0, nullptr},
        // Crossing at 6 - 182.72/50 = 2.3456 between two division points: up to 2.346.
        {"refined", LinearPoints(182.72, W::kDivision, W::kDivision, 1.8, 2.5), 182.72, 1, 2.346, nullptr},
        // Crossing at 6 - 182.735/50 = 2.3453: up to 2.346 (the nearest millimetre would be 2.345, a
        // cut-off 0.3 mm short of where the bars are no longer needed).
        {"refined, rounded up", LinearPoints(182.735, W::kDivision, W::kDivision, 1.8, 2.5), 182.735, 1, 2.346,
         nullptr},
        // Above a load height the failing point's own height stands, unrounded.
        {"at a load", JumpPoints(W::kAnyloadBelow, W::kAnyloadAbove, 2.0456), 182.72, 1, 2.0456,
         nullptr},
        {"at a change", JumpPoints(W::kChangeBelow, W::kChangeAbove, 2.0456), 182.72, 1, 2.0456,
         nullptr},
        // Two points closer than 0.0001: the lower one.
        {"narrow", LinearPoints(182.72, W::kDivision, W::kDivision, 2.34555, 2.34562), 182.72, 1, 2.34555, nullptr},
        // The top already fails: the change is refused.
        {"top fails", LinearPoints(10.0, W::kDivision, W::kDivision, 1.8, 2.5), 10.0, 0, -7.0,
         "断面変化後の抵抗ﾓｰﾒﾝﾄが小さすぎます"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        platform::RecordingMessageService messages;
        platform::ScopedMessageService scope(messages);
        double height = -7.0;
        EXPECT_EQ(FindWallSectionChangeHeight(row.points, LinearMoment(row.resisting), height), row.result);
        EXPECT_DOUBLE_EQ(height, row.height) << "section-change height not rounded up to the millimetre";
        if (row.message == nullptr) {
            EXPECT_TRUE(messages.Shown().empty());
        } else {
            ASSERT_EQ(messages.Shown().size(), 1u);
            EXPECT_EQ(messages.Shown()[0].text, row.message);
        }
    }
}

TEST(WallSectionChangeTest, SearchThatNeverReachesTheResistingMomentEndsAndKeepsTheRecord) {
    // The diagram's points say the section carries the moment at 2.5, yet between the points no
    // curve point does (or none can be computed): the search must end, with the message, and the
    // section-change record stays as it was.
    const std::vector<WallCrossingPoint> points = LinearPoints(182.72, W::kDivision, W::kDivision, 1.8, 2.5);
    int calls = 0;
    const WallMomentEvaluator never = [&calls](double, double& m, double& mr) {
        ++calls;
        m = 300.0;
        mr = 100.0;
        return 1;
    };
    const WallMomentEvaluator broken = [](double, double&, double&) { return 0; };
    for (const WallMomentEvaluator& evaluate : {never, broken}) {
        platform::RecordingMessageService messages;
        platform::ScopedMessageService scope(messages);
        CWallChangeInfo change;
        change.m_faces[1].ho = 1.234;
        change.m_dAdoptedHo = 1.5;
        EXPECT_EQ(StoreWallFaceCrossing(change, 1, points, evaluate), 0);
        EXPECT_DOUBLE_EQ(change.m_faces[1].ho, 1.234);
        EXPECT_DOUBLE_EQ(change.m_dAdoptedHo, 1.5);
        ASSERT_EQ(messages.Shown().size(), 1u);
        EXPECT_EQ(messages.Shown()[0].text, "抵抗ﾓｰﾒﾝﾄの計算に失敗しました");
    }
    EXPECT_LE(calls, 11);

    // A search that succeeds stores the face's ho and the larger adopted one.
    CWallChangeInfo change;
    change.m_dAdoptedHo = 1.5;
    EXPECT_EQ(StoreWallFaceCrossing(change, 0, points, LinearMoment(182.72)), 1);
    EXPECT_DOUBLE_EQ(change.m_faces[0].ho, 2.346);
    EXPECT_DOUBLE_EQ(change.m_dAdoptedHo, 2.346);
}

TEST(WallSectionChangeTest, StressAndShearPositionsOfTheCutBars) {
    // Position 2-2: σs = 200 - 40 h falls to 89.98 at 2.7505, rounded up to 2.751.
    const WallStressEvaluator linear = [](double h, double& sigma) {
        sigma = 200.0 - 40.0 * h;
        return 1;
    };
    EXPECT_DOUBLE_EQ(FindWallStressHeight(2.0, 4.8, 89.98, linear), 2.751);
    const WallStressEvaluator high = [](double, double& sigma) {
        sigma = 300.0;
        return 1;
    };
    const WallStressEvaluator broken = [](double, double&) { return 0; };
    EXPECT_DOUBLE_EQ(FindWallStressHeight(2.0, 4.8, 89.98, high), -1.0);
    EXPECT_DOUBLE_EQ(FindWallStressHeight(2.0, 4.8, 89.98, broken), -1.0);

    // Position 1-1 by the shear condition (limit 0.5), h1 2.5, la 0.75.
    struct Row {
        const char* name;
        double top;
        std::function<double(double)> tau;
        double expected;
    };
    const Row rows[] = {
        {"searched from h1", 4.8, [](double z) { return 0.5 + 0.2 * (3.65 - z); }, 3.65},
        {"h1 suffices", 4.8, [](double z) { return 0.5 + 0.2 * (2.0 - z); }, 2.5},
        {"searched from h1 + la", 4.8, [](double z) { return z < 3.0 ? 0.4 : 0.5 + 0.2 * (4.025 - z); }, 4.025},
        // Exceeded even at the top: the top as it stands.
        {"exceeded at the top", 4.8004, [](double) { return 1.0; }, 4.8004},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const WallShearLimitEvaluator evaluate = [&row](double z, double& tau, double& limit) {
            tau = row.tau(z);
            limit = 0.5;
            return 1;
        };
        EXPECT_DOUBLE_EQ(CalcWallCutoffByShear(2.5, 0.75, row.top, evaluate), row.expected);
    }
    const WallShearLimitEvaluator failing = [](double, double&, double&) { return 0; };
    EXPECT_DOUBLE_EQ(CalcWallCutoffByShear(2.5, 0.75, 4.8, failing), -1.0);
}

TEST(WallSectionChangeTest, HeightsRoundUpToTheNextMillimetre) {
    struct Row {
        double height, tolerance, expected;
    };
    const Row rows[] = {
        {2.3451, 1e-5, 2.346}, {2.345, 1e-5, 2.345}, {2.345002, 1e-6, 2.346},
        {2.345002, 1e-5, 2.345}, {2.3449996, 1e-6, 2.345},
    };
    for (const Row& row : rows)
        EXPECT_DOUBLE_EQ(calc_rounding::RoundUpToMillimetre(row.height, row.tolerance), row.expected) << row.height;
}

TEST(WallSectionChangeTest, LapLengthIsThirtyBarDiameters) {
    struct Row {
        double phi, phiBelow;
        int si;
        int result;
        double la;
    };
    const Row rows[] = {
        {25.0, 0.0, 1, 1, 0.75}, {2.5, 0.0, 0, 1, 0.75}, {29.0, 32.0, 1, 1, 0.96}, {0.0, 0.0, 1, 0, -1.0},
    };
    test_support::GlobalsScope globals;
    for (const Row& row : rows) {
        g_UnitSystem = row.si;
        double la = -1.0;
        EXPECT_EQ(CalcWallAnchorageLength(30.0, row.phi, row.phiBelow, la), row.result);
        EXPECT_DOUBLE_EQ(la, row.la);
    }
}

TEST(WallSectionChangeTest, CutoffPositionsByRuleAndMethod) {
    struct Row {
        const char* name;
        int cutMode, governing, methodB;
        double stress22;  // what the stress search answers
        int result;
        int word;
        double hx;
        double methodBValue;  // kHoSecondSum
    };
    const Row rows[] = {
        {"no cut bars", 0, 1, 0, 3.1, 1, 1, -1.0, -1.0},
        {"no governing case", 1, 0, 1, 3.1, 1, 1, -1.0, -1.0},
        {"method A", 1, 1, 0, 3.1, 1, 1, 3.25, -1.0},
        {"method B higher", 1, 1, 1, 3.1, 1, 1, 3.25, 3.55},
        {"method B lower", 1, 1, 1, 3.9, 1, 0, 3.55, 3.55},
        {"second rule", 2, 1, 0, 3.4, 1, 1, 3.4, -1.0},
        {"search fails", 1, 1, 0, -1.0, 0, 1, -1.0, -1.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WallCutoffInput input;
        input.cutMode = row.cutMode;
        input.governing = row.governing;
        input.methodB = row.methodB;
        input.h1 = 2.5;
        input.la = 0.75;
        input.sigmaSa = 180.0;
        input.alpha = 0.8;
        input.depth = 0.3;
        std::vector<double> asked;
        WallCutoffSearches searches;
        searches.shearHeight = [](int first) { return first != 0 ? 2.2 : 1.9; };
        searches.stressHeight = [&](double stress) {
            asked.push_back(stress);
            return row.stress22;
        };
        CWallChangeInfo::Face face;
        face.word = 7;
        EXPECT_EQ(CalcWallCutoffPositions(input, searches, face), row.result);
        EXPECT_EQ(face.word, row.word);
        EXPECT_DOUBLE_EQ(face.values[K::kHx], row.hx);
        EXPECT_DOUBLE_EQ(face.values[K::kHoSecondSum], row.methodBValue);
        if (row.methodB == 0) {
            // Method A never sets the method-B values.
            EXPECT_DOUBLE_EQ(face.values[K::kHo2], -1.0);
            EXPECT_DOUBLE_EQ(face.values[K::kDepthAfter], -1.0);
        }
        EXPECT_DOUBLE_EQ(face.values[K::kLapLength], row.cutMode == 0 ? -1.0 : 0.75);
        if (row.cutMode == 2) {
            ASSERT_EQ(asked.size(), 1u);
            EXPECT_DOUBLE_EQ(asked[0], 144.0);
        }
        if (row.cutMode == 1 && row.governing != 0 && row.stress22 > 0.0) {
            ASSERT_FALSE(asked.empty());
            EXPECT_DOUBLE_EQ(asked[0], 90.0);
        }
    }
}

TEST(WallSectionChangeTest, GoverningFaceHasTheHighestCutoff) {
    struct Row {
        double hx0, hx1;
        int governing0, governing1;
        int face;
    };
    const Row rows[] = {
        {3.2, 3.2, 1, 1, 0}, {3.2, 3.3, 1, 1, 1}, {3.2, 3.9, 1, 0, 0}, {-1.0, 2.0, 0, 1, 1}, {-1.0, -1.0, 0, 0, 0},
    };
    for (const Row& row : rows) {
        CWallChangeInfo change;
        change.m_faces[0].values[K::kHx] = row.hx0;
        change.m_faces[1].values[K::kHx] = row.hx1;
        const int governing[2] = {row.governing0, row.governing1};
        EXPECT_EQ(ChooseWallGoverningFace(change, governing), row.face) << row.hx0 << " " << row.hx1;
    }
}

TEST(WallSectionChangeTest, LoadHeightsOfABendingListByEditionAndWater) {
    test_support::GlobalsScope globals;
    auto model = test::MakeSmallAbutment({});
    test::SetWallDesignWall(*model);  // checked range up to HW - HP = 4.8
    test::AddBridgeAxisCase(*model, 0);
    struct Load {
        std::int32_t form, state, water;
        double y;
        bool assigned;
    };
    const Load loads[] = {
        {AnyloadForm::VerticalConcentrated, AnyloadLoadingState::Assigned, 0, 2.0, true},
        {AnyloadForm::VerticalConcentrated, AnyloadLoadingState::DeadLoad, 0, 3.0, true},
        {AnyloadForm::ConcentratedMoment, AnyloadLoadingState::AxisDeadLoad, 0, 1.0, false},
        {AnyloadForm::ConcentratedMoment, AnyloadLoadingState::AxisDeadLoad, 0, 1.00005, false},  // same height
        {AnyloadForm::HorizontalConcentrated, AnyloadLoadingState::DeadLoad, 0, 2.5, true},  // shear only
        {AnyloadForm::VerticalConcentrated, AnyloadLoadingState::DeadLoad, 0, 4.81, true},   // above the seat
        {AnyloadForm::VerticalConcentrated, AnyloadLoadingState::Assigned, 2, 1.5, true},    // without water only
        {AnyloadForm::VerticalConcentrated, AnyloadLoadingState::Assigned, 0, 0.5, false},   // not a dead load
    };
    CTarvoCalcCaseInfo* loadCase = model->GetCalcCases().GetCalcCase(0, 0);
    for (std::size_t i = 0; i < std::size(loads); ++i) {
        CAnyloadInfo load;
        load.m_nLoadForm = loads[i].form;
        load.m_nLoadingState = loads[i].state;
        load.m_nWaterCondition = loads[i].water;
        load.m_dValues[4] = loads[i].y;
        model->AddAnyload(load);
        if (!loads[i].assigned) continue;
        CAssignAnyloadInfo slot;
        slot.m_nLoadNumber = static_cast<std::int32_t>(i);
        ASSERT_TRUE(loadCase->InsertAssignedAnyload(loadCase->GetAssignCount(), slot));
    }
    struct Row {
        int edition, water;
        std::vector<double> heights;
    };
    const Row rows[] = {
        {2, 1, {1.0, 2.0, 3.0}},
        {2, 0, {1.0, 1.5, 2.0, 3.0}},
        // From edition index 3 only the dead loads among the case's loads add heights.
        {3, 0, {1.0, 3.0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "edition " << row.edition << " water " << row.water);
        g_CodeEdition = row.edition;
        CWallMrListRoot list;
        list.m_nCaseNumber = 0;
        list.m_nBuoyancy = row.water;
        list.AddAnyloadPosition(4.0);  // refilled, not added to
        ASSERT_EQ(BuildWallMomentCaseList(*model, list), 1);
        ASSERT_EQ(list.GetAnyloadCount(), row.heights.size());
        for (std::size_t i = 0; i < row.heights.size(); ++i)
            EXPECT_DOUBLE_EQ(list.GetAnyloadPosition(static_cast<std::ptrdiff_t>(i))->m_dHeight, row.heights[i]);
    }
    // The horizontal load counts for the shear positions; a missing case fails.
    CAnyloadInfo horizontal;
    ASSERT_EQ(model->GetAnyload(horizontal, 4), 1);
    EXPECT_EQ(IsWallAnyloadInRange(*model, horizontal, 0, 0, 0, 1), 1);
    EXPECT_EQ(IsWallAnyloadInRange(*model, horizontal, 3, 0, 0, 1), 0);
    CWallMrListRoot missing;
    missing.m_nCaseNumber = 5;
    EXPECT_EQ(BuildWallMomentCaseList(*model, missing), 0);
}

TEST(WallShearCheckTest, PositionVerdictFromItsAnswer) {
    struct Row {
        double tauM, tauA1, tauA2, required, provided;
        int passes, a1Ok, a2Ok, needRebar;
    };
    const Row rows[] = {
        {0.30, 0.35, 1.9, 0.0, 0.0, 1, 1, 1, 0},
        {0.35, 0.35, 1.9, 50.0, 0.0, 1, 1, 1, 0},
        // Beyond τa1 but the bars carry what is required and τm ≤ τa2: passes, needs shear bars.
        {0.50, 0.35, 1.9, 100.0, 120.0, 1, 0, 1, 1},
        {0.50, 0.35, 1.9, 150.0, 120.0, 0, 0, 1, 1},
        {2.00, 0.35, 1.9, 0.0, 100.0, 0, 0, 0, 1},
    };
    for (const Row& row : rows) {
        CRcBeamShearResult answer;
        answer.m_dTauM = row.tauM;
        answer.m_dTauA1 = row.tauA1;
        answer.m_dTauA2 = row.tauA2;
        answer.m_dShPrime = row.required;
        answer.m_dSs = row.provided;
        int needRebar = 0;
        EXPECT_EQ(EvaluateWallShearPosition(answer, needRebar), row.passes) << row.tauM;
        EXPECT_EQ(answer.m_nTauA1Ok, row.a1Ok);
        EXPECT_EQ(answer.m_nTauA2Ok, row.a2Ok);
        EXPECT_EQ(needRebar, row.needRebar);
    }
    EXPECT_EQ(GetWallShearFaces(-5.0), 1);
    EXPECT_EQ(GetWallShearFaces(0.0), 3);
    EXPECT_EQ(GetWallShearFaces(7.0), 2);
}

// A wall with a section change at 2.0 and the given number of shear-bar ranges.
std::unique_ptr<CAbutTWallInfo> ShearWall(int ranges) {
    auto wall = std::make_unique<CAbutTWallInfo>();
    wall->SetSection(CAbutTWallInfo::CreateSectionRoot(0), 0);
    auto change = CAbutTWallInfo::CreateSectionRoot(1);
    change->GetBentBarArrangement()->m_dValues[0] = 2.0;
    wall->SetSection(std::move(change), 1);
    for (int i = 0; i < ranges; ++i) wall->InsertShearBarRange(std::make_unique<CRcShearStArrInfo>(), i);
    return wall;
}

TEST(WallShearCheckTest, PositionsOfACaseAndTheSideALoadCountsFor) {
    struct Row {
        int ranges;
        std::vector<double> boundaries;
        std::vector<std::pair<double, std::int32_t>> expected;  // height, kinds
        std::vector<int> barRange;
    };
    const Row rows[] = {
        {2, {1.5},
         {{0.0, W::kBase}, {1.5, W::kBarRangeBelow}, {1.5, W::kBarRangeAbove}, {2.0, W::kChangeBelow},
          {2.0, W::kChangeAbove}, {3.0, W::kAnyloadBelow}, {3.0, W::kAnyloadAbove}, {4.8, W::kTop}},
         {0, 0, 1, 1, 1, 1, 1, 1}},
        // One range: no boundary; no range at all: no range index.
        {1, {},
         {{0.0, W::kBase}, {2.0, W::kChangeBelow}, {2.0, W::kChangeAbove}, {3.0, W::kAnyloadBelow},
          {3.0, W::kAnyloadAbove}, {4.8, W::kTop}},
         {0, 0, 0, 0, 0, 0}},
        {0, {},
         {{0.0, W::kBase}, {2.0, W::kChangeBelow}, {2.0, W::kChangeAbove}, {3.0, W::kAnyloadBelow},
          {3.0, W::kAnyloadAbove}, {4.8, W::kTop}},
         {-1, -1, -1, -1, -1, -1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.ranges);
        auto wall = ShearWall(row.ranges);
        CWallShearCaseInfo shearCase;
        if (row.ranges == 2) wall->GetShearBarRange(1)->m_dStoredValue = 1.5;
        EXPECT_EQ(GetWallShearBarBoundaries(*wall), row.boundaries);
        ASSERT_EQ(BuildWallShearPositions(*wall, shearCase, 4.8, row.boundaries, {3.0}), 1);
        ASSERT_EQ(shearCase.GetCount(), row.expected.size());
        for (std::size_t i = 0; i < row.expected.size(); ++i) {
            const CWallPositionBase* position = shearCase.GetPosition(static_cast<std::ptrdiff_t>(i));
            EXPECT_DOUBLE_EQ(position->m_dHeight, row.expected[i].first) << i;
            EXPECT_EQ(position->m_nKinds, row.expected[i].second) << i;
            EXPECT_EQ(position->m_nBarRange, row.barRange[i]) << i;
            // A load exactly at the height counts for the upper side only.
            EXPECT_EQ(GetWallShearSectionFlag(*position), position->Has(W::kAnyloadAbove) ? 1 : 0);
            EXPECT_EQ(position->m_nSegment, position->m_dHeight > 2.0 || position->Has(W::kChangeAbove) ? 1 : 0)
                << i;
        }
    }
}

TEST(WallShearCheckTest, GoverningCasePerFaceAndShearBars) {
    // Three wall-base sub-cases: moments -10 (face 0), 0 (both faces) and 12 (face 1).
    auto wall = ShearWall(0);
    CWallMomentRoot* base = wall->GetMomentRoot(0);
    for (int j = 0; j < 3; ++j) {
        std::unique_ptr<CRcResultBase> result = base->CreateResult();
        result->SetCaseIndex(j);
        result->SetInertiaDirection(j == 2 ? 1 : 0);
        base->AddResult(std::move(result));
    }
    wall->m_nBendingDone = 1;
    ASSERT_EQ(wall->BuildShearCases(), 1);
    ASSERT_EQ(wall->GetShearCaseCount(), 3u);
    for (std::size_t q = 0; q < 3; ++q)
        ASSERT_EQ(BuildWallShearPositions(*wall, *wall->GetShearCase(static_cast<std::ptrdiff_t>(q)), 4.8, {}, {}), 1);

    // Per case: design shear at the base and capacity 200; case 0 needs shear bars at the base.
    const double shears[3] = {100.0, 140.0, 160.0};  // ratios 0.5, 0.7, 0.8
    const WallShearAnswerHook answer = [&](const CWallShearCaseInfo& shearCase, CWallShearInfo& position) {
        const int q = shearCase.m_nCaseNumber;
        position.m_result.m_dCapacityTotal = 200.0;
        position.m_result.SetShear(position.Has(W::kBase) ? shears[q] : 20.0);
        position.m_result.m_dTauA1 = 0.35;
        position.m_result.m_dTauA2 = 1.9;
        position.m_result.m_dTauM = q == 0 && position.Has(W::kBase) ? 0.5 : 0.2;
        position.m_result.m_dShPrime = 10.0;
        position.m_result.m_dSs = 50.0;
        return 1;
    };
    EXPECT_FALSE(HasWallShearBars(*wall));
    ASSERT_EQ(UpdateWallShearGoverning(*wall, {-10.0, 0.0, 12.0}, answer), 1);
    EXPECT_EQ(wall->IsShearDone(), 1);
    ASSERT_TRUE(HasWallShearGoverningCase(*wall, 0));
    ASSERT_TRUE(HasWallShearGoverningCase(*wall, 1));
    EXPECT_EQ(wall->m_governingShear[0].m_nShearCase, 1);
    EXPECT_EQ(wall->m_governingShear[1].m_nShearCase, 2);
    EXPECT_EQ(wall->m_governingShear[1].m_nInertiaDirection, 1);
    EXPECT_DOUBLE_EQ(wall->m_governingShear[0].m_dMaxCapacity, 200.0);
    EXPECT_DOUBLE_EQ(wall->m_governingShear[0].m_dDiagramMax, 200.0);
    EXPECT_EQ(wall->m_governingShear[0].m_nChecked, 1);
    EXPECT_EQ(wall->m_governingShear[1].m_nChecked, 0);
    double capacity = 0.0;
    double shear = 0.0;
    EXPECT_DOUBLE_EQ(GetWallShearMaxRatio(*wall->GetShearCase(2), capacity, shear), 0.8);
    EXPECT_DOUBLE_EQ(shear, 160.0);
    EXPECT_EQ(wall->GetShearCase(0)->m_nWord3, 0);

    // Shear bars need a range; a missing base moment fails.
    EXPECT_FALSE(HasWallShearBars(*wall));
    wall->InsertShearBarRange(std::make_unique<CRcShearStArrInfo>(), 0);
    EXPECT_TRUE(HasWallShearBars(*wall));
    EXPECT_FALSE(HasWallShearGoverningCase(*wall, 2));
    EXPECT_EQ(UpdateWallShearGoverning(*wall, {-10.0}, answer), 0);
}

// The shear answer of a wall section through the RC library: 1000 × 1000 mm, the face's bars 4500 mm²
// (D25) at 100 mm (d 900), the other face 1000 mm² at 100 mm; S 500 kN, M 100 kN·m; concrete τa1 0.23,
// τa2 1.7 N/mm². τm = S/(b·d) = 0.556; from edition 3 τa1 = Cpt·Ce·0.23 = 0.292 and τa2 1.7; before,
// τa1 and τa2 take the case factor 1.5: 0.345, 2.55; a shear-bar range Aw 253.4 at 150 with the
// case's σsa 180 carries Ss = 238.0 (wall_design.py).
TEST(WallShearCheckTest, ShearAnswerOfAWallSectionWorkedByHand) {
    test_support::GlobalsScope globals;
    rc_test::SteelBarTableScope table({});
    ASSERT_EQ(LoadSteelBarTable(), 1);
    g_UnitSystem = 1;
    g_AbutmentProgram = 1;
    CAbutTWallInfo wall;
    wall.m_member = rc_test::SectionMember();
    wall.m_member.m_material.m_strSteelGrade = "SD345";
    wall.m_member.m_nShearDetailing = 1;
    auto& allow = wall.m_member.m_material.m_concreteAllow;
    allow.SetAllowableStress(2, 0.23);
    allow.SetAllowableStress(3, 0.35);
    allow.SetAllowableStress(5, 1.7);
    wall.m_nAxialCorrection = 0;
    WallShearSettings settings;
    settings.wallHeight = 4.8;

    struct Row {
        const char* name;
        int edition;
        int face;
        double factor;
        bool range;
        const char* bar;
        int result;
        double tauA1;
        double tauA2;
        double Ss;
    };
    const Row rows[] = {
        {"newer edition, back face", 4, 1, 1.0, false, "D25", 1, 0.292, 1.7, 0.0},
        {"newer edition, front face", 4, 0, 1.0, false, "D25", 1, 0.292, 1.7, 0.0},
        {"older edition, case factor", 2, 1, 1.5, false, "D25", 1, 0.345, 2.55, 0.0},
        {"older edition, shear-bar range", 2, 1, 1.5, true, "D25", 1, 0.345, 2.55, 238.0},
        {"bar not in the table", 4, 1, 1.0, false, "X99", 0, 0.0, 0.0, 0.0},
        {"no such face", 4, 2, 1.0, false, "D25", 0, 0.0, 0.0, 0.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        g_CodeEdition = row.edition;
        CRcRectangleDbl section(1000.0, 1000.0, 0.0, 0.0);
        const int face = row.face == 2 ? 1 : row.face;
        // The wall face's tension bars lie in the section's other layout (GetWallSectionBarFace).
        rc_test::AddLayer(section, 1 - face, 100.0, 4500.0, row.bar);
        rc_test::AddLayer(section, face, 100.0, 1000.0, "D16");
        CRcShearStArrInfo range;
        range.m_dSpacing = 150.0;
        range.m_dAw = 253.4;
        CRcShearAnswerInfo answer;
        answer.SetMoment(100.0);
        answer.SetShear(500.0);
        answer.m_dIncreaseFactor = row.factor;
        ASSERT_EQ(CalcWallShearAtPosition(wall, row.face, section, row.range ? &range : nullptr, settings, 180.0,
                                          answer),
                  row.result);
        if (row.result == 0) continue;
        EXPECT_DOUBLE_EQ(answer.m_dD, 900.0);
        EXPECT_DOUBLE_EQ(answer.m_dTauM, 0.556);
        EXPECT_DOUBLE_EQ(answer.m_dTauA1, row.tauA1);
        EXPECT_DOUBLE_EQ(answer.m_dTauA2, row.tauA2);
        EXPECT_DOUBLE_EQ(answer.m_dSigmaSa, 180.0);
        EXPECT_NEAR(answer.m_dSs, row.Ss, 1e-9);
        EXPECT_EQ(range.GetSection(), nullptr);  // the range is lent a copy, never changed

        // The same section at one height for the cut-off rules.
        CForceList forces;
        forces.m_dM = 100.0;
        forces.m_dH = 500.0;
        forces.m_dCaseFactor = row.factor;
        WallShearStresses stresses;
        ASSERT_EQ(CalcWallSectionShearStress(wall, row.face, section, settings, forces, 180.0, stresses), 1);
        EXPECT_DOUBLE_EQ(stresses.tauM, 0.556);
        EXPECT_DOUBLE_EQ(stresses.tauA1, row.tauA1);
        EXPECT_DOUBLE_EQ(stresses.tauA2, row.tauA2);
    }

    // The answer of a position of the model's wall: the section of its check section, the case's σsa
    // for the diagonal bars, the face by the case's base moment; a missing range or section fails.
    g_CodeEdition = 4;
    auto model = test::MakeSmallAbutment({});
    test::SetWallDesignWall(*model);
    CAbutTWallInfo& modelWall = model->GetWallInfo();
    modelWall.m_member = wall.m_member;
    ASSERT_EQ(modelWall.SetSection(CAbutTWallInfo::CreateSectionRoot(0), 0), 1);
    auto section = std::make_unique<CRcRectangleDbl>(1000.0, 1000.0, 0.0, 0.0);
    rc_test::AddLayer(*section, 1, 100.0, 1000.0, "D16");
    rc_test::AddLayer(*section, 0, 100.0, 4500.0, "D25");
    modelWall.GetMomentRoot(0)->GetBentBarArrangement()->SetSection(std::move(section));
    CWallShearCaseInfo shearCase;
    shearCase.m_dBaseValue = 160.0;
    ASSERT_EQ(shearCase.AddShearPosition(0.0, W::kBase), 1);
    auto* position = dynamic_cast<CWallShearInfo*>(shearCase.GetPosition(0));
    ASSERT_NE(position, nullptr);
    position->m_result.SetMoment(100.0);
    position->m_result.SetShear(500.0);
    const WallShearAnswerHook answer = MakeWallShearAnswer(*model);
    position->m_nSegment = 0;
    position->m_nBarRange = -1;
    ASSERT_EQ(answer(shearCase, *position), 1);
    EXPECT_DOUBLE_EQ(position->m_result.m_dTauM, 0.556);
    EXPECT_DOUBLE_EQ(position->m_result.m_dTauA1, 0.292);  // the back face's 4500 mm²
    EXPECT_DOUBLE_EQ(position->m_result.m_dSigmaSa, 160.0);
    position->m_nBarRange = 0;
    EXPECT_EQ(answer(shearCase, *position), 0);
    position->m_nBarRange = -1;
    position->m_nSegment = 1;
    EXPECT_EQ(answer(shearCase, *position), 0);
}

}  // namespace
}  // namespace abutment::calc
