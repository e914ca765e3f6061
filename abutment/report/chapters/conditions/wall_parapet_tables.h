#pragma once
// Two tables the parapet and wall sections place where they stand, and the wall's hoop-tie section:
//   - the parapet's arbitrary loads as the rebar calculation takes them, front face and back face:
//     "作用力 Ｈ" and "作用位置 ｙ", 3 rows × 6 columns;
//   - the hoop-tie ranges of the wall ("帯鉄筋"), from "壁基部" to "橋座", with the bar, the count,
//     the spacing and the angle (the shared hoop table, common/report/tables/hoop_table.h);
//   - the section "帯鉄筋" in its three heading forms, printed in runs of rows over pages.
// Table writers: (surface or null, position, ...) → height; drawing moves y by the height.

#include "abutment/report/tables/data_tables.h"
#include "common/report/pages/row_run.h"
#include "common/report/tables/hoop_table.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

class CPrintTable;

namespace abutment {

class WallParapetTables : public InputHeadSections {
public:
    explicit WallParapetTables(AbutmentReportContext& context);
    void SetObserver(report::TableObserver* observer);

    static const report::HoopTableWording kHoopWording;

    // Heading forms of the hoop-tie section.
    enum HoopHeading : int {
        kHoopSubsection = 0,  // the input data: subsection 4 "帯鉄筋", then one line
        kHoopPlain = 1,       // the design conditions: "帯鉄筋" at 8 mm, then two lines
        kHoopPageEdge = 2,    // the wall chapter: "帯鉄筋" at 1 mm, then two lines
    };

