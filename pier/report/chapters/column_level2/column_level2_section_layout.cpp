/*
 * Lays out the reinforcement of a level-2 check section in blocks that stack down the page:
 * heading and section figure, then bar layers and bar positions face by face. A writer called with
 * a null surface follows the same line arithmetic as one that draws, so its height can be used
 * before anything is printed. The blocks get their section through one lookup that also rejects a
 * record without a section. The bar tables come from a separate table writer that starts where the
 * heading lines end.
 */
#include "pier/report/chapters/column_level2/column_level2_section_layout.h"

#include "common/model/text/name_tables.h"
#include "common/rc/section/rc_base.h"
#include "common/report/layout/report_page.h"
#include "common/report/text/report_text.h"
#include "pier/calc/column/column_section_queries.h"
#include "pier/calc/print/column_report_queries.h"
#include "pier/figures/members/column/column_section_figure.h"
#include "pier/model/column/level2/column_level2_sections.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/column/positions/column_change_info.h"
#include "pier/model/tarvo_pcalc.h"

#include <algorithm>

namespace pier {

namespace {

// A circle, an oval or a rounded rectangle with a core: one bar table for the whole section.
bool DrawnAsAWhole(int kind) { return kind >= kRcCircle && kind <= kRcRRectangle; }

// The figure's font: "ＭＳ ゴシック" 8 pt, as the other column figures of the report.
graphics::Font SectionFigureFont(int height) {
    graphics::Font font;
    font.face = "ＭＳ ゴシック";
    font.size = 80;
    font.height = height;
    font.weight = 400;
    return font;
}

}  // namespace

ColumnLevel2SectionLayout::ColumnLevel2SectionLayout(PierReportContext& context)
    : TableWriter(context), rebar_(context) {}

// rebar_ is a writer of its own, so the observer must be handed to it as well as to the base.
void ColumnLevel2SectionLayout::SetObserver(TableObserver* observer) {
    TableWriter::SetObserver(observer);
    rebar_.SetObserver(observer);
}

int ColumnLevel2SectionLayout::SectionCount() const {
    return static_cast<int>(Model().GetColumnInfo().GetLevel2SectionCount());
}

// A record without a section counts as absent, so callers that get a record may dereference
// GetSection() without a test of their own.
CColumnSteelArrangeInfoLevel2* ColumnLevel2SectionLayout::Section(int n) const {
    CColumnSteelArrangeInfoLevel2* record = Model().GetColumnInfo().GetLevel2Section(n);
    return record != nullptr && record->GetSection() != nullptr ? record : nullptr;
}

// Inverts GetColumnFaceIndex by trying the four direction and side pairs; a k that no pair maps to
// gives an empty text.
std::string ColumnLevel2SectionLayout::FaceHeading(int k) {
    // The side whose bars the face holds, by the column's face numbering.
    for (int d = 0; d < 2; ++d)
        for (int s = 0; s < 2; ++s)
            if (GetColumnFaceIndex(d, s) == k) return std::string("[") + GetSideName(d, s) + "]";
    return std::string();
}

std::string ColumnLevel2SectionLayout::BarPositionCaption(int k, int rows) {
    // The bars of the end and start faces run from the left side to the right side; those of the
    // left and right faces from the start side to the end side.
    const int along = calc::ClampFaceIndex(k) <= kFaceLower ? 1 : 0;
    // For face 0 with 12 rows this gives "[左側(1) ～ 右側(12)]", and the note counts the left side
    // negative and the right side positive.
    const char* from = GetSideName(along, 0);
    const char* to = GetSideName(along, 1);
    const std::string note = report::FormatText("※断面中心を０とし、%sを－に、%sを＋に取る", from, to);
    return report::FormatText("[%s(1) ～ %s(%d)] (%s)", from, to, rows, note.c_str());
}

int ColumnLevel2SectionLayout::BarRowCount(int n, int k) const {
    return calc::GetLevel2BarRowCount(Model(), n, calc::ClampFaceIndex(k));
}

int ColumnLevel2SectionLayout::PrintColumnLevel2SectionFigure(graphics::DrawingSurface* surface, int y, int n,
                                                              int firstOnPage) {
    CColumnSteelArrangeInfoLevel2* record = Section(n);
    if (record == nullptr) return -1;
    CRcBase& section = *record->GetSection();
    // The figure shows the whole section, not a unit width of it.
    if (section.GetUnitWidthMode() != 0) section.SetUnitWidthMode(0);
    const int pitch = Pitch();
    int at = y;
    // The base section opens the whole group and gets two blank lines, a section change one. With
    // its four heading lines, n = 0 lower on a page takes 6 lines + 55 mm.
    if (!firstOnPage) at += (n == 0 ? 2 : 1) * pitch;
    if (n == 0) {
        TextLine(surface, Mm(8.0), at, "配筋断面");
        TextLine(surface, Mm(8.0), at + 2 * pitch, "■柱基部");
        at += 4 * pitch;
    } else {
        TextLine(surface, Mm(8.0), at,
                 report::FormatText("■第 %d 断面変化位置(柱基部から %s m)", n,
                                    Number("%10.3f", record->m_dStartHeight).c_str()));
        at += 2 * pitch;
    }
    if (surface) {
        // The box starts at 8 mm, so taking 8 mm off the page width keeps its right edge on the
        // page: a page 130 mm wide gives a width of 122 mm.
        const int width = std::min(Mm(140.0), Page().GetPageWidth() - Mm(8.0));
        graphics::Rect box{Mm(8.0), at + Mm(5.0), Mm(8.0) + width, at + Mm(55.0)};
        Page().ToPageRect(box);
        const graphics::SurfaceStateKeeper keep(*surface);
        // An 8 pt letter is 8 × 25.4 / 72 = 2.8222 mm high, which matches the font's size of 80
        // tenths of a point.
        surface->SetFont(SectionFigureFont(Mm(2.822222)));
        figures::DrawColumnSectionFigure(*surface, box, section, 0, 1);
    }
    return at - y + Mm(55.0);
}

int ColumnLevel2SectionLayout::PrintColumnLevel2RebarTable(graphics::DrawingSurface* surface, int y, int n, int k,
                                                           int firstOnPage) {
    CColumnSteelArrangeInfoLevel2* record = Section(n);
    if (record == nullptr) return -1;
    CRcBase& section = *record->GetSection();
    graphics::Point at{Mm(8.0), y};
    if (DrawnAsAWhole(section.GetShapeKind())) {
        // The one table already holds the bars of the whole section, so a loop over four faces
        // adds nothing for faces 1 to 3.
        if (k != 0) return 0;
        return rebar_.PrintRebarLayerTable(surface, at, section, 0, false);
    }
    const int pitch = Pitch();
    // Faces 1 to 3 take the blank line even when firstOnPage is set; only face 0 can start flush
    // at y.
    if (!firstOnPage || k > 0) at.y += pitch;
    TextLine(surface, at.x, at.y, FaceHeading(k));
    at.y += pitch;
    const int lines = at.y - y;
    const int table = rebar_.PrintRebarLayerTable(surface, at, section, calc::ClampFaceIndex(k), false);
    // A failure must leave before the lines are added: -1 plus two lines would look like a valid
    // height.
    if (table < 0) return table;
    return lines + table;
}

int ColumnLevel2SectionLayout::PrintColumnLevel2BarPositions(graphics::DrawingSurface* surface, int y, int n, int k,
                                                             int first, int last, int firstOnPage) {
    if (!calc::IsLevel2LayerSection(Model(), n)) return 0;
    const CColumnSteelArrangeInfoLevel2* record = Section(n);
    if (record == nullptr) return -1;
    const int pitch = Pitch();
    graphics::Point at{Mm(8.0), y};
    if (!firstOnPage) at.y += pitch;
    if (first <= 0) {
        // The caption gives the row count of the whole face, not of this chunk, and later chunks
        // go without it.
        TextLine(surface, at.x, at.y, BarPositionCaption(k, BarRowCount(n, k)));
        at.y += pitch;
    }
    const int lines = at.y - y;
    // A negative first has already been given the caption above; here it becomes row 0 so that
    // caption and rows agree.
    const int table = rebar_.PrintBarPositionTable(surface, at, *record, calc::ClampFaceIndex(k), std::max(first, 0),
                                                   last);
    if (table < 0) return table;
    return lines + table;
}

}  // namespace pier
