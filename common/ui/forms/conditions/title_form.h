#pragma once
// The form "表題" of both programs: the design's title, the text of the file header, in a read-only
// edit that holds at most 50 bytes of its Shift-JIS form. The settings button opens the program's
// "表題の設定" (CTitleDlg); OK sets the header's text and marks the document modified. No calculation
// result depends on the title and no other view is updated. Each program names its form, edit and
// dialog ids and gives the header of its document.

#include "common/ui/forms/form_base.h"

#include <string>

class CZWIDInfo;

namespace forms {

class TitleForm : public CFormBase {
public:
    TitleForm(int formId, FormContextBase& context, int titleEdit, const DialogKey& dialog)
        : CFormBase(formId, context), m_titleEdit(titleEdit), m_dialog(dialog) {}
    // The form's copy of the title is taken from the header here.
    void OnInitialUpdate() override;
    void Display() override;
    void OnSettings();

    const std::string& Title() const { return m_title; }

protected:
    // The document's header record, whose text is the title.
    virtual CZWIDInfo& Header() = 0;

private:
    int m_titleEdit;
    DialogKey m_dialog;
    std::string m_title;
};

}  // namespace forms
