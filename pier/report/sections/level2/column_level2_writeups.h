#pragma once
// The calculation write-ups of the column's level-2 check (the horizontal-capacity method), one
// writer per item of a result block (direction, side of the inertia force, seismic motion type):
// the yield and ultimate displacements and the P-δ curve, the shear capacity and the failure mode,
// the allowable ductility, the equivalent natural period and the design seismic coefficient, the
// coefficients of isolated bridges, the judgement of the horizontal capacity and the residual
// displacement after the earthquake.
//
// Every writer is (surface or null, position, data...) → height in report units; the position's x
// is the write-up's (8 mm), its y moves down by the height when the writer draws and stays when it
// measures (the P-δ figure never moves it). -1 when a formula figure cannot be drawn (only when
// drawing) or a record holds a failure mode the report does not know. The print mode of the block
// is 1 (the write-up only: no legends) or 2 (with legends). The edition (g_CodeEdition: 3 H8, 4 H14)
// and the unit system are the run's.

#include "pier/report/report_kit.h"

class CRcSegmentBase;

namespace pier {

class CColumnEqDirectionInfo;
class CColumnLevel2Result;
class CPierColumnInfo;

// Kinds of the horizontal capacity written by PrintHorizontalCapacity: the states they read.
inline constexpr int kCrackingCapacity = 0;
inline constexpr int kYieldCapacity = 1;
inline constexpr int kUltimateCapacity = 3;
// A response ductility factor not above this is an elastic response: no residual displacement and
// no judgement of it.
inline constexpr double kElasticDuctilityLimit = 1.000001;

// The items of a result block that these writers print, as the level-2 chapter numbers them.
inline constexpr int kFirstWriteUpItem = 8;
inline constexpr int kLastWriteUpItem = 35;

class ColumnLevel2WriteUps : public FormulaWriter {
public:
    using FormulaWriter::FormulaWriter;

    // ---- the items of a result block (direction d, side s, motion type t) ----
    // Whether item k (8..35) belongs to the block's write-up: by the edition, the print mode, the
    // direction's coefficient setting (entered or 0.4·cZ leave out the period and coefficient
    // items), the isolated bridge, the failure mode and the residual displacement check (asked for
    // and run for the block). False for a block without a result or k outside 8..35.
    bool IsItemShown(const CPierColumnInfo& column, int d, int s, int t, int k, int printMode) const;
    // The body of item k (without its numbered title): the writer the item calls, with the block's
    // records; -1 for k outside 8..35 or a block the column does not hold, else the writer's answer.
    int PrintItem(graphics::DrawingSurface* surface, graphics::Point& position, const CPierColumnInfo& column, int d,
                  int s, int t, int k, int printMode) const;

    // ---- yield and ultimate displacements, P-δ relation ----
    // "骨格曲線における降伏曲率および降伏変位の計算": φy, one line, then δy.
    int PrintYieldCurvatureDisplacement(graphics::DrawingSurface* surface, graphics::Point& position,
                                        const CColumnLevel2Result& result) const;
    // φy (curvature) or δy from the first yield, with the eccentric moment's initial values.
    int PrintYieldQuantity(graphics::DrawingSurface* surface, graphics::Point& position,
                           const CColumnLevel2Result& result, bool curvature) const;
    // "終局時の水平変位の計算": the formula figure, the legend, Lp and δu.
    int PrintUltimateDisplacement(graphics::DrawingSurface* surface, graphics::Point& position,
                                  const CColumnEqDirectionInfo& direction, const CColumnLevel2Result& result,
                                  int motionType, int printMode) const;
    // "Ｐ－δ関係": the curve 5 mm below y, 60 mm high, 120 mm wide and centred on the page body (the
    // whole body when it is 120 mm or narrower). y does not move; the height is 65 mm.
    int PrintLoadDisplacementCurve(graphics::DrawingSurface* surface, graphics::Point& position,
                                   const CColumnLevel2Result& result) const;

    // ---- shear capacity and failure mode ----
    // "※せん断耐力の計算は…", Sc (and Sc0 from H8), the hollow-part note.
    int PrintConcreteShearSection(graphics::DrawingSurface* surface, graphics::Point& position,
                                  const CColumnLevel2Result& result, bool hollow) const;
    // Sc from the shear capacity, or (judgement) Sc0 from the capacity that judges the failure mode.
    int PrintConcreteShearCapacity(graphics::DrawingSurface* surface, graphics::Point& position,
                                   const CColumnLevel2Result& result, bool judgement) const;
    // Ss of the diagonal tension bars, or the note that there are none.
    int PrintRebarShearCapacity(graphics::DrawingSurface* surface, graphics::Point& position,
                                const CRcSegmentBase& segment, const CColumnLevel2Result& result) const;
    // Ps (and Ps0 from H8); print mode 1 starts with the position note.
    int PrintShearCapacitySection(graphics::DrawingSurface* surface, graphics::Point& position,
                                  const CColumnLevel2Result& result, int printMode) const;
    int PrintShearCapacitySum(graphics::DrawingSurface* surface, graphics::Point& position,
                              const CColumnLevel2Result& result, bool judgement) const;
    int PrintShearCapacityLegend(graphics::DrawingSurface* surface, graphics::Point& position,
                                 const CColumnLevel2Result& result) const;
    // "破壊形態の判定": Ps (Ps0), the cracking and ultimate capacities, the conclusion.
    int PrintFailureMode(graphics::DrawingSurface* surface, graphics::Point& position,
                         const CColumnEqDirectionInfo& direction, const CColumnLevel2Result& result, int motionType,
                         int printMode) const;
    // The horizontal capacity of a kind (kCrackingCapacity, kYieldCapacity, kUltimateCapacity), with
    // the eccentric moment's term P = P_E + M0/h where the moment is considered.
    int PrintHorizontalCapacity(graphics::DrawingSurface* surface, graphics::Point& position,
                                const CColumnEqDirectionInfo& direction, const CColumnLevel2Result& result, int kind,
                                int motionType, int printMode, bool withCracking) const;

