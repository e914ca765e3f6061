/*
 * Writes the explanatory rows for the quantities of the bearing capacity formula, mostly printing
 * values stored in the case's result or the direct-foundation data beside the formula text that
 * explains them. A multi-row writer takes y by value, adds the height of each row as it goes and
 * returns the difference from its start, so the caller has to add the result to its own y. The
 * surface is passed on to the row functions untested, and the same path therefore serves measuring
 * and drawing. The flags and the edition choose symbols, rows and which stored value is shown;
 * they do not recalculate the factors.
 */
#include "common/report/stability/stability_bearing_factors.h"

#include "common/model/stability/safety_basic_info.h"
#include "common/model/stability/safety_direct_info.h"
#include "common/pile/stability/safety_results.h"
#include "common/model/text/text_format.h"
#include "common/report/text/report_text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace report {

namespace {

// A subscript on an empty base, so it can be appended to any letter just as the prime can: "B"
// becomes "B@RD[][e]".
constexpr const char* kEffectiveSuffix = "@RD[][e]";
constexpr const char* kPrime = "'";

// An entered size-effect exponent "%10.3f", else "-1/3".
std::string SizeExponentText(double value, int entered) {
    // Without the entered flag the value is not read at all, and the exponent appears as the
    // fraction -1/3 rather than as -0.333.
    return entered != 0 ? FormatNumberTrimmed("%10.3f", value) : std::string("-1/3");
}

}  // namespace

bool StabilityBearingFactors::UsesEffectiveSymbols(bool allowed) const {
    // The edition is asked for only when the caller allows the symbols. Writers that must follow
    // the edition whatever the caller allows call BearingUsesH14 themselves.
    return allowed && Source().BearingUsesH14(0) != 0;
}

std::string StabilityBearingFactors::Ratio(double value) { return Number("%10.3f", value); }

std::string StabilityBearingFactors::Fine(double value) { return Number("%10.4f", value); }

std::string StabilityBearingFactors::Factor(double value) { return Number("%10.2f", value); }

int StabilityBearingFactors::PrintBearingUnitWeightRow(graphics::DrawingSurface* surface, int y,
                                                       const CTarvoSafetyFoundResult& result) const {
    // γ is taken from the case's check record, not from the entered data, so the row shows the
    // value belonging to this result.
    return PrintBearingItemRow(surface, y, "γ", "支持地盤の単位重量", Intensity(result.m_checkRecord.m_dGamma), {},
                               kUnitWeight);
}

int StabilityBearingFactors::PrintShapeFactorRows(graphics::DrawingSurface* surface, int y,
                                                  const CTarvoSafetyFoundResult& result, bool slopeSet,
                                                  bool effectiveSymbols) const {
    const bool effective = UsesEffectiveSymbols(effectiveSymbols);
    const char* suffix = effective ? kEffectiveSuffix : kPrime;
    const char* across = effective ? "D" : "L";
    // The dimension across carries the suffix only when eccentricity across the direction is
    // considered. With the effective symbols the ratio then reads B_e/D_e, without that
    // eccentricity B_e/D; with primes it is B'/L' or B'/L.
    const char* acrossSuffix = Source().DirectInfo().m_bCrossEccentricity != 0 ? suffix : "";
    const DirectCheckRecord& check = result.m_checkRecord;
    const int top = y;
    // slopeSet changes the number only, the formula text being the same for both sets. The limit
    // is a printed note and nothing is clamped here: a ratio of 1 gives 1 + 0.3 = 1.3, and for β
    // below 1 - 0.4 = 0.6, which are the two limits shown.
    y += PrintBearingItemRow(surface, y, "α", report::FormatText("形状係数 α=1+0.3(B%s/%s%s)", suffix, across, acrossSuffix),
                             Ratio(slopeSet ? check.m_dAlphaSlope : check.m_dAlpha), "(α≦1.3)", kNoUnit, true);
    y += PrintBearingItemRow(surface, y, "β", report::FormatText("形状係数 β=1-0.4(B%s/%s%s)", suffix, across, acrossSuffix),
                             Ratio(slopeSet ? check.m_dBetaSlope : check.m_dBeta), "(β≧0.6)", kNoUnit, true);
    return y - top;
}

