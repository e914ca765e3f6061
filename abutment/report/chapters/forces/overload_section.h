#pragma once
// The section "橋台背面過載荷重による作用力" of chapter 2: the overload behind the abutment (a surface
// load on the ground over the heel) per direction and state, its intensity q, the widths B (along
// the bridge axis) and L (across it) it acts over, V = q·B·L and M = V·x, in a table without rules
// of eight rows a line pitch high. Item 0..3 = 2·direction + state (0 常時, 1 地震時); an item
// prints when a stability case of that direction and state exists.
//
// The wall chapter prints the same table for the overload on the parapet top that the wall design
// takes (use kWallUse, items 0 and 1 = the state, bridge axis only): the first state that prints
// brings the subsection heading, the sign note and the overload figure; an item prints when the
// wall takes the overload in that state.

#include "common/report/forces/force_tables.h"

namespace abutment {

class AbutmentReportContext;

class OverloadSection : public report::ForceTables {
public:
    explicit OverloadSection(AbutmentReportContext& context);

    static constexpr const char* kTitle = "橋台背面過載荷重による作用力";
    static constexpr int kItemCount = 4;
    static constexpr int kWallUse = 0;
    static constexpr int kFootingUse = 1;
    static constexpr const char* kWallSignNote = "※モーメントは竪壁前面側が引張となる方向を＋とする。";
    static constexpr double kFigureWidthMm = 120.0;
    static constexpr double kFigureHeightMm = 45.0;

    // Section writer of chapter 2 (chapter number, section number, item); 0 when the item does not apply.
    int PrintOverloadForces(graphics::DrawingSurface* surface, int y, int chapterNumber, int section, int item,
                            int firstOnPage);
    // Either use: chapter 2 (kFootingUse, section heading, subsection unused) or the wall chapter
    // (kWallUse, subsection heading).
    int PrintOverloadForces(graphics::DrawingSurface* surface, int y, int chapterNumber, int section, int subsection,
                            int item, int use, int firstOnPage);

private:
    AbutmentReportContext& abutment_;
};

}  // namespace abutment
