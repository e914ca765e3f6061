#include "common/rc/materials/material_bounds.h"

#include "common/model/globals.h"
#include "common/rc/materials/rc_material.h"

namespace material_bounds {

namespace {

using input_bounds::BoundedValue;
using input_bounds::Range;

// Both bounds refused; a value at or below 0 is left to the material's own check.
constexpr Range Below(double upper) { return Range{0.0, upper, true, true, false}; }

// The allowable concrete stresses the dialog shows, by kind (kind 4 is shown nowhere).
constexpr struct {
    int kind;
    const char* name;
} kConcreteKinds[] = {
    {kConcreteBendingCompression, "σca"}, {kConcreteAxialCompression, "σcaN"}, {kConcreteShearTauA1, "τa1"},
    {kConcreteShearTauC, "τc"},           {kConcreteShearTauA2, "τa2"},        {kConcretePunchingTauA3, "τa3"},
    {kConcreteBondRound, "τoa(丸鋼)"},   {kConcreteBondDeformed, "τoa(異形棒鋼)"},
};

constexpr const char* kSteelKinds[CSteelBarAllowInfo::kKindCount] = {
    "σsa(一般部材)", "σsa(水中部材)", "σsa(地震時)", "σsa(重ね継手長・定着長)", "σ'sa(圧縮)", "σsy"};

}  // namespace

void AddMaterialValues(const CRcMaterial& material, const std::string& member, std::vector<BoundedValue>& out) {
    const std::string stress = g_UnitSystem == 1 ? "N/mm2" : "kgf/cm2";
    const Range stressRange = Below(10000.0);
    const std::string prefix = member + " ";
    out.push_back({prefix + "σck", material.m_dDesignStrength, stressRange, stress});
    for (const auto& k : kConcreteKinds)
        out.push_back({prefix + k.name, material.m_concreteAllow.GetAllowableStress(k.kind), stressRange, stress});
    for (int kind = 0; kind < CSteelBarAllowInfo::kKindCount; ++kind)
        out.push_back({prefix + kSteelKinds[kind], material.m_rebarAllow.GetValue(kind), stressRange, stress});
    out.push_back({prefix + "n", material.m_dModularRatio, Below(100000.0), ""});
    out.push_back({prefix + "Ec", material.m_dConcreteModulus, Below(1e20), stress});
    out.push_back({prefix + "Es", material.m_dSteelModulus, Below(1e20), stress});
    out.push_back({prefix + "εcu", material.m_dUltimateStrain, Below(100.0), ""});
}

}  // namespace material_bounds
