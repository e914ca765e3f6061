/*
 * Lays out and draws two tables with one column per load case to the right of four caption
 * columns: a stress check and a minimum-rebar check. Both printers size the table first and return
 * its height when there is no surface; otherwise they fill the case header, the value rows and the
 * column widths, then draw. EffectiveMinRebarRule turns the member's rule and the edition into a
 * form from 1 to 4. GetMinRebarTableShape and PrintMinRebarCaseTable both switch on that form, so
 * a row added to a filler must also be counted in the shape.
 */
#include "common/report/rc/member_case_tables.h"

#include "common/model/globals.h"
#include "common/rc/materials/rc_member.h"
#include "common/rc/positions/rc_result_root.h"
#include "common/report/table/print_table.h"

namespace report {

namespace {

// Edition numbers are compared by order as well as by equality, so their sequence matters: with
// rule 0, edition 0 gives form 2, editions 1 and 2 give form 3, and 3 or more gives form 4.
constexpr int kMctS55 = 0;
constexpr int kMctH8 = 3;
constexpr int kMctColumnMember = 1;

constexpr std::uint32_t MctBit(int row) { return 1u << row; }

}  // namespace

// An explicit rule from 1 to 4 wins whatever the edition, so rule 2 stays 2 even in edition 3.
int MemberCaseTables::EffectiveMinRebarRule(int rule, int edition) {
    if (rule >= 1 && rule <= 4) return rule;
    if (edition >= kMctH8) return 4;
    return edition == kMctS55 ? 2 : 3;
}

// The row count is 4 header rows, the filler's value rows and one judgement row: the rule 1 column
// form has 4 + 17 + 1 = 22. A tall bit marks a row whose text takes two lines, either a fraction
// or a two-line judgement. There the fraction is value row 14, hence table row 4 + 14 = 18, and
// the judgement is row 21. Inserting a value row shifts these bits.
MemberCaseTables::MinRebarShape MemberCaseTables::GetMinRebarTableShape(int rule, int member, int edition) {
    const bool column = member == kMctColumnMember;
    switch (EffectiveMinRebarRule(rule, edition)) {
    case 1: return column ? MinRebarShape{22, MctBit(18) | MctBit(21)} : MinRebarShape{17, MctBit(16)};
    case 2: return column ? MinRebarShape{13, MctBit(10)} : MinRebarShape{9, 0};
    case 3: return column ? MinRebarShape{13, MctBit(10)} : MinRebarShape{15, 0};
    default: return column ? MinRebarShape{16, MctBit(11) | MctBit(12)} : MinRebarShape{17, MctBit(16)};
    }
}

void MemberCaseTables::SetCaseColumnWidths(CPrintTable& table) const {
    const int blank = Blank();
    table.SetColumnWidth(0, 3 * blank);
    table.SetColumnWidth(1, 24 * blank);
    table.SetColumnWidth(2, 7 * blank);
    table.SetColumnWidth(3, 7 * blank);
    for (int c = 4; c < table.GetColumnCount(); ++c) table.SetColumnWidth(c, kCaseBlanks * blank);
}

// The column count is four captions plus the cases, both ends included: cases 3 to 6 give 6 - 3 +
// 5 = 8 columns.
int MemberCaseTables::PrintStressCaseTable(graphics::DrawingSurface* surface, const graphics::Point& position,
                                           const CRcResultRootBase* section, const CaseSource& source,
                                           std::string_view caption, bool anchorage, int firstCase,
                                           int lastCase) const {
    auto table = NewTable(anchorage ? 24 : 14, lastCase - firstCase + 5, Row12());
    // Measuring ends before the section is looked at, so a height is returned even for a null
    // section.
    if (!surface) return TableHeight(*table);
    if (section == nullptr) return -1;
    if (!FillCaseHeaderRows(*surface, *section, source.headerDirection, firstCase, lastCase, *table,
                            source.headerMode, -1))
        return -1;
    if (!FillStressRows(*section, caption, source.list, firstCase, lastCase, *table, 4, true, 1)) return -1;
    if (anchorage &&
        !FillStressRows(*section, kAnchorageCaption, source.list, firstCase, lastCase, *table, 14, true, 0))
        return -1;
    SetCaseColumnWidths(*table);
    return DrawTable(*surface, *table, position.x, position.y);
}

int MemberCaseTables::PrintMinRebarCaseTable(graphics::DrawingSurface* surface, const graphics::Point& position,
                                             const CRcMember& member, const CRcResultRootBase* section,
                                             const CaseSource& source, int columnMember, int firstCase,
                                             int lastCase, bool bd002) const {
    const int rule = member.m_material.m_nMinRebarStandard;
    const MinRebarShape shape = GetMinRebarTableShape(rule, columnMember, g_CodeEdition);
    auto table = NewTable(shape.rows, lastCase - firstCase + 5, Row12());
    // Tall rows are set before the measuring return, because they change the height. Multiplying
    // before dividing keeps the fraction in integers: a font height of 35 gives 840 / 10 = 84.
    for (int r = 0; r < shape.rows; ++r)
        if (shape.tallRows & MctBit(r)) table->SetRowHeight(r, FontHeight() * 24 / 10);
    if (!surface) return TableHeight(*table);
    if (section == nullptr) return -1;
    if (!FillCaseHeaderRows(*surface, *section, source.headerDirection, firstCase, lastCase, *table,
                            source.headerMode, -1))
        return -1;
    int first = 0, last = 0;
    member.GetMinRebarFlags(first, last);
    const bool column = columnMember == kMctColumnMember;
    // The member read otherwise than its range begins takes the other required-rebar record.
    const int record = (column ? 1 : 0) != first ? 1 : 0;
    const char* caption = column ? "柱\n部\n材" : "梁\n部\n材";
    const int list = source.list;
    const CRcResultRootBase& s = *section;
    // Must resolve the same rule and edition as the shape above, or rows would fall outside the
    // table. The column fillers take the record before the first row; both are ints, so swapping
    // them would still compile.
    switch (EffectiveMinRebarRule(rule, g_CodeEdition)) {
    case 1:
        if (column)
            FillCombinedMinRebarRows(*table, record, 4, caption, member, s, list, firstCase, lastCase);
        else
            FillMinRebarRowsFailureMoment(*table, 4, caption, member, s, list, firstCase, lastCase);
        break;
    case 2:
        if (column)
            FillAxialMinRebarRows(*table, record, 4, caption, s, list, firstCase, lastCase);
        else
            FillMinRebarRowsFourThirds(*table, 4, caption, s, list, firstCase, lastCase, bd002);
        break;
    case 3:
        if (column)
            FillAxialMinRebarRows(*table, record, 4, caption, s, list, firstCase, lastCase);
        else
            FillMinRebarRowsCrackingMoment(*table, 4, caption, member, s, list, firstCase, lastCase);
        break;
    default:
        if (column)
            FillAxialMinRebarRowsUltimate(*table, record, 4, caption, member, s, list, firstCase, lastCase);
        else
            FillMinRebarRowsUltimateMoment(*table, 4, caption, member, s, list, firstCase, lastCase);
        break;
    }
    SetCaseColumnWidths(*table);
    return DrawTable(*surface, *table, position.x, position.y);
}

}  // namespace report
