#pragma once
// CFDataSoil (form 243, item "上載土"): the soil resting on the footing, shown as words and numbers
// that are enabled only where the chosen shape uses them. "設定(&S)" opens "上載土の設定".
//
// A confirmed change clears the stability and the level-1 and level-2 footing and slab results
// (0xFE0): the level-2 footing and slab checks take the surcharge soil too.

#include "pier/ui/forms/form_base.h"

namespace pier::ui {

class CFDataSoil : public CFormBase {
public:
    static constexpr int kFormId = 243;
    static constexpr int kSettingsButton = 1377;
    static constexpr int kShape = 1379, kRange = 1381, kHeight = 1384, kSlope = 1386, kInertia = 1388,
                         kInertiaRange = 1390;
    static constexpr int kClearMask = 0xFE0;

    explicit CFDataSoil(FormContext& context) : CFormBase(kFormId, context) {}
    void Display() override;
    void OnSettings();
};

}  // namespace pier::ui
