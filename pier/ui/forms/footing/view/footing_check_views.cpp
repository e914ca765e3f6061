#include "pier/ui/forms/footing/view/footing_check_views.h"

#include <wx/sizer.h>

#include "pier/ui/forms/view/form_controls.h"
#include "pier/ui/forms/view/form_registry.h"
#include "platform/ui/flex_grid.h"

namespace pier::ui {

platform::FlexGrid* LayOutCheckForm(FormView& view, int buttonId, int gridId) {
    // The grid is about as wide as its six columns (5200 twips) and as high as its five rows.
    platform::FlexGrid* grid = MakeSummaryGrid(&view, gridId, 180, 64);
    auto* content = new wxBoxSizer(wxHORIZONTAL);
    content->Add(grid);
    LayOutUnderButton(view, content, buttonId, nullptr, "計算実行");
    return grid;
}

ZW_REGISTER_FORM(CFDataFootingCalcMoment::kFormId, CFDataFootingCalcMomentView);
ZW_REGISTER_FORM(CFDataFootingCalcShear::kFormId, CFDataFootingCalcShearView);
ZW_REGISTER_FORM(CFDataFootingCalcEqMoment::kFormId, CFDataFootingCalcEqMomentView);
ZW_REGISTER_FORM(CFDataFootingCalcEqShear::kFormId, CFDataFootingCalcEqShearView);
ZW_REGISTER_FORM(CFDataFootingSlabCalc::kFormId, CFDataFootingSlabCalcView);

}  // namespace pier::ui
