#pragma once
// What the slab position's stirrup displays ("ｽﾀｰﾗｯﾌﾟの配筋", read-only) show: dialog 337 the
// installation area Af ("%10.4f"), Awn, Aw (red when short of Awn), θ and, unless Aw was typed
// directly, the bar and count and, per unit width, the spacing; dialog 339 the same summary and a
// grid of the bars of the position's three slab faces, named by their footing sections ("A-A断面"),
// a face without bars shown "-".
//
// Opener contract (the slab check dialog and result page): Show(the block, the slab position's
// section index, the unit system); nothing comes back.

#include "pier/ui/dialogs/footing/diagonal_bar_presenter.h"

#include <array>
#include <cstdint>
#include <string>

namespace pier {

// The bars of one slab face.
struct SlabFaceBars {
    bool hasBars = false;
    std::string barName;
    std::int32_t count = 0;
    double spacing = 0.0;     // length unit
    double angle = 0.0;       // degrees
    double areaPerM2 = 0.0;   // area unit per m²
    double af = 0.0;          // m²
};

class SlabStirrupPresenter {
public:
    enum ControlId : int {
        kIdAf = 1261,
        kIdAfUnit = 1262,
        kIdAwn = 2031,
        kIdAw = 2033,
        kIdTheta = 2034,
        kIdBarLabel = 1266,
        kIdBar = 2035,
        kIdCountLabel = 1265,
        kIdCount = 2026,
        kIdAtSign = 1263,
        kIdSpacingLabel = 2027,
        kIdSpacing = 2037,
        kIdPerMetre = 1264,
        kIdAwnUnit = 2010,
        kIdAwUnit = 1983,
        kIdGrid = 1525,
    };
    static constexpr const char* kCaption = "ｽﾀｰﾗｯﾌﾟの配筋";
    static constexpr int kGridCols = 7;
    static constexpr int kGridRows = 5;
    static constexpr int kFixedRows = 2;

    void Show(const DiagonalBarData& bars, const std::array<SlabFaceBars, 3>& faces, int section,
              std::int32_t unitSystem);

    std::string AfText() const;
    std::string AwnText() const;
    std::string AwText() const;
    std::string ThetaText() const;
    std::string BarText() const { return bars_.barName; }
    std::string CountText() const;
    std::string SpacingLabel() const;
    std::string SpacingText() const;
    bool ShowsBar() const { return !bars_.directInput; }
    bool ShowsSpacing() const { return !bars_.directInput && bars_.perMetre; }
    bool AwIsRed() const { return bars_.awn > bars_.aw; }
    std::string AreaUnitMarkup() const;
    std::string SquareMetreMarkup() const;

    // ---- the grid of dialog 339 ----
    static int ColWidthTwips(int col);
    std::string GridText(int row, int col) const;
    // Body numbers are right-aligned; "-", the bars and the headings centred.
    bool IsRightAligned(int row, int col) const;

private:
    DiagonalBarData bars_;
    std::array<SlabFaceBars, 3> faces_{};
    int section_ = 0;
    std::int32_t unitSystem_ = 1;
};

}  // namespace pier
