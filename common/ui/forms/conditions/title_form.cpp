#include "common/ui/forms/conditions/title_form.h"

#include "common/model/document/zwid_info.h"
#include "common/ui/dialogs/title_presenter.h"

namespace forms {

void TitleForm::OnInitialUpdate() {
    m_title = Header().GetText();
    CFormBase::OnInitialUpdate();
}

void TitleForm::Display() {
    // The edit's limit: of a longer title (from a file) the edit shows as much as fits.
    Out().SetText(m_titleEdit, TitlePresenter::Limit(m_title));
}

void TitleForm::OnSettings() {
    std::string copy = m_title;
    ExchangeSettings(m_dialog, copy,
                     [this](const std::string& edited) {
                         m_title = edited;
                         Header().SetText(edited);
                     },
                     0, false);
}

}  // namespace forms
