// The wall chapter's bending check (wall_sections.h): the opening with the governing cases and the
// wall-base bending figure, each check section's header, result table and minimum-rebar tables.

#include "abutment/figures/members/member_section_figure.h"
#include "abutment/figures/members/wall_moment_figure.h"
#include "abutment/model/loads/calc_case_info.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/wall/wall_info.h"
#include "abutment/report/abutment_report_context.h"
#include "abutment/report/chapters/wall/wall_sections.h"
#include "common/graphics/figure/figure_context.h"
#include "common/model/forces/force_names.h"
#include "common/model/globals.h"
#include "common/model/text/name_tables.h"
#include "common/rc/check/rc_stress_answer.h"
#include "common/rc/design/section_arrangement.h"
#include "common/rc/section/rc_base.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "common/report/layout/report_page.h"
#include "common/report/writer/table_observer.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"

#include <algorithm>
#include <vector>

namespace abutment {

namespace {

// A nonzero g_UnitSystem takes fewer decimals: an area of 1234.5678 prints as 1234.6, and as
// 1234.568 under the other system.
const char* WbsDimensionFormat() { return g_UnitSystem != 0 ? "%10.1f" : "%10.2f"; }
const char* WbsAreaFormat() { return g_UnitSystem != 0 ? "%10.1f" : "%10.3f"; }

// The section's bar side of a wall face: the front face's bars are side 1, the back face's side 0.
int WbsBarSide(int face) { return face == 0 ? 1 : 0; }

}  // namespace

int WallSections::SectionCount() const { return static_cast<int>(Wall().GetSectionCount()); }

// A section without a moment root counts as having no cases, so a loop over the cases simply does
// nothing.
int WallSections::SectionCaseCount(int section) const {
    const CWallMomentRoot* root = Wall().GetMomentRoot(section);
    return root != nullptr ? static_cast<int>(root->GetResultCount()) : 0;
}

std::pair<int, int> WallSections::MinRebarChecks() const {
    int first = 0, last = 0;
    Wall().m_member.GetMinRebarFlags(first, last);
    return {first, last};
}

// Gives the figure the room left below y, up to the cap of kFigureHeightMm. With a cap of 100 and
// a least height of 60, a room of 80 gives 80, while a room of 40 gives the full box of 100 and so
// moves the figure on. At the top of a page the room is taken as it is, however small, because
// asking for more there would only force another break.
int WallSections::FigureBoxHeight(int y, bool firstOnPage) const {
    const report::ReportPage& page = Page();
    const int cap = Mm(kFigureHeightMm);
    const int rest = std::max(0, std::min(cap, page.GetRoomBelow(y)));
    if (firstOnPage || rest >= FigureLeastHeight()) return rest;
    // Too little room for the layout to find any scale: the figure goes to the next page with the
    // full box; the height asked for is more than the room, so both passes break the page here.
    const int full = std::max(0, std::min(cap, page.GetRoomBelow(page.TopOfPage())));
    // The full box alone might still fit here when even a whole page offers less than the least
    // height. With a least height of 60, a cap of 50 and a room of 55 the full box is 50, so 55 +
    // 1 = 56 is asked for and the page still breaks.
    return std::max(full, page.GetRoomBelow(y) + 1);
}

// Lays out one row per wall face, with the number and description supplied by `texts`. The table
// has two rows whatever the texts say, so its height is known before `texts` is called, and
// measuring never calls it.
int WallSections::PrintGoverningCaseTable(
    graphics::DrawingSurface* surface, int y,
    const std::function<std::pair<std::string, std::string>(int face)>& texts) {
    auto table = NewTable(2, 5, Pitch(), false);
    const int height = TableHeight(*table);
    if (!surface) return height;
    table->SetCell(0, 0, "竪壁基部作用力", cell::kLeftMiddle);
    for (int face = 0; face < 2; ++face) {
        const auto [number, text] = texts(face);
        table->SetCell(face, 1, report::FormatText("[竪壁%s側]", GetFaceName(face)), cell::kLeftMiddle);
        table->SetCell(face, 2, number, cell::kRightMiddle);
        table->SetCell(face, 3, ":", cell::kDefault);
        table->SetCell(face, 4, text, cell::kLeftMiddle);
    }
    // Only the first row has text in this column, so the label itself gives the width.
    table->SetColumnWidth(0, TextWidth(*surface, "竪壁基部作用力") + Mm(2.0));
    for (int column = 1; column < 4; ++column) FitColumn(*surface, *table, column);
    // A long load-case name is cut at the right edge of the page body, as the case tables cut it.
    FitColumnWithinBody(*surface, *table, 4, Mm(8.0));
    DrawTable(*surface, *table, Mm(8.0), y);
    return height;
}

// Follows the chain from the face's governing case to the moment result at section 0 and on to its
// load case. A break at any step, including a face other than 0 or 1 or a negative governing case,
// gives the placeholder pair, so the table keeps both rows. The index counts from 0 and is shown
// from 1: case 2 prints as "3 ｹｰｽ".
std::pair<std::string, std::string> WallSections::BendingCaseTexts(int face) const {
    const CAbutTWallInfo& wall = Wall();
    const int c = face == 0 || face == 1 ? wall.m_bending[static_cast<std::size_t>(face)].m_nGoverningCase : -1;
    const CRcStressAnswerInfo* result = c >= 0 ? wall.GetMomentResult(0, c) : nullptr;
    const CTarvoCalcCaseInfo* loadCase =
        result != nullptr ? abutment_.Model().GetCalcCases().GetCalcCase(0, result->m_nCaseIndex) : nullptr;
    if (loadCase == nullptr) return {kNoCaseText, kNoCaseDescription};
    return {report::FormatText("%d ｹｰｽ", c + 1),
            report::FormatText("%s %s , 浮力%s", loadCase->m_strName.c_str(),
                               GetInertiaDirectionMark(result->m_nInertiaDirection, true).c_str(),
                               GetConsiderName(result->m_nBuoyancy, 0))};
}

// The governing-case table starts one line pitch below the section heading, and that same pitch is
// counted in the height returned.
int WallSections::PrintWallBendingOverview(graphics::DrawingSurface* surface, int y, int chapterNumber, int section) {
    const int heading = Page().PrintSectionTitle(surface, y, chapterNumber, section, kBendingTitle);
    const int top = y + heading + Pitch();
    const int table = PrintGoverningCaseTable(surface, top, [&](int face) { return BendingCaseTexts(face); });
    return heading + Pitch() + table;
}

// Only the title, the layout function and the drawing function belong to this figure; placing and
// measuring are left to PrintWallResultFigure.
int WallSections::PrintWallBendingFigure(graphics::DrawingSurface* surface, int y, int firstOnPage) {
    return PrintWallResultFigure(surface, y, firstOnPage, "竪壁基部の曲げモーメント図",
                                 &CAbutTWallInfo::LayoutResistMomentDiagram, figures::DrawWallBaseMomentFigure);
}

// Prints the opening of one check section: caption, member section figure, data table and a bar
// table for each face that has bars. `at` follows the drawing position, while `lines` counts the
// text lines for the height. Without a surface the height comes from these lines, the fixed figure
// size and the layer counts; the same value is returned after drawing, so a new part must be added
// both to `at` and to the height sum.
int WallSections::PrintWallCheckSectionHeader(graphics::DrawingSurface* surface, int y, int section, int firstOnPage) {
    const CAbutTWallInfo& wall = Wall();
    const CWallMomentRoot* root = wall.GetMomentRoot(section);
    const CRcBase* shape = root != nullptr ? root->GetArrangement().GetSection() : nullptr;
    const int pitch = Pitch();
    int lines = 0;
    int at = y;
    if (firstOnPage == 0) {
        at += pitch;
        lines = 1;
    }
    if (surface) {
        if (root == nullptr || shape == nullptr) return -1;
        // Section 0 is the wall base itself; the others are section-change positions, named by
        // their number and their height above the base.
        const std::string caption =
            section == 0 ? std::string("■竪壁基部")
                         : report::FormatText("■第 %d 断面変化位置(竪壁基部から %s m)", section,
                                              Number("%10.3f", root->GetHeight()).c_str());
        TextLine(surface, Mm(8.0), at, caption);
    }
    // The caption takes two pitches, so the text part is 2 lines at the top of a page and 3
    // elsewhere.
    at += 2 * pitch;
    lines += 2;
    if (surface) {
        const report::ReportPage& page = Page();
        // The width is the smaller of 140 mm and what is left of the page after the 8 mm margin,
        // so the box never passes the page width. The 1 mm gap above it is the same one counted in
        // kMemberFigureMm + 1.0 below.
        graphics::Rect box{Mm(8.0), at + Mm(1.0), Mm(8.0) + std::min(Mm(140.0), page.GetPageWidth() - Mm(8.0)),
                           at + Mm(1.0) + Mm(kMemberFigureMm)};
        // The observer must be told before ToPageRect converts the box in place, so that it gets
        // the coordinates used for the layout.
        if (Observer()) Observer()->OnFigure(box.left, box.top, "部材断面図");
        page.ToPageRect(box);
        // The keeper spans the font change and the figure and ends with this block, before the
        // tables are drawn.
        const graphics::SurfaceStateKeeper keep(*surface);
        surface->SetFont(FigureFont());
        figures::DrawMemberSectionFigure(*surface, box, shape, g_UnitSystem, false, true);
    }
    at += Mm(kMemberFigureMm + 1.0);

    // The section data.
    auto data = NewTable(4, 5, pitch, false);
    // The bar rows of the front face (bar side 1) and the back face (bar side 0).
    std::array<int, 2> rows{};
    for (int face = 0; face < 2; ++face)
        rows[static_cast<std::size_t>(face)] = shape != nullptr ? shape->GetLayerCount(WbsBarSide(face)) : 0;
    // Each table gets at least one row even for a face without bars. Such a table is a mere
    // placeholder: with rows {2, 0} the second has one row, yet barsHeight gives 0 for it and the
    // drawing loop passes over it.
    std::array<std::unique_ptr<CPrintTable>, 2> bars{NewTable(std::max(rows[0], 1), 12, pitch, false),
                                                     NewTable(std::max(rows[1], 1), 12, pitch, false)};
    const auto barsHeight = [&](int face) {
        return rows[static_cast<std::size_t>(face)] > 0 ? TableHeight(*bars[static_cast<std::size_t>(face)]) : 0;
    };
    const int height = lines * pitch + Mm(kMemberFigureMm + 1.0) + TableHeight(*data) + barsHeight(0) + barsHeight(1);
    if (!surface) return height;

    // From here on there is a surface, and the caption step has already returned for a null root
    // or section, so both may be used without a test.
    const double h = shape->GetHeight();
    const double b = shape->GetWidth();
    // The reinforcement ratio below is this area in percent of b * h: 2500 on 1000 by 500 gives
    // 2500 / 500000 * 100 = 0.5. A zero width or height prints 0 instead of dividing by it.
    const double as = shape->GetMainRebarArea();
    struct DataRow {
        const char* label;
        const char* symbol;
        std::string value;
        int unit;
    };
    // The ratio is taken on the gross height H, as the wall's bending write-up states it.
    const DataRow dataRows[] = {
        {"部材高", "Ｈ", Number(WbsDimensionFormat(), h), 4},
        {"部材幅", "Ｂ", Number(WbsDimensionFormat(), b), 4},
        {"鉄筋比", "ｐ", Number("%10.3f", b > 0.0 && h > 0.0 ? as / (b * h) * 100.0 : 0.0), 45},
        {"使用鉄筋量", "@RD[Ａ][s]", Number(WbsAreaFormat(), as), 5},
    };
    for (int r = 0; r < 4; ++r) {
        data->SetCell(r, 0, dataRows[r].label, cell::kLeftMiddle);
        data->SetCell(r, 1, dataRows[r].symbol, cell::kLeftMiddle);
        data->SetCell(r, 2, "=", cell::kDefault);
        data->SetCell(r, 3, dataRows[r].value, cell::kRightMiddle);
        data->SetCell(r, 4, UnitText(dataRows[r].unit), cell::kLeftMiddle);
    }
    const int blank = Blank();
    // The widths are measured from the cell texts, so they can be set only after the rows above
    // are filled.
    data->SetColumnWidth(0, ColumnTextWidth(*surface, *data, 0) + blank + Mm(2.0));
    data->SetColumnWidth(1, ColumnTextWidth(*surface, *data, 1) + blank + Mm(2.0));
    data->SetColumnWidth(2, TextWidth(*surface, "=") + Mm(2.0));
    data->SetColumnWidth(3, blank + Mm(2.0) + ColumnTextWidth(*surface, *data, 3));
    data->SetColumnWidth(4, ColumnTextWidth(*surface, *data, 4) + Mm(2.0));
    at += DrawTable(*surface, *data, Mm(18.0), at);

    // With a nonzero pitch input the bar number is printed as a real count with one decimal, such
    // as 7.5; otherwise as the whole bar count.
    const bool realCounts = root->GetArrangement().m_nPitchInput != 0;
    for (int face = 0; face < 2; ++face) {
        CPrintTable& table = *bars[static_cast<std::size_t>(face)];
        const int side = WbsBarSide(face);
        for (int i = 0; i < rows[static_cast<std::size_t>(face)]; ++i) {
            const CRcSteelBarInfo* bar = shape->GetBarLayer(side, i);
            // A layer that the count promised but the section cannot supply fails the whole
            // header.
            if (bar == nullptr) return -1;
            // The face is named on its first layer only; further layers leave the column empty and
            // read as a continuation.
            table.SetCell(i, 0, i == 0 ? report::FormatText("[%s側鉄筋]", GetFaceName(face)) : std::string(),
                          cell::kLeftMiddle);
            table.SetCell(i, 1, "@RD[d][o]", cell::kLeftMiddle);
            table.SetCell(i, 2, "=", cell::kDefault);
            table.SetCell(i, 3, Number(WbsDimensionFormat(), bar->GetCover()), cell::kRightMiddle);
            table.SetCell(i, 4, UnitText(4), cell::kLeftMiddle);
            table.SetCell(i, 5, bar->GetBarName(), cell::kLeftMiddle);
            table.SetCell(i, 6, "-", cell::kDefault);
            table.SetCell(i, 7,
                          realCounts ? Number("%10.1f", bar->GetRealCount())
                                     : report::FormatText("%d", bar->GetBarCount()),
                          cell::kRightMiddle);
            table.SetCell(i, 8, UnitText(46), cell::kLeftMiddle);
            table.SetCell(i, 9, "＠", cell::kDefault);
            table.SetCell(i, 10, Number("%10.1f", bar->GetSpacing()), cell::kRightMiddle);
            table.SetCell(i, 11, UnitText(1), cell::kLeftMiddle);
        }
    }
    // One set of widths for both faces' tables.
    const auto widest = [&](int column) {
        // Faces without bars are skipped, as their placeholder row is never filled or drawn.
        int w = 0;
        for (int face = 0; face < 2; ++face)
            if (rows[static_cast<std::size_t>(face)] > 0)
                w = std::max(w, ColumnTextWidth(*surface, *bars[static_cast<std::size_t>(face)], column));
        return w;
    };
    // Value columns get a blank and 2 mm, unit columns 2 mm alone, and the sign columns take the
    // width of the sign itself. Sharing the set keeps the equals signs and spacings of the two
    // faces in line, one table under the other.
    std::array<int, 12> widths{};
    widths[0] = widest(0) + Mm(2.0);
    for (const int c : {1, 3, 5, 7, 10}) widths[static_cast<std::size_t>(c)] = widest(c) + blank + Mm(2.0);
    for (const int c : {4, 8}) widths[static_cast<std::size_t>(c)] = widest(c) + Mm(2.0);
    widths[2] = TextWidth(*surface, "=") + Mm(2.0);
    widths[6] = TextWidth(*surface, "-") + Mm(2.0);
    widths[9] = TextWidth(*surface, "＠") + Mm(2.0);
    widths[11] = Mm(2.0);  // its unit runs past the table's right edge
    for (int face = 0; face < 2; ++face) {
        if (rows[static_cast<std::size_t>(face)] == 0) continue;
        CPrintTable& table = *bars[static_cast<std::size_t>(face)];
        for (int c = 0; c < 12; ++c) table.SetColumnWidth(c, widths[static_cast<std::size_t>(c)]);
        // The front face's table comes first and moves `at` down by its height, so the back face's
        // follows directly, or takes its place when the front has no bars.
        at += DrawTable(*surface, table, Mm(8.0), at);
    }
    return height;
}

// Adds a line pitch of lead unless the block opens the page. A negative height is passed on
// without the lead: -1 plus a pitch of 10 would be 9 and would look like a real height.
int WallSections::PrintWallBendingResultBlock(graphics::DrawingSurface* surface, int y, int section, int first,
                                              int last, int firstOnPage) {
    const int lead = firstOnPage != 0 ? 0 : Pitch();
    const int table = tables_.PrintWallBendingResultTable(surface, {Mm(1.0), y + lead}, section, first, last);
    return table < 0 ? table : table + lead;
}

// Prints rows `first` to `last` of one minimum-rebar check. The caption belongs to the whole
// series, so it appears only on the piece that starts at row 0 of the first check; a continued
// piece or a later check goes without. Lead and caption are each one line: lower on a page the
// first piece adds two pitches to the table's height, a continued one adds one, and at the top of
// a page they add one and none.
int WallSections::PrintWallMinRebarBlock(graphics::DrawingSurface* surface, int y, int section, int firstCheck,
                                         int check, int first, int last, int firstOnPage) {
    const int pitch = Pitch();
    int lines = firstOnPage != 0 ? 0 : 1;
    int at = y + lines * pitch;
    if (first == 0 && check == firstCheck) {
        TextLine(surface, Mm(1.0), at, kMinRebarCaption);
        at += pitch;
        ++lines;
    }
    const int table =
        tables_.PrintWallMinRebarTable(surface, {Mm(1.0), at}, Wall().m_member, section, check, first, last);
    // `lines` must match what was added to `at`, otherwise the next block would overlap this one
    // or leave a gap.
    return table < 0 ? table : table + lines * pitch;
}

}  // namespace abutment
