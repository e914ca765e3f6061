#pragma once
// CFDataFootingPileReact (form 695): the pile reactions per load case that the footing checks of a
// pile foundation take, at level 1 (item "杭反力データ" under "フーチングの設計(レベル１地震時)": the
// stability results of the load cases) or level 2 ("基礎反力データ" under "フーチングの設計(レベル２地震
// 時)": the level-2 cases), by the document's level that the input tree sets before it creates the
// form. The form shows the two settings of its level, "杭頭作用力の取扱" (2083) and "同一列の杭反力の
// 取扱" (2084), over the sheet "杭反力" (CPSheetPileReact, read-only) on the frame 1836, and "設定(&S)"
// (1377) opens "杭反力の設定" on editable pages of its own.
//
// At each initial update (the view is kept between clicks, one per level) the form prepares the
// reactions of its level unless the document is as the last preparation left it (the forces of the
// pile foundation, or the level-2 cases; a failure has been shown by the calculation and the form
// shows what there is) and, without piles, says "杭が設定されていません". A confirmed dialog stores the
// settings and every record back into the model, marks the document modified and clears the
// footing results of its level (level 1 0x60, level 2 0x380), rerunning the other level's shear
// checks that take their bars from this level while their results are valid; the pages are then
// filled again.

#include <cstdint>

#include "pier/ui/forms/form_base.h"

class PileReactSheetPresenter;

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
    // The pages of a "杭反力" sheet from the model: edit mode 0 in the form, 1 in the dialog.
    void FillPages(PileReactSheetPresenter& sheet, std::int32_t editMode);
    // The pages shown are to be filled again (after a confirmed dialog); cleared by the view.
    bool PagesStale() const { return m_pagesStale; }
    void PagesFilled() { m_pagesStale = false; }

private:
    // The two settings of the level as the model keeps them.
    void ReadSettings(std::int32_t& pileHeadForces, std::int32_t& sameRow);
    void WriteSettings(std::int32_t pileHeadForces, std::int32_t sameRow);

    bool m_pagesStale = true;
};

}  // namespace pier::ui
