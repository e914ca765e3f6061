/*
 * Lays out the footing checks of the report: design conditions, section plan, headings and
 * sketches of the check groups, the sheet of a check position, the tables of its load cases and
 * the written-out shear check. A position is addressed by kind, section, side, index and level,
 * and is looked up again through Position in each step instead of being kept between calls. The
 * printing methods give the same height with a null surface as when they draw. Titles are not
 * tracked by a flag: the IsFirstPrintable methods scan the print states of the document to find
 * out whether an earlier check already carried them. NextResultRun splits the load cases into runs
 * for PrintFootingResultTable.
 */
#include "abutment/report/chapters/footing/footing_check_blocks.h"

#include "abutment/calc/positions/footing_check_geometry.h"
#include "abutment/calc/positions/footing_check_roots.h"
#include "abutment/figures/footing/footing_figures.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/text/abutment_names.h"
#include "abutment/report/chapters/report_tables.h"
#include "common/model/globals.h"
#include "common/model/text/name_tables.h"
#include "common/rc/check/rc_shear_answer.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "common/rc/design/section_arrangement.h"
#include "common/rc/positions/check_position_root.h"
#include "common/rc/positions/rc_position.h"
#include "common/rc/section/rc_base.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "common/report/layout/report_page.h"
#include "common/report/rc/section_data_tables.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace abutment {

namespace footing_blocks_detail {

// Kind 0 is bending. Several choices below test only for 0 and treat any other kind as shear.
constexpr int kShearKind = 1;

// The section holding the bars of a bending position; null when it has none.
const CRcBase* BarSection(const CRcPosition& bending) {
    // The cast only makes the accessor callable on a const position; the arrangement is read, not
    // changed.
    const CRcBentStArrInfo* bars = const_cast<CRcPosition&>(bending).GetBentBarArrangement();
    return bars != nullptr ? bars->GetSection() : nullptr;
}

int PositionCount(const CTarvoACalc& model, int kind, int section, int side, int level1) {
    // A missing root counts as no positions, so callers need no null test of their own.
    const CCheckPositionRoot* root = calc::GetFootingCheckRoot(model, kind, section, side, level1);
    return root != nullptr ? static_cast<int>(root->GetPositionCount(0)) : 0;
}

}  // namespace footing_blocks_detail

FootingCheckBlocks::FootingCheckBlocks(AbutmentReportContext& context)
    : TableWriter(context),
      abutment_(context),
      conditions_(context),
      bending_(context),
      shearCases_(context),
      writeUp_(context) {}

// Hands the observer to the writer members as well as to the base. The SectionDataTables object
// made in PrintFootingCheckResult is a local and gets its observer there.
void FootingCheckBlocks::SetObserver(report::TableObserver* observer) {
    TableWriter::SetObserver(observer);
    conditions_.SetObserver(observer);
    bending_.SetObserver(observer);
    shearCases_.SetObserver(observer);
    writeUp_.SetObserver(observer);
}

std::string FootingCheckBlocks::CheckTitle(int section, int side) {
    return report::FormatText("%s (%s %s)[%s]", GetFootingSectionName(section, 1),
                              GetDirectionName(calc::GetFootingSectionDirection(section), 0),
                              GetFootingSectionName(section, 0), GetRebarSideName(side));
}

// Walks the groups in print order, section by section with side 0 before side 1, and answers
// whether nothing printable of this kind comes before the given one. For section 1, side 1 it
// looks at (0,0), (0,1) and (1,0).
bool FootingCheckBlocks::IsFirstPrintableCheck(int kind, int section, int side, int level1) const {
    const CTamsoloDoc& doc = abutment_.Document();
    // A negative section asks a different question: whether this kind has no printable check at
    // all.
    if (section < 0) return doc.IsAnyFootingCheckPrintable(kind, level1) == 0;
    for (int s = 0; s <= section; ++s)
        for (int d = 0; d < 2; ++d) {
            // This test stands before the print state test, so the state of the asked group itself
            // has no influence on the answer.
            if (s == section && d >= side) return true;
            if (doc.IsAnyCheckPositionPrintable(kind, s, d, level1) != 0) return false;
        }
    return true;
}

