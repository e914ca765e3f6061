#pragma once
// The rules both programs apply to their arbitrary loads (CAnyloadInfo) and the assignments of
// their load cases: in which calculation a load takes part, whether its water rule fits a case, and
// how the loads of a direction are counted and listed for the report.
//
// The stored fields of a load under the names the calculations give them (the list grid of the
// input forms heads them otherwise, in brackets):
//
//   m_nLoadForm        form               0 鉛直集中 .. 5 鉛直分布(底版)                [荷重形態]
//   m_nDirectionRule   direction rule     0 関係なく一定方向, 1 慣性力の方向と連動      [慣性力]
//   m_nWaterCondition  loading condition  0 関係なく載荷, 1 浮力考慮時に載荷,          [水位]
//                                         2 浮力無視時に載荷; "任意に載荷" (3) is never
//                                         stored here and would fit every case
//   m_nLoadingState    kind               0 live load, acting where assigned            [載荷条件]
//                                         ("任意に載荷"), 1 橋軸方向死荷重,
//                                         2 直角方向死荷重, 3 死荷重
//   m_nTarget          target             0 全計算, 1 安定計算, 2 柱 / 竪壁の設計,      [計算対象]
//                                         3 底版の設計
//
// So the condition "浮力考慮時に載荷" of a load is its water rule 1, and a "死荷重" its loading
// state 3. The loads of kind 1 (2) act, unassigned, on every case of the bridge axis (across it).

#include "common/model/loads/anyload_info.h"

class CTarvoCalcCaseBase;
class CWaterLevelInfo;

// Water rules (水位の有無と荷重載荷の関係) of a load.
namespace AnyloadWaterRule {
inline constexpr std::int32_t Always = 0;           // 関係なく載荷
inline constexpr std::int32_t WithBuoyancy = 1;     // 浮力考慮時に載荷
inline constexpr std::int32_t WithoutBuoyancy = 2;  // 浮力無視時に載荷
}  // namespace AnyloadWaterRule

// Loading states (荷重の載荷状態) of a load.
namespace AnyloadLoadingState {
inline constexpr std::int32_t Assigned = 0;        // acts in the cases it is assigned to
inline constexpr std::int32_t AxisDeadLoad = 1;    // 橋軸方向死荷重
inline constexpr std::int32_t AcrossDeadLoad = 2;  // 直角方向死荷重
inline constexpr std::int32_t DeadLoad = 3;        // 死荷重
}  // namespace AnyloadLoadingState

// The calculations that ask for loads: 0 stability, 1 footing design, 2 column (wall) design.
namespace AnyloadCalcTarget {
inline constexpr int Stability = 0;
inline constexpr int Footing = 1;
inline constexpr int Column = 2;
inline constexpr int Wall = 2;
}  // namespace AnyloadCalcTarget

// Report columns (CForceTableAnyloadInfo bits: V 4, lever 8, Mx 16, H 32, height 64, My 128) a
// load fills, by its form.
namespace AnyloadKindBits {
inline constexpr int Vertical = 28;                // forms 0 and 4
inline constexpr int Horizontal = 224;             // form 1
inline constexpr int Moment = 16;                  // form 2
inline constexpr int HorizontalDistribution = 160; // form 3
inline constexpr int FootingDistribution = 20;     // form 5
}  // namespace AnyloadKindBits

// The AnyloadKindBits of a form; 0 for a form outside 0..5.
int AnyloadDisplayMask(int form);

// The loading state whose loads act on every case of the direction (0 the bridge axis).
int DirectionDeadLoadState(int direction);

// Whether the load takes part in the calculation target; the load's own target counts in the
// direction pass, the assignment's otherwise. The footing design takes no load on the column or
// wall (form 4), the column or wall design none on the footing (form 5).
int IsArbitraryLoadForTarget(int directionPass, int target, const CAnyloadInfo& load, int assignmentTarget);

// Whether a load of the given water rule acts on a case with this water record: rule 1 only with
// buoyancy, rule 2 only where a result without buoyancy exists (no buoyancy, or the calculation
// without it asked for too).
bool AnyloadWaterRuleFits(int rule, const CWaterLevelInfo& water);

// Whether a stored target (of a load or an assignment) is listed under the asked target: its
// own target 0, the same target, or any target when 0 is asked.
bool AnyloadTargetFits(int stored, int target);

// The loads and load cases a program's model offers to the counting below.
class AnyloadCaseSource {
public:
    virtual ~AnyloadCaseSource() = default;
    // Copies load index: true; false past the last.
    virtual bool GetAnyload(CAnyloadInfo& out, int index) const = 0;
    virtual int GetCaseCount(int direction) const = 0;
    // Null for an index outside the direction's list.
    virtual const CTarvoCalcCaseBase* GetCase(int direction, int index) const = 0;
    // The water record whose buoyancy decides the water rule of the case's loads.
    virtual void GetCaseWaterLevel(const CTarvoCalcCaseBase& loadCase, CWaterLevelInfo& out) const = 0;
};

// Whether some assignment of the case names load number loadNumber under the target, and its
// water rule fits the case.
bool CaseAppliesAnyload(const AnyloadCaseSource& source, const CTarvoCalcCaseBase& loadCase, int loadNumber,
                        const CAnyloadInfo& load, int target);

// Load applications over the cases (direction -1: both, caseIndex -1: all): each direction dead
// load under the target once per direction with cases (also counted into directionDeadLoads), and
// each load once per case that applies it. -1 for a missing load or case.
int CountCaseAnyloads(const AnyloadCaseSource& source, int direction, int caseIndex, int& directionDeadLoads,
                      int target);
// Index of the n-th direction dead load of the direction under the target, -1 none.
int FindDirectionDeadLoadUnderTarget(const AnyloadCaseSource& source, int direction, int n, int target);
// Index of the n-th load applied by some case of the direction (each load once), -1 none.
int FindAssignedArbitraryLoad(const AnyloadCaseSource& source, int direction, int n, int target);
// Index of the load of the n-th application as CountCaseAnyloads counts them over the cases of the
// direction (loads in list order, then cases in order), -1 none.
int FindCaseAnyloadApplication(const AnyloadCaseSource& source, int direction, int n, int target);
// Index of the load at `position` of the direction's list: positions below groupCount are the
// direction's dead loads under the target, the rest the loads applied by its cases
// (FindAssignedArbitraryLoad). -1 when there is none.
int FindDirectionListLoad(const AnyloadCaseSource& source, int direction, int position, int groupCount, int target);
// Number of positions of that list: the direction's dead loads under the target (groupCount
// receives them), then each load applied by some case of the direction once, however many cases
// apply it (CountCaseAnyloads counts every case); 0 for a direction without cases.
int CountDirectionListLoads(const AnyloadCaseSource& source, int direction, int target, int& groupCount);
