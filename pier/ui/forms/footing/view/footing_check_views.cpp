/*
 * Ties the id of each of the five footing check forms to its view, an instance of one class
 * template that holds the layout and button wiring.
 */
#include "pier/ui/forms/footing/view/footing_check_views.h"

#include "pier/ui/forms/view/form_registry.h"

namespace pier::ui {

ZW_REGISTER_FORM(CFDataFootingCalcMoment::kFormId, CFDataFootingCalcMomentView);
ZW_REGISTER_FORM(CFDataFootingCalcShear::kFormId, CFDataFootingCalcShearView);
ZW_REGISTER_FORM(CFDataFootingCalcEqMoment::kFormId, CFDataFootingCalcEqMomentView);
ZW_REGISTER_FORM(CFDataFootingCalcEqShear::kFormId, CFDataFootingCalcEqShearView);
ZW_REGISTER_FORM(CFDataFootingSlabCalc::kFormId, CFDataFootingSlabCalcView);

}  // namespace pier::ui
