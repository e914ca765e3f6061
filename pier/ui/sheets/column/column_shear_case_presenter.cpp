/*
 * Shows the shear-check cases of a column, one page per direction, and opens the dialogs for ties,
 * capacity and result tables. Setup hands each page the model and column, which the pages point to
 * but do not own. Grid, captions and tables are then built from the column on every request, so
 * they follow its current results without a cache. Editing ties is the one path that writes: it
 * stores them in the column, runs the model's governing-case search again and sets the modified
 * flag.
 */
#include "pier/ui/sheets/column/column_shear_case_presenter.h"

#include "common/model/forces/force_names.h"
#include "common/model/globals.h"
#include "common/model/loads/calc_case_base.h"
#include "common/model/text/name_tables.h"
#include "pier/calc/column/column_heights.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/dialogs/column/shear_bar_list_presenter.h"
#include "platform/core/message_service.h"

namespace pier {

namespace {

// Blue, green, red from the high byte down, so the low byte is red.
constexpr long kRedBgr = 0x0000FF;

}  // namespace

bool ColumnShearCasePage::OnApply() {
    // The grid is built from the column whenever it is shown: nothing to refill here.
    return PageLogic::OnApply();
}

// Must run before the page is shown. Both objects have to outlive the page, since only their
// addresses are kept.
void ColumnShearCasePage::Setup(CTarvoPCalc& model, CPierColumnInfo& column, int direction) {
    model_ = &model;
    column_ = &column;
    direction_ = direction;
}

// A page without a column, or with a direction other than 0 or 1, counts as having no cases, which
// leads Grid to its uncalculated row.
int ColumnShearCasePage::CaseCount() const {
    return column_ != nullptr && (direction_ == 0 || direction_ == 1)
               ? static_cast<int>(column_->GetShearCaseCount(direction_))
               : 0;
}

bool ColumnShearCasePage::CapacityShown() const { return capacityFigure_ && column_ != nullptr && column_->IsShearDone() != 0; }

// When ties cannot be edited, the dialog is still offered for viewing, but only if the direction
// has some.
bool ColumnShearCasePage::TiesEnabled() const { return tiesEditable_ || (column_ != nullptr && column_->GetTieCount(direction_) > 0); }

editgrid::StyledLayout ColumnShearCasePage::Grid() const {
    editgrid::StyledLayout grid;
    const int n = CaseCount();
    // Two heading rows plus one row per case, with one row kept for the dashes when there are
    // none: 3 cases give 5 rows, 0 cases give 3.
    grid.rows = std::max(n, 1) + 2;
    grid.cols = 5;
    grid.fixedRows = 2;
    grid.fixedCols = 1;
    grid.colWidths = {600, 650, 600, 1500, 600};
    grid.mergeRows = {0, 1};
    grid.mergeCols = {0, 4};
    grid.mergeHeadingsOnly = true;
    // The same text goes into both heading rows so that the merge of columns 0 and 4 joins them
    // into one tall cell; the repeated text in columns 1 to 3 of row 0 merges sideways in the same
    // way.
    for (int row = 0; row < 2; ++row) {
        grid.cells.push_back({row, 0, "ｹｰｽ", editgrid::kCentre});
        grid.cells.push_back({row, 4, "判定", editgrid::kCentre});
    }
    for (int col = 1; col <= 3; ++col) grid.cells.push_back({0, col, "計算ｹｰｽ", editgrid::kCentre});
    grid.cells.push_back({1, 1, "慣性力", editgrid::kCentre});
    grid.cells.push_back({1, 2, "浮力", editgrid::kCentre});
    grid.cells.push_back({1, 3, "ｹｰｽ名", editgrid::kCentre});
    if (n == 0) {
        grid.cells.push_back({2, 1, "-", editgrid::kCentre});
        grid.cells.push_back({2, 2, "-", editgrid::kCentre});
        grid.cells.push_back({2, 3, "(未計算)", editgrid::kCentre});
        grid.cells.push_back({2, 4, "-", editgrid::kCentre});
    }
    for (int i = 0; i < n; ++i) {
        const CColumnShearCaseInfo* shearCase = column_->GetShearCase(direction_, i);
        const CTarvoCalcCaseBase* loadCase =
            shearCase != nullptr && model_ != nullptr ? model_->GetCalcCase(direction_, shearCase->m_nCaseIndex) : nullptr;
        // A case whose load case is missing ends the list there.
        if (loadCase == nullptr) break;
        const int row = i + 2;
        grid.cells.push_back({row, 0, std::to_string(i + 1), editgrid::kCentre});
        grid.cells.push_back({row, 1, GetInertiaDirectionMark(shearCase->m_nInertiaDirection, true), editgrid::kCentre});
        grid.cells.push_back({row, 2, GetConsiderName(shearCase->m_nBuoyancy, 0), editgrid::kCentre});
        grid.cells.push_back({row, 3, loadCase->m_strName, editgrid::kLeft});
        // Only a positive word counts as failing; zero or below reads OK.
        const bool failing = shearCase->m_nShearCaseWord > 0;
        grid.cells.push_back({row, 4, failing ? "OUT" : "OK", editgrid::kCentre});
        if (failing) grid.SetBack(row, 4, kRedBgr);
    }
    grid.currentRow = currentRow_;
    grid.currentCol = 1;
    return grid;
}

bool ColumnShearCasePage::EditTies(ShearCaseWindows& windows) {
    if (column_ == nullptr || model_ == nullptr || !TiesEnabled()) return false;
    // Both callbacks refer to this page, and take also to a local flag, so the window may call
    // them only while EditTies is running.
    const auto fill = [this](ShearBarListPresenter& list) {
        // Old ranges go first, so a list that is filled again does not show them beside the
        // column's own ties.
        list.DeleteRanges();
        list.SetEditable(tiesEditable_);
        list.SetColumnHeight(calc::ColumnHeightOf(model_->GetStructPier()));
        list.SetGrade(column_->m_member.m_material.m_strSteelGrade);
        list.CopyTiesIn(*column_, direction_);
    };
    bool taken = false;
    const auto take = [this, &taken](const ShearBarListPresenter& list) {
        if (!tiesEditable_) return;
        list.StoreTiesIn(*column_, direction_);
        taken = true;
    };
    // Closing with OK is not enough: in a read-only list take leaves the flag false, and neither
    // the search nor the modified mark follows.
    if (!windows.EditTies(column_->UsesLateralTies() != 0 && resultView_, fill, take) || !taken) return false;
    windows.SetBusy(true);
    // Runs after take has stored the ties, so the search works on the new ones; the busy state
    // covers just this call.
    model_->FindGoverningColumnShearCases(direction_, *column_);
    windows.SetBusy(false);
    modified_ = true;
    return true;
}

void ColumnShearCasePage::ShowCapacity(ShearCaseWindows& windows) {
    if (column_ != nullptr && CapacityShown()) windows.ShowShearCapacity(*column_, direction_);
}

results::ColumnShearTableInputs ColumnShearCasePage::TableOf(int i) const {
    results::ColumnShearTableInputs table;
    // The results hold Ｃe, Ｃpt and ＣN from the H8.12 rules on, else the factor α.
    table.threeFactors = g_CodeEdition >= 3;
    table.axialCorrection = column_ != nullptr && column_->m_bAxialCorrection != 0;
    const CColumnShearCaseInfo* shearCase = column_ != nullptr ? column_->GetShearCase(direction_, i) : nullptr;
    if (shearCase == nullptr) return table;
    // Positions are asked for by number from 0 until one is not found, so the numbers must have no
    // gaps: with 0, 1 and 3 present, the table gets two positions.
    for (std::int32_t k = 0;; ++k) {
        const CColumnShearInfo* p = shearCase->FindPositionByNumber(k);
        if (p == nullptr) break;
        table.positions.push_back(results::ShearTablePositionOf(p->m_dHeight, p->m_result));
    }
    return table;
}

std::string ColumnShearCasePage::TableCaption(int i) const {
    const CColumnShearCaseInfo* shearCase = column_ != nullptr ? column_->GetShearCase(direction_, i) : nullptr;
    if (shearCase == nullptr) return {};
    std::string title;
    const int index = shearCase->m_nCaseIndex;
    // Titles are indexed by the load case's number, not by the row. The sign is tested before the
    // cast, because a negative index would turn into a huge unsigned one. Without a matching title
    // the caption is built with an empty one.
    if (caseTitles_ != nullptr && index >= 0 && static_cast<std::size_t>(index) < caseTitles_->size())
        title = (*caseTitles_)[static_cast<std::size_t>(index)];
    return results::ColumnShearTableCaption(i, shearCase->m_nInertiaDirection, shearCase->m_nBuoyancy, title);
}

void ColumnShearCasePage::ShowTable(ShearCaseWindows& windows) {
    const int i = CaseOfRow();
    // The current row may stand on a heading or on the uncalculated row, which is no case; the
    // user then gets a message.
    if (i < 0 || i >= CaseCount()) {
        platform::ShowMessage(kCannotShow);
        return;
    }
    windows.ShowShearTable(TableOf(i), TableCaption(i));
}

void ColumnShearCasePage::DoubleClick(ShearCaseWindows& windows) {
    // The range is tested here too, so a double click outside the cases stays silent where
    // ShowTable would report it.
    if (resultView_ && CaseOfRow() >= 0 && CaseOfRow() < CaseCount()) ShowTable(windows);
}

ColumnShearCaseSheetPresenter::ColumnShearCaseSheetPresenter() {
    for (auto& page : pages_) {
        // Each page has its own heap object, so the reference given to the sheet stays valid while
        // the presenter holds the page.
        page = std::make_unique<ColumnShearCasePage>();
        sheet_.AddPage(*page);
    }
}

void ColumnShearCaseSheetPresenter::Setup(CTarvoPCalc& model, CPierColumnInfo& column) {
    // The page index doubles as the direction, which is also how TabCaption reads its tab number.
    for (int d = 0; d < 2; ++d) pages_[static_cast<std::size_t>(d)]->Setup(model, column, d);
}

std::string ColumnShearCaseSheetPresenter::TabCaption(int tab) { return GetDirectionName(tab != 0 ? 1 : 0, 1); }

}  // namespace pier
