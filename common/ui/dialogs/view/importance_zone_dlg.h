#pragma once
// "重要度/地域区分/地盤種別": the seismic zone with its factor cZ and the ground type
// (CImportanceZoneDlg, dialog 801, editions 3 and 4), and in the older twin also the importance class
// with its factor cI (CImportanceZoneOldDlg, dialog 735, editions 0 to 2). The factors show at once
// when the choice changes. OK and Cancel check nothing.

#include "common/ui/dialogs/importance_zone_presenter.h"

#include <wx/dialog.h>

class wxChoice;

class CImportanceZoneBaseDlg : public wxDialog {
public:
    ImportanceZonePresenter& Presenter() { return m_presenter; }

protected:
    CImportanceZoneBaseDlg(wxWindow* parent, bool withImportance);

private:
    bool TransferDataToWindow() override;
    void ShowFactors();
    void OnChoice(wxCommandEvent& event);

    ImportanceZonePresenter m_presenter;
};

class CImportanceZoneDlg : public CImportanceZoneBaseDlg {
public:
    static constexpr int kTemplateId = 801;
    explicit CImportanceZoneDlg(wxWindow* parent) : CImportanceZoneBaseDlg(parent, false) {}
};

class CImportanceZoneOldDlg : public CImportanceZoneBaseDlg {
public:
    static constexpr int kTemplateId = 735;
    explicit CImportanceZoneOldDlg(wxWindow* parent) : CImportanceZoneBaseDlg(parent, true) {}
};
