#include "pier/ui/forms/loads/view/load_views.h"

#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include "common/model/text/name_tables.h"
#include "common/ui/sheets/view/sheet_functions.h"
#include "pier/ui/forms/view/form_controls.h"
#include "pier/ui/forms/view/form_registry.h"
#include "pier/ui/forms/view/grid_view.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

namespace pier::ui {

wxNotebook* DirectionPages::Book() const { return sheet != nullptr ? sheet->GetBookCtrl() : nullptr; }

namespace {

// A grid of the load forms: equal headings join; equal cells of the cases (two cases of one name)
// stay apart.
platform::FlexGrid* MakeLoadGrid(wxWindow* parent, int id, int width, int height) {
    platform::FlexGrid* grid = MakeSummaryGrid(parent, id, width, height);
    grid->SetMergeFixedOnly(true);
    return grid;
}

// The two direction pages of a case sheet: "荷重ケース数" with its count over the case grid.
void MakeCasePages(wxWindow& form, DirectionPages& pages, int gridId, int placeholder) {
    pages.sheet = new DisplaySheet(&form);
    for (std::size_t direction = 0; direction < 2; ++direction) {
        wxPanel* page = pages.sheet->NewPage(GetDirectionName(static_cast<int>(direction), 1));
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        auto* count = new wxBoxSizer(wxHORIZONTAL);
        count->Add(MakeLabel(page, "荷重ケース数"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
        count->Add(MakeField(page, kCaseCountControl, 30));
        sizer->Add(count, 0, wxALL, 4);
        pages.grids[direction] = MakeLoadGrid(page, gridId, 170, 80);
        sizer->Add(pages.grids[direction], 1, wxALL | wxEXPAND, 4);
        page->SetSizer(sizer);
        pages.pages[direction] = page;
    }
    pages.sheet->PlaceIn(form, placeholder);
}

// The pages show what the form wrote for them; the case grids select the form's current row.
template <class Form>
void ApplyPages(const Form& form, DirectionPages& pages, bool selectRow) {
    if (pages.sheet == nullptr) return;
    for (std::size_t direction = 0; direction < 2; ++direction) {
        if (pages.grids[direction] == nullptr) continue;  // a page not made yet
        const FormDisplay& page = form.Page(static_cast<int>(direction));
        ApplyDisplayTo(page, *pages.pages[direction]);
        ApplyGridCells(page.Grid(), *pages.grids[direction]);
        const int row = page.Grid().Row();
        if (selectRow && row >= page.Grid().FixedRows() && row < page.Grid().Rows())
            pages.grids[direction]->SetGridCursor(row, 1);
    }
}

}  // namespace

// --- 荷重ケース ---

CFDataCalcCaseView::CFDataCalcCaseView(wxWindow* parent, FormContext& context)
    : FormFirst(context), FormView(parent, m_form) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(MakePlaceholder(this, CFDataCalcCase::kSheetPlaceholder, 190, 120), 1, wxEXPAND);
    LayOutOverButton(*this, sizer, CFDataCalcCase::kSettingsButton, DialogUnitsX(7));
    BindButton(CFDataCalcCase::kSettingsButton, [this] { m_form.OnSettings(); });
    // Its form writes both directions' counts and case grids from the document at every display.
    KeepBetweenClicks();
}

void CFDataCalcCaseView::OnFirstDisplay() {
    MakeCasePages(*this, m_pages, CFDataCalcCase::kCaseGrid, CFDataCalcCase::kSheetPlaceholder);
}

void CFDataCalcCaseView::OnDisplayApplied() { ApplyPages(m_form, m_pages, false); }

ZW_REGISTER_FORM(CFDataCalcCase::kFormId, CFDataCalcCaseView);

// --- 任意荷重の割当 ---

CFDataAssignAnyloadView::CFDataAssignAnyloadView(wxWindow* parent, FormContext& context)
    : FormFirst(context), FormView(parent, m_form) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(MakePlaceholder(this, CFDataAssignAnyload::kSheetPlaceholder, 150, 130), 1, wxEXPAND | wxRIGHT, 8);
    m_assigned = MakeLoadGrid(this, CFDataAssignAnyload::kAssignedGrid, 170, 130);
    row->Add(m_assigned, 1, wxEXPAND);
    SetSummaryGrid(m_assigned);
    LayOutOverButton(*this, row, CFDataAssignAnyload::kSettingsButton, DialogUnitsX(7), true);
    BindButton(CFDataAssignAnyload::kSettingsButton, [this] { m_form.OnSettings(); });
    // Its form fills both case grids and the assigned loads from the document at every display
    // (the shown tab and its first case, the tab the user last chose).
    KeepBetweenClicks();
}

void CFDataAssignAnyloadView::OnFirstDisplay() {
    MakeCasePages(*this, m_pages, CFDataAssignAnyload::kCaseGrid, CFDataAssignAnyload::kSheetPlaceholder);
    m_pages.Book()->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [this](wxBookCtrlEvent& event) {
        event.Skip();
        if (!m_ready || event.GetEventObject() != m_pages.Book()) return;
        m_form.OnPageShown(event.GetSelection());
        ApplyDisplay();
    });
    for (int page = 0; page < 2; ++page) {
        m_pages.grids[static_cast<std::size_t>(page)]->OnCurrentCellChanged([this, page](int row, int) {
            if (!m_ready) return;
            m_form.OnCaseSelected(page, row);
            // The view refreshes after the grid has moved its cursor.
            CallAfter([this] { ApplyDisplay(); });
        });
    }
}

