#pragma once
// The piles of a pile foundation: the pile rows of a direction (position, number of piles,
// inclination) and the pile reactions of one load case, level-1 stability case or level-2 seismic
// case. Both split over pages by the row (and pile) ranges their callers pass; the heading or
// caption comes with the run that starts at the first row. Conventions: table_writer.h; with a
// surface y moves past everything printed.

#include "pier/report/tables/common/table_writer.h"

class CPileReactRoot;

namespace pier {

class PileTables : public TableWriter {
public:
    using TableWriter::TableWriter;

    // "■direction(全%d列)" with the first run, then rows first..last (a last row before the first
    // or beyond the end: the direction's last row), or "※杭列は設定されていません。".
    int PrintPileRowTable(graphics::DrawingSurface* surface, graphics::Point& position, int direction, int firstRow,
                          int lastRow);
    // The caption of the case with the first run, then the reactions R (and H, M where given) one
    // row per pile row (reactions given per row) or per pile, from (firstRow, firstPile) to
    // (lastRow, lastPile). levelFlag 1: the level-1 stability case caseIndex of the direction; 0:
    // the level-2 seismic case. -1 when the case or a reaction cannot be read.
    int PrintPileReactionTable(graphics::DrawingSurface* surface, graphics::Point& position, int direction,
                               int caseIndex, int firstRow, int firstPile, int lastRow, int lastPile, int levelFlag);

private:
    // The case's reactions and its caption; null when the case has none.
    const CPileReactRoot* CaseReactions(int direction, int caseIndex, int levelFlag, std::string& caption) const;
};

}  // namespace pier
