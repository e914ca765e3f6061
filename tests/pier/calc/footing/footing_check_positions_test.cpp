// Footing check lists: the generated default positions and the accessors over lists, positions and
// results, on the stepped footing of footing_fixture.h.

#include "pier/calc/footing/footing_check_access.h"
#include "pier/calc/footing/footing_default_positions.h"
#include "pier/calc/footing/footing_section_geometry.h"

#include "common/model/forces/force_list.h"
#include "footing_fixture.h"
#include "pier/model/calc_status_bits.h"
#include "pier/model/footing/footing_option.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace pier::calc {
namespace {

using pier_footing_test::PlacePiles;
using pier_footing_test::ShapeSteppedFooting;

struct ExpectedPosition {
    double distance;
    double offset;
    int kind;
    int row;
};

void ExpectFootingPositions(const CCheckPositionRoot& root, const std::vector<ExpectedPosition>& expected) {
    ASSERT_EQ(root.GetPositionCount(0), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const CRcPosition* p = root.GetPosition(static_cast<std::ptrdiff_t>(i));
        EXPECT_NEAR(p->m_dDistance, expected[i].distance, 1e-9);
        EXPECT_NEAR(p->m_dReference, expected[i].offset, 1e-9);
        EXPECT_EQ(p->m_nKindBits, expected[i].kind);
        EXPECT_EQ(p->m_nPileRow, expected[i].row);
    }
}

std::unique_ptr<CRcPosition> MakeUserPosition(const CCheckPositionRoot& root, double distance) {
    auto p = root.CreatePosition();
    p->m_dDistance = distance;
    return p;
}

class FootingPositions : public ::testing::Test {
protected:
    void SetUp() override {
        g_CodeEdition = 4;
        ShapeSteppedFooting(model);
    }
    CCheckPositionRoot& Root(int shear, int section, int side, int level1 = 1) {
        return *GetFootingCheckRoot(model, shear, section, side, level1);
    }
    void SetOption(FootingOptionId id, int value) { pier_footing_test::SetFootingOptionValue(model, id, value); }
    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope{messages};
    CTarvoPCalc model;
};

TEST_F(FootingPositions, BendingDefaultsAtTheColumnFace) {
    EXPECT_EQ(SetFootingMomentCheckPositions(model, 1, -1, nullptr, nullptr, 1), 1);
    for (int section = 0; section < 4; ++section)
        for (int side = 0; side < 2; ++side) {
            SCOPED_TRACE(::testing::Message() << section << "/" << side);
            const double hw = section < 2 ? 1.0 : 1.5;
            ExpectFootingPositions(Root(0, section, side), {{hw, 0.0, kPositionDefault, -1}});
            EXPECT_TRUE(GetFootingCheckRoot(model, 0, section, side, 0)->GetPositionCount(0) == 0)
                << "level 2 untouched";
        }
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(FootingPositions, TheSketchCountsAndMeasuresEveryPosition) {
    CCheckPositionRoot& root = Root(1, 2, 0, 0);
    for (const double distance : {2.5, 1.75}) {
        auto p = MakeUserPosition(root, distance);
        p->m_dReference = distance - 1.5;
        root.InsertPosition(std::move(p), -1);
    }
    EXPECT_EQ(GetFootingCheckRootCount(model, 1, 2, 0, 0), 2);
    EXPECT_EQ(GetFootingCheckRootCount(model, 1, 2, 0, 1), 0);
    EXPECT_EQ(GetFootingCheckRootCount(model, 1, 4, 0, 0), 0);
    // In distance order, with the offset from the column face and the section's overhang.
    double reference = -9.0, overhang = -9.0;
    EXPECT_DOUBLE_EQ(GetFootingCheckPositionValue(model, 1, 2, 0, 0, reference, overhang, 0), 1.75);
    EXPECT_DOUBLE_EQ(reference, 0.25);
    EXPECT_DOUBLE_EQ(overhang, GetFootingOverhang(model, 2));
    EXPECT_DOUBLE_EQ(GetFootingCheckPositionValue(model, 1, 2, 0, 1, reference, overhang, 0), 2.5);
    reference = overhang = -9.0;
    EXPECT_DOUBLE_EQ(GetFootingCheckPositionValue(model, 1, 2, 0, 2, reference, overhang, 0), -1.0);
    EXPECT_DOUBLE_EQ(reference, -9.0);
}

TEST_F(FootingPositions, NoOverhangDropsTheDefaultButKeepsTheUsersPositions) {
    SetFootingMomentCheckPositions(model, 1, 1, nullptr, nullptr, 1);
    Root(0, 1, 0).InsertPosition(MakeUserPosition(Root(0, 1, 0), 1.8), -1);
    // B-B's overhang 4 − o0 − 1 becomes 0.00005.
    model.SetColumnCenterPosition({2.99995, 0.3});
    // keep 0 on a list with default positions leaves them where they are.
    EXPECT_EQ(SetFootingMomentCheckPositions(model, 1, 1, nullptr, nullptr, 0), 0);
    EXPECT_EQ(Root(0, 1, 0).GetPositionCount(0), 2u);
    EXPECT_EQ(SetFootingMomentCheckPositions(model, 1, 1, nullptr, nullptr, 1), 0);
    ExpectFootingPositions(Root(0, 1, 0), {{1.8, 0.0, kPositionUser, -1}});
    ExpectFootingPositions(Root(0, 1, 1), {});
}

TEST_F(FootingPositions, WorkingCopiesOfOneSection) {
    CMomentCheckRoot upper;
    CMomentCheckRoot lower;
    EXPECT_EQ(SetFootingMomentCheckPositions(model, 1, 2, &upper, &lower, 1), 1);
    ExpectFootingPositions(upper, {{1.5, 0.0, kPositionDefault, -1}});
    ExpectFootingPositions(lower, {{1.5, 0.0, kPositionDefault, -1}});
    EXPECT_EQ(Root(0, 2, 0).GetPositionCount(0), 0u) << "the model's lists stay as they were";
}

TEST_F(FootingPositions, ShearDefaultsByEditionSideAndLevel) {
    // A-A: hw = 1.0, t = 1.5 at the face, overhang 3.5, footing 8 long.
    struct Case {
        const char* name;
        int edition;
        int level1;
        int option;  // level-2 shear position at H/2 from the column face
        double upperOffset;
        double lowerOffset;
    };
    const Case cases[] = {
        {"edition 4: half the thickness on both sides", 4, 1, 0, 0.75, 0.75},
        {"older editions: the column face above", 3, 1, 0, 0.0, 0.75},
        {"level 2, older, direct: 5 % of L inside the edge below", 3, 0, 0, 0.0, 3.1},
        {"level 2, older, at H/2 by the option", 3, 0, 1, 0.0, 0.75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_CodeEdition = c.edition;
        SetOption(kFootLevel2ShearPosition, c.option);
        GetFootingCheckRoot(model, 1, 0, 0, c.level1)->DeleteAllPositions();
        GetFootingCheckRoot(model, 1, 0, 1, c.level1)->DeleteAllPositions();
        EXPECT_EQ(SetFootingShearCheckPositions(model, c.level1, 0, nullptr, nullptr, 1), 1);
        ExpectFootingPositions(Root(1, 0, 0, c.level1), {{c.upperOffset + 1.0, c.upperOffset, kPositionDefault, -1}});
        ExpectFootingPositions(Root(1, 0, 1, c.level1), {{c.lowerOffset + 1.0, c.lowerOffset, kPositionDefault, -1}});
    }
}

TEST_F(FootingPositions, LevelTwoLowerDefaultOutsideTheOverhangIsNotMade) {
    g_CodeEdition = 3;
    // C-C's overhang 3 − 1.3 − 1.5 = 0.2 is less than 5 % of the 6 m width.
    model.SetColumnCenterPosition({0.5, 1.3});
    EXPECT_EQ(SetFootingShearCheckPositions(model, 0, 2, nullptr, nullptr, 1), 1);
    ExpectFootingPositions(Root(1, 2, 1, 0), {});
    ExpectFootingPositions(Root(1, 2, 0, 0), {{1.5, 0.0, kPositionDefault, -1}});
    // The note names the list and why: 0.2 − 0.3 = −0.1 m lies inside the column face; the lists
    // of the other sections, whose defaults fit and are not set yet, are not named.
    EXPECT_EQ(ShearListsWithoutPositionsNote(model, 0),
              "C-C断面･下側鉄筋 :\n既定のせん断照査位置(張出し長 0.200m－底版幅の5%)が\n柱前面より内側となるため照査位置が"
              "ありません\n(柱前面から 0.200m 未満の照査位置を入力して照査できます)");
}

// C-C's overhang 3 − 1.1 − 1.5 = 0.4 m (the column moved 1.1 m across) lies within half the footing's
// thickness: neither default shear position of C-C is made, and the note before the sheet names both
// lists; a position the engineer adds leaves that list out of it.
TEST_F(FootingPositions, ShearListsLeftWithoutPositionsAreNamed) {
    EXPECT_EQ(SetFootingShearCheckPositions(model, 1, -1, nullptr, nullptr, 1), 1);
    EXPECT_EQ(ShearListsWithoutPositionsNote(model, 1), "") << "every list holds its default";
    model.SetColumnCenterPosition({0.5, 1.1});
    SetFootingShearCheckPositions(model, 1, -1, nullptr, nullptr, 1);
    ASSERT_EQ(Root(1, 2, 0).GetPositionCount(0), 0u);
    ASSERT_EQ(Root(1, 2, 1).GetPositionCount(0), 0u);
    // By hand: C-C's section is 1.0 m thick (the thinnest over the profile), its default 0.5 m from
    // the face, beyond the overhang of 0.4 m.
    EXPECT_EQ(ShearListsWithoutPositionsNote(model, 1),
              "C-C断面･上側鉄筋, C-C断面･下側鉄筋 :\n既定のせん断照査位置(柱前面から底版厚の1/2 0.500m)が\n底版先端"
              "(張出し長 0.400m)を越えるため照査位置がありません\n(柱前面から 0.400m 未満の照査位置を入力して照査できます)");
    Root(1, 2, 1).InsertPosition(MakeUserPosition(Root(1, 2, 1), 1.7), -1);
    EXPECT_EQ(ShearListsWithoutPositionsNote(model, 1),
              "C-C断面･上側鉄筋 :\n既定のせん断照査位置(柱前面から底版厚の1/2 0.500m)が\n底版先端(張出し長 0.400m)"
              "を越えるため照査位置がありません\n(柱前面から 0.400m 未満の照査位置を入力して照査できます)");
}

TEST_F(FootingPositions, PileRowsBecomePositionsAndMergeWithTheDefault) {
    PlacePiles(model);
    // Rows along the axis at −3, −1, 1, 3, column centre at 0.5, hw = 1.
    // A-A (sign −1): −(−3 − 0.5) − 1 = 2.5, −(−1 − 0.5) − 1 = 0.5; the others lie under the column
    // or beyond B-B's edge.
    EXPECT_EQ(SetFootingShearCheckPositions(model, 1, 0, nullptr, nullptr, 1), 1);
    ExpectFootingPositions(Root(1, 0, 1), {{1.5, 0.5, kPositionPileRow, 1},
                                    {1.75, 0.75, kPositionDefault, -1},
                                    {3.5, 2.5, kPositionPileRow, 0}});
    // Edition 4 puts the rows on the upper side too.
    EXPECT_EQ(Root(1, 0, 0).GetPositionCount(0), 3u);

    // A row 0.75 beyond the face merges into the default; a row at the face itself is a position.
    CTarvoPileArrangement& piles = model.GetPileArrangement();
    piles.SetRowPosition(0, 1, -1.25);
    piles.SetRowPosition(0, 2, 1.5);
    SetFootingShearCheckPositions(model, 1, -1, nullptr, nullptr, 1);
    ExpectFootingPositions(Root(1, 0, 1), {{1.75, 0.75, kPositionDefault | kPositionPileRow, 1},
                                    {3.5, 2.5, kPositionPileRow, 0}});
    // B-B (sign +1): (1.5 − 0.5) − 1 = 0 at the face; (3 − 0.5) − 1 = 1.5; default at 0.75.
    ExpectFootingPositions(Root(1, 1, 1), {{1.0, 0.0, kPositionPileRow, 2},
                                    {1.75, 0.75, kPositionDefault, -1},
                                    {2.5, 1.5, kPositionPileRow, 3}});

    // A row moved away leaves no stale pile-row position behind.
    piles.SetRowPosition(0, 0, -5.0);
    SetFootingShearCheckPositions(model, 1, 0, nullptr, nullptr, 1);
    ExpectFootingPositions(Root(1, 0, 1), {{1.75, 0.75, kPositionDefault | kPositionPileRow, 1}});
}

TEST_F(FootingPositions, APileRowMergesWithTheDefaultAtTheSameMillimetre) {
    // A-A: a row at −1.25 lies at the default offset 0.75 (see above). Row offsets are rounded to
    // the millimetre before they are compared within 0.0001: 0.0004 further out still merges,
    // 0.001 further out is a position of its own. Each on fresh lists.
    struct Case {
        double shift;
        std::vector<ExpectedPosition> expected;
    };
    const Case cases[] = {
        {0.0004, {{1.75, 0.75, kPositionDefault | kPositionPileRow, 1}, {3.5, 2.5, kPositionPileRow, 0}}},
        {0.001,
         {{1.75, 0.75, kPositionDefault, -1}, {1.751, 0.751, kPositionPileRow, 1}, {3.5, 2.5, kPositionPileRow, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shift);
        CTarvoPCalc fresh;
        ShapeSteppedFooting(fresh);
        PlacePiles(fresh);
        fresh.GetPileArrangement().SetRowPosition(0, 1, -1.25 - c.shift);
        SetFootingShearCheckPositions(fresh, 1, 0, nullptr, nullptr, 1);
        ExpectFootingPositions(*GetFootingCheckRoot(fresh, 1, 0, 1, 1), c.expected);
    }
}

TEST_F(FootingPositions, EnabledFlagsCountsAndStatusBits) {
    SetFootingMomentCheckPositions(model, 1, -1, nullptr, nullptr, 1);
    EXPECT_EQ(GetMomentRootState(model, 0, -1, 1), 0) << "new positions wait for their check";
    CCheckPositionRoot& lower = Root(0, 0, 1);
    lower.InsertPosition(MakeUserPosition(lower, 2.2), -1);
    lower.GetPosition(1)->SetEnabled(1, 0);
    lower.UpdateEnabled();
    EXPECT_EQ(GetMomentRootState(model, 0, -1, 1), 1);
    EXPECT_EQ(GetMomentRootState(model, 0, 0, 1), 0);
    EXPECT_EQ(GetMomentCheckPositionCount(model, 0, 1, 1, 0), 2u);
    EXPECT_EQ(GetMomentCheckPositionCount(model, 0, 1, 1, 1), 1u);

    // The second printable position of the list does not exist; the first is at index 1.
    std::ptrdiff_t index = 0;
    EXPECT_EQ(GetMomentCheckPosition(model, 0, 1, index, 1), lower.GetPosition(1));
    EXPECT_EQ(index, 1);
    index = 1;
    EXPECT_EQ(GetMomentCheckPosition(model, 0, 1, index, 1), nullptr);
    EXPECT_EQ(GetMomentCheckPosition(model, 4, 1, index, 0), nullptr);

    CRcPosition* found = nullptr;
    EXPECT_EQ(FindMomentCheckPositionAt(model, 0, 1, 0.5, &found), 1) << "none before x: the first enabled";
    EXPECT_EQ(found, lower.GetPosition(1));
    EXPECT_EQ(FindMomentCheckPositionAt(model, 0, 0, 3.0, &found), -1) << "no enabled position";
    EXPECT_EQ(FindMomentCheckPositionAt(model, 0, 2, 3.0, &found), -1);

    CountFailedPositions(model, 0, 1);
    EXPECT_EQ(GetMomentFailCount(model, 0, 1, 1), 1) << "enabled and not satisfied";
    lower.GetPosition(1)->m_nPositionOk = 1;
    CountFailedPositions(model, 0, 1);
    EXPECT_EQ(GetMomentFailCount(model, 0, 1, 1), 0);

    UpdateMomentDoneFlag(model, 0, 0);
    EXPECT_NE(model.IsCalcDone(CalcBit::FootingMoment1, 0), 0);
    lower.SetEnabled(0);
    UpdateMomentDoneFlag(model, 0, 0);
    EXPECT_EQ(model.IsCalcDone(CalcBit::FootingMoment1, 0), 0);

    // The level-2 shear flag is set by an enabled list and never cleared by the update.
    CCheckPositionRoot& eqShear = Root(1, 3, 1, 0);
    eqShear.m_nCalculated = 1;
    MarkEqShearDone(model, 3, 1, 0);
    EXPECT_EQ(model.IsCalcDone(CalcBit::FootingShear2, 0), 0) << "without apply nothing happens";
    MarkEqShearDone(model, 3, 1, 1);
    EXPECT_NE(model.IsCalcDone(CalcBit::FootingShear2, 0), 0);
    eqShear.m_nCalculated = 0;
    MarkEqShearDone(model, 3, 1, 1);
    EXPECT_NE(model.IsCalcDone(CalcBit::FootingShear2, 0), 0);
    EXPECT_EQ(FootingCheckRootIndex(1, 3, 1, 0), 1 + 6 + 8 + 16);
}

TEST_F(FootingPositions, ResultsKindsAndArbitraryLoadLines) {
    CCheckPositionRoot& root = Root(0, 2, 0);
    root.InsertPosition(MakeUserPosition(root, 2.0), -1);
    CRcPosition& position = *root.GetPosition(0);
    const int entries[] = {2, 1, 3};
    CForceList forces;
    for (int count : entries) {
        auto result = position.CreateResult();
        result->SetAttribute(7);
        for (int i = 0; i < count; ++i) result->AddAnyloadEntry(i, 0, 0, forces, 0.0);
        position.AddResult(std::move(result));
    }
    auto element = std::make_unique<CForceTableElement>();
    element->m_nKind = 9;
    position.GetResult(1, 0)->AddOrReplaceForce(std::move(element));

    EXPECT_EQ(GetFootingCheckResultKind(model, 0, 2, 0, 0, 1), 7);
    EXPECT_EQ(GetFootingCheckResultKind(model, 0, 2, 0, 1, 1), 0);
    EXPECT_EQ(GetMomentCheckResult(model, 2, 0, 0, 2), position.GetResult(2, 0));
    EXPECT_EQ(GetMomentCheckResult(model, 2, 0, 0, 3), nullptr);
    EXPECT_EQ(SumAnyloadEntries(model, 0, 2, 0, 0, 1), 6u);
    EXPECT_EQ(PositionHasLoadKind(model, 0, 2, 0, 0, 1, 9), 1);
    EXPECT_EQ(PositionHasLoadKind(model, 0, 2, 0, 0, 1, 11), 0);

    AnyloadRowSpan span;
    EXPECT_EQ(LocateAnyloadRows(model, 0, 2, 0, 0, 0, 5, span, 1), 0) << "the list is off";
    root.m_nCalculated = 1;
    // Lines 0-1 in result 0 (+ its total), 2 in result 1, 3-5 in result 2 (+ its total): 8.
    EXPECT_EQ(LocateAnyloadRows(model, 0, 2, 0, 0, 0, 5, span, 1), 8);
    EXPECT_EQ(span.firstResult, 0);
    EXPECT_EQ(span.firstRowInResult, 0);
    EXPECT_EQ(span.lastResult, 2);
    EXPECT_EQ(span.lastRowInResult, 2);
    // Lines 1 to 3: the rest of result 0 and its total, result 1, the first line of result 2.
    EXPECT_EQ(LocateAnyloadRows(model, 0, 2, 0, 0, 1, 3, span, 1), 4);
    EXPECT_EQ(span.firstRowInResult, 1);
    EXPECT_EQ(span.lastResult, 2);
    EXPECT_EQ(span.lastRowInResult, 0);
}

}  // namespace
}  // namespace pier::calc
