// Reading a document of before 3.00 reruns the forces that those versions computed without the
// passive earth pressure behind the step: those of the stability results of both directions and
// those of every position of the switched-on footing lists, at the position's stored distances.

#include "pier/model/calc_status_bits.h"
#include "pier/model/tarvo_pcalc.h"
#include "platform/core/message_service.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace pier {
namespace {

class RecordingRecalc : public FootingForceRecalc {
public:
    int failingDirection = -1;
    std::vector<std::string> calls;

    bool CalcStabilityForces(CTarvoPCalc&, int direction) override {
        calls.push_back("stability " + std::to_string(direction));
        return direction != failingDirection;
    }
    void CalcFootingForcesLevel1(CTarvoPCalc&, int shear, int section, int side, int position, double d1,
                                 double d2) override {
        std::ostringstream call;
        call << "L1 " << (shear != 0 ? "shear " : "bending ") << section << side << position << " at " << d1 << ", " << d2;
        calls.push_back(call.str());
    }
    void CalcFootingForcesLevel2(CTarvoPCalc&, int shear, int section, int side, int position, double d1, double d2,
                                 double d3) override {
        std::ostringstream call;
        call << "L2 " << (shear != 0 ? "shear " : "bending ") << section << side << position << " at " << d1 << ", "
             << d2 << ", " << d3;
        calls.push_back(call.str());
    }
};

// A switched-on list with one position at reference 0.5, distance d and force point 0.75 high.
void AddPosition(CCheckPositionRoot& root, double distance) {
    std::unique_ptr<CRcPosition> position = root.CreatePosition();
    position->m_dReference = 0.5;
    position->m_dDistance = distance;
    position->m_dY = 0.75;
    position->AddResult(position->CreateResult());
    position->SetEnabled(1, 0);
    root.InsertPosition(std::move(position), -1);
    root.SetEnabled(1);
}

TEST(OldFootingForces, EveryDoneCalculationIsRerunAtTheStoredDistances) {
    platform::RecordingMessageService messages;
    platform::ScopedMessageService use(messages);
    CTarvoPCalc model;
    model.SetFileVersion(250);
    AddPosition(*model.GetShearCheckRoot(2, 1), 1.5);
    AddPosition(*model.GetMomentCheckRoot(0, 0), 2.0);
    AddPosition(*model.GetEqShearCheckRoot(3, 0), 1.25);
    AddPosition(*model.GetEqMomentCheckRoot(1, 1), 3.0);
    model.GetEqMomentCheckRoot(2, 0)->SetEnabled(0);  // switched off: not rerun
    model.SetCalcDone(CalcBit::Stability | CalcBit::FootingShear1 | CalcBit::FootingMoment1 |
                          CalcBit::FootingShear2 | CalcBit::FootingMoment2,
                      1);
    RecordingRecalc recalc;
    recalc.failingDirection = 1;
    model.SetForceRecalc(&recalc);
    model.RecalcOldFootingForces();
    // Level 2 takes twice the force point's height as its third distance.
    EXPECT_EQ(recalc.calls, (std::vector<std::string>{"stability 0", "stability 1", "L1 shear 210 at 0.5, 1.5",
                                                      "L1 bending 000 at 0.5, 2", "L2 shear 300 at 0.5, 1.25, 1.5",
                                                      "L2 bending 110 at 0.5, 3, 1.5"}));
    // The failing direction is reported once; 2.50 already counted passive pressure: no question.
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "底版中心の作用力の再計算に失敗しました");
    EXPECT_EQ(messages.Shown()[0].buttons, platform::MessageButtons::Ok);
}

TEST(OldFootingForces, NothingIsRerunForCalculationsNotDone) {
    CTarvoPCalc model;
    model.SetFileVersion(205);
    AddPosition(*model.GetShearCheckRoot(2, 1), 1.5);
    RecordingRecalc recalc;
    model.SetForceRecalc(&recalc);
    model.RecalcOldFootingForces();
    EXPECT_TRUE(recalc.calls.empty());
}

}  // namespace
}  // namespace pier
