// The abutment's member-section dialogs on the screen, opened by the footing check run itself with
// the dialogs the program installs: a shear position of the small abutment (dimension option 1) opens
// 469 named from the wall, "初期設定" brings the geometry's section (H 1000 mm, d 900 mm, worked in
// the calculation tests from the footing's top 1.0 m over the flat underside and the bars 100 mm
// from the face), d above H is refused against H as it stands, and OK writes the typed section into
// the position; a bending position opens 468 with picture 454, and Cancel leaves it as it was. The
// stirrup step of the same installation opens the abutment's 409.

#include "abutment/calc/footing/footing_check_runs.h"
#include "abutment/calc/positions/footing_check_roots.h"
#include "abutment/calc/support/small_abutments.h"
#include "abutment/ui/dialogs/footing/view/footing_check_dialogs_view.h"
#include "common/calc/footing/footing_check_dialogs.h"
#include "common/model/globals.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "common/rc/design/rc_shear_arrange_design.h"
#include "common/rc/positions/rc_position.h"
#include "gui/common/opener_run.h"
#include "gui/common/user_actions.h"
#include "gui/gui_test_support.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>
#include <wx/statbmp.h>
#include <wx/textctrl.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using abutment::CTarvoACalc;

class AbutmentSectionDialogsOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        g_UnitSystem = 1;
        g_AbutmentProgram = 1;  // the abutment's pictures
        before = GetFootingCheckDialogs();
        abutment::ui::InstallFootingCheckDialogs();
        model = abutment::test::MakeSmallAbutment(abutment::test::SmallAbutmentOptions{});
        model->GetFootingOptionRecord().Set(abutment::kFootMemberDimensions, 1);
        abutment::test::AddSmallBendingPosition(*model, 1, 0, 0, 0.75, 0.0, 100.0);
    }
    void TearDown() override {
        SetFootingCheckDialogs(before);
        guitest::PumpEvents();
    }
    // A position 1.0 m from the wall centre towards A-A, its stored height 1234 mm.
    CRcPosition& AddPosition(int shear) {
        CCheckPositionRoot& root = *abutment::calc::GetFootingCheckRoot(*model, shear, 0, 0, 1);
        auto added = root.CreatePosition();
        added->m_dDistance = 1.0;
        added->m_dReference = 0.25;
        added->m_dH = 1234.0;
        added->m_nNeedsSetup = 0;
        return *root.GetPosition(root.InsertPosition(std::move(added), -1));
    }
    static std::string Text(wxDialog& d, int id) { return d.FindWindow(id)->GetLabel().utf8_string(); }
    static std::string Edit(wxDialog& d, int id) {
        return static_cast<wxTextCtrl*>(d.FindWindow(id))->GetValue().utf8_string();
    }

    test_support::GlobalsScope globals;
    FootingCheckDialogs* before = nullptr;
    std::unique_ptr<CTarvoACalc> model;
};

