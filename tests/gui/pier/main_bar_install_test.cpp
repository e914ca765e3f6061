// The pier program installs its main-bar dialogs when it starts: a member check's arrangement design
// then opens "配筋の選択" of the section's shape over the program's main window.

#include <array>

#include <gtest/gtest.h>
#include <wx/weakref.h>

#include "common/model/forces/force_list.h"
#include "common/model/globals.h"
#include "common/rc/design/rc_arrange_chooser.h"
#include "common/rc/design/rc_arrange_design.h"
#include "common/rc/design/section_arrangement.h"
#include "common/rc/materials/rc_member.h"
#include "common/rc/materials/steel_bar_table.h"
#include "common/rc/section/rc_general_rectangle.h"
#include "common/rc/section/rc_rectangle.h"
#include "common/ui/dialogs/main_bars/view/four_face_dlgs.h"
#include "common/ui/dialogs/main_bars/view/main_bar_chooser.h"
#include "common/ui/dialogs/main_bars/view/rebar_select_dlg.h"
#include "gui/gui_test_support.h"
#include "pier/app/velquin_program.h"
#include "platform/ui/documents/sdi_frame.h"

namespace {

// Starts the pier program, hands a CRcArrangeDesign one section with its force cases, and checks
// which dialog its SelectArrangement opens. Each test clears the process-wide chooser before
// StartProgram, so a chooser met afterwards was installed by the start itself; SetUp remembers the
// earlier one and TearDown puts it back. The dialogs are modal, so a script that reads and cancels
// the dialog is queued before SelectArrangement is called.
class MainBarsAtStart : public ::testing::Test {
protected:
    void SetUp() override {
        // Read before the assertion below, because TearDown runs even when SetUp fails and then
        // restores this pointer.
        previous_ = GetRcArrangeChooser();
        ASSERT_EQ(LoadSteelBarTable(), 1);
    }
    void TearDown() override {
        // The weak reference is null when the start failed or the window is already gone. A closed
        // top-level window is deleted later, from the event loop, so the pump comes before the
        // chooser is restored.
        if (frame_) frame_->Close(true);
        guitest::PumpEvents();
        SetRcArrangeChooser(previous_);
    }
    CRcArrangeChooser* previous_ = nullptr;
    wxWeakRef<platform::SdiFrame> frame_;
};

TEST_F(MainBarsAtStart, TheArrangementDesignOpensThePiersSelectionOverTheMainWindow) {
    SetRcArrangeChooser(nullptr);
    wxArrayString args;
    args.push_back("velquin");
    frame_ = pier::StartProgram(args);
    guitest::PumpEvents();
    ASSERT_TRUE(frame_);
    auto* chooser = dynamic_cast<MainBarChooser*>(GetRcArrangeChooser());
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->Program().ids.select.templateId, 415);

    // A footing strip of 1000 × 1000 mm with one case, as the footing check hands it over.
    const std::int32_t units = g_UnitSystem;
    // The unit system is a global restored by hand further down. Only non-fatal EXPECT checks
    // stand in between, since a failing ASSERT would return early and leave the value changed for
    // later tests.
    g_UnitSystem = 1;
    CRcMember member;
    member.m_material.m_strSteelGrade = "SD345";
    member.m_material.m_rebarAllow.SetValue(kSteelAllowGeneral, 180.0);
    member.m_material.m_dModularRatio = 15.0;
    CRcBentStArrInfo record;
    record.SetSection(std::make_unique<CRcRectangleSingle>(1000.0, 1000.0, 0.0, 0.0));
    CForceListRoot cases;
    CForceList forces;
    forces.m_dMx = 300.0;
    cases.AddForceList(forces);
    CRcArrangeDesign design;
    design.m_pMember = &member;
    // The design holds plain pointers to member, record and cases; these are declared before it
    // and so outlive it.
    design.m_pSections = {&record, nullptr};
    design.m_calc.m_caseLists[CRcSectionCalc::CaseListSlot(0, 0)] = &cases;
    std::string caption;
    bool overMainWindow = false;
    // Starts at -1, a value the final check rejects, so the 1 expected there must have been
    // written by SelectArrangement.
    int cancelled = -1;
    {
        guitest::ModalDialogScript script;
        script.Then([&](wxDialog& d) {
            caption = d.GetTitle().utf8_string();
            overMainWindow = dynamic_cast<CRebarSelectDlg*>(&d) != nullptr && d.GetParent() == frame_.get();
            return static_cast<int>(wxID_CANCEL);
        });
        // A cancelled dialog is reported through the out parameter; the return value is still 0.
        EXPECT_EQ(design.SelectArrangement(&cancelled), 0);
    }
    g_UnitSystem = units;
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(caption, "配筋の選択");
    EXPECT_TRUE(overMainWindow);
}

TEST_F(MainBarsAtStart, AFourFaceColumnSectionOpensItsSelectionOfFacePages) {
    SetRcArrangeChooser(nullptr);
    wxArrayString args;
    args.push_back("velquin");
    frame_ = pier::StartProgram(args);
    guitest::PumpEvents();
    ASSERT_TRUE(frame_);

    // A 1000 × 1000 column section, bars on four faces, one case in each direction.
    const std::int32_t units = g_UnitSystem;
    g_UnitSystem = 1;
    CRcMember member;
    member.m_material.m_strSteelGrade = "SD345";
    member.m_material.m_rebarAllow.SetValue(kSteelAllowGeneral, 180.0);
    member.m_material.m_dModularRatio = 15.0;
    CRcBentStArrInfo record;
    record.SetSection(std::make_unique<CRcRectangle>(1000.0, 1000.0, 0.0, 0.0));
    std::array<CForceListRoot, 2> cases;
    CRcArrangeDesign design;
    design.m_pMember = &member;
    design.m_pSections = {&record, nullptr};
    design.m_strTexts = {"終点側", "起点側", "左側", "右側"};
    design.m_calc.m_nFacePairShared = {0, 0};
    for (int direction = 0; direction < 2; ++direction) {
        CForceList forces;
        forces.m_dMx = 300.0;
        forces.m_nDirection = direction;
        cases[direction].AddForceList(forces);
        // Each direction registers its own case list under its own slot. The std::array never
        // moves its elements, so the stored addresses stay valid while the design uses them.
        design.m_calc.m_caseLists[CRcSectionCalc::CaseListSlot(direction, 0)] = &cases[direction];
    }
    int pages = 0;
    int cancelled = -1;
    {
        guitest::ModalDialogScript script;
        script.Then([&](wxDialog& d) {
            // A dialog of another type leaves pages at 0, so the final comparison with 4 fails for
            // the wrong dialog as well as for a wrong page count.
            if (auto* select = dynamic_cast<CRebarSelectRectDlg*>(&d)) pages = select->Presenter().PageCount();
            return static_cast<int>(wxID_CANCEL);
        });
        EXPECT_EQ(design.SelectArrangement(&cancelled), 0);
    }
    g_UnitSystem = units;
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(pages, 4);
}

}  // namespace