// Looks only at the positions before the given one in the same group, so position 0 is first
// whatever its own state is.
bool FootingCheckBlocks::IsFirstPrintablePosition(int kind, int section, int side, std::ptrdiff_t position,
                                                  int level1) const {
    for (std::ptrdiff_t p = 0; p < position; ++p)
        if (abutment_.Document().GetCheckPrintState(kind, section, side, p, level1) != 0) return false;
    return true;
}

// May return null for a position that does not exist; the callers test for it and choose their own
// answer.
const CRcPosition* FootingCheckBlocks::Position(int kind, int section, int side, std::ptrdiff_t position,
                                                int level1) const {
    return calc::GetFootingCheckPosition(abutment_.Model(), kind, section, side, position, level1);
}

int FootingCheckBlocks::PrintFootingDesignConditions(graphics::DrawingSurface* surface, int y, int chapterNo,
                                                     int sectionNo, bool firstOnPage, int level1) {
    const report::ReportPage& page = Page();
    const int pitch = Pitch();
    int at = y + (firstOnPage ? 0 : 2 * pitch);
    // The pitches added to at, summed up: one below each of the two titles, and two more above
    // them unless the page is empty. With a pitch of 10 that is 20 or 40.
    const int gaps = firstOnPage ? 2 * pitch : 4 * pitch;
    const int chapter = page.PrintChapterTitle(surface, at, chapterNo, GetReportChapterName(level1 != 0 ? 5 : 6, 1));
    at += chapter + pitch;
    const int sectionTitle = page.PrintSectionTitle(surface, at, chapterNo, sectionNo, "設計条件");
    at += sectionTitle + pitch;
    graphics::Point position{Mm(13.0), at};
    // The member record is fetched only for drawing. The measuring pass hands over null, so the
    // height of the table must not depend on the member.
    const CRcMember* member = surface != nullptr ? &abutment_.Model().GetFootingMemberRecord() : nullptr;
    const int table = conditions_.PrintMemberDesignConditions(surface, position, member, -1.0, -1.0, level1 == 0);
    // The failure value goes back as it is; with the title heights added it could pass for a valid
    // height.
    if (table < 0) return table;
    return gaps + chapter + sectionTitle + table;
}

// The plan shrinks to the room left below y, down to nothing, in which case only the 3 mm gap is
// returned. The result therefore depends on y, and measuring and drawing must use the same y.
int FootingCheckBlocks::PrintFootingSectionPlan(graphics::DrawingSurface* surface, int y) const {
    const int top = y + Mm(3.0);
    const int height = std::max(0, std::min(Mm(kPlanHeightMm), Page().GetRoomBelow(top)));
    if (surface != nullptr && height > 0) {
        int width = 0, pageHeight = 0;
        Page().GetPageSize(width, pageHeight);
        // The plan with the check sections Ａ to Ｄ.
        DrawnFigure(surface, {0, top, std::min(Mm(140.0), width), top + height}, "照査断面の平面図",
                    [&](graphics::Rect& box) { figures::DrawFootingCheckPlanFigure(abutment_.Model(), *surface, box, 1); });
    }
    return height + Mm(3.0);
}

// True when less than the least plan height is left, so that a page should be started instead of
// squeezing the plan. The 3 mm must match the gap in PrintFootingSectionPlan, or the test judges a
// different room from the one used.
bool FootingCheckBlocks::PlanBeginsPage(int y) const {
    return Page().GetRoomBelow(y + Mm(3.0)) < Mm(kPlanLeastHeightMm);
}

