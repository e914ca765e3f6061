#pragma once
// CFDataAssignAnyload (form 263, item "任意荷重の割当"): beside the load cases of both directions
// (two display pages) the arbitrary loads assigned to the selected case. Showing the other page or
// selecting another case refills the assigned loads. "設定(&S)" opens "任意荷重の割当".

#include "pier/ui/forms/form_base.h"
#include "pier/ui/forms/loads/case_pages.h"

namespace pier::ui {

class CFDataAssignAnyload : public CFormBase {
public:
    static constexpr int kFormId = 263;
    static constexpr int kSettingsButton = 1456, kSheetPlaceholder = 1523, kAssignedGrid = 1524, kCaseGrid = 1473;
    static constexpr int kClearMask = 0xFFF;
    static constexpr const char* kNoLoads = "任意荷重が設定されていません";

    explicit CFDataAssignAnyload(FormContext& context) : CFormBase(kFormId, context) {}
    void OnUpdate() override {
        if (!IsFirstDisplay()) Display();
    }
    // Both case grids set up and filled, the assigned-load grid filled for the current case.
    void Display() override;
    void OnSettings();

    // The user showed the page (a tab switch): its current case's loads are shown.
    void OnPageShown(int page);
    // The user selected a row of a page's case grid.
    void OnCaseSelected(int page, int gridRow);

    // The assigned loads of case row caseRow (from 0) of the direction, rows first..last (from 0);
    // -1: the shown page, its current case, all rows.
    void FillAssignedLoads(int direction = -1, int caseRow = -1, int first = -1, int last = -1);

    const FormDisplay& Page(int direction) const { return m_pages[direction != 0 ? 1 : 0]; }
    const GridCells& AssignedGrid() const { return Shown().Grid(); }
    int ActivePage() const { return m_activePage; }

private:
    void SetupAssignedGrid();

    CasePages m_pages;
    int m_activePage = 0;
};

}  // namespace pier::ui
