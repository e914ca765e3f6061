#pragma once
// "鉄筋の許容応力度" (pier dialog 448, abutment 369): the rebar grade of one member and its six
// allowable stresses, on a working copy of its material. The grade list holds the steel-bar table's
// grades in table order; the material's grade is selected, or the first one when the table lacks it
// (and the material then takes that grade's name). Choosing a grade takes its name and, unless the
// engineer has set allowables of his own, its six values from the table, as "自動設定(&A)" does: the
// values are his own when one of them, as shown, is neither 0 (unset) nor the table's value of the
// grade shown until then. His own values stay until "自動設定(&A)". Every value is a stress,
// 0 < value < 10000 (family B), "%10.2f" in SI, "%10.1f" otherwise. Cancel never asks.
//
// A table that holds no grade leaves the list empty and the material's grade name as it was.
//
// Opener contract (the member's rebar form): CopyIn(the member's material, the program's unit
// system); run; on OK copy Result() back into the member's material, mark the document modified and
// clear the member's mask (material_fields.h).

#include "common/rc/materials/rc_material.h"
#include "common/ui/fields/field_editor.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct SteelBarAllowIds {
    int templateId;
    int unitCaption;
    int grade;  // the drop-down list
    int autoSet;
    std::array<int, CSteelBarAllowInfo::kKindCount> kinds;  // the edits of kinds 0 to 5
};
inline constexpr SteelBarAllowIds kPierSteelBarAllowIds{448, 1895, 1916, 1907, {1909, 1910, 1912, 1913, 1914, 1915}};
inline constexpr SteelBarAllowIds kAbutmentSteelBarAllowIds{369, 1572, 1590, 1582, {1584, 1585, 1586, 1587, 1588, 1589}};

class SteelBarAllowPresenter {
public:
    static constexpr const char* kCaption = "鉄筋の許容応力度";

    explicit SteelBarAllowPresenter(const SteelBarAllowIds& ids = kPierSteelBarAllowIds);

    void CopyIn(const CRcMaterial& material, std::int32_t unitSystem);
    const CRcMaterial& Result();

    const SteelBarAllowIds& Ids() const { return ids_; }
    fields::FieldEditor& Fields() { return fields_; }
    std::int32_t UnitSystem() const { return unitSystem_; }

    // After the first display: the grade list from the process's steel-bar table, the material's
    // grade selected (the first when the table lacks it) and its name taken.
    void FillGrades();
    const std::vector<std::string>& Grades() const { return grades_; }
    // -1 while the list is empty.
    int SelectedGrade() const { return selected_; }
    // A grade chosen in the list: its name, and its allowables unless the engineer set his own.
    void SelectGrade(int index);
    const std::string& GradeName() const { return material_.m_strSteelGrade; }

    // "自動設定(&A)": the grade's six allowable stresses in the dialog's unit system, shown again.
    void AutoSet();

private:
    void LoadValues();
    // Whether an allowable shown is the engineer's own: neither unset nor the table's value of the
    // grade the material names.
    bool HasOwnValues() const;

    SteelBarAllowIds ids_;
    fields::FieldEditor fields_;
    CRcMaterial material_;
    std::array<double, CSteelBarAllowInfo::kKindCount> values_{};
    std::vector<std::string> grades_;
    int selected_ = -1;
    std::int32_t unitSystem_ = 1;
};
