#pragma once
// The reinforcement of the column's level-2 sections (one per check section: the column base and
// each section change), as the design conditions of the level-2 check show it: a heading with the
// section figure, then face by face the bar-layer table and, for the layered level-2 sections
// (rectangle and rounded rectangle, whose bars are placed one by one), the positions of the bars.
//
// Faces are numbered as everywhere in the column: 0 the end side ("終点側"), 1 the start side
// ("起点側"), 2 the left side, 3 the right side. A circle, an oval or a rounded rectangle with a core
// has one table for the whole section (face 0, no heading).
//
// Writers (page_flow.h): (surface or null, y, ..., first on page) → height; 0 when they do not
// apply; -1 for a section the column does not hold. Texts and tables stand at 8 mm.

#include "pier/report/tables/common/table_writer.h"
#include "pier/report/tables/rc/column_rebar_tables.h"

#include <string>

namespace pier {

class CColumnSteelArrangeInfoLevel2;

class ColumnLevel2SectionLayout : public TableWriter {
public:
    explicit ColumnLevel2SectionLayout(PierReportContext& context);
    void SetObserver(TableObserver* observer);

    // The column's level-2 sections (check sections).
    int SectionCount() const;
    // "配筋断面" and "■柱基部" (n = 0) or "■第 n 断面変化位置(柱基部から h m)", then the section
    // with its bars in a box 50 mm high, 5 mm below the heading: height = 55 mm + the lines.
    int PrintColumnLevel2SectionFigure(graphics::DrawingSurface* surface, int y, int n, int firstOnPage);
    // The bar layers of face k: "[side]" over the table, one blank line above unless it is face 0
    // first on its page; 0 for faces 1..3 of a section drawn as a whole.
    int PrintColumnLevel2RebarTable(graphics::DrawingSurface* surface, int y, int n, int k, int firstOnPage);
    // Bars first..last of every layer of face k of a layered section (0 for other sections); the
    // first chunk opens with "[左側(1) ～ 右側(N)] (※断面中心を０とし、…)".
    int PrintColumnLevel2BarPositions(graphics::DrawingSurface* surface, int y, int n, int k, int first, int last,
                                      int firstOnPage);
    // Rows of the bar-position table of face k (the most bars in one layer).
    int BarRowCount(int n, int k) const;

    // "[終点側]", "[起点側]", "[左側]", "[右側]" for faces 0..3.
    static std::string FaceHeading(int k);
    // The caption of the bar-position table of face k with N rows.
    static std::string BarPositionCaption(int k, int rows);

private:
    CColumnSteelArrangeInfoLevel2* Section(int n) const;

    ColumnRebarTables rebar_;
};

}  // namespace pier