void CFDataAssignAnyloadView::OnDisplayApplied() {
    m_ready = false;
    ApplyPages(m_form, m_pages, true);
    m_ready = true;
}

ZW_REGISTER_FORM(CFDataAssignAnyload::kFormId, CFDataAssignAnyloadView);

// --- 上部工反力 ---

CFDataSuperloadView::CFDataSuperloadView(wxWindow* parent, FormContext& context)
    : FormFirst(context), FormView(parent, m_form) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(MakePlaceholder(this, CFDataSuperload::kSheetPlaceholder, 300, 150), 1, wxEXPAND);
    LayOutOverButton(*this, sizer, CFDataSuperload::kSettingsButton, DialogUnitsX(7));
    BindButton(CFDataSuperload::kSettingsButton, [this] { m_form.OnSettings(); });
    // A sheet of two pages with a grid each; the form takes each page's state from the model at
    // every initial update.
    KeepBetweenClicks();
}

void CFDataSuperloadView::OnFirstDisplay() {
    m_pages.sheet = new DisplaySheet(this);
    for (std::size_t direction = 0; direction < 2; ++direction)
        m_pages.pages[direction] = m_pages.sheet->NewPage(GetDirectionName(static_cast<int>(direction), 1));
    // The first direction's page is made with the sheet, so that the sheet takes the size it needs
    // (the second's is alike); the second's when its tab first comes to the front. Most showings of
    // the form show only the first, and a page's grid and fields cost a fifth of the form's first
    // showing.
    MakeDirectionPage(0);
    m_pages.sheet->PlaceIn(*this, CFDataSuperload::kSheetPlaceholder);
    m_pages.sheet->MakeWhenFirstShown(
        1, [this] { return m_pages.grids[1] != nullptr; },
        [this] {
            MakeDirectionPage(1);
            ApplyDisplay();
        });
}

void CFDataSuperloadView::MakeDirectionPage(std::size_t direction) {
    wxPanel* page = m_pages.pages[direction];
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* method = new wxBoxSizer(wxHORIZONTAL);
    method->Add(MakeLabel(page, "入力方法"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    method->Add(MakeField(page, CFDataSuperload::kMethodText, 90, false));
    sizer->Add(method, 0, wxALL, 4);
    auto* bearings = new wxFlexGridSizer(6, wxSize(6, 3));
    const struct {
        const char* label;
        int labelId, value, unit;
    } fields[] = {{"支承１ Ｘ", 1054, CFDataSuperload::kX1, 1065}, {"支承１ Ｙ", 1061, CFDataSuperload::kY1, 1069},
                  {"支承２ Ｘ", 1047, CFDataSuperload::kX2, 1972}, {"支承２ Ｙ", 1072, CFDataSuperload::kY2, 1057}};
    for (const auto& f : fields) {
        bearings->Add(MakeLabel(page, f.label, f.labelId), 0, wxALIGN_CENTER_VERTICAL);
        bearings->Add(MakeField(page, f.value, 45));
        bearings->Add(MakeLabel(page, "m", f.unit), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 12);
    }
    sizer->Add(bearings, 0, wxALL, 4);
    m_pages.grids[direction] = MakeLoadGrid(page, CFDataSuperload::kGrid, 290, 90);
    sizer->Add(m_pages.grids[direction], 1, wxALL | wxEXPAND, 4);
    page->SetSizer(sizer);
    // A page made after the sheet was placed lays out at the size the sheet gave it.
    if (m_pages.sheet->IsShown()) page->Layout();
}

void CFDataSuperloadView::OnDisplayApplied() { ApplyPages(m_form, m_pages, false); }

ZW_REGISTER_FORM(CFDataSuperload::kFormId, CFDataSuperloadView);

// --- 任意荷重の作成 ---

CFDataSetAnyloadView::CFDataSetAnyloadView(wxWindow* parent, FormContext& context)
    : FormFirst(context), FormView(parent, m_form) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* count = new wxBoxSizer(wxHORIZONTAL);
    count->Add(MakeLabel(this, "任意荷重数"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    count->Add(MakeField(this, CFDataSetAnyload::kCount, 30));
    sizer->Add(count, 0, wxBOTTOM, 4);
    m_grid = MakeLoadGrid(this, CFDataSetAnyload::kGrid, 300, 110);
    sizer->Add(m_grid, 1, wxEXPAND);
    SetSummaryGrid(m_grid);
    LayOutOverButton(*this, sizer, CFDataSetAnyload::kSettingsButton, DialogUnitsX(7), true);
    BindButton(CFDataSetAnyload::kSettingsButton, [this] { m_form.OnSettings(); });
}

ZW_REGISTER_FORM(CFDataSetAnyload::kFormId, CFDataSetAnyloadView);

}  // namespace pier::ui
