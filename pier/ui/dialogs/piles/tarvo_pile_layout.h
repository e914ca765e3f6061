#pragma once
// The pier's pile arrangement as the pile arrangement dialog edits it (common/ui/dialogs/piles):
// the dialog's operations on a CTarvoPileArrangement, which it changes in place.

#include "common/ui/dialogs/piles/pile_layout.h"

namespace pier {
class CTarvoPileArrangement;
}

namespace pier::ui {

class TarvoPileLayout : public piles::PileLayout {
public:
    explicit TarvoPileLayout(CTarvoPileArrangement& arrangement) : m_arrangement(arrangement) {}

    double Diameter() const override;
    void SetDiameter(double diameter) override;
    double PileLength() const override;
    void SetPileLength(double length) override;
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
    CTarvoPileArrangement& m_arrangement;
};

}  // namespace pier::ui
