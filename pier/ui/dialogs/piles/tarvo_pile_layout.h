#pragma once
// The pier's pile arrangement as the pile arrangement dialog edits it (common/ui/dialogs/piles):
// the dialog's operations on a CTarvoPileArrangement, which it changes in place. The rows, the
// symmetry and the piles present are read as the abutment's are
// (common/ui/dialogs/piles/row_arrangement_layout.h).

#include "common/ui/dialogs/piles/row_arrangement_layout.h"
#include "pier/model/pile/tarvo_pile_arrangement.h"

#include <string>

namespace pier::ui {

class TarvoPileLayout : public piles::RowArrangementLayout<CTarvoPileArrangement> {
public:
    using RowArrangementLayout::RowArrangementLayout;

    double PileLength() const override;
    void SetPileLength(double length) override;
    std::string Title() const override;
    void SetTitle(const std::string& title) override;
    int TotalPileCount() const override;
    double Extent(int direction) const override;
    void ApplySymmetry(int row0, int row1) override;
    void ResetLayout() override;
};

}  // namespace pier::ui
