#pragma once
// The stress-strain curves of the column's level-2 sections for one direction (the first part of a
// direction section in the detailed print): per level-2 section j the parameter table under the
// position line, the first one under the direction's heading "%sの照査" and the subsection
// "応力ひずみ曲線", then the curve in a box 60 mm high.
//
// Writers (page_flow.h): (surface or null, y, ..., first on page) → height; -1 for a section the
// direction does not hold.

#include "pier/report/tables/common/table_writer.h"

class CRcSegmentStressData;

namespace pier {

class CPierColumnInfo;

class ColumnLevel2StressStrain : public TableWriter {
public:
    using TableWriter::TableWriter;

    // Level-2 sections of the direction: its records with lateral ties, else 1.
    int SectionCount(int d) const;
    int PrintStressStrainSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo, int d, int j,
                                 int firstOnPage);
    int PrintStressStrainTable(graphics::DrawingSurface* surface, graphics::Point& position, bool lateralTies,
                               const CRcSegmentStressData& data);
    int PrintStressStrainFigure(graphics::DrawingSurface* surface, int y, int d, int j, int firstOnPage);
    // The curve of a stress-strain record in its box (5 mm below y unless first on the page, 60 mm
    // high, 100 mm wide and centred), drawn with the column's level-2 segment data.
    int PrintStressStrainCurve(graphics::DrawingSurface* surface, int y, const CRcSegmentStressData& data,
                               int firstOnPage);
    // Rows of the table: 12 / 9 with lateral ties from / before H8, else 5 / 4.
    static int TableRows(bool lateralTies, int edition);
    // Whether the column's stress-strain records come from the law of the concrete the ties confine
    // (the segment's "応力ひずみ曲線"), in any edition: the table's labels and its tie rows follow it.
    static bool ConfinedLaw(const CPierColumnInfo& column);
};

}  // namespace pier
