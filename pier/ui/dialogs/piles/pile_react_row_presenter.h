#pragma once
// The pier's reaction dialogs of one load case, 697 and 698 with the grid 1525: the shared
// presenter (common/ui/dialogs/piles/pile_react_row_presenter.h) on the pier's table.

#include "common/ui/dialogs/piles/pile_react_row_presenter.h"

namespace pier::ui {

class PileReactRowPresenter : public piles::PileReactRowPresenter {
public:
    static constexpr int kGridId = piles::kPierPileReactRows.gridId;

    // The block is edited in place: it must outlive the presenter.
    PileReactRowPresenter(Kind kind, PileReactRowBlock& block, std::int32_t unitSystem)
        : piles::PileReactRowPresenter(kind, block, unitSystem, piles::kPierPileReactRows) {}
};

}  // namespace pier::ui
