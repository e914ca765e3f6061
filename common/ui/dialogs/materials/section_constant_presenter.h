#pragma once
// "断面定数" (pier dialog 401, abutment 370): the ratio of elastic moduli n, the moduli Ec and Es
// and the ultimate strain εcu of one member, on a working copy of its material. Each field has its
// own format and range (family B, both bounds open; the message prints the bounds in the field's
// format): n "%8.2f", 0 < n < 100000; Ec and Es "%10.2e" (exponents of three digits, "2.50e+004"),
// 0 < E < 1e20; εcu "%10.4f", 0 < εcu < 100. "自動設定(&A)" sets, in this order, Ec from σck by the
// edition's table, Es to its default (200000 N/mm², 2100000 kgf/cm²), n = 15 and εcu from σck.
// Cancel never asks.
//
// Opener contract (the member's section-constant form): CopyIn(the member's material, the program's
// unit system and edition); run; on OK copy Result() back into the member's material, mark the
// document modified and clear the member's mask (material_fields.h).

#include "common/rc/materials/rc_material.h"
#include "common/ui/fields/field_editor.h"

#include <cstdint>

struct SectionConstantIds {
    int templateId;
    int modularRatio;
    int concreteModulus;
    int concreteModulusUnit;
    int steelModulus;
    int steelModulusUnit;
    int ultimateStrain;
    int autoSet;
};
inline constexpr SectionConstantIds kPierSectionConstantIds{401, 1920, 1921, 1917, 1922, 1918, 1923, 1907};
inline constexpr SectionConstantIds kAbutmentSectionConstantIds{370, 1596, 1597, 1593, 1598, 1594, 1599, 1582};

class SectionConstantPresenter {
public:
    static constexpr const char* kCaption = "断面定数";
    // The ranges of n, of Ec and Es, and of εcu (family B, both bounds open).
    static constexpr fields::Range kModularRatioRange{0.0, 100000.0, fields::kBothOpen};
    static constexpr fields::Range kModulusRange{0.0, 1e20, fields::kBothOpen};
    static constexpr fields::Range kUltimateStrainRange{0.0, 100.0, fields::kBothOpen};

    explicit SectionConstantPresenter(const SectionConstantIds& ids = kPierSectionConstantIds);

    void CopyIn(const CRcMaterial& material, std::int32_t unitSystem, std::int32_t edition);
    const CRcMaterial& Result() const { return material_; }

    const SectionConstantIds& Ids() const { return ids_; }
    fields::FieldEditor& Fields() { return fields_; }
    std::int32_t UnitSystem() const { return unitSystem_; }

    // "自動設定(&A)".
    void AutoSet();

private:
    SectionConstantIds ids_;
    fields::FieldEditor fields_;
    CRcMaterial material_;
    std::int32_t unitSystem_ = 1;
    std::int32_t edition_ = 4;
};
