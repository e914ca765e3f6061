// A dimension far beyond what the dimension dialogs accept (1e300 m, read from a damaged document)
// overflows the weights and moments of the abutment's stability calculation. The calculation must
// name the first case whose result is not a number, say it once, and keep no result; the document
// must still save its input.

#include "abutment/calc/checks/input_checks.h"
#include "abutment/calc/stability/direct_foundation_checks.h"
#include "abutment/calc/stability/stability_forces.h"
#include "abutment/calc/support/small_abutments.h"
#include "common/calc/stability/case_result_numbers.h"
#include "platform/core/archive.h"
#include "platform/core/message_service.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include "common/pile/stability/safety_results.h"

namespace abutment::calc {
namespace {

struct Overflow {
    const char* dimension;
    void (*apply)(CTarvoACalc&);
};

void EditShape(CTarvoACalc& model, void (*edit)(CTarvoFootingShape&)) {
    CTarvoFootingShape shape;
    model.GetFootingShape(shape);
    edit(shape);
    model.SetFootingShape(shape);
}

const Overflow kOverflows[] = {
    {"footing width", [](CTarvoACalc& m) { EditShape(m, [](CTarvoFootingShape& s) { s.m_dWidth = 1e300; }); }},
    {"step B1", [](CTarvoACalc& m) {
         EditShape(m, [](CTarvoFootingShape& s) { s.m_dTop[StepProfile::B1] = 1e300; });
     }},
    {"wall height", [](CTarvoACalc& m) {
         CTarvoStructWall wall;
         m.GetStructWall(wall);
         wall.m_dH = wall.m_dHW = 1e300;
         wall.UpdateWallHeight();
         m.SetStructWall(wall);
     }},
};

std::unique_ptr<CTarvoACalc> AbutmentWithOneCase() {
    auto model = test::MakeSmallAbutment({});
    test::EnterZeroEarthPressures(*model);
    test::AddSmallCase(*model, 0, CaseInertiaDirection::None).m_strName = "常時1";
    test::AddSmallCase(*model, 1, CaseInertiaDirection::None).m_strName = "常時2";
    return model;
}

// The calculations refuse a dimension beyond what its dialog accepts, with one message that names
// the dimension and its value.
TEST(OverflowingDimension, CalculationsRefuseADimensionNoDialogAccepts) {
    const char* const named[] = {"段差直角方向底版幅 LF = 1.000e+300 m", "1段目上面天端幅 BA1 = 1.000e+300 m",
                                 "竪壁全高 H = 1.000e+300 m"};
    for (std::size_t i = 0; i < std::size(kOverflows); ++i) {
        SCOPED_TRACE(kOverflows[i].dimension);
        platform::RecordingMessageService messages;
        platform::ScopedMessageService scoped{messages};
        auto model = AbutmentWithOneCase();
        ASSERT_EQ(CheckStabilityInput(*model), 1) << "the small abutment itself is sound";
        kOverflows[i].apply(*model);
        EXPECT_EQ(CheckStabilityInput(*model), 0) << "a calculation ran on a dimension of 1e300 m";
        ASSERT_EQ(messages.Shown().size(), 1u);
        EXPECT_EQ(messages.Shown()[0].text,
                  std::string("次の寸法が入力できる範囲(0.000 以上 1000.000 以下)の外にあります。\n") + named[i] +
                      "\n寸法を修正してから計算してください。");
    }
}

// Should a result overflow all the same (a path that skips the input check), the check names the
// case once and keeps no result.
TEST(OverflowingDimension, AResultThatIsNotANumberIsNamedOnceAndNotKept) {
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scoped{messages};
    auto model = AbutmentWithOneCase();
    kOverflows[1].apply(*model);
    ASSERT_EQ(CalcStability(*model), 1);
    EXPECT_EQ(CheckDirectFoundation(*model), 0) << "a result holding a NaN was kept as a result";
    ASSERT_EQ(messages.Shown().size(), 1u) << "the case must be named exactly once";
    EXPECT_EQ(messages.Shown()[0].text, std::string("橋軸方向 ｹｰｽ 常時1\n") + stability_results::kCaseResultNotNumber);
    EXPECT_EQ(model->IsCalcDone(CTarvoACalc::kStability, 0), 0) << "the stability bit claims a result";
}

// Saving the input never fails because of a result: the strict stream refuses the overflowed
// results; with every result marked as not calculated the input is written (result numbers as 0.0).
TEST(OverflowingDimension, TheInputSavesOnceTheResultsAreMarkedNotCalculated) {
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scoped{messages};
    auto model = AbutmentWithOneCase();
    kOverflows[0].apply(*model);
    CalcStability(*model);
    CheckDirectFoundation(*model);

    platform::Archive strict;
    EXPECT_THROW(model->Serialize(strict), platform::NotStorableNumber);

    model->ClearCalcDone(CTarvoACalc::kAllResults);
    platform::Archive lenient;
    lenient.WriteNonFiniteAsZero();
    model->Serialize(lenient);
    EXPECT_GT(lenient.ZeroedNonFinite(), 0u);
    EXPECT_EQ(model->IsCalcDone(CTarvoACalc::kStability, 0), 0);
}

}  // namespace
}  // namespace abutment::calc
