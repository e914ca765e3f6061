#pragma once
// CFDataVolumeCalc (form 433, item "計算実行" under "数量計算"): runs the quantity calculation and
// shows the quantity of each item in a grid ("項　目", "数　量": "数量", "単位"); an item that does
// not apply (circular or hollow formwork of a solid rectangular column, the piles of a direct
// foundation) and every item before a calculation shows "-".

#include "pier/ui/forms/form_base.h"

namespace pier::ui {

class CFDataVolumeCalc : public CFormBase {
public:
    static constexpr int kFormId = 433;
    static constexpr int kCalculateButton = 1377;
    static constexpr int kGrid = 1525;

    explicit CFDataVolumeCalc(FormContext& context) : CFormBase(kFormId, context) {}
    // The grid's layout, then its values.
    void OnInitialUpdate() override;
    void OnUpdate() override { Display(); }
    // The values of the item rows.
    void Display() override;
    // The input check of the quantities, the calculation (which also prices the cost), the document
    // marked modified, the grid filled; a failure leaves the grid as it was.
    void OnCalculate();
};

}  // namespace pier::ui
