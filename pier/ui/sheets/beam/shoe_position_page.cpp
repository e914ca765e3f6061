/*
 * Edits the bearings of one line, each held as a position X and a distance d from the one before.
 * The count field writes to count_, and the accept callback then resizes the list and reports that
 * the rows changed. Grid edits go through ValidateEdit, which keeps X and d in agreement for the
 * edited bearing and the next. Ascending order is not enforced while typing; OnApply checks it
 * over the whole list.
 */
#include "pier/ui/sheets/beam/shoe_position_page.h"

#include "common/ui/fields/field_text.h"
#include "platform/core/message_service.h"

namespace pier {

ShoePositionPagePresenter::ShoePositionPagePresenter() {
    fields_.AddField({kCount, {0.0, static_cast<double>(kMaxCount), fields::kBothClosed | fields::kIntegerBounds},
                      fields::RangeFamily::B, "%.0f"},
                     count_);
    // The callback holds this, which stays valid because the class cannot be copied.
    fields_.SetOnAccepted([this](int id) { OnAccepted(id); });
}

void ShoePositionPagePresenter::CopyIn(const CPierShoeLoadPositionArr& positions, int line, bool editable, bool inUse) {
    positions_.CopyFrom(positions);
    line_ = line;
    editable_ = editable;
    inUse_ = inUse;
    count_ = static_cast<std::int32_t>(positions_.GetCount());
    // The count is checked and taken only on a page that edits a line in use.
    fields_.SetFieldInUse(kCount, editable_ && inUse_);
}

void ShoePositionPagePresenter::Open() {
    count_ = static_cast<std::int32_t>(positions_.GetCount());
    fields_.Open();
    if (!fields_.IsFieldInUse(kCount)) fields_.WriteText(kCount, CountText());
    // Cleared last, so that nothing done while opening counts as a change.
    fields_.SetModified(false);
}

std::string ShoePositionPagePresenter::CountText() const { return std::to_string(positions_.GetCount()); }

void ShoePositionPagePresenter::OnAccepted(int id) {
    if (id != kCount) return;
    // Accepting the count the list already has must not mark the page changed or have its rows
    // shown again.
    if (count_ == Count()) return;
    positions_.SetCount(count_);
    fields_.SetModified();
    if (rowsChanged_) rowsChanged_();
}

bool ShoePositionPagePresenter::OnApply() {
    if (!PageLogic::OnApply()) return false;
    // Starting at 1 lets an empty list or a single bearing pass. X of 0, 2, 2 passes; 0, 2, 1 is
    // refused at i = 2.
    for (int i = 1; i < Count(); ++i) {
        if (At(i).m_dX < At(i - 1).m_dX) {
            platform::ShowMessage(kNotAscending, platform::MessageIcon::None);
            return false;
        }
    }
    return true;
}

bool ShoePositionPagePresenter::OnQueryCancel() {
    if (!editable_) return true;
    return PageLogic::OnQueryCancel();
}

// Returns a copy, so a changed position only counts after Put.
CShoeLoadPosition ShoePositionPagePresenter::At(int index) const {
    CShoeLoadPosition p;
    positions_.GetPosition(index, p);
    return p;
}

void ShoePositionPagePresenter::Put(int index, const CShoeLoadPosition& position) { positions_.SetPosition(index, position); }

std::string ShoePositionPagePresenter::CellText(int row, int col) const {
    const int b = row - 1;
    if (col == 2 && b == 0) return "-";
    const CShoeLoadPosition p = At(b);
    return fields::NumberText(kFormat, col == 1 ? p.m_dX : p.m_dSpacing);
}

editgrid::StyledLayout ShoePositionPagePresenter::BuildLayout() const {
    editgrid::StyledLayout layout;
    // A line not in use gets no rows even if positions_ holds bearings.
    const int n = inUse_ ? Count() : 0;
    layout.cols = 3;
    layout.rows = n + 1;
    layout.fixedRows = 1;
    layout.fixedCols = 1;
    layout.colWidths = {300, 1200, 1200};
    layout.cells.push_back({0, 0, "No.", editgrid::kCentre});
    layout.cells.push_back({0, 1, "Ｘ(m)", editgrid::kCentre});
    layout.cells.push_back({0, 2, "ｄ(m)", editgrid::kCentre});
    for (int row = 1; row <= n; ++row) {
        layout.cells.push_back({row, 0, std::to_string(row), editgrid::kCentre});
        layout.cells.push_back({row, 1, CellText(row, 1), editgrid::kRight});
        layout.cells.push_back({row, 2, CellText(row, 2), row == 1 ? editgrid::kCentre : editgrid::kRight});
    }
    return layout;
}

bool ShoePositionPagePresenter::CanEdit(int row, int col) const {
    if (!editable_ || !inUse_) return false;
    if (row < 1 || row > Count()) return false;
    if (col != 1 && col != 2) return false;
    return !(col == 2 && row == 1);
}

void ShoePositionPagePresenter::ValidateEdit(editgrid::Edit& edit, const fields::FocusPlace& focus) {
    if (!CanEdit(edit.row, edit.col)) return;
    const std::string shown = CellText(edit.row, edit.col);
    const int b = edit.row - 1;
    CShoeLoadPosition p = At(b);
    const double v = fields::ReadNumberText(edit.text);
    const double old = edit.col == 1 ? p.m_dX : p.m_dSpacing;
    // Unchecked, nothing is taken: the cell shows its value again.
    if (editgrid::FocusSkipsCheck(focus) || v == old) {
        edit.text = shown;
        return;
    }
    // The lower bound of 0 keeps a typed d from placing a bearing before its predecessor. A typed
    // X can still do so, which OnApply catches.
    const fields::Range range{edit.col == 1 ? -kLimit : 0.0, kLimit, fields::kBothClosed};
    if (!fields::InRange(v, range)) {
        platform::ShowMessage(fields::RangeMessageB(range, kFormat), platform::MessageIcon::Warning);
        edit.cancel = true;
        edit.text = shown;
        return;
    }
    // Take X = 0, 2, 5 with d = 2 and 3. Typing X = 3 for No.2 gives it d = 3; typing d = 4
    // instead gives it X = 4. The first bearing has no predecessor, so its d is left alone.
    if (edit.col == 1) {
        p.m_dX = v;
        if (b > 0) p.m_dSpacing = v - At(b - 1).m_dX;
    } else {
        p.m_dSpacing = v;
        // Index b - 1 exists here, since CanEdit refuses the d of the first bearing.
        p.m_dX = At(b - 1).m_dX + v;
    }
    Put(b, p);
    // Only the next d depends on the moved X, so later bearings need no update. In the example
    // above, No.3 stays at 5 and its d becomes 2 or 1. It turns negative if No.2 is moved past 5.
    if (b + 1 < Count()) {
        CShoeLoadPosition next = At(b + 1);
        next.m_dSpacing = next.m_dX - p.m_dX;
        Put(b + 1, next);
    }
    fields_.SetModified();
    edit.text = CellText(edit.row, edit.col);
}

}  // namespace pier
