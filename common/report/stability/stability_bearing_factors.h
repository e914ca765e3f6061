#pragma once
// The rows of the "ここで、" lists of "4)地盤の許容支持力" that explain the quantities of the
// ultimate bearing capacity formula: unit weight, shape factors, cohesion, effective width, the
// reference ratios C*, q*, B*, the load inclination, the size-effect exponents and factors, the slope
// angle, the bearing-capacity factors, the surcharge, the stepped-base factor η and the embedment
// factor κ. The values are those the bearing-capacity calculation stored in the case's result or
// holds in the direct-foundation data; only tanθ = |H/V|, m = h/B and ω in degrees are worked out
// here. Every writer returns the height of its rows and draws only with a surface.
//
// "Effective-size symbols" (where a writer allows them, and only under the newest edition's
// road-bridge formula) write the subscript e in place of the prime: B_e, A_e, and D in place of L
// for the dimension across.

#include "common/report/stability/stability_bearing_rows.h"

class CTarvoSafetyDirectInfo;

namespace report {

class StabilityBearingFactors : public StabilityBearingRows {
public:
    using StabilityBearingRows::StabilityBearingRows;

    // γ of the bearing ground (its submerged value where the calculation took it).
    int PrintBearingUnitWeightRow(graphics::DrawingSurface* surface, int y, const CTarvoSafetyFoundResult& result) const;
    // α and β of the slope shoulder (slopeSet) or of level ground.
    int PrintShapeFactorRows(graphics::DrawingSurface* surface, int y, const CTarvoSafetyFoundResult& result,
                             bool slopeSet, bool effectiveSymbols) const;
    int PrintBearingCohesionRow(graphics::DrawingSurface* surface, int y) const;
    // B' = B - 2･e_B (or B_e), or across the direction D = D - 2･e_D.
    int PrintBearingWidthRows(graphics::DrawingSurface* surface, int y, const CTarvoSafetyFoundResult& result,
                              bool effectiveSymbols, bool across) const;
    // C* and B* with their reference values c_o and B_o; the full set adds q* and q_o. With
    // "Ｃ*,Ｂ*の計算方法" "1.0に固定" and the short set, C* and B* are marked "(固定)" and the
    // reference values left out.
    int PrintReferenceRatioRows(graphics::DrawingSurface* surface, int y, const CTarvoSafetyFoundResult& result,
                                bool effectiveWidth, bool fullSet) const;
    // θ with tanθ = |H/V|.
    int PrintLoadInclinationRow(graphics::DrawingSurface* surface, int y, const CTarvoSafetyFoundResult& result) const;
    // "λ,μ" with the entered exponents.
    int PrintSizeEffectPairRow(graphics::DrawingSurface* surface, int y) const;
    // β_o, or with "地震時の斜面傾斜角の補正" in a seismic case β_e = β_o + tan⁻¹k_h.
    int PrintSlopeAngleRows(graphics::DrawingSurface* surface, int y, bool seismic,
                            const CTarvoSafetyFoundResult& result) const;
    // Nc, (Nq,) Nγ of the slope shoulder (slopeSet) or of level ground.
    int PrintBearingFactorRows(graphics::DrawingSurface* surface, int y, const CTarvoSafetyFoundResult& result,
                               bool slopeSet, bool withNq) const;
    // q = Σ γi･hi over the layers above the base; symbol "ｑ" or "@RD[P][o]".
    int PrintSurchargeRows(graphics::DrawingSurface* surface, int y, const CTarvoSafetyFoundResult& result,
                           std::string_view symbol) const;
    // η of a stepped base (η = 1 - m･cot ω, or a / B'), with m = h / B, ω and a.
    int PrintSteppedBaseFactorRows(graphics::DrawingSurface* surface, int y, int direction,
                                   const CTarvoSafetyFoundResult& result) const;
    // κ = 1 + 0.3 D_f' / B' with "根入れ効果に対する割増" on, else κ alone.
    int PrintEmbedmentFactorRows(graphics::DrawingSurface* surface, int y, int direction,
                                 const CTarvoSafetyFoundResult& result) const;
    // S_c, S_q, S_γ of the newest edition's formula.
    int PrintSizeEffectFactorRows(graphics::DrawingSurface* surface, int y, const CTarvoSafetyFoundResult& result) const;
    // "λ=… , υ=… , μ=… とする。", each "-1/3" unless the exponents are entered.
    int PrintSizeEffectExponentRows(graphics::DrawingSurface* surface, int y, const CTarvoSafetyDirectInfo& direct) const;

    // The effective-size symbols apply: asked for, and the newest edition's road-bridge formula.
    bool UsesEffectiveSymbols(bool allowed) const;
    // The text of a ratio or factor "%10.3f", of η, m and tanθ "%10.4f", of a bearing-capacity factor
    // or an angle "%10.2f", all trimmed.
    static std::string Ratio(double value);
    static std::string Fine(double value);
    static std::string Factor(double value);
};

}  // namespace report
