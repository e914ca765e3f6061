/*
 * Shows and edits the bearing loads of one cap-beam case, a page per bearing line, and joins two
 * such pages in a sheet. The pages keep no copy of the loads: they read and write the case given
 * to CopyIn, so it must outlive their use, and undoing edits is up to whoever owns it. Component
 * ties a column to a load kind by mode, and texts, edit permission and storing all go through it.
 * Each stored edit is reported to the sheet through the notifier.
 */
#include "pier/ui/sheets/beam/shoe_superload_page.h"

#include "common/model/text/unit_label.h"
#include "common/ui/fields/field_text.h"
#include "pier/model/loads/beam_calc_case_info.h"
#include "pier/model/loads/shoe_load_info.h"
#include "platform/core/message_service.h"

namespace pier {

void ShoeSuperloadPagePresenter::CopyIn(CBeamCalcCaseInfo* calcCase, int line, int mode, bool editable,
                                        std::int32_t unitSystem) {
    case_ = calcCase;
    line_ = line;
    // Any non-zero mode becomes 1, so the tests for 0 and for 1 elsewhere leave no third case.
    mode_ = mode != 0 ? 1 : 0;
    editable_ = editable;
    unitSystem_ = unitSystem;
    fields_.SetModified(false);
}

int ShoeSuperloadPagePresenter::Count() const {
    // A null case counts as no bearings. BuildLayout then makes no value rows and CanEdit refuses
    // every cell, which keeps both from the unguarded use of case_ in ValueText and ValidateEdit.
    return case_ != nullptr ? static_cast<int>(case_->GetShoeLoadCount(line_)) : 0;
}

int ShoeSuperloadPagePresenter::Component(int col) const {
    // The horizontal kind has one value column. The -1 for column 2 makes ValueText give "-" and
    // CanEdit refuse the cell.
    if (mode_ == 1) return col == 1 ? CShoeLoadInfo::kHorizontal : -1;
    if (col == 1) return CShoeLoadInfo::kDeadLoad;
    return col == 2 ? CShoeLoadInfo::kLiveLoad : -1;
}

// Summed from the case at each call, so a total shown earlier has to be asked for again after an
// edit.
std::string ShoeSuperloadPagePresenter::Total1Text() const {
    if (case_ == nullptr) return fields::NumberText(Format(), 0.0);
    return fields::NumberText(Format(), case_->SumLoadComponent(line_, mode_ == 1 ? CShoeLoadInfo::kHorizontal
                                                                                  : CShoeLoadInfo::kDeadLoad));
}

std::string ShoeSuperloadPagePresenter::Total2Text() const {
    if (case_ == nullptr) return fields::NumberText(Format(), 0.0);
    return fields::NumberText(Format(), case_->SumLoadComponent(line_, CShoeLoadInfo::kLiveLoad));
}

std::string ShoeSuperloadPagePresenter::ValueText(int row, int col) const {
    const int component = Component(col);
    if (component < 0) return "-";
    return fields::NumberText(Format(), case_->GetShoeLoadValue(line_, row - 2, component));
}

editgrid::StyledLayout ShoeSuperloadPagePresenter::BuildLayout() const {
    editgrid::StyledLayout layout;
    const int n = Count();
    layout.cols = 3;
    layout.rows = n + 2;
    layout.fixedRows = 2;
    layout.fixedCols = 1;
    layout.colWidths = {500, 1200, 1200};
    // Each heading is written in both fixed rows with the same text, so that the two cells merge
    // into one tall heading.
    layout.mergeRows = {0, 1};
    layout.mergeCols = {0, 1, 2};
    layout.mergeHeadingsOnly = true;
    const std::string unit = CUnitLabel(unitSystem_, 1).GetPlainText(17);
    const std::string heads[3] = {"No.", (mode_ == 1 ? "水平反力\n(" : "死荷重\n(") + unit + ")",
                                  mode_ == 1 ? std::string("-") : "活荷重\n(" + unit + ")"};
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 3; ++col) layout.cells.push_back({row, col, heads[col], editgrid::kCentre});
    }
    for (int i = 0; i < n; ++i) {
        const int row = i + 2;
        layout.cells.push_back({row, 0, std::to_string(i + 1), editgrid::kCentre});
        layout.cells.push_back({row, 1, ValueText(row, 1), editgrid::kRight});
        layout.cells.push_back({row, 2, ValueText(row, 2), mode_ == 1 ? editgrid::kCentre : editgrid::kRight});
    }
    if (n > 0) {
        layout.currentRow = 2;
        layout.currentCol = 1;
    }
    return layout;
}

bool ShoeSuperloadPagePresenter::CanEdit(int row, int col) const {
    // With three bearings rows 2 to 4 can be edited; row - 2 is the bearing's index in the case.
    return editable_ && row >= 2 && row < Count() + 2 && Component(col) >= 0;
}

void ShoeSuperloadPagePresenter::ValidateEdit(editgrid::Edit& edit, const fields::FocusPlace& focus) {
    if (!CanEdit(edit.row, edit.col)) return;
    const int component = Component(edit.col);
    const int index = edit.row - 2;
    const double old = case_->GetShoeLoadValue(line_, index, component);
    const double v = fields::ReadNumberText(edit.text);
    // Unchecked, nothing is taken: the cell shows its value again.
    if (editgrid::FocusSkipsCheck(focus) || v == old) {
        edit.text = ValueText(edit.row, edit.col);
        return;
    }
    const fields::Range range{-kLimit, kLimit, fields::kBothClosed};
    if (!fields::InRange(v, range)) {
        platform::ShowMessage(fields::RangeMessageB(range, Format()), platform::MessageIcon::Warning);
        edit.cancel = true;
        edit.text = ValueText(edit.row, edit.col);
        return;
    }
    // The value is stored before the notifier runs and before the text is rebuilt, since ValueText
    // reads it back from the case.
    case_->SetShoeLoadValue(line_, index, component, v);
    fields_.SetModified();
    // The notifier is empty until SetSheetNotifier is called, so a page also works without a
    // sheet.
    if (notify_) notify_();
    edit.text = ValueText(edit.row, edit.col);
}

ShoeSuperloadSheetPresenter::ShoeSuperloadSheetPresenter() {
    for (ShoeSuperloadPagePresenter& page : pages_) {
        // The sheet gets the page by reference. pages_ is declared before sheet_ and so is
        // destroyed after it, and copying is deleted, which keeps the captured this valid.
        sheet_.AddPage(page);
        page.SetSheetNotifier([this] { sheet_.NotifyModified(); });
    }
}

void ShoeSuperloadSheetPresenter::CopyIn(CBeamCalcCaseInfo* calcCase, int mode, bool editable, std::int32_t unitSystem) {
    // Both pages share one case and differ only in the line they address.
    for (int line = 0; line < 2; ++line) Page(line).CopyIn(calcCase, line, mode, editable, unitSystem);
}

}  // namespace pier
