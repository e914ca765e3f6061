#pragma once
// CFDataTitle (form 150, item "表題"): the design's title in edit 1146; "設定(&S)" opens "表題の設定"
// (CTitleDlg 155). The form's logic is both programs' (common/ui/forms/conditions/title_form.h).

#include "common/ui/forms/conditions/title_form.h"
#include "pier/ui/forms/form_base.h"

namespace pier::ui {

class CFDataTitle : public forms::TitleForm {
public:
    static constexpr int kFormId = 150;
    static constexpr int kTitleEdit = 1146, kTitleLabel = 1175, kSettingsButton = 1377;

    explicit CFDataTitle(FormContext& context);

private:
    CZWIDInfo& Header() override;

    FormContext& m_context;
};

}  // namespace pier::ui
