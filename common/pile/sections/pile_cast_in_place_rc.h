#pragma once
// The cast-in-place reinforced-concrete pile (kind 5): a solid circular section, or an oval one,
// whose RC section carries the bar layout, with the member settings that give its strengths and
// allowable stresses.

#include "common/pile/sections/pile_base.h"
#include "common/rc/materials/rc_member.h"
#include "common/rc/section/rc_base.h"

#include <memory>

class CPileCastInPlaceRC : public CPileBase {
    ZW_DECLARE_PERSISTENT()

public:
    CPileCastInPlaceRC();

    // The base part, int32 type version, minimum rebar area, carried value, three int32 flags
    // (non-circular, shape code, section present; from type version 1 on), the member, then the
    // section's own layout when present. The shape picks the section class before the member is
    // read; a version-0 pile has a circle. Written as type version 1.
    void Serialize(platform::Archive& ar) override;

    void CopyFrom(const CPileBase& other) override;
    int GetTypeVersion() const override { return m_nTypeVersion; }
    void GetMember(CRcMember& out) const override { out.Copy(m_member); }
    void SetMember(const CRcMember& member) override { m_member.Copy(member); }
    void SetLapLengthFactor(double value) override { m_member.m_dLapLength = value; }
    double GetLapLengthFactor() const override { return m_member.m_dLapLength; }
    CRcBase* GetRcSection() override { return m_section.get(); }
    void SetRcSection(std::unique_ptr<CRcBase> section) override { m_section = std::move(section); }
    // D, and the section's radius D / 2 in mm (SI) or cm.
    void SetDiameter(double value) override;
    int Validate() const override;
    void SetMinRebarArea(double value) override { m_dMinRebarArea = value; }
    double GetMinRebarArea() const override { return m_dMinRebarArea; }
    int GetBarLayerCount() const override;
    void CompactBarLayers() override;
    int GetSectionShape() const override { return m_nNonCircular ? m_nShapeCode : 0; }
    void SetSectionShape(int shape) override { m_nShapeCode = shape; }
    int GetNonCircularFlag() const override { return m_nNonCircular; }
    double GetCastInPlaceValue() const override { return m_dCarriedValue; }
    void SetCastInPlaceValue(double value) override { m_dCarriedValue = value; }
    // A := π/4 D'², then the minimum rebar area.
    void CalcArea(int mode) override;
    // I := π/64 D'⁴.
    void CalcMomentOfInertia(int mode) override;
    // π/4 (D / 1000)² × 24500 N/m or × 2500 kgf/m; the arguments are not used.
    void CalcWeightPerMetre(double unitWeight, int mode) override;
    // σck 24 N/mm² (240 kgf/cm²) with the cast-in-place concrete defaults, E := Ec, the rebar
    // allowables of the member's grade, the lap-length factor, the weight per metre.
    void SetDefaults(const std::string& gradeName) override;
    // Radius of the outer bar circle.
    double GetSectionValueA() const override;
    // The section's provided bar area.
    double GetSectionValueB() const override;
    // The section's rebar ratio lies within 0.4 % to 6 %.
    int CheckRebarRatio() const override;

    void SetNonCircularFlag(int flag) { m_nNonCircular = flag; }
    const CRcMember& GetMemberData() const { return m_member; }
    CRcMember& GetMemberData() { return m_member; }

private:
    std::int32_t m_nTypeVersion = 1;
    double m_dMinRebarArea = 0.0;
    double m_dCarriedValue = 0.0;
    std::int32_t m_nNonCircular = 0;
    std::int32_t m_nShapeCode = 0;  // 1 horizontal oval, 2 vertical oval; 0 or flag clear: circle
    std::int32_t m_nSectionPresent = 1;
    CRcMember m_member;
    std::unique_ptr<CRcBase> m_section;
};
