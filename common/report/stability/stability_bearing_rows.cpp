/*
 * Lays out single rows, each a table of one line and six columns, which are either drawn or only
 * measured. Both print methods fill the cells from the texts they are given, measure the columns
 * on the surface and hand table and widths to one common drawing step. The height comes back in
 * either case, so callers advance y the same way on a measuring pass and on a drawing pass.
 * Nothing is kept between rows: the columns are measured anew for every row drawn.
 */
#include "common/report/stability/stability_bearing_rows.h"

#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"

#include <algorithm>

namespace report {

namespace {

constexpr double kRowXMm = 11.0;

// The texts whose widths fix the columns. The long texts are only measured: they keep the
// description column of this section as wide as the other write-ups' so the values line up.
constexpr std::string_view kSymbolTexts[] = {"@RD[N][c],@RD[N][q],", "λ,υ,"};
constexpr std::string_view kDescriptionText = "荷重の偏心を考慮した基礎の有効 ";
// Two lines of one text, of which the wider counts. It may run from the description column to the
// end of the note column.
constexpr std::string_view kDescriptionToNoteTexts[] = {"せん断スパン比による斜引張鉄筋の負担するせん断耐力の",
                                                        "割増係数。ａ/@RD[ｄ][o] より、道示Ⅳ 表-8.7.1 より求める。"};
// May run across the description, equals and value columns.
constexpr std::string_view kDescriptionToValueText = "間隔ｓおよび角度θで配筋される斜引張鉄筋の断面積";
// Fixes the value column by itself; a longer printed value does not widen it.
constexpr std::string_view kValueText = "88888.888";
constexpr std::string_view kNoteText = "(1.0≦@RU[Ｃ][*]≦10.0)";
constexpr std::string_view kNarrowDescriptionText = "@RD[P][o]";

// The order is that of the table's cells and of the width array in DrawRow. kColumnCount sizes
// both, so it has to stay last.
enum Column { kSymbolColumn, kColonColumn, kDescriptionColumn, kEqualsColumn, kValueColumn, kNoteColumn, kColumnCount };

}  // namespace

// Five widths come straight from sample texts plus a margin; the description column is the largest
// of three candidates. The two long texts are reduced by the columns they may run across, so those
// columns have to be measured first.
StabilityBearingRows::Columns StabilityBearingRows::MeasureColumns(graphics::DrawingSurface& surface,
                                                                    const CPrintTable& table) const {
    const int mm1 = Mm(1.0);
    const int mm2 = Mm(2.0);
    const auto width = [&](std::string_view text) { return TextWidth(surface, table, text); };
    Columns c;
    c.symbol = std::max(width(kSymbolTexts[0]), width(kSymbolTexts[1])) + mm1;
    c.colon = width(":") + mm1;
    c.equals = width("=") + mm1;
    c.value = width(kValueText) + mm1;
    c.note = width(kNoteText) + mm2;
    c.description = width(kDescriptionText) + mm2;
    const int toNote = std::max(width(kDescriptionToNoteTexts[0]), width(kDescriptionToNoteTexts[1])) + mm2;
    // With equals 10, value 60, note 90 and toNote 400, this asks for 400 - 160 = 240. If the next
    // text needs 330 with its margin, the line below asks for 330 - 70 = 260, which then wins over
    // 240.
    c.description = std::max(c.description, toNote - (c.equals + c.value + c.note));
    c.description = std::max(c.description, width(kDescriptionToValueText) + mm2 - (c.equals + c.value));
    return c;
}

// The loop index serves as column number and as array index, so the array has to list the widths
// in Column order.
int StabilityBearingRows::DrawRow(graphics::DrawingSurface& surface, CPrintTable& table, int y,
                                  const Columns& widths) const {
    const int columns[kColumnCount] = {widths.symbol, widths.colon, widths.description,
                                       widths.equals, widths.value, widths.note};
    for (int c = 0; c < kColumnCount; ++c) table.SetColumnWidth(c, columns[c]);
    return DrawTable(surface, table, Mm(kRowXMm), y);
}

// A measuring call returns before any cell is set, so the height it reports can't depend on the
// texts.
int StabilityBearingRows::PrintBearingItemRow(graphics::DrawingSurface* surface, int y, std::string_view symbol,
                                              std::string_view description, std::string_view value,
                                              std::string_view note, int unitKind, bool equals, int* symbolWidth,
                                              int* colonWidth) const {
    auto table = NewTable(1, kColumnCount, Pitch(), false);
    // Cleared ahead of the early return, so that a measuring call doesn't leave the caller with
    // old widths.
    if (symbolWidth != nullptr) *symbolWidth = 0;
    if (colonWidth != nullptr) *colonWidth = 0;
    if (!surface) return TableHeight(*table);
    CPrintTable& t = *table;
    const Columns widths = MeasureColumns(*surface, t);
    if (!symbol.empty()) {
        t.SetCell(0, kSymbolColumn, std::string(symbol), kLeft);
        t.SetCell(0, kColonColumn, ":", kCentre);
    }
    if (!description.empty()) t.SetCell(0, kDescriptionColumn, std::string(description), kLeft);
    if (!value.empty()) {
        if (equals) t.SetCell(0, kEqualsColumn, "=", kRight);
        t.SetCell(0, kValueColumn, std::string(value), kRight);
    }
    if (unitKind != kNoUnit)
        t.SetCell(0, kNoteColumn, report::FormatText("(%s)", UnitText(unitKind).c_str()), kLeft);
    else if (!note.empty())
        t.SetCell(0, kNoteColumn, std::string(note), kLeft);
    // Added to the 11 mm start, the two widths give the x at which the description column begins.
    if (symbolWidth != nullptr) *symbolWidth = widths.symbol;
    if (colonWidth != nullptr) *colonWidth = widths.colon;
    return DrawRow(*surface, t, y, widths);
}

// Works on its own copy of the measured widths, so narrowing a column here leaves other rows as
// they are.
int StabilityBearingRows::PrintBearingTextRow(graphics::DrawingSurface* surface, int y, std::string_view symbol,
                                              std::string_view description, std::string_view value,
                                              std::string_view note, int unitKind, bool colon) const {
    auto table = NewTable(1, kColumnCount, Pitch(), false);
    if (!surface) return TableHeight(*table);
    CPrintTable& t = *table;
    Columns widths = MeasureColumns(*surface, t);
    if (symbol.empty()) {
        // The columns to the right move left by what is saved: if the description shrinks from 260
        // to 40, the "=" starts 220 further left.
        widths.description = TextWidth(*surface, t, kNarrowDescriptionText) + Mm(2.0);
    } else {
        t.SetCell(0, kSymbolColumn, std::string(symbol), kLeft);
        if (colon) t.SetCell(0, kColonColumn, ":", kCentre);
    }
    if (!description.empty()) t.SetCell(0, kDescriptionColumn, std::string(description), kLeft);
    if (!value.empty()) {
        t.SetCell(0, kEqualsColumn, "=", kCentre);
        t.SetCell(0, kValueColumn, std::string(value), unitKind == kNoUnit ? kLeft : kRight);
    }
    if (unitKind != kNoUnit)
        t.SetCell(0, kNoteColumn, UnitText(unitKind), kLeft);
    else if (!note.empty())
        t.SetCell(0, kNoteColumn, std::string(note), kLeft);
    return DrawRow(*surface, t, y, widths);
}

// Shares the force format, so a change to Force changes the printed intensities as well.
std::string StabilityBearingRows::Intensity(double value) { return Force(value); }

// A value of 18.5 is written with two decimals, 18.50, in SI units and with three, 18.500,
// otherwise.
std::string StabilityBearingRows::Surcharge(double value) { return Number(IsSi() ? "%10.2f" : "%10.3f", value); }

}  // namespace report
