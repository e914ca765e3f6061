// The table's range for do holds every cover the arrangement dialogs accept on any section the
// dimension dialogs allow. The widest is the column's rounded-rectangle "配筋の設定" (do below the
// smaller outer size): on a square of 1000 m it takes do just below 1000 m, which the table reads
// as within, and refuses 1000 m itself. A document the engineer made through the dialogs is never
// refused for its covers.

#include "common/model/globals.h"
#include "common/rc/materials/steel_bar_table.h"
#include "common/rc/section/bar_layer_bounds.h"
#include "common/rc/section/rc_koban.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "common/rc/steel_bar_table_scope.h"
#include "pier/ui/dialogs/column/rebar_setting_presenter.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using pier::RebarSettingPresenter;

TEST(PierInputBounds, EveryCoverTheColumnsWidestArrangementDialogAcceptsIsWithinTheTablesRange) {
    const fields::FocusPlace onGrid{fields::FocusPlace::Control, RebarSettingPresenter::kIdGrid};
    const struct {
        int unitSystem;
        double side;  // 1000 m in the section's unit
        const char* justBelow;
        const char* atTheSide;
    } systems[] = {{1, 1000.0 * 1000.0, "999999.9", "1000000"}, {0, 1000.0 * 100.0, "99999.99", "100000"}};
    for (const auto& s : systems) {
        SCOPED_TRACE(s.unitSystem == 1 ? "SI" : "gravitational units");
        test_support::GlobalsScope globals;
        platform::RecordingMessageService messages;
        platform::ScopedMessageService scope(messages);
        rc_test::SteelBarTableScope table({});
        g_UnitSystem = s.unitSystem;
        LoadSteelBarTable();

        CRcRRectangle square(s.side, s.side, 0.0, 0.0, 0.0, 0.0);
        square.SetLayerCount(0, 1);
        square.GetBarLayer(0, 0)->SetBarName("D25");
        RebarSettingPresenter dialog(RebarSettingPresenter::Kind::Rounded);
        dialog.CopyIn(square, "SD345");
        const int row = dialog.FixedRows();

        editgrid::Edit refused{row, 1, s.atTheSide, false};
        dialog.ValidateEdit(refused, onGrid);
        EXPECT_TRUE(refused.cancel) << "the dialog takes do up to the smaller side, that side refused";
        editgrid::Edit accepted{row, 1, s.justBelow, false};
        dialog.ValidateEdit(accepted, onGrid);
        ASSERT_FALSE(accepted.cancel) << "the dialog refuses do just below the side of a 1000 m square";
        ASSERT_EQ(square.GetBarLayer(0, 0)->GetCover(), std::stod(s.justBelow));

        std::vector<input_bounds::BoundedValue> outside;
        bar_layer_bounds::AddBarLayers(square, "柱(ﾚﾍﾞﾙ2) 断面1", s.unitSystem, false, outside);
        EXPECT_TRUE(outside.empty()) << "a cover the dialog accepted is refused on reading: " << outside.front().name;
        EXPECT_EQ(bar_layer_bounds::CoverRange(s.unitSystem).upper, s.side)
            << "the table's bound is not the widest the dialogs accept";
    }
}

}  // namespace
