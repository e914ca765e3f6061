#pragma once
// What the footing's check groups need before they run (bending and shear at level 1 over the
// stability results, bending and shear at level 2 over the level-2 cases): the stability forces of
// both directions computed afresh with the pile-reaction rows fitted to the arrangement, and the
// level-2 case lists. A group whose preparation fails does not run, sets no footing bit, and no
// stability result of a direction whose forces failed stays behind to be read.

#include <functional>

namespace abutment {
class CTarvoACalc;
}

namespace abutment::calc {

// The stability forces of one direction (1 on success, 0 on failure). Where none is given, the
// stability calculation's CalcStabilityForces; tests hand in their own.
using DirectionForces = std::function<int(CTarvoACalc& model, int direction)>;

// Every stability result of the direction fits its pile-reaction rows to the pile arrangement of
// that direction (a direct-foundation result keeps its own); 0 when a result is missing.
int FitSafetyResultsToPiles(CTarvoACalc& model, int direction);

// After the pile arrangement changed: every stored pile-reaction table of both directions, of the
// stability results and of the level-2 cases, takes the arrangement's rows and pile counts. The
// reactions entered for a pile that still stands are kept; a new pile gets zero. The report's input
// chapter lists these tables by the arrangement's rows and cannot print a table short of a pile.
void FitPileReactionsToArrangement(CTarvoACalc& model);

// Direction 0 then 1: the direction's stability forces, then its pile rows fitted. A direction
// whose forces fail shows "%sの作用力計算に失敗しました" with its full name ("橋軸方向" /
// "橋軸直角方向"); a failure of either step removes that direction's results, clears the stability
// bit and returns 0 without the next direction. After both, the stability bit (0x200) is set: 1.
int RefreshStabilityForces(CTarvoACalc& model, const DirectionForces& directionForces);
int RefreshStabilityForces(CTarvoACalc& model);

// The level-2 case lists of both directions with the pile arrangement: the buoyancy rule first (1
// when "部材計算での浮力による作用力" is off or the seismic water level has no water; else 2 when
// the calculation without buoyancy is not asked for, else 0). 1 when both directions are built.
int BuildLevel2Cases(CTarvoACalc& model);

// The footing's four check groups with their bits.
enum FootingDesignGroup : int {
    kFootingGroupBending = 0,    // level 1, 0x20
    kFootingGroupShear = 1,      // level 1, 0x40
    kFootingGroupEqBending = 2,  // level 2, 0x80
    kFootingGroupEqShear = 3,    // level 2, 0x100
};

// The preparation of a group: for the level-1 groups on a pile foundation RefreshStabilityForces;
// for the level-2 groups BuildLevel2Cases (a failure shows "ﾚﾍﾞﾙ2地震動の計算ｹｰｽの作成に失敗しました").
// 1 when the group may run.
int PrepareFootingDesignGroup(CTarvoACalc& model, int group, const DirectionForces& directionForces);

// Runs a group: its preparation, then checks (the position runs of the group), then the group's bit
// brought up to date from its lists. 0, with checks not called and the bits as they were, when the
// preparation fails; 0 when checks fails, the bits again as they were.
int RunFootingDesignGroup(CTarvoACalc& model, int group, const DirectionForces& directionForces,
                          const std::function<int(CTarvoACalc& model)>& checks);

}  // namespace abutment::calc
