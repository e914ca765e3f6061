// A dimension far beyond what the dimension dialogs accept (1e300 m, read from a damaged document)
// overflows the weights and moments of the stability calculation. The calculation must name the
// first case whose result is not a number, say it once, keep no result, and the document must still
// save its input.

#include "common/calc/stability/case_result_numbers.h"
#include "pier/calc/checks/preconditions.h"
#include "pier/calc/stability/stability_fixture.h"
#include "pier/model/calc_status_bits.h"
#include "pier/model/stability/safety_results.h"
#include "platform/core/archive.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <string>

namespace pier::calc {
namespace {

struct Overflow {
    const char* dimension;
    void (*apply)(CTarvoPCalc&);
};

const Overflow kOverflows[] = {
    {"footing width", [](CTarvoPCalc& model) {
         CTarvoFootingShape shape;
         model.GetFootingShape(shape);
         shape.m_dWidth = 1e300;
         model.SetFootingShape(shape);
     }},
    {"step B1", [](CTarvoPCalc& model) {
         CTarvoFootingShape shape;
         model.GetFootingShape(shape);
         shape.m_dTop[StepProfile::B1] = 1e300;
         model.SetFootingShape(shape);
     }},
};

// Every calculation that works on the pier's shape refuses a dimension beyond what its dialog
// accepts, with one message that names the dimension and its value, and runs nothing.
TEST(OverflowingDimension, CalculationsRefuseADimensionNoDialogAccepts) {
    const struct {
        const Overflow& overflow;
        const char* named;
    } rows[] = {
        {kOverflows[0], "段差直角方向底版幅 LF = 1.000e+300 m"},
        {kOverflows[1], "1段目上面天端幅 BA1 = 1.000e+300 m"},
    };
    for (const auto& row : rows) {
        for (const int type : {CalcType::Stability, CalcType::FootingLevel1, CalcType::FootingLevel2,
                               CalcType::ColumnLevel1, CalcType::Quantities}) {
            SCOPED_TRACE(::testing::Message() << row.overflow.dimension << " calculation " << type);
            platform::RecordingMessageService messages;
            platform::ScopedMessageService scoped{messages};
            test_support::GlobalsScope keep;
            CTarvoPCalc model;
            pier_calc_test::PrepareStability(model);
            ASSERT_EQ(CheckCalcPreconditions(model, CalcType::Stability), 1) << "the small pier itself is sound";
            row.overflow.apply(model);
            EXPECT_EQ(CheckCalcPreconditions(model, type), 0) << "a calculation ran on a dimension of 1e300 m";
            ASSERT_EQ(messages.Shown().size(), 1u);
            EXPECT_EQ(messages.Shown()[0].text,
                      std::string("次の寸法が入力できる範囲(0.000 以上 1000.000 以下)の外にあります。\n") + row.named +
                          "\n寸法を修正してから計算してください。");
        }
    }
}

// Should a result overflow all the same (a path that skips the preconditions), the check names the
// case once and keeps no result: the stability bits stay clear.
TEST(OverflowingDimension, AResultThatIsNotANumberIsNamedOnceAndNotKept) {
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scoped{messages};
    test_support::GlobalsScope keep;
    CTarvoPCalc model;
    pier_calc_test::PrepareStability(model);
    kOverflows[0].apply(model);
    ASSERT_EQ(model.CalcStability(), 1);
    EXPECT_EQ(model.CheckDirectFoundation(), 0) << "a result holding infinities was kept as a result";
    ASSERT_EQ(messages.Shown().size(), 1u) << "the case must be named exactly once";
    // Across the bridge axis the 1e300 m width multiplies into the moments first: case C.
    EXPECT_EQ(messages.Shown()[0].text, stability_results::CaseResultNotNumberText("直角方向", 1, "C"));
    EXPECT_EQ(model.IsCalcDone(CalcBit::Stability, 0), 0) << "the stability bit claims a result";
    EXPECT_EQ(model.IsCalcDone(CalcBit::GroundReaction, 0), 0);
}

// An allowable value the 許容値 dialog's open range admits but whose quotient no field prints (the
// divisor n of ea = B/n at 1e-300: "B / 0.0 = ********** m ･･･ OK" once) leaves the case unjudged:
// one message that names the case, and no result kept.
TEST(OverflowingDimension, ACaseWhoseAllowanceWouldPrintAsAsterisksIsNotJudged) {
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scoped{messages};
    test_support::GlobalsScope keep;
    CTarvoPCalc model;
    pier_calc_test::PrepareStability(model);
    model.GetSafetyDirectInfo().m_ordinaryAllow.m_dEccentricityDivisor = 1e-300;
    model.GetSafetyDirectInfo().m_seismicAllow.m_dEccentricityDivisor = 1e-300;
    ASSERT_EQ(CheckCalcPreconditions(model, CalcType::Stability), 1) << "1e-300 lies within the dialog's range";
    ASSERT_EQ(model.CalcStability(), 1);
    EXPECT_EQ(model.CheckDirectFoundation(), 0) << "a case was judged against an allowance printed as asterisks";
    ASSERT_EQ(messages.Shown().size(), 1u) << "the case must be named exactly once";
    EXPECT_NE(messages.Shown()[0].text.find("照査値または許容値が印刷できる範囲を超えるため判定できません"), std::string::npos)
        << messages.Shown()[0].text;
    EXPECT_EQ(model.IsCalcDone(CalcBit::Stability, 0), 0) << "the stability bit claims a result";
}

// Saving the input never fails because of a result: the strict stream refuses the overflowed
// results, and once every result is marked as not calculated the input is written, the result
// numbers as 0.0, and the document reads back with its dimension and without results.
TEST(OverflowingDimension, TheInputSavesOnceTheResultsAreMarkedNotCalculated) {
    test_support::GlobalsScope keep;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scoped{messages};
    CTarvoPCalc model;
    pier_calc_test::PrepareStability(model);
    kOverflows[0].apply(model);
    model.CalcStability();
    model.CheckDirectFoundation();

    platform::Archive strict;
    EXPECT_THROW(model.Serialize(strict), platform::NotStorableNumber);

    model.ClearCalcDone(CalcBit::All);
    platform::Archive lenient;
    lenient.WriteNonFiniteAsZero();
    model.Serialize(lenient);
    EXPECT_GT(lenient.ZeroedNonFinite(), 0u);

    test_support::GlobalsScope keepRead;
    platform::Archive in(lenient.Bytes());
    CTarvoPCalc read;
    read.SetFileVersion(411);  // the document's header, read before the model
    read.Serialize(in);
    CTarvoFootingShape shape;
    read.GetFootingShape(shape);
    EXPECT_EQ(shape.m_dWidth, 1e300);
    EXPECT_EQ(read.IsCalcDone(CalcBit::Stability, 0), 0);
    EXPECT_EQ(read.GetCalcCaseCount(0), model.GetCalcCaseCount(0));
}

}  // namespace
}  // namespace pier::calc
