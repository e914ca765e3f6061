#pragma once
// "せん断鉄筋の設定" (dialog 355 with lateral ties, 761 without): the column's shear-bar ranges in a
// grid, with "追加(&A)", "修正(&E)" and "削除(&D)" through the range editors; in display mode
// "せん断鉄筋の表示" with only "閉じる". Cancel asks once a range changed.

#include "common/ui/fields/view/field_dialog.h"
#include "pier/ui/dialogs/column/shear_bar_list_presenter.h"

#include <cstdint>
#include <memory>

namespace platform {
class FlexGrid;
}

namespace pier {

class CShearBarDlg : protected platform::PresenterFirst<ShearBarListPresenter>, public fields::FieldDialog {
public:
    // withTies: dialog 355; else 761. The opener fills Presenter() before ShowModal.
    CShearBarDlg(wxWindow* parent, bool withTies, std::int32_t unitSystem);
    ShearBarListPresenter& Presenter() { return m_presenter; }
    platform::FlexGrid& Grid() { return *m_grid; }
    // The editor the buttons use (the real dialogs unless a test gives another).
    void SetEditor(std::unique_ptr<RangeEditorOpener> editor) { m_editor = std::move(editor); }

private:
    bool TransferDataToWindow() override;
    void FillRows();
    void UpdateButtons();
    int Selected() const;
    void Act(bool changed);

    std::unique_ptr<RangeEditorOpener> m_editor;
    platform::FlexGrid* m_grid = nullptr;
};

class CShearBar761Dlg : public CShearBarDlg {
public:
    CShearBar761Dlg(wxWindow* parent, std::int32_t unitSystem) : CShearBarDlg(parent, false, unitSystem) {}
};

}  // namespace pier