TEST_F(AbutmentSectionDialogsOnScreen, TheShearRunOpens469NamedFromTheWallAndStoresWhatTheUserTyped) {
    CRcPosition& position = AddPosition(1);
    int result = -1;
    std::string title, centre, face, hAfterDefaults, dAfterDefaults;
    bool wallWords = false;
    guitest::OpenerRun run;
    ASSERT_TRUE(run.Run([&] { result = abutment::calc::EditCheckPosition(*model, position, 1, 0, 0, 0, 1); },
                        [&](wxDialog& d) {
                            title = d.GetTitle().utf8_string();
                            centre = Text(d, 1638);
                            face = Text(d, 1639);
                            wallWords = d.FindWindow(1967) == nullptr;  // no pier unit caption
                            guitest::Click(*d.FindWindow(2183));  // 初期設定
                            guitest::Settle();
                            hAfterDefaults = Edit(d, 1634);
                            dAfterDefaults = Edit(d, 1641);
                            guitest::SaveShot(d, "abutment_member_section_469");
                            // d above H (1000): refused against H as it stands.
                            guitest::TypeAndClick(d, 1641, "1200", *d.FindWindow(1642));
                            guitest::Settle();
                            guitest::TypeAndClick(d, 1634, "1100", *d.FindWindow(1641));
                            guitest::TypeAndClick(d, 1641, "950", *d.FindWindow(1642));
                            guitest::Settle();
                            guitest::Click(*d.FindWindow(wxID_OK));
                        }));
    EXPECT_EQ(title, "部材断面の設定");
    EXPECT_EQ(centre, "1.000 m");
    EXPECT_EQ(face, "0.250 m");
    EXPECT_TRUE(wallWords);
    EXPECT_EQ(hAfterDefaults, "1000.00");
    EXPECT_EQ(dAfterDefaults, "900.00");
    ASSERT_FALSE(run.Messages().empty());
    EXPECT_EQ(run.Messages()[0], "0.00 から 1000.00 の範囲で入力してください");
    EXPECT_EQ(result, 1);
    EXPECT_NEAR(position.m_dH, 1100.0, 1e-9);
    EXPECT_NEAR(position.m_dD, 950.0, 1e-9);
}

TEST_F(AbutmentSectionDialogsOnScreen, TheBendingRunOpens468WithItsPictureAndCancelKeepsThePosition) {
    CRcPosition& position = AddPosition(0);
    int result = -1;
    bool picture = false, wallLabel = false;
    guitest::OpenerRun run;
    ASSERT_TRUE(run.Run([&] { result = abutment::calc::EditCheckPosition(*model, position, 0, 0, 0, 0, 1); },
                        [&](wxDialog& d) {
                            picture = static_cast<wxStaticBitmap*>(d.FindWindow(1514))->GetBitmap().IsOk();
                            for (wxWindow* child : d.GetChildren())
                                if (child->GetLabel().utf8_string() == "壁中心から") wallLabel = true;
                            guitest::SaveShot(d, "abutment_member_section_468");
                            guitest::TypeAndClick(d, 1634, "0", *d.FindWindow(1635));
                            guitest::Settle();
                            guitest::Click(*d.FindWindow(wxID_CANCEL));
                        }));
    EXPECT_TRUE(picture);
    EXPECT_TRUE(wallLabel);
    ASSERT_FALSE(run.Messages().empty());
    EXPECT_EQ(run.Messages()[0], "0.0 から 100000.0 の範囲で入力してください");
    EXPECT_EQ(result, 0);
    EXPECT_EQ(position.m_dH, 1234.0);
}

TEST_F(AbutmentSectionDialogsOnScreen, TheStirrupStepOpensTheAbutments409) {
    CRcShearStArrInfo stirrups;
    stirrups.m_dAw = 3.0;
    CRcShearArrangeDesign design;
    design.m_data.m_dTheta = 90.0;
    StirrupChoice choice{"A-A断面:下側鉄筋", 0.5, &stirrups, &design, 0.4};
    std::string caption, title, word, distance;
    int answer = -1;
    guitest::OpenerRun run;
    ASSERT_TRUE(run.Run([&] { answer = GetFootingCheckDialogs()->ConfirmStirrups(choice); }, [&](wxDialog& d) {
        caption = d.GetTitle().utf8_string();
        title = Text(d, 1640);
        word = Text(d, 1336);
        distance = Text(d, 1639);
        guitest::SaveShot(d, "abutment_footing_stirrups_409");
        guitest::Click(*d.FindWindow(wxID_CANCEL));
    }));
    EXPECT_EQ(caption, "せん断力に対する照査");
    EXPECT_EQ(title, "A-A断面:下側鉄筋");
    EXPECT_EQ(word, "壁端から");
    EXPECT_EQ(distance.substr(distance.find_first_not_of(' ')), "0.400 m");
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(stirrups.m_dAw, 3.0);
}

}  // namespace
