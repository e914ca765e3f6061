#pragma once
// The ground reaction of a direct foundation at a level-2 footing check position ("フーチングの設計
// (レベル２地震時)"): for every level-2 case a derivation of how the shear ground reaction H_N on the
// foundation base follows from the uplift of the footing, then the forces of the ground reaction
// beyond the check position. Ten sub-items, each placed on its own (never split across pages):
//
//   0  "(n)地盤反力による作用力" and the figure of the reactions (60 × 50 mm)    case 0
//   1  "■せん断地盤反力は次式により求める。" and the H_N formula (80 × 28 mm)     case 0
//   2  the uplift distribution e_N, M_O, M_L (80 × 30 mm, newest edition)         case 0
//   3  the legend of H_N, V, (B), h_G, W, h, R_D, (W_S), (k_hcF, k_hcG)           case 0
//   4  the legend of e_N, M_O, B, M_L (newest edition)                            case 0
//   5  the case line and the table of M_L = Σ k·h·W (newest edition)
//   6  the vertical loads on the base (the case line first under older editions)
//   7  e_N from M_L, M_O and V (newest edition)
//   8  h_G, then H_N = V·e_N/h_G (older: H = V(B/2 − B/20)/h_G)
//   9  the ground reaction beyond the position: M = Ｈ･y - Ｖ･x
//
// With "基礎反力の取扱" "入力する" under an older edition only sub-item 9 exists; it then prints the
// heading and the entered reactions itself. Writers: (surface or null, position, …) → height; the
// position's y moves down by the height whether drawn or measured; negative on failure (a figure
// that cannot be drawn, a missing level-2 case, a failing ground-reaction calculation).

#include "pier/report/tables/forces/force_table_writer.h"

#include <cstddef>
#include <string>
#include <vector>

class CTarvoSafetyLV2Base;
class CTarvoSafetyLV2FoundResult;

namespace pier {
using ::CTarvoSafetyLV2Base;
using ::CTarvoSafetyLV2FoundResult;

namespace calc {
struct Level2GroundRecord;
}

class FootingLevel2ReactionSections : public ForceTableWriter {
public:
    using ForceTableWriter::ForceTableWriter;

    static constexpr int kSubItemCount = 10;

    // Sub-item 0..9 of case caseIndex at the position (x 8 mm): 0 when the sub-item does not apply
    // (sub-items 0..4 after case 0; 0..8 with entered reactions under an older edition; 5 and 7,
    // and 4, under an older edition). One line of gap (two before sub-item 0, none before 4) unless
    // first on the page, counted in the height. kind 0 bending, 1 shear.
    int PrintFootingLevel2GroundReactionItem(graphics::DrawingSurface* surface, int y, int itemNumber, int kind,
                                             int section, int side, std::ptrdiff_t position, int caseIndex,
                                             int subItem, bool firstOnPage);

    int PrintLevel2GroundReactionHeading(graphics::DrawingSurface* surface, graphics::Point& position,
                                         int itemNumber) const;
    int PrintLevel2ShearReactionFormula(graphics::DrawingSurface* surface, graphics::Point& position) const;
    int PrintLevel2ReactionDistributionFigure(graphics::DrawingSurface* surface, graphics::Point& position) const;
    int PrintLevel2ShearReactionLegend(graphics::DrawingSurface* surface, graphics::Point& position) const;
    int PrintLevel2UpliftMomentLegend(graphics::DrawingSurface* surface, graphics::Point& position) const;
    int PrintLevel2MomentMLTable(graphics::DrawingSurface* surface, graphics::Point& position, int section,
                                 int caseIndex) const;
    int PrintLevel2VerticalLoadTable(graphics::DrawingSurface* surface, graphics::Point& position, int section,
                                     int caseIndex) const;
    int PrintLevel2EccentricityFormula(graphics::DrawingSurface* surface, graphics::Point& position, int section,
                                       int caseIndex) const;
    int PrintLevel2ShearReactionCalculation(graphics::DrawingSurface* surface, graphics::Point& position, int section,
                                            int caseIndex) const;
    int PrintLevel2GroundReactionForces(graphics::DrawingSurface* surface, graphics::Point& position, int itemNumber,
                                        int section, int side, std::ptrdiff_t checkPosition, int caseIndex, int kind,
                                        bool firstOnPage);
    // "地盤反力の分布が照査位置以遠に無いため、作用力はありません。" (or "…ﾌｰﾁﾝｸﾞの張出し部に無いため、…"
    // under an older edition with the shear check at B/20): one line at x + 3 mm.
    int PrintNoGroundReactionNote(graphics::DrawingSurface* surface, graphics::Point& position) const;
    // L and L' of the record, and when they differ the two notes on the reactions used.
    int PrintReactionWidthTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                const calc::Level2GroundRecord& record) const;
    // "■ n ｹｰｽ [慣性力方向:…] [浮力…] [地震動…]": drawn only with a surface; y moves two lines.
    void PrintLevel2CaseLine(graphics::DrawingSurface* surface, graphics::Point& position, int direction,
                             int caseIndex, const CTarvoSafetyLV2Base& eqCase) const;
    // The entered vertical and shear ground reactions of the case.
    int PrintInputFoundationReactionTable(graphics::DrawingSurface* surface, graphics::Point& position, int direction,
                                          int caseIndex) const;

    // The moment k × h × W of one row of the M_L table, rounded as the table prints it.
    static double RowMoment(double k, double h, double w);
    // Whether the foundation reactions are entered ("入力する") under an older edition.
    bool UsesEnteredReactions() const;

    // A cell of a one-row formula table: its text, flags and its width (measured + 2 mm, a fraction
    // measured + 4 mm, or fixed).
    struct RowCell {
        enum Width { Measured, Fraction, Fixed };
        std::string text;
        int flags = 0x12;
        Width width = Measured;
        int fixed = 0;
    };

private:
    // One row of cells without rules at (x, y), `height` high; returns the height.
    int DrawRow(graphics::DrawingSurface* surface, int x, int y, const std::vector<RowCell>& cells, int height) const;
    CTarvoSafetyLV2FoundResult* FoundCase(int section, int caseIndex) const;
    int FootingOption(int index) const;
};

}  // namespace pier
