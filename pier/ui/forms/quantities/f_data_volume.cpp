#include "pier/ui/forms/quantities/f_data_volume.h"

#include "common/model/text/unit_label.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/forms/quantities/quantity_blocks.h"

namespace pier::ui {

namespace {

constexpr int kPerCubicMetre = 31;  // tf/m3 in the gravitational system

}  // namespace

void CFDataVolume::OnInitialUpdate() {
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
    const bool piles = v.m_bPile != 0;
    for (int id : {kPileLabel, kPileTotal, kPileUnit}) Out().Enable(id, piles);
    if (piles)
        Out().SetNumber(kPileTotal, "%20.1f", v.m_dPileTotalLength, true);
    else
        Out().SetText(kPileTotal, "");
}

void CFDataVolume::OnSettings() {
    const CTarvoVolume& v = Model().GetVolume();
    VolumeDataBlock block;
    block.slopeAngle = v.m_dSlopeAngle;
    block.excavationDepth = v.m_dExcavationDepth;
    block.excavationMargin = v.m_dExcavationMargin;
    block.excavationSlope = v.m_dExcavationSlope;
    block.rebarPerConcrete = v.m_dQuantity[CTarvoVolume::kRebarPerConcrete];
    block.pileFlag = v.m_bPile;
    block.pileCount = v.m_nPileCount;
    block.pileLength = v.m_dPileLength;
    block.pileTotalLength = v.m_dPileTotalLength;
    ExchangeSettings(kVolumeDataDialog, block,
                     [this](const VolumeDataBlock& edited) {
                         CTarvoVolume& volume = Model().GetVolume();
                         volume.m_dSlopeAngle = edited.slopeAngle;
                         volume.m_dExcavationDepth = edited.excavationDepth;
                         volume.m_dExcavationMargin = edited.excavationMargin;
                         volume.m_dExcavationSlope = edited.excavationSlope;
                         volume.m_dQuantity[CTarvoVolume::kRebarPerConcrete] = edited.rebarPerConcrete;
                         volume.m_dPileTotalLength = edited.pileTotalLength;
                     },
                     kClearMask, false);
}

}  // namespace pier::ui