int FootingCheckBlocks::PrintFootingCheckGroupHeading(graphics::DrawingSurface* surface, int y, int chapterNo,
                                                      int sectionNo, int subsectionNo, int kind, int section, int side,
                                                      int level1) const {
    const report::ReportPage& page = Page();
    const int pitch = Pitch();
    int at = y;
    // The section title appears once per kind, above its first printable group; later groups start
    // directly with their subsection title.
    if (IsFirstPrintableCheck(kind, section, side, level1))
        at += page.PrintSectionTitle(surface, at, chapterNo, sectionNo,
                                     kind == 0 ? "曲げモーメントに対する照査" : "せん断力に対する照査") +
              pitch;
    at += page.PrintSubsectionTitle(surface, at, chapterNo, sectionNo, subsectionNo, CheckTitle(section, side));
    at += Mm(3.0);
    if (surface != nullptr) {
        int width = 0, pageHeight = 0;
        page.GetPageSize(width, pageHeight);
        // The box is 140 mm wide, or less on a narrow page, where it ends at the page width.
        DrawnFigure(surface, {Mm(8.0), at, Mm(8.0) + std::min(Mm(140.0), width - Mm(8.0)), at + Mm(kSketchHeightMm)},
                    "照査位置図", [&](graphics::Rect& box) {
                        figures::DrawFootingCheckPositionFigure(abutment_.Model(), *surface, box, kind, section, side,
                                                                level1);
                    });
    }
    // The room for the sketch is added outside the drawing branch, so the measuring pass counts it
    // too.
    at += Mm(kSketchHeightMm);
    return at - y;
}

