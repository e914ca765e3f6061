// Enter at a dialog of the programs, wherever the keyboard is: in a field it confirms the dialog
// (OK); on a button it presses that button; an editable box of lines takes the line break and a
// grid cell being edited takes the value, both leaving the dialog open.

#include <chrono>
#include <functional>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "gui/common/user_actions.h"
#include "platform/ui/dialog_keys.h"
#include "platform/ui/flex_grid.h"

namespace {

class KeysDialog : public wxDialog {
public:
    KeysDialog() : wxDialog(nullptr, wxID_ANY, "keys") {
        auto* column = new wxBoxSizer(wxVERTICAL);
        entry = new wxTextCtrl(this, wxID_ANY, "2.5");
        lines = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxSize(200, 60), wxTE_MULTILINE);
        grid = new platform::FlexGrid(this);
        grid->SetRows(2);
        grid->SetCols(2);
        grid->SetFixedRows(1);
        grid->SetFixedCols(1);
        grid->SetEditable(true);
        grid->SetMinSize(wxSize(200, 80));
        for (wxWindow* w : std::initializer_list<wxWindow*>{entry, lines, grid}) column->Add(w, 0, wxALL, 6);
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(new wxButton(this, wxID_OK, "OK"), 0, wxALL, 6);
        row->Add(new wxButton(this, wxID_CANCEL, "キャンセル"), 0, wxALL, 6);
        column->Add(row);
        SetSizerAndFit(column);
    }
    wxTextCtrl* entry = nullptr;
    wxTextCtrl* lines = nullptr;
    platform::FlexGrid* grid = nullptr;
};

// The keyboard on the grid's body cell, as a click on it leaves it.
void FocusOnCell(KeysDialog& d) {
    d.grid->SetGridCursor(1, 1);
    d.grid->SetFocus();
    guitest::Settle();
}

struct EnterCase {
    const char* where;
    std::function<void(KeysDialog&)> place;  // puts the keyboard there
    int closedWith;                          // wxID_NONE: the dialog stays open
};

TEST(DialogKeys, EnterConfirmsFromAFieldAndLeavesButtonsLinesAndEditedCellsTheirOwn) {
    platform::InstallDialogKeys();  // as the program's start does
    const EnterCase cases[] = {
        {"a field", [](KeysDialog& d) { guitest::FocusOn(*d.entry); }, wxID_OK},
        {"the grid", [](KeysDialog& d) { FocusOnCell(d); }, wxID_OK},
        {"the cancel button", [](KeysDialog& d) { guitest::FocusOn(*d.FindWindow(wxID_CANCEL)); }, wxID_CANCEL},
        {"a box of lines", [](KeysDialog& d) { guitest::FocusOn(*d.lines); }, wxID_NONE},
        {"a cell being edited",
         [](KeysDialog& d) {
             FocusOnCell(d);
             guitest::PressKey('5');  // typing opens the cell's editor
             guitest::PumpUntil([&d] { return d.grid->IsEditing(); }, std::chrono::milliseconds(1000));
         },
         wxID_NONE},
    };
    for (const EnterCase& c : cases) {
        KeysDialog dialog;
        guitest::DialogRun run;
        bool stillOpen = false;
        bool editing = false;
        const int answer = run.Run(dialog, [&] {
            guitest::Settle();
            c.place(dialog);
            editing = dialog.grid->IsEditing();
            guitest::PressKey(WXK_RETURN);
            guitest::PumpUntil([&] { return !dialog.IsModal(); }, std::chrono::milliseconds(1000));
            stillOpen = dialog.IsModal();
            if (stillOpen) dialog.EndModal(wxID_NONE);
        });
        if (c.closedWith == wxID_NONE) {
            EXPECT_TRUE(stillOpen) << c.where << ": Enter closed the dialog";
        } else {
            EXPECT_FALSE(stillOpen) << c.where << ": Enter left the dialog open";
            EXPECT_EQ(answer, c.closedWith) << c.where;
        }
        if (std::string(c.where) == "a cell being edited") {
            EXPECT_TRUE(editing);
            EXPECT_FALSE(dialog.grid->IsEditing()) << "Enter ends the edit";
        }
        if (std::string(c.where) == "a box of lines") {
            EXPECT_EQ(dialog.lines->GetNumberOfLines(), 2);
        }
    }
}

}  // namespace
