#include "pier/ui/forms/stability/f_data_safe_allow.h"

#include "common/model/globals.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/forms/stability/stability_blocks.h"
#include "pier/ui/forms/stability/stress_unit.h"

namespace pier::ui {

namespace {

void ShowColumn(FormDisplay& out, const std::array<int, 5>& ids, const CTarvoSafetyDirectAllow& allow, bool bearing,
                bool stepFace) {
    out.SetNumber(ids[0], g_UnitSystem != 0 ? "%10.0f" : "%10.1f", allow.m_dQa, false);
    out.SetNumber(ids[1], "%10.1f", allow.m_dFs, false);
    out.SetNumber(ids[2], "ea=B/%4.1f", allow.m_dEccentricityDivisor, false);
    if (bearing)
        out.SetNumber(ids[3], "%10.1f", allow.m_dFq, false);
    else
        out.SetText(ids[3], "-");
    if (stepFace)
        out.SetNumber(ids[4], "%10.1f", allow.m_dFc, false);
    else
        out.SetText(ids[4], "-");
}

}  // namespace

const std::array<TableLine, 9>& SafeAllowTableLines() {
    static constexpr std::array<TableLine, 9> kLines{{{20, 25, 360, 195, 2},
                                                      {20, 25, 160, 45, 1},
                                                      {160, 25, 160, 195, 1},
                                                      {260, 25, 260, 195, 1},
                                                      {20, 45, 360, 45, 1},
                                                      {20, 75, 360, 75, 1},
                                                      {20, 105, 360, 105, 1},
                                                      {20, 135, 360, 135, 1},
                                                      {20, 165, 360, 165, 1}}};
    return kLines;
}

void CFDataSafeAllow::Display() {
    const CTarvoSafetyDirectInfo& direct = Model().GetSafetyDirectInfo();
    Out().SetText(kUnitCaption, StressUnitText());
    const bool bearing = direct.m_bBearingCapacityCheck != 0, stepFace = direct.m_bStepSurfaceCheck != 0;
    Out().Enable(kBearingLabel, bearing);
    Out().Enable(kStepFaceLabel, stepFace);
    ShowColumn(Out(), kOrdinary, direct.m_ordinaryAllow, bearing, stepFace);
    ShowColumn(Out(), kSeismic, direct.m_seismicAllow, bearing, stepFace);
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
