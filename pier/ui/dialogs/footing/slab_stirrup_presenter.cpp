/*
 * Turns a stored bar block and the bars of three slab faces into display text. Show has to come
 * first; after it the methods only format the copies it took, so a later change in the caller's
 * data needs another Show. Number formats follow the unit system, and IsRightAligned must stay in
 * step with the cells GridText fills.
 */
#include "pier/ui/dialogs/footing/slab_stirrup_presenter.h"

#include "common/model/text/name_tables.h"
#include "common/model/text/text_format.h"
#include "common/model/text/unit_label.h"
#include "pier/model/footing/footing_slab_root.h"

namespace pier {

void SlabStirrupPresenter::Show(const DiagonalBarData& bars, const std::array<SlabFaceBars, 3>& faces, int section,
                                std::int32_t unitSystem) {
    bars_ = bars;
    faces_ = faces;
    section_ = section;
    unitSystem_ = unitSystem;
}

std::string SlabStirrupPresenter::AfText() const { return FormatNumberTrimmed("%10.4f", bars_.af); }
// Awn is shown as a plain number even when it is 0; the asterisks of DiagonalBarPresenter are not
// used here.
std::string SlabStirrupPresenter::AwnText() const {
    return FormatNumberTrimmed(unitSystem_ == 1 ? "%10.1f" : "%10.3f", bars_.awn);
}
std::string SlabStirrupPresenter::AwText() const {
    return FormatNumberTrimmed(unitSystem_ == 1 ? "%10.1f" : "%10.3f", bars_.aw);
}
std::string SlabStirrupPresenter::ThetaText() const { return FormatNumberTrimmed("%10.2f", bars_.theta); }
std::string SlabStirrupPresenter::CountText() const { return FormatNumberTrimmed("%10.3f", bars_.count); }
std::string SlabStirrupPresenter::SpacingLabel() const {
    return "間隔(" + CUnitLabel(unitSystem_, 1).GetPlainText(4) + ")";
}
std::string SlabStirrupPresenter::SpacingText() const {
    return FormatNumberTrimmed(unitSystem_ == 1 ? "%10.1f" : "%10.2f", bars_.spacing);
}
std::string SlabStirrupPresenter::AreaUnitMarkup() const { return CUnitLabel(unitSystem_, 0).GetText(5); }
std::string SlabStirrupPresenter::SquareMetreMarkup() const { return CUnitLabel(unitSystem_, 0).GetText(13); }

int SlabStirrupPresenter::ColWidthTwips(int col) {
    // The widths add up to 7200 twips, which is 5 inches at 1440 twips to the inch.
    static const int kWidths[kGridCols] = {800, 1200, 1000, 1000, 1000, 1000, 1200};
    return col >= 0 && col < kGridCols ? kWidths[col] : 0;
}

// Rows 0 and 1 are headings, the second holding the units; rows 2 to 4 are the faces 0 to 2. Cells
// outside the grid give an empty string.
std::string SlabStirrupPresenter::GridText(int row, int col) const {
    CUnitLabel units(unitSystem_, 1);
    const bool si = unitSystem_ == 1;
    if (row == 0) {
        static const char* const kHeads[kGridCols] = {"断面", "配筋", "配置間隔", "配置角度", "断面積", "設置面積", "全断面積"};
        return col >= 0 && col < kGridCols ? kHeads[col] : std::string();
    }
    if (row == 1) {
        switch (col) {
        // Columns 0 and 1 have no unit and repeat the words of the first heading row.
        case 0: return "断面";
        case 1: return "配筋";
        case 2: return units.GetText(4, '(');
        case 3: return units.GetText(41, '(');
        // An area per square metre: two plain unit texts joined by hand inside one pair of
        // brackets.
        case 4: return "(" + units.GetPlainText(5) + "/" + units.GetPlainText(13) + ")";
        case 5: return units.GetText(13, '(');
        case 6: return units.GetText(5, '(');
        default: return std::string();
        }
    }
    const int r = row - kFixedRows;
    if (r < 0 || r >= 3) return std::string();
    // The name comes before the test for bars, so a face without bars still shows its section name
    // and has "-" in columns 1 to 6.
    if (col == 0) return GetFootingSectionName(MapSlabFaceIndex(section_, r), 1);
    const SlabFaceBars& f = faces_[static_cast<std::size_t>(r)];
    if (!f.hasBars) return col >= 1 && col < kGridCols ? "-" : std::string();
    switch (col) {
    case 1: return f.barName + "-" + std::to_string(f.count) + " 本";
    case 2: return FormatNumberTrimmed(si ? "%10.1f" : "%10.2f", f.spacing);
    case 3: return FormatNumberTrimmed("%10.2f", f.angle);
    case 4: return FormatNumberTrimmed(si ? "%10.2f" : "%10.4f", f.areaPerM2);
    case 5: return FormatNumberTrimmed("%10.4f", f.af);
    // Area per m² times the installation area: 993 per m² on 0.5 m² gives 496.5.
    case 6: return FormatNumberTrimmed(si ? "%10.1f" : "%10.2f", f.areaPerM2 * f.af);
    default: return std::string();
    }
}

bool SlabStirrupPresenter::IsRightAligned(int row, int col) const {
    const int r = row - kFixedRows;
    // Follows GridText: numbers start at column 2, and a face without bars holds only "-" there.
    return r >= 0 && r < 3 && col >= 2 && faces_[static_cast<std::size_t>(r)].hasBars;
}

}  // namespace pier
