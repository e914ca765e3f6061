/*
 * Writes out the ground reaction of a direct foundation as formulas with their numbers: the width
 * of the reaction, the edge pressures and, where the step correction applies, the chain of values
 * that leads to the corrected moment. PrintGroundReactionPart is the way in; it picks the short,
 * plain or corrected layout from the number of sub-parts and prints one sub-part per call. The
 * printers return the height they used, and a negative value is handed up unchanged as a failure.
 * No results are kept between calls: whatever needs the step correction computes it again.
 * Sub-parts are numbered in the order of the derivation, since later ones quote symbols introduced
 * earlier.
 */
#include "common/report/stability/stability_reaction_sections.h"

#include "common/model/globals.h"
#include "common/model/loads/calc_case_base.h"
#include "common/model/stability/safety_direct_info.h"
#include "common/model/text/design_rounding.h"
#include "common/pile/stability/safety_results.h"
#include "common/report/layout/report_page.h"
#include "common/report/text/report_text.h"
#include "common/model/stability/safety_basic_info.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace report {

namespace stability_reaction_rows {

// The widths of a table's first two columns for the table drawn under it (none when measuring).
std::vector<int> LeadingWidths(const std::vector<int>& used) {
    // Fewer than two widths give an empty list, which leaves the next row free to size itself.
    // Widths of {14, 6, 40} give {14, 6}, enough to line up the equals signs of two rows.
    return used.size() >= 2 ? std::vector<int>{used[0], used[1]} : std::vector<int>{};
}

}  // namespace stability_reaction_rows

using stability_reaction_rows::LeadingWidths;

StabilityReactionSections::StabilityReactionSections(ReportContext& context, const StabilitySource& source)
    : StabilityWriteUp(context, source), cases_(context, source) {}

// The count doubles as the choice of layout in PrintGroundReactionPart, so the three answers must
// stay distinct. The short form is tested first and wins even where a correction applies; the step
// direction itself is not corrected.
int StabilityReactionSections::SubPartCount(int direction, int caseIndex) const {
    if (Source().PrintState(direction, caseIndex) == 1) return 1;
    if (direction == Source().StepDirection() || Source().DirectInfo().m_bStepReactionCorrection == 0)
        return 2;
    return kCorrectedSubParts;
}

StabilityReactionSections::KindValues StabilityReactionSections::Values(int direction,
                                                                         const CTarvoSafetyFoundResult& result,
                                                                         int kind) const {
    // Gathers what the formula printers need for one kind of reaction: 0 as checked, 1 corrected,
    // 2 uncorrected, 3 permanent load across the direction, 4 permanent load along it.
    // PrintReactionWidthRows numbers its kinds differently, so the two must not be mixed.
    const CTarvoSafetyBasicInfo& basic = Source().BasicInfo(direction);
    const SafetyCaseRecord& c = result.m_caseRecord;
    const DirectCheckRecord& check = result.m_checkRecord;
    KindValues k;
    k.vSymbol = "V";
    k.mSymbol = "M";
    // These are the values of kind 0. The cases below replace only what differs, and a kind
    // outside the list keeps them as they are.
    k.v = c.m_dV;
    k.m = c.m_dM;
    k.along = basic.m_dB;
    k.across = basic.m_dWidthAcross;
    k.x = check.m_dX;
    k.qMax = check.m_dQ1;
    k.qMin = check.m_dQ2;
    StepCorrectionRecord r;
    // Kinds 0 and 2 take everything from the stored records, so the correction is computed only
    // for the kinds that read it.
    if (kind == 1 || kind == 3 || kind == 4) stability::ComputeStepCorrection(Source(), direction, result, r);
    switch (kind) {
    case 1:
        k.mSymbol = "M'";
        // Only the moment changes here; the width and the pressures stay those of the check
        // record.
        k.m = r.mDash;
        break;
    case 2:
        // Force and moment stay as they are; only the width and the pressures come from the fields
        // stored without correction.
        k.x = check.m_dXUncorrected;
        k.qMax = check.m_dQ1Uncorrected;
        k.qMin = check.m_dQ2Uncorrected;
        break;
    case 3:
        k.vSymbol = "@RD[V][L]";
        k.mSymbol = "@RD[M][L]";
        k.v = c.m_dPermanentVAcross;
        k.m = c.m_dPermanentMAcross;
        // The load acts across, so the two footing dimensions change places: 3 along and 10 across
        // become 10 along and 3 across. The exchanged flag makes the printed letters B and L
        // follow.
        std::swap(k.along, k.across);
        k.exchanged = true;
        k.x = r.xL;
        k.qMax = r.q1;
        k.qMin = r.q2;
        break;
    case 4:
        k.vSymbol = "@RD[V][D]";
        k.mSymbol = "@RD[M][D]";
        k.v = c.m_dPermanentV;
        k.m = c.m_dPermanentM;
        // The dimensions are not exchanged, because this load acts in the direction being checked.
        k.x = r.xD;
        k.qMax = r.q3;
        k.qMin = r.q4;
        break;
    default: break;
    }
    return k;
}

