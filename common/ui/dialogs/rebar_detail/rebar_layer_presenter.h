#pragma once
// "<face>- <n> 段目" (dialogs 724 and 736): every bar of one layer of a face with its coordinate
// along the face (from the face's centre line, negative towards bar No.1) and its spacing from the
// bar before (bar No.1: from the face's edge), in a grid of one row per bar and a closing row that
// shows the distance left to the far edge. "一括設定(&R)..." (dialog 375) sets the spacing of a range
// of bars or spreads them evenly between the range's end bars.
//
// Dialog 736 (opened from the detail dialog 722) also sets which end bars count with the
// perpendicular direction ("直交計算時に鉄筋を考慮する(&C)", bars 1..StartRangeEnd and
// EndRangeStart..count); dialog 724 (the column's level-2 check) has no such part.
//
// Opener contract (dialog 723): CopyIn(setup, a copy of the layer); run; on OK take Result() back
// into the layer (CRcSteelBarSuitePosition::Copy, the three range members included). Cancel
// closes at once and hands nothing back.
//
// Rules: a coordinate must lie inside (-L/2, +L/2) and a spacing inside (0, L), both open (titled
// range message "配筋の設定"; the cell goes back to its value); a coordinate moves the bar and the
// next bar's spacing follows, a spacing moves the bar by the change and the next bar's spacing
// follows. OK refuses a spacing not above 0 ("No.%d の鉄筋間隔(=%s%s)が,０以下になっています") and a
// bar beyond ±L/2 ("No.%d の鉄筋位置(=%s%s)が,部材範囲(B=%s%s)を越えています"), first failure only.

#include "common/rc/section/rc_steel_bar_position.h"
#include "common/ui/dialogs/grid/styled_layout.h"
#include "common/ui/dialogs/rebar_detail/rebar_detail_layouts.h"
#include "common/ui/dialogs/rebar_detail/rebar_formats.h"

#include <functional>
#include <string>

namespace rebardetail {

class RebarBulkSetPresenter;

struct LayerSetup {
    double length = 0.0;         // L, the face's length
    std::string startSideName;   // the side at bar No.1
    std::string endSideName;     // the side at the last bar
    std::string faceName;
    int layerIndex = 0;          // 0-based
    bool with736 = false;        // dialog 736 with the end-bar ranges, else 724
    bool editable = true;        // 736 only: without it the dialog only shows the bars
    const RebarDetailProgram* program = &kPierRebarDetail;
};

class RebarLayerPresenter : public editgrid::GridLogic {
public:
    static constexpr int kTemplate724 = 724;
    static constexpr int kTemplate736 = 736;
    static constexpr int kIdNumbering = 1482;
    static constexpr int kIdBulkSet = 1481;
    static constexpr int kIdGrid = 1525;
    static constexpr int kIdConsider = 1534;
    static constexpr int kIdStartGroup = 1545;
    static constexpr int kIdStartFrom = 1562;  // "No.1 ～"
    static constexpr int kIdStartNo = 1568;    // "No."
    static constexpr int kIdStartEdit = 1537;
    static constexpr int kIdStartSpin = 1539;
    static constexpr int kIdEndGroup = 1560;
    static constexpr int kIdEndNo = 1566;      // "No."
    static constexpr int kIdEndEdit = 1541;
    static constexpr int kIdEndSpin = 1543;
    static constexpr int kIdEndLimit = 1564;   // "～ No.%d"
    static constexpr const char* kCheckCaption = "配筋の設定";
    static constexpr const char* kBulkSetLabel = "一括設定(&R)...";
    static constexpr const char* kConsiderLabel = "直交計算時に鉄筋を考慮する(&C)";
    static constexpr const char* kSpacingNotPositive = "No.%d の鉄筋間隔(=%s%s)が,０以下になっています";
    static constexpr const char* kOutsideMember = "No.%d の鉄筋位置(=%s%s)が,部材範囲(B=%s%s)を越えています";
    static constexpr const char* kCloseLabel = "閉じる";
    static constexpr int kColCoordinate = 1, kColSpacing = 2;

    using BulkRunner = std::function<bool(RebarBulkSetPresenter&)>;

    RebarLayerPresenter();

    // Dialog 736: a start range end below 1 becomes 1, an end range start below 1 the bar count.
    void CopyIn(const LayerSetup& setup, const CRcSteelBarSuitePosition& layer);
    void SetBulkRunner(BulkRunner runner) { runBulk_ = std::move(runner); }
    const LayerSetup& Setup() const { return setup_; }
    const CRcSteelBarSuitePosition& Result() const { return layer_; }
    int BarCount() const { return layer_.GetBarCount(); }

    std::string Caption() const;         // "%s- %d 段目"
    std::string NumberingText() const;   // "%s(1)  →  %s(%d)"
    bool IsEditable() const { return !setup_.with736 || setup_.editable; }

    // ---- dialog 736's end-bar ranges (kept and stored on OK even while they are disabled) ----
    std::string StartGroupText() const;  // "%sに考慮する範囲" with the No.1 side
    std::string EndGroupText() const;    // the same with the far side
    std::string EndLimitText() const;    // "～ No.%d" with the bar count
    bool ConsidersOrthogonal() const { return considerOrthogonal_; }
    void SetConsidersOrthogonal(bool on) { considerOrthogonal_ = on; }
    int StartRangeEnd() const { return startRangeEnd_; }
    int EndRangeStart() const { return endRangeStart_; }
    // From the spin controls (1 .. bar count).
    void SetStartRangeEnd(int number);
    void SetEndRangeStart(int number);
    // The range groups, their edits and spins are enabled exactly while the box is checked (and the
    // dialog is editable).
    bool RangeControlsEnabled() const { return considerOrthogonal_ && IsEditable(); }

    // ---- grid ----
    editgrid::Layout BuildLayout() const override { return Grid(); }
    editgrid::StyledLayout Grid() const;
    bool CanEdit(int row, int col) const override;
    void ValidateEdit(editgrid::Edit& edit, const fields::FocusPlace& focus) override;

    // ---- "一括設定(&R)..." from the grid's current row; true when dialog 375 ended with OK ----
    bool OnBulkSet(int currentRow);
    bool RemembersFixedRange() const { return fixedRange_; }

    // ---- OK ----
    bool OnOk();

private:
    void FillBarRow(editgrid::StyledLayout& grid, int bar) const;
    std::string ShownText(int row, int col) const;

    LayerSetup setup_;
    CRcSteelBarSuitePosition layer_;
    RebarFormats formats_;
    bool considerOrthogonal_ = false;
    int startRangeEnd_ = 1;
    int endRangeStart_ = 1;
    bool fixedRange_ = false;  // dialog 375's choice, kept while this dialog is open
    BulkRunner runBulk_;
};

}  // namespace rebardetail
