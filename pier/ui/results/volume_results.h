#pragma once
// What the quantity dialog ("数量計算結果", 437) and the cost dialog ("概算工費計算結果", 438) show,
// without the toolkit: their read-only grids. Both list the quantity items in rows 2 to 13 (item 9,
// the scaffolding, has no row); an item that does not apply to the pier (the circular formwork of a
// rectangular column, the hollow part's formwork and shoring of a solid column, the piles of a
// direct foundation) keeps its row and texts, and its values show "-".
//
// Opener contract (menu commands 32796 and 32797): a VolumeResultBlock with a copy of the quantity
// record, the column shape and the column interior; the dialogs return nothing.

#include <cstdint>
#include <span>

#include "pier/model/structure/tarvo_volume.h"
#include "pier/ui/forms/grid_cells.h"

namespace pier::ui {
}

namespace pier {

struct VolumeResultBlock {
    CTarvoVolume volume;
    std::int32_t columnShape = 0;     // 0 "矩形断面", 1 "円形断面"
    std::int32_t columnInterior = 0;  // 0 "中実断面", 1 "中空断面"
};

// One quantity item of the tables.
struct VolumeItem {
    int index;            // the cost item, 0 to 12
    const char* group;    // column 0
    const char* name;     // column 1
    int unitKind;         // CUnitLabel kind of its quantity
};

// The twelve items with a row, in row order from row 2.
std::span<const VolumeItem> VolumeItems();
// Whether the item applies to the pier (else its values show "-").
bool IsVolumeItemShown(const VolumeResultBlock& block, int index);
// The item's quantity: concrete and rebar per part, the formwork totals, the hollow part's shoring,
// the excavation and the total pile length.
double VolumeItemQuantity(const CTarvoVolume& volume, int index);

class QuantityResultPresenter {
public:
    static constexpr int kTemplateId = 437;
    static constexpr const char* kCaption = "数量計算結果";
    static constexpr int kRows = 14, kCols = 4;

    void CopyIn(const VolumeResultBlock& block) { block_ = &block; }
    // The grid as OnInitDialog builds it; the unit texts are those of the program's unit system.
    void Fill(ui::GridCells& grid) const;

private:
    const VolumeResultBlock* block_ = nullptr;
};

class CostResultPresenter {
public:
    static constexpr int kTemplateId = 438;
    static constexpr const char* kCaption = "概算工費計算結果";
    static constexpr int kRows = 15, kCols = 7;
    static constexpr int kTotalRow = 14;

    void CopyIn(const VolumeResultBlock& block) { block_ = &block; }
    void Fill(ui::GridCells& grid) const;

private:
    const VolumeResultBlock* block_ = nullptr;
};

}  // namespace pier
