#pragma once
// The parapet's (胸壁) forms under "胸壁の設計". The condition and load forms show the parapet record
// and open its dialogs; every one of them clears both parapet results (0x3) after OK, even
// unchanged:
//
//   CFDataParapetOption       583  options, "オプション" sheet (three pages)
//   CFDataParapetEp           584  computed earth pressure, "土圧の設定" sheet    (member selector 0 only)
//   CFDataParapetEpKA         585  entered coefficients, dialog 255              (member selector 0 only)
//   CFDataParapetStructType1  586  seat dimensions, dialog 259
//   CFDataCushionSlabForce    588  approach-slab forces from its dimensions, dialog 263
//   CFDataCushionForceInput   592  approach-slab forces entered, dialog 265
//   CFDataParapetTLoadInfo    600  T-load, dialog 267
//   CFDataFallingBridgeUnit   591  fall-prevention device, dialog 273
//   CFDataParapetAnyload      590  two arbitrary loads, dialog 269
//
// The material forms 559, 557 and 558 are CMemberMaterialForm (member_material_forms.h). The check
// forms 593 (bending) and 594 (shear) run "計算実行" (1528) and show a verdict per face in grid 1376;
// they clear no bits themselves.

#include <cstdint>
#include <memory>
#include <vector>

#include "abutment/model/parapet/parapet_info.h"
#include "abutment/ui/forms/form_base.h"
#include "common/ui/forms/table_lines.h"

namespace abutment::ui {

inline constexpr forms::DialogKey kParapetOptionSheet{"CPSheetParapetOption", 154};
inline constexpr forms::DialogKey kParapetMomentDialog{"CParapetMomentDlg", 282};
inline constexpr forms::DialogKey kParapetShearDialog{"CParapetShearDlg", 795};

inline constexpr const char* kParapetSizeMessage = "ﾊﾟﾗﾍﾟｯﾄ高またはﾊﾟﾗﾍﾟｯﾄ幅が設定されていません";
inline constexpr const char* kParapetNoBendingMessage = "胸壁のﾓｰﾒﾝﾄに対する照査を行なっていません";

// "オプション": parapet options 3 to 15 (index = option number), the member's state and rebar check
// position, and the fixed flag 1. Option 12 is 0 below edition index 3.
struct ParapetOptionSheetBlock {
    std::int32_t options[16] = {};
    std::int32_t memberState = 0;
    std::int32_t checkPosition = 0;
    std::int32_t flag = 1;
};

// The bending dialog works on the document's parapet record.
struct ParapetMomentBlock {
    CTamsoloDoc* document = nullptr;
};

// The shear dialog works on its own copy of the parapet record.
struct ParapetShearBlock {
    CTamsoloDoc* document = nullptr;
    std::unique_ptr<CParapetInfo> parapet;
};

// The parapet's option ints as the record holds them, by option number 3..15.
std::int32_t GetParapetOption(const CParapetInfo& parapet, int option);
void SetParapetOption(CParapetInfo& parapet, int option, std::int32_t value);

// A settings form of the parapet: its display and its dialog.
class CParapetSettingForm : public CFormBase {
public:
    static constexpr int kSettingsButton = 1183;
    void OnUpdate() override { Display(); }
    virtual void OnSettings() = 0;

protected:
    using CFormBase::CFormBase;
    // "kN" / "tf" and the pattern of forces.
    static const char* ForcePattern();
    // After an accepted dialog: modified, 0x3 cleared, redisplay.
    void Accepted();
};

class CFDataParapetOption : public CParapetSettingForm {
public:
    static constexpr int kFormId = 583;
    explicit CFDataParapetOption(FormContext& context) : CParapetSettingForm(kFormId, context) {}
    void Display() override;
    void OnSettings() override;
};

class CFDataParapetEp : public CParapetSettingForm {
public:
    static constexpr int kFormId = 584;
    // The captions and units of the two rows of δ: entered angles (values 1392, 1393, with "度") and the
    // rule's words (1395, 1396). Only the pair that applies shows, captions and units with it.
    static constexpr int kEnteredDeltaCaptions[2] = {25841, 25842}, kEnteredDeltaUnits[2] = {25843, 25844};
    static constexpr int kRuleDeltaCaptions[2] = {25845, 25846}, kRuleDeltaUnits[2] = {25847, 25848};
    explicit CFDataParapetEp(FormContext& context) : CParapetSettingForm(kFormId, context) {}
    void Display() override;
    void OnSettings() override;

private:
    bool ForParapet();
};

class CFDataParapetEpKA : public CParapetSettingForm {
public:
    static constexpr int kFormId = 585;
    explicit CFDataParapetEpKA(FormContext& context) : CParapetSettingForm(kFormId, context) {}
    void Display() override;
    void OnSettings() override;
    // The table frame in the form's logical units.
    static std::vector<forms::TableLine> TableLines();
};

class CFDataParapetStructType1 : public CParapetSettingForm {
public:
    static constexpr int kFormId = 586;
    explicit CFDataParapetStructType1(FormContext& context) : CParapetSettingForm(kFormId, context) {}
    void Display() override;
    void OnSettings() override;
};

class CFDataCushionSlabForce : public CParapetSettingForm {
public:
    static constexpr int kFormId = 588;
    explicit CFDataCushionSlabForce(FormContext& context) : CParapetSettingForm(kFormId, context) {}
    void Display() override;
    void OnSettings() override;
};

class CFDataCushionForceInput : public CParapetSettingForm {
public:
    static constexpr int kFormId = 592;
    explicit CFDataCushionForceInput(FormContext& context) : CParapetSettingForm(kFormId, context) {}
    void Display() override;
    void OnSettings() override;
};

class CFDataParapetTLoadInfo : public CParapetSettingForm {
public:
    static constexpr int kFormId = 600;
    explicit CFDataParapetTLoadInfo(FormContext& context) : CParapetSettingForm(kFormId, context) {}
    void Display() override;
    void OnSettings() override;
};

class CFDataFallingBridgeUnit : public CParapetSettingForm {
public:
    static constexpr int kFormId = 591;
    explicit CFDataFallingBridgeUnit(FormContext& context) : CParapetSettingForm(kFormId, context) {}
    void Display() override;
    void OnSettings() override;
};

class CFDataParapetAnyload : public CParapetSettingForm {
public:
    static constexpr int kFormId = 590;
    explicit CFDataParapetAnyload(FormContext& context) : CParapetSettingForm(kFormId, context) {}
    void Display() override;
    void OnSettings() override;
    static std::vector<forms::TableLine> TableLines();
};

// The two check forms: a verdict per face in grid 1376.
class CParapetCheckForm : public CFormBase {
public:
    static constexpr int kCalculateButton = 1528, kGrid = 1376;
    void OnUpdate() override { Display(); }
    void Display() override;
    virtual void OnCalculate() = 0;

protected:
    CParapetCheckForm(int formId, FormContext& context, bool shear) : CFormBase(formId, context), m_shear(shear) {}

private:
    bool m_shear;
};

class CFDataParapetMomentCalc : public CParapetCheckForm {
public:
    static constexpr int kFormId = 593;
    explicit CFDataParapetMomentCalc(FormContext& context) : CParapetCheckForm(kFormId, context, false) {}
    void OnCalculate() override;
};

class CFDataParapetShearCalc : public CParapetCheckForm {
public:
    static constexpr int kFormId = 594;
    explicit CFDataParapetShearCalc(FormContext& context) : CParapetCheckForm(kFormId, context, true) {}
    void OnCalculate() override;
};

}  // namespace abutment::ui
