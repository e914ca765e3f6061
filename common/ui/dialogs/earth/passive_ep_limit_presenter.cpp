#include "common/ui/dialogs/earth/passive_ep_limit_presenter.h"

#include "common/model/soil/earth_press_info.h"
#include "common/ui/fields/field_text.h"

namespace {
fields::FieldSpec AngleLimit(int id, bool refusedGoesBack) {
    fields::FieldSpec setup;
    setup.id = id;
    setup.holdTyped = refusedGoesBack;
    setup.range = {0.0, 90.0, fields::kBothClosed};
    setup.family = fields::RangeFamily::B;
    setup.format = PassiveEpLimitPresenter::kFormat;
    return setup;
}
}  // namespace

PassiveEpLimitPresenter::PassiveEpLimitPresenter(const PassiveEpLimitIds& ids) : ids_(ids) {
    fields_.AddField(AngleLimit(ids_.delta, ids_.refusedGoesBack), delta_);
    fields_.AddField(AngleLimit(ids_.alpha, ids_.refusedGoesBack), alpha_);
}

void PassiveEpLimitPresenter::CopyIn(bool alphaInUse, bool editable, double phi, double alphaLimit, double deltaLimit) {
    alphaInUse_ = alphaInUse;
    editable_ = editable;
    phi_ = phi;
    alpha_ = alphaLimit;
    delta_ = deltaLimit;
}

void PassiveEpLimitPresenter::Show(int id, double value, bool shown) {
    fields_.WriteText(id, shown ? fields::NumberText(kFormat, value) : std::string());
}

void PassiveEpLimitPresenter::ApplyModes() {
    fields_.SetFieldInUse(ids_.delta, editable_);
    fields_.SetFieldInUse(ids_.alpha, editable_ && alphaInUse_);
    Show(ids_.delta, delta_, true);
    Show(ids_.alpha, alpha_, alphaInUse_);
}

void PassiveEpLimitPresenter::SetDefaults() {
    delta_ = ThirdOf(phi_);
    alpha_ = GetPassiveLimitDefault();
    Show(ids_.delta, delta_, true);
    Show(ids_.alpha, alpha_, alphaInUse_);
}
