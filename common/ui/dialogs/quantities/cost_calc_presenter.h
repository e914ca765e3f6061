#pragma once
// What the approximate cost dialog "概算工費の計算" (435) decides, without a toolkit: a grid of the
// cost items (two heading rows, one row per item, the total last) with the quantity, the unit price
// that the user types into column 4, and the cost in thousand yen; every accepted price recomputes
// the costs and the total at once, and its row stays current. A price runs from 0 to 10000000 yen
// (closed): "0 から 10000000 の範囲で入力してください" (the program's title, exclamation icon), the
// editor then staying open.
//
// The items and their rows are the program's (CostGridSpec); the quantity record is reached
// through CostData, over the opener's copy. Each row shows "-" for quantity, price and cost when its
// item does not apply; a price may still be typed where the row says so (the piles of a direct
// foundation), and is kept.
//
// Opener contract: the quantities must have been calculated; the dialog runs on a copy of the
// quantity record, which on OK goes back and the cost counts as calculated.

#include "common/ui/dialogs/grid/styled_layout.h"

#include <array>
#include <string>
#include <vector>

// The quantity record as the cost dialog reads and prices it.
class CostData {
public:
    virtual ~CostData() = default;
    virtual double Quantity(int item) const = 0;
    virtual double UnitPrice(int item) const = 0;
    virtual double Cost(int item) const = 0;  // thousand yen
    virtual double TotalCost() const = 0;
    // Stores the unit price and recomputes every cost and the total.
    virtual void PriceItem(int item, double price) = 0;
};

// One item row: its item in the record, its words in columns 0 and 1, the unit of its quantity
// (column 3; column 5 shows "円/" and the unit).
struct CostRow {
    int item = 0;
    std::string group;
    std::string part;
    std::string unit;
    bool shown = true;     // false: "-" in place of quantity, price and cost
    bool editable = true;  // the price may be typed
};

struct CostGridSpec {
    std::vector<CostRow> rows;
    std::array<int, 7> colWidths{};  // twips
    std::string quantityFormat;      // "%20.1f"
    std::string moneyFormat;         // "%20.0f": prices, costs, the total, the message's bounds
};

class CostCalcPresenter : public editgrid::GridLogic {
public:
    static constexpr int kGridId = 1525;
    static constexpr int kTemplateId = 435;
    static constexpr const char* kCaption = "概算工費の計算";
    static constexpr int kFirstItemRow = 2;
    static constexpr int kPriceColumn = 4;
    static constexpr double kMaxPrice = 10000000.0;
    CostCalcPresenter(CostData& data, CostGridSpec setup);

    // The grid as it is now: its headings and items (SetupGrid), columns 2, 3, 5 and 6 below the
    // headings cyan (derived values), the quantities, prices, costs and total (FillValues), and the
    // current cell: row 2, column 4 when the dialog opens, then the cell of the last price typed.
    editgrid::StyledLayout Grid() const;
    editgrid::Layout BuildLayout() const override { return Grid(); }
    bool CanEdit(int row, int col) const override;
    // The price of the edited row: checked, then stored with every cost recomputed; the row stays
    // current. A commit while the focus went to Cancel (or nowhere) stores nothing.
    void ValidateEdit(editgrid::Edit& edit, const fields::FocusPlace& focus) override;

    int TotalRow() const { return kFirstItemRow + static_cast<int>(setup_.rows.size()); }
    // The item of a grid row; -1 for the headings and the total.
    int RowToItem(int row) const;
    // The range check of a price, with its message.
    bool CheckPrice(double price) const;

private:
    const CostRow* RowAt(int row) const;
    void AddValues(editgrid::StyledLayout& grid) const;

    CostData& data_;
    CostGridSpec setup_;
    int currentRow_ = kFirstItemRow;
    int currentCol_ = kPriceColumn;
};
