/*
 * Ties the shared footing dialog to the pier through a table of control ids and a callback that
 * writes the dialog's values into the pier model. The callback merges them into the model's
 * footing block, updates the total height, stores the block and only then refreshes what depends
 * on it.
 */
#include "pier/ui/dialogs/structure/footing_dimension_presenter.h"

#include "pier/calc/sketch/pile_draw_build.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/dialogs/structure/pictures/footing_section_picture.h"

namespace pier::ui {

const structure_dialogs::FootingDimensionTable& PierFootingDimensionTable() {
    using F = FootingDimensionPresenter;
    static const structure_dialogs::FootingDimensionTable table{
        342,       345,       "CFootingDimensionDlg", "CFootingDimension345Dlg", 347, 346,
        F::kIdHA1, F::kIdHA2, F::kIdHA3,              F::kIdBA1,                 F::kIdBA2, F::kIdBA3,
        F::kIdSA1, F::kIdSA2, F::kIdHB1,              F::kIdHB2,                 F::kIdBB1, F::kIdBB2,
        F::kIdSB1, F::kIdSB2, F::kIdLF,               F::kIdTotalHeight,         F::kIdTotalLength,
        F::kIdExplanation,    &pictures::DrawFootingSection,
    };
    return table;
}

void FootingDimensionPresenter::SetTarget(StructureEditTarget target) {
    if (target.model == nullptr) {
        SetApply(nullptr);
        return;
    }
    SetApply([target = std::move(target)](const structure_dialogs::FootingDimensionPresenter& dialog) {
        CTarvoPCalc& model = *target.model;
        CTarvoFootingShape shape;
        // Starting from the model's block keeps the slots that the merge does not replace.
        model.GetFootingShape(shape);
        shape = dialog.MergeInto(shape);
        CTarvoStructPier& pier = model.GetStructPierRecord();
        // Needs the merged thickness, so it follows MergeInto: H 8.000 with thickness 2.000 gives
        // 10.000.
        pier.m_dTotalHeight = pier.m_dH + shape.m_dThickness;
        model.SetFootingShape(shape);
        model.ClearSoilPositions();
        calc::BuildPileDrawElements(model);
        target.RedrawViews();
    });
}

}  // namespace pier::ui
