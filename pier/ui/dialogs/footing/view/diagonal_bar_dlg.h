#pragma once
// "斜引張鉄筋の設定" (dialog 700): the diagonal tension bars of a footing slab position against the
// area they must provide. OK checks the field being edited and hands back the block with Awn and Aw
// recomputed (Presenter().Data()); Cancel closes.

#include "common/ui/fields/view/field_dialog.h"
#include "pier/ui/dialogs/footing/diagonal_bar_presenter.h"

class wxCheckBox;
class wxChoice;

namespace pier {

class CDiagonalBarDlg : protected platform::PresenterFirst<DiagonalBarPresenter>, public fields::FieldDialog {
public:
    explicit CDiagonalBarDlg(wxWindow* parent);
    DiagonalBarPresenter& Presenter() { return m_presenter; }

private:
    bool TransferDataToWindow() override;
    bool CheckOnOk() override {
        m_presenter.Close();
        return true;
    }
    void ShowState();

    // The caption "配置間隔(&S)", shown with the spacing.
    static constexpr int kSpacingLabelId = 1254;
    wxCheckBox* m_direct = nullptr;
    wxCheckBox* m_perMetre = nullptr;
    wxChoice* m_bar = nullptr;
};

}  // namespace pier
