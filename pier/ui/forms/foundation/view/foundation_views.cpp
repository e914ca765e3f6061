#include "pier/ui/forms/foundation/view/foundation_views.h"

#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "common/ui/option_sheets/stability/view/pile_react_sheet.h"
#include "common/ui/sheets/view/sheet_functions.h"
#include "pier/ui/forms/view/form_controls.h"
#include "pier/ui/sheets/stability/pile_react_pages.h"
#include "pier/ui/forms/view/form_registry.h"

namespace pier::ui {

// --- 基礎の形式 ---

CFDataFoundTypeView::CFDataFoundTypeView(wxWindow* parent, FormContext& context)
    : FormFirst(context), FormView(parent, m_form) {
    const int margin = DialogUnitsX(7);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(MakeSettingsButton(this, CFDataFoundType::kSettingsButton), 0, wxALL, margin);
    // The picture in its frame of 78 × 61 dialog units, the name centred below it.
    auto* picture = new wxBoxSizer(wxVERTICAL);
    picture->Add(new ShapePicture(this, CFDataFoundType::kPicture, DialogUnits(78, 61)), 0);
    auto* name = new wxStaticText(this, CFDataFoundType::kTypeText, "", wxDefaultPosition, wxSize(DialogUnitsX(78), -1),
                                  wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
    picture->Add(name, 0, wxTOP | wxEXPAND, 4);
    column->Add(picture, 0, wxLEFT | wxRIGHT | wxBOTTOM, margin);
    SetSizer(column);
    BindButton(CFDataFoundType::kSettingsButton, [this] { m_form.OnSettings(); });
}

// --- 杭反力データ ---

CFDataFootingPileReactView::CFDataFootingPileReactView(wxWindow* parent, FormContext& context)
    : FormFirst(context), FormView(parent, m_form), m_opener(context.Opener()) {
    auto* content = new wxBoxSizer(wxVERTICAL);
    auto* settings = new wxFlexGridSizer(2, wxSize(8, 4));
    settings->Add(MakeLabel(this, "杭頭作用力の取扱"), 0, wxALIGN_CENTER_VERTICAL);
    settings->Add(MakeField(this, CFDataFootingPileReact::kPileHeadForces, 110, false));
    settings->Add(MakeLabel(this, "同一列の杭反力の取扱"), 0, wxALIGN_CENTER_VERTICAL);
    settings->Add(MakeField(this, CFDataFootingPileReact::kSameRow, 110, false));
    content->Add(settings, 0, wxBOTTOM, DialogUnitsX(4));
    // The black frame that the sheet covers.
    content->Add(new wxWindow(this, CFDataFootingPileReact::kSheetFrame, wxDefaultPosition, DialogUnits(300, 150),
                              wxBORDER_SIMPLE),
                 1, wxEXPAND);
    LayOutUnderButton(*this, content, CFDataFootingPileReact::kSettingsButton, nullptr, "設定(&S)", true);
    BindButton(CFDataFootingPileReact::kSettingsButton, [this] { m_form.OnSettings(); });
    // One view per level (the pane keeps it by the level the tab frame chose): at each later click
    // its form prepares the reactions again where the document changed, and the pages are filled
    // anew from the document.
    KeepBetweenClicks();
}

void CFDataFootingPileReactView::OnInitialUpdate() {
    const bool first = m_form.IsFirstDisplay();
    FormView::OnInitialUpdate();
    if (!first) {
        FillSheet();
        m_sheet->RefreshGrids();
        return;
    }
    Layout();
    m_sheet = new CPSheetPileReact(this, kPierPileReactPage, CPSheetPileReact::LaterPages::MadeWhenShown);
    // The pages open the reactions of a case (697, 698) through the form's opener.
    m_sheet->SetRowDialog(PileReactRowDialogs(m_opener));
    FillSheet();
    for (int direction = 0; direction < 2; ++direction)
        sheets::SetPageCaption(*m_sheet, direction, PileReactSheetPresenter::TabCaption(direction));
    sheets::AttachSheetAsChild(*this, *m_sheet);
    sheets::PlaceSheetOverControl(*this, *m_sheet, CFDataFootingPileReact::kSheetFrame);
    m_sheet->RefreshGrids();
    // Each page at no less than its buttons and grid need, the page behind too (the toolkit sizes
    // only the page in front, the other one would keep its first size of a few pixels).
    for (std::size_t page = 0; page < m_sheet->GetBookCtrl()->GetPageCount(); ++page)
        DisplaySheet::LayOutPage(*m_sheet->GetBookCtrl()->GetPage(page));
}

void CFDataFootingPileReactView::FillSheet() {
    m_form.FillPages(m_sheet->Presenter(), 0);
    m_form.PagesFilled();
}

void CFDataFootingPileReactView::OnDisplayApplied() {
    if (m_sheet == nullptr || !m_form.PagesStale()) return;
    FillSheet();
    m_sheet->RefreshGrids();
}

ZW_REGISTER_FORM(CFDataFoundType::kFormId, CFDataFoundTypeView);
ZW_REGISTER_FORM(CFDataFootingPileReact::kFormId, CFDataFootingPileReactView);

}  // namespace pier::ui
