#pragma once
// CFDataCostCalc (form 436, item "概算工費"): the approximate construction cost: per quantity item its
// quantity and unit, unit price and its unit ("円/" and the quantity's unit), and cost in thousand
// yen, with the total. Before the quantity calculation every value and the total show "-".
// "計算実行" opens "概算工費の計算" on a copy of the quantity record once the quantities are
// calculated; OK takes the record back with the cost calculated.

#include "pier/ui/forms/form_base.h"

namespace pier::ui {

class CFDataCostCalc : public CFormBase {
public:
    static constexpr int kFormId = 436;
    static constexpr int kCalculateButton = 1377;
    static constexpr int kGrid = 1525;
    static constexpr int kTotalRow = 14;

    explicit CFDataCostCalc(FormContext& context) : CFormBase(kFormId, context) {}
    // The grid's layout, then its values.
    void OnInitialUpdate() override;
    void OnUpdate() override { Display(); }
    void Display() override;
    // "概算工費の計算" through its opener (CalculateCost), then the form again.
    void OnCalculate();
};

}  // namespace pier::ui
