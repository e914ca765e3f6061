#pragma once
// The formula blocks of "4)地盤の許容支持力": the allowable vertical bearing capacity and its check
// against V, the list of symbols under it, the ultimate bearing capacity intensity of the method
// (level ground q_d, the load edge at the slope shoulder q_bo, or q_f between the two on a slope)
// and the explanation rows of the slope case. They print the values the bearing-capacity
// calculation stored in the case's result; the only arithmetic here is formatting.
//
// Methods are those of "水平地盤の極限支持力の計算方法": 0 the road-bridge code, 1 to 4 the NEXCO
// manuals S55, H2, H9 and H21.

#include "common/report/stability/stability_bearing_factors.h"

namespace report {

class StabilityBearingFormulas : public StabilityBearingFactors {
public:
    using StabilityBearingFactors::StabilityBearingFactors;

    // "@RD[Q][a] = 1/n ･ A' ･ q" and its check; for method 4 and above R_u' and R_u after a line.
    // -1 when the result's load case is missing (measuring too, so that the layout stops at once).
    int PrintAllowableBearingRows(graphics::DrawingSurface* surface, int y, int direction,
                                  const CTarvoSafetyFoundResult& result, int method, bool slope) const;
    // n, (R_u', R_u, γ,) A' and q of the allowable capacity. -1 when the result's load
    // case is missing.
    int PrintBearingSymbolList(graphics::DrawingSurface* surface, int y, int direction,
                               const CTarvoSafetyFoundResult& result, int method, bool slope) const;
    // On a slope: q_d and q_bo (the first call), or R and the front margin b (second).
    int PrintSlopeBearingItems(graphics::DrawingSurface* surface, int y, int direction,
                               const CTarvoSafetyFoundResult& result, bool second) const;
    // The ultimate bearing capacity intensity: q_f between q_bo and q_d (slope and interpolate), q_bo
    // of the slope method (slope), or q_d of the method, and its value under it.
    int PrintUltimateBearingRows(graphics::DrawingSurface* surface, int y, const CTarvoSafetyFoundResult& result,
                                 int method, bool slope, bool interpolate) const;

private:
    // The safety factor n of the ultimate bearing capacity for the result's load case; false when the
    // load case is missing.
    bool SafetyFactor(int direction, const CTarvoSafetyFoundResult& result, double& n) const;
};

}  // namespace report
