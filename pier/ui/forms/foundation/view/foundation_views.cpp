#include "pier/ui/forms/foundation/view/foundation_views.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

#include "pier/ui/forms/view/form_controls.h"
#include "pier/ui/forms/view/form_registry.h"

namespace pier::ui {

// --- 基礎の形式 ---

CFDataFoundTypeView::CFDataFoundTypeView(wxWindow* parent, FormContext& context)
    : FormView(parent, m_form), m_form(context) {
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
    : EmbeddingFormView(parent, m_form, CFDataFootingPileReact::kSheetFrame), m_form(context) {
    auto* settings = new wxFlexGridSizer(2, wxSize(8, 4));
    settings->Add(MakeLabel(this, "杭頭作用力の取扱"), 0, wxALIGN_CENTER_VERTICAL);
    settings->Add(MakeField(this, CFDataFootingPileReact::kPileHeadForces, 110, false));
    settings->Add(MakeLabel(this, "同一列の杭反力の取扱"), 0, wxALIGN_CENTER_VERTICAL);
    settings->Add(MakeField(this, CFDataFootingPileReact::kSameRow, 110, false));
    LayOut(CFDataFootingPileReact::kSettingsButton, settings, 300, 160, true);
    BindButton(CFDataFootingPileReact::kSettingsButton, [this] { m_form.OnSettings(); });
}

ZW_REGISTER_FORM(CFDataFoundType::kFormId, CFDataFoundTypeView);
ZW_REGISTER_FORM(CFDataFootingPileReact::kFormId, CFDataFootingPileReactView);

}  // namespace pier::ui
