#pragma once
// CFDataTitle (form 150, item "表題"): the design's title, the text field of the file header, in a
// read-only edit that holds at most 50 bytes of its Shift-JIS form. "設定(&S)" opens "表題の設定";
// OK sets the document's title and marks it modified. No calculation result depends on the title.

#include <string>

#include "pier/ui/forms/form_base.h"

namespace pier::ui {

class CFDataTitle : public CFormBase {
public:
    static constexpr int kFormId = 150;
    static constexpr int kTitleEdit = 1146, kTitleLabel = 1175, kSettingsButton = 1377;

    explicit CFDataTitle(FormContext& context) : CFormBase(kFormId, context) {}
    // The form's copy of the title is taken from the document here.
    void OnInitialUpdate() override;
    void Display() override;
    void OnSettings();

    const std::string& Title() const { return m_title; }

private:
    std::string m_title;
};

}  // namespace pier::ui
