/*
 * Measures and prints the blocks of a footing check position: titles, figures, dimension and bar
 * tables, result tables and the shear write-up. The print methods work in two modes: with a null
 * surface they return only the height, with a surface they draw and return the height too, so both
 * paths have to advance by the same amounts. A negative height reports an error and is passed up
 * unchanged. Callers therefore measure a block against the room on the page first and draw it
 * afterwards; NextResultRun does this for the result tables, whose cases are split into runs.
 * Positions are looked up afresh in the model on every call, by kind (0 bending, otherwise shear),
 * section, side and index.
 */
#include "pier/report/chapters/footing/footing_check_sections.h"

#include "common/model/globals.h"
#include "common/model/text/name_tables.h"
#include "common/rc/check/rc_shear_answer.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "common/rc/design/section_arrangement.h"
#include "common/rc/positions/rc_position.h"
#include "common/rc/section/rc_base.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "common/report/layout/report_page.h"
#include "common/report/rc/section_data_tables.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"
#include "pier/calc/footing/footing_check_access.h"
#include "pier/calc/footing/footing_section_geometry.h"
#include "pier/figures/members/footing/footing_check_section.h"
#include "pier/figures/members/footing/footing_plan_figure.h"
#include "pier/figures/members/footing/footing_section_sketch.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/pile/pile_draw_elements.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/chapters/footing/footing_print_states.h"
#include "pier/report/pier_report_context.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace pier {

namespace footing_check_detail {

// Indexed by check kind: 0 is bending, 1 is shear.
constexpr const char* kKindTitles[2] = {"曲げモーメントに対する照査", "せん断力に対する照査"};
// Used both for the frame drawn and for the height taken, so the two cannot drift apart.
constexpr double kSketchHeightMm = 45.0;
constexpr double kSectionFigureMm = 32.0;
constexpr double kPlanFootMm = 3.0;

// The section holding the bars of a position: a bending position's own, else that of the bending
// position a shear position names.
const CRcBase* BarSection(const CTarvoPCalc& model, CRcPosition& position, int kind, int section, int side) {
    // Null comes back in two cases: the shear position names a bending position that does not
    // exist, or the bending position has no bar arrangement. PrintFootingStressResults has to tell
    // these apart and repeats the lookup for it.
    CRcPosition* bending = &position;
    if (kind != 0) {
        bending = calc::GetFootingCheckPosition(model, 0, section, side, position.GetBarPositionIndex(),
                                                position.GetBarPositionSide());
        if (bending == nullptr) return nullptr;
    }
    const CRcBentStArrInfo* bars = bending->GetBentBarArrangement();
    return bars != nullptr ? bars->GetSection() : nullptr;
}

}  // namespace footing_check_detail

FootingCheckSections::FootingCheckSections(PierReportContext& context)
    : TableWriter(context), conditions_(context), bending_(context), shearCases_(context), writeUp_(context) {}

// Static and free of model data, so that the chapter's group title and the subsection titles
// printed here share one wording.
std::string FootingCheckSections::CheckTitle(int section, int side) {
    const int direction = calc::GetFootingSectionDirection(section);
    return report::FormatText("%s (%s %s)[%s]", GetFootingSectionName(section, 1), GetDirectionName(direction, 0),
                              GetFootingSectionName(section, 0), GetRebarSideName(side));
}

int FootingCheckSections::PrintFootingDesignConditions(graphics::DrawingSurface* surface, int y, int chapterNo,
                                                       int sectionNo, bool firstOnPage, int level1) {
    const report::ReportPage& page = Page();
    const int pitch = Pitch();
    int at = y + (firstOnPage ? 0 : 2 * pitch);
    // Collects the blank space only: one pitch after each of the two titles, plus the two pitches
    // above the block when it does not begin the page. The heights of the titles and the table are
    // added in the return.
    int height = firstOnPage ? 2 * pitch : 4 * pitch;
    const int chapter = page.PrintChapterTitle(surface, at, chapterNo, GetChapterName(level1 != 0 ? 6 : 7, 1));
    at += chapter + pitch;
    const int sectionTitle = page.PrintSectionTitle(surface, at, chapterNo, sectionNo, "設計条件");
    at += sectionTitle + pitch;
    graphics::Point position{Mm(13.0), at};
    // Measuring needs no member, so the table writer must cope with a null one whenever the
    // surface is null.
    const CRcMember* member = surface != nullptr ? &Model().GetFootingMember() : nullptr;
    const int table = conditions_.PrintMemberDesignConditions(surface, position, member, -1.0, -1.0, level1 == 0);
    if (table < 0) return table;
    return height + chapter + sectionTitle + table;
}

