#pragma once
// "照査結果" (dialog 334, CCheckResultDlg): the result of one run of the slab check at a section.
// The governing case (its direction, "慣性力方向 : " and its side, "浮力" and 考慮/無視), or
// "計算対象のせん断力はありません" and asterisks for Sd when no case has shear to check; Sd against
// the capacity Ps with the signs "<" ">" (">" "<" and Sd and Aw on red when Sd exceeds Ps; Sd equal
// to Ps passes); the diagonal bars used, Aw, against the required area Awn. "配筋設定(&A)..." (1242)
// only when the slab takes bars of its own: dialog 700 on the record's bars; after its OK the record
// takes them and Aw and the capacity are recomputed.
//
// Numbers: F1 "%10.1f" in SI units, "%10.2f" otherwise (Sd, Ps, Aw); F2 "%10.1f" or "%10.3f" (Awn);
// leading blanks removed.
//
// Opener contract (the slab check dialog): CopyIn(the run's copy, direction mode, bars entered
// apart, unit system); run; whatever closes it, the copy holds the bars as set.

#include "pier/ui/dialogs/footing/diagonal_bar_presenter.h"

#include <cstdint>
#include <string>

namespace pier {

class CFootingSlabRoot;

class SlabCaseResultPresenter {
public:
    static constexpr const char* kCaption = "照査結果";
    static constexpr const char* kNoShear = "計算対象のせん断力はありません";
    static constexpr const char* kNoSd = "***********************";
    enum ControlId : int {
        kIdBars = 1242,
        kIdDirection = 1219,
        kIdInertia = 1220,
        kIdBuoyancy = 1221,
        kIdNote = 1247,
        kIdSd = 1243,
        kIdSdUnit = 1244,
        kIdPs = 1245,
        kIdPsUnit = 1246,
        kIdSdSign = 1248,
        kIdAwSign = 1249,
        kIdAw = 2033,
        kIdAwUnit = 1983,
        kIdAwn = 2031,
        kIdAwnUnit = 2010,
    };

    void CopyIn(CFootingSlabRoot& slab, int direction, bool barsEnteredApart, std::int32_t unitSystem);

    bool HasGoverningCase() const;
    // The three case lines (1219-1221); empty without a governing case.
    std::string DirectionText() const;
    std::string InertiaText() const;
    std::string BuoyancyText() const;
    bool ShowsBarButton() const { return barsApart_; }

    std::string SdText() const;
    std::string PsText() const;
    std::string AwText() const;
    std::string AwnText() const;
    // Sd exceeds Ps.
    bool IsNg() const;
    // 1248 (between Sd and Ps) and 1249 (between Aw and Awn).
    std::string SdSign() const { return IsNg() ? ">" : "<"; }
    std::string AwSign() const { return IsNg() ? "<" : ">"; }
    std::string ForceUnit() const;
    std::string AreaUnitMarkup() const;

    // Dialog 700's block from the record; after its OK, Apply puts the bars into the record.
    DiagonalBarData Bars(const std::string& grade) const;
    void ApplyBars(const DiagonalBarData& bars);

private:
    std::string F1(double value) const;
    std::string F2(double value) const;

    CFootingSlabRoot* slab_ = nullptr;
    int direction_ = 0;
    bool barsApart_ = false;
    std::int32_t unitSystem_ = 1;
};

}  // namespace pier
