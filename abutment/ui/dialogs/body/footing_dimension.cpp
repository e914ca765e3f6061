/*
 * Fits the shared footing dialog to the abutment: a table gives it the control ids and the picture
 * routine, and an apply callback carries accepted values into the model.
 */
#include "abutment/ui/dialogs/body/footing_dimension.h"

#include "common/ui/dialogs/structure/pictures/footing_section_picture.h"

namespace abutment::ui {

const structure_dialogs::FootingDimensionTable& AbutFootingDimensionTable() {
    using F = AbutFootingDimensionPresenter;
    // The entries are matched by position alone, and most are plain ids, so two swapped ones would
    // still compile and tie a value to the wrong field.
    static const structure_dialogs::FootingDimensionTable table{
        309,       312,       "CFootingDimensionDlg", "CFootingDimension345Dlg", 316, 315,
        F::kIdHA1, F::kIdHA2, F::kIdHA3,              F::kIdBA1,                 F::kIdBA2, F::kIdBA3,
        F::kIdSA1, F::kIdSA2, F::kIdHB1,              F::kIdHB2,                 F::kIdBB1, F::kIdBB2,
        F::kIdSB1, F::kIdSB2, F::kIdLF,               F::kIdTotalHeight,         F::kIdTotalLength,
        F::kIdExplanation,    &structure_pictures::DrawFootingSection,
    };
    return table;
}

void AbutFootingDimensionPresenter::SetTarget(BodyEditTarget target) {
    if (target.model == nullptr) {
        SetApply(nullptr);
        return;
    }
    // The callback owns its copy of the target, but the model it points to must outlive the
    // dialog. Each run merges into the model's current shape, so values the dialog does not hold
    // are kept.
    SetApply([target = std::move(target)](const structure_dialogs::FootingDimensionPresenter& dialog) {
        CTarvoACalc& model = *target.model;
        CTarvoFootingShape shape;
        model.GetFootingShape(shape);
        model.SetFootingShape(dialog.MergeInto(shape));
        model.SetSoilOutlineMode(0);
        model.BuildPileDrawElements();
        target.RedrawViews();
    });
}

}  // namespace abutment::ui
