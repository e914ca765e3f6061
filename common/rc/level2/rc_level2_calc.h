#pragma once
// Characteristic points of the moment-curvature relation of a reinforced-concrete section under a
// constant axial force, for the level-2 earthquake checks: cracking, first yield of the outermost
// tension bars, and the ultimate point at which the concrete reaches its ultimate strain.
//
// A fibre calculation: the concrete is cut into strips parallel to the neutral axis and integrated
// with the confined (or unconfined) stress-strain law; bars are elastic-perfectly plastic; the
// neutral-axis depth is found by stepping and bisection on the axial equilibrium.
//
// Units: section lengths mm (SI) or cm, areas mm² or cm², stresses N/mm² or kgf/cm², N kN or tf,
// moments kN·m or tf·m, curvatures 1/m. Inside the equilibrium forces are in N (kgf).
//
// A caller fills the members, has the material loaded into the settings (LoadMaterial), sets up the
// concrete model once (SetupConcreteModel) and computes the points with setUp 0, or lets each point
// set up the model itself (setUp nonzero).

#include <cstdint>
#include <span>

class CRcBase;
class CRcMaterial;
class CRcMember;
class CRcSegmentAnswerInfo;
class CRcSegmentBase;
class CRcSegmentStressData;
class CRcShearConfinedArrInfo;

// A section-change position of a column whose first-yield moment is wanted.
struct CRcLevel2YieldItem {
    double N = 0.0;             // axial force
    double yieldMoment = 0.0;   // written by CalcYieldMoments
    CRcBase* section = nullptr;
    CRcShearConfinedArrInfo* ties = nullptr;
};

class CRcLevel2Calc {
public:
    static constexpr double kMaxTieRatio = 0.018;  // ρs is limited to this

    CRcLevel2Calc() = default;
    virtual ~CRcLevel2Calc() = default;

    // Ec, σck, σsy, Es, n, εsy, εcu and (unless entered) σbt of the material into the settings.
    // 0 at the first value that is not positive.
    static int LoadMaterial(const CRcMaterial& material, CRcSegmentBase& segment);
    // Transformed section, section factors, d and d', and the concrete law. 0 when the confined law
    // has no ties or no positive tie ratio, or the model gives no finite values.
    int SetupConcreteModel(const CRcSegmentBase& segment, CRcSegmentStressData& data);

    // The points (states 0, 1 and 3). The first-yield and ultimate points return 0 when no neutral
    // axis is found short of d, or when the point has no finite moment or curvature. After a set-up
    // that failed, every point fails at once (0, the answer untouched) until a set-up succeeds.
    int CalcCrackPoint(const CRcSegmentBase& segment, CRcSegmentStressData& data, CRcSegmentAnswerInfo& answer,
                       int setUp);
    int CalcSegment(const CRcSegmentBase& segment, CRcSegmentStressData& data, CRcSegmentAnswerInfo& answer,
                    int setUp);
    int CalcUltimatePoint(const CRcSegmentBase& segment, CRcSegmentStressData& data, CRcSegmentAnswerInfo& answer,
                          int setUp);
    // First-yield moments of the items' sections, turned to the direction, for a positive moment or
    // (sign 2) a negative one. 0 at the first item that fails; the later items keep their moments.
    int CalcYieldMoments(int direction, const CRcMember& member, const CRcSegmentBase& segment,
                         std::span<CRcLevel2YieldItem* const> items, int sign);

