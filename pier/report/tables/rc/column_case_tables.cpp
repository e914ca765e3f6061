#include "pier/report/tables/rc/column_case_tables.h"

#include "common/model/globals.h"
#include "common/rc/materials/rc_member.h"
#include "common/report/table/print_table.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/column/sections/column_moment_root.h"
#include "pier/model/tarvo_pcalc.h"

namespace pier {

namespace {

constexpr int kS55 = 0;
constexpr int kH8 = 3;
constexpr int kColumnMemberKind = 1;
constexpr std::int32_t kAnchoragePosition = 0x4;

// The rule the highway-bridge design code (0, or any value outside 1..4) stands for in an edition.
int EffectiveRule(int rule, int edition) {
    if (rule >= 1 && rule <= 4) return rule;
    if (edition >= kH8) return 4;
    return edition == kS55 ? 2 : 3;
}

constexpr std::uint32_t Bit(int row) { return 1u << row; }

void SetColumnWidths(CPrintTable& table, int blank) {
    table.SetColumnWidth(0, 3 * blank);
    table.SetColumnWidth(1, 24 * blank);
    table.SetColumnWidth(2, 7 * blank);
    table.SetColumnWidth(3, 7 * blank);
    for (int c = 4; c < table.GetColumnCount(); ++c) table.SetColumnWidth(c, report::RcCaseRows::kCaseBlanks * blank);
}

}  // namespace

ColumnCaseTables::MinRebarShape ColumnCaseTables::GetMinRebarTableShape(int rule, int member, int edition) {
    const bool column = member == kColumnMemberKind;
    switch (EffectiveRule(rule, edition)) {
    case 1: return column ? MinRebarShape{22, Bit(18) | Bit(21)} : MinRebarShape{17, Bit(16)};
    case 2: return column ? MinRebarShape{13, Bit(10)} : MinRebarShape{9, 0};
    case 3: return column ? MinRebarShape{13, Bit(10)} : MinRebarShape{15, 0};
    default: return column ? MinRebarShape{14, Bit(9) | Bit(10)} : MinRebarShape{17, Bit(16)};
    }
}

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
    const graphics::Point at = position;
    const bool anchorage = record != nullptr && !IsNewerEdition() && record->HasKind(kAnchoragePosition);
    const int extra = anchorage ? 10 : 0;
    auto table = NewTable(14 + extra, lastCase - firstCase + 5, Row12());
    if (!surface) return TableHeight(*table) + noteHeight;
    if (record == nullptr) return -1;
    if (!FillCaseHeaderRows(*surface, *record, direction, firstCase, lastCase, *table, 1, -1)) return -1;
    const char* caption = anchorage ? "断\n面\n変\n化\n位\n置" : "曲\nげ\nに\n対\nす\nる\n照\n査";
    if (!FillStressRows(*record, caption, direction, firstCase, lastCase, *table, 4, true, 1)) return -1;
    if (anchorage && !FillStressRows(*record, "定\n着\n位\n置", direction, firstCase, lastCase, *table, 14, true, 0))
        return -1;
    SetColumnWidths(*table, Blank());
    return DrawTable(*surface, *table, at.x, at.y) + noteHeight;
}

int ColumnCaseTables::PrintColumnMinRebarTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                               const CRcMember& member, int direction, int number, int columnMember,
                                               int firstCase, int lastCase) const {
    const int rule = member.m_material.m_nMinRebarStandard;
    const MinRebarShape shape = GetMinRebarTableShape(rule, columnMember, g_CodeEdition);
    auto table = NewTable(shape.rows, lastCase - firstCase + 5, Row12());
    for (int r = 0; r < shape.rows; ++r)
        if (shape.tallRows & Bit(r)) table->SetRowHeight(r, FontHeight() * 24 / 10);
    if (!surface) return TableHeight(*table);
    const CColumnMomentRoot* record = Model().GetColumnInfo().FindChangeSection(direction, number, 1);
    if (record == nullptr) return -1;
    if (!FillCaseHeaderRows(*surface, *record, direction, firstCase, lastCase, *table, 1, -1)) return -1;
    int first = 0, last = 0;
    member.GetMinRebarFlags(first, last);
    const bool column = columnMember == kColumnMemberKind;
    // The member read otherwise than its rule reads it takes the other required-rebar record.
    const int differs = (column ? 1 : 0) != first ? 1 : 0;
    const char* caption = column ? "柱\n部\n材" : "梁\n部\n材";
    switch (EffectiveRule(rule, g_CodeEdition)) {
    case 1:
        if (column)
            FillCombinedMinRebarRows(*table, differs, 4, caption, member, *record, direction, firstCase, lastCase);
        else
            FillMinRebarRowsFailureMoment(*table, 4, caption, member, *record, direction, firstCase, lastCase);
        break;
    case 2:
        if (column)
            FillAxialMinRebarRows(*table, differs, 4, caption, *record, direction, firstCase, lastCase);
        else
            FillMinRebarRowsFourThirds(*table, 4, caption, *record, direction, firstCase, lastCase, true);
        break;
    case 3:
        if (column)
            FillAxialMinRebarRows(*table, differs, 4, caption, *record, direction, firstCase, lastCase);
        else
            FillMinRebarRowsCrackingMoment(*table, 4, caption, member, *record, direction, firstCase, lastCase);
        break;
    default:
        if (column)
            FillAxialMinRebarRowsUltimate(*table, differs, 4, caption, member, *record, direction, firstCase, lastCase);
        else
            FillMinRebarRowsUltimateMoment(*table, 4, caption, member, *record, direction, firstCase, lastCase);
        break;
    }
    SetColumnWidths(*table, Blank());
    return DrawTable(*surface, *table, position.x, position.y);
}

}  // namespace pier
