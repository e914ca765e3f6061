#pragma once
// Whether a report section of the result tree has results, from the model's calculation-status
// bits and result records.

namespace pier {
class CTarvoPCalc;
}

namespace pier::ui {

// True when result item 0..62 has results: the input data and design conditions always, group
// items never, the others by their test (see ResultTest). False for any other item.
bool ResultItemHasResults(int item, const CTarvoPCalc& model);

}  // namespace pier::ui
