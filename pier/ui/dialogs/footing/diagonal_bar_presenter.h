#pragma once
// What the diagonal tension bar dialog of the footing slab ("斜引張鉄筋の設定") decides: the angle θ
// of the bars to the member axis (0 ≤ θ ≤ 180, "%10.2f"), bar and count (0 ≤ n ≤ 100000, "%10.3f"),
// per unit width the spacing (0 < s < 100000), or, typed directly, the area Aw (0 < Aw ≤ 1e8), all
// family B; the required area Awn = S·1000/σsa/(sin θ + cos θ) for the shear S the bars carry; Aw
// of the bars against Awn with ">" or "<" and, short of it, on red.
//
// Bars that do not cross the crack (sin θ + cos θ not above 0, θ from 135°) can carry no shear: while
// S > 0 no area suffices, so Awn shows asterisks, "<" and red instead of a negative or infinite area.
//
// Opener contract (the slab check dialog): CopyIn(FromSlabRoot(root, grade) or the block it keeps,
// unit system); run; on OK Result() (Awn and Aw recomputed from the values in the fields) and
// StoreInSlabRoot, which runs CFootingSlabRoot::CalcDiagonalBars.

#include "common/ui/dialogs/shear/grade_bars.h"
#include "common/ui/fields/field_editor.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pier {

class CFootingSlabRoot;

struct DiagonalBarData {
    std::string grade;
    double shear = 0.0;    // S the bars carry: the governing shear less the concrete's share (force unit)
    double sigmaSa = 0.0;  // allowable tensile stress of the bars
    double af = 0.0;       // installation area, m²
    double awn = 0.0;      // required area (area unit)
    double theta = 90.0;   // degrees
    double count = 0.0;
    double spacing = 0.0;  // per unit width (length unit)
    double barArea = 0.0;  // one bar
    std::string barName;
    double aw = 0.0;       // used area
    bool perMetre = false;    // "幅1m当りで入力する(&U)"
    bool directInput = false; // "せん断鉄筋断面積を直接入力する(&A)"
};

// The block the slab position gives the dialog: θ, Aw and the required area, σ of the bars, and the
// shear they carry (0 without a governing case).
DiagonalBarData FromSlabRoot(const CFootingSlabRoot& root, const std::string& grade);
// After OK: θ and Aw into the position, its bar share and required area recomputed.
void StoreInSlabRoot(CFootingSlabRoot& root, const DiagonalBarData& bars);

class DiagonalBarPresenter {
public:
    enum ControlId : int {
        kIdDirectInput = 1260,
        kIdPerMetre = 1259,
        kIdAf = 1249,
        kIdAfUnit = 1250,
        kIdTheta = 2017,
        kIdBar = 1253,
        kIdCount = 1725,
        kIdAtSign = 1255,
        kIdSpacing = 2026,
        kIdSpacingUnit = 1239,
        kIdAw = 2015,
        kIdAwUnit = 1983,
        kIdComparison = 1258,
        kIdAwn = 2031,
        kIdAwnUnit = 2010,
    };
    static constexpr int kTemplateId = 700;
    static constexpr const char* kCaption = "斜引張鉄筋の設定";
    static constexpr const char* kNoShear = "********************";

    DiagonalBarPresenter();
    DiagonalBarPresenter(const DiagonalBarPresenter&) = delete;
    DiagonalBarPresenter& operator=(const DiagonalBarPresenter&) = delete;

    void CopyIn(const DiagonalBarData& data, std::int32_t unitSystem);
    fields::FieldEditor& Fields() { return fields_; }
    // OK: Awn and Aw once more from the values in the fields, then the block.
    const DiagonalBarData& Close();
    const DiagonalBarData& Data() const { return data_; }

    // First display: the bars of the grade with the block's bar selected (the first when it is not
    // there) and its table area, the fields, Awn, Aw and the enable states.
    void Open();
    const std::vector<GradeBar>& Bars() const { return bars_; }
    int SelectedBar() const { return selectedBar_; }
    void SelectBar(int index);
    void SetPerMetre(bool on);
    void SetDirectInput(bool on);

    // ---- what the dialog shows ----
    std::string AfText() const;
    std::string AwnText() const;        // asterisks when no shear is to be carried or none can be
    std::string Comparison() const;     // ">" when Aw reaches Awn, else "<"
    bool Insufficient() const { return insufficient_; }
    bool AwIsRed() const { return insufficient_ && !data_.directInput; }
    bool AwEditable() const { return data_.directInput; }
    bool BarsEnabled() const { return !data_.directInput; }  // bar, count and the per-width box
    bool SpacingShown() const { return data_.perMetre && !data_.directInput; }
    std::string SpacingUnit() const;    // "mm / m" or "cm / m"
    std::string AreaUnitMarkup() const;

    // Told after Awn, Aw or the enable states changed (the view shows them again).
    void SetOnChange(std::function<void()> changed) { changed_ = std::move(changed); }

private:
    void ComputeAwn();
    void ComputeAw();
    void ShowAw();
    void UpdateFieldUse();
    void OnAccepted(int id);
    void Changed() {
        if (changed_) changed_();
    }

    DiagonalBarData data_;
    fields::FieldEditor fields_;
    std::int32_t unitSystem_ = 1;
    std::vector<GradeBar> bars_;
    int selectedBar_ = 0;
    bool insufficient_ = false;
    bool unreachable_ = false;  // S > 0 and the bars do not cross the crack
    std::function<void()> changed_;
};

}  // namespace pier
