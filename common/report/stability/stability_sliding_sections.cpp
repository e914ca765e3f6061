/*
 * Writes the sliding check of one load case as report lines, formulas and a table, and returns the
 * height each sub-part takes. PrintSlidingPart looks up the stored result and hands it to one
 * helper per sub-part; sub-part 0 branches again by the way the base width for V' is chosen. The
 * sub-parts share no running state: V', the effective area and H_u reach the later formulas
 * through the stored check record, not from the sub-part printed before. Each helper moves y on by
 * the same amounts with or without a surface, so a null surface can be used to measure a sub-part
 * before it is placed.
 */
#include "common/report/stability/stability_sliding_sections.h"

#include "common/calc/stability/direct_sliding.h"
#include "common/model/loads/calc_case_base.h"
#include "common/model/stability/safety_direct_info.h"
#include "common/model/text/design_rounding.h"
#include "common/pile/stability/safety_results.h"
#include "common/report/layout/report_page.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"
#include "common/model/stability/safety_basic_info.h"

#include <algorithm>
#include <cmath>

namespace report {

// cases_ gets the same context and source as the base class, so the eccentricity lines it prints
// inside sub-parts 1 and 2 belong to the same results as the rows around them.
StabilitySlidingSections::StabilitySlidingSections(ReportContext& context, const StabilitySource& source)
    : StabilityWriteUp(context, source), cases_(context, source) {}

// With q_max 200, q_min 100, B 5 and B_s 3, an X of 6 takes the trapezoid: 200 + 3 × (100 − 200) /
// 5 = 140. An X of 4 takes the triangle: 200 × (4 − 3) / 4 = 50. X equal to B counts as a
// triangle, where q_min plays no part. A B_s beyond X would make the triangle negative;
// PrintReactionRows returns before calling in that case. The zero tests keep an empty base or an
// empty reaction from dividing by zero.
double StabilitySlidingSections::EdgeIntensity(double x, double qMax, double qMin, double b, double bs) {
    double q = 0.0;
    if (x > b)
        q = b != 0.0 ? qMax + bs * (qMin - qMax) / b : qMax;
    else
        q = x != 0.0 ? qMax * (x - bs) / x : 0.0;
    return RoundDesignValue(q, ForceDecimals());
}

std::string StabilitySlidingSections::EffectiveSuffix(int h14) { return h14 != 0 ? "@RD[][e]" : "'"; }

int StabilitySlidingSections::PrintSlidingPart(graphics::DrawingSurface* surface, int y, int direction, int caseIndex,
                                               int subPart, bool firstOnPage) {
    // The option is tested before the result is looked up, so a switched-off sub-part 2 takes no
    // height, not even the blank line, and does not report a missing result.
    if (subPart == 2 && Source().DirectInfo().m_bCrossEccentricity == 0) return 0;
    const CTarvoSafetyFoundResult* result = Result(direction, caseIndex);
    if (result == nullptr) return -1;
    // The blank line above is part of the sub-part: y moves down by it here and the returned
    // height includes it.
    const int blank = firstOnPage ? 0 : Pitch();
    y += blank;
    int height = 0;
    switch (subPart) {
    case 0: height = PrintReaction(surface, y, direction, *result); break;
    case 1: height = PrintEffectiveWidth(surface, y, direction, *result, false); break;
    case 2: height = PrintEffectiveWidth(surface, y, direction, *result, true); break;
    case 3: height = PrintEffectiveArea(surface, y, *result); break;
    case 4: height = PrintShearResistance(surface, y, *result); break;
    case 5: height = PrintSafetyFactor(surface, y, direction, *result, caseIndex); break;
    default: return 0;
    }
    // A negative height is an error code and must pass through unchanged. With a blank of 20,
    // adding it to −1 would give 19, which the caller would take for a real height.
    return height < 0 ? height : blank + height;
}

// y and height advance together up to the body; the body's own height is added only at the end.
// For the whole width with the note on the acting forces that makes 2 + 2 + 1 = 5 line pitches.
int StabilitySlidingSections::PrintReaction(graphics::DrawingSurface* surface, int y, int direction,
                                            const CTarvoSafetyFoundResult& result) {
    const int pitch = Pitch();
    const int x = Mm(8.0);
    int height = 2 * pitch;
    TextLine(surface, x, y, "2)滑動に対する安定");
    y += 2 * pitch;
    // With area choice 0 the reader is told that V and M are the sliding set of the case record.
    // Otherwise the note is left out and takes no height.
    if (result.m_checkRecord.m_nAreaChoice == 0) {
        const SafetyCaseRecord& c = result.m_caseRecord;
        TextLine(surface, x, y,
                 report::FormatText("※作用力は、滑動･転倒照査用の作用力(V=%s,M=%s)を用いる。",
                                    Force(c.m_dSlidingV).c_str(), Force(c.m_dSlidingM).c_str()));
        y += 2 * pitch;
        height += 2 * pitch;
    }
    // Options 1 to 3 select a reduced width; any other value prints the whole-width sentence.
    const int option = Source().DirectInfo().m_nSlidingBaseWidth;
    int body = 0;
    // The case's own moment decides whether the step plays a part.
    const bool skips = stability::SkipsStepCorrection(Source(), direction, result) != 0;
    // The skip test comes first: when the step plays no part in the case, the whole width is
    // stated whatever option is set.
    if (skips || option < 1 || option > 3) {
        TextLine(surface, x, y, "滑動照査に用いる地盤反力度(V')は、底版全幅に作用する地盤反力度を用いる。");
        body = pitch;
    } else if (option == 1) {
        body = PrintReactionByAngle(surface, y, direction, result);
    } else if (option == 2) {
        body = PrintReactionLowestFace(surface, y, direction, result);
    } else {
        body = PrintReactionByFaces(surface, y, direction, result);
    }
    return height + body;
}

// Writes the derivation of ω, then B_s, then V'. Only ω is worked out again here; B_s and V' are
// printed as stored. With φ = 30° and θ = 10° the angle row gives 45 + 30/2 − 10 = 50°, and with B
// = 5 and h = 1 the width row gives 5 − 1 / tan 50° = 4.161.
int StabilitySlidingSections::PrintReactionByAngle(graphics::DrawingSurface* surface, int y, int direction,
                                                   const CTarvoSafetyFoundResult& result) {
    const int pitch = Pitch();
    const int x = Mm(8.0), tx = Mm(11.0);
    const int top = y;
    const DirectCheckRecord& check = result.m_checkRecord;
    const CTarvoSafetyBasicInfo& basic = Source().BasicInfo(direction);
    // These two widths go to the rows of ω and B_s alike, so their equals signs stand under one
    // another.
    const std::vector<int> widths{ColumnWidth(surface, {"ω", "@RD[B][s]"}), ColumnWidth(surface, {"="})};
    TextLine(surface, x, y, "滑動照査に用いる地盤反力度(V')は、段差高さから、角度ωで");
    y += pitch;
    TextLine(surface, x, y, "降ろした分だけ控除した底版幅の地盤反力度を用いる。");
    y += 2 * pitch;
    y += FormulaRow(surface, tx, y, {{"ω", kLeft}, {"="}, {"π/4 + φ/2 - θ", kLeft}}, 1, widths);
    // ω of the forces that govern sliding, which Bs was taken with; the stored ω belongs to all
    // forces (the bearing capacity's step reduction reads it) and differs when the sliding set
    // governs.
    const double omega = SlidingPlaneAngle(Source().DirectInfo().m_dPhi, check.m_dThetaSliding);
    const double omegaDegrees = omega * kDegreesPerRadian;
    // φ is held in degrees and is printed as it is, while θ and ω are held in radians and go
    // through Degrees. Treating them alike would put one of them in the wrong unit.
    y += FormulaRow(surface, tx, y,
                    {{""},
                     {"="},
                     {report::FormatText("45 + %s/2 - %s", Number("%10.2f", Source().DirectInfo().m_dPhi).c_str(),
                                         Degrees(check.m_dThetaSliding).c_str()),
                      kLeft},
                     {"="},
                     {Degrees(omega), kRight},
                     {UnitText(kUnitDegree), kLeft}},
                    1, widths);
    y += pitch;
    if (surface) Page().PrintMarkupLine(surface, x, y, "滑動照査に用いる有効載荷幅 @RD[B][s]");
    y += 2 * pitch;
    y += FormulaRow(surface, tx, y, {{"@RD[B][s]", kLeft}, {"="}, {"B - h / tan(ω)", kLeft}}, 1, widths);
    // ω ≥ π/2 as the calculation compares it (π/2 times the degree factor falls a hair short of 90).
    if (omegaDegrees >= 90.0 || omega >= 3.141592653589793 / 2.0) {
        // At a right angle or more the row states B_s = B instead of the formula, as tan(ω) has no
        // usable value at π/2 and is negative beyond it.
        y += FormulaRow(surface, tx, y,
                        {{""},
                         {report::FormatText("ω≧π/2であるので @RD[B][s] = B = %s %s とする。",
                                             Length(check.m_dBs).c_str(), UnitText(kUnitLength).c_str()),
                          kLeft}},
                        1, widths);
    } else if (omegaDegrees > 0.0) {
        // Between the two limits tan(ω) is positive, so the strip h / tan(ω) is really taken off B
        // and the formula can be shown with its numbers.
        y += FormulaRow(surface, tx, y,
                        {{""},
                         {"="},
                         {report::FormatText("%s - %s / tan(%s)", Length(basic.m_dB).c_str(),
                                             Length(basic.m_dStepHeight).c_str(), Degrees(omega).c_str()),
                          kLeft},
                         {"="},
                         {Length(check.m_dBs), kRight},
                         {UnitText(kUnitLength), kLeft}},
                        1, widths);
    } else {
        // At ω = 0 the formula would divide by zero, and just below it the strip would be added to
        // B. The row therefore states a width of 0 in fixed text.
        y += FormulaRow(surface, tx, y, {{""}, {"ω≦０であるので @RD[B][s] = 0 m とする。", kLeft}}, 1, widths);
    }
    y += pitch;
    y += PrintReactionRows(surface, y, direction, result);
    return y - top;
}

// Differs from the angle form only in how B_s is introduced: the stored width is given without a
// derivation, and the same V' rows follow.
int StabilitySlidingSections::PrintReactionLowestFace(graphics::DrawingSurface* surface, int y, int direction,
                                                      const CTarvoSafetyFoundResult& result) {
    const int pitch = Pitch();
    const int x = Mm(8.0), tx = Mm(11.0);
    const int top = y;
    TextLine(surface, x, y, "滑動照査に用いる地盤反力度(V')は、段差の最下端底面幅の");
    y += pitch;
    TextLine(surface, x, y, "地盤反力度を用いる。");
    y += 2 * pitch;
    if (surface) Page().PrintMarkupLine(surface, x, y, "滑動照査に用いる有効載荷幅 @RD[B][s]");
    y += 2 * pitch;
    y += FormulaRow(surface, tx, y,
                    {{"@RD[B][s]", kLeft}, {"="}, {Length(result.m_checkRecord.m_dBs), kRight}, {UnitText(kUnitLength), kLeft}});
    y += pitch;
    y += PrintReactionRows(surface, y, direction, result);
    return y - top;
}

// Shared by the angle and lowest-face forms. When B_s reaches the end of the reaction at X,
// nothing is cut off, so one sentence replaces the formula. Otherwise V' is the trapezoid between
// q_max and q' over B_s, times the width across. With 200, 140, B_s = 3 and L = 10 that is (200 +
// 140) / 2 × 3 × 10 = 5100.
int StabilitySlidingSections::PrintReactionRows(graphics::DrawingSurface* surface, int y, int direction,
                                                const CTarvoSafetyFoundResult& result) {
    const DirectCheckRecord& check = result.m_checkRecord;
    const int tx = Mm(11.0);
    if (check.m_dBs >= check.m_dXSliding)
        return FormulaRow(surface, tx, y, {{"地盤反力度の分布範囲 X が、 X < Bs であるので、V' = V となる。", kLeft}});
    const CTarvoSafetyBasicInfo& basic = Source().BasicInfo(direction);
    // q' is not read from the record, so it is formed here from the sliding set of X, q1 and q2.
    // Values of another force set would not lead to the stored V'.
    const double q = EdgeIntensity(check.m_dXSliding, check.m_dQ1Sliding, check.m_dQ2Sliding, basic.m_dB, check.m_dBs);
    const std::vector<int> widths{ColumnWidth(surface, {"V'"}), ColumnWidth(surface, {"="})};
    const int top = y;
    y += FormulaRow(surface, tx, y, {{"V'", kLeft}, {"="}, {"( @RD[q][max] + q' ) / 2 ･ @RD[B][s] ･ L", kLeft}}, 1,
                    widths);
    y += FormulaRow(surface, tx, y,
                    {{""},
                     {"="},
                     {"("},
                     {Force(check.m_dQ1Sliding), kRight},
                     {"+"},
                     {Force(q), kRight},
                     {") / 2 @MM[][*]"},
                     {Length(check.m_dBs), kRight},
                     {"@MM[][*]"},
                     {Length(basic.m_dWidthAcross), kRight}},
                    1, widths);
    // The stored V' is printed, not the product of the figures above, so this line agrees with the
    // V' in the shear resistance.
    y += FormulaRow(surface, tx, y, {{""}, {"="}, {Force(check.m_dVDash), kRight}, {UnitText(kUnitForce), kLeft}}, 1,
                    widths);
    return y - top;
}

// Prints one table row per horizontal face and a sum row, then multiplies the sum per metre by the
// width across. Face reactions of 350 and 150 with L = 10 give 500 × 10 = 5000.
int StabilitySlidingSections::PrintReactionByFaces(graphics::DrawingSurface* surface, int y, int direction,
                                                   const CTarvoSafetyFoundResult& result) {
    const int pitch = Pitch();
    const int x = Mm(8.0), tx = Mm(11.0);
    const int top = y;
    const DirectCheckRecord& check = result.m_checkRecord;
    const CTarvoSafetyBasicInfo& basic = Source().BasicInfo(direction);
    TextLine(surface, x, y, "滑動照査に用いる地盤反力度(V')は、底版の水平面に作用する");
    y += pitch;
    TextLine(surface, x, y, "地盤反力度を用いる。");
    y += 2 * pitch;
    const std::vector<int> widths{ColumnWidth(surface, {"@RD[v][i]", "V'"}), ColumnWidth(surface, {"="})};
    y += FormulaRow(surface, tx, y, {{"@RD[v][i]", kLeft}, {"="}, {"( @RD[q][1i] + @RD[q][2i] ) / 2 ･ @RD[l][i]", kLeft}},
                    1, widths);
    y += pitch;

    // Face −1 asks only for the number of faces, so no start or width is passed. A negative answer
    // counts as none, which leaves a table of heading and sum row.
    const int faces = std::max(0, Source().HorizontalFace(-1, nullptr, nullptr));
    auto table = NewTable(faces + 2, 5, Row12(), false);
    // The heading cells carry the unit on a second line, so their row is twice as high. This has
    // to be set before the table height is taken.
    table->SetRowHeight(0, 2 * Row12());
    const int tableHeight = TableHeight(*table);
    double sum = 0.0;
    std::vector<stability::FaceReaction> rows;
    // The faces are computed in measuring runs too, because the sum is needed for the V' row below
    // the table.
    for (int i = 0; i < faces; ++i) {
        // Starting from zero, a face whose width the source does not fill in has no length and
        // adds nothing to the sum.
        double start = 0.0, width = 0.0;
        Source().HorizontalFace(i, &start, &width);
        rows.push_back(stability::ComputeFaceReaction(check.m_dXSliding, check.m_dQ1Sliding, check.m_dQ2Sliding,
                                                      basic.m_dB, start, width));
        sum += rows.back().v;
    }
    // Adding rounded doubles can leave a binary tail, as 0.1 + 0.2 gives 0.30000000000000004.
    // Rounding again makes the sum match the column above it.
    sum = RoundDesignValue(sum, ForceDecimals());
    if (surface) {
        CPrintTable& t = *table;
        t.SetCell(0, 0, "段", kCentre);
        t.SetCell(0, 1, report::FormatText("@RD[q][1i]\n(%s)", UnitText(kUnitPressure).c_str()), kCentre);
        t.SetCell(0, 2, report::FormatText("@RD[q][2i]\n(%s)", UnitText(kUnitPressure).c_str()), kCentre);
        t.SetCell(0, 3, report::FormatText("@RD[l][i]\n(%s)", UnitText(kUnitLength).c_str()), kCentre);
        t.SetCell(0, 4, report::FormatText("@RD[v][i]\n(%s)", UnitText(kUnitForcePerMetre).c_str()), kCentre);
        for (int i = 0; i < faces; ++i) {
            const stability::FaceReaction& f = rows[static_cast<std::size_t>(i)];
            t.SetCell(i + 1, 0, report::FormatText("%d", i + 1), kCentre);
            t.SetCell(i + 1, 1, Force(f.q1), kRight);
            t.SetCell(i + 1, 2, Force(f.q2), kRight);
            t.SetCell(i + 1, 3, Length(f.l), kRight);
            t.SetCell(i + 1, 4, Force(f.v), kRight);
        }
        // Row 0 is the heading and rows 1 to faces hold the faces, so the sum stands in row faces
        // + 1. With three faces that is row 4 of 5.
        const int last = faces + 1;
        t.SetCell(last, 0, "Σ@RD[v][i]", kCentre);
        for (int c = 1; c <= 3; ++c) t.SetCell(last, c, "-", kCentre);
        t.SetCell(last, 4, Force(sum), kRight);
        // Column widths are measured from the cell texts, so this must follow the last SetCell. It
        // also needs a real surface, and therefore stays inside the drawing branch.
        t.SetColumnWidth(0, ColumnTextWidth(*surface, t, 0) + Mm(2.0));
        // The four value columns take the width of the widest of them, so they come out equal.
        int shared = 0;
        for (int c = 1; c <= 4; ++c) shared = std::max(shared, ColumnTextWidth(*surface, t, c));
        for (int c = 1; c <= 4; ++c) t.SetColumnWidth(c, shared + Mm(2.0));
        DrawTable(*surface, t, tx, y);
    }
    // The table height is added outside the drawing branch, so a measuring run leaves the same
    // room for the table.
    y += tableHeight + pitch;
    y += FormulaRow(surface, tx, y,
                    {{"V'", kLeft},
                     {"="},
                     {"Σ@RD[v][i] ･ L", kLeft},
                     {"="},
                     {Force(sum), kRight},
                     {"@MM[][*]"},
                     {Length(basic.m_dWidthAcross), kRight},
                     {"="},
                     {Force(check.m_dVDash), kRight},
                     {UnitText(kUnitForce), kLeft}},
                    1, widths);
    return y - top;
}

// The symbol serves as the quantity, as its effective form and as the subscript of e, so one row
// form covers B and L. A width of 5 with e = 0.3 gives 5 − 2 × 0.3 = 4.4. With undefined set, e
// and the result print "-" while the full width still shows its number.
int StabilitySlidingSections::PrintEffectiveWidthRow(graphics::DrawingSurface* surface, int x, int y, double width,
                                                     double eccentricity, const char* symbol, bool undefined) {
    return FormulaRow(surface, x, y,
                      {{std::string(symbol) + EffectiveSuffix(), kLeft},
                       {"="},
                       {report::FormatText("%s - 2･@RD[e][%s]", symbol, symbol)},
                       {"="},
                       {Length(width)},
                       {"- 2 @MM[][*]"},
                       {undefined ? std::string("-") : Length(eccentricity)},
                       {"="},
                       {undefined ? std::string("-") : Length(width - 2.0 * eccentricity), kRight},
                       {UnitText(kUnitLength), kLeft}});
}

int StabilitySlidingSections::PrintEffectiveWidth(graphics::DrawingSurface* surface, int y, int direction,
                                                  const CTarvoSafetyFoundResult& result, bool across) {
    const int pitch = Pitch();
    const int top = y;
    const std::string suffix = EffectiveSuffix();
    if (surface)
        Page().PrintMarkupLine(surface, Mm(8.0), y,
                               across ? "計算直角方向の有効載荷幅 L" + suffix : "有効載荷面積の計算に用いる有効載荷幅 B" + suffix);
    y += 2 * pitch;
    // The eccentricity lines come from the case sections, with 2 for the direction across and 1
    // for the calculation direction. A negative return goes back at once, before it could be added
    // to y as a height.
    const int row = cases_.PrintEccentricityRow(surface, y, direction, result, across ? 2 : 1);
    if (row < 0) return row;
    y += row + pitch;
    const CTarvoSafetyBasicInfo& basic = Source().BasicInfo(direction);
    const SafetyCaseRecord& c = result.m_caseRecord;
    if (across) {
        // Without the dead load across there is no e_L to take off: both print "-".
        const bool none = stability::IsWithoutVertical(c.m_dPermanentVAcross);
        // e_L is rounded to three decimals before it is used, so the printed subtraction can be
        // followed by hand. M = 100 and V = 300 give 0.333, and L = 10 then gives 9.334 rather
        // than 9.3333.
        const double eL = RoundDesignValue(stability::Eccentricity(c.m_dPermanentMAcross, c.m_dPermanentVAcross), 3);
        y += PrintEffectiveWidthRow(surface, Mm(11.0), y, basic.m_dWidthAcross, eL, "L", none);
    } else {
        // In the calculation direction the eccentricity is the stored one of the sliding set, so
        // it is neither computed nor rounded here.
        y += PrintEffectiveWidthRow(surface, Mm(11.0), y, basic.m_dB, result.m_checkRecord.m_dESliding, "B");
    }
    return y - top;
}

// Both factors and the area come from the check record, for example 4.4 × 10 = 44.0000. The
// effective width is not derived again from sub-part 1.
int StabilitySlidingSections::PrintEffectiveArea(graphics::DrawingSurface* surface, int y,
                                                 const CTarvoSafetyFoundResult& result) {
    const DirectCheckRecord& check = result.m_checkRecord;
    const std::string s = EffectiveSuffix();
    if (surface)
        Page().PrintMarkupLine(surface, Mm(8.0), y,
                               (check.m_nAreaChoice != 0 ? "有効載荷面積 A" : "滑動照査用の有効載荷面積 A") + s);
    // The option decides only whether L is written with the effective suffix. Its value is read
    // from the same field either way.
    const bool across = Source().DirectInfo().m_bCrossEccentricity != 0;
    const int row = FormulaRow(surface, Mm(11.0), y + 2 * Pitch(),
                               {{"A" + s, kLeft},
                                {"="},
                                {across ? "B" + s + "･L" + s : "B" + s + "･L"},
                                {"="},
                                {Length(check.m_dSlidingWidth)},
                                {"@MM[][*]"},
                                {Length(check.m_dLDash)},
                                {"="},
                                {Number("%10.4f", check.m_dSlidingArea), kRight},
                                {UnitText(kUnitArea), kLeft}});
    return row + 2 * Pitch();
}

// Joins the area of sub-part 3 and the V' of sub-part 0. With c_B = 10, A' = 44, V' = 5100 and tan
// φ_B = 0.6 the row reads 10 × 44 + 5100 × 0.6 = 3500.
int StabilitySlidingSections::PrintShearResistance(graphics::DrawingSurface* surface, int y,
                                                   const CTarvoSafetyFoundResult& result) {
    const DirectCheckRecord& check = result.m_checkRecord;
    const CTarvoSafetyDirectInfo& direct = Source().DirectInfo();
    const int top = y;
    if (surface) Page().PrintMarkupLine(surface, Mm(8.0), y, "基礎底面におけるせん断抵抗力 @RD[H][u]");
    y += 2 * Pitch();
    const std::vector<int> widths{ColumnWidth(surface, {"@RD[H][u]"}), ColumnWidth(surface, {"="})};
    y += FormulaRow(surface, Mm(11.0), y,
                    {{"@RD[H][u]", kLeft}, {"="}, {" @RD[c][B]･A" + EffectiveSuffix() + " + V'･tan@RD[φ][B]", kLeft}}, 1,
                    widths);
    // m_dTanPhiB already holds the tangent, so it is printed directly and must not be converted as
    // an angle.
    y += FormulaRow(surface, Mm(11.0), y,
                    {{""},
                     {"="},
                     {Force(direct.m_dCB)},
                     {"@MM[][*]"},
                     {Number("%10.4f", check.m_dSlidingArea)},
                     {"+"},
                     {Force(check.m_dVDash)},
                     {"@MM[][*]"},
                     {Number("%10.3f", direct.m_dTanPhiB)},
                     {"="},
                     {Force(check.m_dHu), kRight},
                     {UnitText(kUnitForce), kLeft}},
                    1, widths);
    return y - top;
}

int StabilitySlidingSections::PrintSafetyFactor(graphics::DrawingSurface* surface, int y, int direction,
                                                const CTarvoSafetyFoundResult& result, int caseIndex) {
    const DirectCheckRecord& check = result.m_checkRecord;
    // Two kinds of index are in use: the print state goes by the position of the result, while the
    // load case is found by the index stored in the result. They must not be exchanged.
    const bool shortForm = Source().PrintState(direction, caseIndex) == 1;
    const CTarvoCalcCaseBase* loadCase = Source().FindCalcCase(direction, result.GetCaseIndex());
    // The load case is tested before the first line is drawn, so a failure leaves nothing on the
    // page. It also has to exist for the choice of the allowable value below.
    if (loadCase == nullptr) return -1;
    // In the summary state this line carries the numbered section heading that sub-part 0 prints
    // otherwise.
    TextLine(surface, Mm(8.0), y, shortForm ? "2)滑動に対する安定" : "滑動に対する安全率 f");
    const CTarvoSafetyDirectInfo& direct = Source().DirectInfo();
    // Any nonzero situation of the load case takes the seismic allowable values, zero the ordinary
    // ones.
    const CTarvoSafetyDirectAllow& allow = loadCase->m_nStabilitySituation != 0 ? direct.m_seismicAllow : direct.m_ordinaryAllow;
    // H may carry a sign for its direction. Its size is what sliding resists, so the fraction and
    // the zero test use the absolute value.
    const double h = std::fabs(result.m_caseRecord.m_dH);
    const std::string fraction = FractionForce(check.m_dHu) + "\n" + FractionForce(h);
    // With H_u = 3500, H = 2000 and an allowable value of 1.50 the row reads 1.750 ＞ 1.50 OK. A
    // force of 1e-6 or less prints ∞ instead of the stored factor. The comparison sign and the
    // word both follow the stored judgement, so they cannot contradict each other.
    const int row = FormulaRow(surface, Mm(11.0), y + 2 * Pitch(),
                               {{"f", kLeft},
                                {"="},
                                {"@RD[H][u]\nH", kFraction},
                                {"="},
                                {fraction, kFraction},
                                {"="},
                                {h <= 1e-6 ? std::string("∞") : Number("%10.3f", check.m_dSlidingFactor), kRight},
                                {check.m_bSlidingOK ? "＞" : "＜"},
                                {Number("%10.2f", allow.m_dFs), kLeft},
                                {"･･･"},
                                {check.m_bSlidingOK ? "OK" : "OUT", kLeft}},
                               2, {ColumnWidth(surface, {"@RD[H][u]"})});
    return row + 2 * Pitch();
}

}  // namespace report
