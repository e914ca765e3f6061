/*
 * Builds the stability option sheet from a table: each page picks out the radio groups and checks
 * that carry its tab number and adds the special parts of its tab, such as clickable pictures or
 * the method lists. All pages work on one sheet presenter, and the radio, check and list handlers
 * write to it at once. When a page opens it reads everything back from there, so captions,
 * pictures and enabled states follow choices made on other pages. The caller's options are
 * replaced only after OK.
 */
#include "common/ui/option_sheets/stability/view/safe_option_sheet.h"

#include "common/ui/fields/view/field_controls.h"
#include "common/ui/fields/view/program_picture.h"
#include "common/ui/sheets/view/sheet_functions.h"
#include "platform/ui/wx_text.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

using Info = CTarvoSafetyDirectInfo;

// The pictures of pages 1 and 4.
const char* ClickPictureOf(const SafeOptionTable& table, int tab) {
    // Null means the tab has no picture above its body; the constructor then skips both the bitmap
    // and its click handler.
    return tab == 1 ? table.shapePicture : tab == 4 ? table.widthPicture : nullptr;
}

wxArrayString Items(const std::vector<std::string>& texts) {
    wxArrayString items;
    for (const std::string& text : texts) items.Add(U(text));
    return items;
}

}  // namespace

CPPageSafeOpt::CPPageSafeOpt(sheets::Sheet& sheet, SafeOptionPagePresenter& presenter)
    : sheets::PropertyPage(sheet, presenter.OwnIndex(), presenter), m_presenter(presenter), m_sheet(presenter.Sheet()) {
    const int tab = presenter.OwnIndex();
    const int gap = ConvertDialogToPixels(wxSize(4, 0)).x;
    auto* page = new wxBoxSizer(wxVERTICAL);
    const SafeOptionTable& table = m_sheet.Table();
    if (const char* picture = ClickPictureOf(table, tab)) {
        m_picture = new wxStaticBitmap(this, wxID_ANY, fields::LoadProgramPicture(picture));
        page->Add(m_picture, 0, wxLEFT | wxTOP, 2 * gap);
        m_picture->Bind(wxEVT_LEFT_DOWN, [this, tab](wxMouseEvent& event) {
            // Skip lets the default mouse handling go on after this handler.
            event.Skip();
            // The position is relative to the picture's corner. A negative result means the click
            // hit no radio and changes nothing.
            const int radio = SafeOptionSheetPresenter::HitRadio(tab, event.GetX(), event.GetY());
            const SafeOptionRadioGroup* group =
                GroupOf(tab == 1 ? &Info::m_nBaseShape : &Info::m_nSlidingBaseWidth);
            if (radio >= 0 && group != nullptr) CheckRadio(*group, radio);
        });
    }
    auto* body = new wxBoxSizer(wxVERTICAL);
    if (tab == 2) AddMethods(*body);
    // The loop variable must be a reference: the radio handlers and m_radios keep the address of
    // the group, which has to be the table's own element and not a copy.
    for (const SafeOptionRadioGroup& group : table.radioGroups) {
        if (group.tab == tab) AddRadioGroup(*body, group);
    }
    for (const SafeOptionCheck& check : table.checks) {
        if (check.tab != tab) continue;
        auto* box = new wxCheckBox(this, check.id, U(check.caption));
        body->Add(box, 0, wxTOP, gap);
        // The member pointer is captured by value, so the handler does not depend on the loop's
        // check entry. A ticked box is stored as 1, a cleared one as 0.
        box->Bind(wxEVT_CHECKBOX, [this, member = check.member](wxCommandEvent& event) {
            m_sheet.SetValue(member, event.IsChecked() ? 1 : 0);
        });
    }
    if (tab == 2 && table.hasGamma) AddGamma(*body);
    if (tab == 0) {
        // The three pictures under the radios, each selecting its radio when clicked.
        auto* pictures = new wxBoxSizer(wxHORIZONTAL);
        // A table must have a radio group for m_nSlopePosition, because the picture handlers below
        // dereference this pointer.
        const SafeOptionRadioGroup* sides = GroupOf(&Info::m_nSlopePosition);
        for (int i = 0; i < 3; ++i) {
            // The bitmap stays empty here, since which picture to show is known only after the
            // options are copied in; AfterOpen finds the control by its id and fills it.
            auto* picture = new wxStaticBitmap(this, table.slopePictureIds[static_cast<std::size_t>(i)], wxBitmap());
            pictures->Add(picture, 0, wxRIGHT, 2 * gap);
            picture->Bind(wxEVT_LEFT_DOWN, [this, sides, i](wxMouseEvent& event) {
                event.Skip();
                // Picture i selects radio i, so the picture ids and the radios of the group must
                // be in the same order.
                CheckRadio(*sides, i);
            });
        }
        body->Add(pictures, 0, wxTOP, 3 * gap);
    }
    page->Add(body, 1, wxEXPAND | wxALL, 2 * gap);
    SetSizer(page);
}

