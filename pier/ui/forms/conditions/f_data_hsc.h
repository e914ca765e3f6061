#pragma once
// CFDataHSC (form 235, item "水平震度"): the level-1 horizontal seismic coefficients of both
// directions on two read-only tabs ("橋軸方向" CFDataHSCPG1, "橋軸直角方向" CFDataHSCPG2), six per
// tab: concrete of beam, column and footing, then the soils (bearing ground, surcharge soil, soil
// behind the step). The twelve values are the form's copy, taken at every initial update; later
// updates of the document do not read them again. "設定(&S)" opens "水平震度の設定".

#include <array>

#include "common/model/loads/kh_info.h"
#include "pier/ui/forms/form_base.h"

namespace pier::ui {

class CFDataHSC : public CFormBase {
public:
    static constexpr int kFormId = 235;
    static constexpr int kSettingsButton = 1375, kSheetPlaceholder = 1331;
    // The six fields of each page, in the record's order.
    static constexpr std::array<std::array<int, 6>, 2> kFields{{{1333, 1335, 1337, 1339, 1341, 1343},
                                                               {1344, 1348, 789, 1349, 1350, 1362}}};
    // Cap beam, column level 1, footing level 1, stability: the level-2 results stay valid.
    static constexpr int kClearMask = 0xC6F;

    explicit CFDataHSC(FormContext& context) : CFormBase(kFormId, context) {}
    void OnInitialUpdate() override;
    void Display() override;
    void OnSettings();

    const CKhDirectionInfo& Values(int direction) const { return m_values[direction != 0 ? 1 : 0]; }

private:
    std::array<CKhDirectionInfo, 2> m_values;
};

// The six coefficients of a record in its order.
std::array<double, 6> KhValues(const CKhDirectionInfo& record);

}  // namespace pier::ui
