#pragma once
// The section-change write-ups of the column's level-1 bending check and the stress-strain parts of
// its check sections:
//  - per section change (detailed print): the table of how its position was found (by the yield
//    moments from H8 on; before, by the stresses, with the rows of the second shear criterion when
//    the column's section-change method asks for them), then the stresses at the two positions of
//    the calculation (before H8) or the yield state at the anchorage position (from H8);
//  - per check section, from H8 on and with more than one check section: the concrete's
//    stress-strain parameters and curve of the section, and its yield-moment table.
//
// Sides: a rectangular-like section has a column per side (起点側, 終点側; 左側, 右側) unless the
// direction's bars are symmetric, when one column stands for both ("起・終点側" / "左・右側" in the
// stress tables, "橋軸方向" / "直角方向" in the position table); other shapes have one column per
// direction. A side whose bars do not change, or without a governing case, shows "-".
//
// Writers (page_flow.h): (surface or null, y, ..., first on page) → height; 0 with nothing to print;
// -1 when the section-change record is missing.

#include "pier/report/chapters/column_level2/column_level2_stress_strain.h"
#include "pier/report/tables/common/table_writer.h"

#include <optional>
#include <string>
#include <vector>

namespace pier {

class CColumnMomentRoot;

class ColumnLevel1Changes : public TableWriter {
public:
    explicit ColumnLevel1Changes(PierReportContext& context);
    void SetObserver(TableObserver* observer);

    // A table of the write-up as texts: the head row (a caption over the caption, symbol and, when
    // headSpansUnit, unit columns; the unit column's head; the value columns' heads), then the rows.
    struct Table {
        std::string title;
        std::string captionHead;
        std::string unitHead;
        bool headSpansUnit = false;
        std::vector<std::string> heads;
        struct Row {
            std::string caption, symbol, unit;
            std::vector<std::string> values;  // one per head
            bool formula = false;             // the caption runs over the symbol column, right-aligned
            bool spansUnit = false;           // the caption runs over the symbol and unit columns
        };
        std::vector<Row> rows;
    };

    // Section changes of the direction that the write-up walks: 1 .. ChangeCount(d) - 1.
    int ChangeCount(int direction) const;
    // The position table of section change l; none when the record or its change data is missing.
    std::optional<Table> PositionTable(int direction, int l) const;
    // The stress table (before H8, which 0 only) or the yield-moment table (from H8) of section change
    // `section` (which 0) or of check section `section` (which 1); none when there is no such table
    // or record.
    std::optional<Table> StressTable(int direction, int section, int which) const;

    // Title line "第 %d 断面変化位置(柱基部から %s m)" and the position table of section change l.
    int PrintSectionChangePositions(graphics::DrawingSurface* surface, int y, int direction, int l, int firstOnPage);
    // Title line and the stress or yield-moment table; 0 when the edition has none for `which`.
    int PrintSectionChangeStresses(graphics::DrawingSurface* surface, int y, int direction, int section, int which,
                                   int firstOnPage);

    // The stress-strain parts 4..6 of check section c print (from H8, more than one check section).
    bool HasStressStrainParts() const;
    // Part 4 "■応力ひずみ曲線" and the parameter table, 5 the curve, 6 the yield-moment table; 0
    // when the parts do not print, -1 for a missing check section or an unknown part.
    int PrintColumnStressStrainPart(graphics::DrawingSurface* surface, int y, int direction, int section, int part,
                                    int firstOnPage);
    static constexpr int kFirstStressStrainPart = 4;
    static constexpr int kLastStressStrainPart = 6;

private:
    struct Side {
        std::string title;
        int face = 0;
        int side = 0;  // the governing list of the side
    };
    // The side columns of the stress tables of a direction (merged: one, titled "起・終点側" /
    // "左・右側"); of the position table (both directions).
    std::vector<Side> StressSides(const CColumnMomentRoot& record, int direction) const;
    std::vector<Side> PositionSides(const CColumnMomentRoot& record) const;
    bool MergedSides(const CColumnMomentRoot& record, int direction) const;
    bool HasGoverningCase(int direction, int side) const;
    std::optional<Table> ChangeStressTable(const CColumnMomentRoot& record, int direction) const;
    std::optional<Table> YieldMomentTable(const CColumnMomentRoot& record, int direction, int which) const;
    // The table drawn at x, y: head row `headHeight` high, the others 1.2 T; value columns at least
    // `leastValue` wide (+ 2 mm), the symbol column at least 4 blanks (+ 2 mm).
    int PrintTable(graphics::DrawingSurface* surface, int x, int y, const Table& table, int headHeight,
                   int leastValue);

    ColumnLevel2StressStrain stressStrain_;
};

}  // namespace pier
