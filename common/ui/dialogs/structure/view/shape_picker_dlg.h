#pragma once
// The shape and type pickers of both programs on their layouts: either one picture at (10, 10) of the
// client area that selects by its click regions, or one clickable picture over each choice. A picture
// click checks its radio and gives it the focus. The opener sets Presenter().CopyIn(...) before
// ShowModal and reads Presenter().Result() after OK.

#include "common/ui/dialogs/structure/shape_picker_presenter.h"

#include <wx/dialog.h>

class wxCommandEvent;

namespace structure_dialogs {

class ShapePickerDlg : public wxDialog {
public:
    ShapePickerDlg(wxWindow* parent, const PickerLayout& layout);

    ShapePickerPresenter& Presenter() { return m_presenter; }

private:
    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;
    void OnRadio(wxCommandEvent& event);
    // The radio a click selected: checked, focused, the others of the group unchecked.
    void Select(int radioId);

    ShapePickerPresenter m_presenter;
};

}  // namespace structure_dialogs