int StabilityBearingFactors::PrintBearingCohesionRow(graphics::DrawingSurface* surface, int y) const {
    // The cohesion comes from the foundation data and not from a case result, which is why this
    // writer takes no result.
    return PrintBearingItemRow(surface, y, "ｃ", "支持地盤の粘着力", Intensity(Source().DirectInfo().m_dC), {},
                               kUnitPressure);
}

int StabilityBearingFactors::PrintBearingWidthRows(graphics::DrawingSurface* surface, int y,
                                                   const CTarvoSafetyFoundResult& result, bool effectiveSymbols,
                                                   bool across) const {
    const DirectCheckRecord& check = result.m_checkRecord;
    std::string letter = "B";
    std::string description = "荷重の偏心を考慮した基礎の有効載荷幅";
    std::string suffix = UsesEffectiveSymbols(effectiveSymbols) ? kEffectiveSuffix : kPrime;
    double width = check.m_dBearingWidth;
    // Across the direction both branches replace the suffix, so effectiveSymbols affects only the
    // texts for B.
    if (across) {
        letter = "D";
        width = check.m_dLDash;
        if (Source().DirectInfo().m_bCrossEccentricity != 0) {
            description = "荷重の偏心を考慮した計算直角方向の基礎の有効載荷幅";
            suffix = kEffectiveSuffix;
        } else {
            description = "計算直角方向の基礎の有効載荷幅";
            suffix.clear();
        }
    }
    const std::string symbol = letter + suffix;
    const int top = y;
    y += PrintBearingItemRow(surface, y, symbol, description, {});
    // The second row has no symbol of its own because the formula repeats it, as in "B' = B -
    // 2･e_B". The width beside it is the stored one; the subtraction is not carried out here.
    y += PrintBearingItemRow(surface, y, {},
                             report::FormatText("%s = %s - 2･@RD[e][%s]", symbol.c_str(), letter.c_str(), letter.c_str()),
                             Length(width), {}, kUnitLength, true);
    return y - top;
}

int StabilityBearingFactors::PrintReferenceRatioRows(graphics::DrawingSurface* surface, int y,
                                                     const CTarvoSafetyFoundResult& result, bool effectiveWidth,
                                                     bool fullSet) const {
    const CTarvoSafetyDirectInfo& direct = Source().DirectInfo();
    const DirectCheckRecord& check = result.m_checkRecord;
    // The full set overrides the fixed setting. Fixed leaves two rows, C* and B*; the short set
    // otherwise has four with c_o and B_o, and the full set six with q* and q_o.
    const bool fixed = direct.m_nSizeEffectFixed == 1 && !fullSet;
    const int top = y;
    // C* is read from the foundation data, while q* and B* further down come from the case's check
    // record.
    y += PrintBearingItemRow(surface, y, "@RU[Ｃ][*]", fixed ? "" : "@RU[Ｃ][*] = ｃ/@RD[ｃ][o]",
                             Ratio(direct.m_dCohesionRatio), fixed ? "(固定)" : "(1.0≦@RU[Ｃ][*]≦10.0)", kNoUnit, true);
    if (!fixed) y += PrintBearingItemRow(surface, y, "@RD[ｃ][o]", "基礎の粘着力の基準値", Intensity(direct.m_dCo), {}, kUnitPressure);
    if (fullSet) {
        y += PrintBearingItemRow(surface, y, "@RU[q][*]", "@RU[q][*] = q/@RD[q][o]", Ratio(check.m_dQStar),
                                 "(1.0≦@RU[q][*]≦10.0)", kNoUnit, true);
        y += PrintBearingItemRow(surface, y, "@RD[q][o]", "上載荷重の基準値", Intensity(direct.m_dQo), {}, kUnitPressure);
    }
    std::string description = "@RU[B][*] = B'/@RD[B][o]";
    std::string note;
    // Fixed is tested first, so a fixed B* shows no formula in any edition. Otherwise B_e replaces
    // B' only if the caller asks for the effective width and the H14 formula applies, and the
    // lower limit is noted only with the full set.
    if (fixed) {
        description.clear();
        note = "(固定)";
    } else if (effectiveWidth && Source().BearingUsesH14(0) != 0) {
        description = "@RU[B][*] = @RD[B][e]/@RD[B][o]";
        if (fullSet) note = "(1.0≦@RU[B][*])";
    }
    y += PrintBearingItemRow(surface, y, "@RU[B][*]", description, Ratio(check.m_dBStar), note, kNoUnit, true);
    if (!fixed) y += PrintBearingItemRow(surface, y, "@RD[B][o]", "基礎幅の補正の基準値", Length(direct.m_dBo), {}, kUnitLength);
    return y - top;
}

