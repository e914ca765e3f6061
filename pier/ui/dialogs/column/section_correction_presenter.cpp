/*
 * Edits four correction factors in a small grid whose cells map to the fields of one struct.
 * Factor is the single place for that mapping: display, the editability test and the write after
 * validation all go through it. The factors are a copy, so an edit reaches the caller only through
 * Result.
 */
#include "pier/ui/dialogs/column/section_correction_presenter.h"

#include "common/ui/fields/field_text.h"

namespace pier {

// Returns null for headings and anything outside the 2 × 2 block. The const overload calls this
// one through a const_cast, so it must not modify the object.
double* SectionCorrectionPresenter::Factor(int row, int col) {
    if (row == 1 && col == 1) return &factors_.alphaSolid;
    if (row == 1 && col == 2) return &factors_.alphaHollow;
    if (row == 2 && col == 1) return &factors_.betaSolid;
    if (row == 2 && col == 2) return &factors_.betaHollow;
    return nullptr;
}

std::string SectionCorrectionPresenter::ValueText(int row, int col) const {
    const double* factor = Factor(row, col);
    return factor != nullptr ? fields::NumberText(kFormat, *factor) : std::string();
}

editgrid::Layout SectionCorrectionPresenter::BuildLayout() const {
    editgrid::Layout layout;
    layout.rows = 3;
    layout.cols = 3;
    layout.fixedRows = 1;
    layout.fixedCols = 1;
    layout.colWidths = {800, 1000, 1000};
    layout.cells = {{0, 0, "断面", editgrid::kCentre}, {0, 1, "中実部", editgrid::kCentre},
                    {0, 2, "中空部", editgrid::kCentre}, {1, 0, "α", editgrid::kCentre},
                    {2, 0, "β", editgrid::kCentre}};
    for (int row = 1; row <= 2; ++row) {
        for (int col = 1; col <= 2; ++col) layout.cells.push_back({row, col, ValueText(row, col), editgrid::kRight});
    }
    layout.currentRow = 1;
    layout.currentCol = 1;
    return layout;
}

bool SectionCorrectionPresenter::CanEdit(int row, int col) const {
    return editable_ && Factor(row, col) != nullptr;
}

void SectionCorrectionPresenter::ValidateEdit(editgrid::Edit& edit, const fields::FocusPlace& focus) {
    // A refused factor: the editor shows the factor it held before.
    double value = 0.0;
    // The old text is passed along before anything is written, so a refusal leaves the factor
    // unchanged. The write below dereferences Factor unchecked and therefore needs a cell that
    // CanEdit accepts.
    if (!TakeValue(edit, focus, {0.0, 10.0, fields::kBothOpen}, kFormat, kCheckCaption, ValueText(edit.row, edit.col),
                   true, value))
        return;
    *Factor(edit.row, edit.col) = value;
    edit.text = ValueText(edit.row, edit.col);
}

}  // namespace pier
