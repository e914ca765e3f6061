#pragma once
// CFDataBeamDeadSigSa (form 675, item "死荷重時の鉄筋の許容応力度" under "材質/許容応力度" of the cap
// beam): σsa of dead load in the stress format without leading blanks ("%10.2f" SI, "%10.1f"
// otherwise) beside the stress unit; "設定(&S)" opens "死荷重時の鉄筋許容応力度" on the value, and
// after OK the value goes back, the cap-beam results (0x3) are cleared and the document is marked
// modified.

#include <cstdint>

#include "pier/ui/forms/form_base.h"

namespace pier::ui {

class CFDataBeamDeadSigSa : public CFormBase {
public:
    static constexpr int kFormId = 675;
    static constexpr int kSettingsButton = 1377, kValue = 1179, kUnitCaption = 1895;
    static constexpr std::int32_t kClearMask = 0x3;

    explicit CFDataBeamDeadSigSa(FormContext& context) : CFormBase(kFormId, context) {}
    void OnUpdate() override { Display(); }
    void Display() override;
    void OnSettings();
};

}  // namespace pier::ui
