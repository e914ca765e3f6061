/*
 * Builds the view of the footing's inertia data, a settings button over an embedded sheet with one
 * page per direction, and registers it along with the two level-2 reaction views. The first
 * initial update creates the sheet, copies both pages in and places it; later displays hand the
 * current pages to that same sheet.
 */
#include "pier/ui/forms/footing/view/footing_level2_views.h"

#include "pier/ui/forms/view/form_registry.h"
#include "pier/ui/sheets/inertia/view/inertia_sheets.h"

namespace pier::ui {

CFDataFootingEqInfoView::CFDataFootingEqInfoView(wxWindow* parent, FormContext& context)
    : FormFirst(context), FormView(parent, m_form) {
    LayOutSheetUnderButton(*this, CFDataFootingEqInfo::kSheetPlaceholder, 300, 190, CFDataFootingEqInfo::kSettingsButton);
    BindButton(CFDataFootingEqInfo::kSettingsButton, [this] { m_form.OnSettings(); });
    // The sheet's pages are filled from the model at every initial update and shown again.
    KeepBetweenClicks();
}

void CFDataFootingEqInfoView::OnInitialUpdate() {
    const bool first = m_form.IsFirstDisplay();
    FormView::OnInitialUpdate();
    if (!first) return;
    // The placeholder needs its final size before the sheet is placed over it.
    Layout();
    m_sheet = new CPSheetFootingEQInfoF2(this);
    for (int direction = 0; direction < 2; ++direction)
        m_sheet->Presenter().CopyIn(direction, m_form.Pages()[static_cast<std::size_t>(direction)]);
    m_sheet->PlaceOver(*this, CFDataFootingEqInfo::kSheetPlaceholder);
}

void CFDataFootingEqInfoView::OnDisplayApplied() {
    // The first display comes before the sheet exists; OnInitialUpdate copies the pages in
    // afterwards.
    if (m_sheet == nullptr) return;
    for (int direction = 0; direction < 2; ++direction)
        m_sheet->Redisplay(direction, m_form.Pages()[static_cast<std::size_t>(direction)]);
}

ZW_REGISTER_FORM(CFDataFootingEqInfo::kFormId, CFDataFootingEqInfoView);
ZW_REGISTER_FORM(CFDataFootingLV2FoundReact::kFormId, CFDataFootingLV2FoundReactView);
ZW_REGISTER_FORM(CFDataFootingLV2FoundReactH14::kFormId, CFDataFootingLV2FoundReactH14View);

}  // namespace pier::ui
