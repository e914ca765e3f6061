// The abutment's picture forms (基礎の形式, 段差の形状, 段差の方向, 橋台の位置, 竪壁の形状) in the form pane of a
// window maximised on a laptop's 1366 x 768 screen: the word under the 256 x 256 picture lies wholly
// within the pane, with the window as tall as the screen and as tall as a window manager's title bar
// leaves it.

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/display.h>
#include <wx/notebook.h>
#include <wx/stattext.h>
#include <wx/treectrl.h>

#include "abutment/app/main_frame.h"
#include "abutment/ui/forms/structure/shape_forms.h"
#include "abutment/ui/frame/tree_items.h"
#include "abutment/ui/frame/view/tab_frame_view.h"
#include "common/ui/forms/view/form_view.h"
#include "gui/abutment/support/running_tamsolo.h"
#include "gui/common/user_actions.h"
#include "gui/gui_test_support.h"

namespace {

using namespace abutment::ui;

constexpr int kLaptopWidth = 1366, kLaptopHeight = 768;

struct PictureForm {
    int formId;
    int caption;
    const char* name;
};
constexpr PictureForm kPictureForms[] = {
    {CFDataFoundType::kFormId, CFDataFoundType::kCaption, "基礎の形式"},
    {CFDataTarvoForm::kFormId, CFDataTarvoForm::kCaption, "段差の形状"},
    {CFDataBodyDirect::kFormId, CFDataBodyDirect::kCaption, "段差の方向"},
    {CFDataAbutPos::kFormId, CFDataAbutPos::kCaption, "橋台の位置"},
    {CFdataBFAbutForm::kFormId, CFdataBFAbutForm::kCaption, "竪壁の形状"},
};

using ShapeFormsOnLaptop = abutment_gui_test::RunningTamsolo;

TEST_F(ShapeFormsOnLaptop, EachPicturesWordLiesWithinTheFormPane) {
    const wxRect display = wxDisplay(0u).GetGeometry();
    if (display.GetSize() != wxSize(kLaptopWidth, kLaptopHeight))
        GTEST_SKIP() << "needs a display of 1366 x 768 (ctest abutment_gui_tests_laptop, ZW_DISPLAY_SIZE=1366x768)";
    CMainTabFrame& tabs = *frame_->TabFrame();
    // The window maximised: the whole screen, or the screen below a window manager's title bar.
    for (const int height : {kLaptopHeight, kLaptopHeight - 40}) {
        SCOPED_TRACE("window 1366 x " + std::to_string(height));
        frame_->SetSize(wxRect(0, 0, kLaptopWidth, height));
        guitest::PumpEvents();
        std::set<int> seen;
        tabs.Tabs()->SetSelection(0);
        for (int item = 0; item < kInputItemCount; ++item) {
            tabs.InputTree()->SelectItem(tabs.InputItem(item));
            guitest::PumpEvents();
            for (const PictureForm& form : kPictureForms) {
                if (frame_->CurrentFormId() != form.formId || seen.count(form.formId) != 0) continue;
                seen.insert(form.formId);
                forms::FormView* view = frame_->CurrentForm();
                ASSERT_NE(view, nullptr) << form.name;
                guitest::Settle();
                wxWindow* caption = view->FindWindow(form.caption);
                ASSERT_NE(caption, nullptr) << form.name;
                const wxRect pane(view->ClientToScreen(wxPoint(0, 0)), view->GetClientSize());
                const wxRect word = caption->GetScreenRect();
                EXPECT_TRUE(pane.Contains(word))
                    << form.name << ": the word \"" << caption->GetLabel().utf8_string() << "\" at +" << word.x << "+"
                    << word.y << " " << word.width << " x " << word.height << " reaches past the pane at +" << pane.x
                    << "+" << pane.y << " " << pane.width << " x " << pane.height;
                if (height == kLaptopHeight && form.formId == CFDataBodyDirect::kFormId)
                    guitest::SaveShot(*frame_, "abutment_step_direction_on_laptop");
            }
        }
        EXPECT_EQ(seen.size(), std::size(kPictureForms)) << "not every picture form was reached from the input tree";
    }
}

}  // namespace
