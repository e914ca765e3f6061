// The wall's option sheet as a Japanese desktop shows it: each group's title of "一般" whole inside
// its frame, and every page laid out without the toolkit being asked to fit a widget into less
// than it needs.

#include "abutment/app/main_frame.h"
#include "abutment/app/tamsolo_program.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/ui/forms/wall/wall_forms.h"
#include "abutment/ui/frame/view/tab_frame_view.h"
#include "common/ui/forms/view/form_view.h"
#include "common/model/globals.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "common/ui/sheets/view/property_sheet.h"
#include "gui/common/desktop_walk.h"
#include "gui/common/opener_run.h"
#include "gui/common/user_actions.h"
#include "gui/gui_test_support.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>
#include <wx/dcclient.h>
#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/treectrl.h>
#include <wx/weakref.h>
#include <wx/statbox.h>

#include <string>
#include <vector>

namespace wall_option_groups_gui_test {
namespace {

class WallOptionContext : public abutment::ui::FormContext {
public:
    abutment::CTamsoloDoc& Document() override { return doc; }
    forms::FormOpener& Opener() override { return opener; }
    void UpdateAllViews() override {}

    abutment::CTamsoloDoc doc;
    forms::WxFormOpener opener{nullptr};
};

void CollectBoxes(wxWindow& window, std::vector<wxStaticBox*>& boxes) {
    for (wxWindow* child : window.GetChildren()) {
        if (auto* box = dynamic_cast<wxStaticBox*>(child)) boxes.push_back(box);
        CollectBoxes(*child, boxes);
    }
}

wxWindow* FindButton(wxWindow& window, const char* label) {
    for (wxWindow* child : window.GetChildren()) {
        if (auto* button = dynamic_cast<wxButton*>(child); button != nullptr && button->GetLabelText() == wxString::FromUTF8(label)) return button;
        if (wxWindow* found = FindButton(*child, label)) return found;
    }
    return nullptr;
}

// "一般" of "竪壁のオプション": each group's title shows whole inside its frame, in a Japanese
// desktop's font too ("最小鉄筋量の照査範囲" is wider than its radio buttons).
TEST(AbutmentWallOptionGroups, EveryGroupTitleOfTheGeneralPageShowsWhole) {
    test_support::GlobalsScope globals;
    g_AbutmentProgram = 1;
    WallOptionContext context;
    guitest::OpenerRun run;
    std::vector<std::string> cut;
    int boxes = 0;
    ASSERT_TRUE(run.Run([&] { abutment::ui::CFDataWallOption(context).OnSettings(); }, [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<sheets::Sheet&>(dialog);
        sheet.ActivatePage(0);
        guitest::PumpEvents();
        std::vector<wxStaticBox*> found;
        CollectBoxes(sheet.Page(0), found);
        boxes = static_cast<int>(found.size());
        for (wxStaticBox* box : found) {
            wxClientDC dc(box);
            dc.SetFont(box->GetFont());
            const int title = dc.GetTextExtent(box->GetLabelText()).x;
            if (title + box->FromDIP(12) > box->GetSize().x)
                cut.push_back(box->GetLabelText().utf8_string() + " (" + std::to_string(title) + " in " +
                              std::to_string(box->GetSize().x) + ")");
        }
        guitest::SaveShot(dialog, "abutment_wall_option_general");
        guitest::Click(*dialog.FindWindow(wxID_CANCEL));
    }));
    EXPECT_EQ(boxes, 4);
    EXPECT_TRUE(cut.empty()) << cut.front();
}

// The user selects the wall's "オプション" in the running program's input tree, presses "設定(S)",
// brings each page to the front by its tab and cancels: not a word from the toolkit, in a Japanese
// desktop's font too. The field "Ho" is widened for its value as the sheet opens, which makes its
// page taller; a page behind was then laid out at its old height for a moment, squeezing its last
// check box below its least.
TEST(AbutmentWallOptionGroups, EveryPageOpensFromTheProgramWithoutAToolkitWarning) {
    test_support::GlobalsScope globals;
    guitest::ToolkitMessages messages;
    ASSERT_TRUE(messages.Listening());
    wxArrayString args;
    args.push_back("tamsolo");
    wxWeakRef<abutment::CMainFrame> frame = abutment::StartProgram(args);
    ASSERT_TRUE(frame);
    guitest::PumpEvents();
    abutment::ui::CMainTabFrame& tabs = *frame->TabFrame();
    tabs.InputTree()->SelectItem(tabs.InputItem(45));
    guitest::PumpEvents();
    forms::FormView* form = frame->CurrentForm();
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->FormId(), 598);
    wxWindow* settings = FindButton(*form, "設定(S)");
    ASSERT_NE(settings, nullptr);
    messages.At("opening");
    guitest::OpenerRun run;
    int pages = 0;
    EXPECT_TRUE(run.Run([&] { guitest::Click(*settings); }, [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<sheets::Sheet&>(dialog);
        pages = sheet.PageCount();
        for (int page = 0; page < pages; ++page) {
            messages.At("page " + std::to_string(page));
            sheet.GetBookCtrl()->SetSelection(static_cast<std::size_t>(page));
            guitest::PumpEvents();
            guitest::SaveShot(dialog, "abutment_wall_option_page" + std::to_string(page));
        }
        guitest::Click(*dialog.FindWindow(wxID_CANCEL));
    }));
    guitest::PumpEvents();
    EXPECT_EQ(pages, 3);
    for (const std::string& said : messages.Said()) ADD_FAILURE() << "the toolkit said at " << said;
    frame->Document().SetModifiedFlag(false);
    frame->Close(true);
    guitest::PumpEvents();
}


}  // namespace
}  // namespace wall_option_groups_gui_test
