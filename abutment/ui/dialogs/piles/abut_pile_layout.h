#pragma once
// The abutment's pile arrangement as the pile arrangement dialog (common/ui/dialogs/piles, 697)
// edits it: the dialog's operations on a CPileArrangement, which it changes in place. The footing's
// base along each direction is the axis length the arrangement holds.
//
// The pile diameter is the arrangement's own (which 再配置 keeps as the edge distance of the
// outermost rows); the abutment's piles have no length in this document, so the length is none.
// The rows, the symmetry and the piles present are read as the pier's are
// (common/ui/dialogs/piles/row_arrangement_layout.h).

#include "abutment/model/pile/pile_arrangement.h"
#include "common/ui/dialogs/piles/row_arrangement_layout.h"

#include <string>

namespace abutment::ui {

class AbutPileLayout : public piles::RowArrangementLayout<CPileArrangement> {
public:
    using RowArrangementLayout::RowArrangementLayout;

    double PileLength() const override { return 0.0; }
    void SetPileLength(double) override {}
    std::string Title() const override;
    void SetTitle(const std::string& title) override;
    int TotalPileCount() const override;
    double Extent(int direction) const override;
    void ApplySymmetry(int row0, int row1) override;
    void ResetLayout() override;
};

}  // namespace abutment::ui
