#pragma once
// The options command (ｵﾌﾟｼｮﾝ, 32773) of either program: the sheet of program_options_presenter.h
// opened on the document's three values, applying into the document while it is open. Every Apply
// (and OK, once per page) copies the document's option record, sets the edition, the unit system and
// the minimum-rebar rule, stores the record (the model then switches the program-wide edition,
// unit-system and gravity globals), marks the document modified, clears the program's results and
// updates the views. Nothing is applied after the sheet closes, so Cancel after Apply keeps what was
// applied; the sheet's result is not used. A change of the unit system converts no stored value.
//
// Each program names its sheet (dialog key and caption string), the results a change clears, and
// registers the sheet's runner with its own templates.

#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

#include "common/ui/forms/form_opener.h"
#include "common/ui/option_sheets/program_options_presenter.h"

// What the sheet works on through the opener: the values it opens with, and the apply it calls.
struct ProgramOptionsBlock {
    ProgramOptions values;
    ProgramOptionsSheetPresenter::Apply apply;
};

// A program's options command: its sheet and the results an applied change clears.
struct ProgramOptionsCommand {
    forms::DialogKey sheet;
    std::int32_t clearMask;
};

namespace program_options {
// The model root's option record: the type its GetOptionInfo copies into.
template <class Model, class Record>
Record RecordOf(void (Model::*)(Record&) const);
template <class Model>
using OptionRecord = decltype(RecordOf(&Model::GetOptionInfo));
}  // namespace program_options

// The document's edition, unit system and minimum-rebar rule.
template <class Model>
ProgramOptions ProgramOptionsOf(const Model& model) {
    program_options::OptionRecord<Model> options;
    model.GetOptionInfo(options);
    return {options.m_nCodeEdition, options.m_nUnitSystem, options.m_nMinRebarRule};
}

// The three values into the document's option record, the document modified, the results of
// `clearMask` cleared, every view updated.
template <class Doc>
void ApplyProgramOptions(Doc& doc, const ProgramOptions& values, std::int32_t clearMask,
                         const std::function<void()>& updateAllViews) {
    auto& model = doc.GetModel();
    program_options::OptionRecord<std::remove_cvref_t<decltype(model)>> options;
    model.GetOptionInfo(options);
    options.m_nCodeEdition = values.edition;
    options.m_nUnitSystem = values.unitSystem;
    options.m_nMinRebarRule = values.minRebarRule;
    model.SetOptionInfo(options);
    doc.SetModifiedFlag(true);
    model.ClearCalcDone(clearMask);
    if (updateAllViews) updateAllViews();
}

// The command: the sheet on the document's values, each apply going into the document.
template <class Doc>
void RunProgramOptionsCommand(forms::FormOpener& opener, const ProgramOptionsCommand& command, Doc& doc,
                              std::function<void()> updateAllViews) {
    ProgramOptionsBlock block{ProgramOptionsOf(doc.GetModel()), {}};
    block.apply = [&doc, clearMask = command.clearMask,
                   updateAllViews = std::move(updateAllViews)](const ProgramOptions& values) {
        ApplyProgramOptions(doc, values, clearMask, updateAllViews);
    };
    forms::OpenDialog(opener, command.sheet, block);
}
