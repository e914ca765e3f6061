#pragma once
// Everything the pier needs for the design of its cap beam: the check options, the dimensions taken
// from the pier shape, the member and material, the level-2 input, the beam's own load cases and
// superstructure-load input, and the bending and shear check positions with their results, per side
// (0 left beam, 1 right beam) and direction (0 vertical, 1 horizontal; level 2 only horizontal).
// The validity flags of the results are the model's calculation-status bits 0x1 and 0x2.

#include "common/model/loads/calc_case_root.h"
#include "common/rc/materials/rc_member.h"
#include "pier/model/beam/beam_moment_root.h"
#include "pier/model/beam/beam_shear_positions.h"
#include "pier/model/beam/beam_yield_info.h"
#include "pier/model/loads/superload_method.h"
#include "platform/core/persistent_object.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

class CForceListRoot;
class CRcShearRebarData;

namespace pier {

// What a caller of the shear check sets before each position and each case of it, where these differ
// (the span of the newer editions by the bearing at the position, the allowable of the shear bars by
// the case). The check has already put the position's own values into the work record.
class CBeamShearCheckSteps {
public:
    virtual ~CBeamShearCheckSteps() = default;
    virtual void BeforePosition(std::size_t /*index*/, CPierBeamShearPosition& /*position*/,
                                CRcShearRebarData& /*work*/) {}
    // Before the check of result `result` of position `index`, with the case's forces in the work.
    virtual void BeforeCase(std::size_t /*index*/, std::size_t /*result*/, CRcShearRebarData& /*work*/) {}
};

// Allowable rebar stress under dead load of a new beam: 120 N/mm² (SI) or 1200 kgf/cm².
double GetDeadLoadSteelAllowDefault();

class CPierBeamInfo : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    static constexpr std::int32_t kCurrentVersion = 1;

    CPierBeamInfo();
    CPierBeamInfo(const CPierBeamInfo& other) : CPierBeamInfo() { CopyFrom(other); }
    CPierBeamInfo& operator=(const CPierBeamInfo& other) {
        CopyFrom(other);
        return *this;
    }

    // Version 1: the flags and options, the level-2 switch and scope (from version 1 on; older
    // objects read them as 0), σsa of dead load, the column and beam dimensions, the corbel words of
    // both sides, the member, the level-2 input (from version 1 on), the case lists, the
    // superstructure input, the four moment roots and the four shear roots, (left, vertical),
    // (left, horizontal), (right, vertical), (right, horizontal).
    void Serialize(platform::Archive& ar) override;
    // Deep copy, results and sections included.
    void CopyFrom(const CPierBeamInfo& other);

    // The material check of the member; 0 after the material's own message.
    int ValidateMaterial() const { return m_member.m_material.Validate(); }

    // ---- load cases ----
    // 0 for a direction other than 0 or 1.
    std::size_t GetCalcCaseCount(int direction) const;
    // Null for an index or direction out of range.
    CTarvoCalcCaseBase* GetCalcCase(int direction, std::ptrdiff_t index) const;
    // Appends the case, which the list then owns; a bad direction discards it.
    void AddCalcCase(std::unique_ptr<CTarvoCalcCaseBase> calcCase, int direction);
    void RemoveAllCalcCases();
    // Every case of both directions resizes its bearing loads of the line (0 or 1) to count.
    void SetShoeLoadCount(int line, std::ptrdiff_t count);

    // ---- check positions; side 0-1, direction 0-1, null or 0 outside ----
    CPierBeamMomentRoot* GetMomentRoot(int side, int direction);
    const CPierBeamMomentRoot* GetMomentRoot(int side, int direction) const;
    std::int32_t GetCheckFlag(int side, int direction) const;
    // The root's all-cases-pass flag while the root is on, else 0.
    std::int32_t GetMomentSideValue(int side, int direction) const;
    std::int32_t HasSpan(int side, int direction) const;
    // Span length of (side, vertical).
    double GetMomentRootValue(int side) const;
    // The bent-bar record holding the root's section.
    CRcBentStArrInfo* GetMomentRootResult(int side, int direction);
    CPierBeamShearRoot* GetShearRoot(int side, int direction);
    const CPierBeamShearRoot* GetShearRoot(int side, int direction) const;
    CPierBeamShearPosition* GetShearPosition(int side, int direction, std::ptrdiff_t index) const;
    std::int32_t GetShearCheckFlag(int side, int direction) const;
    // The shear root's all-positions-pass flag while it is on, else 0.
    std::int32_t GetShearSideValue(int side, int direction) const;
    // 1 when the bending check is on and the shear root holds a position.
    std::int32_t HasShearPositions(int side, int direction) const;
    // The shear-bar flag of the root's first position; 0 without one.
    std::int32_t GetFirstShearPositionFlag(int side, int direction) const;
    // Tension bars of the root's section per width, per metre (×1000 SI, ×100) and over divisor;
    // 0 while the root is off.
    double GetRebarPerWidth(int side, int direction, double divisor) const;

    // ---- geometry ----
    // The side's length from the column face: its length less half the column width.
    double GetSideLength(int side) const;
    void SetColumnShape(std::int32_t shape) { m_bCircularColumn = shape == 1 ? 1 : 0; }
    // The support section (a circular column acts as a square of 0.8 D) and the span of every
    // root: a root has a span when its direction has a load case and the span is positive.
    void UpdateSpans();
    void ClearSideSpans(int side);

