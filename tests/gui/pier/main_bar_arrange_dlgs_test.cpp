// "軸方向主鉄筋の配筋" on the screen: the user turns the face tabs of the four-face display and reads
// the areas of each face, opens the detailed arrangement read-only, and reads the circle's display.

#include "common/model/globals.h"
#include "common/rc/section/rc_circle.h"
#include "common/rc/section/rc_general_rectangle.h"
#include "common/rc/section/rc_rectangle.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "common/rc/materials/steel_bar_table.h"
#include "common/rc/positions/moment_check_position.h"
#include "gui/common/opener_run.h"
#include "gui/common/nested_dialogs.h"
#include "gui/common/user_actions.h"
#include "gui/gui_test_support.h"
#include "pier/ui/dialogs/main_bar_display/view/main_bar_arrange_dlgs.h"
#include "common/ui/forms/form_opener.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "pier/ui/results/member/view/steel_arrange_rect_sheet.h"
#include "pier/ui/sheets/footing/footing_position_host.h"
#include "platform/ui/dialog_keys.h"
#include "platform/ui/flex_grid.h"
#include "support/globals_scope.h"

#include <chrono>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>

namespace main_bar_arrange_gui {

// Sections with made-up bars are given to the display dialogs, either directly through m_pSection
// or inside a block passed to the program's opener, and the texts on the screen are compared with
// values worked out by hand. The dialogs keep plain pointers, so the section or position must
// outlive them. Shown reads an edit's value or any other control's label; a missing control gives
// an empty string, so the comparison fails instead of crashing.
std::string Shown(wxWindow& dialog, int id) {
    wxWindow* w = dialog.FindWindow(id);
    if (auto* edit = dynamic_cast<wxTextCtrl*>(w)) return edit->GetValue().utf8_string();
    return w != nullptr ? w->GetLabel().utf8_string() : std::string();
}

// A 1200 × 1500 rectangle with one layer per face: 4 + face bars of D25, areas told apart.
void FillFaces(CRcBase& section) {
    // The layers must be counted before they can be fetched. The area is stored both in the layer
    // and on the face; with a single layer the two are equal, for example 506.7 × 7 = 3546.9 for
    // face 3.
    for (int face = 0; face < 4; ++face) {
        section.SetLayerCount(face, 1);
        CRcSteelBarInfo* layer = section.GetBarLayer(face, 0);
        layer->SetBarName("D25");
        layer->SetBarArea(506.7);
        layer->SetBarCount(4 + face);
        layer->SetCover(100.0);
        layer->SetLayerArea(506.7 * (4 + face));
        section.SetFaceBarArea(face, 506.7 * (4 + face));
        // The ratio is not derived from the area: 0.1, 0.2, 0.3 and 0.4 merely tell the faces
        // apart.
        section.SetFaceRebarRatio(face, 0.1 * (face + 1));
    }
}

// The bar table is loaded before each test, and a failed assertion in SetUp keeps the test body
// from running. The events left over are handled before the run and the globals scope go away.
class MainBarArrangeDialogs : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(LoadSteelBarTable(), 1); }
    void TearDown() override { guitest::PumpEvents(); }
    test_support::GlobalsScope globals;
    guitest::DialogRun run;
};

TEST_F(MainBarArrangeDialogs, TheFourFaceDisplayShowsTheFaceOfTheTabInFront) {
    // The unit system is set before the dialog is built; the expected texts, with their mm, hold
    // for this setting.
    g_UnitSystem = 1;
    CRcRectangle section(1200.0, 1500.0, 0.0, 0.0);
    FillFaces(section);
    pier::CMainBarArrange764Dlg dialog(nullptr);
    // The section is declared before the dialog and therefore destroyed after it, so the pointer
    // stays valid for the dialog's whole life.
    dialog.m_pSection = &section;
    std::string title, asFace0, asFace2, ratio2, textBefore, textAfter;
    std::vector<std::string> tabs;
    bool detailOn = true;
    run.Run(dialog, [&] {
        title = dialog.GetTitle().utf8_string();
        // Control 1530 opens the detailed arrangement. It is disabled here because the section
        // does not use the level 2 layouts, which the next test switches on.
        detailOn = dialog.FindWindow(1530)->IsEnabled();
        for (int i = 0; i < 4; ++i) tabs.push_back(dialog.Sheet().GetBookCtrl()->GetPageText(i).utf8_string());
        asFace0 = Shown(dialog, 1996);
        textBefore = Shown(dialog, 1012);
        dialog.Sheet().ActivatePage(2);
        // The fields are read only once the dialog reports the new face, otherwise they could
        // still show face 0.
        guitest::PumpUntil([&] { return dialog.ShownFace() == 2; });
        asFace2 = Shown(dialog, 1996);
        ratio2 = Shown(dialog, 1751);
        textAfter = Shown(dialog, 1012);
        guitest::SaveShot(dialog, "main_bar_arrange_764");
        guitest::Click(*dialog.FindWindow(wxID_OK));
    });
    EXPECT_EQ(title, "軸方向主鉄筋の配筋");
    EXPECT_FALSE(detailOn);
    EXPECT_EQ(tabs, (std::vector<std::string>{"終点側", "起点側", "左側", "右側"}));
    // Numbers are right-aligned in ten characters, with one decimal for the area and three for the
    // ratio, so the leading spaces are part of the comparison.
    EXPECT_EQ(asFace0, "    2026.8");  // 4 × 506.7
    EXPECT_EQ(asFace2, "    3040.2");  // 6 × 506.7
    // Face 2 was given 0.1 × (2 + 1).
    EXPECT_EQ(ratio2, "     0.300");
    EXPECT_EQ(textBefore, "部材高 H =    1200.0 mm\n部材幅 B =    1500.0 mm\n");
    // The text of H and B describes the whole section, so turning the tab must not change it.
    EXPECT_EQ(textAfter, textBefore);
}

