/*
 * Prints the wall's bending, minimum-rebar and shear tables from results the checks have stored.
 * The two bending tables hand the section's record to shared case-table printers, while the shear
 * tables are filled cell by cell here. Both shear tables start with the same force rows and
 * continue with either the resisting-shear rows or the check rows. The edition and the wall's
 * axial-correction option decide which rows exist, so the row counts, the start rows and the
 * fillers must change together. With a null surface only the height is worked out, before any
 * shear case is looked up.
 */
#include "abutment/report/chapters/wall/wall_result_tables.h"

#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/wall/wall_info.h"
#include "common/model/globals.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"

#include <string>

namespace abutment {

namespace {

constexpr int kWrtFlagCaption = cell::kKeepTextRight | cell::kMergeRight | cell::kMiddle | cell::kLeft;  // 2321
constexpr int kWrtFlagSpanCentre = cell::kMergeRight | cell::kDefault;                                   // 274
constexpr int kWrtFlagSpanLeft = cell::kMergeRight | cell::kLeftMiddle;                                  // 273
constexpr int kWrtH8 = 3;
constexpr int kWrtFactor = -1;  // a factor: "-" in the unit column

// The wall's check sections hold their results in one list; their cases are the bridge axis's.
constexpr report::MemberCaseTables::CaseSource kWallCases{-1, 0, 0};

// Row counts, the extra shear row, the correction rows and one symbol all hang on this test, so
// the parts of a table switch layout together.
bool WrtNewer() { return g_CodeEdition >= kWrtH8; }
// Serves moments and forces as well as lengths. A value of 12.34 prints as 12.3 when g_UnitSystem
// is non-zero and as 12.34 when it is zero; stresses go the other way and gain a decimal.
const char* WrtLength() { return g_UnitSystem != 0 ? "%10.1f" : "%10.2f"; }
const char* WrtStress() { return g_UnitSystem != 0 ? "%10.3f" : "%10.2f"; }
const char* WrtArea() { return g_UnitSystem != 0 ? "%10.1f" : "%10.3f"; }

}  // namespace

int WallResultTables::BendingColumnsPerLine() const { return GetBendingTableColumnsPerLine(Mm(1.0)); }

int WallResultTables::ShearColumnsPerLine() const { return GetCaseTableColumnsPerLine(Mm(1.0)); }

int WallResultTables::PrintWallBendingResultTable(graphics::DrawingSurface* surface, const graphics::Point& position,
                                                  int section, int firstCase, int lastCase) const {
    // The record is fetched only for drawing. While measuring, root is null by design, and the
    // shared printer has to give the height without it.
    const CWallMomentRoot* root = surface ? abutment_.Model().GetWallInfo().GetMomentRoot(section) : nullptr;
    // Section 0 is the wall base; a higher index is a section change, which takes another caption
    // and the taller form of the table.
    const bool change = section > 0;
    return PrintStressCaseTable(surface, position, root, kWallCases, change ? kChangeCaption : kBaseCaption, change,
                                firstCase, lastCase);
}

int WallResultTables::PrintWallMinRebarTable(graphics::DrawingSurface* surface, const graphics::Point& position,
                                             const CRcMember& member, int section, int check, int firstCase,
                                             int lastCase) const {
    const CWallMomentRoot* root = surface ? abutment_.Model().GetWallInfo().GetMomentRoot(section) : nullptr;
    // The wall's rule-2 beam form names its minimum "0.005･b･d".
    return PrintMinRebarCaseTable(surface, position, member, root, kWallCases, check, firstCase, lastCase, false);
}

// Four force rows, or five with the extra shear row of the older layout, plus the three rows of
// FillWallResistingShearRows.
int WallResultTables::ResistingShearRowCount() const { return WrtNewer() ? 7 : 8; }

// Must equal what the two fillers write. Newer: 4 force rows, 3 basic, 3 correction, 5 allowable
// and rebar rows and the verdict make 16. Older: 5 + 3 + 5 + 1 = 14. The axial correction adds two
// rows to either, giving 18 or 16.
int WallResultTables::ShearCaseRowCount() const {
    const int rows = WrtNewer() ? 16 : 14;
    return abutment_.Model().GetWallInfo().m_nAxialCorrection != 0 ? rows + 2 : rows;
}

// Columns 0 to 2 hold caption, symbol and unit; the position columns after them share one width.
// The print methods call this only when drawing, after the measuring pass has already returned its
// height.
void WallResultTables::SetShearWidths(CPrintTable& table) const {
    const int blank = Blank();
    table.SetColumnWidth(0, 17 * blank);
    table.SetColumnWidth(1, 7 * blank);
    table.SetColumnWidth(2, 7 * blank);
    for (int c = 3; c < table.GetColumnCount(); ++c) table.SetColumnWidth(c, kCaseBlanks * blank);
}

void WallResultTables::SetShearRowHead(CPrintTable& table, int row, const char* caption, const char* symbol,
                                       int unitKind) const {
    table.SetCell(row, 0, caption, kWrtFlagCaption);
    table.SetCell(row, 1, symbol, cell::kLeftMiddle);
    // The factor marker is tested first, so that UnitText is not asked for the unit of -1.
    table.SetCell(row, 2, unitKind == kWrtFactor ? std::string("-") : UnitText(unitKind), cell::kDefault);
}

// Fills rows 0 to 3, and row 4 only when withoutSh is false. The callers therefore start the next
// block at row 4 or 5 and must pass a start row that matches this flag.
int WallResultTables::FillWallShearForceRows(const CWallShearCaseInfo& shearCase, int first, int last,
                                             CPrintTable& table, bool withoutSh) const {
    table.SetCell(0, 0, "壁基部からの位置", kWrtFlagSpanCentre);
    table.SetCell(0, 1, "", cell::kDefault);
    SetShearRowHead(table, 1, "曲げモーメント", "Ｍ", 37);
    SetShearRowHead(table, 2, "軸力", "Ｎ", 17);
    SetShearRowHead(table, 3, "せん断力", "Ｓ", 17);
    if (!withoutSh) SetShearRowHead(table, 4, "", "@RD[Ｓ][h]", 17);
    for (int j = first; j <= last; ++j) {
        // The cast gives null both for a position that does not exist and for one of another type.
        // The 0 returned then makes the print method leave with -1 before DrawTable, so a
        // half-filled table is not drawn.
        const auto* position = dynamic_cast<const CWallShearInfo*>(shearCase.GetPosition(j));
        if (position == nullptr) return 0;
        // Three head columns come first, and a run may start in mid-list: with first = 4, position
        // 6 goes into column 5.
        const int column = 3 + j - first;
        const CRcBeamShearResult& r = position->m_result;
        // The unit stands beside the number because this row's unit column gets no text.
        table.SetCell(0, column, Number("%10.3f", position->m_dHeight) + " m", cell::kRightMiddle);
        table.SetCell(1, column, Number(WrtLength(), r.m_dMoment), cell::kRightMiddle);
        table.SetCell(2, column, Number(WrtLength(), r.m_dAxialForce), cell::kRightMiddle);
        table.SetCell(3, column, Number(WrtLength(), r.m_dShear), cell::kRightMiddle);
        if (!withoutSh) table.SetCell(4, column, Number(WrtLength(), r.m_dSh), cell::kRightMiddle);
    }
    return 1;
}

int WallResultTables::FillWallResistingShearRows(const CWallShearCaseInfo& shearCase, int firstRow, int first,
                                                 int last, CPrintTable& table) const {
    SetShearRowHead(table, firstRow, "", "@RD[Ｓ][c]", 17);
    SetShearRowHead(table, firstRow + 1, "", "@RD[Ｓ][s]", 17);
    SetShearRowHead(table, firstRow + 2, "", "@RD[Ｓ][c]+@RD[Ｓ][s]", 17);
    for (int j = first; j <= last; ++j) {
        const auto* position = dynamic_cast<const CWallShearInfo*>(shearCase.GetPosition(j));
        if (position == nullptr) return 0;
        const int column = 3 + j - first;
        const CRcBeamShearResult& r = position->m_result;
        table.SetCell(firstRow, column, Number(WrtLength(), r.m_dSc), cell::kRightMiddle);
        table.SetCell(firstRow + 1, column, Number(WrtLength(), r.m_dSs), cell::kRightMiddle);
        // The sum is formed from the unrounded parts, so it can differ in the last digit from the
        // printed ones: 10.04 + 10.04 with one decimal shows 10.0, 10.0 and 20.1.
        table.SetCell(firstRow + 2, column, Number(WrtLength(), r.m_dSc + r.m_dSs), cell::kRightMiddle);
    }
    return 1;
}

// One list of rows drives both the headings and the values, so the two cannot get out of order. A
// new quantity needs an enum value, a list entry and a case in the switch, and ShearCaseRowCount
// must grow with it.
int WallResultTables::FillWallShearCheckRows(const CWallShearCaseInfo& shearCase, int firstRow, int first, int last,
                                             CPrintTable& table, bool correctionRows, bool moRows) const {
    const CAbutTWallInfo& wall = abutment_.Model().GetWallInfo();
    enum Quantity { B, D, TauM, Ce, Pt, Cpt, Mo, CN, TauA1, TauA2, SigmaSa, Aw, Awn, Verdict };
    struct Row {
        Quantity q;
        const char* caption;
        const char* symbol;
        int unit;
    };
    std::vector<Row> rows = {{B, "部材幅", "ｂ", 4}, {D, "有効高", "ｄ", 4}, {TauM, "平均せん断応力度", "@RD[τ][m]", 21}};
    if (correctionRows) {
        rows.push_back({Ce, "補正係数", "@RD[Ｃ][e]", kWrtFactor});
        rows.push_back({Pt, "引張鉄筋比", "@RD[ｐ][t]", 45});
        rows.push_back({Cpt, "補正係数", "@RD[Ｃ][pt]", kWrtFactor});
    }
    // The caller derives moRows from the same wall option that adds two rows in ShearCaseRowCount;
    // the two tests must stay alike or the verdict lands on the wrong row.
    if (moRows) {
        rows.push_back({Mo, "", "@RD[Ｍ][o]", 37});
        // Both layouts print the same stored value, m_dCN; only the symbol differs.
        rows.push_back({CN, "補正係数", WrtNewer() ? "@RD[Ｃ][N]" : "α", kWrtFactor});
    }
    rows.push_back({TauA1, "許容せん断応力度", "@RD[τ][a1]", 21});
    rows.push_back({TauA2, "許容せん断応力度", "@RD[τ][a2]", 21});
    rows.push_back({SigmaSa, "許容引張応力度", "@RD[σ][sa]", 21});
    rows.push_back({Aw, "使用鉄筋量", "@RD[Ａ][w]", 5});
    rows.push_back({Awn, "必要鉄筋量", "@RD[Ａ][wn]", 5});
    // The verdict follows the last listed quantity. In the newer layout without axial correction,
    // 11 quantities from row 4 put it on row 15, the last of 16.
    const int verdictRow = firstRow + static_cast<int>(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        SetShearRowHead(table, firstRow + static_cast<int>(i), rows[i].caption, rows[i].symbol, rows[i].unit);
    // Columns 0 and 1 both merge to the right, so the heading spans all three head columns and
    // column 2 ends the span.
    table.SetCell(verdictRow, 0, "判定", kWrtFlagSpanCentre);
    table.SetCell(verdictRow, 1, "", kWrtFlagSpanLeft);
    table.SetCell(verdictRow, 2, "", cell::kDefault);

    for (int j = first; j <= last; ++j) {
        const auto* position = dynamic_cast<const CWallShearInfo*>(shearCase.GetPosition(j));
        if (position == nullptr) return 0;
        const int column = 3 + j - first;
        const CRcBeamShearResult& r = position->m_result;
        const auto value = [&](int row, const char* format, double v) {
            table.SetCell(row, column, Number(format, v), cell::kRightMiddle);
        };
        const auto word = [&](int row, const std::string& text) { table.SetCell(row, column, text, cell::kDefault); };
        // Starts again at firstRow for each position and steps once per list entry, in line with
        // the heading loop above.
        int row = firstRow;
        for (const Row& quantity : rows) {
            switch (quantity.q) {
            case B: value(row, WrtLength(), r.m_dB); break;
            case D: value(row, WrtLength(), r.m_dD); break;
            case TauM: value(row, WrtStress(), r.m_dTauM); break;
            case Ce: value(row, "%10.3f", r.m_dCe); break;
            case Pt: value(row, "%10.3f", r.m_dPt); break;
            case Cpt: value(row, "%10.3f", r.m_dCpt); break;
            case Mo: value(row, WrtLength(), r.m_dMo); break;
            case CN: value(row, "%10.3f", r.m_dCN); break;
            case TauA1: value(row, WrtStress(), r.m_dTauA1); break;
            case TauA2: value(row, WrtStress(), r.m_dTauA2); break;
            case SigmaSa:
                // Without shear reinforcement there is no stress to compare, so a dash stands in
                // for the allowable value; the required area below is still printed as a number.
                if (r.m_dAw > 0.0)
                    value(row, WrtStress(), r.m_dSigmaSa);
                else
                    word(row, "-");
                break;
            case Aw: {
                // A negative index means that the position has no bar range, and it must not reach
                // GetShearBarRange.
                const CRcShearStArrInfo* range =
                    position->m_nBarRange >= 0 ? wall.GetShearBarRange(position->m_nBarRange) : nullptr;
                // Needs both an area and a named range, otherwise a dash. The cell takes three
                // lines: a range named D16 with 2 sets gives "D16-2本", then the spacing after "@"
                // with its unit, then the area.
                if (r.m_dAw > 0.0 && range != nullptr)
                    table.SetCell(row, column,
                                  report::FormatText("%s-%d本\n@%s%s\n%s", range->m_strBarName.c_str(), range->m_nSets,
                                                     Number(WrtLength(), range->m_dSpacing).c_str(),
                                                     UnitText(4).c_str(), Number(WrtArea(), r.m_dAw).c_str()),
                                  cell::kRightMiddle);
                else
                    word(row, "-");
                break;
            }
            case Awn: value(row, WrtArea(), r.m_dAwn); break;
            case Verdict: break;
            }
            ++row;
        }
        word(verdictRow, r.m_nJudgement != 0 ? "OK" : "OUT");
    }
    return 1;
}

int WallResultTables::PrintWallResistingShearTable(graphics::DrawingSurface* surface, const graphics::Point& position,
                                                   int face, int firstPosition, int lastPosition) const {
    // The column count is three head columns plus last - first + 1 positions, hence + 4: positions
    // 0 to 5 need 9 columns.
    auto table = NewTable(ResistingShearRowCount(), lastPosition - firstPosition + 4, Row12());
    if (!surface) return TableHeight(*table);
    const CAbutTWallInfo& wall = abutment_.Model().GetWallInfo();
    // The face indexes the governing-shear array below, so it has to be tested first. The test
    // comes after the measuring return, so a bad face shows up only while drawing.
    if (face != 0 && face != 1) return -1;
    // A negative stored index means no governing case; it becomes a null case and the method
    // returns -1.
    const int index = wall.m_governingShear[static_cast<std::size_t>(face)].m_nShearCase;
    const CWallShearCaseInfo* shearCase = index >= 0 ? wall.GetShearCase(index) : nullptr;
    if (shearCase == nullptr) return -1;
    SetShearWidths(*table);
    const bool withoutSh = WrtNewer();
    if (!FillWallShearForceRows(*shearCase, firstPosition, lastPosition, *table, withoutSh)) return -1;
    if (!FillWallResistingShearRows(*shearCase, withoutSh ? 4 : 5, firstPosition, lastPosition, *table)) return -1;
    return DrawTable(*surface, *table, position.x, position.y);
}

int WallResultTables::PrintWallShearCaseTable(graphics::DrawingSurface* surface, const graphics::Point& position,
                                              int caseIndex, int firstPosition, int lastPosition) const {
    const CAbutTWallInfo& wall = abutment_.Model().GetWallInfo();
    const int rows = ShearCaseRowCount();
    auto table = NewTable(rows, lastPosition - firstPosition + 4, Row12());
    // "使用鉄筋量" holds three lines where a shear-bar range may be named.
    if (wall.GetShearBarRangeCount() > 0) table->SetRowHeight(rows - 3, FontHeight() * 36 / 10);
    if (!surface) return TableHeight(*table);
    const CWallShearCaseInfo* shearCase = wall.GetShearCase(caseIndex);
    if (shearCase == nullptr) return -1;
    SetShearWidths(*table);
    const bool newer = WrtNewer();
    if (!FillWallShearForceRows(*shearCase, firstPosition, lastPosition, *table, newer)) return -1;
    // The newer layout drops the extra force row and gains the correction rows, so one flag sets
    // both the start row and correctionRows.
    if (!FillWallShearCheckRows(*shearCase, newer ? 4 : 5, firstPosition, lastPosition, *table, newer,
                                wall.m_nAxialCorrection != 0))
        return -1;
    return DrawTable(*surface, *table, position.x, position.y);
}

}  // namespace abutment
