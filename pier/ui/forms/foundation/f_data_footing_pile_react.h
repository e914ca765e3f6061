#pragma once
// CFDataFootingPileReact (form 695): the pile reactions per load case that the footing checks of a
// pile foundation take, at level 1 (item "杭反力データ" under "フーチングの設計(レベル１地震時)": the
// stability results of the load cases) or level 2 ("基礎反力データ" under "フーチングの設計(レベル２地震
// 時)": the level-2 cases), by the document's level that the input tree sets before it creates the
// form. The form shows the two settings of its level, "杭頭作用力の取扱" (2083) and "同一列の杭反力の
// 取扱" (2084), over the read-only sheet "杭反力" embedded on the frame 1836, and "設定(&S)" (1377)
// opens "杭反力の設定" on an editable copy.
//
// At its first display the form prepares the reactions of its level (the forces of the pile
// foundation, or the level-2 cases; a failure has been shown by the calculation and the form shows
// what there is) and, without piles, says "杭が設定されていません" once. A confirmed dialog stores the
// settings and every record back into the model, marks the document modified and clears the
// footing results of its level (level 1 0x60, level 2 0x380), rerunning the other level's shear
// checks that take their bars from this level while their results are valid.

#include <cstdint>

#include "pier/ui/forms/form_base.h"
#include "pier/ui/forms/foundation/foundation_blocks.h"

namespace pier::ui {

class CFDataFootingPileReact : public CFormBase {
public:
    static constexpr int kFormId = 695;
    static constexpr int kSettingsButton = 1377;
    static constexpr int kPileHeadForces = 2083, kSameRow = 2084;
    static constexpr int kSheetFrame = 1836;
    static constexpr std::int32_t kLevel1ClearMask = 0x60;
    static constexpr std::int32_t kLevel2ClearMask = 0x380;

    explicit CFDataFootingPileReact(FormContext& context) : CFormBase(kFormId, context) {}
    void OnInitialUpdate() override;
    // The two settings of the level.
    void Display() override;
    void OnSettings();

    // 1 at level 2, from the document.
    std::int32_t Level2();
    // The pages of the embedded sheet.
    PileReactSheetBlock& Sheet() { return m_sheet; }

private:
    // The pages of a sheet: the settings of the level, the direction, the editable flag and copies
    // of the direction's records; a first fill also loads the load cases.
    void Fill(PileReactSheetBlock& block, std::int32_t editable, bool first);
    // The two settings of the level as the model keeps them.
    void ReadSettings(std::int32_t& pileHeadForces, std::int32_t& sameRow);
    void WriteSettings(std::int32_t pileHeadForces, std::int32_t sameRow);
    // The dialog's records back into the model's objects, by index.
    void TakeRecords(const PileReactSheetBlock& block);

    PileReactSheetBlock m_sheet;
};

}  // namespace pier::ui
