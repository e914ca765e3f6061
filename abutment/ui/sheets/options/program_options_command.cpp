#include "abutment/ui/sheets/options/program_options_command.h"

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/root/tarvo_option_info.h"

namespace abutment::ui {

ProgramOptions ProgramOptionsOf(const CTarvoACalc& model) {
    const CTarvoOptionInfo& options = model.GetOptionRecord();
    return {options.m_nCodeEdition, options.m_nUnitSystem, options.m_nMinRebarRule};
}

void ApplyProgramOptions(CTamsoloDoc& doc, const ProgramOptions& values, const std::function<void()>& updateAllViews) {
    CTarvoACalc& model = doc.GetModel();
    CTarvoOptionInfo options;
    model.GetOptionInfo(options);
    options.m_nCodeEdition = values.edition;
    options.m_nUnitSystem = values.unitSystem;
    options.m_nMinRebarRule = values.minRebarRule;
    // Storing the record copies the edition, the unit system and the gravity into the globals.
    model.SetOptionInfo(options);
    doc.SetModifiedFlag(true);
    model.ClearCalcDone(kProgramOptionsClearMask);
    if (updateAllViews) updateAllViews();
}

void RunOptionsCommand(forms::FormOpener& opener, CTamsoloDoc& doc, std::function<void()> updateAllViews) {
    ProgramOptionsBlock block{ProgramOptionsOf(doc.GetModel()), {}};
    block.apply = [&doc, updateAllViews = std::move(updateAllViews)](const ProgramOptions& values) {
        ApplyProgramOptions(doc, values, updateAllViews);
    };
    forms::OpenDialog(opener, kProgramOptionsSheet, block);
}

}  // namespace abutment::ui
