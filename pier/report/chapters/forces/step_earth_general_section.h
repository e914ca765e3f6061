#pragma once
// "段差背面土圧による作用力": the general part of the earth pressure behind the footing's step (and,
// for the column chapter, behind the column: member 1), when the pressures follow from coefficients.
// Nine items, one blank line above each but items 4 and 8 (none first on a page):
//   0 the heading (level 2 in the forces chapter, level 3 for the column) and the figure of the
//     step's earth pressure in a box of 120 × 50 mm, then 3 mm;
//   1, 2 the formula of the active pressure, ordinary and seismic; 3 its legend; 4 the soil table;
//   5, 6 the formula of the passive pressure (one more blank line above the first of them);
//   7 its legend; 8 its soil table.
// A formula figure "ExpEpActive*.wmf", "ExpEpPassive*.wmf" (100 mm wide, 25, 18 or 12 mm high)
// is chosen by the edition (up to 平成８年: one figure for both states) and the record's switches
// of the newest edition: the peak strength ("別条件で計算"), its variant ("計算結果をそのまま用いる")
// and the passive method ("主働土圧係数を用いる"). Items of a side or state without load cases are
// absent (height 0).
//
// Section writers (page_flow.h); a formula figure that cannot be drawn makes its item return -1.

#include "pier/report/tables/forces/force_table_writer.h"

#include <string>

class CEarthPressInfo;

namespace pier {

class StepEarthGeneralSection : public ForceTableWriter {
public:
    using ForceTableWriter::ForceTableWriter;

    static constexpr int kItemCount = 9;
    static constexpr const char* kTitle = "段差背面土圧による作用力";

    // Item 0..8 for the member (3 the footing and stability data, 1 the column) at level 1.
    int PrintStepEarthPressureGeneral(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                                      int subsection, int item, int member, int firstOnPage);

    // The figure of the step's earth pressure of the member in a box of 120 × 50 mm at the position,
    // then 3 mm; returns that height.
    int PrintStepFigure(graphics::DrawingSurface* surface, graphics::Point position, int member);
    // "常時の主働土圧は次式によって求める。" (the state's prefix only where the edition has a figure
    // per state), one line, the figure in its box at the position, 3 mm. Height: the box + 3 mm + L;
    // 0 when the state prints no figure of its own; -1 when the figure cannot be drawn.
    int PrintEarthPressureFormulaFigure(graphics::DrawingSurface* surface, graphics::Point position,
                                        const CEarthPressInfo& record, int side, int state, int member, int level1);
    // "ここで、", one line, the table of the symbols of the formula with the unit weights of the soil.
    int PrintEarthPressureLegend(graphics::DrawingSurface* surface, graphics::Point position,
                                 const CEarthPressInfo& record, int side);
    // The table of the soil's values the side's formulas take.
    int PrintEarthPressureSoilTable(graphics::DrawingSurface* surface, graphics::Point position,
                                    const CEarthPressInfo& record, int side, int member, int level1);

    // The figure file of the side and state and its box height in mm ("" when the state has none of
    // its own), with the caption's state prefix.
    struct FormulaFigure {
        std::string file;
        double heightMm = 0.0;
        std::string prefix;
    };
    FormulaFigure ChooseFormulaFigure(const CEarthPressInfo& record, int side, int state, int member, int level1) const;

private:
    bool HasCases(int side, int state, int member) const;
};

}  // namespace pier
