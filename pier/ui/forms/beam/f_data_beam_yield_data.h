#pragma once
// CFDataBeamYieldData (form 837, "レベル２地震時データ" of "梁の設計", shown while the cap beam's
// level-2 check is on): the level-2 data of the cap beam on a display-only sheet "レベル２地震時データ"
// with the pages "水平震度" (case name and kh per ground-motion type) and "水平反力(支承１)",
// "水平反力(支承２)" (the horizontal reactions of each bearing line). The range option of the check
// decides which types the pages show: type I unless the range is type II only, type II unless it is
// type I only. At its first display the form brings the reaction lists into line with the bearings.
//
// "設定(&S)..." opens the editable sheet (BeamYieldSheetBlock); after OK the names, coefficients and
// reactions go back, the cap beam's level-2 check runs again (CTarvoPCalc::CalcBeamUltimateResults)
// and the document is marked modified. A failed rerun shows "梁のﾚﾍﾞﾙ2地震時に対する照査に失敗しました"
// and clears the cap-beam results (0x3): they no longer fit the data; otherwise no bits change.

#include <array>
#include <cstdint>
#include <string>

#include "pier/ui/forms/form_base.h"
#include "pier/ui/forms/form_display.h"

namespace pier::ui {

class CFDataBeamYieldData : public CFormBase {
public:
    static constexpr int kFormId = 837;
    static constexpr int kSettingsButton = 1377, kSheetPlaceholder = 1836;
    static constexpr const char* kSettingsCaption = "設定(&S)...";
    static constexpr const char* kCheckFailed = "梁のﾚﾍﾞﾙ2地震時に対する照査に失敗しました";
    static constexpr std::int32_t kFailureClearMask = 0x3;

    explicit CFDataBeamYieldData(FormContext& context) : CFormBase(kFormId, context) {}
    void OnInitialUpdate() override;
    void OnUpdate() override {
        if (!IsFirstDisplay()) Display();
    }
    void Display() override;
    void OnSettings();

    // Page 0 "水平震度", 1 and 2 the reactions of bearing lines 1 and 2.
    const FormDisplay& Page(int index) const { return m_pages[static_cast<std::size_t>(index)]; }
    // "水平反力(支承１)", "水平反力(支承２)".
    static std::string ReactionCaption(int line);
    // Whether the ground-motion type is shown, by the range option.
    bool TypeChecked(int type);

private:
    std::array<FormDisplay, 3> m_pages;
};

}  // namespace pier::ui