bool StabilityReactionSections::IsReactionFullWidth(int direction, const CTarvoSafetyFoundResult& result,
                                                    int kind) const {
    const KindValues k = Values(direction, result, kind);
    // Equality counts as triangular, where the smaller edge pressure is just zero. With B = 3.0
    // and e = 0.4 the width is 3 × (1.5 - 0.4) = 3.3 and the reaction a trapezoid; with e = 0.6 it
    // is 2.7 and a triangle.
    return k.x > k.along;
}

int StabilityReactionSections::Caption(graphics::DrawingSurface* surface, int y, const std::string& text) const {
    // The height is returned with or without a surface, so measuring and drawing advance equally.
    // It covers the line and a blank one below.
    if (surface) Page().PrintMarkupLine(surface, Mm(11.0), y, text);
    return 2 * Pitch();
}

int StabilityReactionSections::Heading(graphics::DrawingSurface* surface, int y, const std::string& text) const {
    TextLine(surface, Mm(8.0), y, text);
    return 2 * Pitch();
}

int StabilityReactionSections::PrintReactionWidthRows(graphics::DrawingSurface* surface, int y, int direction,
                                                      const CTarvoSafetyFoundResult& result, int kind, bool& failed) {
    // Kinds here are 0 as checked, 1 uncorrected, 2 permanent load across, 3 permanent load along
    // and 4 corrected. Any other number falls back to 1, which also keeps the symbol tables below
    // in range.
    if (kind < 0 || kind > 4) kind = 1;
    const CTarvoSafetyBasicInfo& basic = Source().BasicInfo(direction);
    const DirectCheckRecord& check = result.m_checkRecord;
    const SafetyCaseRecord& c = result.m_caseRecord;
    StepCorrectionRecord r;
    if (kind >= 3) stability::ComputeStepCorrection(Source(), direction, result, r);
    static const char* const kX[] = {"X", "X", "@RD[X][L]", "@RD[X][D]", "X'"};
    static const char* const kE[] = {"e", "e", "@RD[e][L]", "@RD[e][D]", "e'"};
    // Starting values for kind 0. Kind 1 replaces only the width and kind 4 only the eccentricity,
    // so both keep the remaining two from here.
    double e = check.m_dEOrdinary, x = check.m_dX, b = basic.m_dB;
    const char* bSymbol = "B";
    switch (kind) {
    case 1: x = check.m_dXUncorrected; break;
    case 2: {
        StepCorrectionRecord along;
        stability::ComputeStepCorrection(Source(), direction, result, along);
        // The eccentricity across is worked out here from the permanent moment and force and
        // rounded to three decimals, while the width is taken from the correction record.
        e = RoundDesignValue(stability::Eccentricity(c.m_dPermanentMAcross, c.m_dPermanentVAcross), 3);
        x = along.xL;
        b = basic.m_dWidthAcross;
        bSymbol = "L";
        break;
    }
    case 3: e = r.eD; x = r.xD; break;
    case 4: e = r.eDash; break;
    default: break;
    }
    // Written on every call, so a flag set by an earlier call is overwritten. The negated test
    // also reports a width that is not a number as failed.
    failed = !(x > 0.0);
    const int tx = Mm(11.0);
    // The first two columns are measured once and given to all three rows, so the equals signs and
    // the closing sentence line up.
    const std::vector<int> widths{ColumnWidth(surface, {kX[kind]}), ColumnWidth(surface, {"="})};
    const int top = y;
    y += FormulaRow(surface, tx, y,
                    {{kX[kind], kLeft}, {"="}, {report::FormatText("3 ･ ( %s / 2 - %s )", bSymbol, kE[kind]), kLeft}}, 1,
                    widths);
    std::vector<Cell> row{{""}, {"="}, {"3 @MM[][*] ("}, {Length(b)}, {"/ 2 -"}, {Length(e)}, {")"}, {"="},
                          {Length(x), kRight}, {UnitText(kUnitLength), kLeft}};
    // Stands when the width is zero or less. In that case the row also leaves out the comparison
    // with the footing dimension, since no shape can be named.
    std::string sentence = "※作用幅が０以下となるため、計算不能。";
    if (x > 0.0) {
        // The same strict comparison as IsReactionFullWidth, so the sentence agrees with the
        // blocks printed afterwards.
        const bool trapezoid = x > b;
        row.push_back({trapezoid ? "＞" : "≦"});
        row.push_back({report::FormatText("%s =", bSymbol)});
        row.push_back({Length(b), kRight});
        row.push_back({UnitText(kUnitLength), kLeft});
        sentence = std::string("よって") + (trapezoid ? "台形分布" : "三角形分布") + "となる。";
    }
    y += FormulaRow(surface, tx, y, row, 1, widths);
    y += Pitch() / 2;
    y += FormulaRow(surface, tx, y, {{""}, {sentence, kLeft}}, 1, widths);
    return y - top;
}

