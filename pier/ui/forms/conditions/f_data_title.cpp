#include "pier/ui/forms/conditions/f_data_title.h"

#include "common/ui/dialogs/title_presenter.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/ui/forms/conditions/condition_blocks.h"

namespace pier::ui {

void CFDataTitle::OnInitialUpdate() {
    m_title = Document().GetHeader().GetText();
    CFormBase::OnInitialUpdate();
}

void CFDataTitle::Display() {
    // The edit's limit: a longer title (from a file) shows the part that fits.
    Out().SetText(kTitleEdit, TitlePresenter::Limit(m_title));
}

void CFDataTitle::OnSettings() {
    std::string copy = m_title;
    ExchangeSettings(kTitleDialog, copy,
                     [this](const std::string& edited) {
                         m_title = edited;
                         Document().GetHeader().SetText(edited);
                     },
                     0, false);
}

}  // namespace pier::ui
