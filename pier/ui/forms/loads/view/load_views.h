#pragma once
// The views of the load-case (260), assignment (263), superstructure-reaction (261) and
// arbitrary-load (262) forms. The first three embed a display sheet of one page per direction.

#include <array>

#include "pier/ui/forms/loads/f_data_assign_anyload.h"
#include "pier/ui/forms/loads/f_data_calc_case.h"
#include "pier/ui/forms/loads/f_data_set_anyload.h"
#include "pier/ui/forms/loads/f_data_superload.h"
#include "pier/ui/forms/view/form_view.h"

class wxNotebook;
class wxPanel;

namespace platform {
class FlexGrid;
}

namespace forms {
class DisplaySheet;
}

namespace pier::ui {

using forms::DisplaySheet;

// The pages of a direction sheet: each page's panel and grid.
struct DirectionPages {
    DisplaySheet* sheet = nullptr;
    // The sheet's tab control.
    wxNotebook* Book() const;
    std::array<wxPanel*, 2> pages{};
    std::array<platform::FlexGrid*, 2> grids{};
};

class CFDataCalcCaseView : protected platform::FormFirst<CFDataCalcCase>, public FormView {
public:
    CFDataCalcCaseView(wxWindow* parent, FormContext& context);
    CFDataCalcCase& Logic() { return m_form; }
    const DirectionPages& Pages() const { return m_pages; }

private:
    void OnFirstDisplay() override;
    void OnDisplayApplied() override;

    DirectionPages m_pages;
};

class CFDataAssignAnyloadView : protected platform::FormFirst<CFDataAssignAnyload>, public FormView {
public:
    CFDataAssignAnyloadView(wxWindow* parent, FormContext& context);
    CFDataAssignAnyload& Logic() { return m_form; }
    const DirectionPages& Pages() const { return m_pages; }
    platform::FlexGrid* AssignedGrid() const { return m_assigned; }

private:
    void OnFirstDisplay() override;
    void OnDisplayApplied() override;

    DirectionPages m_pages;
    platform::FlexGrid* m_assigned = nullptr;
    // The pages tell the form about a tab switch or a selected case only while they are ready: not
    // while the view fills them.
    bool m_ready = false;
};

class CFDataSuperloadView : protected platform::FormFirst<CFDataSuperload>, public FormView {
public:
    CFDataSuperloadView(wxWindow* parent, FormContext& context);
    CFDataSuperload& Logic() { return m_form; }
    // The second direction's page holds its controls once its tab has come to the front.
    const DirectionPages& Pages() const { return m_pages; }

private:
    void OnFirstDisplay() override;
    void OnDisplayApplied() override;
    // The method, bearing positions and grid of one direction's page.
    void MakeDirectionPage(std::size_t direction);

    DirectionPages m_pages;
};

class CFDataSetAnyloadView : protected platform::FormFirst<CFDataSetAnyload>, public FormView {
public:
    CFDataSetAnyloadView(wxWindow* parent, FormContext& context);
    CFDataSetAnyload& Logic() { return m_form; }
    platform::FlexGrid* Grid() const { return m_grid; }

private:
    platform::FlexGrid* m_grid = nullptr;
};

}  // namespace pier::ui
