/*
 * Edits one pile row held in row_: the constructor ties the two input fields to its members,
 * CopyIn loads a row, and Heading, Note and Result read it. CopyIn has to run before the fields
 * are used, since the constructor gives the coordinate no range.
 */
#include "common/ui/dialogs/piles/pile_coordinate_presenter.h"

#include "common/model/text/name_tables.h"

namespace piles {

PileCoordinatePresenter::PileCoordinatePresenter(const PileCoordinateTable& table) : table_(&table) {
    // Family B, each typed value held apart until it passes; the coordinate's bounds follow the row.
    fields::FieldSpec coordinate{kIdCoordinate, {}, fields::RangeFamily::B, "%10.3f"};
    coordinate.holdTyped = true;
    fields_.AddField(coordinate, row_.coordinate);
    fields::FieldSpec inclination{table.inclinationId, kInclinationRange, fields::RangeFamily::B, "%10.1f"};
    inclination.holdTyped = true;
    fields_.AddField(inclination, row_.inclination);
}

void PileCoordinatePresenter::CopyIn(const PileRowEdit& row) {
    row_ = row;
    // Half the base to either side of its centre: an extent of 10 m allows -5 to 5.
    fields_.SetFieldRange(kIdCoordinate, {-row.extent / 2.0, row.extent / 2.0, fields::kBothClosed});
}

std::string PileCoordinatePresenter::Heading() const {
    return std::string(GetDirectionName(row_.direction, 1)) + " : 杭列 " + std::to_string(row_.row + 1) +
           " 列 : 杭本数 " + std::to_string(row_.pileCount) + " 本";
}

std::string PileCoordinatePresenter::Note() const {
    return row_.direction == 0 ? "※杭座標は底版中心から右方向に＋とします。" : "※杭座標は底版中心から下方向に＋とします。";
}

}  // namespace piles
