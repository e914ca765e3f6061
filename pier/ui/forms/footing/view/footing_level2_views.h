#pragma once
// The views of the footing's level-2 data forms: the superstructure inertia data (456) and the
// level-2 foundation reactions (682, 793), each "設定(&S)" over its embedded sheet.

#include "pier/ui/forms/footing/footing_level2_forms.h"
#include "pier/ui/forms/footing/view/embedding_form_view.h"
#include "pier/ui/forms/view/form_controls.h"

namespace pier {
class CPSheetFootingEQInfoF2;
}

namespace pier::ui {

class CFDataFootingEqInfoView : protected platform::FormFirst<CFDataFootingEqInfo>, public FormView {
public:
    CFDataFootingEqInfoView(wxWindow* parent, FormContext& context);
    CFDataFootingEqInfo& Logic() { return m_form; }
    CPSheetFootingEQInfoF2* Sheet() const { return m_sheet; }
    // The form's first display, then the sheet given the pages and placed over 1221.
    void OnInitialUpdate() override;

private:
    void OnDisplayApplied() override;

    CPSheetFootingEQInfoF2* m_sheet = nullptr;
};

template <class TForm>
class CFootingFoundReactView : protected platform::FormFirst<TForm>, public EmbeddingFormView {
protected:
    using platform::FormFirst<TForm>::m_form;

public:
    CFootingFoundReactView(wxWindow* parent, FormContext& context)
        : platform::FormFirst<TForm>(context), EmbeddingFormView(parent, m_form, TForm::kSheetPlaceholder) {
        LayOutSheetUnderButton(*this, TForm::kSheetPlaceholder, 300, 160, TForm::kSettingsButton);
        BindButton(TForm::kSettingsButton, [this] { m_form.OnSettings(); });
    }
    TForm& Logic() { return m_form; }

private:
    const forms::DialogKey& SheetKey() override { return m_form.DisplaySheet(); }
    forms::DialogBlock SheetBlock() override { return forms::DialogBlock(m_form.Sheet()); }
};

using CFDataFootingLV2FoundReactView = CFootingFoundReactView<CFDataFootingLV2FoundReact>;
using CFDataFootingLV2FoundReactH14View = CFootingFoundReactView<CFDataFootingLV2FoundReactH14>;

}  // namespace pier::ui
