#pragma once
// The prestressed concrete pile: PC (kind 1) or PHC (kind 2), a hollow circular section whose
// catalogue entry gives its class, its effective prestress and the moment of inertia that the
// analysis uses.

#include "common/pile/sections/pile_base.h"
#include "common/pile/sections/pile_kind.h"
#include "common/rc/materials/rc_member.h"

#include <array>

class CPilePC : public CPileBase {
    ZW_DECLARE_PERSISTENT()

public:
    CPilePC() : CPilePC(kPilePHC) {}
    explicit CPilePC(int kind) : CPileBase(kind) {}

    // The base part, int32 type version (written as 1), class, t, stress value, (two doubles of the
    // old layout, read and dropped for type version 0), area copy, computed I, value, product I,
    // value, section value A, the three values (read from type version 1 on), the member. A pile of
    // type version 0 takes the first of the three values from its catalogue entry.
    void Serialize(platform::Archive& ar) override;

    void CopyFrom(const CPileBase& other) override;
    int GetTypeVersion() const override { return m_nTypeVersion; }
    int GetProductValueB() const override { return m_nProductClass; }
    double GetWallThickness() const override { return m_dWallThickness; }
    void SetWallThickness(double value) override { m_dWallThickness = value; }
    void SetArea(double value) override {
        m_dArea = value;
        m_dAreaCopy = value;
    }
    void GetMember(CRcMember& out) const override { out.Copy(m_member); }
    void SetMember(const CRcMember& member) override { m_member.Copy(member); }
    int Validate() const override { return 1; }
    void CalcSection(int mode, int keep) override;
    // A := π t' (D' − t'), also into the area copy.
    void CalcArea(int mode) override;
    // I := the product's moment of inertia; the ring's own is kept apart.
    void CalcMomentOfInertia(int mode) override;
    // σck 50 N/mm² (500 kgf/cm²) for PC, 80 (800) for PHC, with the prestressed concrete defaults.
    void SetDefaults(const std::string& gradeName) override;
    double GetSectionValueA() const override { return m_dSectionValueA; }
    // Compressive σca × k; tensile by the effective prestress (from 7 N/mm², 70 kgf/cm², the higher
    // pair of allowables), not increased; the third τ × k.
    void GetConcreteAllowables(int seismic, double k, double& compressive, double& tensile,
                               double& third) const override;

    void SetSectionValueA(double value) { m_dSectionValueA = value; }
    int GetProductClass() const { return m_nProductClass; }
    void SetProductClass(int value) { m_nProductClass = value; }
    double GetProductStressValue() const override { return m_dProductStressValue; }
    void SetProductStressValue(double value) { m_dProductStressValue = value; }
    double GetProductMomentOfInertia() const { return m_dProductInertia; }
    void SetProductMomentOfInertia(double value) { m_dProductInertia = value; }
    double GetComputedMomentOfInertia() const { return m_dComputedInertia; }
    double GetAreaCopy() const { return m_dAreaCopy; }
    const std::array<double, 3>& GetThreeValues() const { return m_dThreeValues; }
    const CRcMember& GetMemberData() const { return m_member; }
    CRcMember& GetMemberData() { return m_member; }

private:
    void TakeCatalogueValue();

    std::int32_t m_nTypeVersion = 1;
    std::int32_t m_nProductClass = 0;  // 0 A, 1 B, 2 C
    double m_dWallThickness = 0.0;
    double m_dProductStressValue = 0.0;
    double m_dAreaCopy = 0.0;
    double m_dComputedInertia = 0.0;
    double m_dValue1 = 0.0;
    double m_dProductInertia = 0.0;
    double m_dValue2 = 0.0;
    double m_dSectionValueA = 0.0;
    std::array<double, 3> m_dThreeValues{};
    CRcMember m_member;
};
