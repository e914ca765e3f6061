// "一般" of the wall's option sheet as a Japanese desktop shows it: each group's title whole inside
// its frame.

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/ui/forms/wall/wall_forms.h"
#include "common/model/globals.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "common/ui/sheets/view/property_sheet.h"
#include "gui/common/opener_run.h"
#include "gui/common/user_actions.h"
#include "gui/gui_test_support.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>
#include <wx/dcclient.h>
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


}  // namespace
}  // namespace wall_option_groups_gui_test
