/*
 * Runs the abutment's stability dialogs on copies and writes accepted values into the model's
 * direct-foundation record. The edit functions share one sequence: copy, open, and on OK read the
 * record again, overlay the values that dialog owns, store it, mark the document modified and
 * clear dependent results. EditDirectRecord holds that sequence for dialogs working on a plain
 * record copy; the ground-data and option dialogs use their own blocks and repeat it themselves.
 */
#include "abutment/ui/dialogs/stability/stability_openers.h"

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/root/tarvo_body_option.h"
#include "abutment/model/stability/stability_names.h"
#include "common/ui/dialogs/ground/ground_data_record.h"
#include "common/ui/option_sheets/stability/safe_option_copy.h"
#include "common/model/stability/stability_option_names.h"
#include "common/model/globals.h"

namespace abutment::ui {

namespace {

using ground_dialogs::GroundDataBlock;

// The take callback receives the edited copy and then the record to be stored. What it does not
// copy keeps the model's value, even if the dialog changed it in its own copy.
template <class Take>
bool EditDirectRecord(forms::FormOpener& opener, CTamsoloDoc& document, const forms::DialogKey& dialog,
                      std::int32_t clearMask, Take take) {
    CTarvoACalc& model = document.GetModel();
    CTarvoSafetyDirectInfo copy;
    copy.CopyFrom(model.GetSafetyDirectRecord());
    if (forms::OpenDialog(opener, dialog, copy) != forms::kIdOk) return false;
    // Starts from the model's record as it is after the dialog closed, not from the copy made
    // before it opened.
    CTarvoSafetyDirectInfo updated;
    updated.CopyFrom(model.GetSafetyDirectRecord());
    take(copy, updated);
    model.SetSafetyDirectInfo(updated);
    document.SetModifiedFlag(true);
    model.ClearCalcDone(clearMask);
    return true;
}

}  // namespace

const forms::DialogKey* GroundDataDialogOf(int templateId) {
    // The pointers refer to the header's inline constants, not to the temporary list, so the
    // returned key stays valid after the loop.
    for (const forms::DialogKey* key : {&kGroundDataDialog, &kGroundData373Dialog, &kGroundData377Dialog,
                                         &kGroundData638Dialog})
        if (key->id == templateId) return key;
    return nullptr;
}

GroundDataBlock GroundBlockOf(const CTamsoloDoc& document) {
    const CTarvoACalc& model = document.GetModel();
    const int stepDirection = model.GetStepDirection();
    const bool everyPage = model.GetDirectFoundationOption() != 0;
    // The pair says on which of the two direction pages the slope values are in use. Step
    // direction 1 with option 0 gives false, true; a nonzero option gives true, true whatever the
    // step direction.
    return ground_dialogs::GroundBlockOfRecord(model.GetSafetyDirectRecord(), g_UnitSystem,
                                               {stepDirection == 0 || everyPage, stepDirection == 1 || everyPage});
}

bool EditGroundData(forms::FormOpener& opener, CTamsoloDoc& document, int templateId) {
    const forms::DialogKey* dialog = GroundDataDialogOf(templateId);
    if (dialog == nullptr) return false;
    // Comparing addresses works because GroundDataDialogOf returns the address of the constant
    // itself, and an inline constant has one address throughout the program.
    const bool sizeEffect = dialog == &kGroundData638Dialog;
    const ground_dialogs::GroundDataExtras extras = dialog == &kGroundData377Dialog
                                                        ? ground_dialogs::GroundDataExtras::Reference
                                                    : sizeEffect ? ground_dialogs::GroundDataExtras::SizeEffect
                                                                 : ground_dialogs::GroundDataExtras::None;
    GroundDataBlock block = GroundBlockOf(document);
    if (forms::OpenDialog(opener, *dialog, block) != forms::kIdOk) return false;
    CTarvoACalc& model = document.GetModel();
    CTarvoSafetyDirectInfo updated;
    updated.CopyFrom(model.GetSafetyDirectRecord());
    // β and b stay as the dialog was given them where its page has no slope.
    ground_dialogs::TakeGroundBlock(block, extras, true, updated);
    model.SetSafetyDirectInfo(updated);
    document.SetModifiedFlag(true);
    // The size-effect dialog clears the wider mask, 0x7E0, which contains the 0x600 used for the
    // other three.
    model.ClearCalcDone(sizeEffect ? kStabilityAndFootingClearMask : kStabilityClearMask);
    return true;
}

bool EditSafeAllow(forms::FormOpener& opener, CTamsoloDoc& document) {
    return EditDirectRecord(opener, document, kSafeAllowSheet, kStabilityClearMask,
                            [](const CTarvoSafetyDirectInfo& from, CTarvoSafetyDirectInfo& to) {
                                stability_sheets::CopyAllowValues(from.m_ordinaryAllow, to.m_ordinaryAllow);
                                stability_sheets::CopyAllowValues(from.m_seismicAllow, to.m_seismicAllow);
                            });
}

void CopySafeOptions(const CTarvoSafetyDirectInfo& from, CTarvoSafetyDirectInfo& to) {
    stability_sheets::CopySharedSafeOptions(from, to);
    to.m_nOption21 = from.m_nOption21;  // the abutment's "上部工活荷重を考慮する" (1739)
}

const SafeOptionWords& AbutmentSafeOptionWords() {
    // Built on the first call and kept for the life of the program, so callers may hold on to the
    // reference.
    static const SafeOptionWords words{&::SlopeSideName, &abutment::BearingStandardName, &kAbutmentSafeOptionTable};
    return words;
}

bool EditSafeOption(forms::FormOpener& opener, CTamsoloDoc& document) {
    CTarvoACalc& model = document.GetModel();
    SafeOptionSheetBlock block;
    block.options.CopyFrom(model.GetSafetyDirectRecord());
    // The step position comes from the body options, not from the direct-foundation record, and is
    // input to the sheet that is not written back below.
    block.stepPosition = model.GetBodyOptionRecord().m_nStepPosition;
    if (forms::OpenDialog(opener, kSafeOptionSheet, block) != forms::kIdOk) return false;
    CTarvoSafetyDirectInfo updated;
    updated.CopyFrom(model.GetSafetyDirectRecord());
    CopySafeOptions(block.options, updated);
    model.SetSafetyDirectInfo(updated);
    document.SetModifiedFlag(true);
    model.ClearCalcDone(kStabilityAndFootingClearMask);
    return true;
}

}  // namespace abutment::ui
