#include "pier/ui/dialogs/structure/column_center_presenter.h"

#include "pier/model/tarvo_pcalc.h"

namespace pier::ui {

ColumnCenterPresenter::ColumnCenterPresenter() {
    for (const auto& [id, member] : {std::pair<int, double*>{kIdX, &x_}, {kIdY, &y_}})
        fields_.AddField({id, {-1000.0, 1000.0, fields::kBothClosed}, fields::RangeFamily::B, kFormat}, *member);
    fields_.SetOnAccepted([this](int) { ApplyToModel(); });
}

void ColumnCenterPresenter::CopyIn(int columnShape, const std::array<double, 2>& offsets) {
    columnShape_ = columnShape;
    x_ = offsets[0];
    y_ = offsets[1];
}

void ColumnCenterPresenter::ApplyToModel() {
    if (target_.model == nullptr || !fields_.AllInRange()) return;
    std::array<double, 2> offsets = target_.model->GetColumnOffsets();
    offsets[0] = x_;
    offsets[1] = y_;
    target_.model->SetColumnCenterPosition(offsets);
    target_.model->ClearSoilPositions();
    target_.RedrawViews();
}

}  // namespace pier::ui
