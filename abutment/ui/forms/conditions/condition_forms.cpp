/*
 * Fills the controls of the condition forms from the document and runs their settings dialogs. The
 * unit-weight, seismic and soil forms each hold a member copy that is read at the initial update
 * and again after an accepted dialog; their Display writes from that copy and never touches the
 * model. The water-level form holds no copy and reads the model at every display. A settings
 * handler therefore stops when its opener returns false, and otherwise refreshes the copy, if
 * there is one, before it displays.
 */
#include "abutment/ui/forms/conditions/condition_forms.h"

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/text/abutment_names.h"
#include "abutment/ui/dialogs/body/body_openers.h"
#include "abutment/ui/dialogs/loads/loads_openers.h"
#include "abutment/ui/dialogs/loads_parapet/unit_weight_volume_openers.h"
#include "abutment/ui/forms/structure/structure_blocks.h"
#include "common/model/globals.h"
#include "common/model/soil/water_level_info.h"
#include "common/model/text/unit_label.h"

namespace abutment::ui {

// --- CFDataTitle ---

CFDataTitle::CFDataTitle(FormContext& context)
    : forms::TitleForm(kFormId, context, kTitleEdit, kAbutmentTitleDialog), m_context(context) {}

CZWIDInfo& CFDataTitle::Header() { return m_context.Document().GetHeader(); }

// --- CFDataUnitWeight ---

void CFDataUnitWeight::OnInitialUpdate() {
    // Read before the base call, so that a display made from there finds the weights and not the
    // zeros m_weights starts with.
    Model().GetUnitWeights(m_weights);
    CFormBase::OnInitialUpdate();
}

void CFDataUnitWeight::Display() {
    constexpr int kUnitWeightKind = 31;  // tf/m3 or kN/m3
    // Chosen anew at each display, because the unit system is a program-wide setting: 24.5 shows
    // as 24.5 under system 1, and 2.45 keeps its second decimal under the other.
    const char* format = g_UnitSystem == 1 ? "%10.1f" : "%10.2f";
    Out().SetNumber(kWallConcrete, format, m_weights[0], false);
    Out().SetNumber(kFootingConcrete, format, m_weights[1], false);
    Out().SetNumber(kWater, format, m_weights[2], false);
    // The soils follow the two concretes and the water, hence the offset: kSoils[0] takes weight 3
    // and kSoils[7] takes weight 10, the last of the eleven.
    for (std::size_t i = 0; i < kSoils.size(); ++i) Out().SetNumber(kSoils[i], format, m_weights[i + 3], false);
    const std::string unit = CUnitLabel(g_UnitSystem, 0).GetText(kUnitWeightKind);
    for (int id : {kWallUnit, kFootingUnit, kWaterUnit}) Out().SetText(id, unit);
    // One caption serves all eight soil weights, so it is worded as a heading instead of a bare
    // unit.
    Out().SetText(kSoilUnit, "(単位：" + unit + ")");
}

void CFDataUnitWeight::OnSettings() {
    if (!EditUnitWeights(Opener(), Document())) return;
    Model().GetUnitWeights(m_weights);
    Display();
}

// --- CFDataHSC ---

void CFDataHSC::OnInitialUpdate() {
    for (int direction = 0; direction < 2; ++direction)
        Document().GetSeismicCoefficients(m_coefficients[static_cast<std::size_t>(direction)], direction);
    CFormBase::OnInitialUpdate();
}

void CFDataHSC::Display() {
    for (int direction = 0; direction < 2; ++direction)
        for (int i = 0; i < 6; ++i)
            Out().SetNumber(ValueControl(direction, i), "%10.2f",
                            m_coefficients[static_cast<std::size_t>(direction)][static_cast<std::size_t>(i)], false);
}

void CFDataHSC::OnSettings() {
    if (!abutment_loads::EditSeismicCoefficients(Opener(), Document())) return;
    for (int direction = 0; direction < 2; ++direction)
        Document().GetSeismicCoefficients(m_coefficients[static_cast<std::size_t>(direction)], direction);
    Display();
}

// --- CFDataSoil ---

void CFDataSoil::OnInitialUpdate() {
    Model().GetSoilOnFooting(m_soil);
    CFormBase::OnInitialUpdate();
}

void CFDataSoil::Display() {
    // Shape 2 has a height and an inertia choice but no range or slope, shape 1 has them all, and
    // any other shape has none. Values are written even into fields that are then disabled.
    const bool any = m_soil.m_nShape == 1 || m_soil.m_nShape == 2, slope = m_soil.m_nShape == 1;
    Out().SetText(kShape, GetSurchargeShapeName(m_soil.m_nShape));
    Out().SetText(kRange, GetSurchargeRangeName(m_soil.m_nRange));
    Out().Enable(kRange, slope);
    Out().SetNumber(kHeight, "%10.3f", m_soil.m_dHd, false);
    Out().Enable(kHeight, any);
    Out().SetNumber(kSlope, "%10.2f", m_soil.m_dThetaD, false);
    Out().Enable(kSlope, slope);
    Out().SetText(kInertia, GetSurchargeConsiderName(m_soil.m_nInertia));
    Out().Enable(kInertia, any);
    Out().SetNumber(kInertiaRange, "%10.3f", m_soil.m_dHdLimit, false);
    // Needs both a surcharge and inertia choice 2: with shape 0 the field stays disabled even if
    // the stored choice is still 2.
    Out().Enable(kInertiaRange, m_soil.m_nShape != 0 && m_soil.m_nInertia == 2);
    Out().SetNumber(kBackfillSlope, "%10.2f", m_soil.m_dAlpha, false);
    Out().Enable(kBackfillSlope, true);
}

void CFDataSoil::OnSettings() {
    // The sheet's opener stores the block (α on to the backfill's earth-pressure records), marks the
    // soil outline out of date, clears the results and refreshes the other views.
    if (!EditSoilOnFooting(Opener(), Document(), [this] { Context().UpdateAllViews(); })) return;
    Model().GetSoilOnFooting(m_soil);
    Display();
}

// --- CFDataWaterLevel ---

void CFDataWaterLevel::Display() {
    for (int which = 0; which < 2; ++which) {
        CWaterLevelInfo water;
        Model().GetWaterLevel(water, which);
        const std::size_t i = static_cast<std::size_t>(which);
        const bool buoyancy = water.m_nBuoyancy != 0;
        Out().SetText(kBuoyancy[i], buoyancy ? "考慮する" : "考慮しない");
        // The stored height and calculation choice are shown only with buoyancy; otherwise stars
        // hide whatever the record still holds.
        if (buoyancy) {
            Out().SetText(kCalculation[i], water.m_nCalcWithoutBuoyancy != 0 ? "行う" : "行わない");
            Out().SetNumber(kHeight[i], "%10.3f m", water.m_dHw, true);
        } else {
            Out().SetText(kCalculation[i], kStars);
            Out().SetText(kHeight[i], kStars);
        }
    }
}

void CFDataWaterLevel::OnSettings() {
    if (!abutment_loads::EditWaterLevel(Opener(), Document())) return;
    // This opener is given no refresh callback, unlike the soil form's, so the other views are
    // updated here.
    Context().UpdateAllViews();
    Display();
}

}  // namespace abutment::ui
