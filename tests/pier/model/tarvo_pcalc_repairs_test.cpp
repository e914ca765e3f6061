// What the model root repairs after reading a document of before 3.00: level-1 footing results
// that took passive earth pressure behind the step before 2.09 are either marked not done (Yes) or
// kept with passive pressure left out of the actions (No).

#include "common/model/forces/force_kind.h"
#include "pier/model/calc_status_bits.h"
#include "pier/model/tarvo_pcalc.h"
#include "platform/core/message_service.h"

#include <gtest/gtest.h>

#include <memory>

namespace pier {
namespace {

constexpr const char* kPassiveQuestion =
    "Ver.2.08以前のﾌｰﾁﾝｸﾞの設計では,\n受働土圧による作用力を考慮していません\n未計算としますか";
constexpr const char* kPassiveHint =
    "受働土圧を考慮した計算を行う場合は,ﾌｰﾁﾝｸﾞｵﾌﾟｼｮﾝ\n[作用力に関するｵﾌﾟｼｮﾝ-作用力に受働土圧を含めない]\n"
    "のﾁｪｯｸをはずして下さい";

// A document of the version whose footing steps towards the start (step-side section 1) and whose
// level-1 shear list of the section holds one switched-on position with one case result carrying
// step earth pressure of vertical force v.
void Prepare(CTarvoPCalc& model, int version, int section, double v) {
    model.SetFileVersion(version);
    CShearCheckRoot& root = *model.GetShearCheckRoot(section, 0);
    auto position = std::make_unique<CRcShearPosition>();
    std::unique_ptr<CRcResultBase> result = position->CreateResult();
    auto element = std::make_unique<CForceTableElement>();
    element->m_nKind = ForceKind::StepEarthPressure;
    element->m_dV = v;
    result->AddOrReplaceForce(std::move(element));
    position->AddResult(std::move(result));
    position->SetEnabled(1, 0);
    root.InsertPosition(std::move(position), -1);
    root.SetEnabled(1);
    model.SetCalcDone(CalcBit::FootingShear1, 1);
    CFootingOption options;
    model.GetFootingOption(options);
    options.Set(kFootPassiveLeftOut, 1);  // a stored choice that the repair decides anew
    model.SetFootingOption(options);
}

std::int32_t PassiveLeftOut(const CTarvoPCalc& model) {
    CFootingOption options;
    model.GetFootingOption(options);
    return options.Get(kFootPassiveLeftOut);
}

class OldFootingRepairs : public testing::Test {
protected:
    platform::RecordingMessageService messages;
    platform::ScopedMessageService useMessages{messages};
    CTarvoPCalc model;
};

TEST_F(OldFootingRepairs, PassiveStepPressureIsAskedAboutOnlyAtTheStepSideBefore209) {
    const struct {
        int version;
        int section;
        double v;
    } quiet[] = {{209, 1, -5.0},   // 2.09 already counted passive pressure
                 {205, 0, -5.0},   // not the section on the step side
                 {205, 1, 5.0}};   // active pressure only
    for (const auto& c : quiet) {
        SCOPED_TRACE(testing::Message() << c.version << " section " << c.section << " V " << c.v);
        messages.Clear();
        CTarvoPCalc old;
        Prepare(old, c.version, c.section, c.v);
        EXPECT_EQ(old.IsStepPressurePassive(1, c.section, 0, 0, 1), c.section == 1 && c.v < 0.0 ? 1 : 0);
        old.RecalcOldFootingForces();
        EXPECT_TRUE(messages.Shown().empty());
        EXPECT_NE(old.IsCalcDone(CalcBit::FootingShear1, 0), 0);
        EXPECT_EQ(PassiveLeftOut(old), 0);
    }
}

TEST_F(OldFootingRepairs, YesMarksTheLevel1ShearResultsNotDone) {
    Prepare(model, 205, 1, -5.0);
    ASSERT_EQ(model.IsStepPressurePassive(1, 1, 0, 0, 1), 1);
    messages.Script(platform::MessageAnswer::Yes);
    model.RecalcOldFootingForces();
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, kPassiveQuestion);
    EXPECT_EQ(messages.Shown()[0].buttons, platform::MessageButtons::YesNo);
    EXPECT_EQ(messages.Shown()[0].icon, platform::MessageIcon::Warning);
    EXPECT_EQ(model.IsCalcDone(CalcBit::FootingShear1, 0), 0);
    EXPECT_EQ(model.GetShearCheckRoot(1, 0)->m_nCalculated, 0);
    EXPECT_EQ(PassiveLeftOut(model), 0);
}

TEST_F(OldFootingRepairs, NoKeepsTheResultsWithPassivePressureLeftOut) {
    Prepare(model, 205, 1, -5.0);
    messages.Script(platform::MessageAnswer::No);
    model.RecalcOldFootingForces();
    ASSERT_EQ(messages.Shown().size(), 2u);
    EXPECT_EQ(messages.Shown()[0].text, kPassiveQuestion);
    EXPECT_EQ(messages.Shown()[1].text, kPassiveHint);
    EXPECT_EQ(messages.Shown()[1].icon, platform::MessageIcon::Information);
    EXPECT_NE(model.IsCalcDone(CalcBit::FootingShear1, 0), 0);
    EXPECT_EQ(model.GetShearCheckRoot(1, 0)->GetPosition(0)->GetResultCount(), 1u);
    EXPECT_EQ(PassiveLeftOut(model), 1);
}

}  // namespace
}  // namespace pier