int StabilityReactionSections::IntensityRow(graphics::DrawingSurface* surface, int y, int direction,
                                            const CTarvoSafetyFoundResult& result, int kind, double q,
                                            const std::vector<int>& widths) {
    std::vector<Cell> row{{""}, {"="}, {Force(q), kRight}, {UnitText(kUnitPressure), kLeft}};
    // Kinds 3 and 4 are intermediate values of the correction and are not judged; only kinds 0 to
    // 2 are set against the allowable pressure. A missing load case is therefore an error for
    // those three alone.
    if (kind <= 2) {
        const CTarvoCalcCaseBase* loadCase = Source().FindCalcCase(direction, result.GetCaseIndex());
        if (loadCase == nullptr) return -1;
        const CTarvoSafetyDirectInfo& direct = Source().DirectInfo();
        const double qa = (loadCase->m_nStabilitySituation != 0 ? direct.m_seismicAllow : direct.m_ordinaryAllow).m_dQa;
        // A pressure equal to the allowable value passes.
        const bool over = q > qa;
        row.push_back({over ? "＞" : "≦"});
        row.push_back({"@RD[Q][a] ="});
        row.push_back({Number(g_UnitSystem != 0 ? "%10.0f" : "%10.1f", qa), kRight});
        row.push_back({UnitText(kUnitPressure), kLeft});
        row.push_back({"･･･"});
        row.push_back({over ? "OUT" : "OK", kLeft});
    }
    // Takes over the first three column widths of the formula above, so that the result stands
    // under its symbol and equals sign. A width that is not there is passed as 0.
    return FormulaRow(surface, Mm(8.0), y, row, 1, {widths.size() > 0 ? widths[0] : 0, widths.size() > 1 ? widths[1] : 0,
                                                     widths.size() > 2 ? widths[2] : 0});
}

