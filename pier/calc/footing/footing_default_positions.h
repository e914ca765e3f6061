#pragma once
// The check positions the program generates on a footing section: for bending the column face, for
// shear the column face or half the footing thickness from it (or 5 % of the footing length inside
// the edge for the level-2 lower side of a direct foundation under the older editions) and the pile
// rows. Regenerating keeps the user's own positions; generated positions that are no longer
// generated go, or, with keep 0 on a list that has default positions, stay.

#include <string>

class CCheckPositionRoot;

namespace pier {
class CTarvoPCalc;
}

namespace pier::calc {

// On the level-1 (level-2) lists of the section (-1 all four), or, when rootSide0 and rootSide1 are
// both given, on these two working copies of one section. 1 when a default position was inserted.
// A list that cannot make a position shows "%s 断面 : %s\n照査位置の設定に失敗しました" and goes on
// with the next side.
int SetFootingMomentCheckPositions(CTarvoPCalc& model, int level1, int section, CCheckPositionRoot* rootSide0,
                                   CCheckPositionRoot* rootSide1, int keep);
// The same for shear; 1 when the column-face default step ran on at least one list (also when its
// position fell outside the overhang).
int SetFootingShearCheckPositions(CTarvoPCalc& model, int level1, int section, CCheckPositionRoot* rootSide0,
                                  CCheckPositionRoot* rootSide1, int keep);

// After the shear defaults of a level: the note naming the lists left without any position (their
// default lies at or beyond the footing's edge, or inside the column face, and the engineer has
// added none), so that a sheet or the result pane does not show an empty list without a word. The
// lists are grouped by the values that decide it: "C-C断面･上側鉄筋, C-C断面･下側鉄筋 :\n既定の
// せん断照査位置(柱前面から底版厚の1/2 1.000m)が\n底版先端(張出し長 1.000m)に達するため照査位置
// がありません\n(柱前面から 1.000m 未満の照査位置を入力して照査できます)" ("を越える" beyond the end);
// empty when every list holds a position or can take its default.
// With `section` 0..3, that section's lists alone.
std::string ShearListsWithoutPositionsNote(const CTarvoPCalc& model, int level1, int section = -1);

}  // namespace pier::calc