// Finds the group by the option it edits, so callers need not know its place in the table. The
// first match wins, and null means that the table has no such group.
const SafeOptionRadioGroup* CPPageSafeOpt::GroupOf(std::int32_t CTarvoSafetyDirectInfo::*member) const {
    for (const SafeOptionRadioGroup& group : m_sheet.Table().radioGroups) {
        if (group.member == member) return &group;
    }
    return nullptr;
}

void CPPageSafeOpt::AddRadioGroup(wxSizer& sizer, const SafeOptionRadioGroup& group) {
    const int gap = ConvertDialogToPixels(wxSize(4, 0)).x;
    wxWindow* parent = this;
    wxSizer* target = &sizer;
    wxStaticBoxSizer* box = nullptr;
    // Radios of a titled group become children of the static box, while those of an untitled group
    // sit directly on the page and in the caller's sizer.
    if (*group.title != '\0') {
        // Only the graph box needs a real id, as ShowMethods looks it up to enable or disable it.
        const int boxId = group.member == &Info::m_nSlopeFactorGraph ? m_sheet.Table().graphGroupId : wxID_ANY;
        box = new wxStaticBoxSizer(new wxStaticBox(this, boxId, U(group.title)), wxVERTICAL);
        target = box;
        parent = box->GetStaticBox();
    }
    for (std::size_t i = 0; i < group.radios.size(); ++i) {
        // wxRB_GROUP on the first radio starts a new group. Without it the radios would join the
        // group before them, and choosing one would clear a choice that belongs to another option.
        auto* radio = new wxRadioButton(parent, group.radios[i].first, U(m_sheet.RadioCaption(group, i)), wxDefaultPosition,
                                        wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
        target->Add(radio, 0, wxTOP | wxLEFT, gap);
        // The radio's position is the stored value: choosing the third one writes 2 to the group's
        // member.
        radio->Bind(wxEVT_RADIOBUTTON, [this, &group, i](wxCommandEvent&) {
            m_sheet.SetValue(group.member, static_cast<std::int32_t>(i));
        });
        // Kept so that ShowRadios, CheckRadio and ShowMethods can reach the buttons without
        // searching by id.
        m_radios.push_back({&group, i, radio});
    }
    if (box == nullptr) return;
    box->AddSpacer(gap);
    sizer.Add(box, 0, wxEXPAND | wxTOP, 2 * gap);
}

void CPPageSafeOpt::AddMethods(wxSizer& sizer) {
    const int gap = ConvertDialogToPixels(wxSize(4, 0)).x;
    auto* rows = new wxFlexGridSizer(2, gap, 2 * gap);
    // Adds one caption and list pair to the two-column grid and returns the list. The captures are
    // by reference, which is fine because the lambda is used only within this function.
    auto choice = [&](const char* label, int id, const std::vector<std::string>& items) {
        rows->Add(new wxStaticText(this, wxID_ANY, U(label)), 0, wxALIGN_CENTRE_VERTICAL);
        auto* list = new wxChoice(this, id, wxDefaultPosition, wxDefaultSize, Items(items));
        rows->Add(list, 0, wxALIGN_CENTRE_VERTICAL);
        return list;
    };
    const SafeOptionTable& table = m_sheet.Table();
    m_slopeMethod = choice("斜面上の極限支持力の計算方法", table.slopeMethodId, m_sheet.SlopeMethodItems());
    m_levelMethod = choice("水平地盤の極限支持力の計算方法", table.levelMethodId, m_sheet.LevelMethodItems());
    m_levelOnSlopeMethod =
        choice("斜面上の水平地盤極限支持力の計算方法", table.levelOnSlopeMethodId, m_sheet.LevelMethodItems());
    sizer.Add(rows, 0);
    // The slope method decides whether the other controls are in use, so its handler shows them
    // all again. The two level lists have nothing depending on them here and only pass on their
    // selection.
    m_slopeMethod->Bind(wxEVT_CHOICE, [this](wxCommandEvent& event) {
        m_sheet.ChooseSlopeMethod(event.GetSelection());
        ShowMethods();
    });
    m_levelMethod->Bind(wxEVT_CHOICE, [this](wxCommandEvent& event) { m_sheet.ChooseLevelMethod(event.GetSelection()); });
    m_levelOnSlopeMethod->Bind(wxEVT_CHOICE,
                               [this](wxCommandEvent& event) { m_sheet.ChooseLevelOnSlopeMethod(event.GetSelection()); });
}

void CPPageSafeOpt::AddGamma(wxSizer& sizer) {
    const int gap = ConvertDialogToPixels(wxSize(4, 0)).x;
    auto* gamma = new wxBoxSizer(wxHORIZONTAL);
    gamma->Add(new wxStaticText(this, SafeOptionSheetPresenter::kGammaLabelId, U(SafeOptionSheetPresenter::kGammaText)), 0,
               wxALIGN_CENTRE_VERTICAL | wxRIGHT, gap);
    gamma->Add(fields::NewNumberEdit(this, SafeOptionSheetPresenter::kGammaId), 0, wxALIGN_CENTRE_VERTICAL);
    sizer.Add(gamma, 0, wxTOP, 2 * gap);
}

// Runs after the constructor, when the presenter holds the real options; every control made with a
// placeholder state gets its value here.
void CPPageSafeOpt::AfterOpen() {
    ShowRadios();
    for (const SafeOptionCheck& check : m_sheet.Table().checks) {
        // FindWindow searches below this page only, and the tab test also keeps out checks that
        // belong to other pages. Any value other than 0 shows as ticked.
        if (auto* box = static_cast<wxCheckBox*>(FindWindow(check.id)); box != nullptr && check.tab == m_presenter.OwnIndex())
            box->SetValue(m_sheet.Value(check.member) != 0);
    }
    if (m_presenter.OwnIndex() == 0) {
        const std::array<const char*, 3> pictures = m_sheet.SlopePictures();
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            if (auto* picture = static_cast<wxStaticBitmap*>(FindWindow(m_sheet.Table().slopePictureIds[i])))
                picture->SetBitmap(fields::LoadProgramPicture(pictures[i]));
        }
    }
    // The lists exist on tab 2 alone; elsewhere the pointer is still null and ShowMethods must not
    // run.
    if (m_slopeMethod != nullptr) ShowMethods();
    Layout();
}

