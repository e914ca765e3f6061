#include "pier/report/tables/rc/column_case_tables.h"

#include "common/model/globals.h"
#include "common/rc/materials/rc_member.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/column/sections/column_moment_root.h"
#include "pier/model/tarvo_pcalc.h"

namespace pier {

namespace {

constexpr std::int32_t kAnchoragePosition = 0x4;

// The column's results stand in the list of their direction; the cases come from it too.
report::MemberCaseTables::CaseSource ColumnCases(int direction) { return {direction, direction, 1}; }

}  // namespace

int ColumnCaseTables::PrintColumnSectionChangeStressTable(graphics::DrawingSurface* surface,
                                                          graphics::Point& position, int direction, int number,
                                                          int firstCase, int lastCase) const {
    const CColumnMomentRoot* record = Model().GetColumnInfo().FindChangeSection(direction, number, 1);
    // The first line of cases starts with the sign note: L + 2 mm counted in both passes, y moved
    // past it only when drawn (measuring keeps the position, as every writer's does).
    const int noteHeight = firstCase == 0 ? Pitch() + Mm(2.0) : 0;
    if (firstCase == 0)
        MarkupLine(surface, position.x, position.y, "※@RD[σ][c]は圧縮を＋、@RD[σ][s]/@RD[σ][s]'は引張を＋とします。");
    if (surface) position.y += noteHeight;
    const bool anchorage = record != nullptr && !IsNewerEdition() && record->HasKind(kAnchoragePosition);
    const char* caption = anchorage ? kChangeCaption : "曲\nげ\nに\n対\nす\nる\n照\n査";
    const int table = PrintStressCaseTable(surface, position, record, ColumnCases(direction), caption, anchorage,
                                           firstCase, lastCase);
    return table < 0 ? table : table + noteHeight;
}

int ColumnCaseTables::PrintColumnMinRebarTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                               const CRcMember& member, int direction, int number, int columnMember,
                                               int firstCase, int lastCase) const {
    const CColumnMomentRoot* record =
        surface ? Model().GetColumnInfo().FindChangeSection(direction, number, 1) : nullptr;
    return PrintMinRebarCaseTable(surface, position, member, record, ColumnCases(direction), columnMember, firstCase,
                                  lastCase, true);
}

}  // namespace pier
