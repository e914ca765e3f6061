#pragma once
// The checks of one footing check position: the section forces of every load case at the
// position, the reinforcement chosen in the arrangement dialog (or the stirrups confirmed in dialog
// 427), every case evaluated into the position's results, and the position's checked count, failed
// count and verdict. Bending at level 1 by allowable stresses and at level 2 by the yield moment;
// shear at both levels. The footing check pages, the footing forms and the loading of older
// documents call them.

class CCheckPositionRoot;
class CRcPosition;

namespace pier {
class CTarvoPCalc;
}

namespace pier::calc {

// Level-1 bending of a position of the list (section, side); companion is the bending list of the
// other side of the section (the upper bars' width looks up the lower position at the same
// distance under the older editions). 0 on a failure or when the arrangement is cancelled; a
// failing evaluation shows "曲げに対する照査に失敗しました". `list` is the list the position is checked
// in when it is not the document's (a check-position sheet's working copy): its column-face position
// gives the level where the forces are collected.
int RunBendingCheck(CTarvoPCalc& model, int section, int side, CRcPosition& position,
                    const CCheckPositionRoot* companion, const CCheckPositionRoot* list = nullptr);
// Level-2 bending: |M| against the yield moment and the bar ratio against half the balanced ratio.
// storedOnly re-evaluates the stored results without forces or dialogs; kEqBendingKeepBars
// recomputes the forces and checks them with the bars as they stand, without dialogs (the
// recalculation of a document read). A failure of the forces shows "作用力の計算に失敗しました".
inline constexpr int kEqBendingKeepBars = 2;
int RunEqBendingCheck(CTarvoPCalc& model, int section, int side, CRcPosition& position,
                      const CCheckPositionRoot* companion, int storedOnly, const CCheckPositionRoot* list = nullptr);

// Level-1 and level-2 shear of a position; silent runs without dialogs and messages. 0 when no
// bending position supplies the bars, when they hold none, on a failure of the forces or the check
// ("せん断力に対する照査に失敗しました") or when dialog 427 is cancelled.
int RunShearCheck(CTarvoPCalc& model, int section, int side, CRcPosition& position, int silent);
int RunEqShearCheck(CTarvoPCalc& model, int section, int side, CRcPosition& position, int silent);

// Every enabled position of every shear list of the level, silently: a list whose check is not
// needed (or an upper list whose lower list is not needed) is reset; the level-1 run refreshes the
// section data first when they are set automatically. Status 0x40 (level 1) or 0x100 (level 2) is
// set when a list ran, else cleared (at level 2 with 0x200). 0 on the first failure.
int RunAllShearChecks(CTarvoPCalc& model);
int RunAllEqShearChecks(CTarvoPCalc& model);

}  // namespace pier::calc
