/*
 * Turns the priced items into a styled grid and takes typed unit prices back into the quantity
 * record. Grid() rebuilds the complete layout on each call from setup_, the record and the current
 * cell, so nothing displayed is cached here. ValidateEdit checks a price, stores it through
 * CostData, which recomputes the costs, and remembers the cell; the next Grid() call then shows
 * the new figures.
 */
#include "common/ui/dialogs/quantities/cost_calc_presenter.h"

#include "common/model/text/text_format.h"
#include "common/ui/fields/field_text.h"
#include "common/ui/fields/range_check.h"
#include "platform/core/message_service.h"

namespace {

constexpr const char* kDash = "-";
constexpr const char* kTotal = "合　計";

}  // namespace

CostCalcPresenter::CostCalcPresenter(CostData& data, CostGridSpec setup) : data_(data), setup_(std::move(setup)) {}

// Grid row 2 is item 0. With 5 items, rows 2 to 6 give items 0 to 4, while row 1 gives index -1
// and the total row 7 gives index 5, both null. The pointer refers into setup_.rows.
const CostRow* CostCalcPresenter::RowAt(int row) const {
    const int index = row - kFirstItemRow;
    if (index < 0 || index >= static_cast<int>(setup_.rows.size())) return nullptr;
    return &setup_.rows[static_cast<std::size_t>(index)];
}

int CostCalcPresenter::RowToItem(int row) const {
    const CostRow* item = RowAt(row);
    return item != nullptr ? item->item : -1;
}

editgrid::StyledLayout CostCalcPresenter::Grid() const {
    editgrid::StyledLayout grid;
    // Two heading rows, the items and the total: 5 items put the total in row 7 and make 8 rows.
    grid.rows = TotalRow() + 1;
    grid.cols = 7;
    grid.fixedRows = 2;
    grid.fixedCols = 2;
    grid.colWidths.assign(setup_.colWidths.begin(), setup_.colWidths.end());
    for (int row = 0; row < grid.rows; ++row) grid.mergeRows.push_back(row);
    grid.mergeCols = {0, 1, 3, 5, 6};
    const char* headings[2][7] = {{"項　目", "項　目", "数　量", "数　量", "単　価", "単　価", "工費(千円)"},
                                  {"項　目", "項　目", "数量", "単位", "単価", "単位", "工費(千円)"}};
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 7; ++col) grid.cells.push_back({row, col, headings[row][col], editgrid::kCentre});
    }
    for (int row = kFirstItemRow; row < TotalRow(); ++row) {
        // RowAt cannot return null here, because the loop covers exactly the item rows. The same
        // holds in AddValues.
        const CostRow& item = *RowAt(row);
        grid.cells.push_back({row, 0, item.group, editgrid::kLeft});
        grid.cells.push_back({row, 1, item.part, editgrid::kLeft});
        grid.cells.push_back({row, 3, item.unit, editgrid::kCentre});
        grid.cells.push_back({row, 5, "円/" + item.unit, editgrid::kCentre});
    }
    const int total = TotalRow();
    grid.cells.push_back({total, 0, kTotal, editgrid::kCentre});
    grid.cells.push_back({total, 1, kTotal, editgrid::kCentre});
    // Columns 2 to 5 of the total row get dashes; column 6 is left for AddValues, which writes the
    // total cost there.
    for (int col = 2; col < 6; ++col) grid.cells.push_back({total, col, kDash, editgrid::kCentre});
    // Only the unit prices keep the grid's white.
    for (int row = kFirstItemRow; row <= total; ++row) {
        for (const int col : {2, 3, 5, 6}) grid.SetBack(row, col, editgrid::kCyan);
    }
    AddValues(grid);
    return grid;
}

void CostCalcPresenter::AddValues(editgrid::StyledLayout& grid) const {
    const char* money = setup_.moneyFormat.c_str();
    for (int row = kFirstItemRow; row < TotalRow(); ++row) {
        const CostRow& item = *RowAt(row);
        // An item that does not apply gets its three dashes without its figures being read from
        // the record.
        if (!item.shown) {
            for (const int col : {2, 4, 6}) grid.cells.push_back({row, col, kDash, editgrid::kCentre});
            continue;
        }
        grid.cells.push_back(
            {row, 2, FormatNumberTrimmed(setup_.quantityFormat.c_str(), data_.Quantity(item.item)), editgrid::kRight});
        // The unit price is the engineer's entry: it shows as stored (15000.4 yen is not "15000").
        grid.cells.push_back({row, 4, fields::FieldValueText(setup_.moneyFormat, data_.UnitPrice(item.item)), editgrid::kRight});
        grid.cells.push_back({row, 6, FormatNumberTrimmed(money, data_.Cost(item.item)), editgrid::kRight});
    }
    grid.cells.push_back({TotalRow(), 6, FormatNumberTrimmed(money, data_.TotalCost()), editgrid::kRight});
    grid.currentRow = currentRow_;
    grid.currentCol = currentCol_;
}

// Only `editable` counts, not `shown`, so a row that displays "-" can still take a price.
bool CostCalcPresenter::CanEdit(int row, int col) const {
    const CostRow* item = RowAt(row);
    return col == kPriceColumn && item != nullptr && item->editable;
}

bool CostCalcPresenter::CheckPrice(double price) const {
    // Both ends are allowed: 0 and 10000000 pass, while -1 or 10000001 brings up the warning.
    const fields::Range range{0.0, kMaxPrice, fields::kBothClosed};
    if (fields::InRange(price, range)) return true;
    platform::Messages().Show(fields::RangeMessageB(range, setup_.moneyFormat), platform::DefaultCaption(),
                              platform::MessageIcon::Warning, platform::MessageButtons::Ok);
    return false;
}

void CostCalcPresenter::ValidateEdit(editgrid::Edit& edit, const fields::FocusPlace& focus) {
    // The cell is remembered before any check, so a refused or skipped edit also becomes the
    // current cell of the next Grid().
    currentRow_ = edit.row;
    currentCol_ = edit.col;
    const CostRow* item = RowAt(edit.row);
    if (!CanEdit(edit.row, edit.col) || editgrid::FocusSkipsCheck(focus)) {
        // The cell shows what it showed before.
        edit.text = item != nullptr && item->shown ? fields::FieldValueText(setup_.moneyFormat, data_.UnitPrice(item->item))
                                                    : kDash;
        return;
    }
    // CanEdit has passed by now, so `item` is not null when the price is stored below.
    const double price = fields::ReadNumberText(edit.text);
    if (!CheckPrice(price)) {
        // Cancelling leaves the stored price and the typed text as they are.
        edit.cancel = true;
        return;
    }
    edit.text = fields::FieldValueText(setup_.moneyFormat, price);
    data_.PriceItem(item->item, price);
}