// The height depends on y, because the figure shrinks to the room left on the page. With 60 mm
// below top it takes 60 mm, the frame is 57 mm high and the method returns 63 mm. With no room it
// draws nothing and still returns the 3 mm gap, so a caller that wants a readable figure has to
// check the room itself.
int FootingCheckSections::PrintFootingCheckSectionFigure(graphics::DrawingSurface* surface, int y) const {
    int width = 0, pageHeight = 0;
    Page().GetPageSize(width, pageHeight);
    const int top = y + Mm(3.0);
    const int height = std::max(0, std::min(Mm(100.0), Page().GetRoomBelow(top)));
    if (surface != nullptr && height > 0) {
        // The plan's dimension texts reach a little below its frame: the frame stops short of the
        // block's foot so that nothing falls below the height the block takes.
        graphics::Rect box{0, top, std::min(Mm(140.0), width), top + std::max(0, height - Mm(footing_check_detail::kPlanFootMm))};
        Page().ToPageRect(box);
        const graphics::SurfaceStateKeeper keep(*surface);
        figures::DrawFootingPlanFigure(Model(), *surface, box);
    }
    return height + Mm(3.0);
}

int FootingCheckSections::PrintFootingCheckHeading(graphics::DrawingSurface* surface, int y, int chapterNo,
                                                   int sectionNo, int subsectionNo, int kind, int section, int side,
                                                   int level1) const {
    using namespace footing_check_detail;
    const report::ReportPage& page = Page();
    const int pitch = Pitch();
    int at = y;
    // The section title belongs to the first printable check of its kind; later sections and sides
    // begin directly with their subsection title.
    if (IsFirstPrintableCheck(Document(), kind, section, side, level1) != 0) {
        at += page.PrintSectionTitle(surface, at, chapterNo, sectionNo, kKindTitles[kind == 0 ? 0 : 1]) + pitch;
    }
    at += page.PrintSubsectionTitle(surface, at, chapterNo, sectionNo, subsectionNo, CheckTitle(section, side));
    at += Mm(3.0);
    if (surface != nullptr) {
        int width = 0, pageHeight = 0;
        page.GetPageSize(width, pageHeight);
        graphics::Rect box{Mm(8.0), at, Mm(8.0) + std::min(Mm(140.0), width - Mm(8.0)), at + Mm(kSketchHeightMm)};
        page.ToPageRect(box);
        CCalcPosDrawingData layout;
        layout.m_nCheckKind = kind;
        layout.m_nSection = section;
        layout.m_nSide = side;
        layout.m_nDirection = calc::GetFootingSectionDirection(section);
        // The sketch gets the length of one millimetre in logical units, so that its own sizes can
        // follow the page scale.
        layout.m_dDrawingSize = page.MmToLogical(1.0);
        const graphics::SurfaceStateKeeper keep(*surface);
        figures::DrawFootingSectionSketch(Model(), *surface, box, layout, level1);
    }
    // Outside the surface test on purpose: a measuring pass must reserve the sketch's space as
    // well.
    at += Mm(kSketchHeightMm);
    return at - y;
}