    // ---- steps of the calculation ----
    // Tie values into the data; the tie ratio capped at kMaxTieRatio, or −1 without ties.
    double LoadConfinement(CRcSegmentStressData& data) const;
    static double CalcConfinedStrength(const CRcSegmentBase& segment, const CRcSegmentStressData& data);
    static double CalcPeakStrain(const CRcSegmentBase& segment, const CRcSegmentStressData& data);
    double CalcUltimateStrain(const CRcSegmentBase& segment, const CRcSegmentStressData& data) const;
    static double CalcCurveExponent(const CRcSegmentBase& segment, const CRcSegmentStressData& data);
    static double CalcDescendingGradient(const CRcSegmentBase& segment, const CRcSegmentStressData& data);
    // The (negative) strain at which the concrete stress reaches the tension limit; 0 without a
    // limit, NaN when the law never reaches it.
    static double CalcTensionLimitStrain(const CRcSegmentBase& segment, const CRcSegmentStressData& data);
    // Concrete width at depth y; 0 outside the section's depth.
    double ConcreteWidthAt(double y) const;
    // Depth below the answer's neutral axis at which the concrete stress equals target.
    double FindStressDepth(const CRcSegmentBase& segment, const CRcSegmentStressData& data,
                           const CRcSegmentAnswerInfo& answer, double target) const;
    // Concrete force (N, kgf) and its moment about mid-depth (N·mm, kgf·cm) at the answer's x and εc.
    double CalcConcreteForce(const CRcSegmentBase& segment, const CRcSegmentStressData& data,
                             const CRcSegmentAnswerInfo& answer) const;
    double CalcConcreteMoment(const CRcSegmentBase& segment, const CRcSegmentStressData& data,
                              const CRcSegmentAnswerInfo& answer) const;
    // Axial equilibrium residual in kN (tf) at the answer's x and εc (answer.N holding 1000·N);
    // writes εs.
    double CalcAxialResidual(const CRcSegmentBase& segment, const CRcSegmentStressData& data,
                             CRcSegmentAnswerInfo& answer) const;
    // Moment of the concrete and the bars about mid-depth, kN·m (tf·m).
    double CalcSectionMoment(const CRcSegmentBase& segment, const CRcSegmentStressData& data,
                             const CRcSegmentAnswerInfo& answer) const;

    std::int32_t m_nFace = 0;           // compression face: 0 upper, 1 lower, 2 left, 3 right
    std::int32_t m_nLumpedFaces = 0;    // nonzero: each face's bars at the face's bar centroid
    std::int32_t m_nEarthquakeType = 0; // 1: type II (εcu2), else type I (εcu1)
    std::int32_t m_nSideBars = 0;       // nonzero: the bars of the faces along the bending direction count
    std::int32_t m_nShapeKind = 0;      // used when no section is attached
    double m_dN = 0.0;                  // axial force, compression positive
    double m_dD = 0.0;                  // depth of the tension steel, copied by the set-up
    double m_dDc = 0.0;                 // depth of the outermost compression bars (rebar-position ultimate), else 0
    std::int32_t m_nExtremeFibreUltimate = 0;  // nonzero: ultimate at the extreme fibre in editions 3 and 4 too
    CRcBase* m_pSection = nullptr;             // not owned
    CRcShearConfinedArrInfo* m_pTies = nullptr;  // not owned; null for the unconfined law

private:
    enum class Search { Found, Failed };
    // ConcreteWidthAt of the section (not null) whose height H the caller has read.
    double WidthWithin(double y, double H) const;
    int BuildConcreteModel(const CRcSegmentBase& segment, CRcSegmentStressData& data);
    // Sets the model up (setUp nonzero) or takes the last set-up; false when that one failed.
    bool ConcreteModelReady(const CRcSegmentBase& segment, CRcSegmentStressData& data, int setUp);
    // Stepping from x0 by 0.05·H and bisection on the residual; strainAt gives εc for a trial x.
    template <class StrainAt>
    Search SolveNeutralAxis(const CRcSegmentBase& segment, const CRcSegmentStressData& data,
                            CRcSegmentAnswerInfo& answer, double x0, StrainAt strainAt);
    // Concrete force or moment of the strips.
    double IntegrateConcrete(const CRcSegmentBase& segment, const CRcSegmentStressData& data,
                             const CRcSegmentAnswerInfo& answer, bool moment) const;
    double UltimateLimitStrain(const CRcSegmentStressData& data) const;
    int IgnoreSideBars() const { return m_nSideBars == 0 ? 1 : 0; }

    bool m_bConcreteModelFailed = false;  // the last SetupConcreteModel returned 0
};
