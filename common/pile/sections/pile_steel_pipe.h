#pragma once
// The steel pipe pile (kind 3), with a corrosion allowance taken off the outer surface of the pipe
// and a structural-steel grade with its allowable stresses; and the steel-pipe soil-cement pile
// (kind 7), which adds a soil-cement column around the pipe.

#include "common/pile/catalogue/metal_allow_info.h"
#include "common/pile/sections/pile_base.h"

#include <string>

class CPileST : public CPileBase {
    ZW_DECLARE_PERSISTENT()

public:
    static constexpr const char* kNoSteelGrade = "鋼材種別が設定されていません";
    static constexpr const char* kNoSteelAllowables = "鋼材の許容応力度が設定されていません";

    CPileST();

    // The base part, int32 type version, t, c, steel values C and D, A', Z', I', κ, the grade name,
    // then the allowables' own layout.
    void Serialize(platform::Archive& ar) override;

    void CopyFrom(const CPileBase& other) override;
    int GetTypeVersion() const override { return m_nTypeVersion; }
    double GetWallThickness() const override { return m_dWallThickness; }
    void SetWallThickness(double value) override { m_dWallThickness = value; }
    double GetCorrosionAllowance() const override { return m_dCorrosion; }
    void SetCorrosionAllowance(double value) override { m_dCorrosion = value; }
    double GetSteelValueC() const override { return m_dSteelValueC; }
    void SetSteelValueC(double value) override { m_dSteelValueC = value; }
    double GetSteelValueD() const override { return m_dSteelValueD; }
    void SetSteelValueD(double value) override { m_dSteelValueD = value; }
    double GetDesignArea() const override { return m_dDesignArea; }
    double GetSectionValueB() const override { return m_dDesignArea; }
    // A grade name and eight positive allowables; else its message and 0.
    int Validate() const override;
    // The design values after corrosion (A', Z', I', κ), then A and I by the mode unless kept.
    void CalcSection(int mode, int keep) override;
    // A := π (D' − e − t') (t' − e), e = c' except in mode 1.
    void CalcArea(int mode) override;
    // I := π/64 ((D' − 2e)⁴ − (D' − 2t')⁴).
    void CalcMomentOfInertia(int mode) override;
    // 0.02466 (D − t − b)(t − b) kg/m with b = c except in mode 1, × gravity in SI (N/m).
    void CalcWeightPerMetre(double unitWeight, int mode) override;
    // E := 200000 N/mm² (2100000 kgf/cm²).
    void SetDefaults(const std::string& gradeName) override;

    void SetDesignArea(double value) { m_dDesignArea = value; }
    double GetDesignModulus() const { return m_dDesignModulus; }
    double GetDesignInertia() const { return m_dDesignInertia; }
    double GetShearStressFactor() const { return m_dShearFactor; }
    const std::string& GetSteelGrade() const { return m_strSteelGrade; }
    void SetSteelGrade(const std::string& name) { m_strSteelGrade = name; }
    CMetalAllowInfo& GetSteelAllowables() { return m_steelAllow; }
    const CMetalAllowInfo& GetSteelAllowables() const { return m_steelAllow; }

protected:
    // e of the mode in the section's length unit.
    double CorrosionOfMode(int mode) const;

private:
    std::int32_t m_nTypeVersion = 0;
    double m_dWallThickness = 0.0;  // mm
    double m_dCorrosion = 0.0;      // mm
    double m_dSteelValueC = 0.0;
    double m_dSteelValueD = 0.0;
    double m_dDesignArea = 0.0;     // A'
    double m_dDesignModulus = 0.0;  // Z'
    double m_dDesignInertia = 0.0;  // I'
    double m_dShearFactor = 0.0;    // κ: largest over mean shear stress of the corroded ring
    std::string m_strSteelGrade;
    CMetalAllowInfo m_steelAllow;
};

class CPileSpSoilCement : public CPileST {
    ZW_DECLARE_PERSISTENT()

public:
    CPileSpSoilCement();

    // The steel pipe's layout, int32 soil-cement version, Dsc, Asc, Isc, Esc, strength.
    void Serialize(platform::Archive& ar) override;

    void CopyFrom(const CPileBase& other) override;
    int GetTypeVersion() const override { return m_nSoilCementVersion; }
    double GetColumnDiameter() const override { return m_dColumnDiameter; }
    void SetColumnDiameter(double value) override { m_dColumnDiameter = value; }
    double GetColumnModulus() const override { return m_dColumnModulus; }
    void SetColumnModulus(double value) override { m_dColumnModulus = value; }
    double GetColumnArea() const override { return m_dColumnArea; }
    void SetColumnArea(double value) override { m_dColumnArea = value; }
    double GetColumnInertia() const override { return m_dColumnInertia; }
    void SetColumnInertia(double value) override { m_dColumnInertia = value; }
    // The steel pipe's A, then Asc := π/4 Dsc'² − π t' (D' − t') for a column.
    void CalcArea(int mode) override;
    // The steel pipe's I, then Isc := π/64 Dsc'⁴ − the uncorroded ring's, for a column not thinner
    // than the pipe.
    void CalcMomentOfInertia(int mode) override;
    // The steel pipe's weight plus Asc × γ (γ the unit weight of the soil cement).
    void CalcWeightPerMetre(double unitWeight, int mode) override;
    // The steel default, strength 1.0 N/mm² (10 kgf/cm²), Esc := 500 × strength.
    void SetDefaults(const std::string& gradeName) override;

    double GetStrength() const { return m_dStrength; }
    // The strength from the soil layers, and Esc := 500 × strength.
    void SetStrength(double value);

private:
    std::int32_t m_nSoilCementVersion = 0;
    double m_dColumnDiameter = 0.0;  // Dsc, mm
    double m_dColumnArea = 0.0;      // Asc: column less the steel ring
    double m_dColumnInertia = 0.0;   // Isc
    double m_dColumnModulus = 0.0;   // Esc
    double m_dStrength = 0.0;
};
