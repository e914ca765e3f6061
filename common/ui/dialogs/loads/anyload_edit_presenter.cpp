/*
 * Edits one arbitrary load on a private copy taken by CopyIn, which the setters, TakeName and
 * OnFormSettings then change. The caller's load stays as it was until CopyOut runs, so leaving
 * that call out is all a cancel needs.
 */
#include "common/ui/dialogs/loads/anyload_edit_presenter.h"

#include "common/ui/dialogs/loads/anyload_words.h"
#include "common/ui/dialogs/loads/calc_case_item_presenter.h"
#include "common/ui/dialogs/loads/list_rules.h"
#include "common/ui/fields/field_text.h"
#include "platform/core/message_service.h"

namespace load_dialogs {

void AnyloadEditPresenter::CopyIn(const CAnyloadInfo& load, int mode) {
    load_ = load;
    mode_ = mode;
}

// Copies field by field because the target's m_nReserved must survive: the form re-points
// assignments by it. A newly editable field has to be added here too, or its edit is lost on OK.
void AnyloadEditPresenter::CopyOut(CAnyloadInfo& load) const {
    load.m_dValues = load_.m_dValues;
    load.m_strName = load_.m_strName;
    load.m_nDirectionRule = load_.m_nDirectionRule;
    load.m_nWaterCondition = load_.m_nWaterCondition;
    load.m_nLoadingState = load_.m_nLoadingState;
    load.m_nOnColumnPart = load_.m_nOnColumnPart;
    load.m_nTarget = load_.m_nTarget;
    load.m_nLoadForm = load_.m_nLoadForm;
}

std::string AnyloadEditPresenter::Caption() const { return ModeCaption(kCaption, mode_); }

bool AnyloadEditPresenter::OnFormSettings(AnyloadFormEditor& editor) {
    CAnyloadInfo copy = load_;
    if (!editor.EditForm(copy)) return false;
    load_.m_nLoadForm = copy.m_nLoadForm;
    load_.m_dValues = copy.m_dValues;
    return true;
}

bool AnyloadEditPresenter::TakeName(const std::string& text) {
    if (!fields::CheckStorableCharacters(text)) return false;
    // The limit counts bytes, not characters, and load_ takes the text only after both checks, so
    // a refused name leaves the old one.
    if (!fields::FitsByteLimit(text, kNameLimit)) {
        platform::ShowMessage(CalcCaseItemPresenter::NameLimitMessage(kNameLimit), platform::MessageIcon::Warning);
        return false;
    }
    load_.m_strName = text;
    return true;
}

const char* AnyloadEditPresenter::FormName() const { return AnyloadFormWord(load_.m_nLoadForm); }

int AnyloadEditPresenter::SmallPictureOf(int form) {
    // Indexed by form number: form 0 gives 308, form 5 gives 303, and a number outside 0 to 5
    // gives 0.
    static constexpr std::array<int, 6> kPictures{308, 304, 305, 306, 307, 303};
    return form >= 0 && form < 6 ? kPictures[static_cast<std::size_t>(form)] : 0;
}

int AnyloadEditPresenter::PictureId() const { return SmallPictureOf(load_.m_nLoadForm); }

}  // namespace load_dialogs
