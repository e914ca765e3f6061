#pragma once
// The level-1 shear write-up of an RC member (cap beam, column, footing) as small blocks, one writer
// each: the shear stress formula, the shear with the varying effective height, the corrections of
// τa1, the shear-span factors, the diagonal tension bars and the shear capacity. Each block is
// (surface or null, position, ...) → height in report units: 0 when the block does not apply
// (nothing drawn, position kept), without a surface only the height (position kept). Drawn, a
// block moves y down as its writer says (most by their height; those that end in a formula or a
// table leave y at its top).
//
// Two table forms serve the blocks (no rules): the legend ("ここに、" list: indent 10 mm, symbol,
// ":", description, value, unit in parentheses; rows one line high) and the formula row (each
// cell as wide as its text + 2 mm), either at 11 mm from the body's left edge whatever x, or at x
// under the legend's description column.
//
// Editions before H8 let the diagonal bars carry Sh' = Sh − Sc, Sc = 1/2·τa1·b·d; from H8
// ΣSh' = Sh − Sca, Sca = τa1·b·d.

#include "common/report/rc/rc_report_source.h"
#include "common/report/writer/table_writer.h"

#include <string>
#include <vector>

class CRcResultRootBase;
class CRcShearAnswerInfo;
class CRcShearStArrInfo;

namespace report {

class ShearWriteUp : public TableWriter {
public:
    ShearWriteUp(ReportContext& context, const RcReportSource& source) : TableWriter(context), source_(source) {}

    // "■せん断応力度の照査は次式にて行う。", τm = S/(b･d) (Sh/(b･d) with `reduced`) at 11 mm, the
    // legend of τm, d and b: 9 L, y moved by it.
    int PrintShearStressFormula(graphics::DrawingSurface* surface, graphics::Point& position, bool reduced) const;
    // The legend row of Sh and its formula under the description: 3 L.
    int PrintEffectiveHeightShear(graphics::DrawingSurface* surface, graphics::Point& position) const;
    // The legend of S, M, β and γ: 4 L.
    int PrintEffectiveHeightShearLegend(graphics::DrawingSurface* surface, graphics::Point& position) const;

    // Corrections of τa1 (Ce, Cpt from H8; the axial correction when `axial`): 3 L + rows; 0 before
    // H8 without `axial`.
    int PrintShearAllowableCorrection(graphics::DrawingSurface* surface, graphics::Point& position, bool axial) const;
    // The deep-beam factor α before H8 (13 L), Cdc from H8 (2 L at H14, 4 L at H8 with its formula).
    // Cap beam: index1, index2 the shear root (side, direction); footing: section and side.
    int PrintShearSpanIncreaseFactor(graphics::DrawingSurface* surface, graphics::Point& position, int index1,
                                     int index2, int positionIndex, bool beam) const;
    // The footing's legend of a and do: 3 L.
    int PrintShearSpanLegend(graphics::DrawingSurface* surface, graphics::Point& position, int section, int side,
                             int positionIndex) const;
    // The footing's Cds with its formula: 4 L.
    int PrintShearSpanReductionFactor(graphics::DrawingSurface* surface, graphics::Point& position, int section,
                                      int side, int positionIndex) const;

    // With an arrangement the bars provided (3 rows at 11 mm, y kept at the table's top), without
    // one the formula of the required area; `heading` adds the block heading (2 L). tauAboveTa1 is
    // the shear check's finding that τm exceeds τa1 (diagonal bars are needed: the lead names it in
    // two lines); a caller holding the opposite finding ("no bars needed") passes its negation,
    // DiagonalBarsNeeded below.
    int PrintDiagonalTensionRebar(graphics::DrawingSurface* surface, graphics::Point& position,
                                  const CRcShearStArrInfo* arrangement, bool tauAboveTa1, bool note, bool heading,
                                  bool longHeading, bool pierHeight) const;
    // τm above τa1: the concrete alone does not carry the shear and diagonal bars are needed.
    static bool DiagonalBarsNeeded(double tauM, double tauA1) { return tauM > tauA1; }
    // The legend of Aw, the bars' and the concrete's shares and Sh, the concrete's formula under it.
    int PrintShearCapacityFormula(graphics::DrawingSurface* surface, graphics::Point& position) const;
    // τa1, d, b, s, θ, σsa, with the values of `result` when given.
    int PrintShearCapacityLegend(graphics::DrawingSurface* surface, graphics::Point& position,
                                 const CRcShearAnswerInfo* result) const;
    // The governing case's numbers of the concrete's and the bars' shares: 5 L. positionNumber is the
    // 0-based shear position, or −1 when the member has only one.
    int PrintShearCapacityCheck(graphics::DrawingSurface* surface, graphics::Point& position,
                                CRcResultRootBase& checkPosition, int positionNumber) const;
    // Awn of the governing case, the bars used and the judgement: 6 L + L/2.
    int PrintDiagonalRebarAreaTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                    CRcResultRootBase& checkPosition) const;

    // One row of a legend: symbol (empty on a continued row), description, value text, unit kind (−1
    // none).
    struct LegendRow {
        std::string symbol;
        std::string description;
        std::string value;
        int unitKind = -1;
    };
    // One cell of a formula row: its text and its cell flags.
    struct FormulaCell {
        std::string text;
        int flags;
    };

protected:
    // The legend at (x, y); y moved down by its rows; returns rows × L.
    int Legend(graphics::DrawingSurface* surface, graphics::Point& position, const std::vector<LegendRow>& rows) const;
    // A one-row formula table, rowHeight high, at 11 mm (atFixedX) or under the legend's description
    // column at x; y kept. Returns rowHeight.
    int Formula(graphics::DrawingSurface* surface, const graphics::Point& position, bool atFixedX, int rowHeight,
                const std::vector<FormulaCell>& cells) const;
    // "ここに、" and one line down.
    int HereLine(graphics::DrawingSurface* surface, graphics::Point& position) const;
    // A heading line (markup when it holds any) moving y by `lines` pitches.
    int Heading(graphics::DrawingSurface* surface, graphics::Point& position, std::string_view text, int lines) const;
    // The shear result whose span values the write-up prints: at the footing's level-1 position the
    // first case checked on the position's side (case 0 when none was: its values are then not
    // printed), at the cap beam's case 0.
    const CRcShearAnswerInfo* SpanResult(int index1, int index2, int positionIndex, bool beam) const;
    // The footing's shear-span rows apply: option on and, at H8, side 1.
    bool FootingSpanRowsApply(int side) const;
    // 11 mm from the body's left edge: where formulas and check tables stand.
    int FormulaX() const { return Mm(11.0); }
    // Symbols of the bars' and the concrete's shares in the run's edition.
    static const char* BarShareSymbol();
    static const char* ConcreteShareSymbol();
    // Formats by unit system.
    static const char* LengthFormat();
    static const char* AreaFormat();
    static const char* SigmaSaFormat();
    static const char* TauFormat();
    static std::string AreaUnit();
    // The bar text "D13 - 2 本 ＠ 250.0 mm"; "-" when no bar is arranged.
    static std::string BarText(const CRcShearStArrInfo& arrangement);

    const RcReportSource& Source() const { return source_; }

private:
    const RcReportSource& source_;
};

}  // namespace report
