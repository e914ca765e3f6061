#pragma once
// The two tables of every section change of the wall (竪壁) in the detailed bending check: how the
// cut-off position was found (where the bars are no longer needed, the shear and stress criteria,
// the lap length, the anchorage found and decided; per face 前面側 / 背面側 and the adopted value),
// and the stress check at the two critical heights of each face. A face without a governing case at
// the wall base shows "-" throughout. Section 0, the wall base, has no such tables.
//
// Block writers (surface or null, y, section, first on page) → height: one line of gap unless first
// on its page, then the caption line and the table at 1 mm. -1 while drawing when the section's
// check root or section-change record is missing.

#include "common/report/writer/table_writer.h"

#include <string>

class CPrintTable;

namespace abutment {

class AbutmentReportContext;
class CWallChangeInfo;
class CWallMomentRoot;

class WallChangeTables : public report::TableWriter {
public:
    explicit WallChangeTables(AbutmentReportContext& context);

    int PrintSectionChangePositionBlock(graphics::DrawingSurface* surface, int y, int section, int firstOnPage);
    int PrintSectionChangeStressBlock(graphics::DrawingSurface* surface, int y, int section, int firstOnPage);
    // The tables at (x, y): the caption, one line, the table; the height of both.
    int PrintSectionChangePositionTable(graphics::DrawingSurface* surface, const graphics::Point& position,
                                        int section);
    int PrintSectionChangeStressTable(graphics::DrawingSurface* surface, const graphics::Point& position,
                                      int section);

    // 15 rows with the τa2 rows (section-change method B), else 11.
    int PositionRowCount() const;
    // Whether the face (0 front, 1 back) has a governing case at the wall base.
    bool FaceHasCase(int face) const;

private:
    AbutmentReportContext& abutment_;
};

}  // namespace abutment
