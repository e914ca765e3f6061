#pragma once
// The two small grids of the parapet's input, 3 × 3 with a heading row and column and the values in
// rows 1-2, columns 1-2:
// - "土圧係数の設定" (255): the earth-pressure coefficient KA (0 ≤ KA < 1000, "%10.3f") and the wall
//   friction angle δ (−90 < δ < 90 degrees, "%10.2f") behind the parapet, ordinary and seismic;
// - "任意荷重" (269): the arbitrary horizontal force H (−10000000 ≤ H < 10000000, "%10.1f" in SI,
//   "%10.2f" otherwise) and its height y (0 ≤ y < 10000 m, "%10.3f") for the front-face and the
//   back-face rebar design.
// A typed value equal to the stored one is shown again without a check; another is checked (family
// A) and refused with the old value back. An edit that ends with the focus on the dialog, on Cancel
// or nowhere is neither checked nor stored. Only the heading cells are fixed; nothing merges.

#include "common/ui/dialogs/grid/edit_grid.h"
#include "common/ui/forms/form_opener.h"

#include <array>
#include <cstdint>
#include <string>

namespace abutment::ui {

// Row r (1, 2) and column c (1, 2) of the grids hold values[r - 1][c - 1].
using ParapetGridValues = std::array<std::array<double, 2>, 2>;

struct ParapetEpCoefBlock {
    ParapetGridValues values{};  // [0] KA ordinary, seismic; [1] δ ordinary, seismic
};
struct ParapetAnyloadBlock {
    ParapetGridValues values{};  // [0] H front, back; [1] y front, back
    std::int32_t unitSystem = 1;
};

inline constexpr forms::DialogKey kParapetEpCoefDialog{"CParapetEpCoefDlg", 255};
inline constexpr forms::DialogKey kParapetAnyloadDialog{"CParapetAnyloadDlg", 269};

class ParapetValueGridPresenter : public editgrid::GridLogic {
public:
    static constexpr int kGridId = 1376;
    struct RowSpec {
        std::string caption;
        fields::Range range;
        std::string format;
    };
    struct GridTexts {
        std::string corner, column1, column2;
        std::array<int, 3> colWidths;
    };

    ParapetValueGridPresenter(ParapetGridValues& values, GridTexts texts, std::array<RowSpec, 2> rows);

    editgrid::Layout BuildLayout() const override;
    bool CanEdit(int row, int col) const override;
    void ValidateEdit(editgrid::Edit& edit, const fields::FocusPlace& focus) override;
    std::string ValueText(int row, int col) const;

private:
    ParapetGridValues& values_;
    GridTexts texts_;
    std::array<RowSpec, 2> rows_;
};

class ParapetEpCoefPresenter : public ParapetValueGridPresenter {
public:
    static constexpr const char* kCaption = "土圧係数の設定";
    static constexpr int kNoteId = 1668;
    static constexpr const char* kNote = "※土圧の水平成分はKAとδから計算します。";
    static constexpr std::int32_t kClearMask = 0x3;
    static constexpr fields::Range kKaRange{0.0, 1000.0, fields::kLowerClosed | fields::kUpperOpen};
    static constexpr fields::Range kDeltaRange{-90.0, 90.0, fields::kBothOpen};
    explicit ParapetEpCoefPresenter(ParapetEpCoefBlock& block);
};

class ParapetAnyloadPresenter : public ParapetValueGridPresenter {
public:
    static constexpr const char* kCaption = "任意荷重";
    static constexpr std::int32_t kClearMask = 0x3;
    static constexpr fields::Range kForceRange{-10000000.0, 10000000.0, fields::kLowerClosed | fields::kUpperOpen};
    static constexpr fields::Range kHeightRange{0.0, 10000.0, fields::kLowerClosed | fields::kUpperOpen};
    explicit ParapetAnyloadPresenter(ParapetAnyloadBlock& block);
};

}  // namespace abutment::ui
