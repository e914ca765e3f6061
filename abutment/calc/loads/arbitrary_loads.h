#pragma once
// The arbitrary loads (任意荷重) of the abutment in its action forces: one load as forces at the
// reference point of a direction, the loads of a load case (with the inertia direction and the
// buoyancy state of the result) as the arbitrary-load term of the stability forces and of the
// dead-load force tables, and the counting and lookup of the loads each case lists in the report.
//
// Which stored field of a load is its form, direction rule, loading condition (the water rule) and
// kind (the loading state): see common/model/loads/anyload_rules.h. Positions of a load: X from the
// wall centre (start or left side negative), Y or Y1 above the footing top at its highest point;
// a distributed load runs from Y1 (X1) to Y2 (X2). Vertical loads downward, horizontal loads
// toward the start or left side and moments counterclockwise are positive.
//
// Calculation modes (AnyloadCalcTarget): 0 the stability, 1 the footing design, 2 the wall design
// (levers then taken from the wall base, signs turned to the wall's faces).

#include "common/model/forces/force_list.h"
#include "common/model/loads/anyload_rules.h"

class CAnyloadInfo;
class CForceTableRoot;

namespace abutment {
class CTarvoACalc;
}

namespace abutment::calc {

// The two operations on distributed loads that the load terms of the footing and the wall provide.
class DistributedLoadTerms {
public:
    virtual ~DistributedLoadTerms() = default;
    // Cuts a load along the height (start above the footing top, length, intensity at the start and
    // at the end) to its part above level (from the underside): 1 when a length > 0 remains.
    virtual int ClipLoadAboveFooting(double& start, double& length, double& value, double& endValue,
                                     double level) const = 0;
    // A vertical distributed load on the footing times factor: its force and its moment about the
    // wall centre, less the part on the wall's footprint unless the load acts there too.
    virtual void CalcFootingDistributedLoad(int direction, const CAnyloadInfo& load, double factor, double& v,
                                            double& m) const = 0;
};

// What one load gave besides its forces; each pointer may be null.
struct AnyloadOutputs {
    double* lever = nullptr;         // lever arm of a vertical load, height of a horizontal one
    int* mask = nullptr;             // the report columns of its form (AnyloadDisplayMask)
    double* heightMoment = nullptr;  // its vertical force times its height above the level
};

class ArbitraryLoadForces {
public:
    ArbitraryLoadForces(const CTarvoACalc& model, const DistributedLoadTerms& distributed)
        : model_(model), distributed_(distributed) {}

    // Adds load times factor (±1) to out in direction d: positions less x0, heights above level
    // (from the footing underside). A concentrated load below the level, with strictLevel also one
    // at it, and a distributed load ending below it do not act. directionLoad: the load acts as the
    // direction's own dead load. 1 when the load acted.
    int AddAnyloadForce(int direction, int mode, const CAnyloadInfo& load, CForceList& out, double factor, double x0,
                        double level, const AnyloadOutputs& outputs, int strictLevel, int directionLoad) const;
    // Load number loadIndex in a case: 0 when it cannot be fetched, does not take part in the mode
    // (its own target for a direction load, else the assignment's target), or its water rule
    // excludes the buoyancy state; a load following the inertia acts reversed for inertia
    // direction 2. Dead loads (kind 3) and direction loads keep their sign and water rule aside.
    int AddCaseAnyload(int directionLoad, int mode, int target, int loadIndex, int direction, int inertiaIndex,
                       int withBuoyancy, double level, CForceList& out, const AnyloadOutputs& outputs,
                       int strictLevel) const;
    // The arbitrary-load term of case caseIndex of the direction: the direction's dead loads, then
    // the case's assignments, each recorded in table when given; unless mode is 2 the moment is taken
    // about the reference point of the direction. The number of loads that acted; -1 for a missing
    // case or an assignment naming a missing load (out and table then empty).
    int CollectCaseAnyloadForces(CForceTableRoot* table, int direction, int caseIndex, int inertiaIndex,
                                 int withBuoyancy, CForceList& out, double level, int mode, int strictLevel) const;
    // The dead-load share: the direction's dead loads and the case's "死荷重" loads (no inertia, no
    // buoyancy), moment about the reference point. 1; 0 for a missing case or load.
    int CollectDeadAnyloadForces(int direction, int caseIndex, int mode, CForceList& out, CForceTableRoot* table,
                                 double level, int strictLevel) const;
    // One load with factor 1 for the input figures and tables: about the footing underside in the
    // stability mode, or with atWallBase from the footing top at the wall in the wall mode. Its lever
    // goes into out.m_dValue1.
    int CalcSingleAnyloadForce(int direction, const CAnyloadInfo& load, CForceList& out, int* mask,
                               int atWallBase) const;

private:
    const CTarvoACalc& model_;
    const DistributedLoadTerms& distributed_;
};

// The abutment's loads and cases for the shared counting: the water record of a case is the
// seismic one when the case has an inertia force, else the ordinary one.
class AbutmentAnyloadCases : public AnyloadCaseSource {
public:
    explicit AbutmentAnyloadCases(const CTarvoACalc& model) : model_(model) {}
    bool GetAnyload(CAnyloadInfo& out, int index) const override;
    int GetCaseCount(int direction) const override;
    const CTarvoCalcCaseBase* GetCase(int direction, int index) const override;
    void GetCaseWaterLevel(const CTarvoCalcCaseBase& loadCase, CWaterLevelInfo& out) const override;

private:
    const CTarvoACalc& model_;
};

// Load applications the report lists (direction -1: both, caseIndex -1: all); directionLoadCount
// receives the direction dead loads among them. -1 for a missing case or load.
int CountCaseAnyloads(const CTarvoACalc& model, int direction, int caseIndex, int& directionLoadCount, int target);
// The load number of the index-th direction dead load of the direction under the target, -1 none.
int FindDirectionAnyload(const CTarvoACalc& model, int direction, int index, int target);
// The load number of the index-th load application over the cases of the direction, -1 none.
int FindCaseAnyload(const CTarvoACalc& model, int direction, int index, int target);
// The direction's list of loads, each load once (see ::CountDirectionListLoads).
int CountDirectionListLoads(const CTarvoACalc& model, int direction, int target, int& groupCount);

}  // namespace abutment::calc