TEST_F(MainBarArrangeDialogs, TheDetailedArrangementOpensReadOnly) {
    g_UnitSystem = 1;
    CRcRectangle section(1200.0, 1500.0, 0.0, 0.0);
    FillFaces(section);
    // This setting enables the button of the detailed arrangement.
    section.SetUseLevel2Layouts(1);
    pier::CMainBarArrange764Dlg dialog(nullptr);
    dialog.m_pSection = &section;
    bool okShown = true;
    std::string close;
    run.Run(dialog, [&] {
        // The handler is in place before the button is clicked, as the click opens the nested
        // dialog and returns after it has closed.
        guitest::NestedDialogUser nested(dialog, {[&](wxDialog& detail) {
            // A missing OK button and a hidden one both count as not shown.
            okShown = detail.FindWindow(wxID_OK) != nullptr && detail.FindWindow(wxID_OK)->IsShown();
            close = detail.FindWindow(wxID_CANCEL)->GetLabel().utf8_string();
            guitest::Click(*detail.FindWindow(wxID_CANCEL));
        }});
        ASSERT_TRUE(dialog.FindWindow(1530)->IsEnabled());
        guitest::Click(*dialog.FindWindow(1530));
        guitest::Click(*dialog.FindWindow(wxID_OK));
    });
    EXPECT_FALSE(okShown);
    EXPECT_EQ(close, "閉じる");
    // Looking at the arrangement must leave the section's setting as it was.
    EXPECT_EQ(section.GetUseLevel2Layouts(), 1);
}

TEST_F(MainBarArrangeDialogs, TheCirclesDisplayNamesItsDiameterAndBarRadius) {
    g_UnitSystem = 1;
    // The first argument is the radius: the dialog shows the diameter, 2 × 600 = 1200.
    CRcCircle circle(600.0, 0.0);
    circle.SetLayerCount(0, 1);
    circle.GetBarLayer(0, 0)->SetBarName("D29");
    // The bars lie 100 inside the edge, which puts them at a radius of 600 − 100 = 500.
    circle.SetFaceBarCentroid(0, 100.0);
    pier::CMainBarArrangeDlg dialog(nullptr);
    dialog.m_pSection = &circle;
    std::string height, depth, diameterLabel, radiusLabel;
    bool widthOn = true;
    int rows = 0;
    run.Run(dialog, [&] {
        height = Shown(dialog, 2042);
        depth = Shown(dialog, 2043);
        diameterLabel = Shown(dialog, 2008);
        radiusLabel = Shown(dialog, 1328);
        // Field 1827 holds the width of a rectangle. A circle has none, so it must be disabled.
        widthOn = dialog.FindWindow(1827)->IsEnabled();
        rows = dialog.Grid()->Rows();
        guitest::SaveShot(dialog, "main_bar_arrange_737");
        guitest::Click(*dialog.FindWindow(wxID_OK));
    });
    EXPECT_EQ(height, "1200.0");
    EXPECT_EQ(depth, "500.0");  // 1200 − 100 − 600
    EXPECT_EQ(diameterLabel, "部材直径");
    EXPECT_EQ(radiusLabel, "鉄筋半径");
    EXPECT_FALSE(widthOn);
    EXPECT_EQ(rows, 4);
}

