#pragma once
// The views of the foundation-type form (652: the picture in its frame, the name below, "設定(&S)")
// and of the pile-reaction form (695: "設定(&S)" with the two settings beside it, the sheet "杭反力"
// over the frame 1836 below).

#include "pier/ui/forms/foundation/f_data_found_type.h"
#include "pier/ui/forms/foundation/f_data_footing_pile_react.h"
#include "pier/ui/forms/view/form_view.h"

class CPSheetPileReact;

namespace pier::ui {

class CFDataFoundTypeView : protected platform::FormFirst<CFDataFoundType>, public FormView {
public:
    CFDataFoundTypeView(wxWindow* parent, FormContext& context);
    CFDataFoundType& Logic() { return m_form; }
};

class CFDataFootingPileReactView : protected platform::FormFirst<CFDataFootingPileReact>, public FormView {
public:
    CFDataFootingPileReactView(wxWindow* parent, FormContext& context);
    CFDataFootingPileReact& Logic() { return m_form; }
    CPSheetPileReact* Sheet() const { return m_sheet; }
    // The form's first display, then the sheet filled and placed on the frame.
    void OnInitialUpdate() override;

private:
    void OnDisplayApplied() override;
    void FillSheet();

    forms::FormOpener& m_opener;
    CPSheetPileReact* m_sheet = nullptr;
};

}  // namespace pier::ui
