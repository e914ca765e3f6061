#pragma once
// Base of the dialogs whose grid is laid out from a styled layout (styled_layout.h) and built again
// after every change: the reinforcement dialogs with more controls around their grid than
// CEditGridDlg has (spins, pictures, buttons). The derived dialog creates the grid with NewGrid at
// its place in the layout; the grid's cells are edited in place as the logic allows, each committed
// edit goes to the logic with the place of the focus (Cancel and a closing dialog check nothing),
// and afterwards the grid is laid out again and GridChanged is called. OK first commits an edit
// still open and stays open when the logic refuses it, then asks CheckGridOnOk.

#include "common/ui/dialogs/grid/styled_layout.h"
#include "common/ui/fields/view/field_dialog.h"

#include <functional>

namespace platform {
class FlexGrid;
}

class CStyledGridDlg : public fields::FieldDialog {
public:
    using LayoutSource = std::function<editgrid::StyledLayout()>;

    CStyledGridDlg(wxWindow* parent, const wxString& caption, editgrid::GridLogic& logic, LayoutSource layout);

    platform::FlexGrid& Grid() { return *m_grid; }

protected:
    // Creates the grid (call once, from the derived constructor).
    platform::FlexGrid* NewGrid(wxWindow* parent, int id);
    // Lays the grid out from the logic again; with a cursor, puts it there.
    void RefreshGrid(int cursorRow = -1, int cursorCol = -1);
    // Makes the grid as large as its cells (small grids show whole, without scrolling).
    void ShowWholeGrid();
    // After a committed edit was taken (the grid is already laid out again).
    virtual void GridChanged() {}
    virtual bool CheckGridOnOk() { return true; }
    // Where the keyboard focus is, as the field core names the places.
    fields::FocusPlace FocusPlace() const;

private:
    bool CheckOnOk() override;

    editgrid::GridLogic& m_logic;
    LayoutSource m_layout;
    platform::FlexGrid* m_grid = nullptr;
};