int StabilityBearingFactors::PrintLoadInclinationRow(graphics::DrawingSurface* surface, int y,
                                                     const CTarvoSafetyFoundResult& result) const {
    const SafetyCaseRecord& c = result.m_caseRecord;
    // The sign of H or V does not matter: H = -300 with V = 1200 gives 0.25. When both are zero
    // the quotient is not a number, and the test below catches that as well as an infinite one.
    const double tanTheta = std::fabs(c.m_dH / c.m_dV);
    // Without a vertical force the calculation stops before the bearing capacity; say so, not "inf".
    const std::string value = std::isfinite(tanTheta) ? Fine(tanTheta) : std::string("∞");
    return PrintBearingItemRow(surface, y, "θ", "荷重の傾斜角 tanθ= H/V", value, {}, kNoUnit, true);
}

int StabilityBearingFactors::PrintSizeEffectPairRow(graphics::DrawingSurface* surface, int y) const {
    const CTarvoSafetyDirectInfo& direct = Source().DirectInfo();
    // Both exponents are printed as stored with one decimal and without the -1/3 text of
    // PrintSizeEffectExponentRows, so a stored -0.333 shows as -0.3.
    return PrintBearingItemRow(surface, y, "λ,μ",
                               "基礎の寸法効果に対する補正係数 " +
                                   report::FormatText("(λ=%s,μ=%s)", Number("%10.1f", direct.m_dLambda).c_str(),
                                                      Number("%10.1f", direct.m_dMu).c_str()),
                               {});
}

int StabilityBearingFactors::PrintSlopeAngleRows(graphics::DrawingSurface* surface, int y, bool seismic,
                                                 const CTarvoSafetyFoundResult& result) const {
    // One stored angle serves both forms. In the seismic form the β_e formula only explains it;
    // the seismic coefficient is not read or added here.
    const std::string angle = Factor(result.m_caseRecord.m_dSlopeAngle);
    // The two-row form needs both the correction option and a seismic case; if either is missing,
    // the single β_o row is written.
    if (Source().DirectInfo().m_bSlopeAngleCorrection == 0 || !seismic)
        return PrintBearingItemRow(surface, y, "@RD[β][o]", "斜面傾斜角", angle, {}, kUnitDegree);
    const int top = y;
    y += PrintBearingItemRow(surface, y, "@RD[β][o]", "斜面傾斜角(地震時は水平震度を考慮した角度(@RD[β][e])とする)", {});
    y += PrintBearingItemRow(surface, y, {}, "@RD[β][e] = @RD[β][o] + tan@RU[][-1]@RD[k][h]", angle, {}, kUnitDegree, true);
    return y - top;
}

int StabilityBearingFactors::PrintBearingFactorRows(graphics::DrawingSurface* surface, int y,
                                                    const CTarvoSafetyFoundResult& result, bool slopeSet,
                                                    bool withNq) const {
    const DirectCheckRecord& check = result.m_checkRecord;
    const int top = y;
    // Both forms come to five rows: two of introduction and three factors with Nq, or three of
    // introduction and two factors without it.
    if (withNq) {
        y += PrintBearingItemRow(surface, y, "@RD[N][c],@RD[N][q],", "荷重傾斜を考慮した支持力係数", {});
        y += PrintBearingTextRow(surface, y, "@RD[N][γ]", "支持地盤の内部摩擦角(φ)、荷重の傾斜角(θ)より求まる。", {});
    } else {
        y += PrintBearingItemRow(surface, y, "@RD[N][c],@RD[N][r]", "荷重傾斜を考慮した支持力係数", {});
        y += PrintBearingItemRow(surface, y, {}, "支持地盤の内部摩擦角(φ)、荷重の傾斜角(θ)、", {});
        y += PrintBearingItemRow(surface, y, {}, "斜面傾斜角(@RD[β][o])より求まる。", {});
    }
    y += PrintBearingItemRow(surface, y, "@RD[N][c]", "支持力係数", Factor(slopeSet ? check.m_dNcSlope : check.m_dNc));
    // Nq has a single stored value, so slopeSet chooses only between the two sets of Nc and Nγ.
    if (withNq) y += PrintBearingItemRow(surface, y, "@RD[N][q]", "支持力係数", Factor(check.m_dNq));
    y += PrintBearingItemRow(surface, y, "@RD[N][r]", "支持力係数", Factor(slopeSet ? check.m_dNgammaSlope : check.m_dNgamma));
    return y - top;
}

