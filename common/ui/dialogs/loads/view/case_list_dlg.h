#pragma once
// The load-case list dialogs ("荷重ケースの設定"): an embedded sheet of two case pages over the frame
// 1465, with "追加(&A)...", "修正(&E)...", "削除(&D)", OK and Cancel. CaseListDialog is what the pier's
// dialog (266, direction pages) and the cap beam's (620, vertical and horizontal pages) share; each
// gives its pages.

#include "common/ui/dialogs/loads/calc_case_item_presenter.h"
#include "common/ui/dialogs/loads/calc_case_page.h"
#include "common/ui/dialogs/loads/case_list_logic.h"
#include "common/ui/fields/view/field_dialog.h"
#include "common/ui/sheets/view/property_sheet.h"

#include <array>
#include <functional>
#include <memory>

namespace platform {
class FlexGrid;
}

namespace load_dialogs {

// The item dialog of a variant, run on the case.
class DialogCaseItemEditor : public CaseItemEditor {
public:
    DialogCaseItemEditor(wxWindow* parent, const CaseItemVariant& variant) : parent_(parent), variant_(variant) {}
    bool EditCase(CTarvoCalcCaseBase& calcCase, int page, int mode) override;

private:
    wxWindow* parent_;
    const CaseItemVariant& variant_;
};

class CaseListDialog : protected platform::PresenterFirst<CaseListLogic>, public fields::FieldDialog {
public:
    static constexpr int kIdFrame = 1465;
    // Both list dialogs (the cap beam's item dialog says "荷重ｹｰｽの設定").
    static constexpr const char* kCaption = "荷重ケースの設定";

    CaseListLogic& Logic() { return m_presenter; }
    // The item dialog the buttons run (the real one unless a test gives another).
    void SetEditor(std::unique_ptr<CaseItemEditor> editor) { m_editor = std::move(editor); }

protected:
    CaseListDialog(wxWindow* parent, CaseListLogic::NewCase newCase, const CaseItemVariant& variant,
                   const CaseListIds& ids = kPierCaseListIds);
    // Lays the dialog out around the sheet (created by the derived dialog with this as parent).
    void LayOut(sheets::EmbeddedSheet& sheet, int sheetWidth, int sheetHeight);

    // The pages, as the derived dialog has them.
    virtual int ActivePage() const = 0;
    virtual int CurrentRow(int page) const = 0;
    // The page's rows and count shown again, `row` current (-1: as it is).
    virtual void RefillPage(int page, int row) = 0;

    // The pages' messages: a case row became current or not (1038, 1039); open the current case (1037).
    void OnCaseSelected(bool holdsCase);
    void OnOpenCase();
    void UpdateButtons();

private:
    void Apply(int page, const CaseListLogic::Outcome& outcome);

    const CaseListIds& m_ids;
    std::unique_ptr<CaseItemEditor> m_editor;
};

// One direction page of the pier's load-case sheet (265): "荷重ケース数", its count and the grid.
class CDataCalcCasePG1 : public sheets::PropertyPage {
public:
    CDataCalcCasePG1(sheets::Sheet& sheet, int index, CalcCasePage& logic);
    CalcCasePage& Logic() { return m_logic; }
    platform::FlexGrid& Grid() { return *m_grid; }
    // The rows shown again; row current (-1: the layout's first case).
    void Refill(int row);
    // The page tells its host: a case row became current or not; open the current case.
    void SetHost(std::function<void(bool)> caseSelected, std::function<void()> openCase);

private:
    void OnSetActive() override;
    void TellSelection(int row);

    CalcCasePage& m_logic;
    platform::FlexGrid* m_grid = nullptr;
    wxWindow* m_count = nullptr;
    bool m_filled = false;
    std::function<void(bool)> m_caseSelected;
    std::function<void()> m_openCase;
};

class CDataCalcCasePropSheet : public sheets::EmbeddedSheet {
public:
    CDataCalcCasePropSheet(wxWindow* parent, std::array<CalcCasePage, 2>& pages);
    CDataCalcCasePG1& CasePage(int index) const { return static_cast<CDataCalcCasePG1&>(Page(index)); }
};

// "荷重ケースの設定" (266) of the pier's two directions.
class CCalcCaseListDlg : public CaseListDialog {
public:
    static constexpr int kTemplateId = 266;

    // newCase: a new stability case (the abutment's: a new abutment case, with its ids).
    CCalcCaseListDlg(wxWindow* parent, CaseListLogic::NewCase newCase, const CaseItemVariant& variant = PierCaseItem(),
                     const CaseListIds& ids = kPierCaseListIds);

    // The working lists: the opener puts copies of the cases in before the run.
    CalcCasePage& Page(int direction) { return m_pages[direction != 0 ? 1 : 0]; }
    CDataCalcCasePropSheet& Sheet() { return *m_sheet; }

private:
    bool TransferDataToWindow() override;
    int ActivePage() const override;
    int CurrentRow(int page) const override;
    void RefillPage(int page, int row) override;

    std::array<CalcCasePage, 2> m_pages;
    CDataCalcCasePropSheet* m_sheet = nullptr;
};

}  // namespace load_dialogs
