/*
 * Measures and prints the cap-beam shear check: the formulas, the check positions with their
 * figure, the correction factors and the result tables for both levels. The write-up is split into
 * numbered parts, and IsWriteUpPartPrinted decides which of them apply to the code edition and the
 * beam. The tables take a range of positions, so a long list can run over several pages, and
 * headings appear only with the range that starts at position 0. A null surface gives the height
 * alone; the tables then return before they read any result.
 */
#include "pier/report/chapters/beam/beam_shear_sections.h"

#include "common/rc/check/rc_shear_answer.h"
#include "common/report/layout/report_page.h"
#include "common/report/text/report_text.h"
#include "common/report/table/print_table.h"
#include "common/model/globals.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "pier/calc/beam/beam_case_forces.h"
#include "pier/calc/beam/beam_report_forces.h"
#include "pier/figures/members/beam/beam_figures.h"
#include "pier/model/beam/beam_names.h"
#include "pier/model/loads/beam_calc_case_info.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/pier_report_context.h"
#include "pier/report/report_kit.h"

#include <algorithm>

namespace pier {

namespace {

// Rows taken by the captions of each table here. The row of position p is this number plus p less
// the first position of the range.
constexpr int kCaptionRows = 3;

// Forces get one decimal in SI units and two otherwise; the correction table uses the same format
// for width and effective depth.
const char* ForceFormatOf(bool si) { return si ? "%10.1f" : "%10.2f"; }

}  // namespace

BeamShearSections::BeamShearSections(PierReportContext& context) : TableWriter(context), writeUp_(context) {}

// The write-up helper draws through its own writer base, so it needs the observer too.
void BeamShearSections::SetObserver(TableObserver* observer) {
    TableWriter::SetObserver(observer);
    writeUp_.SetObserver(observer);
}

bool BeamShearSections::IsWriteUpPartPrinted(int beam, int direction, int part) const {
    const CTarvoPCalc& model = Model();
    const int edition = g_CodeEdition;
    // The deep-beam increase of the older editions; from H8 the horizontal direction goes without it.
    const bool deepBeam = model.GetBeamInfo().m_bDeepBeam != 0 && !(direction == 1 && edition >= 3);
    // Before edition 3 this is always true. From edition 3 it is false only for a deep beam in the
    // vertical direction: with the flag set, direction 0 loses parts 1 and 2, while direction 1
    // keeps them because deepBeam was already cleared for it.
    const bool varyingHeight = edition < 3 || !deepBeam;
    switch (part) {
    case 0:
    case 3: return true;
    case 1:
    case 2: return varyingHeight;
    // Needs both an older edition and the deep-beam flag. Parts 1 and 2 are printed beside it,
    // since varyingHeight holds for the older editions.
    case 4: return edition < 3 && deepBeam;
    // Part 5 asks whether a diagonal bar result exists; parts 6 to 9 use a different query and are
    // switched on or off together.
    case 5: return calc::HasBeamDiagonalRebarResult(model, beam, direction, 0) != 0;
    case 6:
    case 7:
    case 8:
    case 9: return calc::HasBeamDiagonalRebar(model, beam, direction, 0) != 0;
    // Turning down every other number also protects PrintBeamShearWriteUp, which uses the part as
    // an index into a table of ten entries after this test.
    default: return false;
    }
}

int BeamShearSections::PrintBeamShearWriteUp(graphics::DrawingSurface* surface, int y, int beam, int direction,
                                             int part, bool first) {
    if (!IsWriteUpPartPrinted(beam, direction, part)) return 0;
    // Blank lines before each part, by part number: part 4 gets two, part 7 none, because it
    // follows its formula directly. At the top of a page none are used.
    static constexpr int kBlankLines[10] = {1, 0, 0, 1, 2, 2, 1, 0, 1, 1};
    const int blanks = first ? 0 : kBlankLines[part] * Pitch();
    graphics::Point at{Mm(8.0), y + blanks};
    CPierBeamShearPosition* zero = Model().GetBeamInfo().GetShearPosition(beam, direction, 0);
    // Without a first position there are no bars to describe, and the part takes no height.
    if (zero == nullptr) return 0;
    const CRcShearStArrInfo& bars = zero->GetShearBars();
    const int edition = g_CodeEdition;
    // Part 1 is printed exactly when the height may vary, so asking for it again gives the formula
    // in part 0 the same answer without repeating the rule.
    const bool varyingHeight = IsWriteUpPartPrinted(beam, direction, 1);
    // The case and the position the bars were designed for (none recorded: the first).
    const int governingCase = std::max(0, static_cast<int>(bars.m_nRequiredIndices[0]));
    const int governingIndex = std::max(0, static_cast<int>(bars.m_nRequiredIndices[2]));
    // This may be null even though the first position exists, as the recorded index can differ
    // from 0. Only parts 8 and 9 use it, and they test it themselves.
    CPierBeamShearPosition* governing = Model().GetBeamInfo().GetShearPosition(beam, direction, governingIndex);
    int height = 0;
    switch (part) {
    case 0: height = writeUp_.PrintShearStressFormula(surface, at, varyingHeight); break;
    case 1: height = writeUp_.PrintEffectiveHeightShear(surface, at); break;
    case 2: height = writeUp_.PrintEffectiveHeightShearLegend(surface, at); break;
    case 3: height = writeUp_.PrintShearAllowableCorrection(surface, at, false); break;
    case 4: height = writeUp_.PrintShearSpanIncreaseFactor(surface, at, beam, direction, 0, true); break;
    case 5:
        // The bars are passed only when the first position is flagged as having shear
        // reinforcement; otherwise the writer gets null.
        height = writeUp_.PrintDiagonalTensionRebar(surface, at, zero->m_bShearRebar != 0 ? &bars : nullptr, true,
                                                    false, true, edition >= 3, false);
        break;
    case 6: height = writeUp_.PrintShearCapacityFormula(surface, at); break;
    // The cast gives null when the stored result is missing or of another type, so the legend
    // writer can be called without a result.
    case 7:
        height = writeUp_.PrintShearCapacityLegend(
            surface, at, dynamic_cast<const CRcShearAnswerInfo*>(zero->GetResult(governingCase, 1)));
        break;
    case 8:
        if (governing == nullptr) return 0;
        height = writeUp_.PrintShearCapacityCheck(surface, at, *governing, governingIndex);
        break;
    case 9:
        if (governing == nullptr) return 0;
        height = writeUp_.PrintDiagonalRebarAreaTable(surface, at, *governing);
        break;
    default: return 0;
    }
    // The blanks are added only to a real height. An empty part thus leaves no gap, and a failure
    // stays negative.
    if (height <= 0) return height;
    return blanks + height;
}

int BeamShearSections::PrintBeamLevel2ShearWriteUp(graphics::DrawingSurface* surface, int y,
                                                   const BeamHeadingNumbers& numbers, int beam, int part, bool first) {
    const int pitch = Pitch();
    graphics::Point at{Mm(8.0), y};
    // Part 2 continues the text above it, so it starts at y itself, without the blank line the
    // other parts get lower on a page.
    if (part == 2) return writeUp_.PrintLevel2RebarShareLegend(surface, at, beam, 1, 0, true);
    if (part != 0 && part != 1) return 0;
    if (!first) at.y += pitch;
    if (part == 0)
        at.y += Page().PrintSubsubsectionTitle(surface, at.y, numbers.chapter, numbers.section, numbers.subsection,
                                               numbers.subsubsection, kBeamLevel2Heading) + pitch;
    // Blank line and heading together. They are added only to a successful height, so a failure
    // from the writer is not hidden.
    const int lead = at.y - y;
    const int height = part == 0 ? writeUp_.PrintLevel2ShearFormula(surface, at)
                                 : writeUp_.PrintLevel2ConcreteShareLegend(surface, at, true);
    return height < 0 ? height : lead + height;
}

int BeamShearSections::PositionCount(int beam, int direction) const {
    const CPierBeamShearRoot* root = Model().GetBeamInfo().GetShearRoot(beam, direction);
    // A beam without a shear root counts as having no positions, and the conditions block then
    // prints a count of 0.
    return root != nullptr ? static_cast<int>(root->GetCount()) : 0;
}

// Builds the same text as BeamForceSections::CaseLine for the same arguments. A change to the
// wording or numbering has to be made in both, or the bending and shear sections would label one
// case differently.
std::string BeamShearSections::CaseLine(int direction, int caseIndex, bool level2) const {
    const CPierBeamInfo& info = Model().GetBeamInfo();
    std::string name;
    if (level2) {
        if (caseIndex < 0 || caseIndex >= info.GetSeismicMotionCount()) return {};
        name = info.m_yieldInfo.m_strCaseName[info.GetSeismicMotionType(caseIndex) == 1 ? 1 : 0];
    } else {
        const CBeamCalcCaseInfo* c = calc::GetBeamCalcCase(info, direction, caseIndex);
        if (c == nullptr) return {};
        name = c->m_strName;
    }
    return report::FormatText("第 %d ｹｰｽ :%s", caseIndex + 1, name.c_str());
}

int BeamShearSections::PrintBeamShearConditions(graphics::DrawingSurface* surface, int y,
                                                const BeamHeadingNumbers& numbers, int beam, int direction,
                                                bool first) {
    const report::ReportPage& page = Page();
    const CTarvoPCalc& model = Model();
    const int pitch = Pitch();
    int at = y + (first ? 0 : pitch);
    // The opening flag is always set, because this block is the one that starts the shear check of
    // a direction. Section and beam headings still appear only when the earlier blocks are off.
    at += PrintBeamBlockHeadings(page, surface, at, numbers, model, BeamCheck::Shear, beam, direction, true,
                                 BeamDirectionHeading(direction));
    TextLine(surface, Mm(8.0), at, report::FormatText("照査位置数 : %d", PositionCount(beam, direction)));
    at += pitch + Mm(3.0);
    if (surface != nullptr) {
        // The box starts at the left edge of the body, not at the 8 mm of the texts, and is cut to
        // the page width when that is below 140 mm.
        graphics::Rect box{0, at, std::min(Mm(140.0), page.GetPageWidth()), at + Mm(55.0)};
        if (Observer() != nullptr) Observer()->OnFigure(box.left, box.top, "照査位置図");
        page.ToPageRect(box);
        const graphics::SurfaceStateKeeper keep(*surface);
        figures::DrawBeamShearPositionFigure(*surface, box, model.GetStructPier(), model.GetBeamInfo(), beam,
                                             direction);
    }
    // Stands outside the drawing branch so that measuring counts the 55 mm of the figure too.
    at += Mm(55.0);
    return at - y;
}

void BeamShearSections::SpanCaption(CPrintTable& table, int column, const std::string& text) {
    // The first two cells are each merged with the one below, which makes the three caption rows
    // one cell. The last cell must not carry the flag, or the caption would be joined to the first
    // row of values.
    table.SetCell(0, column, text, cell::kDefault | cell::kMergeDown);
    table.SetCell(1, column, "", cell::kDefault | cell::kMergeDown);
    table.SetCell(2, column, "", cell::kDefault);
}

void BeamShearSections::FillPositionColumns(CPrintTable& table, int beam, int direction, int firstPosition,
                                            int lastPosition, int verdictColumn) const {
    SpanCaption(table, 0, "No.");
    SpanCaption(table, 1, report::FormatText("柱中心か\nらの距離\n(%s)", UnitText(12).c_str()));
    // A column number of 0 or less means the table has no verdict; the correction table passes -1.
    if (verdictColumn > 0) SpanCaption(table, verdictColumn, "判定");
    const CPierBeamInfo& info = Model().GetBeamInfo();
    for (int p = firstPosition; p <= lastPosition; ++p) {
        // Rows count from the start of the range, while the printed number counts from the first
        // position of the beam. In a range starting at index 5, index 7 goes to row 5 and is
        // printed as 8.
        const int row = kCaptionRows + p - firstPosition;
        const CPierBeamShearPosition* position = info.GetShearPosition(beam, direction, p);
        table.SetCell(row, 0, report::FormatText("%d", p + 1), cell::kDefault);
        // A missing position leaves its distance blank here. The tables that call this look the
        // position up again and fail with -1, so such a row is not drawn.
        table.SetCell(row, 1, position != nullptr ? Number("%10.3f", position->m_dDistance) : "", cell::kRightMiddle);
    }
}

int BeamShearSections::PrintBeamShearCorrection(graphics::DrawingSurface* surface, int y,
                                                const BeamHeadingNumbers& numbers, int beam, int direction,
                                                int firstPosition, int lastPosition, bool level2, bool detailed,
                                                bool first) {
    const int pitch = Pitch();
    int at = y;
    // The start of the list is set off by two blank lines, a continued range by one.
    if (!first) at += (firstPosition == 0 ? 2 : 1) * pitch;
    if (firstPosition == 0) {
        // In the detailed form PrintBeamLevel2ShearWriteUp prints this heading with its part 0.
        // Here it is needed only when that write-up is left out, or it would appear twice.
        if (level2 && !detailed) {
            at += Page().PrintSubsubsectionTitle(surface, at, numbers.chapter, numbers.section, numbers.subsection,
                                                 numbers.subsubsection, kBeamLevel2Heading) + pitch;
        }
        TextLine(surface, Mm(8.0), at, "■補正係数");
        at += pitch;
    }
    const int table =
        PrintBeamShearCorrectionTable(surface, {Mm(8.0), at}, beam, direction, firstPosition, lastPosition, level2);
    if (table < 0) return table;
    at += table;
    // The positions within H/2 of the column face whose τa1 and τa2 the check doubles ("1/2H以内の許容
    // せん断応力度を２倍にする"): without the factor printed, Ce·Cpt on τa1' would not give the τa1 the
    // results table prints. Cases with an increased allowable are not doubled.
    if (!level2) at += PrintDoubledPositionsNote(surface, at, beam, direction, firstPosition, lastPosition, -1);
    return at - y;
}

int BeamShearSections::PrintDoubledPositionsNote(graphics::DrawingSurface* surface, int y, int beam, int direction,
                                                 int firstPosition, int lastPosition, int caseIndex) {
    const std::string doubled = DoubledPositions(beam, direction, firstPosition, lastPosition, caseIndex);
    // Without a doubled position the note takes no height, so callers can add the result without
    // asking first.
    if (doubled.empty()) return 0;
    MarkupLine(surface, Mm(8.0), y,
               report::FormatText("※No.%s は1/2H以内の照査位置のため、@RD[τ][a1]、@RD[τ][a2]を２倍(割増係数 2.000)とする。",
                                  doubled.c_str()));
    return Pitch();
}

// Lists the one-based numbers of the doubled positions, separated by commas. A negative caseIndex
// goes by the position flags alone; a real case also drops positions whose result is missing or
// has an increased allowable. With indexes 1 and 2 flagged the text is "2, 3".
std::string BeamShearSections::DoubledPositions(int beam, int direction, int firstPosition, int lastPosition,
                                                int caseIndex) const {
    const CPierBeamInfo& info = Model().GetBeamInfo();
    std::string numbers;
    // The option is off for the beam as a whole, so the list stays empty whatever the positions
    // say.
    if (info.m_bHalfHDouble == 0) return numbers;
    for (int p = firstPosition; p <= lastPosition; ++p) {
        const CPierBeamShearPosition* position = info.GetShearPosition(beam, direction, p);
        if (position == nullptr || position->m_bWithinHalfH == 0) continue;
        // A case whose allowables are increased is not doubled (CRcShearRebarData::CalcConcreteFactor).
        if (caseIndex >= 0) {
            const auto* r = dynamic_cast<const CRcShearAnswerInfo*>(position->GetResult(caseIndex, 1));
            if (r == nullptr || r->m_nIncrease != 0) continue;
        }
        numbers += (numbers.empty() ? "" : ", ") + std::to_string(p + 1);
    }
    return numbers;
}

int BeamShearSections::PrintBeamShearCorrectionTable(graphics::DrawingSurface* surface,
                                                     const graphics::Point& position, int beam, int direction,
                                                     int firstPosition, int lastPosition, bool level2) {
    // Both ends of the range count: positions 0 to 9 need 3 + 10 = 13 rows.
    const int rows = kCaptionRows + lastPosition - firstPosition + 1;
    auto table = NewTable(rows, 8, Pitch() * 12 / 10);
    if (surface == nullptr) return TableHeight(*table);
    const bool si = IsSi();
    FillPositionColumns(*table, beam, direction, firstPosition, lastPosition, -1);
    SpanCaption(*table, 2, report::FormatText("部材幅\nｂ\n(%s)", UnitText(4).c_str()));
    SpanCaption(*table, 3, report::FormatText("有効高\nｄ\n(%s)", UnitText(4).c_str()));
    SpanCaption(*table, 4, report::FormatText("引張主\n鉄筋量@RD[Ａ][st]\n(%s)", UnitText(5).c_str()));
    SpanCaption(*table, 5, report::FormatText("引張主\n鉄筋比@RD[ｐ][t]\n(%s)", UnitText(45).c_str()));
    // The caption of the two factors lies over columns 6 and 7 in the first row. Their symbols are
    // merged over the second and third rows, which leaves the third-row cells empty.
    table->SetCell(0, 6, "補正係数", cell::kDefault | cell::kMergeRight);
    table->SetCell(0, 7, "", cell::kDefault);
    table->SetCell(1, 6, "@RD[Ｃ][e]", cell::kDefault | cell::kMergeDown);
    table->SetCell(1, 7, "@RD[Ｃ][pt]", cell::kDefault | cell::kMergeDown);
    table->SetCell(2, 6, "", cell::kDefault);
    table->SetCell(2, 7, "", cell::kDefault);
    const CPierBeamInfo& info = Model().GetBeamInfo();
    for (int p = firstPosition; p <= lastPosition; ++p) {
        const int row = kCaptionRows + p - firstPosition;
        const CPierBeamShearPosition* at = info.GetShearPosition(beam, direction, p);
        // A gap in the data ends the table before DrawTable is reached, so no half-filled table
        // appears on the page.
        if (at == nullptr) return -1;
        double values[6] = {};
        if (level2) {
            // The table has one row per position and no case column; the values are read from the
            // first case at either level.
            const CPierBeamUltimetShearResult* r = at->GetLevel2Result(0);
            if (r == nullptr) return -1;
            // The order has to match columns 2 to 7 and the formats below. The level-1 branch
            // lists the same six quantities from its own result type.
            const double v[] = {r->m_dWidth, r->m_dDepth, r->m_dAs, r->m_dPt, r->m_dCe, r->m_dCpt};
            std::copy(std::begin(v), std::end(v), values);
        } else {
            const auto* r = dynamic_cast<const CRcShearAnswerInfo*>(at->GetResult(0, 1));
            if (r == nullptr) return -1;
            const double v[] = {r->m_dBw, r->m_dD, r->m_dAs, r->m_dPt, r->m_dCe, r->m_dCpt};
            std::copy(std::begin(v), std::end(v), values);
        }
        // Widths and depths use the force format; the bar area has one decimal in SI units and
        // three otherwise. The ratio and both factors keep three in either system.
        const char* formats[] = {ForceFormatOf(si), ForceFormatOf(si), si ? "%10.1f" : "%10.3f",
                                 "%10.3f",          "%10.3f",          "%10.3f"};
        // Before H8 the level-2 check takes Ce = Cpt = 1 and works out no bar ratio: pt is not printed
        // as if it were 0.
        const bool ptWorkedOut = !level2 || IsNewerEdition();
        for (int c = 0; c < 6; ++c) {
            // Index 3 is the bar ratio, which stands in column 5 because the first two columns
            // hold the number and the distance.
            if (c == 3 && !ptWorkedOut)
                table->SetCell(row, c + 2, "-", cell::kDefault);
            else
                table->SetCell(row, c + 2, Number(formats[c], values[c]), cell::kRightMiddle);
        }
    }
    const auto least = [&](int blanks) { return TextWidth(*surface, std::string(static_cast<std::size_t>(blanks), ' ')); };
    FitColumn(*surface, *table, 0, least(3));
    // Distance, width and depth share one width, so these three columns line up evenly.
    FitColumnsAlike(*surface, *table, 1, 3, least(8));
    FitColumn(*surface, *table, 4, least(10));
    FitColumn(*surface, *table, 5, least(10));
    FitColumn(*surface, *table, 6, least(6));
    FitColumn(*surface, *table, 7, least(6));
    return DrawTable(*surface, *table, position.x, position.y);
}

int BeamShearSections::PrintBeamShearResults(graphics::DrawingSurface* surface, int y, int beam, int direction,
                                             int caseIndex, int firstPosition, int lastPosition, bool level2,
                                             bool first) {
    const int pitch = Pitch();
    // True only for the first range of the first case, so the heading appears once however many
    // pages the results take.
    const bool opening = caseIndex == 0 && firstPosition == 0;
    int at = y;
    if (!first) at += (opening ? 2 : 1) * pitch;
    if (opening) {
        TextLine(surface, Mm(8.0), at, "■照査結果");
        at += pitch;
    }
    // A range that continues a case has no case line. For case 0 with positions 10 to 19, only one
    // blank line stands before the table.
    if (firstPosition == 0) {
        const std::string line = CaseLine(direction, caseIndex, level2);
        if (line.empty()) return -1;
        TextLine(surface, Mm(8.0), at, line);
        at += pitch;
    }
    const graphics::Point table{Mm(8.0), at};
    // The capacity table takes no direction, since the level-2 check is horizontal and the table
    // reads direction 1 itself.
    const int h = level2 ? PrintBeamShearCapacityTable(surface, table, beam, caseIndex, firstPosition, lastPosition)
                         : PrintBeamShearStressTable(surface, table, beam, direction, caseIndex, firstPosition,
                                                     lastPosition);
    // Returned before the blanks and headings are added, so that the failure stays negative.
    if (h < 0) return h;
    at += h;
    // Before H8 no correction table stands above the results to name the positions within H/2: the
    // note stands under each case's table, or its doubled τa1 and τa2 would be printed unexplained.
    if (!level2 && !IsNewerEdition())
        at += PrintDoubledPositionsNote(surface, at, beam, direction, firstPosition, lastPosition, caseIndex);
    return at - y;
}

int BeamShearSections::PrintBeamShearStressTable(graphics::DrawingSurface* surface, const graphics::Point& position,
                                                 int beam, int direction, int caseIndex, int firstPosition,
                                                 int lastPosition) {
    const int rows = kCaptionRows + lastPosition - firstPosition + 1;
    auto table = NewTable(rows, 9, Row12());
    // The height depends only on the number of rows, so it is known before any caption or result
    // is set.
    if (surface == nullptr) return TableHeight(*table);
    const bool si = IsSi();
    FillPositionColumns(*table, beam, direction, firstPosition, lastPosition, 8);
    SpanCaption(*table, 2, report::FormatText("ﾓｰﾒﾝﾄ\nＭ\n(%s)", UnitText(37).c_str()));
    // The group captions run over two columns: 3 and 4 for the shear forces, 6 and 7 for the
    // allowable stresses. The right-hand cell ends the merge and so has no merge flag.
    table->SetCell(0, 3, "せん断力", cell::kDefault | cell::kMergeRight);
    table->SetCell(0, 4, "", cell::kDefault);
    table->SetCell(1, 3, report::FormatText("Ｓ\n(%s)", UnitText(17).c_str()), cell::kDefault | cell::kMergeDown);
    table->SetCell(1, 4, report::FormatText("@RD[Ｓ][h]\n(%s)", UnitText(17).c_str()), cell::kDefault | cell::kMergeDown);
    SpanCaption(*table, 5, report::FormatText("@RD[τ][m]\n(%s)", UnitText(21).c_str()));
    table->SetCell(0, 6, "許容応力度", cell::kDefault | cell::kMergeRight);
    table->SetCell(0, 7, "", cell::kDefault);
    table->SetCell(1, 6, report::FormatText("@RD[τ][a1]\n(%s)", UnitText(21).c_str()), cell::kDefault | cell::kMergeDown);
    table->SetCell(1, 7, report::FormatText("@RD[τ][a2]\n(%s)", UnitText(21).c_str()), cell::kDefault | cell::kMergeDown);
    // These cells lie under captions merged down from the second row and hold no text of their
    // own.
    for (int c : {3, 4, 6, 7}) table->SetCell(2, c, "", cell::kDefault);
    const CPierBeamInfo& info = Model().GetBeamInfo();
    const char* force = ForceFormatOf(si);
    // Stresses have three decimals in SI units and two otherwise, the opposite of the forces,
    // where SI has fewer.
    const char* stress = si ? "%10.3f" : "%10.2f";
    for (int p = firstPosition; p <= lastPosition; ++p) {
        const int row = kCaptionRows + p - firstPosition;
        const CPierBeamShearPosition* at = info.GetShearPosition(beam, direction, p);
        // A missing position, a missing result and a result of another type all end up as null, so
        // the one test below covers them.
        const auto* r = at != nullptr ? dynamic_cast<const CRcShearAnswerInfo*>(at->GetResult(caseIndex, 1)) : nullptr;
        if (r == nullptr) return -1;
        table->SetCell(row, 2, Number(force, r->GetMoment()), cell::kRightMiddle);
        table->SetCell(row, 3, Number(force, r->GetShear()), cell::kRightMiddle);
        table->SetCell(row, 4, Number(force, r->m_dSh), cell::kRightMiddle);
        table->SetCell(row, 5, Number(stress, r->m_dTauM), cell::kRightMiddle);
        table->SetCell(row, 6, Number(stress, r->m_dTauA1), cell::kRightMiddle);
        table->SetCell(row, 7, Number(stress, r->m_dTauA2), cell::kRightMiddle);
        // The verdict is taken as stored in the result. It is not worked out again from the
        // stresses printed in the row.
        table->SetCell(row, 8, r->m_nJudgement != 0 ? "OK" : "OUT", cell::kDefault);
    }
    const auto least = [&](int blanks) { return TextWidth(*surface, std::string(static_cast<std::size_t>(blanks), ' ')); };
    FitColumn(*surface, *table, 0, least(3));
    FitColumnsAlike(*surface, *table, 1, 4, least(8));
    FitColumnsAlike(*surface, *table, 5, 7, least(7));
    FitColumn(*surface, *table, 8, least(4));
    return DrawTableWithinBody(*surface, *table, position.x, position.y);
}

int BeamShearSections::PrintBeamShearCapacityTable(graphics::DrawingSurface* surface, const graphics::Point& position,
                                                   int beam, int l2Case, int firstPosition, int lastPosition) {
    const int rows = kCaptionRows + lastPosition - firstPosition + 1;
    auto table = NewTable(rows, 10, Row12());
    if (surface == nullptr) return TableHeight(*table);
    const bool si = IsSi();
    // Direction 1 is fixed here and in the position lookup below. Both must name the same
    // direction, or the distances would belong to other positions than the results.
    FillPositionColumns(*table, beam, 1, firstPosition, lastPosition, 9);
    SpanCaption(*table, 2, report::FormatText("ﾓｰﾒﾝﾄ\nＭ\n(%s)", UnitText(37).c_str()));
    table->SetCell(0, 3, "せん断力", cell::kDefault | cell::kMergeRight);
    table->SetCell(0, 4, "", cell::kDefault);
    table->SetCell(1, 3, report::FormatText("Ｓ\n(%s)", UnitText(17).c_str()), cell::kDefault | cell::kMergeDown);
    table->SetCell(1, 4, report::FormatText("@RD[Ｓ][h]\n(%s)", UnitText(17).c_str()), cell::kDefault | cell::kMergeDown);
    // The capacity caption covers three columns, so the first two cells carry the merge flag and
    // the third ends the group.
    table->SetCell(0, 5, "せん断耐力", cell::kDefault | cell::kMergeRight);
    table->SetCell(0, 6, "", cell::kDefault | cell::kMergeRight);
    table->SetCell(0, 7, "", cell::kDefault);
    const char* shares[] = {"@RD[Ｓ][c]", "@RD[Ｓ][s]", "@RD[Ｐ][s]"};
    for (int i = 0; i < 3; ++i)
        table->SetCell(1, 5 + i, report::FormatText("%s\n(%s)", shares[i], UnitText(17).c_str()),
                       cell::kDefault | cell::kMergeDown);
    for (int c : {3, 4, 5, 6, 7}) table->SetCell(2, c, "", cell::kDefault);
    SpanCaption(*table, 8, report::FormatText("@RD[Ａ][wn]\n(%s)", UnitText(5).c_str()));
    const CPierBeamInfo& info = Model().GetBeamInfo();
    const char* force = ForceFormatOf(si);
    for (int p = firstPosition; p <= lastPosition; ++p) {
        const int row = kCaptionRows + p - firstPosition;
        const CPierBeamShearPosition* at = info.GetShearPosition(beam, 1, p);
        // The case picks the result within the position; a missing position or result stops the
        // table before it is drawn.
        const CPierBeamUltimetShearResult* r = at != nullptr ? at->GetLevel2Result(l2Case) : nullptr;
        if (r == nullptr) return -1;
        // The order follows columns 2 to 7: moment, the two shear forces, then the three capacity
        // values in the order of the symbols above.
        const double v[] = {r->m_dMoment, r->m_dShear, r->m_dSh, r->m_dSc, r->m_dSs, r->m_dPs};
        for (int i = 0; i < 6; ++i) table->SetCell(row, 2 + i, Number(force, v[i]), cell::kRightMiddle);
        // The bar area has its own format: one decimal in SI units, three otherwise.
        table->SetCell(row, 8, Number(si ? "%10.1f" : "%10.3f", r->m_dAwReq), cell::kRightMiddle);
        table->SetCell(row, 9, r->m_bPass != 0 ? "OK" : "OUT", cell::kDefault);
    }
    const auto least = [&](int blanks) { return TextWidth(*surface, std::string(static_cast<std::size_t>(blanks), ' ')); };
    FitColumn(*surface, *table, 0, least(3));
    FitColumnsAlike(*surface, *table, 1, 4, least(8));
    // The area column is fitted together with the three capacity columns, so all four get the same
    // width.
    FitColumnsAlike(*surface, *table, 5, 8, least(7));
    FitColumn(*surface, *table, 9, least(4));
    return DrawTableWithinBody(*surface, *table, position.x, position.y);
}

}  // namespace pier
