/*
 * Shows the surcharge soil straight from the model at each display, without a copy of its own, and
 * merges the sheet's edits back into the model's record.
 */
#include "pier/ui/forms/conditions/f_data_soil.h"

#include "common/model/loads/load_names.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/ui/forms/conditions/condition_blocks.h"

namespace pier::ui {

void CFDataSoil::Display() {
    const CTarvoSoilData& soil = Model().GetSoilData();
    // A shape other than 0 enables height and inertia, and only shape 1 enables range and slope.
    // With shape 2 and m_nSeismicInertia 2, the inertia range is enabled too, while range and
    // slope are disabled but still show their values.
    const bool any = soil.m_nShape != 0, slope = soil.m_nShape == 1;
    Out().SetText(kShape, GetSurchargeShapeName(soil.m_nShape));
    Out().SetText(kRange, GetSurchargeRangeName(soil.m_nRange));
    Out().Enable(kRange, slope);
    Out().SetNumber(kHeight, "%10.3f", soil.m_dHd, false);
    Out().Enable(kHeight, any);
    Out().SetNumber(kSlope, "%10.2f", soil.m_dThetaD, false);
    Out().Enable(kSlope, slope);
    Out().SetText(kInertia, GetSurchargeConsiderName(soil.m_nSeismicInertia));
    Out().Enable(kInertia, any);
    Out().SetNumber(kInertiaRange, "%10.3f", soil.m_dHdLimit, false);
    Out().Enable(kInertiaRange, any && soil.m_nSeismicInertia == 2);
}

void CFDataSoil::OnSettings() {
    CTarvoSoilData copy = Model().GetSoilData();
    ExchangeSettings(kSurchargeSoilSheet, copy,
                     [this](const CTarvoSoilData& edited) {
                         // The record is read from the model again and only six members are
                         // replaced, so its other members keep their present values.
                         CTarvoSoilData soil = Model().GetSoilData();
                         soil.m_nShape = edited.m_nShape;
                         soil.m_nRange = edited.m_nRange;
                         soil.m_dHd = edited.m_dHd;
                         soil.m_dThetaD = edited.m_dThetaD;
                         soil.m_nSeismicInertia = edited.m_nSeismicInertia;
                         soil.m_dHdLimit = edited.m_dHdLimit;
                         Model().SetSoilData(soil);
                         // The stretches of the footing top under the soil are drawn again.
                         Model().ClearSoilPositions();
                     },
                     kClearMask, true);
}

}  // namespace pier::ui
