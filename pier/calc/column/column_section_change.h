#pragma once
// Where the column's main bars may be reduced (a section change): for every face whose bars change,
// the lowest height at which the reduced arrangement may start. Before edition index 3 by the
// allowable-stress rules: the theoretical cut-off point where the design moment meets the reduced
// section's resisting moment, the shear limits, the steel-stress limit, the lap length and the
// effective depth; from edition index 3 by the level-2 rule h·(1 − Myi/(2·MyB)) + D on the yield
// moments. Also the design forces of every case at a height, the capacities along the column and the
// stresses and yield moments at the adopted position for the report.
//
// Heights z above the column base (m); section lengths mm or cm (u = 1000 or 100 per metre).

#include "common/model/text/calc_rounding.h"
#include "pier/calc/column/column_design_forces.h"

#include <array>
#include <memory>
#include <vector>

class CForceListRoot;
class CRcBase;
class CRcShearConfinedArrInfo;

namespace pier {
class CColumnChangeInfo;
class CColumnMomentRoot;
class CColumnMrListRoot;
class CPierColumnInfo;
class CTarvoStructPier;
}  // namespace pier

namespace pier::calc {

inline constexpr const char* kChangeResistingTooSmall = "断面変化後の抵抗ﾓｰﾒﾝﾄが小さすぎます";
inline constexpr const char* kChangeYieldTooSmall = "断面変化後の降伏ﾓｰﾒﾝﾄが小さすぎます";
inline constexpr const char* kResistingMomentFailed = "抵抗ﾓｰﾒﾝﾄの計算に失敗しました";
inline constexpr const char* kYieldMomentFailed = "降伏ﾓｰﾒﾝﾄの計算に失敗しました";
inline constexpr const char* kNoTiesForYield = "せん断鉄筋が設定されていません";
// A search whose bracket does not narrow within its bound of refinements.
inline constexpr const char* kChangeSearchUnsettled = "断面変化位置が定まりませんでした";

// The reduced arrangement that the section-change wizard hands in: the reduced section with its
// bars and, per face 0..3, how its bars change (0 "断面変化しない", 1 "定着", 2 "圧接", 3 "重ね継手").
struct ColumnChangeArrangement {
    CRcBase* section = nullptr;
    std::array<int, 4> changeType{};
};

class ColumnSectionChange {
public:
    // Refinements of a bracket that each search makes at most.
    static constexpr int kMaxRefinements = 40;

    ColumnSectionChange(const CTarvoStructPier& pier, CPierColumnInfo& column, ColumnCaseForces& forces);
    virtual ~ColumnSectionChange() = default;

    // The change positions of change n per face into record; 0 on failure.
    int CalcColumnSectionChange(int n, const ColumnChangeArrangement& arrangement, CColumnChangeInfo& record);
    // The design forces of every case of the direction and its inertia and buoyancy variants at z,
    // into forces (one record each) and, when given, results (its results of the direction, made as
    // needed). 0 on failure.
    int CalcColumnCaseForces(CForceListRoot& forces, CColumnMomentRoot* results, int direction, double z);
    // The heights of the arbitrary loads of the list's case. 0 when the case is missing.
    int BuildColumnAnyloadPositions(int direction, CColumnMrListRoot& list);
    // Resisting moments (or from edition index 3, with section changes, first-yield moments) at every
    // position of the column's bending lists. 0 on failure.
    int CalcColumnMomentCapacities();
    // The reduced section's stresses at ho and at the steel-stress height per face (before edition 3).
    int CalcChangeStresses(int direction, const ColumnChangeArrangement& arrangement, CColumnChangeInfo& record);
    // Its first-yield moment at the adopted position (from edition 3).
    int CalcChangeYieldMoments(int direction, const ColumnChangeArrangement& arrangement, CColumnChangeInfo& record);
    // The first-yield moment of each side of the direction whose bending list has a case, for a
    // check section at its start height (the section at the lower end of the hollow part), into the
    // section's stress data and answers of the direction. 0 on failure.
    int CalcSectionYieldMoments(int direction, CColumnMomentRoot& section);

