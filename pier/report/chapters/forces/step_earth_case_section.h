#pragma once
// The cases of "段差背面土圧による作用力": for every combination of side (0 active "主働土圧", 1
// passive "受働土圧"), load state (0 ordinary, 1 seismic) and buoyancy (0 ignored, 1 considered) that
// load cases carry, the conditions, the diagram of the pressure, its resultants and forces with their
// formulas, and their sums; the member is 3 (footing and stability data) or 1 (the column).
//
// Pressures from coefficients, ten items, one blank line above each unless first on its page:
//   0 "■主働土圧  常時 (浮力無視)" and the conditions (Hw, L, q, δ, kh, θo, K);
//   1 the diagram (110 × 35 mm, 3 mm above and below); 2 "・土圧強度の計算" with a resultant line
//   per layer; 3 "・鉛直土圧" Pv; 4 "・Pvによるﾓｰﾒﾝﾄ" Mpv; 5 the diagram again; 6 "・水平土圧強度の
//   計算"; 7 "・水平土圧" Ph; 8 "・Phによるﾓｰﾒﾝﾄ" Mph; 9 the sums of the case's forces.
// The diagram is the one the forces integrate (calc::ComputeStepEarthPressureProfile): kind 1 a
// triangle, 2 a trapezoid, 3 and 4 the same over a second layer below the water level. With the
// resultants P (per metre of width L) acting at y above the footing's underside:
//   Pv = ΣP·sin δ·L, Mpv = Pv·X, Ph = ΣP·cos δ·L, Mph = Σ(P·y)·cos δ·L,
// each rounded as the forces are (Mpv from Pv as printed, as the forces take it), so that every
// line's numbers give its result and the lines end on the sums of item 9. The formula texts write
// "sin(θ+δ)"; the numbers are those of δ.
//
// Pressures entered (the active side only), five items of a state and buoyancy: 0 the table of L,
// ph, pv and y (the first combination with the section heading and the figure of the step before
// it), 1..4 the lines of Pv = pv·L, Mpv = Pv·X, Ph = ph·L, Mph = Ph·Y.
//
// Section writers (page_flow.h).

#include "pier/report/chapters/forces/step_earth_general_section.h"
#include "pier/report/tables/forces/force_table_writer.h"

#include <string>
#include <vector>

namespace pier {

namespace calc {
struct StepPressureCase;
}

class StepEarthCaseSection : public ForceTableWriter {
public:
    explicit StepEarthCaseSection(PierReportContext& context);
    void SetObserver(TableObserver* observer);

    static constexpr int kCaseItemCount = 10;
    static constexpr int kDirectItemCount = 5;

    // Item 0..9 of the combination; coefficient index 0 (level 1).
    int PrintStepEarthPressureCase(graphics::DrawingSurface* surface, int y, int side, int state, int buoyancy,
                                   int item, int member, int coefficient, int firstOnPage);
    // Item 0..4 of the entered pressures of the state and buoyancy; 0 outside 0..4.
    int PrintStepEarthPressureDirect(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                                     int state, int buoyancy, int item, int member, int firstOnPage);

    // ---- the formula lines, drawn at the position (which does not move), returning their height ----
    // One row per layer: "label = p1 × h0 / 2 = P" (a triangle) or "label = (p0 + p1) × h0 / 2 = P";
    // labels "@RD[P][a]", or with the layer's number where there are two. prime adds "'".
    int PrintEarthPressureResultants(graphics::DrawingSurface* surface, graphics::Point position,
                                     const calc::StepPressureCase& pressure, const char* symbol, bool prime);
    // The force line of item 3, 4, 7 or 8: the symbol's formula, then its numbers (two layers: Mph
    // takes two rows of numbers).
    int PrintEarthPressureForceLine(graphics::DrawingSurface* surface, graphics::Point position,
                                    const calc::StepPressureCase& pressure, int item);
    // "■土圧による作用力の合計", then ΣPv, ΣMpv, ΣPh, ΣMph of the case's forces.
    int PrintEarthPressureTotals(graphics::DrawingSurface* surface, graphics::Point position,
                                 const calc::StepPressureCase& pressure);

    // Pv, Mpv, Ph, Mph of the case's forces.
    struct LineResults {
        double pv = 0.0;
        double mpv = 0.0;
        double ph = 0.0;
        double mph = 0.0;
    };
    // Their magnitudes, as the totals table prints them.
    static LineResults ResultsOf(const calc::StepPressureCase& pressure);
    // What the force lines print: the magnitudes with the signs of their own factors, P·sin δ·L
    // taking the sign of sin δ (a passive block's δ is negative) and P·cos δ·L that of cos δ, so that
    // a line's printed factors multiply to its printed result.
    static LineResults LineResultsOf(const calc::StepPressureCase& pressure);

private:
    // A row of a conditions table: description, symbol, "=", value, unit (kind, 0 none).
    struct ConditionRow {
        std::string description;
        std::string symbol;
        std::string value;
        int unit = 0;
    };
    int PrintConditionRows(graphics::DrawingSurface* surface, graphics::Point position,
                           const std::vector<ConditionRow>& rows);
    // The combination's pressure, with the water level of the state when buoyancy is considered.
    bool Compute(int side, int state, int buoyancy, int member, int coefficient, calc::StepPressureCase& out) const;
    int PrintConditions(graphics::DrawingSurface* surface, graphics::Point position, const calc::StepPressureCase& pressure,
                        int state, int buoyancy, int member);
    int PrintDiagram(graphics::DrawingSurface* surface, graphics::Point position, const calc::StepPressureCase& pressure);
    std::vector<FormulaRow> ForceLineRows(const calc::StepPressureCase& pressure, int item) const;
    // The four line rows of the entered pressures, their columns alike.
    std::vector<FormulaRow> DirectRows(int state, int buoyancy, int member) const;
    int DrawAlignedRow(graphics::DrawingSurface* surface, int x, int y, const std::vector<FormulaRow>& rows, int row) const;

    static std::string PressureText(double value);
    static std::string AngleText(double value);
    // The resultant's label with a %s for the layer: Pa on the active side, Pp on the passive side.
    static const char* Resultant(const calc::StepPressureCase& pressure);

    StepEarthGeneralSection general_;
};

}  // namespace pier