int StabilityReactionSections::PrintTrapezoidBlock(graphics::DrawingSurface* surface, int y, int direction,
                                                   const CTarvoSafetyFoundResult& result, int kind, bool firstBlock) {
    // Prints q = V/(L·B) ± 6M/(L·B²) for one edge. With V = 600, M = 100, L = 10 and B = 3 that is
    // 20 ± 6.67, so 26.67 and 13.33. The result shown is the stored pressure and is not recomputed
    // from the printed figures.
    const KindValues k = Values(direction, result, kind);
    static const char* const kSymbols[][2] = {{"@RD[q][max]", "@RD[q][min]"},
                                              {"@RD[q][max]'", "@RD[q][min]'"},
                                              {"@RD[q][max]", "@RD[q][min]"},
                                              {"@RD[q][1]", "@RD[q][2]"},
                                              {"@RD[q][3]", "@RD[q][4]"}};
    const int kk = std::clamp(kind, 0, 4);
    // The larger intensity first; q3 and q4 as computed.
    double first = k.qMax, second = k.qMin;
    // Leaving out the swap for kind 4 keeps q3 and q4 with the edges that the later sub-parts
    // multiply them for.
    if (kind != 4 && second > first) std::swap(first, second);
    const double q = firstBlock ? first : second;
    // q3 and q4 keep the sides the correction pairs them with: q3 is the smaller where the moment
    // turns the other way, and its formula then subtracts 6M/(L·B²).
    const bool adds = firstBlock == (first >= second);
    // The moment is printed further down as an absolute value, so its direction shows only in this
    // sign. For kind 4 with q3 = 10 and q4 = 20, the first block gets a minus and the second a
    // plus.
    const char* sign = adds ? "+" : "-";
    // The letters must follow the exchange of dimensions made in Values, or the formula would name
    // one side and show the number of the other.
    const char* l = k.exchanged ? "B" : "L";
    const char* b = k.exchanged ? "L" : "B";
    const int top = y;
    std::vector<int> used;
    y += FormulaRow(surface, Mm(8.0), y,
                    {{kSymbols[kk][firstBlock ? 0 : 1], kLeft},
                     {"="},
                     {report::FormatText("%s\n%s･%s", k.vSymbol.c_str(), l, b), kFraction},
                     {sign},
                     {report::FormatText("6･%s\n%s･@RU[%s][2]", k.mSymbol.c_str(), l, b), kFraction},
                     {"="},
                     {report::FormatText("%s\n%s @MM[][*] %s", FractionForce(k.v).c_str(), Length(k.across).c_str(),
                                         Length(k.along).c_str()),
                      kFraction},
                     {sign},
                     {report::FormatText("6 @MM[][*] %s\n%s @MM[][*] %s@RU[][2]", FractionForce(std::fabs(k.m)).c_str(),
                                         Length(k.across).c_str(), Length(k.along).c_str()),
                      kFraction}},
                    2, {}, &used);
    y += Pitch() / 2;
    const int row = IntensityRow(surface, y, direction, result, kind, q, used);
    // Returned as it is: added to the height so far, a negative code would turn into a plausible
    // height.
    if (row < 0) return row;
    return y + row - top;
}

int StabilityReactionSections::PrintTriangleBlock(graphics::DrawingSurface* surface, int y, int direction,
                                                  const CTarvoSafetyFoundResult& result, int kind) {
    const KindValues k = Values(direction, result, kind);
    // The width is a divisor below. Without one the block is a single message line, and its height
    // is returned like any other, not as a failure.
    if (!(k.x > 0.0)) {
        TextLine(surface, Mm(8.0), y, "※計算不能");
        return Pitch();
    }
    static const char* const kSymbols[] = {"@RD[q][max]", "@RD[q][max]'", "@RD[q][max]", "@RD[q][1]", "@RD[q][3]"};
    static const char* const kFractions[] = {"2･V\nL･X", "2･V\nL･X'", "2･V\nL･X", "2･@RD[V][L]\nB･@RD[X][L]",
                                             "2･@RD[V][D]\nL･@RD[X][D]"};
    const int kk = std::clamp(kind, 0, 4);
    const int top = y;
    std::vector<int> used;
    // A triangular reaction over the width X balances the force when q = 2V/(L·X): V = 600, L = 10
    // and X = 2.5 give 48. The other edge carries nothing, so there is no second block.
    y += FormulaRow(surface, Mm(8.0), y,
                    {{kSymbols[kk], kLeft},
                     {"="},
                     {kFractions[kk], kFraction},
                     {"="},
                     {report::FormatText("2 @MM[][*] %s\n%s @MM[][*] %s", FractionForce(k.v).c_str(),
                                         Length(k.across).c_str(), Length(k.x).c_str()),
                      kFraction}},
                    2, {}, &used);
    y += Pitch() / 2;
    const int row = IntensityRow(surface, y, direction, result, kind, k.qMax, used);
    if (row < 0) return row;
    return y + row - top;
}

int StabilityReactionSections::ReactionBlocks(graphics::DrawingSurface* surface, int y, int direction,
                                              const CTarvoSafetyFoundResult& result, int kind) {
    if (!IsReactionFullWidth(direction, result, kind)) return PrintTriangleBlock(surface, y, direction, result, kind);
    const int first = PrintTrapezoidBlock(surface, y, direction, result, kind, true);
    if (first < 0) return first;
    // The second edge starts one blank line below the first, and the returned height counts that
    // line too.
    const int second = PrintTrapezoidBlock(surface, y + first + Pitch(), direction, result, kind, false);
    if (second < 0) return second;
    return first + Pitch() + second;
}

