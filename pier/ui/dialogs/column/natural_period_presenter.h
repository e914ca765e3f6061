#pragma once
// "橋の固有周期" (dialog 359): the natural period T of the bridge (s) for each direction and each
// side of the inertia force, edited in the cells of a grid. A direction that takes no level-2
// seismic input shows "-" in its two cells, which cannot be edited (its periods are handed back as
// they came). A typed period must be 0 ≤ T < 1000 ("%10.4f"): a refused one shows
// "0.0000以上1000.0000より小 の範囲で入力してください" in a box captioned "橋の固有周期の設定" and
// the editor stays open with the typed text. An edit committed while the focus goes to Cancel, to the
// dialog itself or nowhere is neither checked nor stored.
//
// Opener contract (the level-2 form "橋の固有周期"): CopyIn(per direction
// pier::calc::NeedsLevel2SeismicInput(model, d), the periods m_eqDir[d].m_dT); run; on OK store
// Periods() back into m_eqDir[d].m_dT, mark the document modified and clear kPierClearMask (the
// column's level-2 results).

#include "common/ui/dialogs/grid/edit_grid.h"

#include <array>
#include <cstdint>
#include <string>

namespace pier {

class NaturalPeriodPresenter : public editgrid::GridLogic {
public:
    static constexpr int kTemplateId = 359;
    static constexpr int kIdGrid = 1525;
    static constexpr const char* kCaption = "橋の固有周期";
    static constexpr const char* kCheckCaption = "橋の固有周期の設定";
    static constexpr const char* kFormat = "%10.4f";
    static constexpr std::int32_t kPierClearMask = 0x10;
    static constexpr int kValueRow = 2;

    using Periods = std::array<std::array<double, 2>, 2>;  // [direction][side]

    void CopyIn(const std::array<bool, 2>& level2Input, const Periods& periods);
    const Periods& Result() const { return periods_; }
    bool UsesDirection(int direction) const { return direction >= 0 && direction < 2 && level2Input_[direction]; }

    editgrid::Layout BuildLayout() const override;
    bool CanEdit(int row, int col) const override;
    void ValidateEdit(editgrid::Edit& edit, const fields::FocusPlace& focus) override;

    // The text of the value cell of column col (1 to 4): the period, or "-" when its direction takes
    // no level-2 input.
    std::string ValueText(int col) const;

private:
    static int DirectionOf(int col) { return (col - 1) / 2; }
    static int SideOf(int col) { return (col - 1) % 2; }

    std::array<bool, 2> level2Input_{};
    Periods periods_{};
};

}  // namespace pier
