/*
 * Prints the opening sections of the input-data chapter by turning model options into label and
 * value rows and drawing them as tables without rules. The foundation and body sections work
 * alike: they add the gap above, print the heading, draw the rows one pitch below it and return a
 * height summed from line pitches. The file and options section leaves its layout to the shared
 * section class and lends it PrintLabelValueTable as a callback. The option-line methods build one
 * small table per line, so lines align only through equal column widths.
 */
#include "pier/report/tables/input/input_head_sections.h"

#include "common/report/tables/file_options_section.h"

#include "common/model/text/name_tables.h"
#include "common/pile/stability/safety_results.h"
#include "common/rc/materials/rc_member_names.h"
#include "common/report/layout/report_page.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/pier_report_context.h"

#include <algorithm>

namespace pier {

void InputHeadSections::PrintOptionLine(graphics::DrawingSurface* surface, int y,
                                        std::optional<std::string_view> label, std::optional<std::string_view> value,
                                        std::optional<std::string_view> unit, int x, int labelWidth, int valueWidth,
                                        int flags) const {
    if (!surface) return;
    // The unit column exists only when a unit is given, so column 3 may be written only under the
    // same test, as further down.
    auto table = NewTable(1, unit ? 4 : 3, Pitch(), false);
    table->SetColumnWidth(0, labelWidth > 0 ? labelWidth : 38 * Blank() + Mm(2.0));
    table->SetColumnWidth(1, TextWidth(*surface, "=") + Mm(2.0));
    // Without a label the separator is left out too, but columns 0 and 1 keep their widths, so the
    // value stays in line with the rows above and below.
    if (label) {
        table->SetCell(0, 0, std::string(*label), (flags & kRightLabel) ? cell::kRightMiddle : cell::kLeftMiddle);
        // The colon wins when both separator flags are set; with neither, the cell stays empty.
        const char* separator = (flags & kColon) ? ":" : (flags & kEquals) ? "=" : "";
        table->SetCell(0, 1, separator, cell::kDefault);
    }
    int width = 0;
    // An empty string still counts as a value and prints as blank; only a missing optional gives
    // the asterisks.
    if (value) {
        width = TextWidth(*surface, *table, *value);
        table->SetCell(0, 2, std::string(*value), unit ? cell::kRightMiddle : cell::kLeftMiddle);
    } else {
        table->SetCell(0, 2, "*****", cell::kDefault);
        width = TextWidth(*surface, "*****");
    }
    // Zero is taken as a real width here, whereas a label width of zero selects the default.
    table->SetColumnWidth(2, valueWidth >= 0 ? valueWidth : width + Mm(2.0));
    if (unit) {
        table->SetCell(0, 3, std::string(*unit), cell::kLeftMiddle);
        table->SetColumnWidth(3, TextWidth(*surface, *table, *unit) + Mm(2.0));
    }
    DrawTable(*surface, *table, x < 0 ? Mm(8.0) : x, y);
}

int InputHeadSections::PrintOptionLines(graphics::DrawingSurface* surface, int y,
                                        const std::vector<OptionLine>& lines) const {
    const int pitch = Pitch();
    if (surface) {
        const int fixed = 7 * Blank() + Mm(2.0);
        int at = y;
        for (const OptionLine& line : lines) {
            // Position -1 and label width 0 select the defaults for each line, which puts all
            // separators in one column. The views point into the strings of the list, and
            // PrintOptionLine copies them into its cells before it returns.
            PrintOptionLine(surface, at, std::string_view(line.label),
                            line.value ? std::optional<std::string_view>(*line.value) : std::nullopt,
                            line.unit ? std::optional<std::string_view>(*line.unit) : std::nullopt, -1, 0,
                            line.fixedValue ? fixed : -1, line.flags);
            at += pitch;
        }
    }
    // The height comes from the line count alone, so it is the same with or without a surface:
    // three lines give 3 pitches, an empty list gives 0.
    return static_cast<int>(lines.size()) * pitch;
}

int InputHeadSections::PrintLabelValueTable(graphics::DrawingSurface* surface, int x, int y,
                                            const std::vector<LabelValueRow>& rows, int valueWidth) const {
    const int n = static_cast<int>(rows.size());
    // Measuring and an empty list both end here; an empty list gives 0 and no table is built.
    if (!surface || n == 0) return n * Pitch();
    auto table = NewTable(n, 3, Pitch(), false);
    for (int r = 0; r < n; ++r) {
        table->SetCell(r, 0, rows[static_cast<std::size_t>(r)].label, cell::kLeftMiddle);
        table->SetCell(r, 1, rows[static_cast<std::size_t>(r)].colon ? ":" : "", cell::kDefault);
        table->SetCell(r, 2, rows[static_cast<std::size_t>(r)].value, cell::kLeftMiddle);
    }
    // The column is fitted after the cells are filled, because its width depends on their text.
    FitColumn(*surface, *table, 0);
    table->SetColumnWidth(1, TextWidth(*surface, ":") + Mm(2.0));
    if (valueWidth >= 0)
        table->SetColumnWidth(2, valueWidth);
    else
        FitColumn(*surface, *table, 2);
    return DrawTable(*surface, *table, x, y);
}

int InputHeadSections::PrintFileAndOptionsSection(graphics::DrawingSurface* surface, int y, int chapterNo,
                                                  int sectionNo) const {
    CTarvoOptionInfo options;
    Model().GetOptionInfo(options);
    report::FileAndOptionsSection section(Context());
    section.SetObserver(Observer());
    return section.Print(surface, y, chapterNo, sectionNo, GetChapterName(0, 1), Document().GetHeader().GetText(),
                         {options.m_nCodeEdition, options.m_nUnitSystem, options.m_nMinRebarRule},
                         [this](graphics::DrawingSurface* s, int x, int top,
                                const report::FileAndOptionsSection::LabelRows& rows) {
                             std::vector<LabelValueRow> table;
                             // A row with an empty label gets no colon, so it reads as a
                             // continuation of the value above it.
                             for (const auto& [label, value] : rows) table.push_back({label, value, !label.empty()});
                             PrintLabelValueTable(s, x, top, table);
                         });
}

int InputHeadSections::PrintFoundationTypeSection(graphics::DrawingSurface* surface, int y, int chapterNo,
                                                  int sectionNo, bool firstOnPage) const {
    const int pitch = Pitch();
    const int above = firstOnPage ? 0 : 2 * pitch;
    // y is a local copy, so the gap moves only this section's drawing; the caller must advance by
    // the returned height, which counts the gap again.
    y += above;
    const int heading = Page().PrintSectionTitle(surface, y, chapterNo, sectionNo, "基礎の形式");
    PrintLabelValueTable(surface, Mm(8.0), y + heading + pitch,
                         {{"基礎の形式", GetFoundationTypeName(Model().GetFoundationType())}});
    // One pitch is the blank line under the heading and one is the single row, so a section that
    // is not first on its page takes heading + 4 pitches. The table's own height is not used: a
    // further row needs a change here too.
    return above + heading + pitch + pitch;
}

int InputHeadSections::PrintBodyShapeSection(graphics::DrawingSurface* surface, int y, int chapterNo,
                                             int sectionNo, bool firstOnPage) const {
    const int pitch = Pitch();
    const int above = firstOnPage ? 0 : 2 * pitch;
    y += above;
    const int heading = Page().PrintSectionTitle(surface, y, chapterNo, sectionNo, "躯体の形状");
    CTarvoBodyOption body;
    Model().GetBodyOption(body);
    // The step position 0-3 names its side ("起点方向", "左側方向", "終点方向", "右側方向").
    PrintLabelValueTable(
        surface, Mm(8.0), y + heading + pitch,
        {{"段差の形状", GetStepCountName(body.m_nStepCount)},
         {"段差の方向", GetStepPositionName(body.m_nStepPosition)},
         {"梁の形状", report::FormatText("%s (%s)", GetTopShapeName(body.m_nTopShape), GetSymmetryName(body.m_bSymmetric))},
         {"柱の形状", report::FormatText("%s (%s)", GetSectionShapeName(body.m_nColumnShape),
                                        GetHollowSectionName(body.m_bHollow))}});
    // Four rows and the blank line under the heading, counted by hand: heading + 5 pitches at the
    // top of a page, heading + 7 elsewhere. Keep the 4 equal to the number of rows in the list
    // above.
    return above + heading + 4 * pitch + pitch;
}

}  // namespace pier
