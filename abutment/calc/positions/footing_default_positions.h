#pragma once
// The check positions the program generates on the footing's cantilever sections: for bending the
// wall face; for shear the wall face (upper bars under editions before 4) or half the footing
// thickness from it, and on a pile foundation the pile rows (lower bars, and upper bars too under
// edition 4). Regenerating keeps the user's own positions and drops generated positions that are
// no longer generated; with regenerate 0 a list that holds default positions keeps them as they
// are, while its pile-row positions are made anew.

class CCheckPositionRoot;

namespace abutment {
class CTarvoACalc;
}

namespace abutment::calc {

// On the level-1 (level1 nonzero) or level-2 lists of the section (-1: every section of the level,
// 0..3 at level 1, 0 and 1 at level 2), or, when rootLayer0 and rootLayer1 are both given, on these
// two working copies of one section. 1 when a default position was inserted. A list that cannot make
// a position shows "%s 断面 : %s\n照査位置の設定に失敗しました" and is left as it stood; the other
// lists are still processed.
int SetFootingMomentCheckPositions(CTarvoACalc& model, int level1, int section, CCheckPositionRoot* rootLayer0,
                                   CCheckPositionRoot* rootLayer1, int regenerate);
// The same for shear; 1 when the default step ran without failure on at least one list (also when
// its position fell outside the overhang).
int SetFootingShearCheckPositions(CTarvoACalc& model, int level1, int section, CCheckPositionRoot* rootLayer0,
                                  CCheckPositionRoot* rootLayer1, int regenerate);

}  // namespace abutment::calc
