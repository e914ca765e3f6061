/*
 * Shows one stress value of the cap beam in the current unit system and lets a dialog edit it.
 */
#include "pier/ui/forms/beam/f_data_beam_dead_sig_sa.h"

#include "common/model/globals.h"
#include "common/ui/dialogs/materials/material_fields.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/forms/beam/beam_blocks.h"

namespace pier::ui {

void CFDataBeamDeadSigSa::Display() {
    Out().SetNumber(kValue, materials::StressFormat(g_UnitSystem), Model().GetBeamInfo().m_dDeadSigmaSa, true);
    Out().SetText(kUnitCaption, materials::StressUnitMarkup(g_UnitSystem));
}

void CFDataBeamDeadSigSa::OnSettings() {
    // The dialog edits this local copy. The model is written only in the callback, so leaving
    // without OK keeps the old value.
    double sigmaSa = Model().GetBeamInfo().m_dDeadSigmaSa;
    ExchangeSettings(kDeadLoadSteelAllowDialog, sigmaSa,
                     [this](const double& edited) { Model().GetBeamInfo().m_dDeadSigmaSa = edited; }, kClearMask, false);
}

}  // namespace pier::ui
