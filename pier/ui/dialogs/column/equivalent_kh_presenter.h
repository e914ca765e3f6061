#pragma once
// "等価水平震度" (dialog 363; "設計水平震度" from edition index 4): the equivalent horizontal seismic
// coefficients of the column's level-2 check per direction, per side of the inertia force and per
// type of ground motion, edited in a grid ("%10.2f"). Editions 0 to 2 know one type (one value row,
// "等価水平震度", twice as high); editions 3 and 4 two ("ﾀｲﾌﾟⅠ", "ﾀｲﾌﾟⅡ"). A direction not in use
// shows "-" and refuses edits; its values are handed back as they came. A typed value must be
// 0 ≤ kh < 1000: a refused one shows "0.00以上1000.00より小 の範囲で入力してください" captioned
// "等価水平震度の設定" and the cell keeps its value. Cancel is plain.
//
// Opener contract (the level-2 form "等価水平震度"): CopyIn(edition, per direction whether its
// coefficient handling (m_eqBasic.m_nKhcInputAxis, m_nKhcInputPerp) is 1 or 2, m_eqDir[d].m_dKhInput);
// run; on OK store Result() (all eight values) back, mark the document modified and clear
// kPierClearMask (the column's level-2 results).

#include "common/ui/dialogs/grid/edit_grid.h"

#include <array>
#include <cstdint>
#include <string>

namespace pier {

class EquivalentKhPresenter : public editgrid::GridLogic {
public:
    static constexpr int kTemplateId = 363;
    static constexpr int kIdGrid = 1525;
    static constexpr const char* kCheckCaption = "等価水平震度の設定";
    static constexpr const char* kFormat = "%10.2f";
    static constexpr std::int32_t kPierClearMask = 0x10;

    using Direction = std::array<std::array<double, 2>, 2>;  // [side][type]
    using Coefficients = std::array<Direction, 2>;           // [direction]

    void CopyIn(int edition, const std::array<bool, 2>& inUse, const Coefficients& coefficients);
    const Coefficients& Result() const { return coefficients_; }

    // "等価水平震度" for editions 0 to 3, "設計水平震度" for 4.
    const char* Caption() const;
    int TypeCount() const { return edition_ > 2 ? 2 : 1; }
    bool UsesDirection(int direction) const { return direction >= 0 && direction < 2 && inUse_[direction]; }

    editgrid::Layout BuildLayout() const override;
    bool CanEdit(int row, int col) const override;
    void ValidateEdit(editgrid::Edit& edit, const fields::FocusPlace& focus) override;

    // Value cell (row 2 + type, column 1 + 2 × direction + side).
    std::string ValueText(int row, int col) const;

private:
    static int DirectionOf(int col) { return (col - 1) / 2; }
    static int SideOf(int col) { return (col - 1) % 2; }
    bool IsValueCell(int row, int col) const { return row >= 2 && row < 2 + TypeCount() && col >= 1 && col <= 4; }

    int edition_ = 4;
    std::array<bool, 2> inUse_{};
    Coefficients coefficients_{};
};

}  // namespace pier
