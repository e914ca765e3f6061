// The abutment's "土圧の設定" on the screen: behind the step on the abutment's own side (no handling,
// no entered coefficients), and behind the abutment at level 1 with the entered coefficients and
// their detail answered by a stand-in, whose OK replaces the record.

#include "abutment/ui/dialogs/earth/view/abut_earth_dialogs.h"
#include "common/model/globals.h"
#include "gui/common/user_actions.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

namespace {

using namespace abutment::ui;
using Ids = AbutStepEarthPressPresenter;

class AbutmentEarthDialogsGui : public ::testing::Test {
protected:
    test_support::GlobalsScope globals;
    guitest::DialogRun run;
};

TEST_F(AbutmentEarthDialogsGui, SettingsBehindTheStepOnTheOwnSideOfferNoHandlingNorEnteredCoefficients) {
    AbutStepEarthPressBlock block;
    block.abutmentBack = 0;
    block.handlingSelectable = 0;
    block.record.m_nActivePassiveRule = 3;
    CAbutStepEarthPressDlg dialog(nullptr, block);
    bool groupEnabled = true, judgeEnabled = true, coefficientsEnabled = true, largerChecked = false;
    const int result = run.Run(dialog, [&] {
        groupEnabled = dialog.FindWindow(Ids::kHandlingGroupId)->IsEnabled();
        judgeEnabled = dialog.FindWindow(Ids::kActiveId)->IsEnabled();
        coefficientsEnabled = dialog.FindWindow(Ids::kCoefficientsId)->IsEnabled();
        largerChecked = static_cast<wxRadioButton*>(dialog.FindWindow(Ids::kLargerMomentId))->GetValue();
        guitest::SaveShot(dialog, "abutment_step_earth_settings_own_side");
        guitest::Click(*dialog.FindWindow(wxID_CANCEL));
    });
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_FALSE(groupEnabled);
    EXPECT_FALSE(judgeEnabled);
    EXPECT_FALSE(coefficientsEnabled);
    EXPECT_TRUE(largerChecked);
}

TEST_F(AbutmentEarthDialogsGui, EnteredCoefficientsKeepTheWaterBoxesAndTheirDetailReplacesTheRecord) {
    AbutStepEarthPressBlock block;
    block.abutmentBack = 1;
    block.record.m_nInputMethod = 1;
    forms::ScriptedOpener standIn;
    standIn.Answer<AbutEpCoefBlock>("CAbutEpCoefDlg", [](AbutEpCoefBlock& coef) {
        coef.kh = {0.4, 0.8};
        coef.loadWidth = 1;
        return forms::kIdOk;
    });
    CAbutStepEarthPressDlg dialog(nullptr, block, &standIn);
    bool waterWithForces = true, waterWithCoefficients = false;
    const int result = run.Run(dialog, [&] {
        waterWithForces = dialog.FindWindow(Ids::kWaterSeismicId)->IsEnabled();
        guitest::Click(*dialog.FindWindow(Ids::kCoefficientsId));
        waterWithCoefficients = dialog.FindWindow(Ids::kWaterOrdinaryId)->IsEnabled();
        guitest::SaveShot(dialog, "abutment_step_earth_settings");
        guitest::Click(*dialog.FindWindow(Ids::kDetailId));
        guitest::Click(*dialog.FindWindow(wxID_OK));
    });
    ASSERT_EQ(result, wxID_OK);
    EXPECT_FALSE(waterWithForces);
    EXPECT_TRUE(waterWithCoefficients);
    EXPECT_EQ(block.record.m_nInputMethod, 2);
    EXPECT_EQ(block.record.m_dKH, (std::array<double, 2>{0.4, 0.8}));
    EXPECT_EQ(block.record.m_nLoadWidthRule, 1);
}

TEST_F(AbutmentEarthDialogsGui, Level2DataTakesTheCaseNumberAndLeavesKhcGClosedWithoutTheSeparateData) {
    using D = FootingLevel2DataPresenter;
    FootingLevel2DataBlock block;
    block.caseNames = {"死荷重", "活荷重", "地震時"};
    block.khcGOpen = 0;
    CFootingLevel2DataDlg dialog(nullptr, block);
    bool khcGEnabled = true;
    std::string nameBefore, nameAfter;
    auto* number = static_cast<wxTextCtrl*>(dialog.FindWindow(D::kCaseNumberId));
    auto* name = static_cast<wxTextCtrl*>(dialog.FindWindow(D::kCaseNameId));
    const int result = run.Run(dialog, [&] {
        khcGEnabled = dialog.FindWindow(D::kKhcGType1Id)->IsEnabled();
        nameBefore = name->GetValue().utf8_string();
        guitest::SaveShot(dialog, "abutment_footing_level2_data");
        number->SetFocus();
        number->SetValue("3");
        guitest::Click(*dialog.FindWindow(wxID_OK));
        nameAfter = name->GetValue().utf8_string();
    });
    ASSERT_EQ(result, wxID_OK);
    EXPECT_FALSE(khcGEnabled);
    EXPECT_EQ(nameBefore, std::string(32, '*'));
    EXPECT_EQ(nameAfter, "地震時");
    EXPECT_EQ(block.data.m_nCaseIndex, 2);
}

}  // namespace