// Sets one check position: titles where due, the position line, the section figure and two tables.
// Returns the full height from y, or -1 when the position, or the bending position a shear check
// refers to, does not exist.
int FootingCheckBlocks::PrintFootingCheckResult(graphics::DrawingSurface* surface, int y, int chapterNo,
                                                int sectionNo, int subsectionNo, int itemNo, int kind, int section,
                                                int side, std::ptrdiff_t position, bool firstOnPage,
                                                int level1) const {
    using namespace footing_blocks_detail;
    const report::ReportPage& page = Page();
    const CRcPosition* checkPosition = Position(kind, section, side, position, level1);
    if (checkPosition == nullptr) return -1;
    // A shear position takes its bars from the bending position it names, which must exist.
    const CRcPosition* bending = checkPosition;
    if (kind == kShearKind) {
        bending = Position(0, section, side, checkPosition->GetBarPositionIndex(), level1);
        if (bending == nullptr) return -1;
    }
    // This can still be null when the bending position exists but has no bar arrangement. The
    // tables then show a ratio and an area of 0 and no bar layers.
    const CRcBase* bars = BarSection(*bending);
    const int pitch = Pitch();
    const int x = Mm(8.0);
    int at = y + (firstOnPage ? 0 : 2 * pitch);
    const CTamsoloDoc& doc = abutment_.Document();
    const bool detailed = abutment_.IsDetailedPrint(level1 != 0 ? 5 : 6) != 0;
    const int state = doc.GetCheckPrintState(kind, section, side, position, level1);

    // Summary print: the titles above the first printed position of a group.
    if (!detailed && IsFirstPrintablePosition(kind, section, side, position, level1)) {
        if (IsFirstPrintableCheck(kind, section, side, level1)) {
            // The chapter title belongs above the bending checks. The first shear group carries it
            // only when no bending check is printable at all; otherwise it gets just the section
            // title.
            if (kind == 0 || IsFirstPrintableCheck(0, -1, -1, level1))
                at += page.PrintChapterTitle(surface, at, chapterNo, GetReportChapterName(level1 != 0 ? 5 : 6, 1)) +
                      pitch;
            at += page.PrintSectionTitle(surface, at, chapterNo, sectionNo,
                                         kind == 0 ? "曲げモーメントに対する照査" : "せん断力に対する照査") +
                  pitch;
        }
        at += page.PrintSubsectionTitle(surface, at, chapterNo, sectionNo, subsectionNo, CheckTitle(section, side)) +
              pitch;
    }
    // Only detailed print with state 2 replaces the location line with a numbered heading.
    // Positions count from 0 inside and from 1 in print, so index 0 reads as 照査位置 1.
    if (!detailed || state != 2)
        TextLine(surface, x, at,
                 report::FormatText("照査位置 %d : 竪壁中心から %s m (竪壁端から %s m)", static_cast<int>(position) + 1,
                                    Number("%10.3f", checkPosition->m_dDistance).c_str(),
                                    Number("%10.3f", checkPosition->m_dReference).c_str()));
    else
        TextLine(surface, x, at, report::FormatText("(%d)応力計算結果", itemNo));
    at += 2 * pitch;

    int width = 0, pageHeight = 0;
    page.GetPageSize(width, pageHeight);
    if (surface != nullptr)
        DrawnFigure(surface, {x, at, x + std::min(Mm(140.0), width - x), at + Mm(kSectionFigureMm)}, "照査断面図",
                    [&](graphics::Rect& box) {
                        figures::DrawFootingCheckSectionFigure(abutment_.Model(), *surface, box, kind, section, side,
                                                               position, level1);
                    });
    at += Mm(kSectionFigureMm) + Mm(3.0);

    const bool bendingKind = kind == 0;
    auto dims = NewTable(bendingKind ? 5 : 4, 5, pitch, false);
    const int layerCount = bendingKind && bars != nullptr ? bars->GetLayerCount(0) : 0;
    auto second = bendingKind ? NewTable(layerCount, 11, pitch, false) : NewTable(2, 5, pitch, false);
    // Both tables are created with their final number of rows before this point, so the height is
    // complete without any cell being filled. The bending and the shear branch return this same
    // value.
    const int height = at - y + TableHeight(*dims) + TableHeight(*second);
    if (surface == nullptr) return height;

    const double ratio = bendingKind ? (bars != nullptr ? bars->GetFaceRebarRatio(0) : 0.0) : checkPosition->GetBarRatio();
    report::SectionDataTables data(Context());
    data.SetObserver(Observer());
    // Bending passes the bar area of the face along, for a table of five rows; shear passes none
    // and has four.
    data.FillMemberTable(*surface, *dims, *checkPosition, ratio,
                         bendingKind ? std::optional<double>(bars != nullptr ? bars->GetFaceBarArea(0) : 0.0)
                                     : std::nullopt);

    if (bendingKind) {
        const int tableX = x + Mm(37.0);
        at += DrawTable(*surface, *dims, tableX, at);
        // Without layers the second table is neither filled nor drawn.
        if (layerCount > 0) {
            data.FillBarLayerRows(*second, *bars, layerCount);
            for (int c = 0; c < 11; ++c) FitColumn(*surface, *second, c);
            // Sets a lower limit for a column by a sample text, so that short numbers do not make
            // it narrower than the sample plus 2 mm. It replaces the width set by FitColumn and so
            // has to run after it.
            const auto least = [&](int column, const char* text) {
                second->SetColumnWidth(
                    column, std::max(ColumnTextWidth(*surface, *second, column), TextWidth(*surface, text)) + Mm(2.0));
            };
            least(2, "888888.8");
            least(4, "D510");
            least(6, "88888.8");
            least(9, "888888.8");
            DrawTable(*surface, *second, tableX, at);
        }
        return height;
    }
    data.FillSlopeRows(*second, checkPosition->GetSlopeUpper(), checkPosition->GetSlopeLower());
    FitColumn(*surface, *second, 0);
    // Columns 1 to 4 take over the widths of the member table; only the label column keeps its own
    // width, so the two tables differ in that column alone.
    for (int c = 1; c < 5; ++c) second->SetColumnWidth(c, dims->GetColumnWidth(c));
    // Column 1 of the member table stands over column 1 of the angles.
    const int shift = second->GetColumnWidth(0) - dims->GetColumnWidth(0);
    // With label columns of 60 for the angles and 45 for the member table the shift is 15, and
    // column 1 starts at x + 60 in both.
    at += DrawTable(*surface, *dims, x + shift, at);
    DrawTable(*surface, *second, x, at);
    return height;
}