    // ---- level 2 ----
    // Ground-motion types to check: 2 for both, else 1; the i-th of them (0 type I, 1 type II).
    int GetSeismicMotionCount() const;
    int GetSeismicMotionType(int i) const;

    // ---- result validity ----
    // Clearing deletes the results of the four moment roots and of every shear position (level 2
    // included).
    void SetMomentDone(std::int32_t done);
    // Clearing empties the four shear roots.
    void SetShearDone(std::int32_t done);
    std::int32_t IsMomentDone() const { return m_bMomentDone; }
    std::int32_t IsShearDone() const { return m_bShearDone; }
    // Switches a bending check on or off (off deletes its results; switching off the vertical check
    // of a side also switches off its horizontal one); on also marks the bending results valid.
    void SetMomentEnabled(int side, int direction, std::int32_t flag);
    // Switches a shear check on or off (off empties the root); on also marks the shear results valid.
    void SetShearEnabled(int side, int direction, std::int32_t flag);

    // ---- checks (pier_beam_checks.cpp, pier_beam_level2_checks.cpp); 1 done, 0 failure ----
    // Allowable-stress bending check of one root: forces holds one force list per result of the
    // root, in result order, with the design moment in Mx and the axial force in V.
    int CheckMoment(const CForceListRoot& forces, int side, int direction);
    // Allowable-stress shear check of every position of one root. The caller sets up work (its
    // allowable of the shear bars, the cover of d, the shear-check options) and, through steps, what
    // changes by position and case; the forces come from each result.
    int CheckShear(CRcShearRebarData& work, int side, int direction, CBeamShearCheckSteps* steps = nullptr);
    // Level-2 ultimate bending moment of every level-2 result of a horizontal root.
    int CalcLevel2Moment(CPierBeamMomentRoot& root);
    // Level-2 shear capacity of every level-2 result of a horizontal shear position; bentBars holds
    // the bending section of the same side.
    int CalcLevel2Shear(const CRcBentStArrInfo& bentBars, CPierBeamShearPosition& position);
    // τc the level-2 shear capacity takes: 1.5·τa1 of the concrete up to edition 2 (S55, H2), the
    // concrete's τc from H8; the report's legend prints the same.
    double Level2ShearTauC() const;

    // Option words as stored.
    std::int32_t m_nVersion = kCurrentVersion;
    std::int32_t m_bMomentDone = 0;
    std::int32_t m_bShearDone = 0;
    std::int32_t m_bCircularColumn = 1;
    std::int32_t m_bJointSection = 1;   // 架け違い部を応力度照査断面に考慮する
    std::int32_t m_nOption1 = 1;        // stored and copied only
    std::int32_t m_nVerticalRebar = 0;  // 0 単鉄筋, 1 複鉄筋 (vertical direction)
    std::int32_t m_nOption2 = 0;        // stored and copied only
    std::int32_t m_bDeepBeam = 0;       // ﾃﾞｨｰﾌﾟﾋﾞｰﾑによる割増を行なう (editions 0-2)
    std::int32_t m_bHalfHShear = 0;     // 1/2H以内のせん断照査を行なう (editions 0-2)
    std::int32_t m_bHalfHDouble = 1;    // 1/2H以内の許容せん断応力度を２倍にする
    std::int32_t m_bLimitIncrease = 0;  // 許容せん断応力度の割増を２倍に制限する
    std::int32_t m_nRebarRatioRule = 0; // 0 鉄筋量一定, 1 鉄筋配置一定
    std::int32_t m_nCorbelRule = 0;     // 0 道路橋示方書, 1 NEXCO
    std::int32_t m_nCorbelScope = 0;    // 0 corbel only, 1 also the allowable-stress check
    double m_dSupportOffset = 0.0;      // column centre to the support section
    double m_dDeadSigmaSa = 0.0;        // 死荷重時の鉄筋の許容応力度
    std::int32_t m_bLevel2 = 0;         // ﾚﾍﾞﾙ2地震時に対する照査を行う
    std::int32_t m_nLevel2Scope = 0;    // 0 types I and II, 1 type I, 2 type II
    std::int32_t m_nColumnShape = 0;
    double m_dColumnRadius = 0.0;       // half the column's bridge-axis width when circular, else 0
    double m_dColumnWidth = 0.0;        // across the bridge axis, along the beam
    double m_dLeftLength = 0.0;         // column centre to the left beam end
    double m_dRightLength = 0.0;
    std::array<std::int32_t, 2> m_bCorbel{};        // ｺｰﾍﾞﾙとして計算する, per side
    std::array<std::int32_t, 2> m_bJudgedCorbel{};  // the engines' corbel judgement, per side
    CRcMember m_member;
    CPierBeamYieldInfo m_yieldInfo;
    std::array<CCalcCaseRootBase, 2> m_cases;  // per direction
    CSuperloadMethod m_superload;

private:
    static bool IsIndex(int i) { return i == 0 || i == 1; }
    static std::size_t At(int i) { return static_cast<std::size_t>(i); }
    double SideLengthFromCentre(int side) const { return side == 1 ? m_dRightLength : m_dLeftLength; }

    std::array<std::array<CPierBeamMomentRoot, 2>, 2> m_moment;  // [side][direction]
    std::array<std::array<CPierBeamShearRoot, 2>, 2> m_shear;    // [side][direction]
};

}  // namespace pier
