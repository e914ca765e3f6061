#pragma once
// "上部構造の慣性力作用位置" (dialog 768): the height Ho (m) above the top of the cap beam at which
// the superstructure's inertia force acts, for the bridge axis and across it, edited in a 2 × 3
// grid ("%10.3f") under a picture of Ho and the column's moment diagram. Each must be
// 0 ≤ Ho < 100: a refused one shows "0.000以上100.000より小 の範囲で入力してください" in a box
// captioned "上部構造慣性力作用位置の設定", and the editor stays open with the height it held before.
//
// Opener contract (the form "上部構造の慣性力作用位置"): CopyIn(m_dExtraHeight of the column data);
// run; on OK store Result() back, mark the document modified and clear kPierClearMask (the column's
// level-1 bending results).

#include "common/ui/dialogs/grid/edit_grid.h"

#include <array>
#include <cstdint>
#include <string>

namespace pier {

class InertiaPositionPresenter : public editgrid::GridLogic {
public:
    static constexpr int kTemplateId = 768;
    static constexpr int kIdGrid = 1525;
    static constexpr int kBitmapId = 779;
    static constexpr const char* kPictureFile = "bitmaps/inertia_position.png";
    static constexpr const char* kCaption = "上部構造の慣性力作用位置";
    static constexpr const char* kCheckCaption = "上部構造慣性力作用位置の設定";
    static constexpr const char* kFormat = "%10.3f";
    static constexpr std::int32_t kPierClearMask = 0x4;

    using Heights = std::array<double, 2>;  // bridge axis, perpendicular

    void CopyIn(const Heights& heights) { heights_ = heights; }
    const Heights& Result() const { return heights_; }

    editgrid::Layout BuildLayout() const override;
    bool CanEdit(int row, int col) const override { return row == 1 && (col == 1 || col == 2); }
    void ValidateEdit(editgrid::Edit& edit, const fields::FocusPlace& focus) override;

    std::string ValueText(int col) const;

private:
    Heights heights_{};
};

}  // namespace pier
