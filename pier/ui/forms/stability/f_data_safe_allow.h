#pragma once
// CFDataSafeAllow (form 332, item "許容値" under "安定計算" of a direct foundation): the allowable
// values of the stability checks, ordinary ("常　時") and seismic ("地震時"), in a drawn table of
// five rows: ground reaction intensity, safety factor of the shear resistance, eccentricity limit
// B/n, safety factor of the ultimate bearing capacity, safety factor of the stepped face. The last
// two show "-" with their row label disabled while their check is switched off. "設定(&S)" opens
// "許容値".

#include <array>

#include "pier/ui/forms/form_base.h"
#include "common/ui/forms/stability/safe_allow_table.h"
#include "pier/ui/forms/table_lines.h"

namespace pier::ui {

class CFDataSafeAllow : public CFormBase {
public:
    static constexpr int kFormId = 332;
    static constexpr int kSettingsButton = 1456;
    static constexpr int kUnitCaption = 1733;
    static constexpr int kBearingLabel = 1143, kStepFaceLabel = 1867;
    // Value statics per row: ground reaction, shear resistance, eccentricity, bearing, stepped face.
    static constexpr std::array<int, 5> kOrdinary{1738, 1743, 1750, 1756, 1761};
    static constexpr std::array<int, 5> kSeismic{1765, 1775, 1781, 1788, 1792};
    static constexpr std::int32_t kClearMask = 0xC00;

    explicit CFDataSafeAllow(FormContext& context) : CFormBase(kFormId, context) {}
    void OnUpdate() override { Display(); }
    void Display() override;
    void OnSettings();
};

// The table in the pixels of the form, as the form has always drawn it: the frame (drawn with the
// wide pen, listed by its corners), the diagonal of the heading cell, two column lines and five row
// lines. The view places the texts in its cells by the same pixels. Shared with the abutment.
using forms::SafeAllowTableLines;

}  // namespace pier::ui
