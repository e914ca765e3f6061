/*
 * Carries the column centre offsets from the dialog's two fields into the model as soon as a value
 * is accepted.
 */
#include "pier/ui/dialogs/structure/column_center_presenter.h"

#include "pier/model/tarvo_pcalc.h"

namespace pier::ui {

// The callback keeps this, so the presenter must stay at one address.
ColumnCenterPresenter::ColumnCenterPresenter() : offsets_(kIdX, kIdY, [this] { ApplyToModel(); }) {}

void ColumnCenterPresenter::CopyIn(int columnShape, const std::array<double, 2>& offsets) {
    columnShape_ = columnShape;
    offsets_.CopyIn(offsets);
}

void ColumnCenterPresenter::ApplyToModel() {
    // Without a target the fields still work, but nothing is written.
    if (target_.model == nullptr) return;
    std::array<double, 2> offsets = target_.model->GetColumnOffsets();
    offsets[0] = offsets_.X();
    offsets[1] = offsets_.Y();
    target_.model->SetColumnCenterPosition(offsets);
    target_.model->ClearSoilPositions();
    target_.RedrawViews();
}

}  // namespace pier::ui
