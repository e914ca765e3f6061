#pragma once
// The views of the foundation-type form (652: the picture in its frame, the name below, "設定(&S)")
// and of the pile-reaction form (695: "設定(&S)" with the two settings beside it, the sheet "杭反力"
// over the frame 1836 below).

#include "pier/ui/forms/footing/view/embedding_form_view.h"
#include "pier/ui/forms/foundation/f_data_found_type.h"
#include "pier/ui/forms/foundation/f_data_footing_pile_react.h"
#include "pier/ui/forms/foundation/foundation_blocks.h"
#include "pier/ui/forms/view/form_view.h"

namespace pier::ui {

class CFDataFoundTypeView : public FormView {
public:
    CFDataFoundTypeView(wxWindow* parent, FormContext& context);
    CFDataFoundType& Logic() { return m_form; }

private:
    CFDataFoundType m_form;
};

class CFDataFootingPileReactView : public EmbeddingFormView {
public:
    CFDataFootingPileReactView(wxWindow* parent, FormContext& context);
    CFDataFootingPileReact& Logic() { return m_form; }

private:
    const DialogKey& SheetKey() override { return kPileReactSheet; }
    DialogBlock SheetBlock() override { return DialogBlock(m_form.Sheet()); }

    CFDataFootingPileReact m_form;
};

}  // namespace pier::ui
