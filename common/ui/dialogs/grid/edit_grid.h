#pragma once
// What a small input dialog that edits its numbers in the cells of a grid decides, without a
// toolkit: the grid's layout and texts (rows, columns, heading rows and columns, widths in twips,
// which heading rows and columns merge equal neighbours, each cell's text and alignment, the cell
// made current), which cells may be edited, and what becomes of a typed value when the edit is
// committed. The wx view (view/edit_grid_dlg.h) lays a FlexGrid out from it and forwards the grid's
// before-edit and validate-edit events.

#include "common/ui/fields/field_editor.h"

#include <map>
#include <string>
#include <vector>

namespace editgrid {

// The grid's alignment codes: 1 left, 4 centre, 7 right (each centred vertically).
enum Align : int { kLeft = 1, kCentre = 4, kRight = 7 };

struct Cell {
    int row = 0;
    int col = 0;
    std::string text;
    int align = kCentre;
};

struct Layout {
    int rows = 0;
    int cols = 0;
    int fixedRows = 0;
    int fixedCols = 0;
    std::vector<int> colWidths;         // twips, one per column
    std::vector<int> mergeRows;         // rows whose equal neighbouring cells merge
    std::vector<int> mergeCols;         // columns likewise
    std::map<int, int> rowHeightTimes;  // a row shown that many times as high as row 0
    std::vector<Cell> cells;
    int currentRow = -1;
    int currentCol = -1;

    // The cell's text ("" when not set), for the tests.
    std::string Text(int row, int col) const;
    int AlignOf(int row, int col) const;
};

// One committed in-place edit: the cell, the typed text and the cancel flag. On cancel the editor
// stays open showing `text`; otherwise the cell takes `text`.
struct Edit {
    int row = -1;
    int col = -1;
    std::string text;
    bool cancel = false;
};

class GridLogic {
public:
    virtual ~GridLogic() = default;
    // The whole grid as the dialog opens.
    virtual Layout BuildLayout() const = 0;
    // Before the editor opens on a cell: false refuses the edit.
    virtual bool CanEdit(int row, int col) const = 0;
    // The edit is committed while the keyboard focus is at `focus`.
    virtual void ValidateEdit(Edit& edit, const fields::FocusPlace& focus) = 0;

    // The dialog's field core: its titled range checks (the grid dialogs have no edit fields).
    fields::FieldEditor& Fields() { return fields_; }

protected:
    // The common steps of a committed value cell. Unless the cell may be edited and the focus lets
    // a check run, the cell shows `shown` (its stored value) again and false is returned. Otherwise
    // the typed value is checked against the range (family A, the dialog's own caption): refused,
    // the editor stays open showing `shown` with resetOnRefusal, else what was typed, and false is
    // returned; passed, true with the value, which the caller stores and shows.
    bool TakeValue(Edit& edit, const fields::FocusPlace& focus, const fields::Range& range, const char* format,
                   const char* caption, const std::string& shown, bool resetOnRefusal, double& value);

private:
    fields::FieldEditor fields_;
};

// Whether a committed edit is left unchecked because the focus went where no check may interfere:
// nowhere, to the dialog itself or to its Cancel button.
bool FocusSkipsCheck(const fields::FocusPlace& focus);

}  // namespace editgrid
