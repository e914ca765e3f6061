#pragma once
// The section "橋台背面過載荷重による作用力" of chapter 2: the overload behind the abutment (a surface
// load on the ground over the heel) per direction and state, its intensity q, the widths B (along
// the bridge axis) and L (across it) it acts over, V = q·B·L and M = V·x, in a table without rules
// of eight rows a line pitch high. Item 0..3 = 2·direction + state (0 常時, 1 地震時); an item
// prints when a stability case of that direction and state exists.

#include "common/report/forces/force_tables.h"

namespace abutment {

class AbutmentReportContext;

class OverloadSection : public report::ForceTables {
public:
    explicit OverloadSection(AbutmentReportContext& context);

    static constexpr const char* kTitle = "橋台背面過載荷重による作用力";
    static constexpr int kItemCount = 4;

    // Section writer (chapter number, section number, item); 0 when the item does not apply.
    int PrintOverloadForces(graphics::DrawingSurface* surface, int y, int chapterNumber, int section, int item,
                            int firstOnPage);

private:
    AbutmentReportContext& abutment_;
};

}  // namespace abutment
