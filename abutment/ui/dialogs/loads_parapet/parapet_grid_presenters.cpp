/*
 * Runs two small parapet grids with one shared class that lays out the cells, formats the values
 * and takes edits. The derived presenters supply only texts, ranges and number formats. All of
 * them work on the caller's value array by reference, so an accepted edit is in the caller's block
 * at once and there is no result to fetch afterwards.
 */
#include "abutment/ui/dialogs/loads_parapet/parapet_grid_presenters.h"

#include "abutment/model/text/unit_label.h"
#include "common/ui/fields/field_text.h"

#include <utility>

namespace abutment::ui {

ParapetValueGridPresenter::ParapetValueGridPresenter(ParapetGridValues& values, GridTexts texts,
                                                     std::array<RowSpec, 2> rows)
    : values_(values), texts_(std::move(texts)), rows_(std::move(rows)) {}

// Grid positions count from 1 because row 0 and column 0 hold headings, while the arrays count
// from 0: row 2, column 1 reads values_[1][0]. Callers must pass 1 or 2 for both.
std::string ParapetValueGridPresenter::ValueText(int row, int col) const {
    return fields::NumberText(rows_[static_cast<std::size_t>(row - 1)].format,
                              values_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col - 1)]);
}

editgrid::Layout ParapetValueGridPresenter::BuildLayout() const {
    editgrid::Layout layout;
    layout.rows = 3;
    layout.cols = 3;
    layout.fixedRows = 1;
    layout.fixedCols = 1;
    layout.colWidths.assign(texts_.colWidths.begin(), texts_.colWidths.end());
    layout.cells.push_back({0, 0, texts_.corner, editgrid::kCentre});
    layout.cells.push_back({0, 1, texts_.column1, editgrid::kCentre});
    layout.cells.push_back({0, 2, texts_.column2, editgrid::kCentre});
    for (int row = 1; row <= 2; ++row) {
        layout.cells.push_back({row, 0, rows_[static_cast<std::size_t>(row - 1)].caption, editgrid::kLeft});
        for (int col = 1; col <= 2; ++col) layout.cells.push_back({row, col, ValueText(row, col), editgrid::kRight});
    }
    layout.currentRow = 1;
    layout.currentCol = 1;
    return layout;
}

// ValidateEdit relies on this test before it indexes the arrays: a heading cell in row 0 would
// otherwise turn into index -1, which wraps to a huge unsigned number.
bool ParapetValueGridPresenter::CanEdit(int row, int col) const { return row >= 1 && row <= 2 && col >= 1 && col <= 2; }

void ParapetValueGridPresenter::ValidateEdit(editgrid::Edit& edit, const fields::FocusPlace& focus) {
    if (!CanEdit(edit.row, edit.col)) return;
    double& stored = values_[static_cast<std::size_t>(edit.row - 1)][static_cast<std::size_t>(edit.col - 1)];
    const RowSpec& row = rows_[static_cast<std::size_t>(edit.row - 1)];
    // The same value again is only shown again.
    const auto typed = fields::ParseNumberText(edit.text);
    if (typed && *typed == stored) {
        edit.text = ValueText(edit.row, edit.col);
        return;
    }
    double value = 0.0;
    // The current text goes in as the value to fall back on. On false the function leaves before
    // the assignment below, so the stored number stays as it was.
    if (!TakeValue(edit, focus, row.range, row.format.c_str(), "", ValueText(edit.row, edit.col), true, value))
        return;
    stored = value;
    // The cell text is built again from the stored number, so a typed 0.5 in a "%10.3f" row reads
    // 0.500 with leading blanks.
    edit.text = ValueText(edit.row, edit.col);
}

// The block must outlive the presenter, since the base class keeps a reference to its values.
ParapetEpCoefPresenter::ParapetEpCoefPresenter(ParapetEpCoefBlock& block)
    : ParapetValueGridPresenter(block.values, {"項目", "常時", "地震時", {1800, 1000, 1000}},
                                {RowSpec{"主働土圧係数 KA", kKaRange, "%10.3f"},
                                 RowSpec{"壁面摩擦角 δ(度)", kDeltaRange, "%10.2f"}}) {}

namespace {

// The value columns: wide enough for their headings in the desktop's font (1350 twips cut them).
constexpr int kAnyloadValueWidth = 1650;

std::string AnyloadForceCaption(std::int32_t unitSystem) {
    abutment::CUnitLabel units(unitSystem, 1);
    return "作用力 H(" + units.GetPlainText(17) + ")";
}

}  // namespace

// Caption and force format are fixed here from the block's unit system; changing unitSystem
// afterwards alters neither. A force of 12.34 shows as 12.3 in SI and as 12.34 otherwise.
ParapetAnyloadPresenter::ParapetAnyloadPresenter(ParapetAnyloadBlock& block)
    : ParapetValueGridPresenter(
          block.values, {"項目", "前面鉄筋計算用", "背面鉄筋計算用", {1770, kAnyloadValueWidth, kAnyloadValueWidth}},
          {RowSpec{AnyloadForceCaption(block.unitSystem), kForceRange,
                   block.unitSystem == 1 ? "%10.1f" : "%10.2f"},
           RowSpec{"作用位置 y(m)", kHeightRange, "%10.3f"}}) {}

}  // namespace abutment::ui