// Returns -1 when the position is missing. The detailed form prints one caption line and leaves
// the titles to the heading block; the summary form has no separate heading, so the titles are
// printed here with the first printable position.
int FootingCheckSections::PrintFootingStressResults(graphics::DrawingSurface* surface, int y, int chapterNo,
                                                    int sectionNo, int subsectionNo, int itemNo, int kind,
                                                    int section, int side, std::ptrdiff_t position,
                                                    bool firstOnPage, int level1) const {
    using namespace footing_check_detail;
    const CTarvoPCalc& model = Model();
    const report::ReportPage& page = Page();
    CRcPosition* checkPosition = calc::GetFootingCheckPosition(model, kind, section, side, position, level1);
    if (checkPosition == nullptr) return -1;
    const CRcBase* bars = BarSection(model, *checkPosition, kind, section, side);
    // A shear position without bars is an error only if the bending position it names is missing.
    // If that position exists but has no arrangement, the block is still printed, since the shear
    // tables do not read the bar section.
    if (kind != 0 && bars == nullptr &&
        calc::GetFootingCheckPosition(model, 0, section, side, checkPosition->GetBarPositionIndex(),
                                      checkPosition->GetBarPositionSide()) == nullptr)
        return -1;
    const int pitch = Pitch();
    const int x = Mm(8.0);
    int at = y + (firstOnPage ? 0 : 2 * pitch);
    int lines = firstOnPage ? 0 : 2;
    const bool detailed = Context().IsDetailedPrint(level1 != 0 ? 6 : 7) != 0;
    const int state = GetCheckPrintState(Document(), kind, section, side, position, level1);

    // The summary form opens the first printed position of a section and side with the titles.
    if (!detailed && IsFirstPrintablePosition(Document(), kind, section, side, position, level1) != 0 &&
        IsFirstPrintableCheck(Document(), kind, section, side, level1) != 0) {
        // A bending check prints the chapter title straight away. A shear check does so only when
        // the query for kind 0, with -1 as section and side, answers nonzero.
        if (kind == 0 || IsFirstPrintableCheck(Document(), 0, -1, -1, level1) != 0) {
            at += page.PrintChapterTitle(surface, at, chapterNo, GetChapterName(level1 != 0 ? 6 : 7, 1)) + pitch;
            ++lines;
        }
        at += page.PrintSectionTitle(surface, at, chapterNo, sectionNo, kKindTitles[kind == 0 ? 0 : 1]) + pitch;
        ++lines;
    }
    if (!detailed && IsFirstPrintablePosition(Document(), kind, section, side, position, level1) != 0) {
        at += page.PrintSubsectionTitle(surface, at, chapterNo, sectionNo, subsectionNo, CheckTitle(section, side)) +
              pitch;
        ++lines;
    }
    double reference = 0.0, overhang = 0.0;
    const double fromCentre =
        calc::GetFootingCheckPositionValue(model, kind, section, side, position, reference, overhang, level1);
    // Print state 2 in the detailed form gets a numbered item caption; otherwise the caption gives
    // the location. The index is zero-based and printed from one, so position 0 appears as 1.
    if (!detailed || state != 2)
        TextLine(surface, x, at,
                 report::FormatText("照査位置 %d : 柱中心から %s m (柱端から %s m)", static_cast<int>(position) + 1,
                                    Number("%10.3f", fromCentre).c_str(), Number("%10.3f", reference).c_str()));
    else
        TextLine(surface, x, at, report::FormatText("(%d)応力計算結果", itemNo));
    at += 2 * pitch;
    lines += 2;

    if (surface != nullptr) {
        int width = 0, pageHeight = 0;
        page.GetPageSize(width, pageHeight);
        graphics::Rect box{x, at, x + std::min(Mm(140.0), width - x), at + Mm(kSectionFigureMm)};
        page.ToPageRect(box);
        const graphics::SurfaceStateKeeper keep(*surface);
        // This figure takes the level the other way round from level1: 0 stands for level 1 and 1
        // for level 2.
        figures::DrawFootingCheckSectionFigure(model, *surface, box, level1 != 0 ? 0 : 1, section, side, position,
                                               kind);
    }
    at += Mm(kSectionFigureMm) + Mm(3.0);

    // H, B, d, p (and As for bending).
    const bool bending = kind == 0;
    const int dimensionRows = bending ? 5 : 4;
    auto dims = NewTable(dimensionRows, 5, pitch, false);
    // Zero for shear and for a bending position without bars; the layer table is then neither
    // filled nor drawn.
    const int layerCount = bending && bars != nullptr ? bars->GetLayerCount(0) : 0;
    auto second = bending ? NewTable(layerCount, 11, pitch, false) : NewTable(2, 5, pitch, false);
    const int tables = TableHeight(*dims) + TableHeight(*second);
    // The terms in lines, the figure and the 3 mm cancel out, which leaves at - y plus both
    // tables. A new block above therefore needs only to advance at, and it must do so whether or
    // not there is a surface.
    const int height = Mm(3.0) + lines * pitch + Mm(kSectionFigureMm) + tables + (at - y - lines * pitch - Mm(3.0) - Mm(kSectionFigureMm));
    // Everything that affects the height has to come before this return; the code below
    // dereferences the surface and may only fill and draw.
    if (surface == nullptr) return height;

    // Bending takes the ratio from the bar section, with 0 when there is none; shear takes the one
    // stored with the position.
    const double ratio = bending ? (bars != nullptr ? bars->GetFaceRebarRatio(0) : 0.0) : checkPosition->GetBarRatio();
    const double used = bars != nullptr ? bars->GetFaceBarArea(0) : 0.0;
    report::SectionDataTables data(Context());
    data.SetObserver(Observer());
    // The bar area is handed over only for bending, whose table has the fifth row for it; shear
    // passes no value to match its four rows.
    data.FillMemberTable(*surface, *dims, *checkPosition, ratio, bending ? std::optional<double>(used) : std::nullopt);

    if (bending) {
        const int tableX = x + Mm(37.0);
        at += DrawTable(*surface, *dims, tableX, at);
        if (layerCount > 0) {
            data.FillBarLayerRows(*second, *bars, layerCount);
            for (int c = 0; c < 11; ++c) FitColumn(*surface, *second, c);
            second->SetColumnWidth(1, TextWidth(*surface, "=") + Mm(2.0));
            // The sample text sets a minimum width, so short numbers do not make the column
            // narrower from one position to the next, while longer ones still widen it.
            second->SetColumnWidth(2, std::max(ColumnTextWidth(*surface, *second, 2), TextWidth(*surface, "88888.8")) + Mm(2.0));
            second->SetColumnWidth(4, std::max(ColumnTextWidth(*surface, *second, 4), TextWidth(*surface, "D510")) + Mm(2.0));
            second->SetColumnWidth(6, std::max(ColumnTextWidth(*surface, *second, 6), TextWidth(*surface, "888888.8")) + Mm(2.0));
            second->SetColumnWidth(9, std::max(ColumnTextWidth(*surface, *second, 9), TextWidth(*surface, "888888.8")) + Mm(2.0));
            DrawTable(*surface, *second, tableX, at);
        }
        return height;
    }
    data.FillSlopeRows(*second, checkPosition->GetSlopeUpper(), checkPosition->GetSlopeLower());
    FitColumn(*surface, *second, 0);
    // The slope rows take over the value columns of the dimension table; only their label column
    // has a width of its own.
    for (int c = 1; c < 5; ++c) second->SetColumnWidth(c, dims->GetColumnWidth(c));
    // The symbol columns of both tables line up.
    const int shift = TextWidth(*surface, "部材の圧縮縁が部材軸方向となす角度") + Mm(2.0) -
                      dims->GetColumnWidth(0);
    at += DrawTable(*surface, *dims, x + shift, at);
    DrawTable(*surface, *second, x, at);
    return height;
}