// Captions are set again together with the state, because the presenter may word them differently
// once the options are known. A stored value of 1 checks the radio with index 1.
void CPPageSafeOpt::ShowRadios() {
    for (const Radio& radio : m_radios) {
        radio.button->SetLabel(U(m_sheet.RadioCaption(*radio.group, radio.index)));
        radio.button->SetValue(m_sheet.Value(radio.group->member) == static_cast<std::int32_t>(radio.index));
    }
}

// Does for a picture click what the radio's own handler does for a direct one. Setting a radio
// from code sends no wxEVT_RADIOBUTTON, so the value has to be written to the presenter
// explicitly.
void CPPageSafeOpt::CheckRadio(const SafeOptionRadioGroup& group, int index) {
    m_sheet.SetValue(group.member, index);
    for (const Radio& radio : m_radios) {
        // Groups are compared by address, so the argument must be the table's element, as GroupOf
        // returns it.
        if (radio.group != &group) continue;
        radio.button->SetValue(static_cast<int>(radio.index) == index);
        if (static_cast<int>(radio.index) == index) radio.button->SetFocus();
    }
}

// Brings the lists, the graph radios with their box and the γ field in line with the presenter.
// Selections are read again too, since choosing a slope method may have changed them there. It
// needs the three lists, so it is for the page that made them.
void CPPageSafeOpt::ShowMethods() {
    m_slopeMethod->SetSelection(m_sheet.SlopeMethodSelection());
    m_levelMethod->SetSelection(m_sheet.LevelMethodSelection());
    m_levelOnSlopeMethod->SetSelection(m_sheet.LevelOnSlopeMethodSelection());
    const bool methods = m_sheet.AreMethodsEnabled();
    m_levelMethod->Enable(methods);
    m_levelOnSlopeMethod->Enable(methods);
    for (const Radio& radio : m_radios) {
        if (radio.group->member == &Info::m_nSlopeFactorGraph) radio.button->Enable(methods);
    }
    if (wxWindow* group = FindWindow(m_sheet.Table().graphGroupId)) group->Enable(methods);
    // AddGamma makes the label and edit under this same condition, so past this point both lookups
    // find a control.
    if (!m_sheet.Table().hasGamma) return;
    const bool gamma = m_sheet.IsGammaEnabled();
    FindWindow(SafeOptionSheetPresenter::kGammaLabelId)->Enable(gamma);
    // When γ is out of use it is cleared with ChangeValue, which sends no text event and so does
    // not look like typing.
    auto* edit = static_cast<wxTextCtrl*>(FindWindow(SafeOptionSheetPresenter::kGammaId));
    edit->Enable(gamma);
    // In use, the field core shows γ; out of use the edit is empty.
    if (!gamma) edit->ChangeValue(wxString());
}

// The caption is read through words.table before the presenter is built, so the table pointer must
// not be null.
CPSheetSafeOption::CPSheetSafeOption(wxWindow* parent, const SafeOptionWords& words)
    : sheets::PropertySheet(parent, U(words.table->caption)), m_presenter(words) {
    for (int tab = 0; tab < SafeOptionSheetPresenter::kTabCount; ++tab) {
        AddPage(new CPPageSafeOpt(*this, m_presenter.Page(tab)), U(SafeOptionSheetPresenter::TabCaption(tab)));
    }
    sheets::SetupPropertySheet(*this, SafeOptionSheetPresenter::kWidth, true, true, false);
}

int RunSafeOptionSheet(wxWindow* parent, const SafeOptionWords& words, CTarvoSafetyDirectInfo& options,
                       std::int32_t stepPosition) {
    CPSheetSafeOption sheet(parent, words);
    // The options must be in the presenter before ShowModal, because the pages read them as they
    // open.
    sheet.Presenter().CopyIn(options, stepPosition);
    const int result = sheet.ShowModal();
    // Any answer but OK drops the presenter's copy together with the sheet and leaves the caller's
    // options untouched.
    if (result == wxID_OK) options.CopyFrom(sheet.Presenter().Result());
    return result;
}
