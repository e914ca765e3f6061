// The abutment's sheets with the most tabs as their openers show them: the stability options of a
// spread footing (141, seven tabs) and the page set-up (six), every tab clickable, none behind the tab
// row's scroll arrows, and the sheet on a laptop's 1366 x 768 screen with its buttons. The suite runs
// again in ja_JP.UTF-8, whose fonts are wider.

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/ui/dialogs/stability/stability_openers.h"
#include "abutment/ui/sheets/options/page_format_command.h"
#include "common/model/globals.h"
#include "common/model/stability/safety_direct_info.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "common/ui/option_sheets/stability/view/safe_option_sheet.h"
#include "gui/common/desktop_walk.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>


namespace abutment_sheet_tabs_gui_test {
namespace {

TEST(AbutmentSheetTabs, TheSheetsWithTheMostTabsShowEveryTabOnALaptopScreen) {
    test_support::GlobalsScope globals;
    g_AbutmentProgram = 1;
    abutment::CTamsoloDoc doc;
    doc.OnNewDocument();
    forms::WxFormOpener opener{nullptr};
    CTarvoSafetyDirectInfo options;
    PaperMetrics paper;
    guitest::ExpectEverySheetShowsItsTabs({
        {"abutment_sheet_tabs_141", 7,
         [&] { RunSafeOptionSheet(nullptr, abutment::ui::AbutmentSafeOptionWords(), options, 0); }},
        {"abutment_sheet_tabs_page_format", 6, [&] { abutment::ui::RunPageFormatCommand(opener, doc, paper, [] {}); }},
    });
    doc.SetModifiedFlag(false);
}

}  // namespace
}  // namespace abutment_sheet_tabs_gui_test
