#pragma once
// The governing bending cases of the column's sides with their design and capacity moments along
// the column, as the column's bending form leaves them after its check: the fixtures hold the check
// results of the column base but not these lists, which the bending figure of the report draws.

namespace pier {
class CTarvoPCalc;
}

namespace report_test {

// Each side of each direction governed by the case of the largest moment at the column base (the
// same case for both sides); then the capacities along the column. False when a step fails.
bool GiveColumnBendingLists(pier::CTarvoPCalc& model);

}  // namespace report_test
