// The Tab key in every dimension dialog of the abutment: it takes the engineer through the fields in
// the rows he reads them (HA1 BA1 SA1, then HA2 BA2 in フーチング部の構造寸法の設定), not down the
// columns in which they stand. Each dialog is opened by its real opener on a small abutment.

#include "abutment/calc/support/small_abutments.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/ui/dialogs/body/body_openers.h"
#include "common/model/globals.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "gui/common/opener_run.h"
#include "gui/common/tab_order.h"
#include "gui/common/user_actions.h"
#include "gui/gui_test_support.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Runs a table of dialogs and, for each, compares two descriptions of the same fields: in the
// order they are read on the screen and in the order the Tab key reaches them. A row holds a label
// for failures, the shape of the abutment and the opener to call. The shape matters because the
// footing and wall dialogs are tried in two variants each.
struct DimensionDialogCase {
    const char* what;
    abutment::test::SmallAbutmentOptions shape;
    // Takes the opener and the document as arguments, because both are created anew inside the
    // loop for each row.
    std::function<bool(forms::FormOpener&, abutment::CTamsoloDoc&)> open;
};

TEST(AbutmentDimensionDialogs, TabFollowsTheRowsAsTheyRead) {
    test_support::GlobalsScope globals;
    g_AbutmentProgram = 1;
    // The redraw callback, which does nothing here. The table's lambdas capture it by reference,
    // so it has to live as long as the table.
    const auto none = [] {};
    const DimensionDialogCase cases[] = {
        {"フーチング部の構造寸法の設定, one step", {.steps = 1},
         [&](forms::FormOpener& o, abutment::CTamsoloDoc& d) { return abutment::ui::EditFootingDimensions(o, d, none); }},
        {"フーチング部の構造寸法の設定, two steps", {.steps = 2},
         [&](forms::FormOpener& o, abutment::CTamsoloDoc& d) { return abutment::ui::EditFootingDimensions(o, d, none); }},
        {"竪壁部の構造寸法の設定, constant thickness", {.varyingWall = false},
         [&](forms::FormOpener& o, abutment::CTamsoloDoc& d) { return abutment::ui::EditWallDimensions(o, d, none); }},
        {"竪壁部の構造寸法の設定, varying thickness", {.varyingWall = true},
         [&](forms::FormOpener& o, abutment::CTamsoloDoc& d) { return abutment::ui::EditWallDimensions(o, d, none); }},
        {"竪壁中心位置の設定", {},
         [&](forms::FormOpener& o, abutment::CTamsoloDoc& d) { return abutment::ui::EditWallPosition(o, d, none); }},
    };
    for (const DimensionDialogCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new document for each row, so one row's shape cannot leak into the next.
        abutment::CTamsoloDoc document;
        abutment::test::ConfigureSmallAbutment(document.GetModel(), c.shape);
        forms::WxFormOpener opener{nullptr};
        guitest::OpenerRun run;
        std::string title, read, tabbed;
        std::size_t fields = 0;
        ASSERT_TRUE(run.Run([&] { c.open(opener, document); },
                            [&](wxDialog& dialog) {
                                title = dialog.GetTitle().utf8_string();
                                // This list serves twice: it is the expected order, and it tells
                                // FieldsInTabOrder which fields to look for.
                                const std::vector<wxWindow*> inRows = guitest::FieldsInReadingOrder(dialog);
                                fields = inRows.size();
                                // Both orders are turned into text, so a mismatch prints the two
                                // sequences and not window pointers.
                                read = guitest::DescribeFields(inRows);
                                tabbed = guitest::DescribeFields(guitest::FieldsInTabOrder(dialog, inRows));
                                guitest::Click(*dialog.FindWindow(wxID_CANCEL));
                            }))
            << "the dialog did not open";
        SCOPED_TRACE(title);
        // With no field or a single one the two orders would agree whatever Tab did, and the
        // comparison would prove nothing.
        EXPECT_GE(fields, 2u) << "too few fields to read";
        EXPECT_EQ(tabbed, read) << "Tab does not follow the rows of the dialog";
    }
}

}  // namespace