int StabilityReactionSections::PrintShortForm(graphics::DrawingSurface* surface, int y, int direction,
                                              const CTarvoSafetyFoundResult& result, bool& finished) {
    const int top = y;
    y += Heading(surface, y, "3)地盤反力度");
    const bool corrected =
        direction != Source().StepDirection() && Source().DirectInfo().m_bStepReactionCorrection != 0;
    // The same case has two numbers: the corrected reaction is kind 1 for Values and the blocks,
    // but kind 4 for the width rows.
    const int kind = corrected ? 1 : 0;
    const int widthKind = corrected ? 4 : 0;
    if (corrected) {
        StepCorrectionRecord r;
        // A result of 0 means that the correction could not be computed. The message then replaces
        // the whole section, and finished tells the caller so, while the height stays a normal
        // positive one.
        if (stability::ComputeStepCorrection(Source(), direction, result, r) == 0) {
            TextLine(surface, Mm(8.0), y, "※計算不能");
            finished = true;
            return y + Pitch() - top;
        }
    }
    int h = 0;
    // The short form shows the width only for a triangle, where X enters the pressure formula; the
    // trapezoid formula does without it.
    if (IsReactionFullWidth(direction, result, kind)) {
        h = ReactionBlocks(surface, y, direction, result, kind);
    } else {
        const int width = PrintReactionWidthRows(surface, y, direction, result, widthKind, finished);
        const int block = PrintTriangleBlock(surface, y + width + Pitch(), direction, result, kind);
        h = block < 0 ? block : width + Pitch() + block;
    }
    return h < 0 ? h : y + h - top;
}

int StabilityReactionSections::PrintPlain(graphics::DrawingSurface* surface, int y, int direction,
                                          const CTarvoSafetyFoundResult& result, int k, bool& finished) {
    const int top = y;
    // Sub-part 0 carries the heading and the reaction width, and it is the one that can set
    // finished. The other sub-part prints the pressures.
    if (k == 0) {
        y += Heading(surface, y, "3)地盤反力度");
        TextLine(surface, Mm(11.0), y, "底面反力の作用幅");
        y += 2 * Pitch();
        y += PrintReactionWidthRows(surface, y, direction, result, 0, finished);
        return y - top;
    }
    const bool full = IsReactionFullWidth(direction, result, 0);
    // Uses the same test and kind as ReactionBlocks, so the caption names a minimum only when a
    // second block follows.
    y += Caption(surface, y, full ? "地盤反力度 @RD[q][max],@RD[q][min]" : "地盤反力度 @RD[q][max]");
    const int blocks = ReactionBlocks(surface, y, direction, result, 0);
    return blocks < 0 ? blocks : y + blocks - top;
}

int StabilityReactionSections::PrintAverage(graphics::DrawingSurface* surface, int y, const StepCorrectionRecord& r) {
    // For a triangular reaction q2 is 0 and the average is half of q1: 48 and 0 give 24.
    return FormulaRow(surface, Mm(11.0), y,
                      {{"@RD[q][o]", kLeft},
                       {"="},
                       {"( @RD[q][1] + @RD[q][2] )/2"},
                       {"="},
                       {report::FormatText("( %s + %s ) / 2", FractionForce(r.q1).c_str(), FractionForce(r.q2).c_str())},
                       {"="},
                       {FractionForce(r.qo), kRight},
                       {UnitText(kUnitPressure), kLeft}});
}

int StabilityReactionSections::PrintCorrectedDeadReaction(graphics::DrawingSurface* surface, int y,
                                                          const StepCorrectionRecord& r, bool first) {
    // q3 goes with q1 and q4 with q2, exchanged when the pairing says so.
    const bool paired = r.pairing != 0;
    // When paired, q3 is scaled by q1 and q4 by q2; when not, q3 takes q2 and q4 takes q1. Both
    // are divided by the average qo: q3 = 30 with q1 = 24 and qo = 20 becomes 36.
    const bool withQ1 = first == paired;
    return FormulaRow(surface, Mm(11.0), y,
                      {{first ? "@RD[q][3]'" : "@RD[q][4]'", kLeft},
                       {"="},
                       {first ? "@RD[q][3]･" : "@RD[q][4]･"},
                       {withQ1 ? "@RD[q][1]\n@RD[q][o]" : "@RD[q][2]\n@RD[q][o]", kFraction},
                       {"="},
                       {Force(first ? r.q3 : r.q4)},
                       {"@MM[][*]"},
                       {Force(withQ1 ? r.q1 : r.q2) + "\n" + Force(r.qo), kFraction},
                       {"="},
                       {Force(first ? r.q3Dash : r.q4Dash), kRight},
                       {UnitText(kUnitPressure), kLeft}},
                      2);
}

