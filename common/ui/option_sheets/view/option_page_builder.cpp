/*
 * Turns the rows of an option table into the controls of one sheet page and keeps them in step
 * with the stored ints. Building takes two passes: the first creates the controls and sums their
 * heights, the second deals them out to one or two columns. Clicks write through the binding and
 * then notify it, while showing goes the other way, from the stored ints to the controls, which
 * are found by their ids. The table rows and the binding are captured by reference in the click
 * handlers, so both must outlive the page.
 */
#include "common/ui/option_sheets/view/option_page_builder.h"

#include "common/ui/sheets/view/property_sheet.h"
#include "platform/ui/wx_text.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include <vector>

namespace option_controls {

namespace {

// The gap above each control, pixels, and the height a page's column may take, dialog units.
constexpr int kPieceGap = 8;
constexpr int kTallestColumnDlu = 240;

wxSizer* RadioBox(wxWindow& page, const OptionControl& control, const OptionPageBinding& binding) {
    auto* box = new wxStaticBox(&page, control.groupId >= 0 ? control.groupId : wxID_ANY, U(control.title));
    auto* sizer = new wxStaticBoxSizer(box, wxVERTICAL);
    for (int i = 0; i < control.count; ++i) {
        const OptionChoice& choice = control.choices[static_cast<std::size_t>(i)];
        // wxRB_GROUP on the first button starts a new exclusive group; the buttons that follow
        // without it join that group.
        auto* radio = new wxRadioButton(box, choice.id, U(binding.label(choice.id, choice.label)), wxDefaultPosition,
                                        wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
        radio->Bind(wxEVT_RADIOBUTTON, [&control, &binding, i, id = choice.id](wxCommandEvent&) {
            // What is stored is the button's position in the group, not its id: a click on the
            // third button stores 2. The notification comes afterwards, so its receiver already
            // reads the new value.
            binding.value(control) = i;
            if (binding.changed) binding.changed(id);
        });
        sizer->Add(radio, 0, wxALL, 3);
    }
    return sizer;
}

// Uses the row's first choice only and stores 0 or 1.
wxWindow* Check(wxWindow& page, const OptionControl& control, const OptionPageBinding& binding) {
    const OptionChoice& choice = control.choices[0];
    auto* box = new wxCheckBox(&page, choice.id, U(binding.label(choice.id, choice.label)));
    box->Bind(wxEVT_CHECKBOX, [&control, &binding, box, id = choice.id](wxCommandEvent&) {
        binding.value(control) = box->GetValue() ? 1 : 0;
        if (binding.changed) binding.changed(id);
    });
    return box;
}

}  // namespace

sheets::PropertyPage* BuildOptionPage(sheets::Sheet& sheet, int index, std::span<const OptionControl> table,
                                      const OptionPageBinding& binding) {
    auto* page = new sheets::PropertyPage(sheet, index);
    // The controls go down one column; a page taller than a small screen allows flows on into a
    // second column beside the first, so that the sheet and its buttons fit the screen.
    struct Piece {
        wxWindow* window = nullptr;
        wxSizer* sizer = nullptr;
    };
    std::vector<Piece> pieces;
    int height = 0;
    for (const OptionControl& control : table) {
        if (control.page != index) continue;
        Piece piece;
        if (control.IsCheckBox()) piece.window = Check(*page, control, binding);
        else piece.sizer = RadioBox(*page, control, binding);
        // Each piece counts with its gap, exactly as in the second pass below, so that the running
        // sum there can be compared with half of this total.
        height += (piece.window != nullptr ? piece.window->GetBestSize().y : piece.sizer->CalcMin().y) + kPieceGap;
        pieces.push_back(piece);
    }
    const int tallest = page->ConvertDialogToPixels(wxSize(0, kTallestColumnDlu)).y;
    const int columns = height > tallest ? 2 : 1;
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    wxBoxSizer* column = nullptr;
    int filled = 0;
    for (const Piece& piece : pieces) {
        const int pieceHeight = (piece.window != nullptr ? piece.window->GetBestSize().y : piece.sizer->CalcMin().y) + kPieceGap;
        // The second column starts with the control that would pass the half of the whole height.
        if (column == nullptr || (columns == 2 && row->GetItemCount() == 1 && filled > 0 &&
                                  filled + pieceHeight / 2 > height / 2)) {
            // Heights of 100, 100 and 200 give a total of 400. The second piece stays, as 100 + 50
            // does not exceed 200; the third moves over, as 200 + 100 does. The item count rules
            // out a third column, and the test of the filled height keeps the first one from
            // staying empty.
            column = new wxBoxSizer(wxVERTICAL);
            row->Add(column, 1, wxEXPAND);
            filled = 0;
        }
        if (piece.window != nullptr) column->Add(piece.window, 0, wxLEFT | wxRIGHT | wxTOP, 8);
        else column->Add(piece.sizer, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 6);
        filled += pieceHeight;
    }
    auto* whole = new wxBoxSizer(wxVERTICAL);
    whole->Add(row, 0, wxEXPAND);
    whole->AddSpacer(6);
    page->SetSizer(whole);
    // Has to follow the creation of the controls, since it looks them up by id.
    ShowOptionValues(*page, index, table, binding);
    return page;
}

void ShowOptionValues(wxWindow& page, int index, std::span<const OptionControl> table, const OptionPageBinding& binding) {
    for (const OptionControl& control : table) {
        if (control.page != index) continue;
        const std::int32_t value = binding.value(control);
        for (int i = 0; i < control.count; ++i) {
            wxWindow* window = page.FindWindow(control.choices[static_cast<std::size_t>(i)].id);
            // A value that matches no position sets no button, so the group keeps the selection it
            // had. SetValue sends no click event in wxWidgets, so showing values does not run the
            // handlers above.
            if (auto* radio = dynamic_cast<wxRadioButton*>(window); radio != nullptr && i == value) radio->SetValue(true);
            // A tick stands for any nonzero value, though a click stores only 0 or 1.
            if (auto* box = dynamic_cast<wxCheckBox*>(window)) box->SetValue(value != 0);
        }
    }
}

void EnableControl(wxWindow& page, int id, bool enable) {
    if (wxWindow* window = page.FindWindow(id)) window->Enable(enable);
}

}  // namespace option_controls
