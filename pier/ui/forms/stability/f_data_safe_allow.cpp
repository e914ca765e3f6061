#include "pier/ui/forms/stability/f_data_safe_allow.h"

#include "common/model/globals.h"
#include "common/ui/forms/stability/safe_allow_table.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/forms/stability/stability_blocks.h"
#include "pier/ui/forms/stability/stress_unit.h"

namespace pier::ui {

void CFDataSafeAllow::Display() {
    const CTarvoSafetyDirectInfo& direct = Model().GetSafetyDirectInfo();
    Out().SetText(kUnitCaption, StressUnitText());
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
                         CTarvoSafetyDirectInfo& data = Model().GetSafetyDirectInfo();
                         const auto take = [](const CTarvoSafetyDirectAllow& from, CTarvoSafetyDirectAllow& to) {
                             to.m_dQa = from.m_dQa;
                             to.m_dFs = from.m_dFs;
                             to.m_dEccentricityDivisor = from.m_dEccentricityDivisor;
                             to.m_dFq = from.m_dFq;
                             to.m_dFc = from.m_dFc;
                         };
                         take(edited.ordinary, data.m_ordinaryAllow);
                         take(edited.seismic, data.m_seismicAllow);
                     },
                     kClearMask, false);
}

}  // namespace pier::ui
