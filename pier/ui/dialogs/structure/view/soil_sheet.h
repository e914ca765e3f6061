#pragma once
// "上載土の設定": the shared surcharge soil sheet (common/ui/dialogs/structure/view/soil_sheet.h) on
// the pier's three pages, 395 pixels wide. The opener copies the model's soil data into Presenter()
// before ShowModal and stores Presenter().Result() after OK.

#include "common/ui/dialogs/structure/view/soil_sheet.h"
#include "pier/ui/dialogs/structure/soil_sheet_presenter.h"

namespace pier::ui {

using structure_dialogs::CDataSoilPG1;
using structure_dialogs::CDataSoilPG2;
using structure_dialogs::CDataSoilPG3;

class CDataSoilPropSheet : protected platform::PresenterFirst<SoilSheetPresenter>, public structure_dialogs::SoilPropSheet {
public:
    explicit CDataSoilPropSheet(wxWindow* parent)
        : SoilPropSheet(parent, m_presenter.ShapePage(), m_presenter.HeightPage(), m_presenter.InertiaPage(),
                        PierSoilSheetTable()) {
        FinishSheet(SoilSheetPresenter::kWidth);
        // The first page's shape reached the others: their states follow.
        m_presenter.SetShapeListener([this] { ShowPageStates(); });
    }

    SoilSheetPresenter& Presenter() { return m_presenter; }
};

}  // namespace pier::ui
