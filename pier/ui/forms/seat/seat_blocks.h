#pragma once
// What the bridge-seat forms hand to the dialogs and sheets they open, by class name and template
// or caption id, and what they take back after OK (ZW_REGISTER_DIALOG, ../view/dialog_opener.h).

#include <cstdint>
#include <string>

#include "pier/model/seat/pier_shoe_seat_info.h"
#include "pier/model/seat/shoe_seat_info.h"
#include "common/ui/forms/form_opener.h"

namespace pier {
class CVelquinDoc;
}

namespace pier::ui {

// "ｵﾌﾟｼｮﾝ" (CShoeSeatOptionDlg): the four rules of the bridge-seat record, all of which come back.
inline constexpr forms::DialogKey kShoeSeatOptionDialog{"CShoeSeatOptionDlg", 585};
struct ShoeSeatOptionBlock {
    std::int32_t positionRule = 0;  // 0 上部工反力の支承位置を参照, 1 入力する
    std::int32_t lineRule = 0;      // 0 １系統, 1 ２系統
    std::int32_t alphaRule = 0;     // 0 自動計算, 1 入力する
    std::int32_t rdRule = 0;        // the same words
};

// "橋座ﾃﾞｰﾀ初期値/補正係数" (CPSheetShoeSeatInfo): whether α is computed (the α rule is 0), the
// initial values of new seats, β, a spare zero, the cap beam's steel grade and the initial
// reinforcement entries (the first `steelCount` of `steel`). After OK the seat type, An, Lh, Lv, α,
// β, the count and the entries come back.
inline constexpr forms::DialogKey kShoeSeatInfoSheet{"CPSheetShoeSeatInfo", 89};
struct ShoeSeatInfoSheetBlock {
    std::int32_t alphaComputed = 1;
    std::int32_t seatType = 0;  // 0 ﾀｲﾌﾟ1, 1 ﾀｲﾌﾟ2
    double an = 0.0, lh = 0.0, lv = 0.0, alpha = 1.0, beta = 0.5;
    std::int32_t spare = 0;
    std::string steelGrade;
    std::int32_t steelCount = 0;  // 0 to 5
    ShoeSeatSteelGroups steel;
};

// "橋座の照査" (CShoeSeatCheckDlg): the document, a copy of the bridge-seat record (its "計算実行(&C)"
// checks the seats of the copy) and its mode (1, the calculation form's). After OK the copy comes back
// whole.
inline constexpr forms::DialogKey kShoeSeatCheckDialog{"CShoeSeatCheckDlg", 593};
struct ShoeSeatCheckBlock {
    CVelquinDoc* document = nullptr;
    CPierShoeSeatInfo seats;
    std::int32_t mode = 1;
};

}  // namespace pier::ui
