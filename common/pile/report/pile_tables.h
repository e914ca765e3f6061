#pragma once
// The piles of a pile foundation as both programs' reports print them (in the pile library, beside
// the reactions it reads): the pile rows of a direction (position, number of piles, inclination)
// and the pile reactions of one load case, level-1 stability case or level-2 seismic case. Both split over pages by the row (and pile) ranges their
// callers pass; the heading or caption comes with the run that starts at the first row. Where the
// piles, the cases and the reaction options are, and how high the programs' rows are, each program
// answers. Conventions: table_writer.h; with a surface y moves past everything printed.

#include "common/report/writer/table_writer.h"

#include <string>

class CPileReactRoot;
class CTarvoSafetyBase;
class CTarvoSafetyLV2Base;

namespace report {

class PileTables : public TableWriter {
public:
    using TableWriter::TableWriter;

    // "■direction(全%d列)" with the first run, then rows first..last (a last row before the first
    // or beyond the end: the direction's last row), or "※杭列は設定されていません。" (never -1: a
    // direct foundation prints "(全0列)" and the note).
    int PrintPileRowTable(graphics::DrawingSurface* surface, graphics::Point& position, int direction, int firstRow,
                          int lastRow);
    // The caption of the case with the first run, then the reactions R (and H, M where given) one
    // row per pile row (reactions given per row) or per pile, from (firstRow, firstPile) to
    // (lastRow, lastPile). levelFlag 1: the level-1 stability case caseIndex of the direction; 0:
    // the level-2 seismic case. -1 when the case or a reaction cannot be read, in both passes.
    int PrintPileReactionTable(graphics::DrawingSurface* surface, graphics::Point& position, int direction,
                               int caseIndex, int firstRow, int firstPile, int lastRow, int lastPile, int levelFlag);

protected:
    struct PileRow {
        double position = 0.0;     // m
        int pileCount = 0;
        double inclination = 0.0;  // degrees
    };
    virtual int PileRowCount(int direction) const = 0;
    virtual PileRow GetPileRow(int direction, int row) const = 0;
    // The case's reactions and its caption; null when the case does not exist.
    virtual const CPileReactRoot* CaseReactions(int direction, int caseIndex, int levelFlag,
                                                std::string& caption) const = 0;
    // The captions both programs give a case: "(n)name [慣性力:…][浮力:…]" of the level-1 stability
    // result, and "(n)[type][慣性力:side][浮力…][土質…]" of the level-2 seismic case of the direction.
    static std::string Level1CaseCaption(int caseIndex, const std::string& caseName, const CTarvoSafetyBase& result);
    static std::string Level2CaseCaption(int caseIndex, int direction, const CTarvoSafetyLV2Base& eqCase);
    // "同一列の杭反力を同じとする" and "全杭頭作用力を使用する" of the level's reactions.
    virtual bool ReactionsPerRow(int levelFlag) const = 0;
    virtual bool ReactionsWithHeadForces(int levelFlag) const = 0;
    // Heights of the rows of the row table, of the reaction table's lines and of its header row.
    virtual int PileRowHeight() const = 0;
    virtual int ReactionRowHeight() const = 0;
    virtual int ReactionHeaderHeight() const = 0;
};

}  // namespace report
