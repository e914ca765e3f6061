#pragma once
// What the calculation-range dialog decides: which height the column (the abutment: the wall) is
// calculated over, on a stepped footing whose foot is not at one level: three heights measured on the
// structure, or a fourth entered (Hc, m, 0 < Hc < 10000, "%10.3f").
//
// Only "入力する(&I)" (mode 3) enables Hc; in the other modes the edit shows "*************", OK does
// not check Hc and the stored Hc is kept. An Hc that was refused never survives a switch to another
// mode: it goes back to the last accepted value.
//
// Opener contract (pier): CopyIn(the column's height basis, double 1 of the pier record (Hc)); run;
// on OK store Mode() and Hc(), recompute the derived footing data, mark the document modified and
// clear kPierClearMask (column level 1 and level 2).

#include "common/ui/fields/field_editor.h"

#include <cstdint>

// The texts and picture that differ between the programs.
struct CalcRangeTexts {
    const char* caption;
    const char* centreRadio;  // mode 0
    const char* heightLabel;
    const char* note;
    int bitmapId;
    const char* pictureFile;  // in the program's data folder
};
inline constexpr CalcRangeTexts kColumnCalcRangeTexts{"柱の計算範囲の設定", "柱中心高(&C)", "Hc=", "※架け違い高を含みません",
                                                      781, "bitmaps/column_calc_range.png"};

class CalcRangePresenter {
public:
    enum ControlId : int {
        kIdCentre = 2199,
        kIdHighest = 2200,
        kIdLowest = 2201,
        kIdEntered = 2202,
        kIdHeight = 2203,
        kIdHeightLabel = 2204,
        kIdUnit = 2205,
    };
    static constexpr int kModeEntered = 3;
    static constexpr const char* kPlaceholder = "*************";
    static constexpr const char* kFormat = "%10.3f";
    static constexpr std::int32_t kPierClearMask = 0x4 | 0x8 | 0x10;

    CalcRangePresenter();

    void CopyIn(std::int32_t mode, double height);
    fields::FieldEditor& Fields() { return fields_; }

    // A radio button: the mode at once, then the input state.
    void SelectMode(std::int32_t mode);
    // Hc (with its label and unit) in use only in mode 3; otherwise the placeholder shows.
    void UpdateInputState();
    bool HeightEnabled() const { return mode_ == kModeEntered; }

    std::int32_t Mode() const { return mode_; }
    double Hc() const { return height_; }

private:
    fields::FieldEditor fields_;
    std::int32_t mode_ = -1;
    double height_ = 0.0;
};
