#pragma once
// The level-2 check of the pier column by the horizontal-capacity method. For each direction (0 the
// bridge axis, 1 across it), each side of the inertia force (0, 1) and each ground-motion type
// (type I, and from edition index 3 type II) that the user asked for, it lays out computation
// points from the column top (the point of action of the superstructure's inertia force lies h above
// the base) down to the base, finds the cracking, first-yield and ultimate states of every point's
// section, the horizontal forces at which each state is first reached along the column and their
// displacements by integrating the curvatures (from edition index 3 the yield state by scaling the
// first-yield one and the ultimate displacement by the plastic hinge), the shear capacity, the
// failure mode and the allowable ductility, the seismic coefficients and the horizontal capacity
// Pa, and judges khe·W ≤ Pa and the residual displacement.
//
// The check works on a column record (the dialog's working copy) and reads the pier's dimensions;
// the loads along the column come from ColumnLevel2Loads. Heights z above the column base, lever
// arms y = h − z, in m; section lengths in mm (SI) or cm; forces kN or tf.

#include "pier/calc/column/level2/column_level2_loads.h"

#include <memory>
#include <string>
#include <vector>

class CRcBase;

namespace pier {
class CColumnLevel2Result;
class CColumnLV2ShearResult;
class CColumnPositionBase;
class CColumnLV2SegmentResult;
class CPierColumnInfo;
class CTarvoStructPier;
}  // namespace pier

namespace platform {
class CalcProgress;
class CalcProgressHost;
}  // namespace platform

namespace pier::calc {

using platform::CalcProgress;
using platform::CalcProgressHost;

inline constexpr const char* kLevel2CaseBeyondCases = "参照する荷重ｹｰｽ番号が設定されている荷重ｹｰｽ数を越えています";
inline constexpr const char* kLevel2CapacityFails = "保有水平耐力を満足しません。";
inline constexpr const char* kLevel2ResidualFails = "残留変位を満足しません。";
inline constexpr const char* kLevel2DuctilityLimited = "許容塑性率が制限されました。";

// One requested result of a direction while the direction's results are computed together: its
// progress text, each point's section as the points were built (taken by the section step, which
// makes it again where there is none), and from the section step each point's section height (mm
// or cm).
struct Level2ResultSections {
    int s = 0;
    int t = 0;
    std::string text;
    std::vector<std::unique_ptr<CRcBase>> sections;
    std::vector<double> heights;
    bool failed = false;  // a point's section or one of its states failed
};

class ColumnLevel2Check {
public:
    ColumnLevel2Check(const CTarvoStructPier& pier, CPierColumnInfo& column, ColumnLevel2Loads& loads);

    // ---- the run (column_level2_run.cpp) ----
    // The preparations before the worker: results reset, messages emptied, the level-2 material
    // and the isolation factors. 0 when the material cannot be prepared.
    int Prepare();
    // The worker's body: every requested result. With progress it waits (with a limit) for the
    // window, posts one text per result and stops when cancelled. 0 at the first failure.
    int CalcColumnLevel2(CalcProgress* progress);
    // The threads that compute the points' sections: 0 one a core (the default), 1 the calling
    // thread alone. The records and messages come out the same whatever the number.
    void SetSectionThreads(unsigned threads) { sectionThreads_ = threads; }
    // After the worker: a cancelled or failed run resets every result and returns 0; else 1.
    int Finish(int workerResult, bool cancelled);
    // The text of the result whose calculation failed ("橋軸方向 : 起点方向 : ﾀｲﾌﾟⅠ"); empty when none.
    const std::string& FailedCase() const { return failedCase_; }
    // "%s : %s : %s" (direction, side, ground-motion type), before edition index 3 "%s : %s".
    static std::string ProgressText(int direction, int side, int motionType);

    // ---- steps of one direction (column_level2_points.cpp) ----
    int PrepareColumnLevel2Direction(int a);
    int SetupColumnLevel2Concrete(int a);
    // ---- steps of one result ----
    // `sections`, when given, keeps each point's section for the section step.
    int BuildColumnLevel2Points(int a, int s, int t, std::vector<std::unique_ptr<CRcBase>>* sections = nullptr);
    // The states of one result: StartLevel2States, CalcLevel2Sections and SettleLevel2States.
    int CalcColumnLevel2States(CalcProgress* progress, int a, int s, int t);   // column_level2_states.cpp
    int CalcInitialDisplacement(int a, int s, int t);                          // column_level2_displacements.cpp
    int CalcColumnLevel2Displacements(int a, int s, int t);
    int CalcColumnLevel2ShearCapacity(int a, int s, int t, int withCcOne);     // column_level2_shear.cpp
    int CalcColumnLevel2Seismic(int a, int s, int t);                          // column_level2_seismic.cpp
    int JudgeColumnLevel2(int a, int s, int t);

