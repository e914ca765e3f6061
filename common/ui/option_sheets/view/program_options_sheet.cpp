/*
 * Shows the program options as radio groups on two sheet pages that share the presenter owned by
 * the sheet. A click passes the button's position to a presenter setter and then has the sheet
 * update its modified marks. The other direction runs when a page opens and selects the buttons
 * that match the presenter's values. The values must therefore be copied in before the sheet is
 * shown, which the runner at the end does.
 */
#include "common/ui/option_sheets/view/program_options_sheet.h"

#include "common/ui/sheets/view/sheet_functions.h"
#include "platform/ui/wx_text.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

CProPageOption::CProPageOption(sheets::Sheet& sheet, int index, ProgramOptionsSheetPresenter& presenter)
    : sheets::PropertyPage(sheet, index, presenter.GetPage(index)), m_presenter(presenter) {}

// The setter comes as a member pointer, so one routine serves the edition, the unit system and the
// rebar rule alike. The position in `radios` is the value handed to it, so reordering a table
// changes what its buttons mean.
wxSizer* CProPageOption::AddGroup(const char* title, std::span<const OptionRadio> radios,
                                  void (ProgramOptionsSheetPresenter::*select)(int)) {
    wxSizer* group = title != nullptr ? new wxStaticBoxSizer(wxVERTICAL, this, U(title)) : new wxBoxSizer(wxVERTICAL);
    // With a title the buttons become children of the static box, otherwise of the page itself.
    wxWindow* parent = title != nullptr ? static_cast<wxStaticBoxSizer*>(group)->GetStaticBox() : static_cast<wxWindow*>(this);
    for (std::size_t i = 0; i < radios.size(); ++i) {
        auto* radio = new wxRadioButton(parent, radios[i].id, U(radios[i].text), wxDefaultPosition, wxDefaultSize,
                                        i == 0 ? wxRB_GROUP : 0);
        const int index = static_cast<int>(i);
        radio->Bind(wxEVT_RADIOBUTTON, [this, select, index](wxCommandEvent&) {
            (m_presenter.*select)(index);
            // The setter has run by now, so whatever the sheet reads from the presenter already
            // includes the new choice.
            GetSheet().OnModifiedMarksChanged();
        });
        group->Add(radio, 0, wxALL, 3);
    }
    return group;
}

// Value 1 in a group of three passes false, true, false to the buttons in turn.
void CProPageOption::ShowChoice(std::span<wxRadioButton* const> group, std::int32_t value) {
    for (std::size_t i = 0; i < group.size(); ++i) group[i]->SetValue(static_cast<std::int32_t>(i) == value);
}

namespace {
// Keeps the table's order, which lets ShowChoice compare positions with stored values. The buttons
// must exist already and the ids must belong to radio buttons, because the result of the search is
// cast without a test. The search also reaches buttons nested in a static box.
template <class Radios>
std::vector<wxRadioButton*> FindRadios(wxWindow& page, const Radios& radios) {
    std::vector<wxRadioButton*> found;
    for (const OptionRadio& radio : radios) found.push_back(static_cast<wxRadioButton*>(page.FindWindow(radio.id)));
    return found;
}
}  // namespace

CProPageOptionPG1::CProPageOptionPG1(sheets::Sheet& sheet, ProgramOptionsSheetPresenter& presenter)
    : CProPageOption(sheet, ProgramOptionsSheetPresenter::kGeneralPage, presenter) {
    const ProgramOptionsLayout& layout = presenter.Layout();
    auto* page = new wxBoxSizer(wxHORIZONTAL);
    page->Add(AddGroup(layout.editionGroup, layout.editions, &ProgramOptionsSheetPresenter::SelectEdition), 1,
              wxEXPAND | wxALL, 8);
    page->Add(AddGroup(layout.unitGroup, layout.unitSystems, &ProgramOptionsSheetPresenter::SelectUnitSystem), 1,
              wxEXPAND | wxTOP | wxRIGHT | wxBOTTOM, 8);
    SetSizer(page);
    m_editions = FindRadios(*this, layout.editions);
    m_units = FindRadios(*this, layout.unitSystems);
}

// The selection waits until the page opens because the constructor runs before the runner has
// copied the values in.
void CProPageOptionPG1::AfterOpen() {
    ShowChoice(m_editions, m_presenter.Values().edition);
    ShowChoice(m_units, m_presenter.Values().unitSystem);
}

CProPageOptionPG3::CProPageOptionPG3(sheets::Sheet& sheet, ProgramOptionsSheetPresenter& presenter)
    : CProPageOption(sheet, ProgramOptionsSheetPresenter::kMinRebarPage, presenter) {
    auto* page = new wxBoxSizer(wxVERTICAL);
    page->Add(AddGroup(nullptr, presenter.Layout().minRebarRules, &ProgramOptionsSheetPresenter::SelectMinRebarRule), 0,
              wxALL, 8);
    SetSizer(page);
    m_rules = FindRadios(*this, presenter.Layout().minRebarRules);
}

void CProPageOptionPG3::AfterOpen() { ShowChoice(m_rules, m_presenter.Values().minRebarRule); }

CProSheetOption::CProSheetOption(wxWindow* parent, const ProgramOptionsLayout& layout)
    : sheets::PropertySheet(parent, U(layout.caption)), m_presenter(layout) {
    AddPage(new CProPageOptionPG1(*this, m_presenter), U(layout.generalTab));
    AddPage(new CProPageOptionPG3(*this, m_presenter), U(layout.minRebarTab));
    sheets::SetupPropertySheet(*this, layout.width, true, true, true);
}

// Returns nothing: the caller gets edited values only through `apply`, which has to be in place
// before the modal run starts.
void RunProgramOptionsSheet(wxWindow* parent, const ProgramOptions& values, ProgramOptionsSheetPresenter::Apply apply,
                            const ProgramOptionsLayout& layout) {
    CProSheetOption sheet(parent, layout);
    sheet.Presenter().CopyIn(values);
    sheet.Presenter().SetApply(std::move(apply));
    sheet.ShowModal();
}
