// A hoop range of the wall read beyond its dialog is mended where the ranges are edited: the shear
// check's "計算" names it and still opens the dialog, which runs no check while a range lies outside,
// and checks again once the engineer has mended it. Any other value beyond its dialog keeps the
// dialog shut as before.

#include "abutment/calc/checks/abutment_input_bounds.h"
#include "abutment/calc/checks/abutment_wall_design_bounds.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/wall/wall_info.h"
#include "abutment/ui/forms/wall/wall_forms.h"
#include "abutment/ui/sheets/wall/wall_shear_pages.h"
#include "calc_forms_fixture.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "common/rc/positions/rc_moment_results.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace abutment::ui::calc_forms_test {
namespace {

// The wall base checked (bending done) and two hoop ranges, the second with the given spacing.
void CheckedWallWithHoops(CTarvoACalc& model, double spacing) {
    CAbutTWallInfo& wall = model.GetWallInfo();
    auto base = CAbutTWallInfo::CreateSectionRoot(0);
    base->AddResult(std::make_unique<CRcWallMomentResult>());
    wall.SetSection(std::move(base), 0);
    wall.SetBendingDone(1);
    for (double start : {0.0, 2.0}) {
        auto range = std::make_unique<CRcShearStArrInfo>();
        range->m_dStoredValue = start;
        range->m_nSets = 4;
        range->m_dSpacing = start == 0.0 ? 300.0 : spacing;
        wall.InsertShearBarRange(std::move(range), static_cast<std::ptrdiff_t>(wall.GetShearBarRangeCount()));
    }
}

TEST(AbutmentWallForms, AHoopRangeBeyondItsDialogIsNamedAndMendedInTheShearDialogWithNoCheckRunOnIt) {
    CalcFormsContext context;
    CheckedWallWithHoops(context.Model(), 0.0);
    ASSERT_TRUE(calc::OnlyWallHoopsOutside(context.Model()));
    int checksWhileOutside = 0, checksAfter = 0;
    context.opener.Answer<WallShearBlock>("CWallShearDlg", [&](WallShearBlock& block) {
        EXPECT_EQ(block.wall->IsShearDone(), 0) << "the dialog opened on results checked with the range outside";
        WallShearStirrupPage page(*block.wall, block.steelGrade, 6.0, 1);
        page.SetShearRun([&](CAbutTWallInfo& wall) {
            ++(calc::WallHoopsWithinDialogs(wall) ? checksAfter : checksWhileOutside);
            return 1;
        });
        // An edit that leaves the bad range alone (the first range's count) runs nothing.
        page.SetHoopRunner([](WallHoopPresenter::Setup&, CRcShearStArrInfo& record) {
            record.m_nSets = 5;
            return true;
        });
        page.OnEdit(1);
        // Then the engineer mends the range: a spacing of 250 mm.
        page.SetHoopRunner([](WallHoopPresenter::Setup&, CRcShearStArrInfo& record) {
            record.m_dSpacing = 250.0;
            return true;
        });
        page.OnEdit(2);
        return forms::kIdOk;
    });
    CFDataWallShearCalc form(context);
    form.OnInitialUpdate();
    form.OnCalculate();

    ASSERT_EQ(context.opener.AskedFor().size(), 1u) << "the shear dialog stayed shut on a hoop range to mend";
    ASSERT_FALSE(context.Messages().empty());
    EXPECT_NE(context.Messages()[0].find("竪壁 帯鉄筋 No.2 間隔 = 0.000e+000 mm"), std::string::npos)
        << "the range was not named before the dialog opened:\n" << context.Messages()[0];
    EXPECT_EQ(checksWhileOutside, 0) << "a shear check ran on a hoop range beyond its dialog";
    EXPECT_EQ(checksAfter, 1) << "the check did not run once the range was mended";
    EXPECT_EQ(context.Model().GetWallInfo().GetShearBarRange(1)->m_dSpacing, 250.0);
    EXPECT_TRUE(calc::AbutmentInputWithinDialogs(context.Model()));
}

TEST(AbutmentWallForms, AnotherValueBeyondItsDialogKeepsTheShearDialogShutBesideAHoopRange) {
    CalcFormsContext context;
    CheckedWallWithHoops(context.Model(), 0.0);
    context.Model().GetVolume().m_dUnitPrice[CTarvoVolume::kConcreteWallItem] = 1.8e+307;
    EXPECT_FALSE(calc::OnlyWallHoopsOutside(context.Model()));
    CFDataWallShearCalc form(context);
    form.OnInitialUpdate();
    form.OnCalculate();
    EXPECT_TRUE(context.opener.AskedFor().empty());
    ASSERT_EQ(context.Messages().size(), 1u);
    EXPECT_NE(context.Messages()[0].find("値を修正してから計算してください。"), std::string::npos);
}

}  // namespace
}  // namespace abutment::ui::calc_forms_test
