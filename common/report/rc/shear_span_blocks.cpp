// The corrections of τa1 and the shear-span factors of the shear write-up.

#include "common/report/rc/shear_write_up.h"

#include "common/report/rc/shear_case_tables.h"

#include "common/model/globals.h"
#include "common/rc/check/rc_shear_answer.h"
#include "common/rc/positions/shear_check_position.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"

namespace report {

namespace {

// Splits the increase factor into three forms: below this edition the α block with its values, at
// it the Cdc legend with the formula, above it the legend alone.
constexpr int kSpanBlocksH8 = 3;
constexpr int kH14 = 4;

}  // namespace

// index1 and index2 mean side and direction for the cap beam, but section and bar side for the
// footing. The footing's results are searched for the first calculated one: if case 0 was not
// calculated and case 1 was, case 1 is returned. If none was calculated, case 0 is returned all
// the same, so that callers can print "-" rather than drop the block.
const CRcShearAnswerInfo* ShearWriteUp::SpanResult(int index1, int index2, int positionIndex, bool beam) const {
    if (beam) return Source().BeamShearResult(index1, index2, positionIndex);
    const CShearCheckRoot* root = Source().FootingShearRoot(index1, index2);
    if (root == nullptr) return nullptr;
    const CRcPosition* position = root->GetPosition(positionIndex);
    if (position == nullptr) return nullptr;
    // A footing case is checked only on the side its face moment puts in tension: case 0 may hold
    // no span values at all.
    for (std::size_t k = 0; k < position->GetResultCount(); ++k) {
        const auto* result = dynamic_cast<const CRcShearAnswerInfo*>(position->GetResult(static_cast<std::ptrdiff_t>(k), 1));
        if (result != nullptr && result->IsCalculated()) return result;
    }
    return dynamic_cast<const CRcShearAnswerInfo*>(position->GetResult(0, 1));
}

// The same condition as ShearCaseTables::FootingSpanRows, which governs the rows of the result
// table; keep both alike.
bool ShearWriteUp::FootingSpanRowsApply(int side) const {
    if (!Source().FootingShearSpanOption()) return false;
    return g_CodeEdition >= kH14 || side != 0;
}

// Returns 0 and leaves the position alone when there is nothing to correct, that is before H8
// without axial force. Otherwise it works on a copy of the position and hands it back only when
// drawing, so measuring does not move the caller.
int ShearWriteUp::PrintShearAllowableCorrection(graphics::DrawingSurface* surface, graphics::Point& position,
                                                bool axial) const {
    const bool newer = IsNewerEdition();
    if (!newer && !axial) return 0;
    std::vector<LegendRow> rows;
    if (newer) {
        rows.push_back({"@RD[Ｃ][e]", "部材断面の有効高ｄに関する補正", "", -1});
        rows.push_back({"@RD[Ｃ][pt]", "引張主鉄筋比@RD[ｐ][t]に関する補正", "", -1});
    }
    if (axial) {
        const std::string symbol = newer ? "@RD[Ｃ][N]" : "α";
        // The two editions differ in the divisor as well as the symbol: with Mo = 50 and M = 100
        // the newer formula gives 1.5 and the older one 1.25. The symbol goes in twice, before the
        // equals sign and inside the limits.
        const char* formula = newer ? "%s = 1 + @RD[Ｍ][o]/Ｍ   (1≦%s≦2)" : "%s = 1 + @RD[Ｍ][o]/2Ｍ (1≦%s≦2)";
        rows.push_back({symbol, "軸方向圧縮力による補正係数", "", -1});
        rows.push_back({"", report::FormatText(formula, symbol.c_str(), symbol.c_str()), "", -1});
        rows.push_back({"@RD[Ｍ][o]", "軸方向圧縮力によりｺﾝｸﾘｰﾄの応力度が部材引張端で", "", -1});
        rows.push_back({"", "軸零となる曲げﾓｰﾒﾝﾄ", "", 18});
        rows.push_back({"Ｍ", "部材断面に作用する曲げﾓｰﾒﾝﾄ", "", 18});
    }
    const graphics::Point start = position;
    graphics::Point at = position;
    Heading(surface, at, "※ｺﾝｸﾘｰﾄのみでせん断耐力を負担する場合の許容せん断応力度@RD[τ][a1]は、", 1);
    Heading(surface, at, "以下による補正を行う。", 2);
    // The 3 pitches are the 1 and 2 passed to the two headings; the legend adds its own height,
    // which varies with the rows chosen above.
    const int height = 3 * Pitch() + Legend(surface, at, rows);
    position = surface ? at : start;
    return height;
}

// Below H14 a footing needs the shear-span option for this block, while the cap beam gets it
// regardless of the option.
int ShearWriteUp::PrintShearSpanIncreaseFactor(graphics::DrawingSurface* surface, graphics::Point& position,
                                               int index1, int index2, int positionIndex, bool beam) const {
    const int edition = g_CodeEdition;
    const bool option = Source().FootingShearSpanOption();
    if (!beam && edition < kH14 && !option) return 0;
    const graphics::Point start = position;
    graphics::Point at = position;
    if (edition < kSpanBlocksH8) {
        const CRcShearAnswerInfo* result = nullptr;
        // The result is looked up only for drawing. Measuring goes on without one, so every use of
        // result below has to allow for null.
        if (surface) {
            result = SpanResult(index1, index2, positionIndex, beam);
            if (result == nullptr) return 0;
        }
        // The footing's lower bars take no deep-beam factor before H8: their α, a, a1 and a2 were
        // never worked out.
        const bool taken = beam || ShearCaseTables::FootingTakesDeepBeamFactor(index2);
        // Gives an empty text while measuring, and "-" when the case was not calculated or the
        // footing's lower bars take no factor.
        auto value = [&](const char* format, double v) {
            if (result == nullptr) return std::string();
            return result->IsCalculated() && taken ? Number(format, v) : std::string("-");
        };
        // Unlike value, this ignores taken: the effective depth do is printed for the lower bars
        // too, as long as the case was calculated.
        auto depth = [&](double v) {
            if (result == nullptr) return std::string();
            return result->IsCalculated() ? Number(LengthFormat(), v) : std::string("-");
        };
        Heading(surface, at, "■ディープビームによる割増し", 2);
        // By this formula a = 1500 and do = 1000 give α = 1.5, while a = 500 would give 2.5 and is
        // held at 2.0.
        Formula(surface, at, true, 2 * Pitch(),
                {{"α", cell::kLeftMiddle},
                 {"=", cell::kDefault},
                 {" 3 -", cell::kDefault},
                 {"ａ\n@RD[ｄ][o]", cell::kDefault | cell::kMidLine},
                 {"(1.0≦α≦2.0)", cell::kRightMiddle}});
        if (surface) at.y += 3 * Pitch();
        HereLine(surface, at);
        // Before H8 the fields with double names hold the lengths a1 and a2; m_dA2OrCdsRaw is a2
        // here.
        const double a2 = result ? result->m_dA2OrCdsRaw : 0.0;
        // By the legend's wording, an edge distance of 2000 with d2 = 1000 gives a1 = 1500; with
        // a2 = 1200 the larger, 1500, is a. An a2 of zero or less leaves its value blank in a
        // calculated case that takes the factor, and shows "-" in the others.
        Legend(surface, at,
               {{"α", "ディープビームによる割増し係数", value("%10.3f", result ? result->m_dAlphaOrCdc : 0.0), -1},
                {"ａ", "@RD[ａ][1]または@RD[ａ][2]のうちいずれか大きい方",
                 value(LengthFormat(), result ? result->m_dAGoverning : 0.0), 4},
                {"@RD[ａ][1]", beam ? "壁前面より、梁端部までの長さから" : "壁前面より、フーチング端部までの長さから", "", -1},
                {"", "@RD[ｄ][2]/2を差し引いた値", value(LengthFormat(), result ? result->m_dA1OrCdcRaw : 0.0), 4},
                {"@RD[ａ][2]", beam ? "壁前面より最外支承位置までの長さ" : "壁前面より最外杭列中心までの長さ",
                 a2 > 0.0 || (result && (!result->IsCalculated() || !taken)) ? value(LengthFormat(), a2) : std::string(), 4},
                {"@RD[ｄ][o]", beam ? "壁前面における梁の有効高" : "壁前面におけるフーチングの有効高",
                 depth(result ? result->m_dDo : 0.0), 4},
                // d2 is the length a1 = L − d2/2 was taken with, kept in the span slot before H8.
                {"@RD[ｄ][2]", beam ? "梁端部の梁厚" : "フーチング端部のフーチング厚",
                 value(LengthFormat(), result ? result->DeepBeamEndThickness() : 0.0), 4}});
        position = surface ? at : start;
        // A fixed sum: 2 pitches for the heading, 3 for the formula, 1 for the line after it and 7
        // legend rows. Adding or removing a legend row means changing this number.
        return 13 * Pitch();
    }
    // At H8 the footing's factor belongs to side 1 alone; from H14 both sides go on to the legend.
    if (!beam && edition == kSpanBlocksH8 && index2 != 1) return 0;
    Legend(surface, at,
           {{"@RD[Ｃ][dc]", "せん断スパン比によるｺﾝｸﾘｰﾄの負担するせん断耐力の", "", -1}, {"", "割増係数", "", -1}});
    int height = 2 * Pitch();
    if (edition == kSpanBlocksH8) {
        // The factor falls as the span grows: a/do = 1 gives 6.3 / 2.1 = 3.0, and at a/do = 2.5 it
        // reaches its lower limit of 1.0.
        Formula(surface, at, false, 2 * Pitch(),
                {{"@RD[Ｃ][dc]", cell::kLeftMiddle},
                 {"=", cell::kDefault},
                 {"6.3\n1.3 + 0.8･(ａ/@RD[ｄ][o])@RU[][2]", cell::kDefault | cell::kMidLine},
                 {"(≧1.0)", cell::kRightMiddle}});
        height += 2 * Pitch();
    }
    position = surface ? at : start;
    return height;
}

// For the footing from H8 on; the earlier α block has its own rows for a and do. A result is
// needed only when drawing, and 0 is returned if there is none.
int ShearWriteUp::PrintShearSpanLegend(graphics::DrawingSurface* surface, graphics::Point& position, int section,
                                       int side, int positionIndex) const {
    if (!IsNewerEdition() || !FootingSpanRowsApply(side)) return 0;
    const CRcShearAnswerInfo* result = nullptr;
    if (surface) {
        result = SpanResult(section, side, positionIndex, false);
        if (result == nullptr) return 0;
    }
    // do takes two decimals in SI units and one in gravitational units here, unlike the other
    // lengths of the write-up.
    std::string depth;
    // The text stays empty while measuring and becomes "-" when no case of the position was
    // calculated.
    if (result != nullptr) depth = result->IsCalculated() ? Number(IsSi() ? "%10.2f" : "%10.1f", result->m_dDo) : "-";
    // The remark on a span of zero or less is printed for H8 and dropped from H14 on.
    const char* span = g_CodeEdition >= kH14 ? "せん断スパン" : "せん断スパン(ａ≦0 の場合は荷重の重心位置とする)";
    return Legend(surface, position,
                  {{"ａ", span, "", 4},
                   {"@RD[ｄ][o]", "フーチングの有効高で、柱あるいは壁前面の", "", -1},
                   {"", "位置で求める。", depth, 4}});
}

// Prints the symbol and formula without any stored value, so unlike the legend above it needs no
// result lookup and can't fail for want of one.
int ShearWriteUp::PrintShearSpanReductionFactor(graphics::DrawingSurface* surface, graphics::Point& position,
                                                int section, int side, int positionIndex) const {
    (void)section;
    (void)positionIndex;
    if (!IsNewerEdition() || !FootingSpanRowsApply(side)) return 0;
    const graphics::Point start = position;
    graphics::Point at = position;
    Legend(surface, at,
           {{"@RD[Ｃ][ds]", "せん断スパン比による斜引張鉄筋の負担するせん断耐力の", "", -1}, {"", "低減係数", "", -1}});
    // The formula amounts to a / (2.5 do): a/do = 1 gives 0.4, and a/do = 3 would give 1.2 and is
    // held at 1.0.
    Formula(surface, at, false, 2 * Pitch(),
            {{"@RD[Ｃ][ds]", cell::kLeftMiddle},
             {"=", cell::kDefault},
             {"1\n2.5", cell::kDefault | cell::kMidLine},
             {"･(ａ/@RD[ｄ][o])", cell::kDefault},
             {"(≦1.0)", cell::kRightMiddle}});
    // Adds the formula's 2 pitches while drawing; with the two legend rows they make up the 4
    // pitches returned.
    if (surface) at.y += 2 * Pitch();
    position = surface ? at : start;
    return 4 * Pitch();
}

}  // namespace report
