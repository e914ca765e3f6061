// Reading a document of before 3.00 reruns the forces that those versions computed without the
// passive earth pressure behind the step: those of the stability results of both directions and
// those of every position of the switched-on footing lists, at the position's stored distances.
// Reading any document derives what is not stored, and a change to a direct foundation builds its
// level-2 cases.

#include "document/old_document_bytes.h"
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
    void BuildLevel2Cases(CTarvoPCalc&) override { calls.push_back("level-2 cases"); }
    void RecheckLevel2DirectCases(CTarvoPCalc&) override { calls.push_back("level-2 direct foundation"); }
    void RebuildCaseCombinations(CTarvoPCalc&) override { calls.push_back("case combinations"); }
    void BuildPileDrawElements(CTarvoPCalc&) override { calls.push_back("pile drawing"); }
    void CalcStepEarthPressures(CTarvoPCalc&) override { calls.push_back("step earth pressures"); }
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

TEST(LoadCalculations, ReadingDerivesWhatIsNotStoredAtItsPlace) {
    // Before 3.04 the level-2 cases were not stored; only a direct foundation has its level-2
    // foundation forces rechecked; the combination tables and the pile drawing always follow; up
    // to 4.00 the step earth-pressure coefficients were not stored.
    struct Row {
        int version;
        std::int32_t foundationType;
        std::vector<std::string> calls;
    };
    const std::vector<Row> rows = {
        {303, 0, {"level-2 cases", "level-2 direct foundation", "case combinations", "pile drawing", "step earth pressures"}},
        {303, 1, {"level-2 cases", "case combinations", "pile drawing", "step earth pressures"}},
        {400, 0, {"level-2 direct foundation", "case combinations", "pile drawing", "step earth pressures"}},
        {401, 0, {"level-2 direct foundation", "case combinations", "pile drawing"}},
        {411, 1, {"case combinations", "pile drawing"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.version) + " type " + std::to_string(row.foundationType));
        pier_document_test::OldPierDocument stored(row.version);
        stored.foundationType = row.foundationType;
        const std::vector<std::uint8_t> bytes = stored.Bytes();
        platform::Archive ar(bytes);
        CTarvoPCalc model;
        model.SetFileVersion(row.version);
        RecordingRecalc recalc;
        model.SetForceRecalc(&recalc);
        model.Serialize(ar);
        EXPECT_EQ(recalc.calls, row.calls);
    }
}

TEST(LoadCalculations, AChangeToADirectFoundationBuildsItsLevel2Cases) {
    CTarvoPCalc model;
    model.InitNewData();
    RecordingRecalc recalc;
    model.SetForceRecalc(&recalc);
    model.SetFoundationType(1);
    model.SetFoundationType(1);
    EXPECT_TRUE(recalc.calls.empty());
    model.SetFoundationType(0);
    model.SetFoundationType(0);
    EXPECT_EQ(recalc.calls, std::vector<std::string>{"level-2 cases"});
}

}  // namespace
}  // namespace pier