// At least one column, because with zero NextResultRun would end each run before its first case
// and never advance.
int FootingCheckSections::BendingColumnsPerLine() const {
    return std::max(1, bending_.GetBendingTableColumnsPerLine(Mm(3.0)));
}

// Returns -1 for a missing position and 0 for one without results; NextResultRun turns the first
// into an error and the second into a finished table.
int FootingCheckSections::CaseCount(int kind, int section, int side, std::ptrdiff_t position, int level1) const {
    const CRcPosition* p = calc::GetFootingCheckPosition(Model(), kind, section, side, position, level1);
    return p != nullptr ? static_cast<int>(p->GetResultCount()) : -1;
}

// The position is looked up with level 1 fixed, as in the shear table and CaseCount's call from
// NextResultRun, so cases counted there match the cases printed here.
int FootingCheckSections::PrintFootingBendingResultTable(graphics::DrawingSurface* surface, int y, int section,
                                                         int side, std::ptrdiff_t position, int firstCase,
                                                         int lastCase, bool firstOnPage) {
    const CRcPosition* p = calc::GetFootingCheckPosition(Model(), 0, section, side, position, 1);
    if (p == nullptr) return -1;
    const int gap = firstOnPage ? 0 : Pitch();
    graphics::Point at{Mm(3.0), y + gap};
    const int table =
        bending_.PrintFootingBendingTable(surface, at, Model().GetFootingMember(), *p, section, firstCase, lastCase);
    // An error is returned without the gap; added to -1, the gap would turn it into a height that
    // looks valid.
    return table < 0 ? table : table + gap;
}

