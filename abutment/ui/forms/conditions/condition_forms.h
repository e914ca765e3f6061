#pragma once
// The abutment's forms under "設計条件の設定" that show the design's title and the ground and load
// data almost every calculation uses:
//
//   class              form  item                     clears  dialog
//   CFDataTitle        134   "表題"                    none    CTitleDlg (141, edit 1073)
//   CFDataUnitWeight   180   "単位重量の設定"          0x7EF   CDataUWPropSheet (124)
//   CFDataHSC          194   "水平震度の設定"          0x7EF   CDataHSCPropSheet (125)
//   CFDataSoil         203   "上載土/裏込め土の設定"   0x7EF   CDataSoilPropSheet (126)
//   CFDataWaterLevel   208   "水位の設定"              0x7EC   CDataWaterLevelPropSheet (127)
//
// The water level never clears the parapet's results (0x1, 0x2). The unit-weight and seismic
// forms show their values on read-only tabs of a sheet inside the form, the pages' controls keyed
// by PageControl (the pages' own ids repeat from page to page).

#include <array>
#include <cstdint>
#include <string>

#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/ui/forms/form_base.h"
#include "common/ui/forms/conditions/title_form.h"
#include "common/ui/forms/form_opener.h"

namespace abutment::ui {

// The key of control `id` (below 10000) on page `page` (0..2) of a form's embedded display sheet,
// a window id the toolkit takes (below 32767).
constexpr int PageControl(int page, int id) { return (page + 1) * 10000 + id; }

// CFDataTitle: the design's title in read-only edit 1074; the settings button opens CTitleDlg (141).
// The form's logic is both programs' (common/ui/forms/conditions/title_form.h).
class CFDataTitle : public forms::TitleForm {
public:
    static constexpr int kFormId = 134;
    static constexpr int kTitleEdit = 1074, kTitleLabel = 1080, kSettingsButton = 1183;
    explicit CFDataTitle(FormContext& context);

private:
    CZWIDInfo& Header() override;

    FormContext& m_context;
};

// CFDataUnitWeight: the eleven unit weights on the tabs "コンクリート" (weights 0, 1), "水" (2) and
// "土" (3 to 10, ordinary and submerged), "%10.1f" in SI units, "%10.2f" in gravitational units,
// with the unit of kind 31. The weights are taken at the initial update; an update of the other
// views shows them again in the program's current unit system without reading them anew.
class CFDataUnitWeight : public CFormBase {
public:
    static constexpr int kFormId = 180;
    static constexpr int kSettingsButton = 1181, kSheetPlaceholder = 1139;
    static constexpr std::int32_t kClearMask = 0x7EF;
    // Page controls by page: 0 concrete, 1 water, 2 soil.
    static constexpr int kWallConcrete = PageControl(0, 1127), kFootingConcrete = PageControl(0, 1131);
    static constexpr int kWallUnit = PageControl(0, 1128), kFootingUnit = PageControl(0, 1132);
    static constexpr int kWater = PageControl(1, 1123), kWaterUnit = PageControl(1, 1124);
    static constexpr int kSoilUnit = PageControl(2, 1132);
    // Weights 3 to 10 in their order: 支持地盤, 上載土, 裏込め土, 段差背面土圧用 (一般, 水中).
    static constexpr std::array<int, 8> kSoils{PageControl(2, 1131), PageControl(2, 1136), PageControl(2, 1139),
                                               PageControl(2, 1140), PageControl(2, 1141), PageControl(2, 1142),
                                               PageControl(2, 1143), PageControl(2, 1144)};

    explicit CFDataUnitWeight(FormContext& context) : CFormBase(kFormId, context) {}
    void OnInitialUpdate() override;
    void OnUpdate() override {
        if (!IsFirstDisplay()) Display();
    }
    void Display() override;
    void OnSettings();
    const std::array<double, CTarvoACalc::kUnitWeightCount>& Cached() const { return m_weights; }

private:
    std::array<double, CTarvoACalc::kUnitWeightCount> m_weights{};
};

// CFDataHSC: the six design horizontal seismic coefficients of each direction on the tabs
// "橋軸方向" (1169..1174) and "橋軸直角方向" (1175..1180), "%10.2f" in either unit system. They are
// taken at the initial update; the form does not follow the other views.
class CFDataHSC : public CFormBase {
public:
    static constexpr int kFormId = 194;
    static constexpr int kSettingsButton = 1182, kSheetPlaceholder = 1167;
    static constexpr std::int32_t kClearMask = 0x7EF;
    static constexpr int ValueControl(int direction, int index) {
        return PageControl(direction, (direction == 0 ? 1169 : 1175) + index);
    }

    explicit CFDataHSC(FormContext& context) : CFormBase(kFormId, context) {}
    void OnInitialUpdate() override;
    void Display() override;
    void OnSettings();

private:
    std::array<std::array<double, 6>, 2> m_coefficients{};
};

// CFDataSoil: the soil on the footing as words and numbers, each enabled only where the surcharge
// shape uses it (the backfill slope always). "設定" opens "上載土の設定" through EditSoilOnFooting,
// whose OK also marks the soil outline out of date and refreshes the other views; the form then
// shows the stored block again.
class CFDataSoil : public CFormBase {
public:
    static constexpr int kFormId = 203;
    static constexpr int kSettingsButton = 1183;
    static constexpr int kShape = 1191, kRange = 1192, kHeight = 1193, kSlope = 1194, kInertia = 1195,
                         kInertiaRange = 1196, kBackfillSlope = 1197;
    static constexpr std::int32_t kClearMask = 0x7EF;

    explicit CFDataSoil(FormContext& context) : CFormBase(kFormId, context) {}
    void OnInitialUpdate() override;
    void Display() override;
    void OnSettings();

private:
    SoilOnFootingBlock m_soil;
};

// CFDataWaterLevel: per state ("常時", "地震時") whether buoyancy is considered; where it is, whether
// the calculation with buoyancy ignored is made ("行う" / "行わない") and the water height ("%10.3f m"
// trimmed); where it is not, both show 24 asterisks. Shown again on every update.
class CFDataWaterLevel : public CFormBase {
public:
    static constexpr int kFormId = 208;
    static constexpr int kSettingsButton = 1205;
    static constexpr std::array<int, 2> kBuoyancy{1214, 1215}, kCalculation{1216, 1217}, kHeight{1218, 1219};
    static constexpr std::int32_t kClearMask = 0x7EC;
    static constexpr const char* kStars = "************************";

    explicit CFDataWaterLevel(FormContext& context) : CFormBase(kFormId, context) {}
    void OnUpdate() override { Display(); }
    void Display() override;
    void OnSettings();
};

}  // namespace abutment::ui
