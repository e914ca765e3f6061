#pragma once
// "ｵﾌﾟｼｮﾝ": the program options of the open document (option_sheets/program_options_presenter.h),
// the page "一般" (CProPageOptionPG1: edition and unit system) and the page "最小鉄筋量"
// (CProPageOptionPG3: the minimum-rebar rule), OK, Cancel and Apply centred.

#include "common/ui/option_sheets/program_options_presenter.h"
#include "common/ui/sheets/view/property_sheet.h"

#include <span>

class wxRadioButton;
class wxSizer;

// A page of radio groups: each radio button sets its value's position and marks the page modified.
class CProPageOption : public sheets::PropertyPage {
protected:
    CProPageOption(sheets::Sheet& sheet, int index, ProgramOptionsSheetPresenter& presenter);
    // A group of radio buttons (with a titled box when title is given); select(i) on a click of the i-th.
    wxSizer* AddGroup(const char* title, std::span<const OptionRadio> radios, void (ProgramOptionsSheetPresenter::*select)(int));
    // Shows the value's position in the group (none for -1).
    static void ShowChoice(std::span<wxRadioButton* const> group, std::int32_t value);

    ProgramOptionsSheetPresenter& m_presenter;
};

class CProPageOptionPG1 : public CProPageOption {
public:
    CProPageOptionPG1(sheets::Sheet& sheet, ProgramOptionsSheetPresenter& presenter);

private:
    void AfterOpen() override;
    std::vector<wxRadioButton*> m_editions, m_units;
};

class CProPageOptionPG3 : public CProPageOption {
public:
    CProPageOptionPG3(sheets::Sheet& sheet, ProgramOptionsSheetPresenter& presenter);

private:
    void AfterOpen() override;
    std::vector<wxRadioButton*> m_rules;
};

class CProSheetOption : public sheets::PropertySheet {
public:
    explicit CProSheetOption(wxWindow* parent, const ProgramOptionsLayout& layout = kPierProgramOptionsLayout);
    ProgramOptionsSheetPresenter& Presenter() { return m_presenter; }

private:
    ProgramOptionsSheetPresenter m_presenter;
};

// The main window's options command: the sheet (on the program's templates) on the document's values;
// `apply` runs at every page's Apply (and so at OK) with the values as they stand.
void RunProgramOptionsSheet(wxWindow* parent, const ProgramOptions& values, ProgramOptionsSheetPresenter::Apply apply,
                            const ProgramOptionsLayout& layout = kPierProgramOptionsLayout);