    // ---- allowable ductility, equivalent natural period, design seismic coefficient ----
    int PrintAllowableDuctility(graphics::DrawingSurface* surface, graphics::Point& position,
                                const CColumnLevel2Result& result, bool isolated, int printMode) const;
    int PrintEquivalentPeriodFormula(graphics::DrawingSurface* surface, graphics::Point& position, int direction,
                                     const CPierColumnInfo& column, const CColumnLevel2Result& result) const;
    int PrintEquivalentPeriodLegend(graphics::DrawingSurface* surface, graphics::Point& position,
                                    const CColumnLevel2Result& result) const;
    int PrintEquivalentPeriodValues(graphics::DrawingSurface* surface, graphics::Point& position,
                                    const CColumnEqDirectionInfo& direction, const CColumnLevel2Result& result,
                                    double period, int motionType) const;
    int PrintDesignSeismicCoefficient(graphics::DrawingSurface* surface, graphics::Point& position, int direction,
                                      const CPierColumnInfo& column, const CColumnLevel2Result& result,
                                      int printMode) const;
    // The coefficient given as an input value, or as 0.4·cZ.
    int PrintInputSeismicCoefficient(graphics::DrawingSurface* surface, graphics::Point& position,
                                     const CPierColumnInfo& column, const CColumnLevel2Result& result) const;
    int PrintZoneSeismicCoefficient(graphics::DrawingSurface* surface, graphics::Point& position,
                                    const CPierColumnInfo& column, const CColumnLevel2Result& result) const;

    // ---- seismic coefficients of isolated bridges, equivalent coefficient ----
    int PrintStructureFactor(graphics::DrawingSurface* surface, graphics::Point& position,
                             const CPierColumnInfo& column, const CColumnEqDirectionInfo& direction,
                             const CColumnLevel2Result& result) const;
    int PrintIsolatedCoefficientFormula(graphics::DrawingSurface* surface, graphics::Point& position,
                                        const CColumnEqDirectionInfo& direction, const CColumnLevel2Result& result,
                                        int printMode) const;
    int PrintIsolatedCoefficientValues(graphics::DrawingSurface* surface, graphics::Point& position,
                                       const CColumnEqDirectionInfo& direction,
                                       const CColumnLevel2Result& result) const;
    int PrintEquivalentCoefficient(graphics::DrawingSurface* surface, graphics::Point& position,
                                   const CColumnLevel2Result& result, int printMode) const;

    // ---- judgement of the horizontal capacity ----
    int PrintCapacityJudgementFormula(graphics::DrawingSurface* surface, graphics::Point& position,
                                      const CPierColumnInfo& column, const CColumnLevel2Result& result,
                                      int printMode) const;
    int PrintEquivalentWeight(graphics::DrawingSurface* surface, graphics::Point& position,
                              const CPierColumnInfo& column, const CColumnEqDirectionInfo& direction,
                              const CColumnLevel2Result& result, int motionType, int printMode) const;
    int PrintHorizontalCapacityFormula(graphics::DrawingSurface* surface, graphics::Point& position,
                                       const CColumnLevel2Result& result) const;
    int PrintHorizontalCapacityLegend(graphics::DrawingSurface* surface, graphics::Point& position,
                                      const CColumnLevel2Result& result) const;
    int PrintHorizontalCapacityValues(graphics::DrawingSurface* surface, graphics::Point& position,
                                      const CColumnEqDirectionInfo& direction, const CColumnLevel2Result& result,
                                      int motionType, int printMode) const;
    int PrintSafetyJudgement(graphics::DrawingSurface* surface, graphics::Point& position,
                             const CPierColumnInfo& column, const CColumnLevel2Result& result) const;

    // ---- residual displacement after the earthquake ----
    int PrintResidualJudgementFormula(graphics::DrawingSurface* surface, graphics::Point& position,
                                      const CColumnLevel2Result& result, int printMode) const;
    int PrintResidualDisplacementFormula(graphics::DrawingSurface* surface, graphics::Point& position,
                                         const CColumnLevel2Result& result, int printMode) const;
    int PrintResponseDuctilityFormula(graphics::DrawingSurface* surface, graphics::Point& position,
                                      const CPierColumnInfo& column, const CColumnLevel2Result& result,
                                      int printMode) const;
    // μR with the values and, above 1, δR; for an isolated bridge before H14 the coefficient shown is
    // the adopted khcm, the one μR was computed from.
    int PrintResidualDisplacementValues(graphics::DrawingSurface* surface, graphics::Point& position,
                                        const CPierColumnInfo& column, const CColumnLevel2Result& result) const;
    int PrintResidualDisplacementJudgement(graphics::DrawingSurface* surface, graphics::Point& position,
                                           const CColumnEqDirectionInfo& direction, const CColumnLevel2Result& result,
                                           int motionType, int printMode) const;

private:
    // khe (or khem) = khcm / √(2μ − 1) = value → adopted (採用値), two lines high.
    void EquivalentCoefficientLine(graphics::DrawingSurface* surface, graphics::Point& q, const char* symbol,
                                   const CColumnLevel2Result& result) const;
};

}  // namespace pier
