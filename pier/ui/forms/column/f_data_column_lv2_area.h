#pragma once
// The column's seismic classes, item "橋の重要度/地域/地盤種別" (while the level-2 check is active):
//  - CFDataColumnLV2AreaGraundOld (731, editions up to index 2): zone with cZ, importance class with
//    cI, ground type; the factors are those of the zone and the class ("%10.2f"). "設定(&S)" first
//    writes cZ and cI of the zone and the class into the model, whether or not the dialog is then
//    confirmed, and opens "重要度/地域区分/地盤種別" (735) on the five values;
//  - CFDataColumnLV2AreaGraund (732, editions 3 and 4): zone with cZ of the zone and ground type;
//    "設定(&S)" opens "重要度/地域区分/地盤種別" (801) on zone, the stored cZ and ground type.
// After OK the values go back, the column's level-2 results (0x10) are cleared and the document is
// marked modified.

#include <cstdint>

#include "pier/ui/forms/form_base.h"

namespace pier::ui {

class CFDataColumnLV2AreaForm : public CFormBase {
public:
    static constexpr int kSettingsButton = 1377;
    static constexpr int kZone = 1450, kImportance = 1451, kGround = 1452, kCz = 1453, kCi = 1454;
    static constexpr std::int32_t kClearMask = 0x10;

    CFDataColumnLV2AreaForm(int formId, FormContext& context, bool withImportance)
        : CFormBase(formId, context), m_withImportance(withImportance) {}
    void OnUpdate() override { Display(); }
    void Display() override;
    void OnSettings();

private:
    bool m_withImportance;
};

class CFDataColumnLV2AreaGraundOld : public CFDataColumnLV2AreaForm {
public:
    static constexpr int kFormId = 731;
    explicit CFDataColumnLV2AreaGraundOld(FormContext& context) : CFDataColumnLV2AreaForm(kFormId, context, true) {}
};

class CFDataColumnLV2AreaGraund : public CFDataColumnLV2AreaForm {
public:
    static constexpr int kFormId = 732;
    explicit CFDataColumnLV2AreaGraund(FormContext& context) : CFDataColumnLV2AreaForm(kFormId, context, false) {}
};

}  // namespace pier::ui