    // La = Round(factor·max(largest bar of the face before and after)/u, 3); 0 without bars.
    double CalcLapLength(const CRcBase& previous, const CRcBase& reduced, int face) const;
    // Compression face and moment sign of the level-2 calculation: direction 0 side 0 → face 0,
    // side 1 → face 1; direction 1 side 0 → face 3, side 1 → face 2; sign +1 for side 1, −1 for side 0.
    static void GetColumnFaceAndSign(int direction, int side, int& face, double& sign);

    // One point of a refinement between two heights.
    struct Sample {
        double z = 0.0;
        double designMoment = 0.0;
        double axial = 0.0;      // for the capacity: the vertical force, or the dead loads' in the level-2 mode
        double capacity = 0.0;   // resisting or first-yield moment
        double steelStress = 0.0;
    };
    enum class SampleMode { Resisting, Yield, Stress };

    // The height where |capacity| first reaches |design moment| coming down the list's positions
    // (its checks positions built and their capacities computed); 0 when none falls short, the top
    // with its message when the top falls short. −1 on failure.
    double FindCapacityCrossing(CColumnMrListRoot& list, int direction, int side, SampleMode mode, int motionType);

protected:
    // Design moment and axial force of the list's case at each sample, with the reduced section.
    virtual int SampleColumnMoments(const CColumnMrListRoot& list, int direction, double from, double to,
                                    SampleMode mode, std::vector<Sample>& samples);
    // Capacities (or steel stresses) of the samples.
    virtual int CalcSampleCapacities(std::vector<Sample>& samples, int direction, int side, SampleMode mode,
                                     int motionType);

    // The samples between two heights with their capacities.
    int SampleBetween(const CColumnMrListRoot& list, int direction, int side, double from, double to, SampleMode mode,
                      int motionType, std::vector<Sample>& samples);

    // Ingredients of the steps.
    int CalcFaceChangePosition(int direction, int side, CColumnMrListRoot& list, CColumnChangeInfo& record);
    double FindTheoreticalCutoff(CColumnMrListRoot& list, int direction, int side, int motionType);
    int BuildChangeCheckPositions(CColumnMrListRoot& list, int direction);
    int CalcPositionCapacities(CColumnMrListRoot& list, int direction, int side, SampleMode mode, int motionType);
    double FindSteelStressHeight(CColumnMrListRoot& list, int direction, int side, double from, double sigma);
    double FindShearLimitHeight(CColumnMrListRoot& list, int direction, int side, double from, double la, int second);
    double BisectShearHeight(CColumnMrListRoot& list, int direction, int side, double low, int second, bool& atTop);
    double CalcShearRatioAt(CColumnMrListRoot& list, int direction, int side, double z, int second, double& limit);
    double FindLevel2ChangePosition(CColumnMrListRoot& list, int direction, int side, double h, double D, double MyB,
                                    double& Myi);
    int CalcBaseYieldMoment(CColumnMrListRoot& list, int direction, int side, int motionType, double& My);
    // A capacity (resisting or first-yield moment, or the steel stress) of a section at z under its
    // forces.
    virtual int CapacityOfSection(CRcBase& section, int direction, int side, SampleMode mode, double z, double M, double N,
                          int motionType, double& value);
    // The reduced section at z (hollow unless solidSide), with its bars.
    std::unique_ptr<CRcBase> ReducedSectionAt(double z, int solidSide) const;
    // The ties in force at z (among the changes after the first: the one at z, else the next above).
    CRcShearConfinedArrInfo* TiesAt(int direction, double z) const;
    double ColumnHeight() const { return forces_.ColumnHeight(); }

    const CTarvoStructPier& pier_;
    CPierColumnInfo& column_;
    ColumnCaseForces& forces_;
    CRcBase* reduced_ = nullptr;  // the arrangement's section during a calculation
    std::array<double, 4> faceHo_{};
};

// A height rounded up to the millimetre (the rounding both programs' searches share).
using calc_rounding::RoundUpToMillimetre;

}  // namespace pier::calc
