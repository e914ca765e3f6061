// The footing's check positions of a small abutment made through the model's setters: the overhangs
// and the thickness they are measured from, the generated bending and shear positions, and the
// accessors over the lists. The positions are the ones tools/abutment_calc/footing_check_positions.py
// works out apart from the program.

#include "abutment/calc/positions/footing_check_geometry.h"
#include "abutment/calc/positions/footing_check_roots.h"
#include "abutment/calc/positions/footing_default_positions.h"

#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/text/abutment_names.h"
#include "common/model/forces/force_list.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

namespace abutment::calc {
namespace {

namespace P = StepProfile;

// Footing stepped along the bridge axis, L = 8.0, LF = 10.0: the top 1.0 high for 3.0 m from the
// profile origin, then 1.5 (a vertical rise); the underside raised 0.3 over the last 1.0 m. Wall
// BW = BP 0.5 + BS 1.0 = 1.5, LW 8.0, its centre at X = -1.0, Y = 0.5 from the footing centre.
// Overhangs: A-A 4 - 1 - 0.75 = 2.25, B-B 4 + 1 - 0.75 = 4.25, C-C 5 - 0.5 - 4 = 0.5,
// D-D 5 + 0.5 - 4 = 1.5; half wall widths 0.75 (A-A, B-B) and 4.0 (C-C, D-D).
void MakeSmallAbutment(CTarvoACalc& model, std::int32_t stepPosition) {
    CTarvoBodyOption options;
    model.GetBodyOption(options);
    options.m_nStepPosition = stepPosition;
    options.m_nStepCount = 0;
    options.m_nWallThickness = 0;
    model.SetBodyOption(options);
    CTarvoStructWall wall;
    model.GetStructWall(wall);
    wall.m_dBP = 0.5;
    wall.m_dBS = 1.0;
    wall.m_dLW = 8.0;
    model.SetStructWall(wall);
    CTarvoFootingShape shape;
    shape.m_dWidth = 10.0;
    shape.m_dTop[P::H1] = 1.0;
    shape.m_dTop[P::H2] = 0.5;
    shape.m_dTop[P::B1] = 3.0;
    shape.m_dTop[P::B2] = 5.0;
    shape.m_dBottom[P::H1] = 0.3;
    shape.m_dBottom[P::B1] = 1.0;
    model.SetFootingShape(shape);
    model.SetWallOffsets({-1.0, 0.5});
}

// A pile foundation: rows along the bridge axis at -3.5, -2.0, 0.5, 2.0, 3.5, across it at -2.0 and
// 2.0, every pile present.
void PlacePiles(CTarvoACalc& model) {
    model.SetFoundationType(1);
    CPileArrangement& piles = model.GetPileArrangement();
    piles.SetRowCount(0, 5);
    piles.SetRowCount(1, 2);
    piles.ResetMask();
    piles.CountPiles();
    const double along[] = {-3.5, -2.0, 0.5, 2.0, 3.5};
    for (int row = 0; row < 5; ++row) piles.SetRowPosition(0, row, along[row]);
    piles.SetRowPosition(1, 0, -2.0);
    piles.SetRowPosition(1, 1, 2.0);
}

struct Expected {
    double distance;  // from the wall centre line
    double offset;    // from the wall face
    int kind;
    int row;
};

void ExpectPositions(const CCheckPositionRoot& root, const std::vector<Expected>& expected) {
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

std::unique_ptr<CRcPosition> UserPosition(const CCheckPositionRoot& root, double distance) {
    auto p = root.CreatePosition();
    p->m_dDistance = distance;
    p->m_dReference = distance;
    return p;
}

class FootingCheckPositions : public ::testing::Test {
protected:
    void SetUp() override {
        g_CodeEdition = 4;
        MakeSmallAbutment(model, 0);
    }
    CCheckPositionRoot& Root(int shear, int section, int layer, int level1 = 1) {
        return *GetFootingCheckRoot(model, shear, section, layer, level1);
    }
    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope{messages};
    CTarvoACalc model;
};

TEST_F(FootingCheckPositions, OverhangAndHalfWallWidthOfEachSection) {
    const double overhangs[] = {2.25, 4.25, 0.5, 1.5};
    const double halfWidths[] = {0.75, 0.75, 4.0, 4.0};
    for (int section = 0; section < 4; ++section) {
        SCOPED_TRACE(section);
        EXPECT_NEAR(GetFootingEdgeDistance(model, section), overhangs[section], 1e-12);
        EXPECT_DOUBLE_EQ(GetHalfWallWidth(model, section), halfWidths[section]);
    }
    EXPECT_DOUBLE_EQ(GetWallWidth(model, 0), 1.5);
    EXPECT_DOUBLE_EQ(GetWallWidth(model, 1), 8.0);
    // Stepped across the axis the plan turns: 10.0 along the axis, 8.0 across. A-A 5 - 1 - 0.75,
    // C-C 4 - 0.5 - 4, D-D 4 + 0.5 - 4.
    MakeSmallAbutment(model, 1);
    EXPECT_NEAR(GetFootingEdgeDistance(model, 0), 3.25, 1e-12);
    EXPECT_NEAR(GetFootingEdgeDistance(model, 2), -0.5, 1e-12);
    EXPECT_NEAR(GetFootingEdgeDistance(model, 3), 0.5, 1e-12);
}

TEST(FootingSectionThickness, AlongTheStepAtThePointAcrossItTheLeastOfTheProfile) {
    test_support::GlobalsScope globals;
    // Edge distances e from the wall centre: A-A 3.0, B-B 5.0 (step along the axis); across the
    // axis (options 1, 3) C-C 3.5, D-D 4.5. The profile coordinate is e from the section's edge, or
    // 8 - e where the section's edge is the profile's far end (B-B under option 0, A-A under 2, D-D
    // under 1, C-C under 3). Thickness top - underside; mid-level (top + underside) / 2.
    struct Case {
        const char* what;
        std::int32_t stepPosition;
        int section;
        double x;
        double thickness;
        double midLevel;
    };
    const Case cases[] = {
        {"A-A at the face: u = 2.25 on the toe", 0, 0, 0.75, 1.0, 0.5},
        {"x below -0.0001 stands for the face", 0, 0, -1.0, 1.0, 0.5},
        {"B-B at the face: u = 8 - 4.25 = 3.75", 0, 1, 0.75, 1.5, 0.75},
        {"B-B over the raised underside: u = 7.5", 0, 1, 4.5, 1.2, 0.9},
        {"C-C across the step: least of 1.0, 1.5, 1.2", 0, 2, 4.0, 1.0, 0.75},
        {"end side: A-A u = 8 - 2.25 = 5.75", 2, 0, 0.75, 1.5, 0.75},
        {"end side: B-B u = 0.5", 2, 1, 4.5, 1.0, 0.5},
        {"left side: C-C at the rise u = 3.0 takes the lower top", 1, 2, 0.5, 1.0, 0.5},
        {"left side: C-C just past the rise u = 3.1", 1, 2, 0.4, 1.5, 0.75},
        {"left side: D-D u = 8 - 0.5 = 7.5", 1, 3, 4.0, 1.2, 0.9},
        {"left side: A-A runs across the step", 1, 0, 0.75, 1.0, 0.75},
        {"right side: D-D u = 0.5", 3, 3, 4.0, 1.0, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CTarvoACalc model;
        MakeSmallAbutment(model, c.stepPosition);
        double mid = -1.0;
        EXPECT_NEAR(GetSectionThickness(model, c.section, c.x, &mid, 0), c.thickness, 1e-12);
        EXPECT_NEAR(mid, c.midLevel, 1e-12);
    }

    // Scaled: mm in SI units, cm in gravitational units.
    CTarvoACalc model;
    MakeSmallAbutment(model, 0);
    g_UnitSystem = 1;
    EXPECT_NEAR(GetSectionThickness(model, 1, 4.5, nullptr, 1), 1200.0, 1e-9);
    g_UnitSystem = 0;
    EXPECT_NEAR(GetSectionThickness(model, 1, 4.5, nullptr, 1), 120.0, 1e-9);

    // Two steps: top 1.4 to x = 2, sloping to 1.5 at 3, 1.5 to 5, 1.6 beyond (8.0 long); underside
    // from 5.5 rising 0.6 over 0.5, flat to 7.0, then 0.8 to the end. The least thickness lies over
    // the underside's second rise: 1.6 - 0.8; mid-level half the total height.
    CTarvoBodyOption options;
    model.GetBodyOption(options);
    options.m_nStepCount = 1;
    model.SetBodyOption(options);
    CTarvoFootingShape shape;
    shape.m_dWidth = 10.0;
    shape.m_dTop = {1.4, 0.1, 0.1, 2.0, 2.0, 3.0, 1.0, 0.0};
    shape.m_dBottom = {0.6, 0.2, 0.0, 1.0, 1.0, 0.0, 0.5, 0.0};
    model.SetFootingShape(shape);
    double mid = -1.0;
    EXPECT_NEAR(GetSectionThickness(model, 2, 4.0, &mid, 0), 0.8, 1e-12);
    EXPECT_NEAR(mid, 0.8, 1e-12);
}

TEST_F(FootingCheckPositions, BendingAtTheWallFaceOfEverySectionWithAnOverhang) {
    EXPECT_EQ(SetFootingMomentCheckPositions(model, 1, -1, nullptr, nullptr, 0), 1);
    const double halfWidths[] = {0.75, 0.75, 4.0, 4.0};
    for (int section = 0; section < 4; ++section)
        for (int layer = 0; layer < 2; ++layer) {
            SCOPED_TRACE(::testing::Message() << section << "/" << layer);
            ExpectPositions(Root(0, section, layer), {{halfWidths[section], 0.0, kPositionDefault, -1}});
            EXPECT_EQ(Root(0, section, layer).m_nCalculated, 0) << "a new position is not yet switched on";
        }
    EXPECT_EQ(Root(0, 0, 0, 0).GetPositionCount(0), 0u) << "level 2 untouched";
    EXPECT_TRUE(messages.Shown().empty());

    // Level 2 has A-A and B-B only.
    EXPECT_EQ(SetFootingMomentCheckPositions(model, 0, -1, nullptr, nullptr, 0), 1);
    for (int section = 0; section < 2; ++section)
        ExpectPositions(Root(0, section, 1, 0), {{0.75, 0.0, kPositionDefault, -1}});
    EXPECT_EQ(GetFootingCheckRoot(model, 0, 2, 0, 0), nullptr);
    EXPECT_EQ(SetFootingMomentCheckPositions(model, 0, 2, nullptr, nullptr, 0), 0) << "no C-C at level 2";
}

TEST_F(FootingCheckPositions, AWallFlushWithTheEdgeGetsNoBendingPositionAndLosesItsStaleOnes) {
    SetFootingMomentCheckPositions(model, 1, 2, nullptr, nullptr, 0);
    Root(0, 2, 0).InsertPosition(UserPosition(Root(0, 2, 0), 4.3), -1);
    Root(0, 2, 0).GetPosition(1)->SetEnabled(1, 0);
    // C-C's overhang 5 - 0.99995 - 4 = 0.00005.
    model.SetWallOffsets({-1.0, 0.99995});
    // Regenerate 0 keeps the standard position where it stood, geometry changed or not.
    EXPECT_EQ(SetFootingMomentCheckPositions(model, 1, 2, nullptr, nullptr, 0), 0);
    ExpectPositions(Root(0, 2, 0), {{4.0, 0.0, kPositionDefault, -1}, {4.3, 4.3, kPositionUser, -1}});
    // Regenerate 1 removes it; the user's position stays.
    EXPECT_EQ(SetFootingMomentCheckPositions(model, 1, 2, nullptr, nullptr, 1), 0);
    ExpectPositions(Root(0, 2, 0), {{4.3, 4.3, kPositionUser, -1}});
    ExpectPositions(Root(0, 2, 1), {});
    EXPECT_EQ(Root(0, 2, 0).m_nCalculated, 1) << "a list with a position switched on is on";
    EXPECT_EQ(Root(0, 2, 1).m_nCalculated, 0) << "an empty list is off";
}

// Shear positions per section and layer, by edition and foundation, as the script prints them.
TEST_F(FootingCheckPositions, ShearPositionsByEditionLayerAndPileRows) {
    struct Case {
        const char* what;
        int edition;
        bool piles;
        std::array<std::vector<Expected>, 8> lists;  // section × 2 + layer
    };
    const Expected aFace{0.75, 0.0, kPositionDefault, -1};
    const Expected aHalf{1.25, 0.5, kPositionDefault, -1};   // t = 1.0 at A-A's face
    const Expected bFace{0.75, 0.0, kPositionDefault, -1};
    const Expected bHalf{1.5, 0.75, kPositionDefault, -1};   // t = 1.5 at B-B's face
    const Expected cFace{4.0, 0.0, kPositionDefault, -1};    // C-C's t/2 = 0.5 is not inside its 0.5
    const Expected dHalf{4.5, 0.5, kPositionDefault, -1};
    // A-A (sign -1): rows -3.5 and -2.0 at -(x + 1) - 0.75 = 1.75 and 0.25; B-B (sign +1): rows 0.5,
    // 2.0, 3.5 at (x + 1) - 0.75 = 0.75 (merging into the standard position), 2.25, 3.75.
    const std::vector<Expected> aPiles{{1.0, 0.25, kPositionPileRow, 1}, aHalf, {2.5, 1.75, kPositionPileRow, 0}};
    const std::vector<Expected> bPiles{{1.5, 0.75, kPositionDefault | kPositionPileRow, 2},
                                       {3.0, 2.25, kPositionPileRow, 3},
                                       {4.5, 3.75, kPositionPileRow, 4}};
    const Case cases[] = {
        {"edition 0, direct", 0, false, {{{aFace}, {aHalf}, {bFace}, {bHalf}, {cFace}, {}, {cFace}, {dHalf}}}},
        {"edition 3, direct", 3, false, {{{aFace}, {aHalf}, {bFace}, {bHalf}, {cFace}, {}, {cFace}, {dHalf}}}},
        {"edition 4, direct", 4, false, {{{aHalf}, {aHalf}, {bHalf}, {bHalf}, {}, {}, {dHalf}, {dHalf}}}},
        {"edition 3, piles below", 3, true, {{{aFace}, aPiles, {bFace}, bPiles, {cFace}, {}, {cFace}, {dHalf}}}},
        {"edition 4, piles on both layers", 4, true, {{aPiles, aPiles, bPiles, bPiles, {}, {}, {dHalf}, {dHalf}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CTarvoACalc abutment;
        MakeSmallAbutment(abutment, 0);
        if (c.piles) PlacePiles(abutment);
        g_CodeEdition = c.edition;
        EXPECT_EQ(SetFootingShearCheckPositions(abutment, 1, -1, nullptr, nullptr, 0), 1);
        for (int i = 0; i < 8; ++i) {
            SCOPED_TRACE(::testing::Message() << "section " << i / 2 << " layer " << i % 2);
            ExpectPositions(*GetFootingCheckRoot(abutment, 1, i / 2, i % 2, 1), c.lists[static_cast<std::size_t>(i)]);
        }
    }
}

TEST_F(FootingCheckPositions, CallingTheGeneratorsTwiceLeavesTheSameLists) {
    PlacePiles(model);
    Root(1, 1, 1).InsertPosition(UserPosition(Root(1, 1, 1), 2.0), -1);
    for (int regenerate : {0, 1}) {
        SCOPED_TRACE(regenerate);
        SetFootingMomentCheckPositions(model, 1, -1, nullptr, nullptr, regenerate);
        SetFootingShearCheckPositions(model, 1, -1, nullptr, nullptr, regenerate);
        SetFootingMomentCheckPositions(model, 1, -1, nullptr, nullptr, regenerate);
        SetFootingShearCheckPositions(model, 1, -1, nullptr, nullptr, regenerate);
        ExpectPositions(Root(0, 0, 0), {{0.75, 0.0, kPositionDefault, -1}});
        ExpectPositions(Root(1, 1, 1), {{1.5, 0.75, kPositionDefault | kPositionPileRow, 2},
                                        {2.0, 2.0, kPositionUser, -1},
                                        {3.0, 2.25, kPositionPileRow, 3},
                                        {4.5, 3.75, kPositionPileRow, 4}});
    }
}

TEST_F(FootingCheckPositions, RegenerateZeroKeepsStandardAndUserPositionsButRemakesPileRows) {
    PlacePiles(model);
    SetFootingShearCheckPositions(model, 1, 0, nullptr, nullptr, 0);
    Root(1, 0, 1).InsertPosition(UserPosition(Root(1, 0, 1), 2.0), -1);
    // The toe thickens to 1.2 (A-A's t/2 becomes 0.6), pile row 0 moves from -3.5 to -3.2
    // (-(-3.2 + 1) - 0.75 = 1.45 from the face) and row 1 loses its piles.
    CTarvoFootingShape shape;
    model.GetFootingShape(shape);
    shape.m_dTop[P::H1] = 1.2;
    model.SetFootingShape(shape);
    CPileArrangement& piles = model.GetPileArrangement();
    piles.SetRowPosition(0, 0, -3.2);
    piles.TogglePile(1, 0);
    piles.TogglePile(1, 1);
    ASSERT_EQ(piles.GetPileCountInRow(0, 1), 0);

    // Regenerate 0: the standard position stays at 0.5 from the face, the user's too; the pile rows
    // are made anew.
    EXPECT_EQ(SetFootingShearCheckPositions(model, 1, 0, nullptr, nullptr, 0), 1);
    ExpectPositions(Root(1, 0, 1), {{1.25, 0.5, kPositionDefault, -1},
                                    {2.0, 2.0, kPositionUser, -1},
                                    {2.2, 1.45, kPositionPileRow, 0}});
    // Regenerate 1 moves the standard position to the new t/2.
    EXPECT_EQ(SetFootingShearCheckPositions(model, 1, 0, nullptr, nullptr, 1), 1);
    ExpectPositions(Root(1, 0, 1), {{1.35, 0.6, kPositionDefault, -1},
                                    {2.0, 2.0, kPositionUser, -1},
                                    {2.2, 1.45, kPositionPileRow, 0}});
}

TEST_F(FootingCheckPositions, AListThatCannotMakeAPositionIsReportedAndTheOthersGoOn) {
    // The plain list makes no positions; it holds one the user entered.
    CCheckPositionRoot failingUpper;
    CShearCheckRoot maker;
    failingUpper.InsertPosition(UserPosition(maker, 2.0), -1);
    CShearCheckRoot lower;
    EXPECT_EQ(SetFootingShearCheckPositions(model, 1, 0, &failingUpper, &lower, 0), 1);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "A-A断面 断面 : 上側鉄筋\n照査位置の設定に失敗しました");
    EXPECT_EQ(messages.Shown()[0].caption, GetProgramTitle());
    EXPECT_EQ(messages.Shown()[0].icon, platform::MessageIcon::Warning);
    EXPECT_EQ(messages.Shown()[0].buttons, platform::MessageButtons::Ok);
    ExpectPositions(failingUpper, {{2.0, 2.0, kPositionUser, -1}});
    ExpectPositions(lower, {{1.25, 0.5, kPositionDefault, -1}});

    // Both lists failing: no default step completed.
    messages.Clear();
    CCheckPositionRoot failingLower;
    EXPECT_EQ(SetFootingShearCheckPositions(model, 1, 0, &failingUpper, &failingLower, 0), 0);
    EXPECT_EQ(messages.Shown().size(), 2u);

    // Bending: the upper list gets its position after the lower one of D-D failed.
    messages.Clear();
    CMomentCheckRoot upper;
    EXPECT_EQ(SetFootingMomentCheckPositions(model, 1, 3, &upper, &failingLower, 0), 1);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "D-D断面 断面 : 下側鉄筋\n照査位置の設定に失敗しました");
    ExpectPositions(upper, {{4.0, 0.0, kPositionDefault, -1}});
    EXPECT_EQ(Root(0, 3, 0).GetPositionCount(0), 0u) << "the model's lists stay as they were";
}

TEST_F(FootingCheckPositions, StatesCountsAndPositionsOfTheLists) {
    SetFootingMomentCheckPositions(model, 1, -1, nullptr, nullptr, 0);
    // B-B upper: the standard position at 0.75, the user's at 2.0 (off) and 3.0.
    CCheckPositionRoot& upper = Root(0, 1, 0);
    upper.InsertPosition(UserPosition(upper, 2.0), -1);
    upper.InsertPosition(UserPosition(upper, 3.0), -1);
    upper.GetPosition(0)->SetEnabled(1, 0);
    upper.GetPosition(2)->SetEnabled(1, 0);
    upper.GetPosition(2)->m_nPositionOk = 1;
    upper.UpdateEnabled();

    EXPECT_EQ(GetMomentCheckPositionCount(model, 1, 0, 1, 0), 3u);
    EXPECT_EQ(GetMomentCheckPositionCount(model, 1, 0, 1, 1), 2u);
    EXPECT_EQ(GetShearCheckPositionCount(model, 1, 0, 1, 0), 0u);
    std::ptrdiff_t index = 1;
    EXPECT_EQ(GetMomentCheckPosition(model, 1, 0, index, 1), upper.GetPosition(2));
    EXPECT_EQ(index, 2) << "the enabled count becomes the list index";
    index = 2;
    EXPECT_EQ(GetMomentCheckPosition(model, 1, 0, index, 1), nullptr);
    index = 1;
    EXPECT_EQ(GetMomentCheckPosition(model, 1, 0, index, 0), upper.GetPosition(1));

    // The governing position: the last enabled one not beyond x + 0.0001, else the first enabled.
    CRcPosition* found = nullptr;
    EXPECT_EQ(FindMomentCheckPositionAt(model, 1, 0, 2.5, &found), 0) << "2.0 is off";
    EXPECT_EQ(found, upper.GetPosition(0));
    EXPECT_EQ(FindMomentCheckPositionAt(model, 1, 0, 2.99995, &found), 2);
    EXPECT_EQ(FindMomentCheckPositionAt(model, 1, 0, 0.1, nullptr), 0);
    EXPECT_EQ(FindMomentCheckPositionAt(model, 1, 1, 1.0, &found), -1) << "nothing enabled below";

    // The state of a section: the lower list's flag when it is on, else the upper one's.
    EXPECT_EQ(GetMomentRootState(model, 1, -1, 1), 1);
    EXPECT_EQ(GetMomentRootState(model, 1, 1, 1), 0);
    EXPECT_EQ(GetMomentRootState(model, 0, -1, 1), 0);
    Root(0, 1, 1).m_nCalculated = 2;
    EXPECT_EQ(GetMomentRootState(model, 1, -1, 1), 2);

    // Failure counts: enabled positions not OK.
    CountFailedPositions(model, 0, 1);
    EXPECT_EQ(GetMomentFailCount(model, 1, 0, 1), 1);
    EXPECT_EQ(GetMomentFailCount(model, 0, 0, 1), 0) << "its position is off";
    Root(0, 0, 0).GetPosition(0)->SetEnabled(1, 0);
    CountFailedPositions(model, 1, 1);
    EXPECT_EQ(GetMomentFailCount(model, 0, 0, 1), 0) << "a shear recount leaves the bending lists";
    CountFailedPositions(model, 0, 1);
    EXPECT_EQ(GetMomentFailCount(model, 0, 0, 1), 1);

    // Level 2 bending: the OK flag of the first position, when it is enabled.
    SetFootingMomentCheckPositions(model, 0, 0, nullptr, nullptr, 0);
    CRcPosition& first = *Root(0, 0, 1, 0).GetPosition(0);
    first.m_nPositionOk = 1;
    EXPECT_EQ(IsEqMomentCheckOk(model, 0, 1), 0) << "not enabled";
    first.SetEnabled(1, 0);
    EXPECT_EQ(IsEqMomentCheckOk(model, 0, 1), 1);
    index = 0;
    EXPECT_EQ(GetEqMomentCheckPosition(model, 0, 1, index, 1), &first);
    EXPECT_EQ(IsEqMomentCheckOk(model, 1, 0), 0) << "no position there";

    // Out of range: null, 0 or -1, never a message.
    struct OutOfRange {
        int section;
        int layer;
    };
    for (const OutOfRange& c : {OutOfRange{4, 0}, OutOfRange{-1, 0}, OutOfRange{0, 2}, OutOfRange{0, -2}}) {
        SCOPED_TRACE(::testing::Message() << c.section << "/" << c.layer);
        index = 0;
        EXPECT_EQ(GetMomentCheckPosition(model, c.section, c.layer, index, 0), nullptr);
        EXPECT_EQ(GetShearCheckPosition(model, c.section, c.layer, 0), nullptr);
        EXPECT_EQ(GetFootingCheckPosition(model, 1, c.section, c.layer, 0, 0), nullptr);
        EXPECT_EQ(FindMomentCheckPositionAt(model, c.section, c.layer, 1.0, nullptr), -1);
        EXPECT_EQ(GetShearFailCount(model, c.section, c.layer, 1), 0);
        EXPECT_EQ(GetShearRootState(model, c.section, c.layer, 0), 0);
    }
    index = 0;
    EXPECT_EQ(GetEqMomentCheckPosition(model, 2, 0, index, 0), nullptr) << "level 2 has no C-C";
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(FootingCheckPositions, DoneBitsFollowTheLists) {
    SetFootingMomentCheckPositions(model, 1, -1, nullptr, nullptr, 0);
    SetFootingShearCheckPositions(model, 1, -1, nullptr, nullptr, 0);
    SetFootingShearCheckPositions(model, 0, -1, nullptr, nullptr, 0);

    UpdateMomentDoneFlag(model, 0, 0);
    EXPECT_EQ(model.IsCalcDone(CTarvoACalc::kFootingBending, 0), 0) << "no list is on";
    Root(0, 2, 1).m_nCalculated = 1;
    UpdateMomentDoneFlag(model, 0, 0);
    EXPECT_NE(model.IsCalcDone(CTarvoACalc::kFootingBending, 0), 0);
    UpdateEqMomentDoneFlag(model, 0, 0);
    EXPECT_EQ(model.IsCalcDone(CTarvoACalc::kFootingEqBending, 0), 0) << "level 1 lists do not count";

    Root(1, 3, 0).m_nCalculated = 1;
    UpdateShearDoneFlag(model, 0, 0, 0);
    EXPECT_EQ(model.IsCalcDone(CTarvoACalc::kFootingShear, 0), 0) << "without on nothing happens";
    UpdateShearDoneFlag(model, 0, 0, 1);
    EXPECT_NE(model.IsCalcDone(CTarvoACalc::kFootingShear, 0), 0);
    Root(1, 3, 0).m_nCalculated = 0;
    UpdateShearDoneFlag(model, 0, 0, 1);
    EXPECT_EQ(model.IsCalcDone(CTarvoACalc::kFootingShear, 0), 0);

    MarkEqShearDone(model, 1, 1, 1);
    EXPECT_EQ(model.IsCalcDone(CTarvoACalc::kFootingEqShear, 0), 0) << "that list is off";
    MarkEqShearDone(model, 3, 1, 1);
    Root(1, 1, 1, 0).m_nCalculated = 1;
    MarkEqShearDone(model, 1, 1, 0);
    EXPECT_EQ(model.IsCalcDone(CTarvoACalc::kFootingEqShear, 0), 0) << "without on nothing happens";
    MarkEqShearDone(model, 1, 1, 1);
    EXPECT_NE(model.IsCalcDone(CTarvoACalc::kFootingEqShear, 0), 0);
}

TEST_F(FootingCheckPositions, EveryPositionTakesItsSectionFromTheGeometryAgain) {
    for (int level1 : {1, 0}) {
        SetFootingMomentCheckPositions(model, level1, -1, nullptr, nullptr, 0);
        SetFootingShearCheckPositions(model, level1, -1, nullptr, nullptr, 0);
    }
    std::vector<CRcPosition*> all;
    for (int shear : {0, 1})
        for (int level1 : {1, 0})
            for (int section = 0; section < (level1 != 0 ? 4 : 2); ++section)
                for (int layer : {0, 1})
                    for (std::ptrdiff_t i = 0; CRcPosition* p = Root(shear, section, layer, level1).GetPosition(i); ++i)
                        all.push_back(p);
    ASSERT_EQ(all.size(), 22u) << "8 + 4 bending, 6 + 4 shear (C-C has no lower shear position)";
    for (CRcPosition* p : all) p->m_nNeedsSetup = 0;
    ResetFootingCheckPositions(model);
    for (const CRcPosition* p : all) EXPECT_EQ(p->m_nNeedsSetup, 1);
}

TEST_F(FootingCheckPositions, ReportRowsOfAPositionsResultLines) {
    CCheckPositionRoot& root = Root(1, 3, 1);
    root.InsertPosition(UserPosition(root, 4.5), -1);
    CRcPosition& position = *root.GetPosition(0);
    CForceList forces;
    for (int lines : {2, 1, 3}) {
        auto result = position.CreateResult();
        for (int i = 0; i < lines; ++i) result->AddAnyloadEntry(i, 0, 0, forces, 0.0);
        position.AddResult(std::move(result));
    }
    ResultLineSpan span;
    EXPECT_EQ(GetCheckResultLineRange(model, 1, 3, 1, 0, 0, 5, span, 1), 0) << "the list is off";
    root.m_nCalculated = 1;
    EXPECT_EQ(GetCheckResultLineRange(model, 1, 3, 1, 1, 0, 5, span, 1), 0) << "no such position";

    // Results of 2, 1 and 3 lines: lines 0-1, 2 and 3-5; a result of more than one line adds a
    // heading row once its last line is in the run.
    struct Case {
        std::ptrdiff_t first, last;
        int rows;
        ResultLineSpan span;
    };
    const Case cases[] = {
        {0, 5, 2 + 1 + 1 + 3 + 1, {0, 0, 2, 2}},
        {1, 3, 1 + 1 + 1 + 1, {0, 1, 2, 0}},
        {2, 2, 1, {1, 0, 1, 0}},
        {3, 5, 3 + 1, {2, 0, 2, 2}},
        {0, 1, 2 + 1, {0, 0, 0, 1}},
        {4, 9, 2 + 1, {2, 1, 2, 2}},  // beyond the last result: to the end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.first << ".." << c.last);
        ResultLineSpan got{-1, -1, -1, -1};
        EXPECT_EQ(GetCheckResultLineRange(model, 1, 3, 1, 0, c.first, c.last, got, 1), c.rows);
        EXPECT_EQ(got.firstResult, c.span.firstResult);
        EXPECT_EQ(got.firstRowInResult, c.span.firstRowInResult);
        EXPECT_EQ(got.lastResult, c.span.lastResult);
        EXPECT_EQ(got.lastRowInResult, c.span.lastRowInResult);
    }
}

}  // namespace
}  // namespace abutment::calc
