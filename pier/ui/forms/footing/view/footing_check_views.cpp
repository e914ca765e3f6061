#include "pier/ui/forms/footing/view/footing_check_views.h"

#include <wx/button.h>
#include <wx/sizer.h>

#include "pier/ui/forms/view/form_controls.h"
#include "pier/ui/forms/view/form_registry.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

namespace pier::ui {

platform::FlexGrid* LayOutCheckForm(FormView& view, int buttonId, int gridId) {
    // The grid is about as wide as its six columns (5200 twips) and as high as its five rows.
    platform::FlexGrid* grid = MakeSummaryGrid(&view, gridId, 180, 64);
    auto* column = new wxBoxSizer(wxVERTICAL);
    const int margin = view.ConvertDialogToPixels(wxSize(7, 0)).x;
    column->Add(new wxButton(&view, buttonId, U("計算実行")), 0, wxALL, margin);
    column->Add(grid, 0, wxLEFT | wxRIGHT | wxBOTTOM, margin);
    view.SetSizer(column);
    return grid;
}

ZW_REGISTER_FORM(CFDataFootingCalcMoment::kFormId, CFDataFootingCalcMomentView);
ZW_REGISTER_FORM(CFDataFootingCalcShear::kFormId, CFDataFootingCalcShearView);
ZW_REGISTER_FORM(CFDataFootingCalcEqMoment::kFormId, CFDataFootingCalcEqMomentView);
ZW_REGISTER_FORM(CFDataFootingCalcEqShear::kFormId, CFDataFootingCalcEqShearView);
ZW_REGISTER_FORM(CFDataFootingSlabCalc::kFormId, CFDataFootingSlabCalcView);

}  // namespace pier::ui
