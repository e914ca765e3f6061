/*
 * Lays out the calculation form in dialog units and later puts the result summary where a hidden
 * placeholder reserved room. LayOutSafeCalcForm has to run first, and both calls need the same
 * placeholder id, since the sheet is placed by that id.
 */
#include "common/ui/forms/stability/view/safe_calc_view.h"

#include <wx/button.h>

#include "common/model/text/name_tables.h"
#include "common/ui/results/stability/view/safe_result_sheets.h"
#include "common/ui/sheets/view/sheet_functions.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/wx_text.h"

namespace forms {

void LayOutSafeCalcForm(wxWindow& form, int calculateButton, int sheetPlaceholder) {
    auto* button = new wxButton(&form, calculateButton, U("計算実行"));
    platform::PlaceInDialogUnits(*button, 7, 7, 50, 14);
    auto* placeholder = new wxWindow(&form, sheetPlaceholder);
    platform::PlaceInDialogUnits(*placeholder, 7, 28, 176, 144);
    placeholder->Hide();
    // Leaves a margin around the placeholder, which ends at 7 + 176 = 183 across and 28 + 144 =
    // 172 down.
    form.SetMinSize(platform::DialogSizeToPixels(form, 190, 180));
}

CFPSheetSafeResult* EmbedSafeResultSummary(wxWindow& form, int sheetPlaceholder, const SafeResultSummaryTable& table) {
    auto* sheet = new CFPSheetSafeResult(&form, table);
    for (int direction = 0; direction < 2; ++direction)
        sheets::SetPageCaption(*sheet, direction, GetDirectionName(direction, 1));
    sheets::AttachSheetAsChild(form, *sheet);
    sheets::PlaceSheetOverControl(form, *sheet, sheetPlaceholder);
    return sheet;
}

}  // namespace forms
