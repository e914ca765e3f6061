/*
 * Measures and draws two report tables, one of a direction's pile rows and one of a case's pile
 * reactions, and builds the case captions. Each print method works in two passes: without a
 * surface it only returns the height, with one it also draws and moves position.y down. The data,
 * the options and the row heights come from virtual getters, which must answer alike in both
 * passes for the heights to agree. The reaction table gathers its entries first, because their
 * number decides its height.
 */
#include "common/pile/report/pile_tables.h"

#include "common/model/forces/force_names.h"
#include "common/model/text/name_tables.h"
#include "common/pile/reactions/pile_react_info.h"
#include "common/pile/stability/safety_lv2_results.h"
#include "common/pile/stability/safety_results.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"

#include <algorithm>
#include <vector>

namespace report {

int PileTables::PrintPileRowTable(graphics::DrawingSurface* surface, graphics::Point& position, int direction,
                                  int firstRow, int lastRow) {
    const int count = PileRowCount(direction);
    // Of 5 rows, 2..9 becomes 2..4, and so does 2..0. With no rows at all the last row becomes -1,
    // which leads to the note below.
    if (lastRow < firstRow || lastRow >= count) lastRow = count - 1;
    const int heading =
        firstRow == 0 ? Line(surface, position, FormatText("■%s(全%d列)", GetDirectionName(direction, 1), count)) : 0;
    // Also reached when firstRow is negative or past the end. In those cases heading is 0, so the
    // note stands alone.
    if (firstRow > lastRow || firstRow < 0) return heading + Line(surface, position, "※杭列は設定されていません。");
    // The header row plus the rows of the run: 2..4 gives 4 - 2 + 2 = 4 table rows.
    auto table = NewTable(lastRow - firstRow + 2, 4, PileRowHeight());
    const int height = TableHeight(*table) + heading;
    // The height depends on the number of rows and their height, not on the texts, so measuring
    // ends before any cell is filled. Column widths need the surface and are set only when
    // drawing.
    if (!surface) return height;

    const char* headers[] = {"列", "座標 (m)", "本数", "角度 (度)"};
    for (int c = 0; c < 4; ++c) table->SetCell(0, c, headers[c], cell::kDefault);
    for (int row = firstRow; row <= lastRow; ++row) {
        const PileRow record = GetPileRow(direction, row);
        // Position within this run: with firstRow 5, row 5 goes to table row 1 but is numbered 6.
        const int r = row - firstRow + 1;
        table->SetCell(r, 0, FormatText("%d", row + 1), cell::kDefault);
        table->SetCell(r, 1, Number("%10.3f", record.position), cell::kRightMiddle);
        table->SetCell(r, 2, FormatText("%d", record.pileCount), cell::kRightMiddle);
        table->SetCell(r, 3, Number("%10.1f", record.inclination), cell::kRightMiddle);
    }
    table->SetColumnWidth(0, TextWidth(*surface, "列") + Mm(2.0));
    // Widths follow the headings and sample numbers rather than the values, so the columns stay
    // equally wide on each page of a split table.
    table->SetColumnWidth(1, Widest(*surface, *table, {"座標 (m)", "8888.888"}) + Mm(2.0));
    table->SetColumnWidth(2, Widest(*surface, *table, {"本数", "8888"}) + Mm(2.0));
    table->SetColumnWidth(3, TextWidth(*surface, "角度 (度)") + Mm(2.0));
    position.y += DrawTable(*surface, *table, position.x, position.y);
    return height;
}

int PileTables::PrintPileReactionTable(graphics::DrawingSurface* surface, graphics::Point& position, int direction,
                                       int caseIndex, int firstRow, int firstPile, int lastRow, int lastPile,
                                       int levelFlag) {
    std::string caption;
    const CPileReactRoot* reactions = CaseReactions(direction, caseIndex, levelFlag, caption);
    // Both failure exits come before anything is drawn, so position is unchanged when -1 is
    // returned.
    if (reactions == nullptr) return -1;
    const bool perRow = ReactionsPerRow(levelFlag);
    const bool horizontal = ReactionsWithHeadForces(levelFlag);

    // The table's entries: (pile row, pile in the row), each read now so that both passes agree.
    struct Entry {
        int row = 0;
        int pile = 0;
        CPileReactInfo react;
    };
    std::vector<Entry> entries;
    // Unlike in the row table, the range is not clamped here; callers pass indices that exist. A
    // last row before the first gives no entries, and the table is then just its header.
    for (int row = firstRow; row <= lastRow; ++row) {
        // Only the first and last rows are cut by the pile range. With rows of 4 piles, (1, 2) to
        // (3, 0) gives piles 2..3 of row 1, 0..3 of row 2 and 0 of row 3. Per row there is one
        // entry, read at pile 0.
        const int from = perRow ? 0 : row == firstRow ? firstPile : 0;
        const int to = perRow ? 0 : row == lastRow ? lastPile : GetPileRow(direction, row).pileCount - 1;
        for (int pile = from; pile <= to; ++pile) {
            Entry entry{row, pile, {}};
            if (reactions->GetReact(row, pile, entry.react) == 0) return -1;
            entries.push_back(entry);
        }
    }

    const int pitch = Pitch();
    // This tests firstPile even when reactions are given per row, so such callers must pass 0
    // there to get the caption.
    const bool firstRun = firstRow == 0 && firstPile == 0;
    const int reactionColumn = perRow ? 1 : 2;
    // From 2 columns (row, R) up to 5 (row, pile, R, H, M).
    const int columns = reactionColumn + (horizontal ? 3 : 1);
    auto table = NewTable(static_cast<int>(entries.size()) + 1, columns, ReactionRowHeight());
    table->SetRowHeight(0, ReactionHeaderHeight());
    // The caption is counted as one pitch here, while the drawing pass lets Line move position;
    // the two must stay the same height.
    const int height = TableHeight(*table) + (firstRun ? pitch : 0);
    if (!surface) return height;

    if (firstRun) Line(surface, position, caption);
    const std::string force = UnitText(36);
    table->SetCell(0, 0, "杭列", cell::kDefault);
    if (!perRow) table->SetCell(0, 1, "直角\n杭列", cell::kDefault);
    table->SetCell(0, reactionColumn, "Ｒ\n(" + force + ")", cell::kDefault);
    if (horizontal) {
        table->SetCell(0, reactionColumn + 1, "Ｈ\n(" + force + ")", cell::kDefault);
        table->SetCell(0, reactionColumn + 2, "Ｍ\n(" + UnitText(39) + ")", cell::kDefault);
    }
    const char* format = IsSi() ? "%20.1f" : "%20.2f";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& entry = entries[i];
        const int r = 1 + static_cast<int>(i);
        // The first entry always starts a group, so a run that begins in the middle of a pile row
        // shows the row number again. Entries of rows 0, 0, 0, 1 start groups at the first and
        // fourth and end them at the third and fourth.
        const bool groupStart = i == 0 || entries[i - 1].row != entry.row;
        const bool groupEnd = i + 1 == entries.size() || entries[i + 1].row != entry.row;
        // Per pile the row number stands once for its group, whose cells have no rule between them.
        table->SetCell(r, 0, groupStart ? FormatText("%d", entry.row + 1) : std::string(),
                       perRow || groupEnd ? cell::kDefault : cell::kDefault | cell::kMergeDown | cell::kKeepTextDown);
        if (!perRow) table->SetCell(r, 1, FormatText("%d", entry.pile + 1), cell::kDefault);
        table->SetCell(r, reactionColumn, Number(format, entry.react.m_dR), cell::kRightMiddle);
        if (horizontal) {
            table->SetCell(r, reactionColumn + 1, Number(format, entry.react.m_dH), cell::kRightMiddle);
            table->SetCell(r, reactionColumn + 2, Number(format, entry.react.m_dM), cell::kRightMiddle);
        }
    }
    table->SetColumnWidth(0, TextWidth(*surface, "杭列") + Mm(2.0));
    if (!perRow) table->SetColumnWidth(1, TextWidth(*surface, *table, "直角\n杭列") + Mm(2.0));
    // All value columns share one width: that of the sample number or of the widest heading,
    // whichever is larger.
    int widest = TextWidth(*surface, "88888888.8");
    for (int c = reactionColumn; c < columns; ++c)
        widest = std::max(widest, TextWidth(*surface, *table, table->Cell(0, c).m_strText));
    for (int c = reactionColumn; c < columns; ++c) table->SetColumnWidth(c, widest + Mm(2.0));
    position.y += DrawTable(*surface, *table, position.x, position.y);
    return height;
}

std::string PileTables::Level1CaseCaption(int caseIndex, const std::string& caseName, const CTarvoSafetyBase& result) {
    return FormatText("(%d)%s [慣性力:%s][浮力:%s]", caseIndex + 1, caseName.c_str(),
                      GetInertiaDirectionMark(result.GetInertiaDirection(), true).c_str(),
                      GetConsiderName(result.GetBuoyancy(), 0));
}

// Any direction other than 0 counts as 1 when the side word for the inertia force is chosen;
// caseIndex 0 prints as (1).
std::string PileTables::Level2CaseCaption(int caseIndex, int direction, const CTarvoSafetyLV2Base& eqCase) {
    return FormatText("(%d)[%s][慣性力:%s][浮力%s][土質%s]", caseIndex + 1,
                      GetSeismicTypeName(eqCase.GetGroundMotionType(), 0),
                      GetSideWord(direction != 0 ? 1 : 0, eqCase.GetInertiaDirection(), 0),
                      GetConsiderName(eqCase.GetBuoyancy(), 0), GetReduceName(eqCase.GetSoilConstantCase(), 0));
}

}  // namespace report
