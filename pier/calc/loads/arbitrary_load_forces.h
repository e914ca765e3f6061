#pragma once
// The arbitrary loads ("任意荷重") that act on a load case, as one force list at a cut level (0: the
// footing underside), with their dead-load share kept apart and each load's contribution recorded
// in a force table for the report. A load whose loading condition is the direction's own dead load
// acts on every case of the direction without assignment.
//
// Calculation targets: 0 stability, 1 footing design, 2 column design.

#include "common/model/forces/force_list.h"
#include "common/model/loads/anyload_rules.h"

class CAnyloadInfo;
class CForceTableRoot;

namespace pier {
class CTarvoPCalc;
}

namespace pier::calc {

namespace AnyloadCalcTarget = ::AnyloadCalcTarget;

// Report columns a load fills, by its form.
namespace AnyloadKindBits = ::AnyloadKindBits;

// Whether the load takes part in the calculation target (the rule both programs share).
using ::IsArbitraryLoadForTarget;

// What one load added.
struct AnyloadContribution {
    double lever = 0.0;          // horizontal lever arm of a vertical load
    double height = 0.0;         // lever arm of a horizontal load: its height above the cut
    int kindBits = 0;
    double momentAboutCut = 0.0; // of its vertical force about the cut level
};

// Adds the load times factor (±1) into out, its positions less leverOffset; loads below the cut
// (in mode 1 also at it) are skipped. 1 when the load contributed.
int ComputeArbitraryLoadForce(const CTarvoPCalc& model, int direction, const CAnyloadInfo& load, CForceList& out,
                              double factor, double leverOffset, double cutLevel, AnyloadContribution& contribution,
                              int mode, int directionPass);
// One load of a case: 1 when it exists, applies and contributed.
int ComputeCaseArbitraryLoad(const CTarvoPCalc& model, int directionPass, int target, int assignmentTarget,
                             int loadNumber, int direction, int inertiaDirection, int buoyancy, double cutLevel,
                             CForceList& out, AnyloadContribution& contribution);
// The loads of case (direction, caseIndex) for the result of inertia direction j and buoyancy k into
// out, with their entries into table when given; the number of loads applied, -1 for a missing case.
// Unless the target is the column, Mx also takes V about the footing's reference point.
int CollectArbitraryLoadForces(const CTarvoPCalc& model, CForceTableRoot* table, int direction, int caseIndex,
                               int inertiaDirection, int buoyancy, CForceList& out, double cutLevel, int target,
                               int flag);
// The dead loads among them: the direction's own dead loads and the case's "死荷重" loads; 1, or 0
// for a missing load or case.
int CollectDeadLoadArbitraryForces(const CTarvoPCalc& model, int direction, int caseIndex, int target, CForceList& out,
                                   CForceTableRoot* table, double cutLevel, int flag);
// A load with factor 1 for the input figure and tables, about the footing underside or, with
// withFootingOffset, about the column base; out.m_dValue1 receives its lever arm (X of a vertical
// load, Y of a horizontal one).
int ComputeArbitraryLoadForDisplay(const CTarvoPCalc& model, int direction, const CAnyloadInfo& load, CForceList& out,
                                   int& kindBits, int withFootingOffset);
// Loads applying over the cases (direction -1: both, caseIndex -1: all); directionDeadLoads receives
// the direction dead loads among them. -1 for a missing load or case.
int CountCaseAnyloads(const CTarvoPCalc& model, int direction, int caseIndex, int& directionDeadLoads, int target);
// Index of the n-th direction dead load (skipping those of the given non-zero target), -1 none.
int FindDirectionDeadLoad(const CTarvoPCalc& model, int direction, int n, int target);
// Index of the n-th load assigned to some case of the direction under the target and water rules.
int FindAssignedArbitraryLoad(const CTarvoPCalc& model, int direction, int n, int target);
// Index of the load at `position` of the direction's list as CountCaseAnyloads counts it under the
// target: positions below groupCount are the direction's dead loads whose own target fits, the rest
// the loads assigned to its cases (FindAssignedArbitraryLoad). -1 when there is none.
int FindDirectionListLoad(const CTarvoPCalc& model, int direction, int position, int groupCount, int target);
// Number of positions of that list: the direction's dead loads under the target (groupCount
// receives them), then each load assigned to some case of the direction once, however many cases
// it is assigned to (CountCaseAnyloads counts every assignment); 0 for a direction without cases.
int CountDirectionListLoads(const CTarvoPCalc& model, int direction, int target, int& groupCount);

}  // namespace pier::calc