// "配筋表示(&S)..." of a calculated bending position of the footing, through the program's own
// opener: 737 shows the rectangle's H, B and d of face 0 (d = 1500 − 150 by hand).
TEST_F(MainBarArrangeDialogs, TheFootingsBendingPositionShowsItsRectangleThroughTheOpener) {
    g_UnitSystem = 1;
    CRcMomentPosition position;
    // The height of 1500 comes first, then the width of 8000.
    auto slab = std::make_unique<CRcRectangleSingle>(1500.0, 8000.0, 0.0, 0.0);
    slab->SetLayerCount(0, 1);
    slab->GetBarLayer(0, 0)->SetBarName("D25");
    slab->SetFaceBarCentroid(0, 150.0);
    // The position takes over the slab and the local pointer is empty afterwards, so the layer and
    // centroid are set before this.
    position.GetBentBarArrangement()->SetSection(std::move(slab));
    // The block points to the position, which has to live until the dialog has closed.
    pier::MainBarArrangeBlock block{&position, 0, 1};
    forms::WxFormOpener opener(nullptr);
    int result = 0;
    std::string title, height, width, depth;
    guitest::OpenerRun opened;
    // The first callback opens the dialog and blocks until it closes; the second works the dialog
    // in the meantime.
    ASSERT_TRUE(opened.Run([&] { result = forms::OpenDialog(opener, {pier::kMainBarArrangeDialog, 737}, block); },
                           [&](wxDialog& dialog) {
                               title = dialog.GetTitle().utf8_string();
                               height = Shown(dialog, 2042);
                               width = Shown(dialog, 1827);
                               depth = Shown(dialog, 2043);
                               guitest::SaveShot(dialog, "main_bar_arrange_737_footing");
                               guitest::Click(*dialog.FindWindow(wxID_OK));
                           }));
    EXPECT_EQ(result, forms::kIdOk);
    EXPECT_EQ(title, "軸方向主鉄筋の配筋");
    EXPECT_EQ(height, "1500.0");
    EXPECT_EQ(width, "8000.0");
    EXPECT_EQ(depth, "1350.0");
}

// The user opens 737 from the footing's position and, without touching anything, leaves it by the
// keyboard: Esc closes it at once, and so does Enter, wherever the dialog put the keyboard.
TEST_F(MainBarArrangeDialogs, EscOrEnterClosesItAtOnce) {
    platform::InstallDialogKeys();  // as the program's start does
    g_UnitSystem = 1;
    CRcMomentPosition position;
    auto slab = std::make_unique<CRcRectangleSingle>(1500.0, 8000.0, 0.0, 0.0);
    slab->SetLayerCount(0, 1);
    slab->GetBarLayer(0, 0)->SetBarName("D25");
    slab->SetFaceBarCentroid(0, 150.0);
    position.GetBentBarArrangement()->SetSection(std::move(slab));
    pier::MainBarArrangeBlock block{&position, 0, 1};
    forms::WxFormOpener opener(nullptr);
    // Each key gets a fresh run, while the opener and the block are reused, so the dialog is also
    // opened a second time from the same data.
    for (const int key : {WXK_ESCAPE, WXK_RETURN}) {
        bool focusInside = false, closed = false;
        guitest::OpenerRun opened;
        ASSERT_TRUE(opened.Run([&] { forms::OpenDialog(opener, {pier::kMainBarArrangeDialog, 737}, block); },
                               [&](wxDialog& dialog) {
                                   // The dialog may still be placing the focus when it appears, so
                                   // the events settle before the focus is read.
                                   guitest::Settle();
                                   wxWindow* focus = wxWindow::FindFocus();
                                   // A key press goes to the focused window; with the focus
                                   // outside this dialog the key would not reach it.
                                   focusInside = focus != nullptr && wxGetTopLevelParent(focus) == &dialog;
                                   guitest::PressKey(key);
                                   closed = guitest::PumpUntil([&] { return !dialog.IsModal(); },
                                                               std::chrono::milliseconds(2000));
                                   // If the key did nothing, the dialog is ended here. Otherwise
                                   // its modal loop would never return and the test would hang
                                   // instead of failing.
                                   if (!closed) dialog.EndModal(wxID_CANCEL);
                               }));
        EXPECT_TRUE(focusInside) << key;
        EXPECT_TRUE(closed) << (key == WXK_ESCAPE ? "Esc" : "Enter") << " left it open";
    }
}

// A position without a bar layout opens nothing.
TEST_F(MainBarArrangeDialogs, AFootingPositionWithoutBarsOpensNothing) {
    CRcMomentPosition position;
    // A null section is how a position without bars looks to the opener.
    position.GetBentBarArrangement()->SetSection(nullptr);
    pier::MainBarArrangeBlock block{&position, 0, 1};
    forms::WxFormOpener opener(nullptr);
    // The call is made without a run to work a dialog, because it must return at once with Cancel.
    // A dialog that did open would wait for input that never comes.
    EXPECT_EQ(forms::OpenDialog(opener, {pier::kMainBarArrangeDialog, 737}, block), forms::kIdCancel);
}

}  // namespace main_bar_arrange_gui
