/*
 * Draws the blocks that open one load case in the stability chapter: its forces, then the
 * overturning check with its eccentricity row. Called with a null surface, a method returns the
 * height that the same call takes up when it draws, so both uses must run through the same
 * branches and add the same line counts. PrintOverturningCheck builds on PrintEccentricityRow,
 * which gets its M and V from EccentricityForces. Results are found by direction and list index,
 * and a failed lookup comes back as -1. Column widths are set last, because they are measured on a
 * real surface.
 */
#include "common/report/stability/stability_case_sections.h"

#include "common/calc/stability/direct_reaction.h"
#include "common/model/globals.h"
#include "common/model/loads/calc_case_base.h"
#include "common/model/stability/safety_direct_info.h"
#include "common/model/text/name_tables.h"
#include "common/pile/stability/safety_results.h"
#include "common/report/forces/force_numbers.h"
#include "common/report/layout/report_page.h"
#include "common/report/stability/stability_cell_words.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"

#include <algorithm>
#include <cmath>

namespace report {

namespace stability_case_words {

// A fraction's numerator and denominator, narrower than a force column.
const char* FractionFormat() { return g_UnitSystem != 0 ? "%8.1f" : "%8.2f"; }

}  // namespace stability_case_words

using namespace stability_case_words;
using namespace stability_cells;

int StabilityCaseSections::PrintCaseForces(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                                           int direction, int caseIndex, bool firstOnPage) {
    const CTarvoSafetyFoundResult* result = Result(direction, caseIndex);
    // The list index finds the result, and the result's own case index finds the load case; the
    // two numbers need not agree. Both lookups come before any output, so measuring and drawing
    // fail alike.
    if (result == nullptr || Source().FindCalcCase(direction, result->GetCaseIndex()) == nullptr) return -1;
    const int pitch = Pitch();
    // Counts the pitches that y moves below: 3 for the case line, the blank after it and "作用力", 5
    // with the two blanks above, one more after a section heading. A block with a heading that is
    // not first on its page thus takes 6 pitches plus heading and table. A changed y step needs
    // the same change here.
    int lines = 3;
    int height = 0;
    if (!firstOnPage) {
        y += 2 * pitch;
        lines = 5;
    }
    if (Source().FirstPrintedResult(direction) == caseIndex) {
        const std::string title = report::FormatText("%sの安定計算", GetDirectionName(direction, 1));
        const int heading = Page().PrintSectionTitle(surface, y, chapterNumber, section, title);
        y += heading + pitch;
        height += heading;
        ++lines;
    }
    const int x = Mm(8.0);
    // The number is the place in the direction's list plus one: index 2 prints "(3)" even when
    // earlier cases are left out.
    TextLine(surface, x, y, report::FormatText("(%d)%s", caseIndex + 1,
                                               stability::FormatCaseTitle(Source(), direction, caseIndex).c_str()));
    y += 2 * pitch;
    TextLine(surface, x, y, "作用力");
    y += pitch;

    auto table = NewTable(4, 16, Source().CaseForceRowsAtLinePitch() ? pitch : Row12(), false);
    height += TableHeight(*table) + lines * pitch;
    if (!surface) return height;

    const SafetyCaseRecord& c = result->m_caseRecord;
    CPrintTable& t = *table;
    const auto value = [](double v) { return Number(ForceFormat(), v); };
    const auto row = [&](int r, const char* symbol, double v, int unit) {
        t.SetCell(r, 0, symbol, kLeftWord);
        t.SetCell(r, 1, "=", kCentreWord);
        t.SetCell(r, 2, value(v), kRightWord);
        t.SetCell(r, 3, UnitText(unit), kLeftWord);
    };
    // Fills the six cells from column - 1 to column + 4: with 5 the brackets stand in columns 4
    // and 9, with 11 in 10 and 15. The headings of row 0 and the width lists below rely on these
    // places.
    const auto part = [&](int r, int column, const char* symbol, double v, int unit) {
        t.SetCell(r, column - 1, "[", kRightWord);
        t.SetCell(r, column, symbol, kLeftWord);
        t.SetCell(r, column + 1, "=", kCentreWord);
        t.SetCell(r, column + 2, value(v), kRightWord);
        t.SetCell(r, column + 3, UnitText(unit), kLeftWord);
        t.SetCell(r, column + 4, "]", kLeftWord);
    };
    t.SetCell(0, 4, "[", kRightWord);
    t.SetCell(0, 5, "死荷重による作用力", kJoinCentre);
    // Cells 5, 6 and 7 each join the cell on their right, so the heading spans columns 5 to 8
    // between the brackets.
    for (int k = 6; k <= 7; ++k) t.SetCell(0, k, "", kJoinCentre);
    t.SetCell(0, 9, "]", kLeftWord);
    t.SetCell(0, 10, "[", kRightWord);
    t.SetCell(0, 11, "計算直角方向死荷重", kJoinCentre);
    for (int k = 12; k <= 13; ++k) t.SetCell(0, k, "", kJoinCentre);
    t.SetCell(0, 15, "]", kLeftWord);
    row(1, "V", c.m_dV, kUnitForce);
    row(2, "H", c.m_dH, kUnitForce);
    row(3, "M", c.m_dM, kUnitMoment);
    part(1, 5, "@RD[V][D]", c.m_dPermanentV, kUnitForce);
    part(3, 5, "@RD[M][D]", c.m_dPermanentM, kUnitMoment);
    part(1, 11, "@RD[V][L]", c.m_dPermanentVAcross, kUnitForce);
    part(3, 11, "@RD[M][L]", c.m_dPermanentMAcross, kUnitMoment);

    const int mm2 = Mm(2.0);
    const int symbol = std::max({ColumnTextWidth(*surface, t, 0), ColumnTextWidth(*surface, t, 5, 1),
                                 ColumnTextWidth(*surface, t, 11, 1)}) + mm2;
    const int equals = TextWidth(*surface, t, "=") + mm2;
    const int unit = ColumnTextWidth(*surface, t, 3) + mm2;
    const int bracket = TextWidth(*surface, t, "[") + Mm(1.0);
    for (int k : {0, 5, 11}) t.SetColumnWidth(k, symbol);
    for (int k : {1, 6, 12}) t.SetColumnWidth(k, equals);
    for (int k : {3, 8, 14}) t.SetColumnWidth(k, unit);
    for (int k : {4, 9, 10, 15}) t.SetColumnWidth(k, bracket);
    t.SetColumnWidth(2, ColumnTextWidth(*surface, t, 2) + mm2);
    const int header = Widest(*surface, t, {"死荷重による作用力", "計算直角方向死荷重"}) + mm2;
    int values = std::max(ColumnTextWidth(*surface, t, 7, 1), ColumnTextWidth(*surface, t, 13, 1)) + mm2;
    // The heading lies over the symbol, sign, value and unit columns together, so the value column
    // makes up what the other three leave uncovered: a header of 400 over 60 + 30 + 80 needs 230,
    // and values measured at 150 are widened to that.
    values = std::max(values, header - symbol - equals - unit);
    t.SetColumnWidth(7, values);
    t.SetColumnWidth(13, values);
    DrawTable(*surface, t, Mm(11.0), y);
    return height;
}

void StabilityCaseSections::EccentricityForces(const CTarvoSafetyFoundResult& result, int kind, double& moment,
                                               double& vertical) {
    const SafetyCaseRecord& c = result.m_caseRecord;
    switch (kind) {
    case 0:
    case 1: {
        // The case's forces when the check takes them (overturning: kind 0; sliding: kind 1), else
        // the forces of the sliding and overturning checks.
        const bool own = kind == 0 ? result.m_checkRecord.m_bEccentricityOrdinary != 0
                                   : result.m_checkRecord.m_nAreaChoice != 0;
        // M and V come from the same set of forces; one from each would give an eccentricity that
        // belongs to no load. Both keep their signs here.
        moment = own ? c.m_dM : c.m_dSlidingM;
        vertical = own ? c.m_dV : c.m_dSlidingV;
        return;
    }
    case 2: moment = c.m_dPermanentMAcross; vertical = c.m_dPermanentVAcross; return;
    case 3: moment = c.m_dPermanentM; vertical = c.m_dPermanentV; return;
    // PrintEccentricityRow passes -1 for kind 4 to land here: V is kept, and M is then replaced by
    // M'.
    default: moment = c.m_dM; vertical = c.m_dV; return;
    }
}

int StabilityCaseSections::PrintEccentricityRow(graphics::DrawingSurface* surface, int y, int direction,
                                                const CTarvoSafetyFoundResult& result, int kind) {
    const CTarvoCalcCaseBase* loadCase = Source().FindCalcCase(direction, result.GetCaseIndex());
    // Kind 0 alone reads the load case, to choose between the ordinary and the seismic allowance,
    // so the other kinds print without one.
    if (kind == 0 && loadCase == nullptr) return -1;
    auto table = NewTable(1, 15, 2 * Pitch(), false);
    const int height = TableHeight(*table);
    if (!surface) return height;

    static const char* const kSymbols[][2] = {{"e", "M\nV"},
                                              {"@RD[e][B]", "M\nV"},
                                              {"@RD[e][L]", "@RD[M][L]\n@RD[V][L]"},
                                              {"@RD[e][D]", "@RD[M][D]\n@RD[V][D]"},
                                              {"e'", "M'\nV"}};
    // A kind outside 0 to 4 takes the symbols of entry 0, which match the default forces. The
    // check further down tests kind itself, so such a row ends after the unit.
    const int k = kind >= 0 && kind <= 4 ? kind : 0;
    double moment = 0.0, vertical = 0.0;
    EccentricityForces(result, kind >= 0 && kind <= 3 ? kind : -1, moment, vertical);
    if (kind == 4) {
        // M' of the correction across the step, with the case's V; the run has refused data the
        // correction cannot take, so a failure here only says so.
        StepCorrectionRecord record;
        // The correction runs in the drawing call alone, and a failure still returns the full row
        // height, so the height measured beforehand holds either way.
        if (stability::ComputeStepCorrection(Source(), direction, result, record) == 0) {
            TextLine(surface, Mm(8.0), y, "※計算不能");
            return height;
        }
        moment = record.mDash;
    }
    // Comes after the correction so that M' loses its sign too; V keeps its own.
    moment = std::fabs(moment);
    CPrintTable& t = *table;
    t.SetCell(0, 0, kSymbols[k][0], kLeftWord);
    t.SetCell(0, 1, "=", kCentreWord);
    t.SetCell(0, 2, kSymbols[k][1], kFraction);
    t.SetCell(0, 3, "=", kCentreWord);
    t.SetCell(0, 4,
              report::FormatText("%s\n%s", Number(FractionFormat(), moment).c_str(),
                                 Number(FractionFormat(), vertical).c_str()),
              kFraction);
    t.SetCell(0, 5, "=", kCentreWord);
    t.SetCell(0, 6, EccentricityText(moment, vertical), kRightWord);
    t.SetCell(0, 7, UnitText(kUnitLength), kLeftWord);
    if (kind == 0) {
        const CTarvoSafetyDirectInfo& direct = Source().DirectInfo();
        const CTarvoSafetyDirectAllow& allow =
            loadCase->m_nStabilitySituation != 0 ? direct.m_seismicAllow : direct.m_ordinaryAllow;
        const DirectCheckRecord& check = result.m_checkRecord;
        // Sign and verdict come from the stored flag, not from comparing the printed numbers, so
        // rounding in the print cannot change them.
        t.SetCell(0, 8, check.m_bEccentricityOK ? "≦" : "＞", kCentreWord);
        t.SetCell(0, 9, "B / " + Number("%5.1f", allow.m_dEccentricityDivisor), kCentreWord);
        t.SetCell(0, 10, "=", kCentreWord);
        t.SetCell(0, 11, Number("%10.3f", check.m_dEAllow), kRightWord);
        t.SetCell(0, 12, UnitText(kUnitLength), kLeftWord);
        t.SetCell(0, 13, "･･･", kCentreWord);
        t.SetCell(0, 14, check.m_bEccentricityOK ? "OK" : "OUT", kLeftWord);
    }
    const int mm2 = Mm(2.0);
    for (int column = 0; column < 15; ++column) {
        const int extra = column == 2 || column == 4 ? Mm(4.0) : mm2;
        t.SetColumnWidth(column, ColumnTextWidth(*surface, t, column) + extra);
    }
    DrawTable(*surface, t, Mm(11.0), y);
    return height;
}

int StabilityCaseSections::PrintOverturningCheck(graphics::DrawingSurface* surface, int y, int direction,
                                                 int caseIndex, bool firstOnPage) {
    const CTarvoSafetyFoundResult* result = Result(direction, caseIndex);
    if (result == nullptr) return -1;
    const int pitch = Pitch();
    int height = 0;
    if (!firstOnPage) {
        y += pitch;
        height += pitch;
    }
    const int x = Mm(8.0);
    TextLine(surface, x, y, "1)転倒に対する安定");
    y += 2 * pitch;
    height += 2 * pitch;
    // Tests the same flag as EccentricityForces does for kind 0, so the note appears exactly when
    // the row below divides the sliding forces. The note prints M with its sign and the row prints
    // |M|: -120 here stands as 120 there.
    if (result->m_checkRecord.m_bEccentricityOrdinary == 0) {
        const SafetyCaseRecord& c = result->m_caseRecord;
        TextLine(surface, x, y,
                 report::FormatText("※作用力は、滑動･転倒照査用の作用力(V=%s,M=%s)を用いる。",
                                    Number(ForceFormat(), c.m_dSlidingV).c_str(),
                                    Number(ForceFormat(), c.m_dSlidingM).c_str()));
        y += 2 * pitch;
        height += 2 * pitch;
    }
    const int row = PrintEccentricityRow(surface, y, direction, *result, 0);
    // A negative row is handed on instead of added, since its sum with the lines above would look
    // like a valid height.
    if (row < 0) return row;
    return height + row;
}

}  // namespace report
