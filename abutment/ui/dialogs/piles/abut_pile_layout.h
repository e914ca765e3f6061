#pragma once
// The abutment's pile arrangement as the pile arrangement dialog (common/ui/dialogs/piles, 697)
// edits it: the dialog's operations on a CPileArrangement, which it changes in place. The footing's
// base along each direction is the axis length the arrangement holds.
//
// The abutment's document keeps no pile diameter and no pile length: the diameter the dialog shows
// and checks lives in this layout for the one run (0 when it opens, so that the plan draws no pile
// circles and the status gives no distance in D), and the length is none.

#include "common/ui/dialogs/piles/pile_layout.h"

namespace abutment {
class CPileArrangement;
}

namespace abutment::ui {

class AbutPileLayout : public piles::PileLayout {
public:
    explicit AbutPileLayout(CPileArrangement& arrangement) : m_arrangement(arrangement) {}

    double Diameter() const override { return m_diameter; }
    void SetDiameter(double diameter) override { m_diameter = diameter; }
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
    double m_diameter = 0.0;
};

}  // namespace abutment::ui