    // "胸壁の設計" with the subsection "オプション" and fifteen label lines; the device's installation
    // shows "***************" before edition index 3. The titles + 17 L (+ 2 L unless noGap).
    int PrintParapetOptionsSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo, bool noGap);
    // "Ｔ荷重による作用力": the gap (unless noGap), the subsection title, one line, in detailed print
    // "FigParapetTLoad.wmf" (80 × 35 mm + 3 mm), then 4 rows of name, symbol, "=", value and unit (one
    // line each): Ｔ, and ａ, ｂ, Ｗ (m), whose values are "******" with the approach slab installed.
    int PrintTLoadForceSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                               int subsectionNo, bool noGap);

    // ---- the parapet's own earth pressure (mode 0 計算, 1 係数を入力; any other mode: -1) ----
    // KA and δ entered for the ordinary and the seismic case: 3 rows of 1.5 T with grid, the
    // corner cell crossed over the label and symbol columns, "常時" and "地震時" each over its value
    // and unit. The height is known before any text is set; drawing moves y by it.
    int PrintParapetEpCoefTable(graphics::DrawingSurface* surface, graphics::Point& position);
    // "胸壁設計用土圧" of the design conditions (and the parapet chapter), item 0..3. Item 1: the gap
    // (unless first), the plain line and 2 L; computed: "土圧の種類 : 主働土圧" and 1 L, with the
    // detail switch of the design conditions the figure box 120 × 35 mm + 3 mm, then the coefficient
    // table; entered: the table above. Items 2 and 3 the backfill and level-2 tables (computed
    // only); item 0 nothing.
    int PrintParapetEarthPressure(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo, int item,
                                  bool detail, int first);
    // The input data's form, parts 1..3 (0 for another part): part 1 the gap (unless noGap), the
    // subsection "胸壁設計用土圧" and 1 L, computed in detailed print "FigParapetEpDetail2.wmf" (with the
    // approach slab) or "FigParapetEpDetail1.wmf" 80 × 35 mm + 3 mm, then the tables as above.
    int PrintParapetEpSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                              int subsectionNo, int part, bool noGap);

    // ---- the parapet's input ----
    // "受台部の構造寸法": the gap, the subsection and 1 L, in detailed print "FigParapetStruct1.wmf"
    // 80 × 35 mm + 3 mm, then 5 rows of two groups: HW, HP, HR1, HR2, HR3 | BS, BP, BR (m).
    int PrintParapetSeatSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                                int subsectionNo, bool noGap);
    // "踏掛版による作用力": the gap, the subsection and 1 L, in detailed print
    // "FigParapetCushionSlabForce2.wmf" (forces entered) or "FigParapetCushionSlabForce.wmf", then Ｒv
    // and Ｒh (entered) or Ｌo, Ｌ, ｗ1, ｗ2 and ｋh (from the dimensions), one line each.
    int PrintApproachSlabForceSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                                      int subsectionNo, bool noGap);
    // The fall-prevention device's forces. Input-data form: the gap, the subsection
    // "落橋防止構造による作用力", 1 L, in detailed print "FigFallingBridgeUnit2.wmf" (rectangular
    // buffer) or "FigFallingBridgeUnit1.wmf" 80 × 35 mm + 3 mm, then 7 rows, "******" where a row does
    // not apply. Second form: the gap, "落橋防止構造" at 8 mm and 2 L, in detailed print the device
    // figure's box 120 × 35 mm + 3 mm, then only the rows that apply (4 to 6).
    int PrintFallingBridgeForceSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                                       int subsectionNo, bool inputForm, bool noGap);
    // The rows of that table in the form (name, symbol; value or none), for the tests and the writer.
    struct DeviceRow {
        const char* name;
        const char* symbol;
        const char* format;  // null: "******"
        double value;
        int unitKind;        // < 0 the unit text below
        const char* unit;
    };
    std::vector<DeviceRow> DeviceRows(bool inputForm) const;

    // ---- the wall's input ----
    // "竪壁の設計" with "オプション" and fifteen label lines; rows 12..15 (the section change, the lap
    // length la, the smallest welded bar, α) show their values before edition index 3 only. The
    // titles + 17 L (+ 2 L unless noGap).
    int PrintWallOptionsSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo, bool noGap);
    // The fifteen (label, value) rows; a null value prints "*****".
    std::vector<std::pair<const char*, std::optional<std::string>>> WallOptionRows() const;

    // The widest texts of a five-column name, symbol, "=", value and unit table.
    struct SymbolWidths {
        int name = 0, symbol = 0, value = 0, unit = 0;
    };
    // One row of that table: the value by `format` with leading blanks trimmed, "******" without a
    // format; in text mode ":" and the text (joined with the unit column) instead of the symbol, "="
    // and value. Raises the widths by the row's texts.
    void SetSymbolValueRow(graphics::DrawingSurface& surface, CPrintTable& table, int row, const char* name,
                           const char* symbol, const char* format, double value, const char* unit,
                           SymbolWidths& widths, bool textMode = false, const char* text = nullptr) const;
    // The columns their widest text + 2 mm, "=" its own width + 2 mm.
    void ApplySymbolWidths(graphics::DrawingSurface& surface, CPrintTable& table, const SymbolWidths& widths) const;

    // 3 rows of 1.5 T; the front-face and back-face results of the parapet's arbitrary loads.
    int PrintParapetAnyloadTable(graphics::DrawingSurface* surface, graphics::Point& position);
    // "任意荷重" of the parapet. Input-data form: the gap (unless noGap), subsection title, one line,
    // in detailed print the figure file "FigParapetAnyload.wmf" (80 × 30 mm + 3 mm); the second form
    // (design conditions): the gap, "胸壁設計用任意荷重" at 8 mm and two lines, in detailed print the
    // load figure's box (120 × 35 mm + 3 mm). Then the table above at 8 mm.
    int PrintParapetAnyloadSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                                   int subsectionNo, bool inputForm, bool noGap);
    // The wall's hoop ranges first..last (last < 0: the last range); with first = 0 the line
    // "断面数   : %d 断面" above; no range: "※帯鉄筋は設定されていません。" and one line. -1 when a
    // range record is missing.
    int PrintHoopBarRowsTable(graphics::DrawingSurface* surface, graphics::Point& position, int firstRow,
                              int lastRow);
    // The section: two lines of gap above a first run (unless noGap), the heading of the form for a
    // first run, then the rows at (8 mm, y). A negative table height is passed on.
    int PrintHoopBarTable(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo, int firstRow,
                          int lastRow, int headingForm, bool noGap);
    // The rows from firstRow that fit below y: 1 with lastRow the last of them (tooSmall set when not
    // even firstRow fits: the caller starts a new page for it); 0 when nothing is left from firstRow,
    // or on a missing record (error set).
    int FitHoopBarRows(int y, int firstRow, int& lastRow, bool& tooSmall, bool& error, int headingForm,
                       bool noGap);

    // The chapters' probe: the run from firstRow that the page takes (FitHoopBarRows; a row too
    // big for the room waits for the next page unless the page is still empty).
    report::RowRun HoopBarRun(int y, int firstRow, bool firstOnPage, int chapterNo, int sectionNo, int headingForm);

    // The wall's ranges as rows of the shared table; false when a record is missing.
    bool HoopRows(std::vector<report::HoopRow>& rows) const;

private:
    // The rows as a five-column name, symbol, "=", value and unit table at (8 mm, y), one line each.
    int SymbolValueTable(graphics::DrawingSurface* surface, int y, const std::vector<DeviceRow>& rows);

    report::HoopTable hoops_;
};

}  // namespace abutment
