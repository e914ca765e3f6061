#pragma once
// The wall's (竪壁) forms under "竪壁の設計":
//
//   CFDataWallOption      598  the wall options, "オプション" sheet (1183)              clears 0xC
//   CFDataWallCalcRange   790  "竪壁の計算範囲", dialog 780 (1183, EditWallCalcRange)    clears 0xC
//   CFDataWallMomentCalc  623  bending check "計算実行" (1528), grid 1376 of sections
//   CFDataWallShearCalc   624  shear check "計算実行" (1528) over the embedded shear sheet
//
// The material forms 554, 556 and 555 are CMemberMaterialForm (member_material_forms.h), clearing
// both wall results (0xC). The calculation forms clear no bits themselves: the bending dialog
// (CWallMomentDlg) works on the model's wall record and is undone by a snapshot when cancelled; the
// shear dialog (CWallShearDlg) works on a copy that replaces the record on OK.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "abutment/model/wall/wall_info.h"
#include "abutment/ui/forms/form_base.h"
#include "common/ui/forms/form_display.h"
#include "common/rc/materials/rc_member.h"

namespace abutment::ui {

inline constexpr forms::DialogKey kWallOptionSheet{"CPSheetWallOption", 154};
inline constexpr forms::DialogKey kWallMomentDialog{"CWallMomentDlg", 798};
inline constexpr forms::DialogKey kWallShearDialog{"CWallShearDlg", 793};

inline constexpr const char* kWallLoadCaseMessage = "橋軸方向に荷重ｹｰｽが設定されていません";
inline constexpr const char* kWallWaterCheckMessage = "竪壁と水位の関係ﾁｪｯｸに失敗しました";
// Said before a bending check of a wall whose backfill earth pressure was never entered: the check
// would otherwise judge the wall under an earth pressure nobody gave.
inline constexpr const char* kWallNoEarthPressureMessage =
    "竪壁の土圧が設定されていません\n竪壁の設計の「土圧」で土圧のﾃﾞｰﾀを入力してください";
inline constexpr const char* kWallNoBendingMessage = "曲げﾓｰﾒﾝﾄに対する照査を行っていません";
inline constexpr const char* kWallShearFailedMessage = "せん断力に対する照査に失敗しました";

// "オプション": the wall's options and member, whether the overload behind the abutment is on (its
// item enabled only then) and whether the edition is below index 3 (the section-change page).
struct WallOptionSheetBlock {
    std::int32_t axialCorrection = 0, compareHeight = 1, momentMethod = 0;
    double zeroMomentHeight = 0.0;
    std::int32_t verticalEccentricity = 0, anyloadEccentricity = 0, earthPressureVertical = 0;
    std::int32_t parapetOverload = 1, backWaterPressure = 0, changeHandling = 0;
    std::string weldMinBar;
    CRcMember member;
    std::int32_t overloadOn = 0;
    std::int32_t sectionChangeEnabled = 1;
};

// The bending dialog works on the document's wall record.
struct WallMomentBlock {
    CTamsoloDoc* document = nullptr;
};

// The shear dialog: a working copy of the wall record, the steel grade of the member and the top
// height of the front face's bending cases.
struct WallShearBlock {
    CTamsoloDoc* document = nullptr;
    std::unique_ptr<CAbutTWallInfo> wall;
    std::string steelGrade;
    double topHeight = 0.0;
};

class CFDataWallOption : public CFormBase {
public:
    static constexpr int kFormId = 598;
    static constexpr int kHo = 1605;
    explicit CFDataWallOption(FormContext& context) : CFormBase(kFormId, context) {}
    void OnUpdate() override { Display(); }
    void Display() override;
    void OnSettings();
};

class CFDataWallCalcRange : public CFormBase {
public:
    static constexpr int kFormId = 790;
    static constexpr int kRange = 2198;
    explicit CFDataWallCalcRange(FormContext& context) : CFormBase(kFormId, context) {}
    void OnUpdate() override { Display(); }
    void Display() override;
    void OnSettings();
};

// The wall calculations the forms run before their dialogs (1 on success); tests stand in.
struct WallFormRuns {
    std::function<int(CTarvoACalc&)> updateWaterCases;
    // The shear records computed on the working copy of the wall record.
    std::function<int(CTarvoACalc&, CAbutTWallInfo& work)> updateShearRecords;
};
const WallFormRuns& DefaultWallFormRuns();

class CFDataWallMomentCalc : public CFormBase {
public:
    static constexpr int kFormId = 623;
    static constexpr int kCalculateButton = 1528, kGrid = 1376;
    explicit CFDataWallMomentCalc(FormContext& context, const WallFormRuns* runs = nullptr)
        : CFormBase(kFormId, context), m_runs(runs != nullptr ? *runs : DefaultWallFormRuns()) {}
    void OnUpdate() override { Display(); }
    void Display() override;
    void OnCalculate();

private:
    WallFormRuns m_runs;
};

class CFDataWallShearCalc : public CFormBase {
public:
    static constexpr int kFormId = 624;
    static constexpr int kCalculateButton = 1528, kSheetPlaceholder = 1529;
    explicit CFDataWallShearCalc(FormContext& context, const WallFormRuns* runs = nullptr)
        : CFormBase(kFormId, context), m_runs(runs != nullptr ? *runs : DefaultWallFormRuns()) {}
    // The embedded sheet's pages: 0 "照査結果" (the shear cases of the wall base and their verdicts),
    // 1 "帯鉄筋" (the hoop ranges, read only), each a grid 1376.
    static constexpr int kPageGrid = 1376;
    static constexpr const char* kPageTabs[2] = {"照査結果", "帯鉄筋"};
    void OnUpdate() override {
        if (!IsFirstDisplay()) Display();
    }
    // Each page of the embedded sheet refreshes itself from the document.
    void Display() override;
    // Opens the shear dialog once the bending is checked; where the only values beyond their dialogs
    // are hoop ranges', it opens on them after naming them, its check left to the first change that
    // brings every range within.
    void OnCalculate();
    int PageRefreshes() const { return m_pageRefreshes; }
    const forms::FormDisplay& Page(int index) const { return m_pages[index != 0 ? 1 : 0]; }

private:
    WallFormRuns m_runs;
    int m_pageRefreshes = 0;
    std::array<forms::FormDisplay, 2> m_pages;
};

}  // namespace abutment::ui
