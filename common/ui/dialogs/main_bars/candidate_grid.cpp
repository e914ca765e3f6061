/*
 * Turns one face's candidate table into the cells of a selection grid, and maps a grid cell back
 * to its candidate. Both ways share one convention: row 0 and column 0 are headings, so bar b sits
 * in row b + 1 and layer option g in column g + 1, while the table is addressed by group first and
 * bar second. Filling and lookup reach the table through FaceTable, which bounds the face number.
 */
#include "common/ui/dialogs/main_bars/candidate_grid.h"

#include "common/model/text/text_format.h"
#include "common/rc/check/rc_need_as_table.h"
#include "common/rc/design/rc_arrange_design.h"
#include "common/rc/materials/steel_bar_table.h"
#include "common/ui/dialogs/main_bars/main_bar_formats.h"

#include <algorithm>

namespace mainbars {

const CRcNeedAsTable* FaceTable(const CRcArrangeDesign& design, int face) {
    if (face < 0 || face > 3) return nullptr;
    return &design.m_calc.m_needAsTables[static_cast<std::size_t>(face)];
}

const CRcNeedAsRecord* CandidateAt(const CRcArrangeDesign& design, int face, int row, int col) {
    const CRcNeedAsTable* table = FaceTable(design, face);
    const int bar = row - 1;
    const int group = col - 1;
    // The limits are the design's counts, not the grid's size. With 3 groups, the padding column 4
    // gives group 3 and so null.
    if (table == nullptr || bar < 0 || bar >= design.m_nCandidateCount || group < 0 || group >= design.m_nGroupCount)
        return nullptr;
    return table->GetEntry(group, bar);
}

editgrid::StyledLayout CandidateGrid(const CRcArrangeDesign& design, int face, bool pitches, int minBarRows) {
    const int groups = std::max(design.m_nGroupCount, 0);
    const int bars = std::max(design.m_nCandidateCount, 0);
    editgrid::StyledLayout layout;
    // With 4 bars and minBarRows 8 the grid has 9 rows, the last 4 of them blank.
    layout.rows = std::max(bars, minBarRows) + 1;
    layout.cols = std::max(groups, 5) + 1;
    layout.fixedRows = 1;
    layout.fixedCols = 1;
    layout.colWidths.assign(static_cast<std::size_t>(layout.cols), 900);
    layout.colWidths[0] = 700;
    layout.cells.push_back({0, 0, "鉄筋径", editgrid::kCentre});
    for (int g = 0; g < layout.cols - 1; ++g) layout.cells.push_back({0, g + 1, GroupHeading(g), editgrid::kCentre});

    const CRcNeedAsTable* table = FaceTable(design, face);
    if (table == nullptr) return layout;
    for (int b = 0; b < bars; ++b) {
        const CRcNeedAsRecord* entry = table->GetEntry(0, b);
        CSteelBar bar;
        if (entry == nullptr || SteelBarTableGetBar(GradeOf(design), entry->m_nBarIndex, bar) == 0) break;
        layout.cells.push_back({b + 1, 0, bar.m_strName, editgrid::kCentre});
    }
    const bool real = RealCounts(design);
    for (int g = 0; g < groups; ++g) {
        for (int b = 0; b < bars; ++b) {
            const CRcNeedAsRecord* entry = table->GetEntry(g, b);
            // Filling runs option by option, so a gap in option 1 also leaves every later option
            // blank, not just the rest of its own column.
            if (entry == nullptr) return layout;
            const double count = real ? entry->m_dNeededBars : static_cast<double>(entry->m_nBarCount);
            layout.cells.push_back({b + 1, g + 1,
                                    pitches ? FormatNumberTrimmed(kPitchFormat, entry->m_dPitch)
                                            : FormatNumberTrimmed("%10.2f", count),
                                    editgrid::kRight});
        }
    }
    return layout;
}

}  // namespace mainbars
