/*
 * Shows the foundation type as a picture with its name and lets a picker change it. Display draws
 * from m_type alone, so a new choice has to reach both m_type and the model.
 */
#include "pier/ui/forms/foundation/f_data_found_type.h"

#include "common/pile/stability/safety_results.h"
#include "pier/calc/sketch/pile_draw_build.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/dialogs/structure/body_option_store.h"
#include "pier/ui/dialogs/structure/shape_picker_presenter.h"
#include "pier/ui/forms/foundation/foundation_blocks.h"
#include "pier/ui/forms/structure/shape_forms.h"

namespace pier::ui {

void CFDataFoundType::OnInitialUpdate() {
    // Taken before the base class's initial update, so that whatever it shows already has the
    // model's type.
    m_type = Model().GetFoundationType();
    CFormBase::OnInitialUpdate();
}

void CFDataFoundType::Display() {
    Out().SetText(kPicture, ShapeBitmapName(BitmapOf(m_type)));
    Out().SetText(kTypeText, GetFoundationTypeName(m_type));
}

void CFDataFoundType::OnSettings() {
    PickerValues picked{m_type, 0};
    // OK with a negative value counts as no choice: the model stays untouched and the form is only
    // drawn again.
    if (forms::OpenDialog(Opener(), kFoundationTypeDialog, picked) == forms::kIdOk && picked.value >= 0) {
        m_type = picked.value;
        CTarvoPCalc& model = Model();
        // The type goes in first, because the two steps after it work from the model.
        StoreFoundationType(model, m_type);
        calc::BuildPileDrawElements(model);
        model.CopyPileDataToVolume();
        MarkModified();
        model.ClearCalcDone(ShapePickerPresenter::kFoundationTypeClearMask);
        Context().UpdateAllViews();
    }
    Display();
}

}  // namespace pier::ui