int StabilityBearingFactors::PrintSurchargeRows(graphics::DrawingSurface* surface, int y,
                                                const CTarvoSafetyFoundResult& result, std::string_view symbol) const {
    const DirectCheckRecord& check = result.m_checkRecord;
    std::string layers = " ";
    // The stored count is limited to the size of the layer array, so a negative or too large count
    // cannot lead the loop outside it.
    const int count = std::clamp(check.m_nSurchargeLayerCount, 0, static_cast<int>(check.m_layers.size()));
    for (int i = 0; i < count; ++i) {
        const DirectCheckRecord::SurchargeLayer& layer = check.m_layers[static_cast<std::size_t>(i)];
        // The sign goes before each layer but the first, so two layers read "weight * thickness +
        // weight * thickness". With no layers the text stays a single blank.
        if (i > 0) layers += " + ";
        layers += report::FormatText("%s @MM[][*] %s", Intensity(layer.m_dWeight).c_str(), Length(layer.m_dThickness).c_str());
    }
    const int top = y;
    y += PrintBearingItemRow(surface, y, symbol, "上載荷重", {});
    y += PrintBearingTextRow(surface, y, {}, symbol, layers);
    // The total is the stored surcharge, not a sum of the layer texts above, and it is printed
    // even when there are no layers.
    y += PrintBearingTextRow(surface, y, {}, {},
                             report::FormatText(" %s %s", Surcharge(check.m_dQ).c_str(), UnitText(kUnitPressure).c_str()));
    return y - top;
}

int StabilityBearingFactors::PrintSteppedBaseFactorRows(graphics::DrawingSurface* surface, int y, int direction,
                                                        const CTarvoSafetyFoundResult& result) const {
    const CTarvoSafetyBasicInfo& basic = Source().BasicInfo(direction);
    const DirectCheckRecord& check = result.m_checkRecord;
    const double a = basic.m_dLowestBaseWidth;
    const double widthDash = check.m_dBearingWidth;
    const double eta = check.m_dEta;
    // The base counts as stepped only in the step direction and with a step height above zero; in
    // the other direction the same foundation is described as flat.
    const bool stepped = direction == Source().StepDirection() && basic.m_dStepHeight > 0.0;
    const int top = y;
    y += PrintBearingItemRow(surface, y, "η", "段切り基礎を用いる場合の補正係数", {});
    // The bottom width a already covers the whole effective width B', so η is shown with that
    // reason instead of the formula.
    if (stepped && a >= widthDash)
        y += PrintBearingItemRow(surface, y, {}, {}, Fine(eta), "(∴B'≦ａ)", kNoUnit, true);
    else if (stepped)
        y += PrintBearingItemRow(surface, y, {}, "η = 1 - m･cot(ω)", Fine(eta),
                                 check.m_dEtaFormula * widthDash <= a ? "(η･B'=ａとする)" : "", kNoUnit, true);
    else
        y += PrintBearingItemRow(surface, y, {}, report::FormatText("η = %s (基礎底面は平坦)", Fine(eta).c_str()), {});
    // The rows for m are left out when η･B' does not exceed a. Continuing the example, a stored η
    // of 0.5 gives exactly 2 and skips them, while 0.7 gives 2.8 and prints them. The test looks
    // at the numbers alone, not at the stepped flag.
    if (eta * widthDash > a) {
        y += PrintBearingItemRow(surface, y, "m", "段切り高さ(h)とﾌｰﾁﾝｸﾞ幅(B)との比", {});
        // A zero or negative footing width gives m = 0 instead of a division by zero. A step of
        // 0.5 on a width of 5 gives 0.1.
        const double m = basic.m_dB > 0.0 ? basic.m_dStepHeight / basic.m_dB : 0.0;
        y += PrintBearingItemRow(surface, y, {},
                                 report::FormatText("m = h / B = %s / %s", Length(basic.m_dStepHeight).c_str(),
                                                    Length(basic.m_dB).c_str()),
                                 Fine(m), {}, kNoUnit, true);
    }
    // ω is stored in radians and turned into degrees for printing. By the formula shown, φ = 30°
    // and θ = 10° give 45 + 15 - 10 = 50°.
    y += PrintBearingItemRow(surface, y, "ω", "ω = π/4 + φ/2 - θ", Degrees(check.m_dOmega), {}, kUnitDegree, true);
    y += PrintBearingItemRow(surface, y, "ａ", "段差の最下端底面幅", Length(a), {}, kUnitLength);
    return y - top;
}

