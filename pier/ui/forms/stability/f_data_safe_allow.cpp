/*
 * Fills two columns of allowable values from the model and lets them be edited through a settings
 * sheet. Display reads the record directly, so it always shows what the model holds at that
 * moment. OnSettings works on copies in a block instead, and the model changes only when
 * ExchangeSettings runs the callback it is given.
 */
#include "pier/ui/forms/stability/f_data_safe_allow.h"

#include "common/model/globals.h"
#include "common/ui/forms/stability/safe_allow_table.h"
#include "common/ui/option_sheets/stability/safe_option_copy.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/forms/stability/stability_blocks.h"
#include "pier/ui/forms/stability/stress_unit.h"

namespace pier::ui {

void CFDataSafeAllow::Display() {
    const CTarvoSafetyDirectInfo& direct = Model().GetSafetyDirectInfo();
    Out().SetText(kUnitCaption, StressUnitText());
    // The switches are stored as integers and any non-zero value counts as on. The same two flags
    // go to the row labels and to both columns, which keeps a label and its values in step.
    const bool bearing = direct.m_bBearingCapacityCheck != 0, stepFace = direct.m_bStepSurfaceCheck != 0;
    Out().Enable(kBearingLabel, bearing);
    Out().Enable(kStepFaceLabel, stepFace);
    forms::ShowSafeAllowColumn(Out(), kOrdinary, direct.m_ordinaryAllow, bearing, stepFace, g_UnitSystem);
    forms::ShowSafeAllowColumn(Out(), kSeismic, direct.m_seismicAllow, bearing, stepFace, g_UnitSystem);
}

void CFDataSafeAllow::OnSettings() {
    const CTarvoSafetyDirectInfo& direct = Model().GetSafetyDirectInfo();
    SafeAllowSheetBlock block;
    block.unitSystem = g_UnitSystem;
    block.ordinary.CopyFrom(direct.m_ordinaryAllow);
    block.seismic.CopyFrom(direct.m_seismicAllow);
    block.bearingCheck = direct.m_bBearingCapacityCheck;
    block.stepFaceCheck = direct.m_bStepSurfaceCheck;
    ExchangeSettings(kSafeAllowSheet, block,
                     [this](const SafeAllowSheetBlock& edited) {
                         // Fetched again because the outer reference is const and cannot be
                         // written through.
                         CTarvoSafetyDirectInfo& data = Model().GetSafetyDirectInfo();
                         stability_sheets::CopyAllowValues(edited.ordinary, data.m_ordinaryAllow);
                         stability_sheets::CopyAllowValues(edited.seismic, data.m_seismicAllow);
                     },
                     kClearMask, false);
}

}  // namespace pier::ui
