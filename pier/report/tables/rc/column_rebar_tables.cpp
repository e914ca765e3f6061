/*
 * Writes three reinforcement tables: the used area with its ratio, the bars layer by layer, and
 * the position of each bar. Each method fixes the table size from counts, so that the measuring
 * pass can return the height before any text is made, then fills the cells, sets the widths and
 * draws. Drawing also moves position.y by what DrawTable returns, so a caller that has drawn must
 * not add the returned height again.
 */
#include "pier/report/tables/rc/column_rebar_tables.h"

#include "common/rc/section/rc_base.h"
#include "common/rc/section/rc_koban_bar_layout.h"
#include "common/rc/section/rc_steel_bar_dan.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "common/rc/section/rc_steel_bar_position.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"
#include "pier/model/column/level2/column_level2_sections.h"

#include <algorithm>
#include <string>

namespace pier {

namespace {

constexpr int kLengthUnit = 4;  // cm or mm
constexpr int kAreaUnit = 5;    // cm² or mm²
constexpr int kPercentUnit = 45;

bool IsOval(int kind) { return kind == kRcHKoban || kind == kRcVKoban; }
bool IsRounded(int kind) { return kind == kRcRRectangle; }

}  // namespace

int ColumnRebarTables::PrintUsedRebarAndRatio(graphics::DrawingSurface* surface, graphics::Point& position,
                                              CRcBase& section, int face) {
    auto table = NewTable(2, 6, Pitch(), false);
    const int height = TableHeight(*table);
    if (!surface) return height;

    const CRcSteelBarDan* layout = section.GetBarLayout(face);
    // Without a layout the section's own face values are used and the perpendicular part is taken
    // as zero, so the note stays empty.
    const double used = layout != nullptr ? layout->GetProvidedArea() : section.GetFaceBarArea(face);
    const double perpendicular = layout != nullptr ? layout->GetExtraArea() : 0.0;
    const double ratio = layout != nullptr ? layout->GetRebarRatio() : section.GetFaceRebarRatio(face);
    const char* area = IsSi() ? "%10.1f" : "%10.3f";
    table->SetCell(0, 0, "使用鉄筋量", cell::kLeftMiddle);
    table->SetCell(0, 1, "@RD[Ａ][s]", cell::kLeftMiddle);
    table->SetCell(0, 2, "=", cell::kDefault);
    // The printed area includes the perpendicular bars and the note states their share: 45 + 5
    // prints 50, with 5 in brackets. The ratio below is taken as the layout or section gives it,
    // not derived from this sum.
    table->SetCell(0, 3, Number(area, used + perpendicular), cell::kRightMiddle);
    table->SetCell(0, 4, UnitText(kAreaUnit), cell::kLeftMiddle);
    std::string note;
    if (perpendicular > 0.0)
        note = report::FormatText("(内,計算直角方向鉄筋=%s %s)", Number(area, perpendicular).c_str(),
                                  UnitText(kAreaUnit).c_str());
    table->SetCell(0, 5, note, cell::kLeftMiddle);
    table->SetCell(1, 0, "鉄筋比", cell::kLeftMiddle);
    table->SetCell(1, 1, "ｐ", cell::kLeftMiddle);
    table->SetCell(1, 2, "=", cell::kDefault);
    table->SetCell(1, 3, Number("%10.3f", ratio), cell::kRightMiddle);
    table->SetCell(1, 4, UnitText(kPercentUnit), cell::kLeftMiddle);

    const int b = Blank();
    const int two = Mm(2.0);
    table->SetColumnWidth(0, 11 * b + two);
    table->SetColumnWidth(1, 4 * b + two);
    table->SetColumnWidth(2, TextWidth(*surface, "=") + two);
    table->SetColumnWidth(3, 9 * b + two);
    table->SetColumnWidth(4, 4 * b + two);
    table->SetColumnWidth(5, (note.empty() ? 0 : TextWidth(*surface, *table, note)) + two);
    position.y += DrawTable(*surface, *table, position.x + Mm(10.0), position.y);
    return height;
}

int ColumnRebarTables::PrintRebarLayerTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                            CRcBase& section, int face, bool atOneMm) {
    const int kind = section.GetShapeKind();
    const bool parts = IsOval(kind) || IsRounded(kind);
    const int headerRows = parts ? 2 : 1;
    // Three columns on the left, two per group and one for the area: 3 + 2 x 3 + 1 = 10 when
    // rounded, 3 + 2 x 2 + 1 = 8 when oval, 3 + 2 + 1 = 6 otherwise.
    const int columns = IsRounded(kind) ? 10 : (IsOval(kind) ? 8 : 6);
    const int layers = std::max(0, section.GetLayerCount(face));
    auto table = NewTable(headerRows + layers, columns, Row12());
    const int height = TableHeight(*table);
    if (!surface) return height;

    const int last = columns - 1;
    // With two header rows these cells merge downwards, and the empty cells written to row 1 end
    // the merge.
    const int merged = headerRows == 2 ? (cell::kMergeDown | cell::kDefault) : cell::kDefault;
    table->SetCell(0, 0, "段数", merged);
    table->SetCell(0, 1, report::FormatText("do(%s)", UnitText(kLengthUnit).c_str()), merged);
    table->SetCell(0, 2, "鉄筋径", merged);
    table->SetCell(0, last, report::FormatText("@RD[Ａ][s](%s)", UnitText(kAreaUnit).c_str()), merged);
    if (headerRows == 2)
        for (int c : {0, 1, 2, last}) table->SetCell(1, c, "", cell::kDefault);
    if (!parts) {
        table->SetCell(0, 3, "本数", cell::kDefault);
        table->SetCell(0, 4, "ﾋﾟｯﾁ(mm)", cell::kDefault);
    } else {
        const char* groups[] = {IsRounded(kind) ? "Ｒ部(90度分)" : "Ｒ部(半円分)",
                                IsRounded(kind) ? "水平部(片側分)" : "直線部(片側分)", "鉛直部(片側分)"};
        // The third name is for rounded sections only. Group g starts at column 3 + 2g, so the
        // vertical part takes 7 and 8, just before the area in 9.
        const int groupCount = IsRounded(kind) ? 3 : 2;
        for (int g = 0; g < groupCount; ++g) {
            const int c = 3 + 2 * g;
            table->SetCell(0, c, groups[g], cell::kMergeRight | cell::kDefault);
            table->SetCell(0, c + 1, "", cell::kDefault);
            table->SetCell(1, c, "分割数", cell::kDefault);
            table->SetCell(1, c + 1, "ﾋﾟｯﾁ(mm)", cell::kDefault);
        }
    }

    const char* depth = IsSi() ? "%10.1f" : "%10.2f";
    const char* area = IsSi() ? "%10.1f" : "%10.3f";
    int widestArea = 0;
    for (int i = 0; i < layers; ++i) {
        const int r = headerRows + i;
        const CRcSteelBarInfo* layer = section.GetBarLayer(face, i);
        // The number is written before the null test: a missing layer keeps its numbered row,
        // since the height already counts it, and its other cells stay blank.
        table->SetCell(r, 0, report::FormatText("%d段", i + 1), cell::kDefault);
        if (layer == nullptr) continue;
        table->SetCell(r, 1, Number(depth, layer->GetCover()), cell::kRightMiddle);
        table->SetCell(r, 2, layer->GetBarName(), cell::kDefault);
        const auto part = [&](int c, int count, double pitch) {
            table->SetCell(r, c, report::FormatText("%d", count), cell::kRightMiddle);
            table->SetCell(r, c + 1, Number("%10.1f", pitch), cell::kRightMiddle);
        };
        // The ring data exist only in this subclass. A layer of another type in such a section
        // leaves the group columns blank but still gets its cover, bar and area.
        if (const auto* ring = dynamic_cast<const CRcSteelBarKobanInfo*>(layer); parts && ring != nullptr) {
            part(3, ring->m_nSpacesPerArc, ring->m_dArcSpacing);
            // An oval has one straight group: a horizontal one reads the horizontal bars, a
            // vertical one the vertical bars, both into columns 5 and 6.
            if (kind == kRcHKoban) part(5, ring->m_nHorizontalBars, ring->m_dHorizontalSpacing);
            if (kind == kRcVKoban) part(5, ring->m_nVerticalBars, ring->m_dVerticalSpacing);
            if (IsRounded(kind)) {
                part(5, ring->m_nHorizontalBars, ring->m_dHorizontalSpacing);
                part(7, ring->m_nVerticalBars, ring->m_dVerticalSpacing);
            }
        } else if (!parts) {
            table->SetCell(r, 3, report::FormatText("%d", layer->GetBarCount()), cell::kRightMiddle);
            if (layer->GetSpacing() > 0.0)
                table->SetCell(r, 4, Number("%10.1f", layer->GetSpacing()), cell::kRightMiddle);
            else
                table->SetCell(r, 4, "-", cell::kDefault);
        }
        // SetCell returns the cell's text, which is measured here so that a long area can widen
        // the last column beyond 9 blanks.
        const std::string& shown = table->SetCell(r, last, Number(area, layer->GetLayerArea()), cell::kRightMiddle);
        widestArea = std::max(widestArea, TextWidth(*surface, shown));
    }

    const int b = Blank();
    table->SetColumnWidth(0, 5 * b);
    for (int c = 1; c <= 3; ++c) table->SetColumnWidth(c, 7 * b);
    table->SetColumnWidth(4, 9 * b);
    if (parts) {
        table->SetColumnWidth(5, 7 * b);
        table->SetColumnWidth(6, 9 * b);
    }
    if (IsRounded(kind)) {
        table->SetColumnWidth(7, 7 * b);
        table->SetColumnWidth(8, 9 * b);
    }
    table->SetColumnWidth(last, b + Mm(2.0) + std::max(9 * b, widestArea));
    // With atOneMm the caller's x is ignored and the table starts at 1 mm.
    position.y += DrawTable(*surface, *table, atOneMm ? Mm(1.0) : position.x, position.y);
    return height;
}

