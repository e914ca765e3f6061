#pragma once
// The two bridge-seat data sheets, without a window:
//  - "橋座ﾃﾞｰﾀ" (CPSheetSetShoeSeatInfo, 540 pixels, OK and Cancel): one seat, tabs "座標",
//    "支承ﾀｲﾌﾟ", "補正係数/作用力", "補強鉄筋". The check page runs it for every added or edited seat.
//  - "橋座ﾃﾞｰﾀ初期値/補正係数" (CPSheetShoeSeatInfo): the initial values of new seats and β, tabs
//    "支承ﾀｲﾌﾟ(初期値)", "補正係数", "補強鉄筋(初期値)". The seat data form runs it.
// Nothing reaches the record before OK.

#include "common/ui/fields/edit_sheet.h"
#include "pier/ui/sheets/seat/seat_info_pages.h"
#include "pier/ui/sheets/seat/seat_steel_page.h"

namespace pier {

class CPierShoeSeatInfo;
class CShoeSeatInfo;

namespace ui {
struct ShoeSeatInfoSheetBlock;
}

class SeatDataSheetPresenter {
public:
    static constexpr const char* kCaption = "橋座ﾃﾞｰﾀ";
    static constexpr int kWidth = 540;
    static constexpr const char* kTabs[4] = {"座標", "支承ﾀｲﾌﾟ", "補正係数/作用力", "補強鉄筋"};

    SeatDataSheetPresenter();
    SeatDataSheetPresenter(const SeatDataSheetPresenter&) = delete;
    SeatDataSheetPresenter& operator=(const SeatDataSheetPresenter&) = delete;

    // The seat's values, with the rules of the seat data: coordinates editable when entered
    // (position rule 1), An when α is computed, Rd when the seats are entered or Rd is.
    void CopyIn(const CShoeSeatInfo& seat, const CPierShoeSeatInfo& data, int unitSystem);
    // Name, X, Y, type, An, Lh, Lv, α, Pd, Rd, the bar input, count and groups.
    void StoreInto(CShoeSeatInfo& seat) const;

    fields::EditSheet& Sheet() { return sheet_; }
    SeatCoordinatePagePresenter& Coordinates() { return coordinates_; }
    SeatTypePagePresenter& Type() { return type_; }
    SeatCorrectPagePresenter& Correct() { return correct_; }
    SeatSteelPagePresenter& Steel() { return steel_; }

private:
    SeatCoordinatePagePresenter coordinates_;
    SeatTypePagePresenter type_;
    SeatCorrectPagePresenter correct_;
    SeatSteelPagePresenter steel_;
    fields::EditSheet sheet_;
};

class SeatInitialSheetPresenter {
public:
    static constexpr const char* kCaption = "橋座ﾃﾞｰﾀ初期値/補正係数";
    static constexpr int kWidth = 540;

    SeatInitialSheetPresenter();
    SeatInitialSheetPresenter(const SeatInitialSheetPresenter&) = delete;
    SeatInitialSheetPresenter& operator=(const SeatInitialSheetPresenter&) = delete;

    void CopyIn(const ui::ShoeSeatInfoSheetBlock& block, int unitSystem);
    // Type, An, Lh, Lv, α, β, the count and the groups.
    void StoreInto(ui::ShoeSeatInfoSheetBlock& block) const;

    fields::EditSheet& Sheet() { return sheet_; }
    SeatTypePagePresenter& Type() { return type_; }
    SeatCorrectPagePresenter& Correct() { return correct_; }
    SeatSteelPagePresenter& Steel() { return steel_; }

private:
    SeatTypePagePresenter type_;
    SeatCorrectPagePresenter correct_;
    SeatSteelPagePresenter steel_;
    fields::EditSheet sheet_;
};

}  // namespace pier
