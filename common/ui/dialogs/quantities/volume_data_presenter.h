#pragma once
// What the quantity data dialog "数量計算ﾃﾞｰﾀ" (432) decides: the excavation (slope angle α, depth H,
// working margin d, slope 1:n), the reinforcement per m³ of concrete of the cap beam, the column and
// the footing, and, on a pile foundation, the total length of all piles, which "杭長計算(&L)..." has
// the small dialog 821 (total_pile_length_presenter.h) compute. Each value is held apart until it
// passes its range (family A with held values: "0.00以上85.00以下の範囲で入力してください"); each
// passing value, and a computed total, sets the changed flag on which Cancel asks. On a direct
// foundation the total pile length's controls are disabled and empty.
//
// Opener contract: CopyIn(the quantity data's values); run; on OK store Result()'s seven values and
// the total pile length (the pile count and the length of one pile come from the pile arrangement
// and are not written back), mark the document modified and clear kPierClearMask.
//
// The fields come from the program's table (PierLayout(): the pier's ids, three reinforcement parts,
// the total pile length, held values); the abutment's has its own ids, two parts (wall, footing in
// rebarPerConcrete[0] and [1]), no piles and family B.

#include "common/ui/fields/field_editor.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The values the dialog edits, as the opener hands them in.
struct VolumeDataValues {
    double slopeAngle = 0.0;        // α, degrees
    double excavationDepth = 0.0;   // H, m
    double excavationMargin = 0.0;  // d, m
    double excavationSlope = 0.0;   // n of 1:n
    std::array<double, 3> rebarPerConcrete{};  // cap beam, column, footing; tf/m³
    std::int32_t pileFoundation = 0;  // 1: the foundation stands on piles
    std::int32_t pileCount = 0;
    double pileLength = 0.0;       // one pile, m
    double totalPileLength = 0.0;  // m
};

// One value of the dialog: its label, edit, upper bound (the lower is 0, both closed), format, the
// unit beside it ("" none, nullptr: the reinforcement caption markup at unitId) and the value it
// edits (0 α, 1 H, 2 d, 3 n, 4 + k the reinforcement of part k).
struct VolumeDataField {
    const char* label;
    int id;
    double upper;
    const char* format;
    const char* unit;
    int unitId;
    int value;
};

struct VolumeDataLayout {
    int templateId;
    fields::RangeFamily family;
    std::vector<VolumeDataField> fields;
    bool totalPileLength;  // the total pile length's field, label, unit and button
};

class VolumeDataPresenter {
public:
    enum ControlId : int {
        kIdSlopeAngle = 2045,
        kIdDepth = 2047,
        kIdMargin = 2049,
        kIdSlope = 2051,
        kIdBeamRebar = 2059,
        kIdColumnRebar = 2053,
        kIdFootingRebar = 2055,
        kIdBeamRebarUnit = 2060,
        kIdColumnRebarUnit = 2057,
        kIdFootingRebarUnit = 2058,
        kIdTotalPileLabel = 2241,
        kIdTotalPileUnit = 2242,
        kIdTotalPileLength = 2243,
        kIdPileButton = 2244,
        kIdPicture = 434,
    };
    static constexpr int kTemplateId = 432;
    static constexpr const char* kCaption = "数量計算ﾃﾞｰﾀ";
    static constexpr std::int32_t kPierClearMask = 0x6000;  // quantities and cost

    explicit VolumeDataPresenter(const VolumeDataLayout& layout = PierLayout());

    static const VolumeDataLayout& PierLayout();
    const VolumeDataLayout& Layout() const { return layout_; }

    void CopyIn(const VolumeDataValues& values);
    VolumeDataValues Result() const { return values_; }
    fields::FieldEditor& Fields() { return fields_; }

    // The total pile length's label, field, unit and button.
    bool PileControlsEnabled() const { return layout_.totalPileLength && values_.pileFoundation != 0; }
    // The caption beside the reinforcement amounts: tf/m³ (a mass per volume) in either unit system,
    // as caption markup.
    static std::string RebarUnitMarkup();

    // Dialog 821 closed with "計算": the total becomes count × length rounded to 0.1 m.
    void TakeTotalPileLength(std::int32_t count, double length);

private:
    double& ValueOf(int value);

    const VolumeDataLayout& layout_;
    fields::FieldEditor fields_;
    VolumeDataValues values_;
};
