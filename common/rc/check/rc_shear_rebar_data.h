#pragma once
// The allowable-stress shear check of one section and load case, and the record that carries its
// inputs and keeps, over the cases of a check position, the largest required and minimum areas of
// diagonal bars and the smallest spacing limit. The member checks and the stirrup design embed one.
//
// Lengths mm (SI) or cm, forces kN or tf, stresses N/mm² or kgf/cm²; areas per unit length mm²/mm
// or cm²/cm.

#include <array>
#include <cstdint>
#include <string>

class CRcMember;
class CRcShearAnswerInfo;
class CRcShearStArrInfo;
class CRcStressCheckValues;

class CRcShearRebarData {
public:
    CRcShearRebarData() = default;
    virtual ~CRcShearRebarData() = default;

    // Before the first case of a position: governing indices −1, maxima 0, no spacing limit yet.
    void ResetResults();

    // The check of one case into the answer. checkProvided nonzero checks the diagonal bars of the
    // arrangement; 0 computes the requirement. 0 without an arrangement or section, with a shear
    // area that is not positive, or when a value of the check is not a finite number (a section or
    // material value it divides by is zero); the maxima are then left as they were.
    int CalcShearRebar(const CRcMember& member, const CRcStressCheckValues* values, CRcShearAnswerInfo* answer,
                       int checkProvided);

    std::array<std::int32_t, 3> m_nCurrentIndices{};   // case, direction or side, position
    std::array<std::int32_t, 3> m_nRequiredIndices{};  // case of the largest required area
    std::array<std::int32_t, 3> m_nMinimumIndices{};   // case of the largest minimum area
    std::int32_t m_nSpacingRule = 0;      // 2: half the smaller dimension (standards 0 and 2)
    std::int32_t m_nHollowRule = 0;       // 0: bw = b − hollow width; 1: bw = b, hollow area deducted
    std::int32_t m_nCallerInt = 0;        // set by callers, not read by the check
    std::int32_t m_nOptionWord = 0;       // copied into the answer; with the doubling flag doubles Cc and τa2
    std::int32_t m_nDoubling = 1;
    std::int32_t m_nShearSpan = 0;        // use the shear-span factors
    std::int32_t m_nCcLimit = 0;          // 1: Cc at most 2.0
    std::int32_t m_nDepthChange = 0;      // 1: shear reduced for the varying effective depth
    std::int32_t m_nTauA2Factor = 0;      // 1: τa2 times the allowable factor
    std::int32_t m_nAxialCorrection = 0;  // use CN
    std::int32_t m_nLeverLimit = 0;       // 1: in editions 3 and 4 the lever d/1.15 is at most a
    std::int32_t m_nSpanPerCase = 0;      // read by the stirrup design's report run
    std::int32_t m_nRounding = 1;         // 1: lengths, stresses and forces rounded
    std::string m_strStirrupBar;          // written by the detailing rules
    std::int32_t m_nUnreadInt = -1;
    double m_dAllowFactor = 1.0;          // on τa1 (and τa2 with its flag)
    double m_dM = 0.0;
    double m_dN = 0.0;
    double m_dS = 0.0;
    double m_dTheta = 90.0;               // offered by the stirrup design, degrees
    double m_dCover = 0.0;                // tension-bar centroid from the tension edge: d = H − cover
    std::array<double, 2> m_dEdgeValues{};  // edge slopes of the position, radians
    double m_dSigmaSa = 0.0;              // allowable of the diagonal bars
    double m_dSmallerDimension = 0.0;     // min(b, H)
    double m_dMainBarDiameter = 0.0;      // smallest main bar of the section, current length unit
    double m_dPt = 0.0;                   // tension bar ratio, %
    double m_dAs = 0.0;                   // tension main bars
    double m_dMaxRequiredArea = 0.0;      // largest required area per unit length so far
    double m_dMaxMinimumArea = 0.0;       // largest minimum area per unit length so far
    double m_dUnreadDouble = 0.0;
    double m_dSpacingLimit = 0.0;         // smallest spacing limit so far; negative: none yet
    double m_dDo = 0.0;                   // effective depth at the support face
    double m_dA = 0.0;                    // shear span
    double m_dA1 = 0.0;                   // older editions' span candidates
    double m_dA2 = 0.0;
    double m_dCcFactor = 1.0;             // Cc is multiplied by it when above 0.00001
    double m_dTensionReferenceDepth = 0.0;  // used by callers for the tension bar area
    CRcShearStArrInfo* m_pArrangement = nullptr;  // not owned

private:
    // Steps of CalcShearRebar.
    struct BaseAllowable {
        double tau0;  // τa1, τc or 1.5·τa1 by edition and case
        double f;     // the factor applied to it
    };
    struct ConcreteFactor {
        double Cc;
        double tauA2;
    };
    struct DiagonalBars {
        double bReq = 0.0;  // required area per unit length, before the spacing
        double awn = 0.0;   // required area within one spacing
        double Ss = 0.0;    // shear carried by the provided diagonal bars
    };
    BaseAllowable CalcBaseAllowable(const CRcMember& member, const CRcShearAnswerInfo& answer) const;
    // M, N, S, the section values and sizes (rounded with the rounding flag), span values, bars and
    // edge slopes into the answer; returns d.
    double TakeForcesAndSection(const CRcStressCheckValues& values, CRcShearAnswerInfo& answer) const;
    // The correction factors into Cc, and τa2; false when a correction cannot be computed.
    bool CalcConcreteFactor(const CRcMember& member, CRcShearAnswerInfo& answer, std::int32_t& depthChange,
                            ConcreteFactor& factor) const;
    // Required diagonal bars, the provided bars' share and the capacity, into the answer.
    DiagonalBars CalcDiagonalBars(CRcShearAnswerInfo& answer, double d, double tauA1, double tauM, bool provided,
                                  const CRcShearStArrInfo& arrangement) const;
    // The stirrup bar, the smallest spacing limit and the largest requirements with their cases.
    void KeepGoverningValues(const std::string& stirrupBar, double spacingLimit, double requiredArea,
                             double minimumArea);
};