// Offers the next cases to print from firstCase on. With 10 cases and 4 columns the runs are 0 to
// 3, 4 to 7 and 8 to 9, and the call with firstCase = 10 reports that the table is done.
RowRun FootingCheckSections::NextResultRun(int kind, int y, int section, int side, std::ptrdiff_t position,
                                           int firstCase, bool firstOnPage) {
    const int count = CaseCount(kind, section, side, position, 1);
    if (count < 0) return RowRun::Error();
    if (firstCase >= count) return RowRun::Done();
    // One case stands for the whole run in the room test, which holds as long as further cases
    // widen the table and do not make it higher.
    const int single = PrintFootingResultTable(kind, nullptr, y, section, side, position, firstCase, firstCase, firstOnPage);
    if (single < 0) return RowRun::Error();
    // An empty run whose next case is firstCase again, so the same case is tried once more on the
    // following page.
    if (Page().GetRoomBelow(y) < single) return {RowRun::Kind::PageFull, firstCase, firstCase - 1, firstCase};
    // The bending table's column count is used for shear as well, so the shear case table must be
    // able to hold that many cases side by side.
    const int last = std::min(firstCase + BendingColumnsPerLine() - 1, count - 1);
    return {RowRun::Kind::Run, firstCase, last, last + 1};
}

int FootingCheckSections::PrintFootingResultTable(int kind, graphics::DrawingSurface* surface, int y, int section,
                                                  int side, std::ptrdiff_t position, int firstCase, int lastCase,
                                                  bool firstOnPage) {
    return kind == 0 ? PrintFootingBendingResultTable(surface, y, section, side, position, firstCase, lastCase, firstOnPage)
                     : PrintFootingShearResultTable(surface, y, section, side, position, firstCase, lastCase, firstOnPage);
}

int FootingCheckSections::PrintFootingShearResultTable(graphics::DrawingSurface* surface, int y, int section,
                                                       int side, std::ptrdiff_t position, int firstCase, int lastCase,
                                                       bool firstOnPage) {
    const CRcPosition* p = calc::GetFootingCheckPosition(Model(), 1, section, side, position, 1);
    if (p == nullptr) return -1;
    const int gap = firstOnPage ? 0 : Pitch();
    graphics::Point at{Mm(3.0), y + gap};
    const int table = shearCases_.PrintShearCaseTable(surface, at, p, section, side, firstCase, lastCase);
    return table < 0 ? table : table + gap;
}


// Null means either that the shear position is missing or that it has no arrangement; callers
// cannot tell which.
const CRcShearStArrInfo* FootingCheckSections::GetFootingShearRebarData(int section, int side,
                                                                        std::ptrdiff_t position) const {
    CRcPosition* p = calc::GetFootingCheckPosition(Model(), 1, section, side, position, 1);
    return p != nullptr ? p->GetShearArrangement() : nullptr;
}

// An arrangement with a bar area of zero counts as no capacity. A true answer also guarantees that
// GetFootingShearRebarData is not null for the same position, and item 9 of the write-up depends
// on that.
bool FootingCheckSections::HasFootingShearRebarCapacity(int section, int side, std::ptrdiff_t position) const {
    const CRcShearStArrInfo* bars = GetFootingShearRebarData(section, side, position);
    return bars != nullptr && bars->m_dAw > 0.0;
}

// Both conditions are needed: the code edition must be 3 or later, and the shear case writer must
// have span rows for this side.
bool FootingCheckSections::ShearSpanCorrection(int side) const {
    return g_CodeEdition >= 3 && shearCases_.FootingSpanRows(side);
}