int StabilityReactionSections::PrintCorrectedDeadWidth(graphics::DrawingSurface* surface, int y,
                                                       const StepCorrectionRecord& r) {
    // Used in place of the two scaled pressures when the permanent load gives a triangle. The
    // width shrinks as the pressure grows: X = 2.4 with qo = 20 and q1 = 24 becomes 2.0.
    return FormulaRow(surface, Mm(11.0), y,
                      {{"@RD[X][D]'", kLeft},
                       {"="},
                       {"@RD[X][D]･"},
                       {"@RD[q][o]\nq", kFraction},
                       {"="},
                       {Length(r.xD)},
                       {"@MM[][*]"},
                       {Force(r.qo) + "\n" + Force(r.q1), kFraction},
                       {"="},
                       {Length(r.xDDash), kRight},
                       {UnitText(kUnitLength), kLeft}},
                      2);
}

int StabilityReactionSections::PrintCorrectedDeadMoment(graphics::DrawingSurface* surface, int y, int direction,
                                                        const CTarvoSafetyFoundResult& result,
                                                        const StepCorrectionRecord& r, bool full) {
    const int top = y;
    const CTarvoSafetyBasicInfo& basic = Source().BasicInfo(direction);
    const double vd = result.m_caseRecord.m_dPermanentV;
    std::vector<int> used;
    // For a trapezoid the lever arm is B/2 less the distance of the centroid from the edge. With B
    // = 3, q3' = 36 and q4' = 12 the distance is 60/48 × 1 = 1.25 and the arm 0.25; a force of 400
    // then gives 100.
    if (full) {
        y += FormulaRow(surface, Mm(11.0), y,
                        {{"@RD[M][D]'", kLeft},
                         {"="},
                         {"("},
                         {"B\n2", kFraction},
                         {"-"},
                         {"@RD[q][3]' + 2･@RD[q][4]'\n@RD[q][3]' + @RD[q][4]'", kFraction},
                         {"･"},
                         {"B\n3", kFraction},
                         {")"},
                         {"･"},
                         {"@RD[V][D]"}},
                        2, {}, &used);
        // The bracket is not repeated with numbers; the row goes straight to the arm held in the
        // record.
        y += FormulaRow(surface, Mm(11.0), y,
                        {{""}, {"="}, {Length(r.eDDash)}, {"@MM[][*]"}, {Force(vd)}, {"="}, {Force(r.mDDash), kRight},
                         {UnitText(kUnitMoment), kLeft}},
                        1, LeadingWidths(used));
        return y - top;
    }
    // A negative M_D puts X_D'/3 before B/2.
    const bool swapped = result.m_caseRecord.m_dPermanentM < 0.0;
    // The resultant of a triangle lies a third of its width from the edge. With B = 3, X' = 2.4
    // and a force of 400 the moment is (1.5 - 0.8) × 400 = 280; in the exchanged order it is -280,
    // so the printed bracket carries the sign of the moment.
    const Cell half{"B\n2", kFraction};
    const Cell third{"@RD[X][D]'\n3", kFraction};
    const Cell halfValue{Length(basic.m_dB) + "\n2", kFraction};
    const Cell thirdValue{Length(r.xDDash) + "\n3", kFraction};
    y += FormulaRow(surface, Mm(11.0), y,
                    {{"@RD[M][D]'", kLeft}, {"="}, {"("}, swapped ? third : half, {"-"}, swapped ? half : third, {")"},
                     {"･"}, {"@RD[V][D]"}},
                    2, {}, &used);
    // The numbers are placed in the same order as the symbols above, which is why both rows depend
    // on the same flag.
    y += FormulaRow(surface, Mm(11.0), y,
                    {{""}, {"="}, {"("}, swapped ? thirdValue : halfValue, {"-"}, swapped ? halfValue : thirdValue, {")"},
                     {"@MM[][*]"}, {Force(vd)}, {"="}, {Force(r.mDDash), kRight}, {UnitText(kUnitMoment), kLeft}},
                    2, LeadingWidths(used));
    return y - top;
}

