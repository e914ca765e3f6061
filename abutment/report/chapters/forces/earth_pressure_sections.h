#pragma once
// The earth-pressure sections of the abutment report: "橋台背面土圧による作用力" (the pressure on the
// abutment back) and "段差背面土圧による作用力" (on the back of the footing step).
//
// Heading, items 0..8 (PrintEpForceHeading), one line of gap above each unless first on its page,
// none above items 4 and 8:
//   0 the title and the earth-pressure diagram (120 × 50 mm, 3 mm above and below);
//   1, 2 the active formula picture of the ordinary and the seismic state ("主働土圧は次式によって
//     求める。" with the state's prefix at the newest edition, the picture 100 mm wide in a box of
//     25, 18 or 12 mm); with entered coefficients (Kv/Kh) item 1 is "ExpEp2.wmf" (100 × 12 mm);
//   3 the legend ("ここで、"); 4 the soil data; 5..8 the same for the passive pressure.
// A formula picture that cannot be played leaves its box framed and empty in both passes and is
// named once per run (ReportPage::PlaceFigureFile), so the pages never depend on the picture.
//
// Case write-up, items 0..9 of (kind, state, buoyancy[, block]) (PrintEpCalculation):
//   0 "■主働土圧  常時 (浮力無視)" and the conditions (Hw, L, q, δ, kh, θo, K; or q, Kv, Kh);
//   1 the block table and the intensity figure (110 × 35 mm); 2 the resultants per metre;
//   3 Pv; 4 Mpv; 5 the horizontal figure and 6 its resultants (entered coefficients only);
//   7 Ph; 8 Mph; 9 the sums of the case (after the last block of a split distribution).
// Constant-width parts: the write-up computes each part's resultant and level (rounded as the
// report rounds: the resultant to 2 decimals in SI units, 3 otherwise; the /3 term of a level to 3
// decimals before H2 and the lower end z are added):
//   triangle P = p1·H1/2 at H1/3 (+ H2) + z; trapezoid P = (p0 + p1)·H1/2 at
//   (p1 + 2·p0)/(p0 + p1)·H1/3 (+ H2) + z; lower trapezoid P2 = (p1 + p2)·H2/2 at
//   (p2 + 2·p1)/(p1 + p2)·H2/3 + z.
// Varying-width parts (sloped faces of a footing stepping across the bridge axis) take the
// calculation's own resultants (EarthPressureFormulas).
//
// Pressures entered per metre, items 0..4 of (state, buoyancy) (PrintEpForces): 0 the title and
// diagram with the direction's first case, the caption and the table of L, ph, pv, y; 1..4
// Pv = pv·L, Mpv = Pv·X, Ph = ph·L, Mph = Ph·Y, their four tables alike in column widths.
//
// Uses: 3 the stability and footing (chapter 2), 1 the wall (its chapter: a subsection title and
// heights from the wall's base). Section writers (common/report/pages/page_flow.h): 0 when the item
// does not apply.

#include "abutment/calc/earth/back_earth_pressure.h"
#include "abutment/report/chapters/forces/earth_pressure_formulas.h"
#include "common/report/tables/earth_pressure_legend.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class CEarthPressInfo;

namespace abutment {

class AbutmentReportContext;
class CTarvoACalc;

class EarthPressureSections : public EarthPressureFormulas {
public:
    explicit EarthPressureSections(AbutmentReportContext& context);

    static constexpr const char* kAbutBackTitle = "橋台背面土圧による作用力";
    static constexpr const char* kStepBackTitle = "段差背面土圧による作用力";
    static constexpr int kHeadingItemCount = 9;
    static constexpr int kCalculationItemCount = 10;
    static constexpr int kForceItemCount = 5;

    // ---- heading ----
    int PrintEpForceHeading(graphics::DrawingSurface* surface, int y, int chapterNumber, int section, int subsection,
                            int item, int use, int footingFlag, int abutmentBack, int firstOnPage);
    int PrintAbutBackEpHeading(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                               int subsection, int item, int use, int footingFlag, int firstOnPage) {
        return PrintEpForceHeading(surface, y, chapterNumber, section, subsection, item, use, footingFlag, 1,
                                   firstOnPage);
    }
    int PrintStepBackEpHeading(graphics::DrawingSurface* surface, int y, int chapterNumber, int section, int item,
                               int firstOnPage) {
        return PrintEpForceHeading(surface, y, chapterNumber, section, 0, item, 3, 1, 0, firstOnPage);
    }

    // The formula picture of the kind (passive 0/1) and state, its box height and its caption's
    // prefix; an empty file when the state prints none of its own.
    struct FormulaFigure {
        std::string file;
        double heightMm = 25.0;
        std::string prefix;
    };
    FormulaFigure ChooseFormulaFigure(const CEarthPressInfo& record, int passive, int state, int use,
                                      int footingFlag, int abutmentBack) const;
    int PrintEpFormulaFigure(graphics::DrawingSurface* surface, graphics::Point position, const CEarthPressInfo& record,
                             int passive, int state, int use, int footingFlag, int abutmentBack);
    // `q`: the surcharge the cases take, printed beside "ｑ".
    int PrintEpCoefficientLegend(graphics::DrawingSurface* surface, graphics::Point position,
                                 const CEarthPressInfo& record, int passive, const std::string& q);
    int PrintEpKvKhLegend(graphics::DrawingSurface* surface, graphics::Point position, const CEarthPressInfo& record,
                          const std::string& q);
    int PrintEpCoefficientData(graphics::DrawingSurface* surface, graphics::Point position,
                               const CEarthPressInfo& record, int passive, int use, int footingFlag, int abutmentBack);

