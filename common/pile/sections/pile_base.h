#pragma once
// A stretch of pile between section changes, as the pile-foundation model keeps it: what every pile
// kind shares (kind, diameter, modulus, moment of inertia, area, weight per metre, start position,
// the stress results of the section) and the one interface through which the analysis, the joint
// and stress checks and the report ask any pile kind for its values.
//
// Diameters and wall thicknesses are mm in both unit systems; section properties are in the unit
// system of the document: mm², mm⁴, N/mm², N/m (SI) or cm², cm⁴, kgf/cm², kgf/m.

#include "common/pile/results/pile_stress_results.h"
#include "platform/core/persistent_object.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Archive;
}

class CRcBase;
class CRcMember;

class CPileBase : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    using StressList = std::vector<std::unique_ptr<CPileMomentStressResult>>;
    static constexpr int kStressListCount = 12;

    // The bare object of the class record is a cast-in-place pile's base part.
    CPileBase() : CPileBase(5) {}
    explicit CPileBase(int kind);
    CPileBase(const CPileBase&) = delete;
    CPileBase& operator=(const CPileBase&) = delete;

    // The base part that every kind writes first: three int32 (version, kind, section index), D,
    // weight, E, I, A, start position, computed position, the five values, the two stress pairs
    // inline, the two flags, then the twelve stress lists as object lists ([a][b][c], c fastest).
    // Loading empties the stress lists first.
    void Serialize(platform::Archive& ar) override;

    // ---- the interface of every pile kind; the base answers as a solid section without extras ----
    // Copies every base field, the four stress results and new copies of the stress lists.
    virtual void CopyFrom(const CPileBase& other);
    virtual int GetTypeVersion() const { return 0; }
    virtual int GetProductValueA() const { return 0; }
    virtual int GetProductValueB() const { return 0; }
    // The effective prestress of a prestressed product (PC and PHC piles); 0 for other kinds.
    virtual double GetProductStressValue() const { return 0.0; }
    virtual double GetWallThickness() const { return m_dDiameter / 2.0; }
    virtual void SetWallThickness(double) {}
    virtual double GetCorrosionAllowance() const { return -1.0; }
    virtual void SetCorrosionAllowance(double) {}
    virtual double GetSteelValueC() const { return -1.0; }
    virtual void SetSteelValueC(double) {}
    virtual double GetElasticModulus() const { return m_dElasticModulus; }
    virtual void SetElasticModulus(double value) { m_dElasticModulus = value; }
    virtual double GetMomentOfInertia() const { return m_dMomentOfInertia; }
    virtual void SetMomentOfInertia(double value) { m_dMomentOfInertia = value; }
    virtual double GetArea() const { return m_dArea; }
    virtual void SetArea(double value) { m_dArea = value; }
    virtual double GetColumnDiameter() const { return m_dDiameter; }
    virtual void SetColumnDiameter(double) {}
    virtual double GetColumnModulus() const { return m_dElasticModulus; }
    virtual void SetColumnModulus(double) {}
    virtual double GetColumnArea() const { return m_dArea; }
    virtual void SetColumnArea(double) {}
    virtual double GetColumnInertia() const { return m_dMomentOfInertia; }
    virtual void SetColumnInertia(double) {}
    virtual double GetDesignArea() const { return m_dArea; }
    virtual void GetMember(CRcMember&) const {}
    virtual void SetMember(const CRcMember&) {}
    virtual void SetLapLengthFactor(double) {}
    virtual double GetLapLengthFactor() const { return -1.0; }
    virtual CRcBase* GetRcSection() { return nullptr; }
    const CRcBase* GetRcSection() const { return const_cast<CPileBase*>(this)->GetRcSection(); }
    virtual void SetRcSection(std::unique_ptr<CRcBase>) {}
    virtual void SetDiameter(double value) { m_dDiameter = value; }
    virtual int Validate() const { return 0; }
    virtual double GetSteelValueD() const { return 0.0; }
    virtual void SetSteelValueD(double) {}
    virtual void SetMinRebarArea(double) {}
    virtual double GetMinRebarArea() const { return 0.0; }
    virtual int GetBarLayerCount() const { return 1; }
    virtual void CompactBarLayers() {}
    virtual int GetSectionShape() const { return 0; }
    virtual void SetSectionShape(int) {}
    virtual int GetNonCircularFlag() const { return 0; }
    virtual double GetCastInPlaceValue() const { return -1.0; }
    virtual void SetCastInPlaceValue(double) {}
    // mode 1 leaves the corrosion of a steel pipe out of A and I; keep leaves A and I as they are.
    virtual void CalcSection(int /*mode*/, int /*keep*/) {}
    virtual void CalcArea(int /*mode*/) {}
    virtual void CalcMomentOfInertia(int /*mode*/) {}
    virtual void CalcWeightPerMetre(double /*unitWeight*/, int /*mode*/) {}
    virtual double GetExtraValue() const { return 0.0; }
    virtual void SetDefaults(const std::string& /*gradeName*/) {}
    virtual double GetSectionValueA() const { return 0.0; }
    virtual double GetSectionValueB() const { return 0.0; }
    // Compressive, tensile and shear allowables of the concrete for the load state.
    virtual void GetConcreteAllowables(int /*seismic*/, double /*k*/, double& /*compressive*/, double& /*tensile*/,
                                       double& /*third*/) const {}
    virtual double GetResistingMoment(const CPileMomentStressResult& /*load*/) const { return 0.0; }
    virtual int CheckRebarRatio() const { return 1; }

    // ---- shared calculations ----
    // Axial spring constant Kv of one pile of length L (m) by the construction method: kN/m (SI,
    // rounded to 0 decimals) or tf/m (1 decimal); 0 for a non-positive length or diameter. The
    // coefficient a is written to `a` when it is computed.
    double CalcAxialSpring(int method, double length, int useCorrodedDiameter, int shortPile, double* a) const;
    // 0.4 % of the concrete ring (of the full circle for a solid section), mm² or cm².
    double CalcMinRebarArea() const;
    void ClearStressLists();

    int GetKind() const { return m_nKind; }
    double GetDiameter() const { return m_dDiameter; }
    // List [a][b][c] with a, b in 0..1 and c in 0..2.
    StressList& GetStressList(int a, int b, int c) { return m_stressLists[StressListIndex(a, b, c)]; }

    std::int32_t m_nVersion = 0;
    std::int32_t m_nSectionIndex = -1;  // place in the model's section list, set when handed out
    double m_dWeightPerMetre = 0.0;
    double m_dStartPosition = 0.0;      // of the upper end below the pile head, m
    double m_dComputedPosition = -1.0;  // -1: not set
    std::array<double, 5> m_dValues{};  // carried with the section
    std::array<std::int32_t, 2> m_nFlags{};
    std::array<CPileMomentStressResult, 2> m_firstStressPair;
    std::array<CPileMomentStressResult, 2> m_secondStressPair;

protected:
    std::int32_t m_nKind;
    double m_dDiameter = 0.0;
    double m_dElasticModulus = 0.0;
    double m_dMomentOfInertia = 0.0;
    double m_dArea = 0.0;

private:
    static std::size_t StressListIndex(int a, int b, int c) {
        return static_cast<std::size_t>((a != 0 ? 6 : 0) + (b != 0 ? 3 : 0) + (c < 0 ? 0 : c > 2 ? 2 : c));
    }
    std::array<StressList, kStressListCount> m_stressLists;
};

// Coefficient a of the axial spring for the ratio x = L/D under the current edition.
double CalcAxialSpringCoefficient(int method, int kind, double x);

// A new default section of kind 0..7; null for any other kind (SC piles come only from documents).
std::unique_ptr<CPileBase> CreatePileSection(int kind);
