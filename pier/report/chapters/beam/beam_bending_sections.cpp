/*
 * Prints the bending part of a beam's report in blocks: the stress section figure with its
 * dimension and bar layer tables, and the check tables for a range of cases. Each Print method
 * serves two passes: with a null surface it only measures, with a real one it also draws, and it
 * returns the height used or a negative value on failure. The Fit methods run the matching Print
 * method without a surface to learn whether the next cases go on the page and which is the last of
 * them; the following block then starts at lastCase + 1.
 */
#include "pier/report/chapters/beam/beam_bending_sections.h"

#include "common/model/text/name_tables.h"
#include "common/rc/section/rc_base.h"
#include "common/report/layout/report_page.h"
#include "common/report/text/report_text.h"
#include "common/report/table/print_table.h"
#include "pier/calc/print/model_queries.h"
#include "pier/figures/members/beam/beam_figures.h"
#include "pier/model/beam/beam_names.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/pier_report_context.h"
#include "pier/report/report_kit.h"

#include <algorithm>

namespace pier {

BeamBendingSections::BeamBendingSections(PierReportContext& context)
    : TableWriter(context), tables_(context), level2_(context) {}

// The two helper writers hold their own observer, so it has to be handed on for tables drawn
// through them to be reported as well.
void BeamBendingSections::SetObserver(TableObserver* observer) {
    TableWriter::SetObserver(observer);
    tables_.SetObserver(observer);
    level2_.SetObserver(observer);
}

// Both faces are shown only in direction 0, with m_nVerticalRebar at 1 and a beam not judged a
// corbel. Beam 1 reads the second corbel flag, any other number the first.
bool BeamBendingSections::IsTwoSided(int beam, int direction) const {
    const CPierBeamInfo& info = Model().GetBeamInfo();
    return direction == 0 && info.m_nVerticalRebar == 1 && info.m_bJudgedCorbel[beam == 1 ? 1 : 0] == 0;
}

// Stacks the dimension table and, if the side has bar layers, the layer table below it. A missing
// result or section gives -1, which PrintBeamBendingSection passes on to its caller.
int BeamBendingSections::PrintSideTables(graphics::DrawingSurface* surface, graphics::Point& position, int beam,
                                         int direction, int side) {
    CPierBeamInfo& info = Model().GetBeamInfo();
    const CRcBentStArrInfo* bars = info.GetMomentRootResult(beam, direction);
    CRcBase* section = bars != nullptr ? bars->GetSection() : nullptr;
    if (section == nullptr) return -1;
    const int layers = std::max(0, section->GetLayerCount(side));
    auto dims = NewTable(5, 5, Pitch(), false);
    // One row is the least even without layers; the height below leaves this table out in that
    // case, and it is never drawn.
    auto layerTable = NewTable(std::max(layers, 1), 11, Pitch(), false);
    const int height = TableHeight(*dims) + (layers > 0 ? TableHeight(*layerTable) : 0);
    // Measuring ends here with position unmoved, while drawing moves it down past each table. A
    // caller therefore has to advance by the returned height and not rely on position.
    if (surface == nullptr) return height;

    const bool si = IsSi();
    const char* lengthFormat = si ? "%10.1f" : "%10.2f";
    const char* areaFormat = si ? "%10.1f" : "%10.3f";
    const struct {
        const char* name;
        const char* symbol;
        std::string value;
        int unit;
    } rows[] = {{"部材高", "Ｈ", Number(lengthFormat, section->GetHeight()), 4},
                {"部材幅", "Ｂ", Number(lengthFormat, section->GetWidth()), 4},
                {"有効高", "ｄ", Number(lengthFormat, section->GetEffectiveDepth(side)), 4},
                {"鉄筋比", "ｐ", Number("%10.3f", section->GetFaceRebarRatio(side)), 45},
                {"使用鉄筋量", "@RD[Ａ][s]", Number(areaFormat, section->GetFaceBarArea(side)), 5}};
    for (int r = 0; r < 5; ++r) {
        dims->SetCell(r, 0, rows[r].name, cell::kLeftMiddle);
        dims->SetCell(r, 1, rows[r].symbol, cell::kLeftMiddle);
        dims->SetCell(r, 2, "=", cell::kDefault);
        dims->SetCell(r, 3, rows[r].value, cell::kRightMiddle);
        dims->SetCell(r, 4, UnitText(rows[r].unit), cell::kLeftMiddle);
    }
    const int blank = Blank();
    // Fits a column to its widest text plus 2 mm and the given extra. It measures cells already
    // set and needs a surface, so it has to run after the cells are filled and before the table is
    // drawn.
    const auto widen = [&](CPrintTable& t, int column, int extra) {
        t.SetColumnWidth(column, ColumnTextWidth(*surface, t, column) + extra + Mm(2.0));
    };
    for (int c : {0, 1, 3}) widen(*dims, c, blank);
    widen(*dims, 2, 0);
    widen(*dims, 4, 0);
    DrawTable(*surface, *dims, position.x, position.y);
    position.y += TableHeight(*dims);
    if (layers == 0) return height;

    // Bars entered by pitch can give a fractional count, which is printed with one decimal;
    // otherwise the whole number of bars is printed.
    const bool perWidth = bars->m_nPitchInput != 0;
    for (int l = 0; l < layers; ++l) {
        const char* bar = section->GetLayerBarName(side, l);
        layerTable->SetCell(l, 0, "@RD[d][o]", cell::kLeftMiddle);
        layerTable->SetCell(l, 1, "=", cell::kDefault);
        layerTable->SetCell(l, 2, Number(lengthFormat, section->GetLayerCover(side, l)), cell::kRightMiddle);
        layerTable->SetCell(l, 3, UnitText(4), cell::kLeftMiddle);
        layerTable->SetCell(l, 4, bar != nullptr ? bar : "", cell::kLeftMiddle);
        layerTable->SetCell(l, 5, "-", cell::kRightMiddle);
        layerTable->SetCell(l, 6,
                            perWidth ? Number("%10.1f", section->GetLayerRealCount(side, l))
                                     : report::FormatText("%d", section->GetLayerBarCount(side, l)),
                            cell::kRightMiddle);
        layerTable->SetCell(l, 7, UnitText(46), cell::kLeftMiddle);
        layerTable->SetCell(l, 8, "＠", cell::kRightMiddle);
        layerTable->SetCell(l, 9, Number("%10.1f", section->GetLayerSpacing(side, l)), cell::kRightMiddle);
        layerTable->SetCell(l, 10, UnitText(1), cell::kLeftMiddle);
    }
    for (int c : {0, 2, 4, 6, 9}) widen(*layerTable, c, blank);
    layerTable->SetColumnWidth(1, TextWidth(*surface, "="));
    for (int c : {5, 8, 3, 7, 10}) widen(*layerTable, c, 0);
    DrawTable(*surface, *layerTable, position.x, position.y);
    position.y += TableHeight(*layerTable);
    return height;
}

// The height counts from y, so it includes the gap of two pitches that every block but the first
// leaves above itself. A detailed block gets only the numbered line with n, any other the full
// beam headings.
int BeamBendingSections::PrintBeamBendingSection(graphics::DrawingSurface* surface, int y,
                                                 const BeamHeadingNumbers& numbers, int n, int beam, int direction,
                                                 bool level2, bool detailed, bool first) {
    const report::ReportPage& page = Page();
    const int pitch = Pitch();
    const CTarvoPCalc& model = Model();
    // Level 2 always reads the results of direction 1, whatever direction is passed in. IsTwoSided
    // is then false, so a level-2 block shows side 0 only.
    const int d = level2 ? 1 : direction;
    graphics::Point at{Mm(8.0), y + (first ? 0 : 2 * pitch)};
    if (detailed) {
        TextLine(surface, at.x, at.y, report::FormatText("(%d)応力計算結果", n));
        at.y += 2 * pitch;
    } else {
        at.y += PrintBeamBlockHeadings(page, surface, at.y, numbers, model, BeamCheck::Moment, beam, direction, !level2,
                                       level2 ? std::string(kBeamLevel2Heading) : BeamDirectionHeading(d));
    }
    const bool twoSided = IsTwoSided(beam, d);
    if (surface != nullptr) {
        // The figure is 140 mm wide at most and shrinks on a narrow page: with a page width of 120
        // mm it becomes 112 mm, so that its right edge ends at 120 mm.
        const int width = std::min(Mm(140.0), page.GetPageWidth() - Mm(8.0));
        graphics::Rect box{Mm(8.0), at.y, Mm(8.0) + width, at.y + Mm(55.0)};
        // The observer is told before ToPageRect changes the box, so it gets the figure's place in
        // the same coordinates as the y of this block.
        if (Observer() != nullptr) Observer()->OnFigure(box.left, box.top, "応力計算断面図");
        page.ToPageRect(box);
        const CRcBentStArrInfo* bars = Model().GetBeamInfo().GetMomentRootResult(beam, d);
        const graphics::SurfaceStateKeeper keep(*surface);
        figures::DrawBeamStressSectionFigure(*surface, box, bars != nullptr ? bars->GetSection() : nullptr,
                                             twoSided ? 1 : 0);
    }
    // Stands outside the surface test so that measuring and drawing advance alike: 55 mm for the
    // figure and 3 mm of space below it.
    at.y += Mm(58.0);
    graphics::Point tables{Mm(18.0), at.y};
    for (int side = 0; side < (twoSided ? 2 : 1); ++side) {
        if (twoSided) {
            TextLine(surface, tables.x, tables.y, report::FormatText("[%s]", GetRebarSideName(side)));
            tables.y += pitch;
        }
        // Drawing moves tables.y but measuring does not. Going on from the kept top plus the
        // height puts the next side at the same place in both passes.
        const int top = tables.y;
        const int h = PrintSideTables(surface, tables, beam, d, side);
        if (h < 0) return h;
        tables.y = top + h;
    }
    return tables.y - y;
}

int BeamBendingSections::PrintBeamBendingCheck(graphics::DrawingSurface* surface, int y, bool corbel, int beam,
                                               int direction, int firstCase, int lastCase, bool first) {
    CPierBeamInfo& info = Model().GetBeamInfo();
    CPierBeamMomentRoot* root = info.GetMomentRoot(beam, direction);
    if (root == nullptr) return -1;
    const int pitch = Pitch();
    graphics::Point at{Mm(1.0), y + (first ? 0 : pitch)};
    // The corbel note belongs to the block that holds case 0 and adds one line to it.
    // FitBeamBendingCheck measures with the block's real first case, so this line is counted there
    // too.
    if (corbel && firstCase == 0) {
        TextLine(surface, Mm(11.0), at.y, "※ｺｰﾍﾞﾙとして計算を行う。");
        at.y += pitch;
    }
    const int table = corbel ? tables_.PrintBeamRequiredRebarTable(surface, at, info.m_member, *root, direction,
                                                                   firstCase, lastCase, info.m_nCorbelScope == 0)
                             : tables_.PrintBeamBendingTable(surface, at, info.m_member, *root, direction, firstCase,
                                                             lastCase);
    if (table < 0) return table;
    return at.y - y + table;
}

// Returns 1 while cases remain and 0 when none are left or measuring failed; failed tells the two
// apart. With newPage set, lastCase is left as it was, and the same firstCase has to be tried
// again at the new y.
int BeamBendingSections::FitBlock(int y, int firstCase, int count, int columnsPerLine,
                                  const std::function<int(int)>& measureOne, int& lastCase, bool& newPage,
                                  bool& failed) const {
    newPage = failed = false;
    if (firstCase >= count) return 0;
    // A block's height does not depend on how many of its k columns it fills: one case decides.
    const int h = measureOne(firstCase);
    if (h < 0) {
        failed = true;
        return 0;
    }
    if (h > Page().GetRoomBelow(y)) {
        newPage = true;
        return 1;
    }
    // With 8 cases and 4 columns, a block from case 3 ends at 6, and the next from case 7 ends at
    // 7, cut off by the count. A column number below 1 counts as 1, so each block takes at least
    // one case.
    lastCase = std::min(firstCase + std::max(1, columnsPerLine) - 1, count - 1);
    return 1;
}

// A beam whose check is switched off or has no root gives 0 without failed, which reads as nothing
// to print.
int BeamBendingSections::FitBeamBendingCheck(int y, bool corbel, int beam, int direction, int firstCase,
                                             int& lastCase, bool& newPage, bool& failed, bool first) {
    newPage = failed = false;
    const CPierBeamInfo& info = Model().GetBeamInfo();
    const CPierBeamMomentRoot* root = info.GetMomentRoot(beam, direction);
    if (info.GetCheckFlag(beam, direction) == 0 || root == nullptr) return 0;
    // The 1 mm given for the column count is the left edge at which PrintBeamBendingCheck starts
    // its table. Both have to change together, or lastCase would no longer match the columns that
    // fit on a line.
    return FitBlock(
        y, firstCase, static_cast<int>(root->GetResultCount()), tables_.GetBendingTableColumnsPerLine(Mm(1.0)),
        [&](int c) { return PrintBeamBendingCheck(nullptr, y, corbel, beam, direction, c, c, first); }, lastCase,
        newPage, failed);
}

// The level-2 counterpart of PrintBeamBendingCheck, tied to the root of direction 1 and without
// the corbel variant.
int BeamBendingSections::PrintBeamLevel2BendingCheck(graphics::DrawingSurface* surface, int y, int beam, int firstCase,
                                                     int lastCase, bool first) {
    const CPierBeamMomentRoot* root = Model().GetBeamInfo().GetMomentRoot(beam, 1);
    if (root == nullptr) return -1;
    graphics::Point at{Mm(1.0), y + (first ? 0 : Pitch())};
    const int top = at.y;
    const int table = level2_.PrintUltimateMomentTable(surface, at, *root, firstCase, lastCase);
    if (table < 0) return table;
    return top - y + table;
}

int BeamBendingSections::FitBeamLevel2BendingCheck(int y, int beam, int firstCase, int& lastCase, bool& newPage,
                                                   bool& failed, bool first) {
    newPage = failed = false;
    const CPierBeamMomentRoot* root = Model().GetBeamInfo().GetMomentRoot(beam, 1);
    if (root == nullptr || Model().GetBeamInfo().GetCheckFlag(beam, 1) == 0) return 0;
    // Counts the level-2 results of the root, a separate number from the GetResultCount used for
    // the other check, and takes the columns from the ultimate moment table at the same 1 mm edge.
    return FitBlock(
        y, firstCase, static_cast<int>(root->GetLevel2ResultCount()), level2_.GetUltimateTableColumnsPerLine(Mm(1.0)),
        [&](int c) { return PrintBeamLevel2BendingCheck(nullptr, y, beam, c, c, first); }, lastCase, newPage, failed);
}

}  // namespace pier
