#pragma once
// What the column's bending check (dialog 784 and its check-section run) hands to the reinforcement
// dialogs it opens through the opener seam (common/ui/forms/view/dialog_opener.h): a dialog registers
// under the class name given here and takes its block as the type named here.

#include <cstdint>
#include <optional>

#include "common/ui/forms/form_opener.h"

class CRcBase;
class CRcBentStArrInfo;
class CRcMember;

namespace pier {

// "断面変化後の配筋の設定": 476 for the sections whose bars are set face by face (rectangles and rounded
// rectangles without a core), 479 for the others. The bars of the new section are edited in
// `edited` (its section object), those of the section below are shown from `previous`; on OK the
// new bars stand in `edited`. The symmetry options choose the face sheets of 476; 479 shows the
// circle's bar counts (4 columns) for a circular section, the arc and straight parts otherwise.
inline constexpr forms::DialogKey kChangedSectionRebarDialog{"CChangedSectionRebarDlg", 476};
inline constexpr forms::DialogKey kChangedSectionRebar479Dialog{"CChangedSectionRebar479Dlg", 479};
struct ChangedSectionRebarBlock {
    std::int32_t columnShape = 0;    // 0 rectangular, 1 circular column
    std::int32_t symmetricAxis = 0;  // 橋軸方向の配筋を対称配筋とする
    std::int32_t symmetricPerp = 0;  // 橋軸直角方向の配筋を対称配筋とする
    // 1: the detailed bar positions of the new section may be edited ("配筋詳細(&S)..." of 476). The
    // column allows them where its bar areas are taken bar by bar (鉄筋断面積の取扱 "１本単位で計算"),
    // since only then do the positions of single bars enter its checks.
    std::int32_t detailAllowed = 0;
    const CRcMember* member = nullptr;
    CRcBentStArrInfo* edited = nullptr;
    const CRcBentStArrInfo* previous = nullptr;
};

// "軸方向主鉄筋の配筋": the bars of a check section shown by the dialog of its shape; nothing comes
// back. (The footing's bending positions open 737 on their own block, FootingPositionHost's.)
struct MainBarSectionBlock {
    const CRcBase* section = nullptr;
};
// 764 for the four-face shapes (kinds 2 and 7), 737 for the circle (3), 758 for the ovals (4, 5),
// 760 for the rounded rectangle (6); none for the other kinds.
inline constexpr forms::DialogKey kMainBarArrange737Dialog{"CMainBarArrangeDlg", 737};
inline constexpr forms::DialogKey kMainBarArrange758Dialog{"CMainBarArrange758Dlg", 758};
inline constexpr forms::DialogKey kMainBarArrange760Dialog{"CMainBarArrange760Dlg", 760};
inline constexpr forms::DialogKey kMainBarArrange764Dialog{"CMainBarArrange764Dlg", 764};
std::optional<forms::DialogKey> MainBarArrangeDialogOf(int shapeKind);

}  // namespace pier