// firstBar and lastBar count from 0 and are both included: 10 to 19 gives 10 bar rows under the
// two header rows, labelled 11 to 20. A lastBar below firstBar gives no bar rows.
int ColumnRebarTables::PrintBarPositionTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                             const CColumnSteelArrangeInfoLevel2& arrangement, int face, int firstBar,
                                             int lastBar) {
    const CRcSteelBarDan* layout = arrangement.GetSectionData(face);
    const int layers = layout != nullptr ? std::max(0, layout->GetLayerCount()) : 0;
    const int bars = std::max(0, lastBar - firstBar + 1);
    auto table = NewTable(bars + 2, layers + 1, Row12());
    const int height = TableHeight(*table);
    if (!surface) return height;
    // Measuring accepts a missing layout and still returns a height; only the drawing pass reports
    // it with -1.
    if (layout == nullptr) return -1;

    table->SetCell(0, 0, "段", cell::kDefault);
    table->SetCell(1, 0, "No.", cell::kDefault);
    for (int j = 1; j <= layers; ++j) {
        // A layer that is not of this type gives no positions, so its name is empty and its cells
        // are dashes.
        const auto* layer = dynamic_cast<const CRcSteelBarSuitePosition*>(layout->GetLayer(j - 1));
        table->SetCell(0, j, report::FormatText("%d 段", j), cell::kDefault);
        table->SetCell(1, j, layer != nullptr ? layer->GetBarName() : std::string(), cell::kDefault);
        for (int m = 0; m < bars; ++m) {
            const int k = firstBar + m;
            // Layers can hold different numbers of bars; past the end of a shorter one the cell
            // shows a dash.
            if (layer != nullptr && k < layer->GetBarCount())
                table->SetCell(2 + m, j, Number("%10.1f", layer->GetBarPosition(k)), cell::kRightMiddle);
            else
                table->SetCell(2 + m, j, "-", cell::kDefault);
        }
    }
    for (int m = 0; m < bars; ++m) table->SetCell(2 + m, 0, report::FormatText("%d", firstBar + m + 1), cell::kRightMiddle);
    const int b = Blank();
    table->SetColumnWidth(0, 3 * b + Mm(2.0));
    for (int j = 1; j <= layers; ++j) table->SetColumnWidth(j, 8 * b + Mm(2.0));
    position.y += DrawTable(*surface, *table, position.x, position.y);
    return height;
}

}  // namespace pier