int StabilityBearingFactors::PrintEmbedmentFactorRows(graphics::DrawingSurface* surface, int y, int direction,
                                                      const CTarvoSafetyFoundResult& result) const {
    const CTarvoSafetyDirectInfo& direct = Source().DirectInfo();
    const double kappa = result.m_checkRecord.m_dKappa;
    // With the increase switched off, κ is still printed from the result, but the formula and the
    // embedment depth are left out.
    if (direct.m_bEmbedmentIncrease == 0)
        return PrintBearingItemRow(surface, y, "κ", "根入れ効果による割増係数", Ratio(kappa));
    const int top = y;
    y += PrintBearingItemRow(surface, y, "κ", "根入れ効果による割増係数", {});
    // The symbol for the width follows the edition directly, as this writer has no flag to allow
    // or refuse the effective symbols. A depth of 1 on a width of 3 gives κ = 1 + 0.3 / 3 = 1.1.
    y += PrintBearingItemRow(surface, y, {},
                             report::FormatText("κ = 1+0.3(@RD[D][f]'/B%s)",
                                                Source().BearingUsesH14(0) != 0 ? kEffectiveSuffix : kPrime),
                             Ratio(kappa), {}, kNoUnit, true);
    // The depth belongs to the slope data of the direction examined; any direction other than 0
    // reads the second entry.
    y += PrintBearingItemRow(surface, y, "@RD[D][f]'", "支持層への根入れ深さ",
                             Length(direct.m_slopes[direction != 0 ? 1 : 0].m_dH2), {}, kUnitLength);
    return y - top;
}

int StabilityBearingFactors::PrintSizeEffectFactorRows(graphics::DrawingSurface* surface, int y,
                                                       const CTarvoSafetyFoundResult& result) const {
    const DirectCheckRecord& check = result.m_checkRecord;
    const int top = y;
    // The three symbols do not stand on one row, so the list runs on to the next, which carries
    // S_r without a text.
    y += PrintBearingItemRow(surface, y, "@RD[S][c],@RD[S][q],", "支持力係数の寸法効果に関する補正係数", {});
    y += PrintBearingItemRow(surface, y, "@RD[S][r]", {}, {});
    // The powers are shown but not evaluated here. As a check on a printed value, B* = 8 with an
    // exponent of -1/3 gives a factor of 0.5.
    y += PrintBearingItemRow(surface, y, "@RD[S][c]", "@RD[S][c] = (@RU[C][*]@RU[)][λ]", Ratio(check.m_dSc), {}, kNoUnit, true);
    y += PrintBearingItemRow(surface, y, "@RD[S][q]", "@RD[S][q] = (@RU[q][*]@RU[)][υ]", Ratio(check.m_dSq), {}, kNoUnit, true);
    y += PrintBearingItemRow(surface, y, "@RD[S][r]", "@RD[S][r] = (@RU[B][*]@RU[)][μ]", Ratio(check.m_dSgamma), {}, kNoUnit, true);
    return y - top;
}

int StabilityBearingFactors::PrintSizeEffectExponentRows(graphics::DrawingSurface* surface, int y,
                                                         const CTarvoSafetyDirectInfo& direct) const {
    // One flag covers all three exponents, so either all of them show their entered numbers or all
    // show -1/3; a mixture is not possible.
    const int entered = direct.GetSizeExponentsEntered();
    const int top = y;
    y += PrintBearingItemRow(surface, y, "λ,υ,", "寸法効果の程度を表す係数", {});
    y += PrintBearingItemRow(surface, y, "μ",
                             report::FormatText("λ=%s , υ=%s , μ=%s とする。",
                                                SizeExponentText(direct.m_dLambda, entered).c_str(),
                                                SizeExponentText(direct.m_dNu, entered).c_str(),
                                                SizeExponentText(direct.m_dMu, entered).c_str()),
                             {});
    return y - top;
}

}  // namespace report
