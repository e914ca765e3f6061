// The small records of the pile model that share a shape: their class records and bodies in the
// document, the lateral ties with the two values of version 1, and the pile-body diagram data.

#include "common/pile/analysis/pile_analysis_inputs.h"
#include "common/pile/front/resist_footing_front.h"
#include "common/pile/joint/pile_joint_footing.h"
#include "common/pile/level2/he_pile_records.h"
#include "common/pile/level2/lv2_layer_info.h"
#include "common/pile/level2/lv2_limits.h"
#include "common/pile/results/pile_form.h"
#include "common/pile/soil/stratum_info.h"
#include "platform/core/archive.h"
#include "support/le_bytes.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace pile_analysis_inputs_test {

using test_support::LeBytes;

struct ShapeCase {
    const char* name;
    std::function<std::unique_ptr<platform::PersistentObject>()> make;
    int leadingInt;  // -1: none
    int doubles;
};

template <class T>
std::unique_ptr<platform::PersistentObject> Make() {
    return std::make_unique<T>();
}

// Each record written as an object with its leading int set to 7 (where it has one and keeps it)
// and its doubles 1, 2, ...
TEST(PileModelRecordShapes, ClassRecordThenTheRecordsOwnFields) {
    const ShapeCase cases[] = {
        {"CSafetyPileAllowed", Make<CSafetyPileAllowed>, 7, 3},
        {"CMaxValueForFig", Make<CMaxValueForFig>, 7, 3},
        {"CAlphaEoAlpha", Make<CAlphaEoAlpha>, 7, 4},
        {"CS55AlphaEoAlpha", Make<CS55AlphaEoAlpha>, 7, 3},
        {"CHePassiveEPInfo", Make<CHePassiveEPInfo>, -1, 2},
        {"CHeReactLimitElement", Make<CHeReactLimitElement>, -1, 2},
        {"CPileForce", Make<CPileForce>, -1, 4},
        {"CLV2ReactLimitElement", Make<CLV2ReactLimitElement>, 7, 2},
        {"CLV2PassiveEPInfo", Make<CLV2PassiveEPInfo>, 7, 2},
        {"CPassiveEPFootingFrontInfo", Make<CPassiveEPFootingFrontInfo>, 7, 4},
        {"CHePassiveEPFootingFrontInfo", Make<CHePassiveEPFootingFrontInfo>, 7, 4},
        {"CHePileVariance", Make<CHePileVariance>, 7, 3},
        {"CLV2PileDistancePrasticLimit", Make<CLV2PileDistancePrasticLimit>, 7, 3},
        {"CHePileBaneBase", Make<CHePileBaneBase>, 7, 5},
        {"CJointHorizontPunchFootingInfo", Make<CJointHorizontPunchFootingInfo>, 0, 2},  // version forced to 0
        {"CPileJointFootingFormInfo", Make<CPileJointFootingFormInfo>, 0, 6},
    };
    for (const ShapeCase& c : cases) {
        std::unique_ptr<platform::PersistentObject> record = c.make();
        LeBytes body;
        if (c.leadingInt >= 0) body.I32(7);
        for (int i = 1; i <= c.doubles; ++i) body.F64(i);
        {
            platform::Archive in(body);
            record->Serialize(in);
            ASSERT_EQ(in.Remaining(), 0u) << c.name;
        }
        platform::Archive out;
        out.WriteObject(record.get());
        LeBytes expected;
        expected.NewClass(0, c.name);
        if (c.leadingInt >= 0) expected.I32(c.leadingInt);
        for (int i = 1; i <= c.doubles; ++i) expected.F64(i);
        EXPECT_EQ(out.Bytes(), expected.bytes()) << c.name;
    }
}

TEST(PileStirrupInfo, TheTwoLaterValuesComeWithVersionOne) {
    CPileStirrupInfo ties;
    LeBytes current;
    current.I32(1).F64(0.0).F64(0.0).F64(0.0).ShortString("").I32(2).F64(0.0).F64(0.0).F64(0.0);
    EXPECT_EQ(test_support::StoreRecord(ties), current.bytes());

    LeBytes old;
    old.I32(0).F64(1.0).F64(2.0).F64(3.0).ShortString("D13").I32(4).F64(5.0);
    ties.m_dLaterValues = {8.0, 9.0};
    test_support::LoadRecord(ties, old);
    EXPECT_EQ(ties.m_strBarName, "D13");
    EXPECT_EQ(ties.m_dLaterValues[1], 0.0);
    EXPECT_EQ(ties.m_nVersion, 1);
    LeBytes upgraded;
    upgraded.I32(1).F64(1.0).F64(2.0).F64(3.0).ShortString("D13").I32(4).F64(5.0).F64(0.0).F64(0.0);
    EXPECT_EQ(test_support::StoreRecord(ties), upgraded.bytes());
    test_support::ExpectEveryTruncationRefused<CPileStirrupInfo>(old);
}

TEST(PileForm, DiagramsTravelAsCountedPointsAndAVersionZeroFormGetsMinusOne) {
    LeBytes old;
    old.I32(0).I32(1).I32(2).I32(3).F64(4.0).F64(5.0).F64(6.0).F64(7.0);
    old.U16(1).F64(0.5).F64(1.5).F64(2.5).F64(3.5).U16(0);
    CPileForm form;
    form.m_nValue4 = 9;
    test_support::LoadRecord(form, old);
    EXPECT_EQ(form.m_nValue4, -1);
    ASSERT_EQ(form.m_diagrams[0].size(), 1u);
    EXPECT_EQ(form.m_diagrams[0][0].m_dValues[3], 3.5);

    LeBytes current;
    current.I32(1).I32(1).I32(2).I32(3).I32(-1).F64(4.0).F64(5.0).F64(6.0).F64(7.0);
    current.U16(1).F64(0.5).F64(1.5).F64(2.5).F64(3.5).U16(0);
    EXPECT_EQ(test_support::StoreRecord(form), current.bytes());
    test_support::ExpectEveryTruncationRefused<CPileForm>(current);

    form.ClearDiagrams();
    EXPECT_TRUE(form.m_diagrams[0].empty());
}

}  // namespace pile_analysis_inputs_test