// Returns -1 for a missing position and 0 for one without results, because NextResultRun treats
// the first as an error and the second as finished.
int FootingCheckBlocks::CaseCount(int kind, int section, int side, std::ptrdiff_t position) const {
    const CRcPosition* p = Position(kind, section, side, position, 1);
    return p != nullptr ? static_cast<int>(p->GetResultCount()) : -1;
}

int FootingCheckBlocks::ResultColumnsPerLine(int kind) const {
    const int columns = kind == 0 ? bending_.GetBendingTableColumnsPerLine(Mm(3.0))
                                  : shearCases_.GetInertiaCaseTableColumnsPerLine(Mm(3.0));
    // At least one column, since with 0 a run would end before its first case and the next run
    // would start at the same case again.
    return std::max(1, columns);
}

int FootingCheckBlocks::PrintFootingResultTable(int kind, graphics::DrawingSurface* surface, int y, int section,
                                                int side, std::ptrdiff_t position, int firstCase, int lastCase,
                                                bool firstOnPage) {
    const CRcPosition* p = Position(kind, section, side, position, 1);
    if (p == nullptr) return -1;
    const int gap = firstOnPage ? 0 : Pitch();
    graphics::Point at{Mm(3.0), y + gap};
    const int table =
        kind == 0 ? bending_.PrintFootingBendingTable(surface, at, abutment_.Model().GetFootingMemberRecord(), *p,
                                                      section, firstCase, lastCase)
                  : shearCases_.PrintShearCaseTable(surface, at, p, section, side, firstCase, lastCase);
    // The gap is added only to a real height; a -1 plus a gap of 20 would look like a height of
    // 19.
    return table < 0 ? table : table + gap;
}

// Picks the next cases that go side by side on one line. With ten cases and four per line the runs
// are 0 to 3, 4 to 7 and 8 to 9, and the call with case 10 answers Done.
report::RowRun FootingCheckBlocks::NextResultRun(int kind, int y, int section, int side, std::ptrdiff_t position,
                                                 int firstCase, bool firstOnPage, int perLine) {
    using report::RowRun;
    const int count = CaseCount(kind, section, side, position);
    if (count < 0) return RowRun::Error();
    if (firstCase >= count) return RowRun::Done();
    // Cases are columns of the table, so the height of a single case stands for the height of the
    // whole run.
    const int single = PrintFootingResultTable(kind, nullptr, y, section, side, position, firstCase, firstCase, firstOnPage);
    if (single < 0) return RowRun::Error();
    // The page counts as full only when something already stands on it. On an empty page the run
    // is handed out even if it is too high, because another page would not help.
    if (!firstOnPage && Page().GetRoomBelow(y) < single) return {RowRun::Kind::PageFull, firstCase, firstCase - 1, firstCase};
    const int columns = perLine > 0 ? perLine : ResultColumnsPerLine(kind);
    const int last = std::min(firstCase + columns - 1, count - 1);
    return {RowRun::Kind::Run, firstCase, last, last + 1};
}

// A position counts as computed when it exists, is enabled and has at least one calculated result.
bool FootingCheckBlocks::IsShearPositionComputed(int section, int side, std::ptrdiff_t position) const {
    const CRcPosition* p = Position(footing_blocks_detail::kShearKind, section, side, position, 1);
    return p != nullptr && p->IsEnabled() != 0 && p->GetCalculatedCount() > 0;
}

bool FootingCheckBlocks::HasDiagonalTensionBars(int section, int side, std::ptrdiff_t position) const {
    if (!IsShearPositionComputed(section, side, position)) return false;
    // The test above has already ruled out a null position. The cast is for reading the
    // arrangement through a const position.
    auto* p = const_cast<CRcPosition*>(Position(footing_blocks_detail::kShearKind, section, side, position, 1));
    const CRcShearStArrInfo* bars = p->GetShearArrangement();
    return bars != nullptr && bars->m_dRequiredArea > 0.0;
}

