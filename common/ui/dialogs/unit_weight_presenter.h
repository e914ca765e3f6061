#pragma once
// What the unit-weight sheet ("単位重量の設定") decides: the unit weights of a program on three
// pages, "コンクリート", "水" and "土" (soils wet "一般" and submerged "水中"), laid out by the
// program's table (PierLayout(): the pier's ten members of CUnitWeight; the abutment binds its
// rows to slots of an array of values instead, the backfill among its soils). Every value: family B,
// 0 ≤ γ ≤ 1000, "%10.1f" in SI units (kN/m³) and "%10.2f" in gravitational units (tf/m³); a refused
// value brings its page to the front. Cancel never asks.
//
// Opener contract (pier): CopyIn(the model's CUnitWeight, the unit system); run; on OK hand Result()
// to CTarvoPCalc::SetUnitWeight, mark the document modified and clear kPierClearMask (every result
// up to and including the stability ground reaction).

#include "common/model/loads/unit_weight.h"
#include "common/ui/fields/edit_sheet.h"
#include "common/ui/fields/field_editor.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One edit of a page.
struct UnitWeightRow {
    const char* label;  // row label (the soil page: the soil, its two edits wet then submerged)
    int editId;
    double CUnitWeight::*member;  // the pier's member; nullptr: the value at `slot` of Values()
    int unitId;  // unit caption beside the edit; -1 none
    int slot = -1;
};

struct UnitWeightPageLayout {
    const char* tab;
    int templateId;
    std::vector<UnitWeightRow> rows;
};

// A program's sheet: its pages and the ids of the soil page's unit caption and column headings
// (-1: no id of its own).
struct UnitWeightSheetLayout {
    std::array<UnitWeightPageLayout, 3> pages;
    int soilUnitId;
    int wetHeadingId;
    int submergedHeadingId;
};

class UnitWeightSheetPresenter {
public:
    static constexpr std::size_t kSlotCount = 16;  // room for any program's values
    static constexpr const char* kCaption = "単位重量の設定";
    static constexpr int kWidth = 300;
    // Every unit weight's range (family B).
    static constexpr fields::Range kRange{0.0, 1000.0, fields::kBothClosed};
    static constexpr std::int32_t kPierClearMask = 0xFFF;
    static constexpr int kUnitWeightKind = 31;  // CUnitLabel's quantity kind
    // The soil page: column headings and the unit caption at its top left.
    static constexpr int kIdWetHeading = 1321, kIdSubmergedHeading = 1322, kIdSoilUnit = 1316;

    explicit UnitWeightSheetPresenter(const UnitWeightSheetLayout& layout = PierLayout());

    static const UnitWeightSheetLayout& PierLayout();
    static const std::array<UnitWeightPageLayout, 3>& Pages() { return PierLayout().pages; }
    const UnitWeightSheetLayout& Layout() const { return layout_; }
    fields::FieldEditor& Page(int index) { return pages_.at(static_cast<std::size_t>(index)); }
    fields::EditSheet& Sheet() { return sheet_; }

    // The weights and the unit system (1 SI); the display format follows the unit system.
    void CopyIn(const CUnitWeight& weights, std::int32_t unitSystem);
    const CUnitWeight& Result() const { return weights_; }
    // A program whose rows name slots: its values by slot, in and out.
    void CopyInValues(const double* values, std::size_t count, std::int32_t unitSystem);
    double Value(std::size_t slot) const { return values_.at(slot); }
    std::int32_t UnitSystem() const { return unitSystem_; }
    std::string Format() const { return unitSystem_ == 1 ? "%10.1f" : "%10.2f"; }

    // The unit in markup ("kN/@RU[m][3]") and the soil page's caption "(単位：kN/@RU[m][3])".
    std::string UnitMarkup() const;
    std::string SoilUnitCaption() const;

private:
    void TakeUnitSystem(std::int32_t unitSystem);

    const UnitWeightSheetLayout& layout_;
    std::array<double, kSlotCount> values_{};
    CUnitWeight weights_;
    std::int32_t unitSystem_ = 1;
    std::array<fields::FieldEditor, 3> pages_;
    fields::EditSheet sheet_;
};
