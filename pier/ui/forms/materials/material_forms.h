#pragma once
// The material forms of the cap beam and the column, each under "材質/許容応力度" of its member:
// "コンクリートの許容応力度" (σck and the allowable concrete stresses), "鉄筋の許容応力度" (the grade and
// the allowable rebar stresses) and "断面定数" (n, Ec, Es, εcu). Each shows the member's material
// read-only, redisplays at every update, and its "設定(&S)" opens the material dialog on a copy of
// the material (MaterialBlock); after OK the copy goes back, the document is marked modified and the
// member's results are cleared (the cap beam 0x3; the column 0x1C, its level-1 shear results with
// its bending and level-2 results, since τa1, τc and τa2 change with the material).
//
// Stresses show "%10.2f" in SI units and "%10.1f" otherwise, right-aligned without trimming; τc
// (kind 3) is empty with its label disabled before edition index 3. The unit captions take the
// stress unit in the caption markup ("(単位：N/@RU[mm][2])").

#include <cstdint>

#include "pier/ui/forms/form_base.h"

class CRcMaterial;

namespace pier::ui {

// The member whose material a form shows, and the results its change clears.
struct MaterialMember {
    CRcMaterial& (*material)(CTarvoPCalc& model);
    std::int32_t clearMask;
};
const MaterialMember& BeamMaterialMember();
const MaterialMember& ColumnMaterialMember();

class CMaterialForm : public CFormBase {
public:
    enum class Kind { Concrete, SteelBar, SectionConstant };
    static constexpr int kSettingsButton = 1377;
    // Concrete and rebar forms: the unit caption at the top right.
    static constexpr int kUnitCaption = 1895;
    // Concrete: σck, then the allowables of kinds 0, 1, 2, 3 (τc, with its label), 5, 6, 7, 8.
    static constexpr int kDesignStrength = 1866;
    static constexpr int kConcreteKinds[8] = {1870, 1873, 1876, 1879, 1883, 1887, 1889, 1891};
    static constexpr int kConcreteKindOf[8] = {0, 1, 2, 3, 5, 6, 7, 8};
    static constexpr int kTauC = 1879, kTauCLabel = 1893;
    // Rebar: the grade, then the allowables of kinds 0 to 5.
    static constexpr int kGrade = 1888;
    static constexpr int kSteelKinds[6] = {1878, 1871, 1908, 1875, 1881, 1885};
    // Section constants and the unit captions of the rows Ec and Es.
    static constexpr int kModularRatio = 1919, kConcreteModulus = 1874, kSteelModulus = 1869, kUltimateStrain = 1877;
    static constexpr int kConcreteModulusUnit = 1917, kSteelModulusUnit = 1918;

    CMaterialForm(int formId, FormContext& context, Kind kind, const MaterialMember& member)
        : CFormBase(formId, context), m_kind(kind), m_member(member) {}
    Kind GetKind() const { return m_kind; }
    void OnUpdate() override { Display(); }
    void Display() override;
    void OnSettings();

private:
    Kind m_kind;
    const MaterialMember& m_member;
};

// The six forms, each a material form of its member and kind.
template <int Id, CMaterialForm::Kind K, const MaterialMember& (*Member)()>
class CMemberMaterialForm : public CMaterialForm {
public:
    static constexpr int kFormId = Id;
    explicit CMemberMaterialForm(FormContext& context) : CMaterialForm(Id, context, K, Member()) {}
};
using CFDataBeamConcrete = CMemberMaterialForm<659, CMaterialForm::Kind::Concrete, BeamMaterialMember>;
using CFDataBeamSteelBar = CMemberMaterialForm<663, CMaterialForm::Kind::SteelBar, BeamMaterialMember>;
using CFDataBeamMaterial = CMemberMaterialForm<660, CMaterialForm::Kind::SectionConstant, BeamMaterialMember>;
using CFDataColumnConcrete = CMemberMaterialForm<664, CMaterialForm::Kind::Concrete, ColumnMaterialMember>;
using CFDataColumnSteelBar = CMemberMaterialForm<669, CMaterialForm::Kind::SteelBar, ColumnMaterialMember>;
using CFDataColumnMaterial = CMemberMaterialForm<665, CMaterialForm::Kind::SectionConstant, ColumnMaterialMember>;

}  // namespace pier::ui
