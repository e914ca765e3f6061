/*
 * Stacks the blank lines, heading and table of the requested part from y downwards and returns the
 * height used, in the measuring pass as in the drawing pass.
 */
#include "common/report/tables/member_material_parts.h"

#include "common/report/layout/report_page.h"
#include "common/report/tables/material_tables.h"

namespace report {

int PrintMemberMaterialPart(const ReportPage& page, MaterialTables& tables, graphics::DrawingSurface* surface, int y,
                            int part, int member, bool firstOnPage, const MemberMaterialHeading& heading) {
    if (part < 0 || part >= kMemberMaterialParts) return -1;
    const int pitch = page.Metrics().linePitch;
    int at = y;
    if (part == 0) {
        at += firstOnPage ? 0 : 2 * pitch;
        at += heading(surface, at) + pitch;
    } else {
        at += firstOnPage ? 0 : pitch;
    }
    graphics::Point table{page.MmToLogical(8.0), at};
    const int height = part == 0   ? tables.PrintConcreteAllowableTable(surface, table, member)
                       : part == 1 ? tables.PrintRebarAllowableTable(surface, table, member)
                                   : tables.PrintElasticModulusTable(surface, table, member);
    // Adds the returned height and not table.y, which the concrete table moves by its unit line
    // only. With pitch 50, y 1000, a heading of 80 and a table of 400, part 0 lower on a page
    // gives 100 + 80 + 50 + 400 = 630.
    return height < 0 ? height : at - y + height;
}

}  // namespace report
