#pragma once
// The verdicts of the column's level-2 check and what opens from them:
//  - CColumnLV2ResultDlg (754): the case grid with a "..." button per case, "ﾚﾎﾟｰﾄ(&R)...";
//  - CCheckResultViewDlg (755): one case's values, verdicts on red, its print mode, the curve;
//  - CCheckReportDlg (757): the notes of the calculation, read only;
//  - CLoadDisplacementDlg (759): the P-δ curve in a window the user can make larger (never smaller
//    than it opens), the drawing area following the window; the curve is the member figures'
//    DrawLoadDisplacementCurve (pier/figures/members/level2/level2_curves.h), as the report draws it.
// What they decide is the presenters' (../column_lv2_result_presenter.h,
// ../check_result_view_presenter.h); the openers fill them before ShowModal.

#include "common/ui/fields/field_editor.h"
#include "common/ui/fields/view/field_dialog.h"
#include "pier/ui/dialogs/level2/check_result_view_presenter.h"
#include "pier/ui/dialogs/level2/column_lv2_result_presenter.h"

#include <wx/dialog.h>

class wxChoice;

namespace figureframe {
class FigureFramePanel;
}
namespace platform {
class FlexGrid;
}

namespace pier {

class CColumnLV2ResultDlg : protected platform::FieldsFirst<fields::FieldEditor>, public fields::FieldDialog {
public:
    CColumnLV2ResultDlg(wxWindow* parent, ColumnLv2ResultPresenter& presenter);
    platform::FlexGrid& Grid() { return *m_grid; }
    // The window that a case's button opens (the real dialog unless a test gives another).
    void SetCaseRunner(ColumnLv2ResultPresenter::CaseRunner runner) { m_runCase = std::move(runner); }

private:
    bool TransferDataToWindow() override;
    bool CheckOnOk() override;

    ColumnLv2ResultPresenter& m_presenter;
    ColumnLv2ResultPresenter::CaseRunner m_runCase;
    platform::FlexGrid* m_grid = nullptr;
};

class CCheckResultViewDlg : protected platform::FieldsFirst<fields::FieldEditor>, public fields::FieldDialog {
public:
    CCheckResultViewDlg(wxWindow* parent, CheckResultViewPresenter& presenter);
    // Runs dialog 755 over parent; true on OK (the presenter then holds the print mode chosen).
    static ColumnLv2ResultPresenter::CaseRunner ShowOver(wxWindow* parent);

private:
    bool TransferDataToWindow() override;

    CheckResultViewPresenter& m_presenter;
    wxChoice* m_printMode = nullptr;
};

class CCheckReportDlg : public wxDialog {
public:
    static constexpr int kIdNotes = 1528;
    CCheckReportDlg(wxWindow* parent, const CColumnEqBasicInfo& basic);
};

class CLoadDisplacementDlg : public wxDialog {
public:
    static constexpr int kIdArea = 1416;
    static constexpr const char* kCaption = "Ｐ－δ関係";
    CLoadDisplacementDlg(wxWindow* parent, const CColumnLevel2Result& result);
    figureframe::FigureFramePanel& Area() { return *m_area; }

private:
    figureframe::FigureFramePanel* m_area = nullptr;
};

}  // namespace pier
