/*
 * Opens the volume data and cost dialogs on copies of the model's quantity record and stores the
 * results after OK. Both mark the document modified, but they treat the calculation state
 * differently: edited volume data clears finished results, while the cost step needs finished
 * quantities and sets its own done flag. That flag is set only when the whole input, prices
 * included, passes the range check.
 */
#include "pier/ui/dialogs/quantities/quantity_openers.h"

#include "pier/calc/checks/pier_input_bounds.h"
#include "pier/model/calc_status_bits.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/structure/tarvo_body_option.h"
#include "pier/ui/forms/form_base.h"
#include "platform/core/message_service.h"

namespace pier::ui {

// Reads more than StoreVolumeData writes back: the pile flag, the number of piles and the single
// pile length go out to the dialog only.
VolumeDataValues VolumeDataOf(const CTarvoVolume& volume) {
    VolumeDataValues values;
    values.slopeAngle = volume.m_dSlopeAngle;
    values.excavationDepth = volume.m_dExcavationDepth;
    values.excavationMargin = volume.m_dExcavationMargin;
    values.excavationSlope = volume.m_dExcavationSlope;
    for (int part = 0; part < CTarvoVolume::kPartCount; ++part)
        values.rebarPerConcrete[static_cast<std::size_t>(part)] = volume.m_dQuantity[CTarvoVolume::kRebarPerConcrete][part];
    values.pileFoundation = volume.m_bPile;
    values.pileCount = volume.m_nPileCount;
    values.pileLength = volume.m_dPileLength;
    values.totalPileLength = volume.m_dPileTotalLength;
    return values;
}

// Of the pile values only the total length returns to the record. The quantities themselves are
// not recalculated here, so the caller has to clear the results that relied on the old data.
void StoreVolumeData(const VolumeDataValues& values, CTarvoVolume& volume) {
    volume.m_dSlopeAngle = values.slopeAngle;
    volume.m_dExcavationDepth = values.excavationDepth;
    volume.m_dExcavationMargin = values.excavationMargin;
    volume.m_dExcavationSlope = values.excavationSlope;
    for (int part = 0; part < CTarvoVolume::kPartCount; ++part)
        volume.m_dQuantity[CTarvoVolume::kRebarPerConcrete][part] = values.rebarPerConcrete[static_cast<std::size_t>(part)];
    volume.m_dPileTotalLength = values.totalPileLength;
}

bool EditVolumeData(FormContext& context) {
    CTarvoPCalc& model = context.Document().GetModel();
    VolumeDataValues values = VolumeDataOf(model.GetVolume());
    // The values are a detached copy, so leaving on Cancel changes neither the model nor its done
    // flags.
    if (forms::OpenDialog(context.Opener(), kVolumeDataDialog, values) != forms::kIdOk) return false;
    StoreVolumeData(values, model.GetVolume());
    context.Document().SetModified();
    model.ClearCalcDone(VolumeDataPresenter::kPierClearMask);
    return true;
}

bool CalculateCost(FormContext& context) {
    CTarvoPCalc& model = context.Document().GetModel();
    // The cost multiplies prices by calculated quantities, so it is refused until the volume
    // calculation is done.
    if (model.IsCalcDone(CalcBit::Volume, 0) == 0) {
        platform::ShowMessage(kQuantitiesFirstMessage, platform::MessageIcon::Warning);
        return false;
    }
    // The grid is where the unit prices are entered: it opens on a stored price beyond its range so
    // that the engineer can mend it, but on nothing else that no dialog accepts.
    if (!input_bounds::CheckWithinDialogs(calc::PierInputValuesBesidesPrices(model), input_bounds::When::Calculating))
        return false;
    CostCalcBlock block;
    // The grid prices items directly in the record it is given; with this copy, Cancel drops the
    // typed prices along with the amounts worked out from them.
    block.volume.CopyFrom(model.GetVolume());
    CTarvoBodyOption body;
    model.GetBodyOption(body);
    // Shape code 1 alone counts as not rectangular, which opens the circular formwork row; every
    // other code closes it.
    block.rectangularColumn = body.m_nColumnShape != 1;
    block.hollowColumn = body.m_bHollow != 0;
    if (forms::OpenDialog(context.Opener(), kCostCalcDialog, block) != forms::kIdOk) return false;
    // Must come before the range check below, which reads the prices from the model.
    model.GetVolume().CopyFrom(block.volume);
    context.Document().SetModified();
    // A price still beyond the range prices nothing: the prices are kept as entered, the cost is
    // not calculated and holds no amount.
    if (!calc::CheckPierInput(model, input_bounds::When::Calculating)) {
        model.ClearCalcDone(kCostDoneMask);
        // The record copied back can hold amounts worked out while prices were being typed. They
        // are zeroed together with the total, so that no cost remains beside a cleared done flag.
        model.GetVolume().m_dAmount.fill(0.0);
        model.GetVolume().m_dTotalCost = 0.0;
        // Still true, because the user confirmed and the prices were stored; the result does not
        // tell whether a cost exists.
        return true;
    }
    model.SetCalcDone(kCostDoneMask, 1);
    return true;
}

}  // namespace pier::ui
