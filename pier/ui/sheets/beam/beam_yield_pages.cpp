/*
 * Keeps the cell rules of two grid pages: kh with a case name per ground-motion type, and
 * horizontal reactions per bearing position. Each page works on its own copy of the data, taken in
 * CopyIn. BuildLayout describes that copy as a grid, CanEdit tells which cells accept typing, and
 * ValidateEdit checks a finished edit, stores it and rewrites the cell's text. The per-type flags
 * decide both what a column shows and whether it can be edited, so the two stay in step.
 */
#include "pier/ui/sheets/beam/beam_yield_pages.h"

#include "common/model/text/name_tables.h"
#include "common/model/text/unit_label.h"
#include "common/ui/fields/field_text.h"
#include "platform/core/message_service.h"

namespace pier {

namespace {

constexpr const char* kKhFormat = "%10.2f";

// A cell that is not edited: "-" on cyan.
void Unused(editgrid::StyledLayout& layout, int row, int col) {
    layout.cells.push_back({row, col, "-", editgrid::kCentre});
    layout.SetBack(row, col, editgrid::kCyan);
}

}  // namespace

// ---- 水平震度 ----

void BeamYieldKhPagePresenter::CopyIn(const std::array<std::string, 2>& names, const std::array<double, 2>& kh,
                                      const std::array<bool, 2>& types, bool editable) {
    names_ = names;
    kh_ = kh;
    types_ = types;
    editable_ = editable;
    // Freshly loaded data is not a change; a flag left set from earlier data would keep Changed()
    // true.
    fields_.SetModified(false);
}

std::string BeamYieldKhPagePresenter::KhText(int type) const {
    return fields::NumberText(kKhFormat, kh_[static_cast<std::size_t>(type)]);
}

editgrid::StyledLayout BeamYieldKhPagePresenter::BuildLayout() const {
    editgrid::StyledLayout layout;
    layout.rows = 3;
    layout.cols = 3;
    layout.fixedRows = 1;
    layout.fixedCols = 1;
    layout.colWidths = {1000, 1300, 1300};
    const char* items[] = {"地震動", "ケース名", "水平震度"};
    for (int row = 0; row < 3; ++row) layout.cells.push_back({row, 0, items[row], editgrid::kCentre});
    // Type 0 stands in column 1 and type 1 in column 2, because column 0 holds the row headings.
    // CanEdit and ValidateEdit go back with col - 1.
    for (int type = 0; type < 2; ++type) {
        const int col = type + 1;
        layout.cells.push_back({0, col, GetSeismicTypeName(type, 0), editgrid::kCentre});
        if (types_[static_cast<std::size_t>(type)]) {
            layout.cells.push_back({1, col, names_[static_cast<std::size_t>(type)], editgrid::kLeft});
            layout.cells.push_back({2, col, KhText(type), editgrid::kRight});
        } else {
            Unused(layout, 1, col);
            Unused(layout, 2, col);
        }
    }
    layout.currentRow = 1;
    // With types {false, true} the cursor starts in column 2. With neither type in use it also
    // lands there, and CanEdit refuses the cell.
    layout.currentCol = types_[0] ? 1 : 2;
    return layout;
}

bool BeamYieldKhPagePresenter::CanEdit(int row, int col) const {
    // The column test has to stand before the lookup in types_: for column 0 the index would be
    // -1, which the cast turns into a huge number.
    return editable_ && (row == 1 || row == 2) && (col == 1 || col == 2) && types_[static_cast<std::size_t>(col - 1)];
}

void BeamYieldKhPagePresenter::ValidateEdit(editgrid::Edit& edit, const fields::FocusPlace& focus) {
    if (!CanEdit(edit.row, edit.col)) return;
    const auto type = static_cast<std::size_t>(edit.col - 1);
    if (edit.row == 1) {
        std::string name = edit.text;
        // For an empty or blank text find_last_not_of returns npos, and npos + 1 wraps to 0, so
        // the whole text goes. "A1  " becomes "A1"; leading blanks stay.
        name.erase(name.find_last_not_of(' ') + 1);
        // A name has no range to fail, yet it is dropped here like a number, before names_ is
        // touched.
        if (editgrid::FocusSkipsCheck(focus)) {
            edit.text = names_[type];
            return;
        }
        if (name != names_[type]) {
            names_[type] = name;
            fields_.SetModified();
        }
        edit.text = name;
        return;
    }
    const double v = fields::ReadNumberText(edit.text);
    if (editgrid::FocusSkipsCheck(focus)) {
        edit.text = KhText(edit.col - 1);
        return;
    }
    const fields::Range range{0.0, 10.0, fields::kBothClosed};
    // Both bounds belong to the range: 0.0 and 10.0 pass, 10.01 is refused.
    if (!fields::InRange(v, range)) {
        platform::ShowMessage(fields::RangeMessageB(range, "%10.1f"), platform::MessageIcon::Warning);
        edit.cancel = true;
        edit.text = KhText(edit.col - 1);
        return;
    }
    if (v != kh_[type]) {
        kh_[type] = v;
        fields_.SetModified();
    }
    edit.text = KhText(edit.col - 1);
}

// ---- 水平反力 ----

void BeamYieldShoeForcePagePresenter::CopyIn(const std::vector<CPierBeamSuperloadForYieldData>& reactions,
                                             const std::array<bool, 2>& types, bool editable, std::int32_t unitSystem) {
    reactions_ = reactions;
    types_ = types;
    editable_ = editable;
    unitSystem_ = unitSystem;
    fields_.SetModified(false);
}

// Columns 2 and 3 give types 0 and 1. For another column type is left untouched, so callers
// initialise it; for an excluded type it is set although the result is false.
bool BeamYieldShoeForcePagePresenter::TypeColumn(int col, int& type) const {
    if (col != 2 && col != 3) return false;
    type = col - 2;
    return types_[static_cast<std::size_t>(type)];
}

std::string BeamYieldShoeForcePagePresenter::ValueText(int index, int type) const {
    return fields::NumberText(Format(),
                              reactions_[static_cast<std::size_t>(index)].m_dReaction[static_cast<std::size_t>(type)]);
}

editgrid::StyledLayout BeamYieldShoeForcePagePresenter::BuildLayout() const {
    editgrid::StyledLayout layout;
    const int n = static_cast<int>(reactions_.size());
    layout.cols = 4;
    // Two heading rows come first, so reaction i stands in row i + 2: three reactions make five
    // rows, the data in rows 2 to 4.
    layout.rows = n + 2;
    layout.fixedRows = 2;
    layout.fixedCols = 1;
    layout.colWidths = {300, 800, 1000, 1000};
    // Merging joins neighbours with equal text. That is why "No." and "Ｘ(m)" are written in both
    // heading rows and the force heading in both columns of row 0. Limiting it to the headings
    // keeps equal reactions in separate cells.
    layout.mergeCols = {0, 1};
    layout.mergeRows = {0};
    layout.mergeHeadingsOnly = true;
    const std::string force = "水平反力 H(" + CUnitLabel(unitSystem_, 1).GetPlainText(17) + ")";
    for (int row = 0; row < 2; ++row) {
        layout.cells.push_back({row, 0, "No.", editgrid::kCentre});
        layout.cells.push_back({row, 1, "Ｘ(m)", editgrid::kCentre});
    }
    layout.cells.push_back({0, 2, force, editgrid::kCentre});
    layout.cells.push_back({0, 3, force, editgrid::kCentre});
    layout.cells.push_back({1, 2, "ﾀｲﾌﾟⅠ", editgrid::kCentre});
    layout.cells.push_back({1, 3, "ﾀｲﾌﾟⅡ", editgrid::kCentre});
    for (int i = 0; i < n; ++i) {
        const int row = i + 2;
        layout.cells.push_back({row, 0, std::to_string(i + 1), editgrid::kCentre});
        layout.cells.push_back(
            {row, 1, fields::NumberText("%10.3f", reactions_[static_cast<std::size_t>(i)].m_dPosition), editgrid::kRight});
        layout.SetBack(row, 1, editgrid::kCyan);
        for (int type = 0; type < 2; ++type) {
            if (types_[static_cast<std::size_t>(type)])
                layout.cells.push_back({row, type + 2, ValueText(i, type), editgrid::kRight});
            else
                Unused(layout, row, type + 2);
        }
    }
    // Without reactions there is no row 2 to put the cursor on, so the layout keeps its default
    // position.
    if (n > 0) {
        layout.currentRow = 2;
        layout.currentCol = types_[0] ? 2 : 3;
    }
    return layout;
}

bool BeamYieldShoeForcePagePresenter::CanEdit(int row, int col) const {
    int type = 0;
    return editable_ && row >= 2 && row < static_cast<int>(reactions_.size()) + 2 && TypeColumn(col, type);
}

void BeamYieldShoeForcePagePresenter::ValidateEdit(editgrid::Edit& edit, const fields::FocusPlace& focus) {
    int type = 0;
    // TypeColumn is called again for the index it writes to type; CanEdit keeps its own to itself.
    if (!CanEdit(edit.row, edit.col) || !TypeColumn(edit.col, type)) return;
    const int index = edit.row - 2;
    // This is a reference into reactions_, so the assignment further down changes the page's data
    // directly.
    double& stored = reactions_[static_cast<std::size_t>(index)].m_dReaction[static_cast<std::size_t>(type)];
    const double v = fields::ReadNumberText(edit.text);
    // An unchanged value leaves before the range check, so passing through a cell brings no
    // message, whatever the cell holds.
    if (editgrid::FocusSkipsCheck(focus) || v == stored) {
        edit.text = ValueText(index, type);
        return;
    }
    const fields::Range range{-kLimit, kLimit, fields::kBothClosed};
    if (!fields::InRange(v, range)) {
        platform::ShowMessage(fields::RangeMessageB(range, Format()), platform::MessageIcon::Warning);
        edit.cancel = true;
        edit.text = ValueText(index, type);
        return;
    }
    stored = v;
    fields_.SetModified();
    edit.text = ValueText(index, type);
}

}  // namespace pier
