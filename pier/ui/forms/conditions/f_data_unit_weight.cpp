/*
 * Shows ten unit weights with their unit and lets a sheet edit them. Display works from the copy
 * in m_weights, taken at the initial update, so a confirmed edit goes to that copy as well as to
 * the model.
 */
#include "pier/ui/forms/conditions/f_data_unit_weight.h"

#include "common/model/globals.h"
#include "common/model/text/unit_label.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/ui/forms/conditions/condition_blocks.h"

namespace pier::ui {

namespace {
constexpr int kUnitWeightKind = 31;  // tf/m3 or kN/m3

// The ten weights of the sheet into the record, each in its own place.
void CopyWeights(const CUnitWeight& from, CUnitWeight& to) {
    // Assigning the whole record would also overwrite the version, so the target's own is put
    // back: a record of version 2 stays 2 whatever the source holds.
    const std::int32_t version = to.m_nVersion;
    to = from;
    to.m_nVersion = version;
}
}  // namespace

void CFDataUnitWeight::OnInitialUpdate() {
    m_weights = Model().GetUnitWeight();
    CFormBase::OnInitialUpdate();
}

void CFDataUnitWeight::Display() {
    const bool si = g_UnitSystem == 1;
    // SI values have one decimal, the others two: 24.5 is shown as 24.5 in SI, but 2.5 as 2.50 in
    // the other system.
    const char* format = si ? "%10.1f" : "%10.2f";
    const struct {
        int id;
        double value;
    } values[] = {{kBeam, m_weights.m_dBeamConcrete},
                  {kColumn, m_weights.m_dColumnConcrete},
                  {kFooting, m_weights.m_dFootingConcrete},
                  {kWater, m_weights.m_dWater},
                  {kGround, m_weights.m_dGround},
                  {kGroundSubmerged, m_weights.m_dGroundSubmerged},
                  {kSurcharge, m_weights.m_dSurcharge},
                  {kSurchargeSubmerged, m_weights.m_dSurchargeSubmerged},
                  {kStepSoil, m_weights.m_dStepSoil},
                  {kStepSoilSubmerged, m_weights.m_dStepSoilSubmerged}};
    for (const auto& v : values) Out().SetNumber(v.id, format, v.value, false);
    const std::string unit = CUnitLabel(g_UnitSystem, 0).GetText(kUnitWeightKind);
    for (int id : kConcreteUnits) Out().SetText(id, unit);
    Out().SetText(kWaterUnit, unit);
    Out().SetText(kSoilUnit, "(単位：" + unit + ")");
}

void CFDataUnitWeight::OnSettings() {
    UnitWeightSheetBlock block{g_UnitSystem, m_weights};
    ExchangeSettings(kUnitWeightSheet, block,
                     [this](const UnitWeightSheetBlock& edited) {
                         CopyWeights(edited.weights, m_weights);
                         // The model's record is changed separately from m_weights, so that each
                         // keeps its own version number. Only the weights are taken from the
                         // returned block.
                         CUnitWeight weights = Model().GetUnitWeight();
                         CopyWeights(edited.weights, weights);
                         Model().SetUnitWeight(weights);
                     },
                     kClearMask, false);
}

}  // namespace pier::ui
