#pragma once
// "任意荷重の割当" (320): beside an embedded sheet with a page of the load cases per direction (321),
// the arbitrary loads assigned to the active page's current case, with "追加(&A)", "修正(&E)" and
// "削除(&D)" through "割り当てる任意荷重の選択" (323).

#include "common/ui/dialogs/loads/assign_anyload_presenter.h"
#include "common/ui/fields/view/field_dialog.h"
#include "common/ui/sheets/view/property_sheet.h"

#include <memory>
#include <string>

class wxChoice;
class wxStaticText;
class wxTextCtrl;

namespace platform {
class FlexGrid;
}

namespace load_dialogs {

// The case page of a direction (CDataAssignAnyloadPG1).
class CDataAssignAnyloadPG1 : public sheets::PropertyPage {
public:
    CDataAssignAnyloadPG1(sheets::Sheet& sheet, int index, AssignAnyloadPresenter& presenter);
    platform::FlexGrid& Grid() { return *m_grid; }
    void Refill(bool keepRow);
    // The page tells the dialog the case row now current: it changed (1040), the page was shown (1041,
    // 1042).
    void SetHost(std::function<void(int caseRow)> caseChanged) { m_caseChanged = std::move(caseChanged); }
    bool IsFilled() const { return m_filled; }

private:
    void OnSetActive() override;

    AssignAnyloadPresenter& m_presenter;
    platform::FlexGrid* m_grid = nullptr;
    wxStaticText* m_count = nullptr;
    bool m_filled = false;
    std::function<void(int)> m_caseChanged;
};

class CDataAssignAnyloadPropSheet : public sheets::EmbeddedSheet {
public:
    CDataAssignAnyloadPropSheet(wxWindow* parent, AssignAnyloadPresenter& presenter);
    CDataAssignAnyloadPG1& CasePage(int index) const { return static_cast<CDataAssignAnyloadPG1&>(Page(index)); }
};

class CAssignAnyloadDlg : protected platform::PresenterFirst<AssignAnyloadPresenter>, public fields::FieldDialog {
public:
    CAssignAnyloadDlg(wxWindow* parent, int abutmentWords = 0);
    // The opener fills Presenter() (loads, pages) and the tab captions before ShowModal.
    AssignAnyloadPresenter& Presenter() { return m_presenter; }
    CDataAssignAnyloadPropSheet& Sheet() { return *m_sheet; }
    platform::FlexGrid& AssignGrid() { return *m_assign; }
    void SetSelector(std::unique_ptr<AnyloadSelector> selector) { m_selector = std::move(selector); }

private:
    bool TransferDataToWindow() override;
    int ActivePage() const;
    int CaseRow(int page) const;
    // The assignments of the case at caseRow (-1: the active page's current one); row current.
    void FillAssignments(int caseRow = -1, int row = -1);
    void UpdateDeleteButton(int row);
    void Apply(int page, const AssignAnyloadPresenter::Outcome& outcome);

    std::unique_ptr<AnyloadSelector> m_selector;
    CDataAssignAnyloadPropSheet* m_sheet = nullptr;
    platform::FlexGrid* m_assign = nullptr;
    bool m_busy = true;
    bool m_filling = false;
    int m_shownCaseRow = -1;  // the case row whose assignments the grid shows
};

// "割り当てる任意荷重の選択" (323).
class CSelectAnyloadDlg : public wxDialog {
public:
    CSelectAnyloadDlg(wxWindow* parent, SelectAnyloadPresenter& presenter);
    platform::FlexGrid& Grid() { return *m_grid; }

private:
    bool TransferDataToWindow() override;
    void ShowChoice();

    SelectAnyloadPresenter& m_presenter;
    platform::FlexGrid* m_grid = nullptr;
    wxTextCtrl* m_description = nullptr;
    wxChoice* m_target = nullptr;
    bool m_filled = false;
};

class DialogAnyloadSelector : public AnyloadSelector {
public:
    explicit DialogAnyloadSelector(wxWindow* parent) : parent_(parent) {}
    bool Select(SelectAnyloadPresenter& choice) override;

private:
    wxWindow* parent_;
};

}  // namespace load_dialogs
