#pragma once
// "ｺﾝｸﾘｰﾄの許容応力度" (pier dialog 400, abutment 368): the design strength σck and eight allowable
// stresses of the concrete of one member, on a working copy of its material. Every field is a
// stress, 0 < value < 10000 (family B), "%10.2f" in SI and "%10.1f" otherwise. τc (shear under the
// seismic effect) is disabled and left empty before edition index 3 (its value is still computed
// and stored). "自動設定(&A)" fills the allowable stresses from σck by the design standard's rule
// (member kind 0; the program's unit system and edition); changing σck alone changes none of them.
// Cancel never asks.
//
// Opener contract (the member's concrete form): CopyIn(the member's material, the program's unit
// system and edition); run; on OK copy Result() back into the member's material, mark the document
// modified and clear the member's mask (material_fields.h).

#include "common/rc/materials/rc_material.h"
#include "common/ui/fields/field_editor.h"

#include <array>
#include <cstdint>

// The control ids of the two programs' templates.
struct ConcreteAllowIds {
    int templateId;
    int unitCaption;
    int designStrength;
    int autoSet;
    int tauCLabel;
    // The edits of the allowable-stress kinds 0, 1, 2, 3, 5, 6, 7, 8 (kind 4 is shown nowhere).
    std::array<int, 8> kinds;
};
inline constexpr ConcreteAllowIds kPierConcreteAllowIds{400, 1895, 1897, 1907, 1893,
                                                        {1898, 1899, 1900, 1901, 1902, 1903, 1905, 1906}};
inline constexpr ConcreteAllowIds kAbutmentConcreteAllowIds{368, 1572, 1573, 1582, 1571,
                                                            {1574, 1575, 1576, 1577, 1578, 1579, 1580, 1581}};

class ConcreteAllowPresenter {
public:
    static constexpr const char* kCaption = "ｺﾝｸﾘｰﾄの許容応力度";
    // The allowable-stress kinds behind the edits of ConcreteAllowIds::kinds, in that order.
    static constexpr std::array<int, 8> kShownKinds{0, 1, 2, 3, 5, 6, 7, 8};
    static constexpr int kTauCKind = 3;

    explicit ConcreteAllowPresenter(const ConcreteAllowIds& ids = kPierConcreteAllowIds);

    void CopyIn(const CRcMaterial& material, std::int32_t unitSystem, std::int32_t edition);
    // The working copy with the edited values.
    const CRcMaterial& Result();

    const ConcreteAllowIds& Ids() const { return ids_; }
    fields::FieldEditor& Fields() { return fields_; }
    std::int32_t UnitSystem() const { return unitSystem_; }
    std::int32_t Edition() const { return edition_; }
    // τc is shown and edited from edition index 3 on.
    bool TauCEnabled() const { return edition_ >= 3; }
    int IdOfKind(int kind) const;

    // After the first display: τc out of use and empty before edition 3.
    void UpdateTauC();
    // "自動設定(&A)": the allowable stresses from σck, then every field shown again.
    void AutoSet();

private:
    void LoadValues();

    ConcreteAllowIds ids_;
    fields::FieldEditor fields_;
    CRcMaterial material_;
    std::array<double, CConcreteAllowInfo::kValueCount> values_{};
    std::int32_t unitSystem_ = 1;
    std::int32_t edition_ = 4;
};
