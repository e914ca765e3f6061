/*
 * Runs the bearing-capacity section as a numbered series of sub-parts, each printed by its own
 * call. A plan built from the chosen methods says how many numbers there are and where the slope
 * part gives way to the level-ground part. The public print call turns the section's number into
 * one within its part, decides on the blank line above and passes on to a table of cases for the
 * method. The counts at the top and those tables depend on each other: a count too low drops the
 * last rows, and one too high asks for empty ones.
 */
#include "common/report/stability/stability_bearing_sections.h"

#include "common/model/loads/calc_case_base.h"
#include "common/model/stability/safety_direct_info.h"
#include "common/pile/stability/safety_results.h"
#include "common/report/layout/report_page.h"

namespace report {

namespace stability_bearing_plan {

// Sub-parts of the horizontal part by method, from its heading.
int LevelPartCount(const StabilitySource& source, int method) {
    // Each count is the last case number in PrintLevelPart plus one: 13 or 10 for method 0, 8 for
    // method 1 and 11 for the higher ones. A method out of range has no sub-parts.
    if (method == 0) return source.BearingUsesH14(0) != 0 ? 14 : 11;
    if (method == 1) return 9;
    if (method >= 2 && method <= source.LastBearingMethod()) return 12;
    return 0;
}

// On-slope method 1 runs to its slope angle β at sub-part 12, so its slope part has 13.
int SlopePartCount(const StabilitySource& source, int method) {
    // Tied in the same way to PrintSlopePart, whose last cases are 12 and 15. Any other method, 0
    // included, gives 0, which the plan takes to mean that there is no slope part.
    if (method == 1) return 13;
    if (method >= 2 && method <= source.LastBearingMethod()) return 16;
    return 0;
}

// The sub-part of the horizontal part at which it starts after a slope part (its formula).
constexpr int kLevelFormulaPart = 2;

}  // namespace stability_bearing_plan

using namespace stability_bearing_plan;

// On a slope the level part loses its first two sub-parts, heading and symbols, because the slope
// part has already printed its own. Slope method 1 with level method 1 gives 13 + 9 - 2 = 20. A
// level method without sub-parts adds 0, not -2.
StabilityBearingSections::PartPlan StabilityBearingSections::GetBearingCapacityPartPlan(int slope) const {
    const CTarvoSafetyDirectInfo& direct = Source().DirectInfo();
    PartPlan plan;
    if (slope == 0) {
        plan.levelMethod = direct.m_nLevelCapacityMethod;
        plan.count = LevelPartCount(Source(), plan.levelMethod);
        return plan;
    }
    plan.levelMethod = direct.m_nLevelOnSlopeMethod;
    plan.split = SlopePartCount(Source(), direct.m_nSlopeCapacityMethod);
    const int level = LevelPartCount(Source(), plan.levelMethod);
    // Without a slope part the horizontal part keeps its heading and allowable capacity.
    plan.count = plan.split == 0 ? level : plan.split + (level > 0 ? level - kLevelFormulaPart : 0);
    return plan;
}

int StabilityBearingSections::GetBearingCapacityPartCount(int slope, int& split) const {
    const PartPlan plan = GetBearingCapacityPartPlan(slope);
    split = plan.split;
    return plan.count;
}

int StabilityBearingSections::UsesSlopeBearingCapacity(int direction, int caseIndex) const {
    return Source().IsSlopeBearingCase(direction, caseIndex);
}

// Expects k as counted within its part, not within the section. In the slope part 3 and 6 start
// lists and 5 is the q_bo formula, while 4 continues the list begun at 3.
bool StabilityBearingSections::OpensBlock(bool slopePart, int k) {
    if (k <= kLevelFormulaPart) return true;
    return slopePart ? (k == 3 || k == 5 || k == 6) : k == 3;
}

// The height covers the text line and the empty line below it; the caller adds it to y before
// printing on.
int StabilityBearingSections::BlockLine(graphics::DrawingSurface* surface, int y, const char* text) const {
    MarkupLine(surface, Mm(8.0), y, text);
    return 2 * Pitch();
}

int StabilityBearingSections::Where(graphics::DrawingSurface* surface, int y) const {
    TextLine(surface, Mm(11.0), y, "ここで、");
    return Pitch();
}

// The rows are printed first, two pitches down, so that a missing load case returns -1 before the
// heading is drawn. The heading then goes into the space left above them.
int StabilityBearingSections::PrintHeadingPart(const SubPart& part, int y, bool slope) const {
    const int rows = PrintAllowableBearingRows(part.surface, y + 2 * Pitch(), part.direction, part.result, part.method,
                                               slope);
    if (rows < 0) return rows;
    TextLine(part.surface, Mm(8.0), y, "4)地盤の許容支持力");
    return 2 * Pitch() + rows;
}

// A missing result gives -1 and a number outside the plan gives 0, so the caller can tell missing
// data from an empty sub-part. The short form doesn't look at the count: it prints number 0 and
// nothing else.
int StabilityBearingSections::PrintBearingCapacityPart(graphics::DrawingSurface* surface, int y, int direction,
                                                       int caseIndex, int k, int slope, bool firstOnPage) {
    const CTarvoSafetyFoundResult* result = Result(direction, caseIndex);
    if (result == nullptr) return -1;
    const bool shortForm = Source().PrintState(direction, caseIndex) == 1;
    const PartPlan plan = GetBearingCapacityPartPlan(slope);
    if (k < 0 || (shortForm && k != 0) || (!shortForm && k >= plan.count)) return 0;
    const bool slopePart = !shortForm && k < plan.split;
    const bool afterSlopePart = !shortForm && !slopePart && plan.split > 0;
    // slopePart is false in the short form, so even on a slope it takes the level part's method;
    // only the slope flag passed to the heading differs.
    const int method = slopePart ? Source().DirectInfo().m_nSlopeCapacityMethod : plan.levelMethod;
    // With split 13, section number 13 becomes 13 - 13 + 2 = 2, the formula, and 19 becomes 8, the
    // last row of level method 1. This has to happen before OpensBlock and the SubPart, which both
    // use the part's own numbering.
    if (afterSlopePart) k = k - plan.split + kLevelFormulaPart;
    const int blank = OpensBlock(slopePart, k) && !firstOnPage ? Pitch() : 0;
    const SubPart part{surface, direction, *result, method, k};
    int h = 0;
    if (shortForm)
        h = PrintHeadingPart(part, y + blank, slope != 0);
    else if (slopePart)
        h = PrintSlopePart(part, y + blank);
    else
        h = PrintLevelPart(part, y + blank, afterSlopePart);
    // An empty or failed sub-part is passed on without the blank line, so it takes no room and -1
    // isn't turned into a height.
    if (h <= 0) return h;
    return blank + h;
}

// Numbers 0 to 5 are the same for all slope methods. From 6 on, the rows explaining q_bo come from
// one of two tables, one for method 1 and one for the rest.
int StabilityBearingSections::PrintSlopePart(const SubPart& part, int y) const {
    graphics::DrawingSurface* const s = part.surface;
    const CTarvoSafetyFoundResult& r = part.result;
    const int m = part.method;
    if (part.k == 0) return PrintHeadingPart(part, y, true);
    const int top = y;
    // Adds the height of the last rows to the distance y has moved since top, so that a "ここで、" or
    // block line printed before them is counted. A negative height goes through unchanged. y is
    // captured by reference, so its latest value is used.
    const auto done = [&](int h) { return h < 0 ? h : y + h - top; };
    switch (part.k) {
    case 1: y += Where(s, y); return done(PrintBearingSymbolList(s, y, part.direction, r, m, true));
    // y hasn't moved here, so the height can be returned as it is.
    case 2: return PrintUltimateBearingRows(s, y, r, m, true, true);
    case 3: y += Where(s, y); return done(PrintSlopeBearingItems(s, y, part.direction, r, false));
    case 4: return PrintSlopeBearingItems(s, y, part.direction, r, true);
    case 5:
        y += BlockLine(s, y, "■斜面上の基礎において荷重端が法肩にある状態での極限支持力度 @RD[q][bo]");
        return done(PrintUltimateBearingRows(s, y, r, m, true, false));
    default: break;
    }
    // From 6 on the "ここで、" list of q_bo.
    if (part.k == 6) y += Where(s, y);
    // The angle rows depend on the stability situation, so the load case is looked up again from
    // the result, with -1 if it is missing. Both tables below use this, at 12 and at 14.
    const auto slopeAngle = [&]() {
        const CTarvoCalcCaseBase* loadCase = Source().FindCalcCase(part.direction, r.GetCaseIndex());
        if (loadCase == nullptr) return -1;
        return done(PrintSlopeAngleRows(s, y, loadCase->m_nStabilitySituation != 0, r));
    };
    // The q_bo formula of method 1 has no η and no λ or μ exponents, and its table has no size
    // effect, reference ratio or stepped base rows.
    if (m == 1) {
        switch (part.k) {
        case 6: return done(PrintShapeFactorRows(s, y, r, true, false));
        case 7: return done(PrintBearingCohesionRow(s, y));
        case 8: return done(PrintBearingWidthRows(s, y, r, false, false));
        case 9: return done(PrintBearingUnitWeightRow(s, y, r));
        case 10: return done(PrintBearingFactorRows(s, y, r, true, false));
        case 11: return done(PrintLoadInclinationRow(s, y, r));
        case 12: return slopeAngle();
        default: return 0;
        }
    }
    // Only methods 2 and above get here, since a method below 1 has no slope part in the plan.
    switch (part.k) {
    case 6: return done(PrintSizeEffectPairRow(s, y));
    case 7: return done(PrintShapeFactorRows(s, y, r, true, false));
    case 8: return done(PrintBearingCohesionRow(s, y));
    case 9: return done(PrintReferenceRatioRows(s, y, r, false, false));
    case 10: return done(PrintBearingWidthRows(s, y, r, false, false));
    case 11: return done(PrintBearingUnitWeightRow(s, y, r));
    case 12: return done(PrintBearingFactorRows(s, y, r, true, false));
    case 13: return done(PrintLoadInclinationRow(s, y, r));
    case 14: return slopeAngle();
    case 15: return done(PrintSteppedBaseFactorRows(s, y, part.direction, r));
    default: return 0;
    }
}

// After a slope part the numbering begins at 2, so cases 0 and 1 serve only sections that have no
// slope part.
int StabilityBearingSections::PrintLevelPart(const SubPart& part, int y, bool afterSlopePart) const {
    graphics::DrawingSurface* const s = part.surface;
    const CTarvoSafetyFoundResult& r = part.result;
    const int m = part.method;
    // The same bounds as in LevelPartCount.
    if (m < 0 || m > Source().LastBearingMethod()) return 0;
    const int top = y;
    const auto done = [&](int h) { return h < 0 ? h : y + h - top; };
    switch (part.k) {
    case 0: return PrintHeadingPart(part, y, false);
    case 1: y += Where(s, y); return done(PrintBearingSymbolList(s, y, part.direction, r, m, false));
    case 2:
        // Separates this q_d from the slope formulas printed before it.
        if (afterSlopePart) y += BlockLine(s, y, "■水平地盤における極限支持力度 @RD[q][d]");
        return done(PrintUltimateBearingRows(s, y, r, m, false, false));
    default: break;
    }
    // Number 3 opens the list in all three tables below, so the line is printed once here, ahead
    // of them.
    if (part.k == 3) y += Where(s, y);
    if (m == 0) {
        // H14 brings in cases 11 to 13. Without it the plan ends at 10, and these cases return 0.
        const bool h14 = Source().BearingUsesH14(0) != 0;
        switch (part.k) {
        case 3: return done(PrintShapeFactorRows(s, y, r, false, true));
        case 4: return done(PrintEmbedmentFactorRows(s, y, part.direction, r));
        case 5: return done(PrintBearingCohesionRow(s, y));
        // With H14 two blocks share this sub-part: the second starts below the first, and heights
        // of 40 and 20 are returned as 60.
        case 6: {
            const int along = PrintBearingWidthRows(s, y, r, true, false);
            return done(h14 ? along + PrintBearingWidthRows(s, y + along, r, true, true) : along);
        }
        case 7: return done(PrintBearingUnitWeightRow(s, y, r));
        // The symbol passed is the one in the method's formula, ｑ here and P_o in the last table.
        // The formula of method 1 has no such term, and its table has no surcharge row.
        case 8: return done(PrintSurchargeRows(s, y, r, "ｑ"));
        case 9: return done(PrintBearingFactorRows(s, y, r, false, true));
        case 10: return done(PrintLoadInclinationRow(s, y, r));
        case 11: return h14 ? done(PrintSizeEffectFactorRows(s, y, r)) : 0;
        case 12: return h14 ? done(PrintSizeEffectExponentRows(s, y, Source().DirectInfo())) : 0;
        case 13: return h14 ? done(PrintReferenceRatioRows(s, y, r, true, true)) : 0;
        default: return 0;
        }
    }
    if (m == 1) {
        switch (part.k) {
        case 3: return done(PrintShapeFactorRows(s, y, r, false, false));
        case 4: return done(PrintBearingCohesionRow(s, y));
        case 5: return done(PrintBearingWidthRows(s, y, r, false, false));
        case 6: return done(PrintBearingUnitWeightRow(s, y, r));
        // The last argument is false here as in the slope part, whose formulas also lack an N_q
        // term; the other two level tables pass true.
        case 7: return done(PrintBearingFactorRows(s, y, r, false, false));
        case 8: return done(PrintLoadInclinationRow(s, y, r));
        default: return 0;
        }
    }
    // Methods from 2 up to the last one. The size effect row stands at 3 here, which moves shape
    // factor and cohesion one number down compared with method 1.
    switch (part.k) {
    case 3: return done(PrintSizeEffectPairRow(s, y));
    case 4: return done(PrintShapeFactorRows(s, y, r, false, false));
    case 5: return done(PrintBearingCohesionRow(s, y));
    case 6: return done(PrintReferenceRatioRows(s, y, r, false, false));
    case 7: return done(PrintBearingWidthRows(s, y, r, false, false));
    case 8: return done(PrintBearingUnitWeightRow(s, y, r));
    case 9: return done(PrintSurchargeRows(s, y, r, "@RD[P][o]"));
    case 10: return done(PrintBearingFactorRows(s, y, r, false, true));
    case 11: return done(PrintLoadInclinationRow(s, y, r));
    default: return 0;
    }
}

}  // namespace report
