#pragma once
// "杭径/杭配置" (the pier's 249, the abutment's 697 with no pile length): the pile diameter and length, the rows of each direction with their
// counts and symmetry, the total, the plan of the footing's base in which the user selects
// crossings, adds and removes piles, zooms and scrolls, the grids of the rows (a double click or
// Enter opens the row dialog 250), and the pictures of the plan's axes and of the inclination's sign.
// The window can be enlarged; the plan's area grows with it.

#include "common/ui/dialogs/piles/pile_arrangement_presenter.h"
#include "common/ui/dialogs/piles/pile_coordinate_presenter.h"
#include "common/ui/fields/view/field_dialog.h"

#include <array>

class wxScrollBar;
class wxScrollEvent;

namespace platform {
class FlexGrid;
}

namespace piles {
class PileLayout;
class PilePlanArea;
}  // namespace piles

class CPileArrangementDlg : protected platform::PresenterFirst<piles::PileArrangementPresenter>, public fields::FieldDialog {
public:
    // The dialog edits the layout in place: the opener's copy. A row opens the row dialog of the
    // program's table.
    CPileArrangementDlg(wxWindow* parent, piles::PileLayout& layout,
                        const piles::PileCoordinateTable& rowTable = piles::kPierPileCoordinate,
                        const piles::PileArrangementTable& table = piles::kPierPileArrangement);

    piles::PileArrangementPresenter& Presenter() { return m_presenter; }
    piles::PilePlanArea& PlanArea() { return *m_plan; }
    platform::FlexGrid& RowGrid(int direction) { return *m_grids[direction != 0 ? 1 : 0]; }
    // The size the window opened with (its smallest is two pixels more each way).
    wxSize FirstSize() const { return m_firstSize; }

private:
    bool TransferDataToWindow() override;
    void AfterOpen() override;

    wxSizer* BuildInputColumn();
    wxSizer* BuildPlanColumn();
    platform::FlexGrid* NewRowGrid(int direction);
    void ShowChanges(int what);
    void ShowRows(int direction);
    void ShowScrollBars();
    void OpenRow(int direction, int gridRow);
    void OnScroll(int bar, wxScrollEvent& event);

    const piles::PileCoordinateTable& m_rowTable;
    const piles::PileArrangementTable& m_table;
    piles::PilePlanArea* m_plan = nullptr;
    std::array<platform::FlexGrid*, 2> m_grids{};
    std::array<wxScrollBar*, 2> m_bars{};  // horizontal, vertical
    wxSize m_firstSize;
    bool m_showingRows = false;
    bool m_open = false;
};
