#pragma once
// The abutment's pile arrangement as the pile arrangement dialog (common/ui/dialogs/piles, 697)
// edits it: the dialog's operations on a CPileArrangement, which it changes in place. The footing's
// base along each direction is the axis length the arrangement holds.
//
// The pile diameter is the arrangement's own (which 再配置 keeps as the edge distance of the
// outermost rows); the abutment's piles have no length in this document, so the length is none.

#include "common/ui/dialogs/piles/pile_layout.h"

namespace abutment {
class CPileArrangement;
}

namespace abutment::ui {

class AbutPileLayout : public piles::PileLayout {
public:
    explicit AbutPileLayout(CPileArrangement& arrangement) : m_arrangement(arrangement) {}

    double Diameter() const override;
    void SetDiameter(double diameter) override;
    double PileLength() const override { return 0.0; }
    void SetPileLength(double) override {}
    std::string Title() const override;
    void SetTitle(const std::string& title) override;
    int TotalPileCount() const override;
    double Extent(int direction) const override;
    int RowCount(int direction) const override;
    double RowCoordinate(int direction, int row) const override;
    void SetRowCoordinate(int direction, int row, double coordinate) override;
    double RowInclination(int direction, int row) const override;
    void SetRowInclination(int direction, int row, double degrees) override;
    int PileCountInRow(int direction, int row) const override;
    bool IsSymmetric(int direction) const override;
    void SetSymmetric(int direction, bool symmetric) override;
    bool IsPilePresent(int row0, int row1) const override;
    void TogglePile(int row0, int row1) override;
    void ApplySymmetry(int row0, int row1) override;
    void SetRowCount(int direction, int count) override;
    int CountPiles() override;
    void ResetLayout() override;

private:
    CPileArrangement& m_arrangement;
};

}  // namespace abutment::ui
