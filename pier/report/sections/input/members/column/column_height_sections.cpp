/*
 * Prints two small column inputs, each as a heading, a figure in detailed print and a short table.
 * Both methods read the model directly and return the height they take, or -1 when the figure
 * fails. The calculation range derives its height from the cursor, while the inertia position adds
 * its height up from separate terms, so a layout change there has to be made in two places.
 */
#include "pier/report/sections/input/members/column/column_height_sections.h"

#include "common/model/text/name_tables.h"
#include "common/report/layout/report_page.h"
#include "common/report/table/print_table.h"
#include "pier/model/column/column_names.h"
#include "pier/model/tarvo_pcalc.h"

#include <algorithm>
#include <string>

namespace pier {

namespace {

constexpr int kEnteredHeight = 3;  // "入力する"

}  // namespace

int ColumnHeightSections::PrintColumnInertiaPositionSection(graphics::DrawingSurface* surface, int y,
                                                            int chapterNumber, int section, int subsection,
                                                            bool firstOnPage) {
    const int pitch = Pitch();
    int at = y + Above(firstOnPage, 2);
    at += SubsectionHeading(surface, at, chapterNumber, section, subsection, kInertiaTitle) + pitch;
    if (Detailed()) {
        if (!Figure(surface, at, 60.0, 35.0, kInertiaFigure)) return -1;
        at += Mm(38.0);
    }
    auto table = NewTable(2, 3, Row15());
    const int tableHeight = TableHeight(*table);
    // The table is created before this test because its height is needed for measuring too. Cell
    // texts and column widths matter just for drawing, and fitting the widths needs a surface.
    if (surface) {
        const CPierColumnInfo& column = Model().GetColumnInfo();
        table->SetCell(0, 0, "方向", cell::kDefault);
        table->SetCell(1, 0, "Ｈo (m)", cell::kDefault);
        for (int d = 0; d < 2; ++d) {
            table->SetCell(0, d + 1, GetDirectionName(d, 1), cell::kDefault);
            table->SetCell(1, d + 1, Number("%10.3f", column.m_dExtraHeight[static_cast<std::size_t>(d)]),
                           cell::kRightMiddle);
        }
        // The widths are set after the cells are filled, because they are measured from the cell
        // texts.
        table->SetColumnWidth(0, std::max(6 * Blank(), ColumnTextWidth(*surface, *table, 0)) + Mm(2.0));
        FitColumnsAlike(*surface, *table, 1, 2, 12 * Blank());
        DrawTable(*surface, *table, Mm(8.0), at);
    }
    // First on the page the height still counts two lines where one blank line is printed.
    const int lines = firstOnPage ? 2 : 3;
    // These terms mirror the steps above: not first on the page, 2 lines above the heading and 1
    // below it make 3, and the 38 mm are the 35 mm figure with its 3 mm gap.
    const int heading = Page().Metrics().subsectionHeadingHeight;
    const int figure = Detailed() ? Mm(38.0) : 0;
    return tableHeight + lines * pitch + heading + figure;
}

int ColumnHeightSections::PrintColumnCalcRangeSection(graphics::DrawingSurface* surface, int y, int chapterNumber,
                                                      int section, int subsection, bool firstOnPage) {
    const int pitch = Pitch();
    int at = y + Above(firstOnPage, 2);
    at += SubsectionHeading(surface, at, chapterNumber, section, subsection, kRangeTitle) + pitch;
    if (Detailed()) {
        if (!Figure(surface, at, 60.0, 40.0, kRangeFigure)) return -1;
        // The 40 mm figure and a 3 mm gap.
        at += Mm(43.0);
    }
    const CTarvoPCalc& model = Model();
    const int basis = model.GetColumnInfo().m_nHeightBase;
    std::string value = GetColumnHeightBaseName(basis);
    // The stored column height is shown for this basis alone; for the others the name says it all.
    if (basis == kEnteredHeight) value += " (Hc=" + Number("%10.3f", model.GetStructPier().m_dColumnHeight) + " m)";
    const int tableHeight = PrintLabelValueTable(surface, Mm(8.0), at, {{kRangeTitle, value, true}});
    return at - y + tableHeight;
}

}  // namespace pier
