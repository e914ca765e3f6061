#pragma once
// The result summaries of the column's level-2 check for one direction and side of the inertia
// force, the motion types side by side: the results list (照査結果一覧表) with its judgements, the
// residual displacement, the capacities and displacements of every state, and the yield stiffness.
// In the summary print they are the whole direction section; in the detailed print they follow the
// side's result blocks.
//
// Writers (page_flow.h): (surface or null, y, ..., first on page) → height; the last three leave
// one blank line above themselves when not first on their page. Tables at x = 1 mm; a motion type
// without a result shows "-" in all its rows; judgements come from the stored flags.

#include "pier/report/tables/common/table_writer.h"

#include <vector>

namespace pier {

class CColumnLevel2Result;

class ColumnLevel2Summaries : public TableWriter {
public:
    using TableWriter::TableWriter;

    struct Widths {
        int w0 = 0, w1 = 0, w2 = 0, wv = 0, wu = 0;
    };
    Widths GetLevel2SummaryColumnWidths(graphics::DrawingSurface& surface) const;

    // detailed: the detailed print's heading (blocksPrinted: the side's printed blocks), else the
    // summary print's direction and side headings.
    int PrintLevel2ResultList(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                              int subsectionNo, int d, int s, bool detailed, int blocksPrinted);
    // 0 before H8 and without the residual displacement check (HasResidualSummary).
    int PrintResidualDisplacementSummary(graphics::DrawingSurface* surface, int y, int d, int s, int firstOnPage);
    int PrintCapacityDisplacementSummary(graphics::DrawingSurface* surface, int y, int d, int s, int firstOnPage);
    int PrintYieldStiffnessSummary(graphics::DrawingSurface* surface, int y, int d, int s, int firstOnPage);

    // Rows of the tables by the edition and the switches.
    static int ResultListRows(int edition) { return edition >= 3 ? 19 : 15; }
    int CapacityRows() const;
    static int StiffnessRows(int edition) { return edition >= 3 ? 4 : 3; }
    // From H8, the residual displacement check switched on and run for a block of the side.
    bool HasResidualSummary(int d, int s) const;

    struct Row;

private:
    const CColumnLevel2Result* Block(int d, int s, int t) const;
    // A summary table at (x, y): `labels` label columns (label and symbol, or group, label and
    // symbol), then value and unit per motion type; rows of 1.2 T. groups: the rows of column 0's
    // group cells (first, last, text) for the capacities table.
    struct Group {
        int first, last;
        const char* text;
    };
    int SummaryTable(graphics::DrawingSurface* surface, int y, int d, int s, const std::vector<Row>& rows,
                     int types, const std::vector<Group>& groups) const;
    int Types() const;
};

}  // namespace pier
