#pragma once
// What the document's check after loading needs from the footing calculations and from the user:
// the section forces of every load case at a distance, the shear check of one position rerun, the
// level-2 bending forces of one position recomputed, and the list of changed shear cases shown for
// the user's go-ahead; besides, the force calculations that the model root reruns while it reads a
// document of before 3.00. The calculation library and the program supply it; without one nothing
// is recalculated after loading.

#include "pier/model/footing_force_recalc.h"

#include <cstddef>

class CForceListRoot;
class CEqMomentCheckRoot;
class CShearCalcCheckRoot;

namespace pier {

class CVelquinDoc;

class FootingRecheck : public FootingForceRecalc {
public:
    virtual ~FootingRecheck() = default;
    // One force list per load case at the distance from the column centre line (-1.0: the column
    // face) of the section's side, level 1 or (level1 0) level 2; false on failure.
    virtual bool CalcSectionCaseForces(CVelquinDoc& doc, int section, int side, double distance, int level1,
                                       CForceListRoot& out) = 0;
    // Reruns the shear check of one position of the level-1 or the level-2 list and stores its results.
    virtual void CheckShearPositionLevel1(CVelquinDoc& doc, int section, int side, std::ptrdiff_t position) = 0;
    virtual void CheckShearPositionLevel2(CVelquinDoc& doc, int section, int side, std::ptrdiff_t position) = 0;
    // Recomputes the level-2 bending forces of one position; companion is the section's lower-side list.
    virtual void CalcFootingSectionForces(CVelquinDoc& doc, int section, int side, std::ptrdiff_t position,
                                          CEqMomentCheckRoot& companion) = 0;
    // Shows the changed cases ("計算対象/せん断ｽﾊﾟﾝの変更があった計算ｹｰｽ"); true when the user chose
    // "再計算実行", false on "ｷｬﾝｾﾙ".
    virtual bool ConfirmChangedCases(const CShearCalcCheckRoot& list) = 0;
};

}  // namespace pier
