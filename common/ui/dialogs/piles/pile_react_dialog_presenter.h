#pragma once
// What the pile-reaction dialogs ("杭反力の設定": the pier's CPileReactDlg 264, the abutment's
// CPileReactDlg 258 and CPileReactSingleDlg 707) decide: the two options that govern how reactions
// are entered, over the embedded pile-reaction sheet
// (common/ui/option_sheets/stability/pile_react_presenter.h) whose pages list the load cases.
//  - "全杭頭作用力を使用する(&A)": H and M are entered besides R (every page's pile-head option);
//  - "同一列の杭反力を同じとする(&S)": one line per pile row (dialog 697/699) instead of one per pile
//    (698/700) (every page's same-row option).
// Either box marks the dialog changed; Cancel asks "変更を無効にしてよろしいですか" once the dialog or
// a page has changed, and No keeps the dialog open.
//
// The programs differ by table: the template, the ids of the boxes and of the frame the sheet covers,
// the pages (the pier's and the abutment's 258 two, bridge axis and across it; the abutment's 707
// only the bridge axis, captioned "橋軸方向"), the pages' own table, and the pier's import button
// "ﾌｧｲﾙ読込(&R)..." (2250), which exists there but is never shown and is absent from the abutment's.

#include "common/ui/option_sheets/stability/pile_react_presenter.h"

#include <cstdint>

namespace piles {

struct PileReactDialogTable {
    int templateId;
    int pileHeadBoxId;
    int sameRowBoxId;
    int sheetFrameId;
    int pages;          // 2: bridge axis and across it; 1: the bridge axis only
    bool importButton;  // the hidden import button 2250 is there
    const PileReactPageTable* page;
};
inline constexpr int kPileReactImportButtonId = 2250;
inline constexpr PileReactDialogTable kPierPileReactDialog{264, 2085, 2086, 1836, 2, true, &kPierPileReactPage};
inline constexpr PileReactDialogTable kAbutmentPileReactDialog{258, 1985, 1986, 1529, 2, false, &kAbutmentPileReactPage};
inline constexpr PileReactDialogTable kAbutmentPileReactSingleDialog{707, 1985, 1986, 1529, 1, false,
                                                                     &kAbutmentPileReactPage};

class PileReactDialogPresenter {
public:
    static constexpr const char* kCaption = "杭反力の設定";
    static constexpr const char* kNote = "※杭反力は、杭中心がﾌｰﾁﾝｸﾞ底面と交差する位置を設定します。";

    PileReactDialogPresenter(PileReactSheetPresenter& sheet, const PileReactDialogTable& table)
        : sheet_(sheet), table_(&table) {}
    const PileReactDialogTable& Table() const { return *table_; }
    int PageCount() const { return table_->pages; }

    // The options as the dialog opens; the pages keep their other settings.
    void CopyIn(std::int32_t pileHeadForces, std::int32_t sameRowReaction);
    void SetPileHeadForces(bool on);
    void SetSameRowReaction(bool on);
    std::int32_t PileHeadForces() const { return pileHeadForces_; }
    std::int32_t SameRowReaction() const { return sameRowReaction_; }

    bool IsChanged() const;
    // Cancel: true when the dialog may close (asked when anything changed).
    bool OnCancel() const;

private:
    void ApplyToPages();

    PileReactSheetPresenter& sheet_;
    const PileReactDialogTable* table_;
    std::int32_t pileHeadForces_ = 1;
    std::int32_t sameRowReaction_ = 1;
    bool changed_ = false;
};

}  // namespace piles