int StabilityReactionSections::PrintCorrectedMoment(graphics::DrawingSurface* surface, int y,
                                                    const CTarvoSafetyFoundResult& result,
                                                    const StepCorrectionRecord& r) {
    const SafetyCaseRecord& c = result.m_caseRecord;
    const int top = y;
    std::vector<int> used;
    y += FormulaRow(surface, Mm(11.0), y, {{"M'", kLeft}, {"="}, {"(M) - (@RD[M][D]) + (@RD[M][D]')", kLeft}}, 1, {},
                    &used);
    // Brackets keep a negative value readable next to the operators, as in (500) - (-250) +
    // (-280).
    const auto bracket = [](double v) { return "(" + Force(v) + ")"; };
    // The permanent share of the moment is taken out and its corrected value put in: 500 - 250 +
    // 280 = 530.
    y += FormulaRow(surface, Mm(11.0), y,
                    {{""}, {"="}, {bracket(c.m_dM)}, {"-"}, {bracket(c.m_dPermanentM)}, {"+"}, {bracket(r.mDDash)}, {"="},
                     {Force(CorrectedMoment(c.m_dM, c.m_dPermanentM, r.mDDash)), kRight}, {UnitText(kUnitMoment), kLeft}},
                    1, LeadingWidths(used));
    return y - top;
}

int StabilityReactionSections::PrintCorrected(graphics::DrawingSurface* surface, int y, int direction,
                                              const CTarvoSafetyFoundResult& result, int k, bool& finished) {
    const int top = y;
    const int pitch = Pitch();
    StepCorrectionRecord r;
    const bool corrected = stability::ComputeStepCorrection(Source(), direction, result, r) != 0;
    // Adds the captions already placed to the height of the last piece, and lets a negative height
    // through untouched.
    const auto done = [&](int h) { return h < 0 ? h : y + h - top; };
    // Sub-parts 0, 13 and 14 do not read the correction record directly and go on to the switch
    // even when it could not be computed.
    if (!corrected && k >= 1 && k <= 12) {
        // The run refuses data the correction cannot take; should it fail here all the same, the
        // block says so once and ends.
        if (k != 1) return 0;
        TextLine(surface, Mm(8.0), y, "※計算不能");
        finished = true;
        return pitch;
    }
    switch (k) {
    case 0:
        y += Heading(surface, y, "3)地盤反力度");
        TextLine(surface, Mm(8.0), y, "地盤反力度は、段差方向の偏心による補正を行う。補正は、段差方向の死荷重の");
        y += pitch;
        TextLine(surface, Mm(8.0), y, "偏心による計算方向の死荷重の増加ﾓｰﾒﾝﾄを作用力に考慮することで行う。");
        y += 2 * pitch;
        y += Heading(surface, y, "■段差方向の死荷重による補正を行った場合の地盤反力度の計算");
        y += Caption(surface, y, "段差方向の死荷重による偏心 @RD[e][L]");
        // PrintEccentricityRow has a kind numbering of its own; the numbers passed to it here are
        // not those of Values or of the width rows.
        return done(cases_.PrintEccentricityRow(surface, y, direction, result, 2));
    case 1:
        y += Caption(surface, y, "段差方向の死荷重による底面反力の作用幅 @RD[X][L]");
        return done(PrintReactionWidthRows(surface, y, direction, result, 2, finished));
    case 2:
        y += Caption(surface, y,
                     IsReactionFullWidth(direction, result, 3)
                         ? "段差方向の死荷重の偏心による地盤反力度 @RD[q][1],@RD[q][2]"
                         : "段差方向の死荷重の偏心による地盤反力度 @RD[q][1](@RD[q][2]=0)");
        // Kind 3 works with the exchanged footing dimensions, as this reaction belongs to the step
        // direction.
        return done(ReactionBlocks(surface, y, direction, result, 3));
    case 3:
        y += Caption(surface, y, "段差方向の死荷重の偏心による地盤反力度の平均 @RD[q][o]");
        return done(PrintAverage(surface, y, r));
    case 4:
        y += Caption(surface, y, "計算方向の死荷重による偏心 @RD[e][D]");
        return done(cases_.PrintEccentricityRow(surface, y, direction, result, 3));
    case 5:
        y += Caption(surface, y, "計算方向の死荷重による底面反力の作用幅 @RD[X][D]");
        return done(PrintReactionWidthRows(surface, y, direction, result, 3, finished));
    case 6:
        // A triangular permanent load has no q3 and q4 to show. The derivation then goes on
        // through the corrected width in sub-part 7.
        if (!IsReactionFullWidth(direction, result, 4)) return 0;
        y += Caption(surface, y, "計算方向の死荷重による地盤反力度 @RD[q][3],@RD[q][4]");
        return done(ReactionBlocks(surface, y, direction, result, 4));
    case 7:
        // Sub-parts 6, 7 and 8 all ask this same question, so the pressures, their correction and
        // the moment formula stay on one branch: scaled pressures for a trapezoid, a scaled width
        // for a triangle.
        if (IsReactionFullWidth(direction, result, 4)) {
            y += Caption(surface, y, "補正後の計算方向の死荷重による地盤反力度 @RD[q][3]',@RD[q][4]'");
            y += PrintCorrectedDeadReaction(surface, y, r, true) + pitch;
            return done(PrintCorrectedDeadReaction(surface, y, r, false));
        }
        y += Caption(surface, y, "補正後の死荷重による地盤反力の作用幅 @RD[X][D]'");
        return done(PrintCorrectedDeadWidth(surface, y, r));
    case 8:
        y += Caption(surface, y, "補正後の死荷重によるモーメント @RD[M][D]'");
        return done(PrintCorrectedDeadMoment(surface, y, direction, result, r, IsReactionFullWidth(direction, result, 4)));
    case 9:
        y += Caption(surface, y, "補正後の作用力モーメント M'");
        return done(PrintCorrectedMoment(surface, y, result, r));
    case 10:
        y += Caption(surface, y, "補正後の偏心 e'");
        return done(cases_.PrintEccentricityRow(surface, y, direction, result, 4));
    case 11:
        y += Caption(surface, y, "補正後の底面反力の作用幅 X'");
        // Width kind 4 goes with reaction kind 1 in the next sub-part; both stand for the
        // corrected state.
        return done(PrintReactionWidthRows(surface, y, direction, result, 4, finished));
    case 12:
        y += Caption(surface, y,
                     IsReactionFullWidth(direction, result, 1) ? "補正後の地盤反力度 @RD[q][max]',@RD[q][min]'"
                                                               : "補正後の地盤反力度 @RD[q][max]'");
        return done(ReactionBlocks(surface, y, direction, result, 1));
    // From here the reaction is shown without the correction, for comparison: width kind 1 in this
    // sub-part and reaction kind 2 in the next.
    case 13: {
        y += Heading(surface, y, "■補正しない場合の地盤反力度の計算");
        y += Caption(surface, y, "底面反力の作用幅 X");
        const int row = cases_.PrintEccentricityRow(surface, y, direction, result, 5);
        // Tested at once because the row height is added to y before the width rows are placed
        // below it.
        if (row < 0) return row;
        y += row + pitch;
        return done(PrintReactionWidthRows(surface, y, direction, result, 1, finished));
    }
    case 14:
        y += Caption(surface, y,
                     IsReactionFullWidth(direction, result, 2) ? "地盤反力度 @RD[q][max],@RD[q][min]" : "地盤反力度 @RD[q][max]");
        return done(ReactionBlocks(surface, y, direction, result, 2));
    // Zero means that nothing was printed, as opposed to a negative failure.
    default: return 0;
    }
}

