#pragma once
// "杭の座標/斜角の設定" (dialog 250, the abutment's 242): the coordinate and the inclination of one pile
// row, opened by the pile arrangement dialog for a row of its grids.

#include "common/ui/dialogs/piles/pile_coordinate_presenter.h"
#include "common/ui/fields/view/field_dialog.h"

class CPileCoordinateDlg : protected platform::PresenterFirst<piles::PileCoordinatePresenter>, public fields::FieldDialog {
public:
    // The opener hands the row in (Presenter().CopyIn) before ShowModal.
    explicit CPileCoordinateDlg(wxWindow* parent, const piles::PileCoordinateTable& table = piles::kPierPileCoordinate);

    piles::PileCoordinatePresenter& Presenter() { return m_presenter; }

private:
    bool TransferDataToWindow() override;
};