    // ---- helpers ----
    // Dead-load V and M at z of the reference case (with its superstructure reactions when
    // withCaseLoads is set) and, for a motion type t ≥ 0, the step earth pressure. 0 after the
    // case-number message when the case index lies beyond the direction's cases.
    int CalcColumnForcesAt(int a, int caseIndex, double z, int t, int withCaseLoads, double& V, double& M);
    int GetColumnAxialForceAt(int a, int t, int caseIndex, double z, double& N);
    // The eccentric moment at the point for side s (0 when it is not considered).
    int CalcPointEccentricMoment(const CColumnLV2SegmentResult& point, int a, int s, int t, double& M0);
    // δ of state c (0..3) under the horizontal force P; c = −1 integrates the eccentric moments alone.
    int IntegrateColumnDisplacement(int a, int s, int t, int state, double P, double& delta);
    // The level-2 section of the position's check section with the column's outline at its height,
    // turned to direction a with the bar sums of side s; null when a piece is missing.
    std::unique_ptr<CRcBase> CreateColumnLevel2Section(const CColumnPositionBase& point, int a, int s) const;
    void AddColumnLevel2Message(int a, int s, int t, const char* stateName, const std::string& text);
    int CalcColumnShearCapacityAt(int a, int s, const CColumnPositionBase& position, double Cc,
                                  CColumnLV2ShearResult& record);

    // Column height Hc (pier height less the cap-beam depth at the column) and pier height hp.
    double ColumnHeight() const;
    double PierHeight() const;
    // The compression face of direction a and side s: direction 0 side 0 → 1, side 1 → 0;
    // direction 1 side 0 → 2, side 1 → 3.
    static int CompressionFace(int a, int s);
    // The edition's last motion type: 1 from edition index 3, else 0.
    static int LastMotionType();

private:
    CColumnLevel2Result* Result(int a, int s, int t) const;
    bool BeamRigid(int a) const;

    // The requested results of direction a: each result's points with their loads in turn, the
    // sections of every point of every result at once, then each result's states, displacements,
    // capacity and judgement in turn, so that the messages come in the order of the results.
    int CalcColumnLevel2Direction(CalcProgress* progress, int a);                // column_level2_run.cpp
    // The parts of CalcColumnLevel2States (column_level2_states.cpp). The states emptied and each
    // point's eccentric moment (the loads, read one point after another); 0 when a load fails or
    // the run is cancelled.
    int StartLevel2States(CalcProgress* progress, int a, int s, int t);
    // The cracking, first-yield and ultimate points of every point's section of the results, on
    // the section threads: each task writes only its own point. 0 when the run is cancelled.
    int CalcLevel2Sections(CalcProgress* progress, int a, std::vector<Level2ResultSections>& results);
    // `section`: the point's section kept from its points' building; null: made here.
    int CalcLevel2PointAnswers(int a, int s, int t, std::size_t i, std::unique_ptr<CRcBase> section,
                               double& sectionHeight) const;
    // Each state's horizontal force at every point and the point that governs it; the messages of
    // the governing positions and the four consistency warnings.
    void SettleLevel2States(int a, int s, int t, const std::vector<double>& sectionHeights);
    void AddLevel2StateMessages(int a, int s, int t);
    // The parts of CalcColumnLevel2Seismic (column_level2_seismic.cpp): the failure mode, the
    // allowable ductility and the capacity Pa (0 when the ductility has no value); the stiffness and
    // the standard seismic coefficient khc; the moments of inertia for the report; khcm and khe.
    int SetLevel2Capacity(int a, int s, int t);
    void SetLevel2SeismicCoefficient(int a, int s, int t);
    void SetLevel2ColumnInertia(int a, int s, int t);
    void SetLevel2DesignCoefficient(int a, int s, int t);

    const CTarvoStructPier& pier_;
    CPierColumnInfo& column_;
    ColumnLevel2Loads& loads_;
    std::string failedCase_;
    unsigned sectionThreads_ = 0;
};

// The whole check: the preparations, the worker on its own thread (shown by host, or, with a null
// host, waited for without a window, which answers the worker's questions as closed boxes), and the
// end of the run. 1 when every requested result is computed; 0 when the material cannot be
// prepared, a result fails (check.FailedCase() names it) or the run was cancelled, with every
// result of the column reset.
int RunColumnLevel2Check(ColumnLevel2Check& check, CalcProgress& progress, CalcProgressHost* host);

}  // namespace pier::calc