int StabilityReactionSections::PrintGroundReactionPart(graphics::DrawingSurface* surface, int y, int direction,
                                                       int caseIndex, int k, bool& finished, bool firstOnPage) {
    // A missing result gives -1 and a sub-part number outside the layout gives 0, so a caller can
    // tell an error from an empty part. The flag finished is written only by sub-parts that print
    // a reaction width or find the correction impossible; the others leave it as it was.
    const CTarvoSafetyFoundResult* result = Result(direction, caseIndex);
    if (result == nullptr) return -1;
    const int count = SubPartCount(direction, caseIndex);
    if (k < 0 || k >= count) return 0;
    // Sub-part 6 without the full-width dead load prints nothing and takes no blank line.
    if (count == kCorrectedSubParts && k == 6 && !IsReactionFullWidth(direction, *result, 4)) return 0;
    // The blank line that separates sub-parts is dropped at the top of a page. It is part of the
    // returned height, so firstOnPage must be the same when measuring and when drawing.
    const int blank = firstOnPage ? 0 : Pitch();
    y += blank;
    int h = 0;
    if (count == 1)
        h = PrintShortForm(surface, y, direction, *result, finished);
    else if (count == 2)
        h = PrintPlain(surface, y, direction, *result, k, finished);
    else
        h = PrintCorrected(surface, y, direction, *result, k, finished);
    // The blank line is added only to a real height; a failure keeps its negative value.
    return h < 0 ? h : blank + h;
}

}  // namespace report
