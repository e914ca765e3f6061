#pragma once
// CFDataFoundType (form 652, item "基礎の形式" under "設計条件"): the picture of the foundation (296
// a pier on its footing in the ground, 295 the same on piles) in the frame 1928 with its name below
// ("直接基礎" / "杭基礎", 1011), and "設定(&S)" (1377), which opens the foundation-type picker 651.
// The form keeps the type as a member, taken from the model at its initial update.
//
// A confirmed choice, even of the type held, stores the type (a change discards the stability
// results and the level-2 cases, and a direct foundation builds its level-2 cases), rebuilds the
// pile drawings, carries the pile data into the quantities, marks the document modified, clears
// every footing, stability, quantity and cost result (0x6FE0) and updates the other views, so that
// the input tree dispatches its items that depend on the foundation type again. Confirmed or not,
// the form is shown (and its picture drawn) again.

#include <cstdint>

#include "pier/ui/forms/form_base.h"

namespace pier::ui {

class CFDataFoundType : public CFormBase {
public:
    static constexpr int kFormId = 652;
    static constexpr int kSettingsButton = 1377, kPicture = 1928, kTypeText = 1011;

    explicit CFDataFoundType(FormContext& context) : CFormBase(kFormId, context) {}
    void OnInitialUpdate() override;
    void Display() override;
    void OnSettings();
    // The picture of a type: 296 direct foundation, 295 (any other) pile foundation.
    static int BitmapOf(int type) { return type == 0 ? 296 : 295; }
    std::int32_t Type() const { return m_type; }

private:
    std::int32_t m_type = 0;
};

}  // namespace pier::ui
