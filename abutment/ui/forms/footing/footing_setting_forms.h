#pragma once
// The footing's settings forms:
//
//   CFDataFootingOption      358  level-1 options       "ｵﾌﾟｼｮﾝ" sheet            clears 0x1E0
//   CFDataFootingLV2Option   128  level-2 options       "ｵﾌﾟｼｮﾝ" sheet            clears 0x180, or 0x1C0 when
//                                                        the level-1 shear takes the level-2 bars
//   CFDataFootingEqInfo      702  level-2 data          "ﾚﾍﾞﾙ2地震動時ﾃﾞｰﾀの設定"   clears 0x180
//   CFDataBodyStructFooting  302  one-step footing      dialog 309 (live)        clears 0x1FEC
//   CFDataStructFooting2     311  two-step footing      dialog 312 (live)        clears 0x1FEC
//   CFDataFootingPileReact   695  pile reactions        dialog 258 (level 1)     clears 0x60
//                                                       dialog 707 (level 2)     clears 0x180
//
// The material forms 359, 360 and 361 are CMemberMaterialForm (member_material_forms.h).
// Every settings button (1183; 1293 on the dimension forms) copies the values into the sheet or
// dialog and after OK back (even unchanged), marks the document modified, clears its mask and
// redisplays; Cancel changes nothing. The dimension dialogs edit the model's footing live so that
// the drawing follows; their Cancel restores the footing as it was.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "abutment/model/footing/footing_option.h"
#include "abutment/ui/forms/form_base.h"
#include "common/model/geometry/step_footing_shape.h"
#include "common/model/loads/calc_case_base.h"
#include "common/pile/stability/eq_case_root.h"
#include "common/pile/stability/safety_lv2_results.h"
#include "common/pile/stability/safety_results.h"

namespace abutment::ui {

inline constexpr forms::DialogKey kFootingOptionSheet{"CPSheetFootingOption", 0};
inline constexpr forms::DialogKey kFootingOptionLv2Sheet{"CPSheetFootingOptionLV2", 0};
inline constexpr forms::DialogKey kPileReactDialog{"CPileReactDlg", 258};
inline constexpr forms::DialogKey kPileReactSingleDialog{"CPileReactSingleDlg", 707};

// "ｵﾌﾟｼｮﾝ" of level 1: a copy of the footing options and whether the foundation is direct.
struct FootingOptionSheetBlock {
    CFootingOption options;
    std::int32_t directFoundation = 1;
};

// "ｵﾌﾟｼｮﾝ" of level 2: the footing options and the level-2 case settings (inertia direction,
// motion types, soil-constant reduction in CEqCaseRoot), and whether the foundation is direct.
struct FootingOptionLv2SheetBlock {
    CFootingOption options;
    std::int32_t sideRule = 0;
    std::int32_t motionRule = 0;
    std::int32_t soilRule = 1;
    std::int32_t directFoundation = 1;
};


// One page of the pile-reaction sheet: working copies of the pile results of a direction (level 1:
// one per stability result, with the direction's load-case names; level 2: one per level-2 case of
// the bridge axis).
struct PileReactPage {
    std::string caption;
    std::int32_t level = 0;      // 0 level 1, 1 level 2
    std::int32_t direction = 0;
    std::int32_t pileHeadForces = 1;  // "杭頭作用力の取扱": 1 all forces, 0 vertical reaction only
    std::int32_t rowReaction = 1;     // "同一列の杭反力の取扱": 1 the same, 0 different
    std::vector<std::unique_ptr<CTarvoSafetyPileResult>> results;        // level 1
    std::vector<std::unique_ptr<CTarvoSafetyLV2PileResult>> eqResults;   // level 2
    std::vector<std::string> caseNames;
    std::vector<const CTarvoCalcCaseBase*> cases;  // level 1: the model's load cases of the direction
};

// What the pile-reaction dialogs edit: the two options and the pages (two at level 1, one at level 2).
struct PileReactBlock {
    std::int32_t pileHeadForces = 1;
    std::int32_t rowReaction = 1;
    std::vector<PileReactPage> pages;
};

class CFDataFootingOption : public CFormBase {
public:
    static constexpr int kFormId = 358;
    static constexpr int kSettingsButton = 1183;
    explicit CFDataFootingOption(FormContext& context) : CFormBase(kFormId, context) {}
    void OnUpdate() override { Display(); }
    void Display() override;
    void OnSettings();
};

class CFDataFootingLV2Option : public CFormBase {
public:
    static constexpr int kFormId = 128;
    static constexpr int kSettingsButton = 1183;
    explicit CFDataFootingLV2Option(FormContext& context) : CFormBase(kFormId, context) {}
    void OnUpdate() override { Display(); }
    void Display() override;
    void OnSettings();
};

class CFDataFootingEqInfo : public CFormBase {
public:
    static constexpr int kFormId = 702;
    static constexpr int kSettingsButton = 1183;
    static constexpr int kCaseNumber = 1790, kCaseName = 1791, kKhcG1 = 1792, kKhcG2 = 1793;
    // The re-run of the level-1 footing shear check after OK (its result is not used).
    explicit CFDataFootingEqInfo(FormContext& context, std::function<void()> rerunLevel1Shear = {})
        : CFormBase(kFormId, context), m_rerunLevel1Shear(std::move(rerunLevel1Shear)) {}
    void OnUpdate() override { Display(); }
    void Display() override;
    void OnSettings();

private:
    std::function<void()> m_rerunLevel1Shear;
};

// The dimension forms 302 (one step) and 311 (two steps); "設定" opens the footing's dimension
// dialog (309, 312) through EditFootingDimensions.
class CFootingDimensionForm : public CFormBase {
public:
    static constexpr int kSettingsButton = 1293;
    void OnUpdate() override;
    void Display() override;
    void OnSettings();

protected:
    CFootingDimensionForm(int formId, FormContext& context, bool twoSteps)
        : CFormBase(formId, context), m_twoSteps(twoSteps) {}

private:
    bool m_twoSteps;
};

class CFDataBodyStructFooting : public CFootingDimensionForm {
public:
    static constexpr int kFormId = 302;
    explicit CFDataBodyStructFooting(FormContext& context) : CFootingDimensionForm(kFormId, context, false) {}
};

class CFDataStructFooting2 : public CFootingDimensionForm {
public:
    static constexpr int kFormId = 311;
    explicit CFDataStructFooting2(FormContext& context) : CFootingDimensionForm(kFormId, context, true) {}
};

class CFDataFootingPileReact : public CFormBase {
public:
    static constexpr int kFormId = 695;
    static constexpr int kSettingsButton = 1183;
    static constexpr int kSheetPlaceholder = 1529;
    static constexpr int kPileHeadForces = 1983, kRowReaction = 1984;
    static constexpr const char* kNoPilesMessage = "杭が設定されていません";

    // level: 0 level 1, 1 level 2 (the document's level selector as the tab frame set it).
    // refresh: the stability forces of the first update (RefreshStabilityForces when none).
    CFDataFootingPileReact(FormContext& context, int level, std::function<int(CTarvoACalc&)> refresh = {});
    void OnInitialUpdate() override;
    void OnUpdate() override { Display(); }
    void Display() override;
    void OnSettings();

    const std::vector<PileReactPage>& Pages() const { return m_pages; }
    // 0 level 1, 1 level 2.
    int Level() const { return m_level; }

private:
    void FillPages(std::vector<PileReactPage>& pages);

    int m_level;
    std::function<int(CTarvoACalc&)> m_refresh;
    std::vector<PileReactPage> m_pages;
};

}  // namespace abutment::ui
