/*
 * Lays out the case grid shared by the level-2 dialogs, maps its cells to cases, and moves
 * per-case values between the column and a plain array indexed by direction, side and type. The
 * readers go through Collect and the writers through Spread, so both visit the same eight
 * combinations.
 */
#include "pier/ui/dialogs/level2/level2_case_grid.h"

#include "common/model/globals.h"
#include "common/model/text/name_tables.h"
#include "pier/model/column/pier_column_info.h"

namespace pier {

namespace {

constexpr const char* kInertiaHeading = "慣性力の方向";

// A case without a result record keeps the value 0 from the initialisation.
template <class Get>
Level2CaseValues Collect(CPierColumnInfo& column, Get get) {
    Level2CaseValues values{};
    for (int d = 0; d < 2; ++d)
        for (int s = 0; s < 2; ++s)
            for (int k = 0; k < 2; ++k)
                if (const CColumnLevel2Result* r = column.GetLevel2Result(d, s, k)) values[d][s][k] = get(*r);
    return values;
}

// Values for cases without a record are dropped. Both types are visited whatever the edition, so a
// type the grid does not show is written back as it was collected.
template <class Set>
void Spread(CPierColumnInfo& column, const Level2CaseValues& values, Set set) {
    for (int d = 0; d < 2; ++d)
        for (int s = 0; s < 2; ++s)
            for (int k = 0; k < 2; ++k)
                if (CColumnLevel2Result* r = column.GetLevel2Result(d, s, k)) set(*r, values[d][s][k]);
}

}  // namespace

// Edition index 2 gives one type row, index 3 gives two.
int Level2TypeCount() { return g_CodeEdition > 2 ? 2 : 1; }

editgrid::StyledLayout Level2CaseGrid(int typeCount, const char* singleTypeHeading) {
    editgrid::StyledLayout grid;
    grid.rows = 2 + typeCount;
    grid.cols = 5;
    grid.fixedRows = 2;
    grid.fixedCols = 1;
    grid.colWidths = {1400, 1100, 1100, 1100, 1100};
    grid.mergeRows = {0, 1};
    grid.mergeCols = {0, 1, 2, 3, 4};
    grid.mergeHeadingsOnly = true;
    grid.cells.push_back({0, 0, kInertiaHeading});
    grid.cells.push_back({1, 0, kInertiaHeading});
    for (int d = 0; d < 2; ++d) {
        for (int s = 0; s < 2; ++s) {
            // The direction name goes into both of its side columns, so the neighbouring cells in
            // row 0 hold the same text for merging.
            grid.cells.push_back({0, Level2CaseColumn(d, s), GetDirectionName(d, 1)});
            grid.cells.push_back({1, Level2CaseColumn(d, s), GetDirectionSideName(d, s)});
        }
    }
    if (typeCount == 1) {
        grid.cells.push_back({2, 0, singleTypeHeading});
        grid.rowHeightTimes[2] = 2;
    } else {
        for (int k = 0; k < typeCount; ++k) grid.cells.push_back({2 + k, 0, GetSeismicTypeName(k, 0)});
    }
    grid.currentRow = 2;
    grid.currentCol = 1;
    return grid;
}

// Must stay the inverse of Level2CaseColumn. Row 3, column 4 gives type 1, side 1, direction 1,
// provided typeCount is 2; with one type, row 3 is rejected. On false, out is left unchanged.
bool Level2CaseOfCell(int row, int col, int typeCount, Level2Case& out) {
    if (row < 2 || row >= 2 + typeCount || col < 1 || col > 4) return false;
    out.type = row - 2;
    out.side = (col - 1) % 2;
    out.direction = col >= 3 ? 1 : 0;
    return true;
}

Level2CaseValues RequestedCasesOf(CPierColumnInfo& column) {
    return Collect(column, [](const CColumnLevel2Result& r) { return r.m_bRequested; });
}

void StoreRequestedCases(CPierColumnInfo& column, const Level2CaseValues& flags) {
    Spread(column, flags, [](CColumnLevel2Result& r, std::int32_t v) { r.m_bRequested = v; });
}

Level2CaseValues PrintModesOf(CPierColumnInfo& column) {
    return Collect(column, [](const CColumnLevel2Result& r) { return r.GetPrintMode(); });
}

void StorePrintModes(CPierColumnInfo& column, const Level2CaseValues& modes) {
    Spread(column, modes, [](CColumnLevel2Result& r, std::int32_t v) { r.SetPrintMode(v); });
}

}  // namespace pier
