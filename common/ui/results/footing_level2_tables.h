#pragma once
// The level-2 result tables of one footing check position, one column per level-2 seismic case of
// the section's direction, read only: the shear table "せん断力に対する照査" (CShearCapacityTableDlg)
// and the bending table "曲げﾓｰﾒﾝﾄに対する照査" (CMomentCheckTableDlg). Three heading rows per case:
// "(k)" with the inertia side, "浮力" with the buoyancy word, and the ground-motion type (with the
// soil-constant reduction on piles: "Ⅰ･低減有"; direct: "ﾀｲﾌﾟⅠ"). The filling stops at the first
// case without a result. Verdicts "OK" on cyan, "OUT" on red. Numbers follow the program's unit
// system. Both programs show the same tables on templates and a grid of their own (Level2TableIds).
//
// Opener contract (the footing check pages): the block below; the dialogs return nothing.

#include <cstdint>

#include "common/ui/forms/grid_cells.h"
#include "common/ui/results/verdict_colours.h"

class CRcPosition;
class CEqCaseRoot;

namespace results {

inline constexpr const char* kShearCapacityTableDialog = "CShearCapacityTableDlg";
inline constexpr const char* kMomentCheckTableDialog = "CMomentCheckTableDlg";

// One program's templates of the two tables and the id of their grid.
struct Level2TableIds {
    int shearTemplate;
    int momentTemplate;
    int gridId;
};
inline constexpr Level2TableIds kPierLevel2Tables{328, 699, 1525};
inline constexpr Level2TableIds kAbutmentLevel2Tables{704, 705, 1376};

struct Level2TableBlock {
    std::int32_t shearSpanCorrection = 0;  // shear: rows 8-10 filled only with 1
    std::int32_t direction = 0;
    std::int32_t foundationType = 0;       // 0 direct, 1 piles
    const CRcPosition* position = nullptr;
    const CEqCaseRoot* cases = nullptr;
};

class ShearCapacityTablePresenter {
public:
    static constexpr const char* kCaption = "せん断力に対する照査";
    void CopyIn(const Level2TableBlock& block) { block_ = &block; }
    void Fill(forms::GridCells& grid) const;

private:
    const Level2TableBlock* block_ = nullptr;
};

class MomentCheckTablePresenter {
public:
    static constexpr const char* kCaption = "曲げﾓｰﾒﾝﾄに対する照査";
    void CopyIn(const Level2TableBlock& block) { block_ = &block; }
    void Fill(forms::GridCells& grid) const;

private:
    const Level2TableBlock* block_ = nullptr;
};

}  // namespace results
