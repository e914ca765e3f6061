/*
 * Keeps the values chosen by the radio clicks and hands them on when a page is applied. Both pages
 * call back into the one OnPageApplied, which passes all three values whichever page it was.
 */
#include "common/ui/option_sheets/program_options_presenter.h"

bool ProgramOptionsSheetPresenter::Page::OnApply() {
    sheet_.OnPageApplied();
    return true;
}

ProgramOptionsSheetPresenter::ProgramOptionsSheetPresenter(const ProgramOptionsLayout& layout)
    : layout_(layout), pages_{Page(*this), Page(*this)} {
    for (Page& page : pages_) sheet_.AddPage(page);
}

void ProgramOptionsSheetPresenter::SelectEdition(int index) {
    values_.edition = index;
    GetPage(kGeneralPage).MarkModified();
}

void ProgramOptionsSheetPresenter::SelectUnitSystem(int index) {
    values_.unitSystem = index;
    GetPage(kGeneralPage).MarkModified();
}

void ProgramOptionsSheetPresenter::SelectMinRebarRule(int index) {
    values_.minRebarRule = index;
    GetPage(kMinRebarPage).MarkModified();
}

void ProgramOptionsSheetPresenter::OnPageApplied() {
    // With no apply set, the marks are still cleared.
    if (apply_) apply_(values_);
    sheet_.ClearModifiedMarks();
}
