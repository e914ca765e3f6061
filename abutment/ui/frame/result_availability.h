#pragma once
// Which result items of the abutment's tree can be shown: a pure reading of the model's
// calculation-done bits and check states, and the refresh of the tree's item states after every
// view update (the images follow: 4 available, 3 not).

#include <array>
#include <cstdint>
#include <vector>

#include "abutment/ui/frame/tree_items.h"

namespace abutment {
class CTarvoACalc;
}

namespace abutment::ui {

// One result item's state in the document: available (0/1) and its print selection.
struct ResultItemState {
    std::int32_t available = 0;
    std::int32_t printSelection = 0;
};
using ResultItemStates = std::array<ResultItemState, kResultItemCount>;

// The states of a new tree: items 0 and 1 available, every other not, nothing selected for print.
ResultItemStates NewResultItemStates();

// Per result item, whether the model has its result; folders and items 0 and 1 are left as true.
std::array<bool, kResultItemCount> ReadResultAvailability(const CTarvoACalc& model);

// Stores the availability of every item that is not a folder nor item 0 or 1; an item that lost it
// loses its print selection too. Returns the items whose availability changed (their images
// change), in item order.
std::vector<int> RefreshResultStates(const std::array<bool, kResultItemCount>& availability,
                                     ResultItemStates& states);

// The tree image of a result item in its state.
int ResultImage(int item, const ResultItemState& state);

}  // namespace abutment::ui
