#pragma once
// What the bridge-seat dialogs decide.
//
// "ｵﾌﾟｼｮﾝ" (CShoeSeatOptionDlg, 585): the four rules of the bridge-seat record. The line-count group
// (2152 with 2146, 2147) is in use only while the bearing positions are entered (2145), since the
// superstructure's bearings otherwise decide it; the Rd group (2176 with 2150, 2151) only while α is
// computed (2148) and the positions are not entered. Opener contract (the option form): the block in,
// the four values back after OK; the form renews the line count, marks the document and clears 0x1000.
//
// "橋座の照査" (CShoeSeatCheckDlg, 593): a copy of the seats with the pier's geometry. "計算実行(&C)"
// clears the done flag, prepares the seats (the record's own material messages stop it), computes the
// resisting area of every seat in use of the lines in use (a bearing on the raised part of the beam
// top counts HT; "橋座の抵抗面積の計算に失敗しました" stops), checks the seats ("橋座の照査に失敗しました"
// goes on), and redisplays the lines' rows. "初期値(&I)" asks "全ﾘｽﾄのﾃﾞｰﾀを初期値に設定しますか" and resets
// the lines in use. Cancel asks "変更を無効にしてよろしいですか" after either, or after a page changed a
// seat. View mode (the main window's command) hides both buttons. Both bearing-line tabs are always
// there. Opener contract: the block's copy in; after OK it goes back whole.

#include "pier/ui/forms/seat/seat_blocks.h"

#include <string>

namespace pier {
class CTarvoStructPier;
}

namespace pier::ui {

class ShoeSeatOptionPresenter {
public:
    enum ControlId : int {
        kReferId = 2144, kEnterId = 2145,       // 支承位置の設定方法
        kOneLineId = 2146, kTwoLinesId = 2147,  // 支承ﾗｲﾝ数
        kAlphaAutoId = 2148, kAlphaEnterId = 2149,
        kRdAutoId = 2150, kRdEnterId = 2151,
        kLineGroupId = 2152, kRdGroupId = 2176,
    };
    static constexpr const char* kCaption = "ｵﾌﾟｼｮﾝ";
    static constexpr const char* kNote = "※Ｒdを自動計算する場合は、梁の設計の鉛直死荷重反力の第1ﾘｽﾄを参照します。";

    explicit ShoeSeatOptionPresenter(ShoeSeatOptionBlock& block) : block_(block) {}

    // The radio of each group that shows its value.
    int CheckedIn(int group) const;
    void Click(int id);
    bool IsEnabled(int id) const;
    const ShoeSeatOptionBlock& Block() const { return block_; }

private:
    ShoeSeatOptionBlock& block_;
};

class ShoeSeatCheckPresenter {
public:
    enum ControlId : int { kFigureId = 2169, kSheetFrameId = 1523, kCalculateId = 1834, kInitialId = 1501 };
    static constexpr const char* kCaption = "橋座の照査";
    static constexpr const char* kAreaFailed = "橋座の抵抗面積の計算に失敗しました";
    static constexpr const char* kCheckFailed = "橋座の照査に失敗しました";
    static constexpr const char* kResetQuestion = "全ﾘｽﾄのﾃﾞｰﾀを初期値に設定しますか";

    // What the dialog asks of its bearing-line sheet (CPSheetCalcShoeSeat).
    class LinePages {
    public:
        virtual ~LinePages() = default;
        virtual void RefreshRows(int line) = 0;
        virtual bool AnyChanged() const = 0;
    };

    // The block's seats are edited in place.
    ShoeSeatCheckPresenter(ShoeSeatCheckBlock& block, const CTarvoStructPier& pier);
    void SetPages(LinePages* pages) { pages_ = pages; }

    bool ShowsCommands() const { return block_.mode != 0; }
    static std::string TabCaption(int line);
    CPierShoeSeatInfo& Seats() { return block_.seats; }
    const CTarvoStructPier& Pier() const { return pier_; }

    enum class RunOutcome { NotPrepared, AreaFailed, CheckFailed, Checked };
    RunOutcome Calculate();
    // True when the lines were reset (Yes).
    bool ResetToInitialValues();
    bool IsModified() const { return modified_; }
    // True when the dialog may close.
    bool OnCancel();

private:
    void RefreshLines();

    ShoeSeatCheckBlock& block_;
    const CTarvoStructPier& pier_;
    LinePages* pages_ = nullptr;
    bool modified_ = false;
};

}  // namespace pier::ui