// Prints one item, 0 to 11, of the shear write-up, so that the caller can break the page between
// items. An item that does not apply returns 0, and so does a missing position, unlike the result
// tables, which return -1.
int FootingCheckSections::PrintFootingShearWriteUpItem(graphics::DrawingSurface* surface, int y, int section, int side,
                                                       std::ptrdiff_t position, int item, bool firstOnPage) {
    CRcPosition* p = calc::GetFootingCheckPosition(Model(), 1, section, side, position, 1);
    if (p == nullptr) return 0;
    const bool span = ShearSpanCorrection(side);
    const bool capacity = HasFootingShearRebarCapacity(section, side, position);
    // These items open a new paragraph and get one pitch above them unless they begin the page;
    // the others follow the preceding item closely.
    const bool gapItem = item == 0 || item == 3 || item == 7 || item == 8 || item == 10 || item == 11;
    const int gap = gapItem && !firstOnPage ? Pitch() : 0;
    graphics::Point at{Mm(8.0), y + gap};
    const int positions = calc::GetFootingCheckRootCount(Model(), 1, section, side, 1);
    int height = 0;
    switch (item) {
    case 0: height = writeUp_.PrintShearStressFormula(surface, at, span); break;
    // With the span correction, items 1 and 2 take no space; the formula of item 0 is told about
    // the correction through the same flag.
    case 1: height = span ? 0 : writeUp_.PrintEffectiveHeightShear(surface, at); break;
    case 2: height = span ? 0 : writeUp_.PrintEffectiveHeightShearLegend(surface, at); break;
    case 3: height = writeUp_.PrintShearAllowableCorrection(surface, at, false); break;
    case 4: height = writeUp_.PrintShearSpanIncreaseFactor(surface, at, section, side, static_cast<int>(position), false); break;
    case 5: height = writeUp_.PrintShearSpanLegend(surface, at, section, side, static_cast<int>(position)); break;
    case 6: height = writeUp_.PrintShearSpanReductionFactor(surface, at, section, side, static_cast<int>(position)); break;
    case 7: {
        const CRcShearStArrInfo* bars = GetFootingShearRebarData(section, side, position);
        if (bars == nullptr) return 0;
        // The arrangement is passed only when it gives no capacity; otherwise the writer gets null
        // together with the capacity flag.
        height = writeUp_.PrintDiagonalTensionRebar(surface, at, capacity ? nullptr : bars, capacity, g_CodeEdition > 2,
                                                    true, true, false);
        break;
    }
    case 8: height = capacity ? writeUp_.PrintShearCapacityFormula(surface, at) : 0; break;
    case 9: {
        if (!capacity) return 0;
        const CRcShearStArrInfo* bars = GetFootingShearRebarData(section, side, position);
        // A negative index means that no governing case is recorded, and the first result is used
        // instead.
        const int governing = bars->m_nRequiredIndices[2] >= 0 ? bars->m_nRequiredIndices[2] : 0;
        const auto* result = dynamic_cast<const CRcShearAnswerInfo*>(p->GetResult(governing, 1));
        // The cast gives null when the result is missing or is not a shear answer, and the legend
        // is then left out.
        if (result == nullptr) return 0;
        height = writeUp_.PrintShearCapacityLegend(surface, at, result);
        break;
    }
    case 10:
        // The position index is passed on only when the side has several positions; a single one
        // is marked by -1.
        height = capacity ? writeUp_.PrintShearCapacityCheck(surface, at, *p, positions > 1 ? static_cast<int>(position) : -1)
                          : 0;
        break;
    case 11: height = capacity ? writeUp_.PrintDiagonalRebarAreaTable(surface, at, *p) : 0; break;
    default: return 0;
    }
    if (height < 0) return height;
    // The gap is dropped with an item that printed nothing, so skipped items leave no blank lines.
    // With a pitch of 5, item 3 of height 40 returns 45 in mid-page, and item 8 without capacity
    // returns 0. Item 0 keeps its gap even at height 0.
    return height > 0 || item == 0 ? height + gap : 0;
}

}  // namespace pier
