#pragma once
// "スターラップの配筋の決定" (dialog 429; the abutment's 412 "斜引張鉄筋の配筋の決定"): bar, legs and
// spacing of the chosen arrangement, edited in place, with Aw against Awn and Awmin. OK (after the
// field being edited has passed) ends with wxID_OK; "選択に戻る" ends with wxID_CANCEL, no question.

#include "common/ui/dialogs/shear/stirrup_decide_presenter.h"
#include "common/ui/fields/view/field_dialog.h"

class wxChoice;

class CStirrupDecideDlg : protected platform::PresenterFirst<StirrupDecidePresenter>, public fields::FieldDialog {
public:
    // The opener sets the design (Presenter().SetDesign) before ShowModal.
    explicit CStirrupDecideDlg(wxWindow* parent, const StirrupDecideLayout& layout = kPierStirrupDecide);

    StirrupDecidePresenter& Presenter() { return m_presenter; }

private:
    bool TransferDataToWindow() override;
    void ShowAreas();
    void OnBar(wxCommandEvent& event);

    wxChoice* m_bar = nullptr;
};
