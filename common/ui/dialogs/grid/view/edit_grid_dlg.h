#pragma once
// Base of the small dialogs that edit a few numbers in the cells of a grid (editgrid::GridLogic):
// the grid laid out from the logic when the dialog opens, its cells edited in place as the logic
// allows, each committed edit handed to the logic with the place of the focus, an optional picture
// above the grid, and OK and Cancel. OK first commits an edit still open (or whose check still
// waits) and stays open when the logic refuses it; Cancel closes at once without checking it.

#include "common/ui/dialogs/grid/edit_grid.h"
#include "common/ui/fields/view/field_dialog.h"

#include <wx/bitmap.h>

namespace platform {
class FlexGrid;
}

class CEditGridDlg : public fields::FieldDialog {
public:
    // The derived dialog passes its own presenter (constructed after this base: it is only used
    // once the dialog runs).
    CEditGridDlg(wxWindow* parent, const wxString& caption, editgrid::GridLogic& logic, int gridId);

    platform::FlexGrid& Grid() { return *m_grid; }

protected:
    // A picture above the grid (its place stays blank when the bitmap is missing).
    void AddPicture(int id, const wxBitmap& picture);
    // The Cancel button's label ("ｷｬﾝｾﾙ" in the column's grid dialogs).
    void SetCancelLabel(const wxString& label);

    bool TransferDataToWindow() override;
    bool CheckOnOk() override;

private:
    void ApplyLayout();
    fields::FocusPlace WhereIsFocus() const;

    editgrid::GridLogic& m_logic;
    platform::FlexGrid* m_grid = nullptr;
    wxSizer* m_column = nullptr;
};
