/*
 * Lets three dialogs write straight into the model and still be cancelled. Each constructor copies
 * the data its dialog may change, so the session must exist before the dialog writes. Prepare
 * loads the dialog from the live model; Cancel writes the copy back, refreshes what depends on it
 * and redraws last. The model is held by reference and must outlive the session.
 */
#include "pier/ui/dialogs/structure/structure_sessions.h"

#include "pier/calc/sketch/pile_draw_build.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/dialogs/structure/column_center_presenter.h"
#include "pier/ui/dialogs/structure/footing_dimension_presenter.h"

namespace pier::ui {

namespace {
CTarvoBodyOption BodyOptionsOf(const CTarvoPCalc& model) {
    CTarvoBodyOption options;
    model.GetBodyOption(options);
    return options;
}
// An empty function is allowed and means no redraw; calling it unchecked would throw.
void Redraw(const std::function<void()>& updateAllViews) {
    if (updateAllViews) updateAllViews();
}
}  // namespace

ColumnDimensionSession::ColumnDimensionSession(CTarvoPCalc& model)
    : model_(model), backup_(model.GetStructPier()) {
    const CTarvoBodyOption options = BodyOptionsOf(model);
    variant_ = ColumnDimensionVariantFor(options.m_nTopShape, options.m_bSymmetric);
}

void ColumnDimensionSession::Prepare(ColumnDimensionPresenter& dialog, StructureEditTarget target) const {
    dialog.CopyIn(BodyOptionsOf(model_), model_.GetStructPier(), model_.GetFootingShapeRecord().m_dThickness);
    dialog.SetTarget(std::move(target));
}

// The footing data are recomputed only once the record is back, so that they follow the old
// dimensions and not the cancelled ones.
void ColumnDimensionSession::Cancel(const std::function<void()>& updateAllViews) const {
    model_.GetStructPierRecord().CopyFrom(backup_);
    model_.UpdateFootingShape();
    Redraw(updateAllViews);
}

// The total height lies in the pier record, outside the footing block, so it needs a backup of its
// own.
FootingDimensionSession::FootingDimensionSession(CTarvoPCalc& model)
    : model_(model), totalHeightBackup_(model.GetStructPier().m_dTotalHeight) {
    model.GetFootingShape(backup_);
}

// The stored value counts from zero: 0 is one step, 1 is two.
bool FootingDimensionSession::IsTwoSteps() const { return BodyOptionsOf(model_).m_nStepCount == 1; }

void FootingDimensionSession::Prepare(FootingDimensionPresenter& dialog, StructureEditTarget target) const {
    CTarvoFootingShape shape;
    model_.GetFootingShape(shape);
    dialog.CopyIn(shape);
    dialog.SetTarget(std::move(target));
}

// The pile drawings are built from the model, so this step comes after the height and the block
// are restored.
void FootingDimensionSession::Cancel(const std::function<void()>& updateAllViews) const {
    model_.GetStructPierRecord().m_dTotalHeight = totalHeightBackup_;
    model_.SetFootingShape(backup_);
    calc::BuildPileDrawElements(model_);
    model_.ClearSoilPositions();
    Redraw(updateAllViews);
}

ColumnCenterSession::ColumnCenterSession(CTarvoPCalc& model) : model_(model), backup_(model.GetColumnOffsets()) {}

void ColumnCenterSession::Prepare(ColumnCenterPresenter& dialog, StructureEditTarget target) const {
    dialog.CopyIn(BodyOptionsOf(model_).m_nColumnShape, model_.GetColumnOffsets());
    dialog.SetTarget(std::move(target));
}

void ColumnCenterSession::Cancel(const std::function<void()>& updateAllViews) const {
    model_.SetColumnCenterPosition(backup_);
    model_.ClearSoilPositions();
    Redraw(updateAllViews);
}

}  // namespace pier::ui
