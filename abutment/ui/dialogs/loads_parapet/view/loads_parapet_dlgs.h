/*
 * Gives seven modal dialogs one common shape. Each inherits its presenter through PresenterFirst
 * and the window behaviour from FieldDialog, in that order, because C++ constructs bases as they
 * are listed and the window's constructor already receives the presenter's fields. Swapping the
 * two bases would hand over fields that are not built yet.
 */
#pragma once
// The windows of the abutment's overload, approach-slab, parapet seat, T-load and fall-prevention
// device dialogs: thin views over their presenters (../overload_presenters.h, ../approach_slab_presenters.h,
// ../parapet_presenters.h). Each opener hands the values in through Presenter().CopyIn before
// ShowModal and takes Presenter().Result() after wxID_OK; the dialogs register under their class
// names in loads_parapet_dlgs.cpp.

#include "abutment/ui/dialogs/loads_parapet/approach_slab_presenters.h"
#include "abutment/ui/dialogs/loads_parapet/overload_presenters.h"
#include "abutment/ui/dialogs/loads_parapet/parapet_presenters.h"
#include "common/ui/fields/view/field_dialog.h"
#include "platform/core/built_first.h"

class wxFlexGridSizer;
class wxTextCtrl;

namespace abutment::ui {

// Opened by COverloadDlg::OnWidth with that dialog as parent, and not registered for openers by
// class name.
class COverloadWidthDlg : protected platform::PresenterFirst<OverloadWidthPresenter>, public fields::FieldDialog {
public:
    explicit COverloadWidthDlg(wxWindow* parent);
    // The reference lives as long as the dialog, so results must be read before the dialog goes
    // out of scope.
    OverloadWidthPresenter& Presenter() { return m_presenter; }

private:
    bool TransferDataToWindow() override;
};

class COverloadDlg : protected platform::PresenterFirst<OverloadPresenter>, public fields::FieldDialog {
public:
    explicit COverloadDlg(wxWindow* parent);
    OverloadPresenter& Presenter() { return m_presenter; }

private:
    bool TransferDataToWindow() override;
    // Sets the width button's state; also called by OnWidthRule after a new choice.
    void AfterOpen() override;
    void OnWidthRule(wxCommandEvent& event);
    void OnWidth(wxCommandEvent& event);
};

class CCushionSlabForceDlg : protected platform::PresenterFirst<CushionSlabForcePresenter>, public fields::FieldDialog {
public:
    explicit CCushionSlabForceDlg(wxWindow* parent);
    CushionSlabForcePresenter& Presenter() { return m_presenter; }

private:
    bool TransferDataToWindow() override;
    // Refreshes the derived span on OK and lets the dialog close.
    bool CheckOnOk() override;
    void ShowSpan();
};

class CCushionForceInputDlg : protected platform::PresenterFirst<CushionForceInputPresenter>, public fields::FieldDialog {
public:
    explicit CCushionForceInputDlg(wxWindow* parent);
    CushionForceInputPresenter& Presenter() { return m_presenter; }

private:
    bool TransferDataToWindow() override;
};

// Mixes editable sizes with read-only ones; which is which follows from the fields the presenter
// has.
class CParapetSeatDlg : protected platform::PresenterFirst<ParapetSeatPresenter>, public fields::FieldDialog {
public:
    explicit CParapetSeatDlg(wxWindow* parent);
    ParapetSeatPresenter& Presenter() { return m_presenter; }

private:
    bool TransferDataToWindow() override;
    // Also runs as the presenter's callback after a check, so the controls must exist by then.
    void ShowExplanation();
};

class CParapetTLoadDlg : protected platform::PresenterFirst<ParapetTLoadPresenter>, public fields::FieldDialog {
public:
    explicit CParapetTLoadDlg(wxWindow* parent);
    ParapetTLoadPresenter& Presenter() { return m_presenter; }

private:
    bool TransferDataToWindow() override;
    // Enables each edit together with its label, symbol and unit.
    void AfterOpen() override;
    void OnAutoSet(wxCommandEvent& event);
};

class CFallingBridgeUnitDlg : protected platform::PresenterFirst<FallingBridgeUnitPresenter>, public fields::FieldDialog {
public:
    explicit CFallingBridgeUnitDlg(wxWindow* parent);
    FallingBridgeUnitPresenter& Presenter() { return m_presenter; }

private:
    bool TransferDataToWindow() override;
    // Greys the rows that the presenter reports as not open.
    void AfterOpen() override;
};

}  // namespace abutment::ui