    // ---- case write-up ----
    int PrintEpCalculation(graphics::DrawingSurface* surface, int y, int kind, int state, int buoyancy, int item,
                           int block, int use, int footingFlag, int abutmentBack, int firstOnPage);
    int PrintAbutBackEpCalculation(graphics::DrawingSurface* surface, int y, int kind, int state, int buoyancy,
                                   int item, int block, int use, int footingFlag, int firstOnPage) {
        return PrintEpCalculation(surface, y, kind, state, buoyancy, item, block, use, footingFlag, 1, firstOnPage);
    }
    int PrintStepBackEpCalculation(graphics::DrawingSurface* surface, int y, int kind, int state, int buoyancy,
                                   int item, int firstOnPage) {
        return PrintEpCalculation(surface, y, kind, state, buoyancy, item, -1, 3, 1, 0, firstOnPage);
    }
    // "■土圧による作用力の合計" and ΣPv, ΣMpv, ΣPh, ΣMph (magnitudes) of the list.
    // The totals of a case's blocks, as their lines print them: magnitudes, but for the vertical
    // force and its moment of a computed passive pressure (upward: its δ is negative).
    int PrintEpForceTotals(graphics::DrawingSurface* surface, graphics::Point position, const CForceList& forces,
                           bool upward = false);

    // The distribution of a case as the write-up prints it: the shape (1 triangle, 2 trapezoid, 3
    // triangle over trapezoid, 4 two trapezoids; 0 none), p0, p1, p2, H1, H2, the lower end level z,
    // the parts, and the resultants and levels of constant-width parts.
    struct Distribution {
        calc::EpCaseDescription description;
        int shape = 0;
        std::array<double, 3> p{};
        std::array<double, 2> h{};
        double lower = 0.0;
        double p1 = 0.0, y1 = 0.0, p2 = 0.0, y2 = 0.0;
    };
    // component: 0 the earth pressure (or vertical pass), 5 the horizontal pass of entered
    // coefficients. False for entered pressures.
    bool Distribute(int kind, int state, int buoyancy, int block, int use, int footingFlag, int abutmentBack,
                    int component, Distribution& out);
    // The resultants and levels of constant-width parts from p, h and z (shape 1..4).
    static void ConstantWidthResultants(int unitSystem, Distribution& d);

    // ---- pressures entered per metre ----
    int PrintEpForces(graphics::DrawingSurface* surface, int y, int chapterNumber, int section, int subsection,
                      int state, int buoyancy, int item, int use, int footingFlag, int abutmentBack, int firstOnPage);
    int PrintAbutBackEpForces(graphics::DrawingSurface* surface, int y, int chapterNumber, int section, int subsection,
                              int state, int buoyancy, int item, int use, int footingFlag, int firstOnPage) {
        return PrintEpForces(surface, y, chapterNumber, section, subsection, state, buoyancy, item, use, footingFlag, 1,
                             firstOnPage);
    }
    int PrintStepBackEpForces(graphics::DrawingSurface* surface, int y, int chapterNumber, int section, int state,
                              int buoyancy, int item, int use, int footingFlag, int firstOnPage) {
        return PrintEpForces(surface, y, chapterNumber, section, 0, state, buoyancy, item, use, footingFlag, 0,
                             firstOnPage);
    }

    // The calculation parts of varying width use; a test may put its own.
    void SetBlockSource(const EpBlockForceSource* source) { source_ = source ? source : &modelSource_; }

private:
    using LegendRow = report::EarthPressureLegendRow;
    // "ここで、" and the legend's seven-column table of `rows`.
    int PrintEpLegend(graphics::DrawingSurface* surface, graphics::Point position, const CEarthPressInfo& record,
                      const std::vector<LegendRow>& rows);
    bool HasCases(int kind, int state, int use, int footingFlag, int abutmentBack) const;
    // What the calculation takes for a value of the parameter lists (δ, kh, θo, q) in each state of
    // `states` (bit 0 the ordinary, bit 1 the seismic state) that has cases of the kind: one figure
    // when the states agree, else "常時 x, 地震時 y"; "-" when no case of those states is calculated.
    std::string UsedValues(int kind, int states, int use, int footingFlag, int abutmentBack, const char* format,
                           const std::function<double(const calc::EpCaseDescription&)>& value);
    bool KvKhForm(int use, int footingFlag, int abutmentBack) const;
    double WaterLevel(int state, int buoyancy, int use) const;
    int PrintDiagram(graphics::DrawingSurface* surface, graphics::Point position, int use, int footingFlag,
                     int abutmentBack);

    AbutmentReportContext& abutment_;
    ModelBlockForceSource modelSource_;
    const EpBlockForceSource* source_ = &modelSource_;
};

}  // namespace abutment
