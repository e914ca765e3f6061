#pragma once
// The column's seismic data edited in grids: "橋の固有周期" (359), "断面補正係数" (785),
// "上部構造の慣性力作用位置" (768) and "等価水平震度" (363). The opener fills the presenter
// (Presenter().CopyIn(...)) before ShowModal and reads Presenter().Result() after wxID_OK.

#include "common/ui/dialogs/grid/view/edit_grid_dlg.h"
#include "pier/ui/dialogs/column/equivalent_kh_presenter.h"
#include "pier/ui/dialogs/column/inertia_position_presenter.h"
#include "pier/ui/dialogs/column/natural_period_presenter.h"
#include "pier/ui/dialogs/column/section_correction_presenter.h"

namespace pier {

class CNaturalPeriodDlg : protected platform::PresenterFirst<NaturalPeriodPresenter>, public CEditGridDlg {
public:
    explicit CNaturalPeriodDlg(wxWindow* parent);
    NaturalPeriodPresenter& Presenter() { return m_presenter; }
};

class CSectionCorrectionDlg : protected platform::PresenterFirst<SectionCorrectionPresenter>, public CEditGridDlg {
public:
    // editable 0: the display mode of the column option form ("閉じる" alone).
    explicit CSectionCorrectionDlg(wxWindow* parent, bool editable = true);
    SectionCorrectionPresenter& Presenter() { return m_presenter; }
};

class CInertiaPositionDlg : protected platform::PresenterFirst<InertiaPositionPresenter>, public CEditGridDlg {
public:
    explicit CInertiaPositionDlg(wxWindow* parent);
    InertiaPositionPresenter& Presenter() { return m_presenter; }
};

class CEquivalentKhDlg : protected platform::PresenterFirst<EquivalentKhPresenter>, public CEditGridDlg {
public:
    explicit CEquivalentKhDlg(wxWindow* parent);
    EquivalentKhPresenter& Presenter() { return m_presenter; }

private:
    bool TransferDataToWindow() override;
};

}  // namespace pier
