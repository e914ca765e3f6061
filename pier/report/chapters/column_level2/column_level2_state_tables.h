#pragma once
// The section properties and displacement tables that open a result block of print mode 2 in the
// column's level-2 chapter: for every calculation position of the column, table k = 0 the section
// properties, 1 the cracking moment and curvature, 2 and 3 the moment and curvature at (first)
// yield and at the ultimate state, 4 to 7 the displacements (initial, cracking, (first) yield,
// ultimate). Table 0 writes the block heading; every table's first chunk its numbered title and
// note; a table split over pages repeats its column headings, and only the chunk that reaches the
// last position has the sum row of a displacement table.
//
// PrintColumnLevel2StateTable: (surface or null, y, heading numbers, running title number, block,
// table, rows first..last, first on page) → height; 0 when the table does not apply; -1 for a table
// outside 0..7 or a missing position. Tables at x = 1 mm.

#include "pier/report/chapters/column_level2/column_level2_block.h"
#include "pier/report/report_kit.h"
#include "pier/report/tables/common/table_writer.h"

namespace pier {

class CColumnLevel2Result;

class ColumnLevel2StateTables : public TableWriter {
public:
    ColumnLevel2StateTables(PierReportContext& context, const ColumnLevel2Block& block);

    static constexpr int kTables = 8;

    // Rows of table k: the block's calculation positions, none for table 4 without an initial
    // displacement and for tables 5 and 7 from H8; -1 for k outside 0..7.
    int RowCount(const Level2Block& block, int k) const;
    // The number table k's title takes (it follows the table's kind): 1..4 for tables 0..3, then
    // counted on by the displacement tables that apply.
    static int TitleNumberOf(int k, int edition, bool initialDisplacement);
    // The title of table k.
    static std::string TableTitle(int k, int edition);
    // The number the write-up's titles continue from after the block's tables (0: no table had rows).
    int NextTitleNumber(const Level2Block& block) const;

    int PrintColumnLevel2StateTable(graphics::DrawingSurface* surface, int y, const Level2Headings& numbers,
                                    int* titleNumber, const Level2Block& block, int k, int firstRow, int lastRow,
                                    int firstOnPage);
    // The rows from firstRow that fit below y (a first row too tall for an empty page is taken alone
    // and drawn clipped, so that pages never start without end).
    RowRun FitColumnLevel2StateTable(int y, const Level2Headings& numbers, const Level2Block& block, int k,
                                     int firstRow, bool firstOnPage);

private:
    const CColumnLevel2Result* Result(const Level2Block& block) const;
    std::unique_ptr<CPrintTable> NewStateTable(const CColumnLevel2Result& r, int first, int last, int columns,
                                               int extraRows) const;
    int PrintSegmentSectionTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                 const CColumnLevel2Result& r, int first, int last);
    int PrintCrackMomentTable(graphics::DrawingSurface* surface, graphics::Point& position,
                              const CColumnLevel2Result& r, int first, int last);
    int PrintMomentCurvatureTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                  const CColumnLevel2Result& r, int state, int first, int last);
    int PrintDisplacementTable(graphics::DrawingSurface* surface, graphics::Point& position,
                               const CColumnLevel2Result& r, int state, int first, int last);

    const ColumnLevel2Block& block_;
};

}  // namespace pier
