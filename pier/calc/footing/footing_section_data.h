#pragma once
// The section data of a footing check position (member height H, width B, the level Y where the
// forces are collected, and for shear the effective depth, the slopes of top and underside and the
// increase factor): its defaults from the footing geometry, its editing in the member-section
// dialogs, the collection level of the bending forces, and whether a shear list needs its check.

#include <string>

class CCheckPositionRoot;
class CRcPosition;

namespace pier {
class CTarvoPCalc;
}

namespace pier::calc {

// Defaults of a shear position: H and Y from the thickness at its distance, B the footing's whole
// length across the section, d from the governing bending position (which the position records as
// its bar position), the slopes at its distance, increase factor 1.0.
void InitShearSectionData(const CTarvoPCalc& model, CRcPosition& position, int section, int side, int level1);
// Defaults of a bending position: H and Y as for shear, B the member width of the side (for the
// upper bars at level 1 the column width).
void InitMomentSectionData(const CTarvoPCalc& model, CRcPosition& position, int section, int side, int level1);

// Dialog 468 (bending) or 469 (shear) on a position's section data, the defaults computed first
// when refresh or the position's needs-set-up flag is set. 1 on OK with the data written back, 0
// on cancel (or without dialogs). A bending position whose section data are set automatically
// ("部材寸法の設定方法" 0) opens no dialog and answers 1.
int EditCheckSectionData(const CTarvoPCalc& model, CRcPosition& position, int shear, int section, int side,
                         int refresh, int level1);

// The level (m above the lowest underside) where the bending forces of a section are collected: a
// given level (0 or more) as it is; else that of the first bending position of the section and side
// when it is enabled and at the column face; else, after FaceCheckMissingText unless silent, the
// mid-height at the column face. The bending list is the document's, or `list` when given: the
// working copy a check-position sheet edits, whose face position the engineer may just have
// checked while the document's copy is not yet checked.
double GetMomentCollectLevel(const CTarvoPCalc& model, int section, int side, double level, int level1, int silent,
                             const CCheckPositionRoot* list = nullptr);
// The same for a bending position being checked: a position at the column face is the section
// whose level the others take, and takes its own Y without a word.
double GetPositionCollectLevel(const CTarvoPCalc& model, int section, int side, const CRcPosition& position,
                               int level1, int silent, const CCheckPositionRoot* list = nullptr);
// The note that the list's bending check at the column face is not done, naming the list:
// "[ﾚﾍﾞﾙ2地震時 ]A-A断面･上側鉄筋の柱端の曲げﾓｰﾒﾝﾄ照査が終了していないため\n柱端断面の中心高を曲げﾓｰﾒﾝﾄ
// 集計位置とします".
std::string FaceCheckMissingText(int section, int side, int level1);

// A level-1 shear list needs its check when the level-1 bending list of the section and side has
// enabled positions, or the level-2 bending list is on and "せん断照査時のﾚﾍﾞﾙ2地震時の配筋" is set;
// a level-2 shear list when its bending list is on, or "せん断照査時の震度法の配筋" is set and the
// level-1 bending list has enabled positions.
int NeedsShearCheck(const CTarvoPCalc& model, int section, int side);
int NeedsEqShearCheck(const CTarvoPCalc& model, int section, int side);
// Deletes the level-1 shear list's positions; switches the level-2 shear list off. Both bring the
// status bit up to date.
void ResetShearRoot(CTarvoPCalc& model, int section, int side);
void ResetEqShearRoot(CTarvoPCalc& model, int section, int side);

}  // namespace pier::calc
