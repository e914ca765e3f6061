/*
 * Supplies the small controls and groups from which option pages are put together. The builders
 * create controls under the ids given and pass clicks on to a callback or straight into a flag.
 * The other functions look controls up by id later, to enable, check or fill them, and do nothing
 * when the id is not on the page.
 */
#include "common/ui/sheets/view/option_page_controls.h"

#include "common/ui/fields/view/field_controls.h"
#include "common/ui/fields/view/program_picture.h"
#include "platform/ui/wx_text.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

namespace sheets::option_controls {

void KeptBordersBox::GetBordersForSizer(int* borderTop, int* borderOther) const {
    // A negative top_ means not measured yet; later calls answer from the stored pair.
    if (top_ < 0) wxStaticBox::GetBordersForSizer(&top_, &other_);
    *borderTop = top_;
    *borderOther = other_;
}

void KeptBordersBox::SetLabel(const wxString& label) {
    // Both values are dropped before the base call, so a layout set off by the new title measures
    // again.
    top_ = other_ = -1;
    wxStaticBox::SetLabel(label);
}

bool KeptBordersBox::SetFont(const wxFont& font) {
    top_ = other_ = -1;
    return wxStaticBox::SetFont(font);
}

wxStaticBoxSizer* GroupBox(int orient, wxWindow* parent, const wxString& title) {
    return new wxStaticBoxSizer(new KeptBordersBox(parent, wxID_ANY, title), orient);
}

wxSizer* LabelledEdit(wxWindow* parent, int labelId, const char* label, int editId, const char* unit, int unitId) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(parent, labelId, U(label)), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 6);
    row->Add(fields::NewNumberEdit(parent, editId), 0, wxALIGN_CENTRE_VERTICAL);
    if (unit != nullptr) row->Add(new wxStaticText(parent, unitId, U(unit)), 0, wxALIGN_CENTRE_VERTICAL | wxLEFT, 4);
    return row;
}

wxRadioButton* Radio(wxWindow* parent, int id, const char* text, bool first) {
    // wxRB_GROUP opens a new group; the buttons created after it without the flag belong to it and
    // exclude each other.
    return new wxRadioButton(parent, id, U(text), wxDefaultPosition, wxDefaultSize, first ? wxRB_GROUP : 0);
}

void EnableId(wxWindow& page, int id, bool enable) {
    if (wxWindow* control = page.FindWindow(id)) control->Enable(enable);
}

wxStaticBoxSizer* RadioGroup(wxWindow& page, const char* title, int boxId, int first,
                             std::initializer_list<const char*> labels, std::function<void(int)> set, bool across,
                             bool titleWide) {
    auto* group = GroupBox(across ? wxHORIZONTAL : wxVERTICAL, &page, U(title));
    // wxID_ANY is negative, so the frame then keeps the id it was created with.
    if (boxId > 0) group->GetStaticBox()->SetId(boxId);
    int i = 0;
    for (const char* label : labels) {
        // The ids must run without a gap, since ShowRadio finds a button by adding the value to
        // the first id: with first 1200 and three labels they are 1200 to 1202.
        auto* radio = Radio(group->GetStaticBox(), first + i, label, i == 0);
        group->Add(radio, 0, wxALL, 3);
        // The index is captured by value, as i moves on with the loop.
        radio->Bind(wxEVT_RADIOBUTTON, [set, i](wxCommandEvent&) { set(i); });
        ++i;
    }
    if (titleWide) {
        // The title's width and the frame's inset either side.
        wxStaticBox* box = group->GetStaticBox();
        // The height of -1 leaves that direction to the buttons; only the width gets a lower
        // limit.
        group->SetMinSize(wxSize(box->GetTextExtent(box->GetLabelText()).x + box->FromDIP(24), -1));
    }
    return group;
}

void ShowRadio(wxWindow& page, int first, int count, int value) {
    // With 3 buttons the values 0 to 2 are valid. For any other the buttons stay as they are, so
    // one checked earlier remains checked.
    if (value < 0 || value >= count) return;
    // Find casts without a check, so the id must belong to a radio button. SetValue sends no click
    // event, and the group's callback is not run.
    if (auto* radio = Find<wxRadioButton>(page, first + value)) radio->SetValue(true);
}

void FillChoice(wxWindow& page, int id, const std::vector<std::string>& texts, int selected) {
    auto* choice = Find<wxChoice>(page, id);
    if (choice == nullptr) return;
    choice->Clear();
    for (const std::string& text : texts) choice->Append(U(text));
    // An index that is not negative must be below the number of texts.
    if (selected >= 0) choice->SetSelection(selected);
}

wxCheckBox* FlagCheck(wxWindow* parent, int id, const char* label, std::int32_t& member) {
    auto* box = new wxCheckBox(parent, id, U(label));
    // Holds a reference, so the flag must outlive the check box. The box does not take its first
    // state from the flag; the caller has to set it.
    box->Bind(wxEVT_CHECKBOX, [&member](wxCommandEvent& e) { member = e.IsChecked() ? 1 : 0; });
    return box;
}

wxStaticBitmap* PagePicture(wxWindow& page, const char* path, int width, int height) {
    auto* picture = new wxStaticBitmap(&page, wxID_ANY, fields::LoadProgramPicture(path), wxDefaultPosition,
                                       wxSize(width, height));
    picture->SetMinSize(wxSize(width, height));
    return picture;
}

}  // namespace sheets::option_controls
