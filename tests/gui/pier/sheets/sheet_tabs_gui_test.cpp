// The pier's sheets with the most tabs as their openers show them: the stability options of a spread
// footing (seven tabs), the column's options and the page set-up (six each), every tab clickable, none
// behind the tab row's scroll arrows, and the sheet on a laptop's 1366 x 768 screen with its buttons.
// The suite runs again in ja_JP.UTF-8, whose fonts are wider.

#include "common/model/globals.h"
#include "common/model/stability/safety_direct_info.h"
#include "common/rc/materials/rc_member.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "common/ui/option_sheets/stability/view/safe_option_sheet.h"
#include "gui/common/desktop_walk.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/ui/sheets/column/view/column_option_sheet.h"
#include "pier/ui/sheets/sheet_commands.h"
#include "pier/ui/sheets/stability/stability_sheet_words.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>


namespace pier_sheet_tabs_gui_test {
namespace {

TEST(PierSheetTabs, TheSheetsWithTheMostTabsShowEveryTabOnALaptopScreen) {
    test_support::GlobalsScope globals;
    pier::CVelquinDoc doc;
    forms::WxFormOpener opener{nullptr};
    CTarvoSafetyDirectInfo options;
    PaperMetrics paper;
    CRcMember member;
    member.m_material.m_strSteelGrade = "SD345";
    pier::ColumnOptionValues column;
    column.member = &member;
    guitest::ExpectEverySheetShowsItsTabs({
        {"pier_sheet_tabs_stability_options", 7,
         [&] { RunSafeOptionSheet(nullptr, pier::ui::PierSafeOptionWords(), options, 0); }},
        {"pier_sheet_tabs_column_options", 6,
         [&] {
             pier::CPSheetColumnOption sheet(nullptr);
             sheet.Presenter().CopyIn(column);
             sheet.ShowModal();
         }},
        {"pier_sheet_tabs_page_format", 6, [&] { pier::ui::RunPageFormatCommand(opener, doc, paper, [] {}); }},
    });
    doc.SetModifiedFlag(false);
}

}  // namespace
}  // namespace pier_sheet_tabs_gui_test