// Prints one numbered part of the written-out shear check, so that a caller can place the parts
// one after another. 0 means that the part has nothing to show here, which includes a missing
// position and an unknown part number; a negative value is a failure of the writer.
int FootingCheckBlocks::PrintFootingShearDetail(graphics::DrawingSurface* surface, int y, int section, int side,
                                                std::ptrdiff_t position, int part, bool firstOnPage) {
    auto* p = const_cast<CRcPosition*>(Position(footing_blocks_detail::kShearKind, section, side, position, 1));
    if (p == nullptr) return 0;
    // The effective-height form, unless the shear span corrects τa1 (from H8 with the option on; at
    // H8 only for the lower bars).
    const bool span = g_CodeEdition >= 3 && shearCases_.FootingSpanRows(side);
    const bool effectiveHeight = !span;
    const bool needed = HasDiagonalTensionBars(section, side, position);
    // These parts open a new block and get a gap above; the others follow directly on the part
    // before them.
    const bool gapPart = part == 0 || part == 3 || part == 7 || part == 8 || part == 10 || part == 11;
    const int gap = gapPart && !firstOnPage ? Pitch() : 0;
    graphics::Point at{Mm(8.0), y + gap};
    const int index = static_cast<int>(position);
    int height = 0;
    switch (part) {
    case 0: height = writeUp_.PrintShearStressFormula(surface, at, effectiveHeight); break;
    // The effective-height parts drop out with height 0 when the shear span form applies.
    case 1: height = effectiveHeight ? writeUp_.PrintEffectiveHeightShear(surface, at) : 0; break;
    case 2: height = effectiveHeight ? writeUp_.PrintEffectiveHeightShearLegend(surface, at) : 0; break;
    case 3: height = writeUp_.PrintShearAllowableCorrection(surface, at, false); break;
    case 4: height = writeUp_.PrintShearSpanIncreaseFactor(surface, at, section, side, index, false); break;
    case 5: height = writeUp_.PrintShearSpanLegend(surface, at, section, side, index); break;
    case 6: height = writeUp_.PrintShearSpanReductionFactor(surface, at, section, side, index); break;
    case 7:
        if (!IsShearPositionComputed(section, side, position)) return 0;
        // The writer's flag is "τm exceeds τa1", that is: diagonal tension bars are needed.
        height = writeUp_.PrintDiagonalTensionRebar(surface, at, needed ? p->GetShearArrangement() : nullptr, needed,
                                                    g_CodeEdition > 2, true, true, false);
        break;
    case 8: height = needed ? writeUp_.PrintShearCapacityFormula(surface, at) : 0; break;
    case 9: {
        if (!needed) return 0;
        // Not null here, since needed is true only when the arrangement exists and asks for a
        // positive area.
        const CRcShearStArrInfo* bars = p->GetShearArrangement();
        // Uses the third stored index when it is set, and falls back to case 0 when it is
        // negative.
        const int governing = bars->m_nRequiredIndices[2] >= 0 ? bars->m_nRequiredIndices[2] : 0;
        // Gives null when the result is missing or is not a shear answer, and the legend writer
        // receives that null.
        const auto* result = dynamic_cast<const CRcShearAnswerInfo*>(p->GetResult(governing, 1));
        height = writeUp_.PrintShearCapacityLegend(surface, at, result);
        break;
    }
    case 10: {
        if (!needed) return 0;
        const int positions =
            footing_blocks_detail::PositionCount(abutment_.Model(), footing_blocks_detail::kShearKind, section, side, 1);
        // The index is passed only if the group has more than one position; with a single one, -1
        // is passed instead.
        height = writeUp_.PrintShearCapacityCheck(surface, at, *p, positions > 1 ? index : -1);
        break;
    }
    case 11: height = needed ? writeUp_.PrintDiagonalRebarAreaTable(surface, at, *p) : 0; break;
    default: return 0;
    }
    if (height < 0) return height;
    // The gap counts only together with printed content, so an empty part takes no room at all.
    return height > 0 ? height + gap : 0;
}

}  // namespace abutment
