/*
 * Registers the single height field and keeps its input state in step with the mode.
 */
#include "common/ui/dialogs/calc_range_presenter.h"

CalcRangePresenter::CalcRangePresenter() {
    fields::FieldSpec hc;
    hc.id = kIdHeight;
    hc.range = {0.0, 10000.0, fields::kBothOpen};
    hc.family = fields::RangeFamily::B;
    hc.format = kFormat;
    fields_.AddField(hc, height_);
}

// Stores the values only; UpdateInputState must follow before the field matches the mode.
void CalcRangePresenter::CopyIn(std::int32_t mode, double height) {
    mode_ = mode;
    height_ = height;
}

void CalcRangePresenter::SelectMode(std::int32_t mode) {
    mode_ = mode;
    UpdateInputState();
}

void CalcRangePresenter::UpdateInputState() {
    fields_.SetFieldInUse(kIdHeight, HeightEnabled());
    // The placeholder is no number, so it is written only while the field is out of use.
    if (!HeightEnabled()) fields_.WriteText(kIdHeight, kPlaceholder);
}
