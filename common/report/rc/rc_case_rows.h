#pragma once
// The ruled case tables of the RC bending checks: one column per load case, one row per quantity.
// Columns 0 to 3 are the caption area (column 0 a vertical caption over a block of rows, column 1
// the quantity's name, column 2 its symbol in formula markup, column 3 its unit); case
// firstCase + i fills column 4 + i. These writers only fill cells: the table's builder
// (bending_check_tables.h, and the member chapters' own tables) sizes, draws and destroys it.
//
// A check position holds one stored result per load case, in one list or in one of two lists; `list`
// < 0 reads the single list. The part 1 is the result itself, 0 the anchorage-position result that a
// section-change result carries.

#include "common/report/rc/rc_report_source.h"
#include "common/report/writer/table_writer.h"

#include <string_view>

class CRcResultRootBase;
class CRcStressAnswerInfo;

namespace report {

class RcCaseRows : public TableWriter {
public:
    // The writer reads the program's load cases and options through `source`, which outlives it.
    RcCaseRows(ReportContext& context, const RcReportSource& source) : TableWriter(context), source_(source) {}

    // Width the caption area takes, in blanks (3 + 24 + 7 + 7), and the width of a case column.
    static constexpr int kCaptionBlanks = 41;
    static constexpr int kCaseBlanks = 11;

    // Case columns that fit across a body `bodyWidth` wide beside the caption area, the table
    // indented by x; at least 1, so that a chapter printing its cases line by line always advances.
    static int BendingColumnsPerLine(int bodyWidth, int blank, int x);
    // The same on the run's page.
    int GetBendingTableColumnsPerLine(int x) const;

    // Head of a quantity row: column 1 the name (left; a fraction, the first line over the second
    // with a rule between, when `fraction`), column 2 the symbol (centred), column 3 the unit text of
    // the kind, or "-" for a negative kind (centred).
    void SetResultRowHead(CPrintTable& table, int row, std::string_view name, std::string_view symbol, int unitKind,
                          bool fraction = false) const;

    // Header rows with the case numbers and names. mode 0: results from the single list, cases from
    // the pier's list of `direction`, four header rows (number, name, inertia direction, buoyancy and
    // spring); mode 1: results from list `direction`, otherwise as mode 0; mode 2: results from list
    // `direction`, cases from the cap beam's list of kind `direction`, two header rows. A negative
    // direction gives one header row of load states ("常時" / "地震時"). 1, or 0 when a stored result
    // or a load case is missing.
    int FillCaseHeaderRows(graphics::DrawingSurface& surface, const CRcResultRootBase& position, int direction,
                           int firstCase, int lastCase, CPrintTable& table, int mode, int springMode) const;

    // The stress rows from firstRow (7 rows, 10 with the axial rows) under the vertical caption, the
    // judgement row last. A case not computed shows its M (and N) and "-" below, its judgement
    // row included, in both programs. 1, or 0 when a stored result is missing.
    int FillStressRows(const CRcResultRootBase& position, std::string_view caption, int list, int firstCase,
                       int lastCase, CPrintTable& table, int firstRow, bool axial, int part) const;

    // The six required-rebar rows of a member designed by its required rebar (the cap beam as a
    // corbel): M, the lever arm ("0.85･ｄ", or "0.85･Ｈ" byHeight), σsa, Asn, the used area of the
    // position's upper bars and the judgement As ≥ Asn. 1, or 0 when a stored result is missing.
    int FillRequiredRebarRows(CRcResultRootBase& position, int firstCase, int lastCase, CPrintTable& table,
                              int firstRow, bool byHeight) const;

    // Rows of the stress block without and with the axial rows.
    static constexpr int kStressRows = 7;
    static constexpr int kAxialStressRows = 10;
    static constexpr int kRequiredRebarRows = 6;

    // Case columns of 11 blanks beside caption columns `captionBlanks` wide in a body `bodyWidth`
    // wide, the table indented by x; at least 1 (a chapter printing its cases line by line always
    // advances, however narrow the page).
    static int CaseColumnsBeside(int bodyWidth, int blank, int x, int captionBlanks);
    // The shear case tables' captions (27 + 5 + 7 blanks) and the wall's (17 + 7 + 7 blanks).
    static constexpr int kShearCaptionBlanks = 39;
    static constexpr int kWallCaptionBlanks = 31;
    int GetInertiaCaseTableColumnsPerLine(int x) const;
    int GetCaseTableColumnsPerLine(int x) const;

protected:
    const RcReportSource& Source() const { return source_; }

    // The stored bending result of case k: from the single list (list < 0) or list `list`.
    static const CRcStressAnswerInfo* StoredResult(const CRcResultRootBase& position, int list, int k, int part);
    // The vertical caption in column 0 over rows first..last.
    static void SetBlockCaption(CPrintTable& table, int first, int last, std::string_view caption);
    // "判定" over columns 1 to 3 of the row.
    static void SetJudgementHead(CPrintTable& table, int row);
    // A number right-aligned, or a word ("OK", "OUT", "-") centred.
    static void SetValue(CPrintTable& table, int row, int column, const char* format, double value);
    static void SetWord(CPrintTable& table, int row, int column, std::string_view word);
    // Formats of the value classes in the run's unit system.
    static const char* ForceFormat();   // forces and moments
    static const char* StressFormat();
    static const char* AreaFormat();

private:
    const RcReportSource& source_;
};

}  // namespace report
