#pragma once
// The precast reinforced-concrete pile (kind 0): a hollow circular section of wall thickness t
// whose embedded circle carries the bar layout of up to five bar circles, with the member settings
// and the type flag and class of its catalogue entry.

#include "common/pile/sections/pile_base.h"
#include "common/pile/sections/pile_kind.h"
#include "common/rc/materials/rc_member.h"
#include "common/rc/section/rc_circle.h"

class CPilePreCastRC : public CPileBase {
    ZW_DECLARE_PERSISTENT()

public:
    CPilePreCastRC() : CPileBase(kPilePrecastRC) {}

    // The base part, int32 type version, product values A and B, t, the member, the minimum rebar
    // area, then the circle's own layout.
    void Serialize(platform::Archive& ar) override;

    void CopyFrom(const CPileBase& other) override;
    int GetTypeVersion() const override { return m_nTypeVersion; }
    int GetProductValueA() const override { return m_nProductValueA; }
    int GetProductValueB() const override { return m_nProductValueB; }
    double GetWallThickness() const override { return m_dWallThickness; }
    void SetWallThickness(double value) override { m_dWallThickness = value; }
    void GetMember(CRcMember& out) const override { out.Copy(m_member); }
    void SetMember(const CRcMember& member) override { m_member.Copy(member); }
    CRcBase* GetRcSection() override { return &m_circle; }
    int Validate() const override { return m_member.m_material.Validate(); }
    void SetMinRebarArea(double value) override { m_dMinRebarArea = value; }
    double GetMinRebarArea() const override { return m_dMinRebarArea; }
    int GetBarLayerCount() const override { return m_circle.GetLayerCount(0); }
    void CompactBarLayers() override { m_circle.CompactBarLayers(); }
    // Area, moment of inertia, then the minimum rebar area (the last also without a diameter).
    void CalcSection(int mode, int keep) override;
    // A := π t' (D' − t').
    void CalcArea(int mode) override;
    // I := π/64 (D'⁴ − (D' − 2t')⁴).
    void CalcMomentOfInertia(int mode) override;
    // σck 40 N/mm² (400 kgf/cm²) with the precast concrete defaults, E := Ec, the given steel grade
    // and its rebar allowables.
    void SetDefaults(const std::string& gradeName) override;
    double GetSectionValueA() const override;
    double GetSectionValueB() const override { return m_circle.GetFaceBarArea(0); }

    void SetProductValues(int typeFlag, int productClass) {
        m_nProductValueA = typeFlag;
        m_nProductValueB = productClass;
    }
    const CRcMember& GetMemberData() const { return m_member; }
    CRcCircle& GetCircle() { return m_circle; }

private:
    std::int32_t m_nTypeVersion = 0;
    std::int32_t m_nProductValueA = 0;  // type flag of the catalogue entry
    std::int32_t m_nProductValueB = 0;  // class: 0 A, 1 B, 2 C
    double m_dWallThickness = 0.0;      // mm
    CRcMember m_member;
    double m_dMinRebarArea = 0.0;
    CRcCircle m_circle;
};
