#pragma once
// CFDataTarvoEp (form 220): the earth-pressure record of the member, level and side that the
// selected tree item stands for, read from the document's three selectors at every display and
// click: "橋台背面土圧の設定" (3, 0, 1), "段差背面土圧の設定" (3, 0, 0), "竪壁設計用土圧" (1, 0, 1),
// "フーチングの設計用橋台背面土圧" (3, 1, 1), "フーチングの設計用段差背面土圧" (3, 1, 0).
//
// Shown: the input method, the water level's effect on the ordinary pressure (level 1 only) and on
// the seismic pressure (both greyed with asterisks when the pressures are entered) and the
// consideration method. Where the step lies on the abutment's own side the step-back record's
// consideration method is the abutment back's: the display keeps the two in step, greys the row
// with asterisks and shows the note.
//
// "設定(&S)" opens "土圧の設定" (EditStepEarthPress); OK clears the wall's results (0xC), level 1
// the stability and both footing levels (0x7E0), level 2 the level-2 footing (0x180).
// "詳細..." shows how the record's values come about (the entered forces, the entered coefficients
// or the coefficient sheet of the member, side and level) and never changes the record.

#include "abutment/ui/forms/form_base.h"

class CEarthPressInfo;

namespace abutment::ui {

class CFDataTarvoEp : public CFormBase {
public:
    static constexpr int kFormId = 220;
    static constexpr int kSettingsButton = 1183, kDetailButton = 1606;
    static constexpr int kInputMethod = 1283;
    static constexpr int kWaterOrdinaryLabel = 2206, kWaterOrdinary = 1284;
    static constexpr int kWaterSeismicLabel = 2207, kWaterSeismic = 1285;
    static constexpr int kRuleLabel = 1859, kRule = 1286, kLockedNote = 1860;
    static constexpr const char* kStars = "*******************************";
    static constexpr const char* kLockedNoteText = "※「土圧の考慮方法」は、橋台背面土圧に準拠します。";

    explicit CFDataTarvoEp(FormContext& context) : CFormBase(kFormId, context) {}
    void OnUpdate() override { Display(); }
    void Display() override;
    void OnSettings();
    void OnDetail();

    // The selectors as the form reads them: member 1 the wall, any other the stability and footing
    // (3); level 1 level 2, any other level 1; side 0 the step back, any other the abutment back.
    struct Selection {
        int member = 3;
        bool level2 = false;
        bool abutmentBack = true;
    };
    Selection Selected();
    // True when the selection is the step back of the footing with the step on the abutment's side.
    bool IsLocked(const Selection& s);

private:
    CEarthPressInfo& SelectedRecord(const Selection& s);
};

}  // namespace abutment::ui
