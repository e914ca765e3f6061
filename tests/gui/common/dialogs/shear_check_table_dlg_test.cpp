// The shared shear check table dialog as the pier's column shear page opens it (636, grid 1525): the
// table whole, "閉じる" closing it with Esc as with a click, and a table of many positions kept
// within a laptop's screen, its grid scrolling.

#include "common/model/globals.h"
#include "common/ui/results/view/column_shear_table_dlg.h"
#include "gui/common/user_actions.h"
#include "gui/gui_test_support.h"
#include "platform/ui/flex_grid.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>
#include <wx/button.h>

namespace {

results::ColumnShearTableInputs ColumnPositions(int count) {
    results::ColumnShearTableInputs inputs;
    for (int i = 0; i < count; ++i) {
        results::ShearTablePosition p;
        p.height = 0.5 * i;
        p.M = 100.0 - i;
        p.S = 50.0;
        inputs.positions.push_back(p);
    }
    return inputs;
}

TEST(ShearCheckTableDialog, ThePiersColumnTableShowsEachPositionAndFitsTheScreen) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    struct Case {
        int positions;
        bool threeFactors;
        int templateId;
    };
    for (const Case c : {Case{3, false, 636}, Case{40, true, 635}}) {
        SCOPED_TRACE(c.positions);
        results::ColumnShearTableInputs inputs = ColumnPositions(c.positions);
        inputs.threeFactors = c.threeFactors;
        CColumnShearTableDlg dialog(nullptr, inputs, "(1)[慣性力:無][浮力:無視]");
        dialog.Show();
        guitest::PumpEvents();
        EXPECT_EQ(dialog.TemplateId(), c.templateId);
        EXPECT_EQ(dialog.Grid().GetId(), CColumnShearTableDlg::kIdGrid);
        EXPECT_EQ(dialog.Grid().Cols(), 3 + c.positions);
        EXPECT_EQ(dialog.Grid().TextMatrix(0, 0), "柱基部からの位置");
        EXPECT_EQ(dialog.Grid().TextMatrix(1, 4), "99.0");
        EXPECT_LE(dialog.GetSize().x, 1366);
        EXPECT_LE(dialog.GetSize().y, 768);
        auto* close = dynamic_cast<wxButton*>(dialog.FindWindow(wxID_OK));
        ASSERT_NE(close, nullptr);
        EXPECT_EQ(close->GetLabel(), wxString::FromUTF8("閉じる"));
        EXPECT_EQ(dialog.GetEscapeId(), wxID_OK);
        if (c.positions == 3) guitest::SaveShot(dialog, "common_column_shear_table_636");
        dialog.Hide();
    }
}

}  // namespace
