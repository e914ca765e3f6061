// The choices both programs' "土圧の設定" share: which handling radio the stored value shows, which
// controls the level, the entered forces and the form's hold on the handling disable, and that a
// disabled control or an unknown method stores nothing.

#include "common/ui/dialogs/earth/step_earth_press_choices.h"

#include <gtest/gtest.h>

namespace {

using Choices = earth_dialogs::StepEarthPressChoices;

// A program with two methods whose second means entered forces.
struct TwoMethods : Choices {
    explicit TwoMethods(CEarthPressInfo& record) : Choices(record, 2) {}
    bool Level2() const override { return level2; }
    bool ForcesEntered() const override { return Record().m_nInputMethod == 1; }
    bool HandlingSelectable() const override { return selectable; }
    bool level2 = false;
    bool selectable = true;
};

TEST(StepEarthPressChoices, EachStoredHandlingShowsItsRadioAndAnyOtherTheLargerMoment) {
    const struct { int stored; int radio; } cases[] = {
        {0, Choices::kJudgeId}, {1, Choices::kActiveId}, {2, Choices::kActiveOnlyId},
        {3, Choices::kLargerMomentId}, {7, Choices::kLargerMomentId}, {-1, Choices::kLargerMomentId}};
    for (const auto& c : cases) {
        CEarthPressInfo record;
        record.m_nActivePassiveRule = c.stored;
        EXPECT_EQ(TwoMethods(record).HandlingRadio(), c.radio) << "stored " << c.stored;
    }
}

TEST(StepEarthPressChoices, LevelEnteredForcesAndTheFormsHoldDecideWhatCanBeChosen) {
    const int handling[] = {Choices::kJudgeId, Choices::kActiveId, Choices::kActiveOnlyId, Choices::kLargerMomentId};
    const struct { bool level2; bool selectable; int method; bool others; bool active; bool ordinary; bool seismic; } cases[] = {
        {false, true, 0, true, true, true, true},
        {true, true, 0, false, true, false, true},    // level 2: only "常に主働", never the ordinary water
        {false, false, 0, false, false, true, true},  // the form holds the handling at level 1: none
        {true, false, 0, false, true, false, true},   // ... but at level 2 the always-active radio stays
        {false, true, 1, true, true, false, false},   // entered forces: no water level
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level2 " << c.level2 << " selectable " << c.selectable << " method " << c.method);
        CEarthPressInfo record;
        record.m_nInputMethod = c.method;
        TwoMethods choices(record);
        choices.level2 = c.level2;
        choices.selectable = c.selectable;
        for (int id : handling) EXPECT_EQ(choices.IsEnabled(id), id == Choices::kActiveId ? c.active : c.others) << id;
        EXPECT_EQ(choices.IsEnabled(Choices::kWaterOrdinaryId), c.ordinary);
        EXPECT_EQ(choices.IsEnabled(Choices::kWaterSeismicId), c.seismic);
    }
}

TEST(StepEarthPressChoices, ADisabledControlALostCheckOrAMethodBeyondTheProgramsStoreNothing) {
    CEarthPressInfo record;
    record.m_nActivePassiveRule = 1;
    record.m_bWaterOrdinary = 1;
    TwoMethods choices(record);
    choices.level2 = true;
    choices.Click(Choices::kJudgeId, true);
    EXPECT_EQ(record.m_nActivePassiveRule, 1) << "a disabled handling radio changed the record";
    choices.Click(Choices::kWaterOrdinaryId, false);
    EXPECT_EQ(record.m_bWaterOrdinary, 1) << "a disabled water box changed the record";
    choices.level2 = false;
    choices.Click(Choices::kActiveOnlyId, false);
    EXPECT_EQ(record.m_nActivePassiveRule, 1) << "a radio losing its check stored its value";
    choices.Click(Choices::kActiveOnlyId, true);
    EXPECT_EQ(record.m_nActivePassiveRule, 2);
    choices.Click(Choices::kComputedId + 2, true);
    EXPECT_EQ(record.m_nInputMethod, 0) << "a third method stored in a two-method program";
    choices.Click(Choices::kForcesId, true);
    EXPECT_EQ(record.m_nInputMethod, 1);
    choices.Click(Choices::kWaterSeismicId, true);
    EXPECT_EQ(record.m_bWaterSeismic, 0) << "the seismic water box is disabled while the forces are entered";
}

}  // namespace
