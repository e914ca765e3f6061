/*
 * Shows the input data of the quantity calculation in the form's fields and opens the dialog that
 * edits it. The unit captions are written once, at the initial update, while Display reads the
 * record again after each accepted edit.
 */
#include "pier/ui/forms/quantities/f_data_volume.h"

#include "common/model/text/unit_label.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/dialogs/quantities/quantity_openers.h"

namespace pier::ui {

namespace {

constexpr int kPerCubicMetre = 31;  // tf/m3 in the gravitational system

}  // namespace

void CFDataVolume::OnInitialUpdate() {
    // The first argument fixes the gravitational system, so the captions don't follow the
    // document's unit system.
    CUnitLabel units(0, 0);
    for (int id : kRebarUnits) Out().SetText(id, units.GetText(kPerCubicMetre));
    CFormBase::OnInitialUpdate();
}

void CFDataVolume::Display() {
    const CTarvoVolume& v = Model().GetVolume();
    Out().SetNumber(kSlopeAngle, "%10.2f", v.m_dSlopeAngle, false);
    Out().SetNumber(kDepth, "%20.3f", v.m_dExcavationDepth, false);
    Out().SetNumber(kMargin, "%20.3f", v.m_dExcavationMargin, false);
    Out().SetNumber(kSlope, "%10.2f", v.m_dExcavationSlope, false);
    for (std::size_t part = 0; part < kRebar.size(); ++part)
        Out().SetNumber(kRebar[part], "%20.3f", v.m_dQuantity[CTarvoVolume::kRebarPerConcrete][part], false);
    // Without piles the label, value and unit are disabled and the value is blanked, so a length
    // still in the record doesn't show.
    const bool piles = v.m_bPile != 0;
    for (int id : {kPileLabel, kPileTotal, kPileUnit}) Out().Enable(id, piles);
    if (piles)
        Out().SetNumber(kPileTotal, "%20.1f", v.m_dPileTotalLength, true);
    else
        Out().SetText(kPileTotal, "");
}

void CFDataVolume::OnSettings() {
    if (EditVolumeData(Context())) Display();
}

}  // namespace pier::ui
